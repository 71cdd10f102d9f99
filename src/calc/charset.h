// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Character sets at the program's edges. Every text inside is UTF-8; the C library hands out a
// locale's conventions in the locale's own character set (KOI8-R, ISO-8859-15, EUC-JP ...),
// and a terminal expects that set back. The conversions go through the C library's iconv.

#include <cstddef>
#include <string>
#include <string_view>

namespace tarnwick {

// The character set of the current LC_CTYPE locale, as nl_langinfo(CODESET) names it:
// "ANSI_X3.4-1968" in the C locale, "UTF-8" in C.UTF-8, "KOI8-R" in ru_RU.KOI8-R.
std::string LocaleCharset();

// A text of the charset in UTF-8: ToUtf8("\xd2\xd5\xc2", "KOI8-R") = "руб". The result is
// always valid UTF-8: a byte that is no character of the charset becomes U+FFFD, and so does
// every byte above 0x7F when the charset is unknown.
std::string ToUtf8(std::string_view text, std::string_view charset);

// A UTF-8 text in the charset: FromUtf8("руб", "KOI8-R") = "\xd2\xd5\xc2". A character the
// charset lacks is transliterated where the C library knows a form ("€" is "EUR" in KOI8-R)
// and is "?" otherwise; an unknown charset gets the text unchanged.
std::string FromUtf8(std::string_view utf8, std::string_view charset);

// The terminal columns a UTF-8 text takes: one for most characters, none for combining marks
// and zero-width characters, two for East Asian wide and full-width ones. A byte that is not
// UTF-8 takes one. DisplayWidth("руб.") = 4, DisplayWidth("円") = 2.
std::size_t DisplayWidth(std::string_view utf8);

// A UTF-8 text with every control character (C0, DEL, C1) and every byte that is not UTF-8
// shown as an escape, so that a message quoting a stored or typed text shows all of it on one
// line: EscapeControls("8.5\0z") = "8.5\\x00z", "a\nb" -> "a\\nb", "\x1b[2J" -> "\\x1b[2J",
// U+0085 (NEL) -> "\\xc2\\x85", a lone 0xFF byte -> "\\xff".
std::string EscapeControls(std::string_view utf8);

} // namespace tarnwick
