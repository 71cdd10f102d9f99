// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/charset.h"

#include <langinfo.h>

#include <iconv.h>

#include <algorithm>
#include <cerrno>

namespace tarnwick {
namespace {

constexpr char32_t Invalid = 0xFFFFFFFF;
constexpr std::string_view Replacement = "\uFFFD";

// The code point at text[i], advancing i past it; Invalid (advancing one byte) for a byte that
// does not start a well-formed UTF-8 sequence: no overlong forms, surrogates or values past
// U+10FFFF.
char32_t decode(std::string_view text, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    int length = 0;
    char32_t c = 0;
    char32_t least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, c = lead & 0x1F, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, c = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, c = lead & 0x07, least = 0x10000;
    } else {
        ++i;
        return Invalid;
    }
    if (i + length > text.size()) {
        ++i;
        return Invalid;
    }
    for (int k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            ++i;
            return Invalid;
        }
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++i;
        return Invalid;
    }
    i += length;
    return c;
}

bool isAscii(std::string_view text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

bool isUtf8(std::string_view charset) {
    std::string name;
    for (const char c : charset)
        if (c != '-' && c != '_')
            name += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    return name == "UTF8";
}

// Valid UTF-8: each byte that is not part of a well-formed sequence becomes U+FFFD.
std::string sanitized(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        const size_t start = i;
        if (decode(text, i) == Invalid)
            out += Replacement;
        else
            out.append(text.substr(start, i - start));
    }
    return out;
}

// Runs iconv over the whole text. At a sequence it cannot convert, appends `replacement` and
// skips what skip() says (at least one byte).
template <typename Skip>
std::string convert(iconv_t cd, std::string_view text, std::string_view replacement, Skip skip) {
    std::string out;
    char* in = const_cast<char*>(text.data()); // iconv's prototype; it does not write there
    size_t inLeft = text.size();
    char buffer[256];
    for (;;) {
        char* o = buffer;
        size_t oLeft = sizeof buffer;
        const size_t result = inLeft > 0 ? iconv(cd, &in, &inLeft, &o, &oLeft)
                                         : iconv(cd, nullptr, nullptr, &o, &oLeft);
        out.append(buffer, static_cast<size_t>(o - buffer));
        if (result == static_cast<size_t>(-1)) {
            if (errno == E2BIG)
                continue;
            if (inLeft == 0)
                break; // the shift state could not be reset: nothing left to convert
            // EILSEQ or EINVAL: a sequence that does not convert, or one cut at the end.
            const size_t n =
                std::max<size_t>(1, std::min(inLeft, skip(std::string_view(in, inLeft))));
            out += replacement;
            in += n;
            inLeft -= n;
            continue;
        }
        if (inLeft == 0 && o == buffer)
            break; // converted, shift state reset
    }
    iconv_close(cd);
    return out;
}

} // namespace

std::string LocaleCharset() {
    return nl_langinfo(CODESET);
}

std::string ToUtf8(std::string_view text, std::string_view charset) {
    if (isUtf8(charset))
        return sanitized(text);
    if (isAscii(text))
        return std::string(text);
    const iconv_t cd = iconv_open("UTF-8", std::string(charset).c_str());
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        // Only the ASCII bytes can be trusted.
        std::string out;
        for (const char c : text)
            out +=
                static_cast<unsigned char>(c) < 0x80 ? std::string(1, c) : std::string(Replacement);
        return out;
    }
    return convert(cd, text, Replacement, [](std::string_view) { return size_t{1}; });
}

std::string FromUtf8(std::string_view utf8, std::string_view charset) {
    if (isUtf8(charset) || isAscii(utf8))
        return std::string(utf8);
    const iconv_t cd = iconv_open((std::string(charset) + "//TRANSLIT").c_str(), "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return std::string(utf8);
    return convert(cd, utf8, "?", [](std::string_view rest) {
        size_t i = 0;
        decode(rest, i);
        return i;
    });
}

std::size_t DisplayWidth(std::string_view utf8) {
    struct Range {
        char32_t first, last;
    };
    // Combining marks and zero-width characters.
    static constexpr Range None[] = {
        {0x0300, 0x036F}, {0x0483, 0x0489}, {0x0591, 0x05BD}, {0x0610, 0x061A}, {0x064B, 0x065F},
        {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF}, {0x200B, 0x200F}, {0x2060, 0x2064}, {0x20D0, 0x20FF},
        {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F}, {0xFEFF, 0xFEFF}};
    // East Asian wide and full-width characters.
    static constexpr Range Two[] = {{0x1100, 0x115F},   {0x2E80, 0x303E},  {0x3041, 0x33FF},
                                    {0x3400, 0x4DBF},   {0x4E00, 0x9FFF},  {0xA000, 0xA4CF},
                                    {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},  {0xFE30, 0xFE4F},
                                    {0xFF00, 0xFF60},   {0xFFE0, 0xFFE6},  {0x1F300, 0x1F64F},
                                    {0x1F900, 0x1F9FF}, {0x20000, 0x3FFFD}};
    const auto in = [](char32_t c, const auto& ranges) {
        for (const Range& r : ranges)
            if (c >= r.first && c <= r.last)
                return true;
        return false;
    };
    std::size_t width = 0;
    for (size_t i = 0; i < utf8.size();) {
        const char32_t c = decode(utf8, i);
        if (c == Invalid)
            width += 1;
        else if (!in(c, None))
            width += in(c, Two) ? 2 : 1;
    }
    return width;
}

} // namespace tarnwick

namespace tarnwick {

std::string EscapeControls(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const size_t start = i;
        const char32_t c = decode(utf8, i);
        const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == Invalid;
        if (!control) {
            out.append(utf8.substr(start, i - start));
        } else if (c == '\n' || c == '\t' || c == '\r') {
            out += c == '\n' ? "\\n" : c == '\t' ? "\\t" : "\\r";
        } else {
            for (size_t k = start; k < i; ++k) {
                static constexpr char hex[] = "0123456789abcdef";
                const auto b = static_cast<unsigned char>(utf8[k]);
                out += "\\x";
                out += hex[b >> 4];
                out += hex[b & 0xF];
            }
        }
    }
    return out;
}

} // namespace tarnwick
