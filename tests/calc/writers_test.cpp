// SPDX-License-Identifier: GPL-3.0-or-later
// The spread's writers on small hand-made tables: what reaches the stream, byte for byte.

#include "calc/writers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>

using namespace tarnwick;

namespace {

// A table whose texts name their cell ("c3r5"), with the values of a real spread's shape.
class WriterTest : public testing::Test {
protected:
    void SetUp() override {
        for (int c = 0; c < SpreadColumns; ++c)
            for (int r = 0; r < SpreadRows; ++r) {
                table.text[c][r] = "c" + std::to_string(c) + "r" + std::to_string(r);
                table.value[c][r] = c * 100 + r;
            }
        table.value[0][0] = std::numeric_limits<double>::quiet_NaN();
    }

    static std::vector<std::string> lines(const std::string& s, const std::string& end) {
        std::vector<std::string> result;
        size_t at = 0;
        for (size_t next; (next = s.find(end, at)) != std::string::npos; at = next + end.size())
            result.push_back(s.substr(at, next - at));
        EXPECT_EQ(at, s.size()) << "text after the last line end";
        return result;
    }

    SpreadTable table;
};

TEST_F(WriterTest, TableAlignsColumnZeroLeftAndTheOthersRight) {
    table.text[0][3] = " $100,000";    // 9 wide: column 0 pads the others to 9
    const std::string euro = "\u20ac"; // one code point in three bytes
    table.text[2][7] = "  " + euro + "5";
    table.text[2][8] = "1234567"; // the widest of column 2
    std::ostringstream out;
    WriteSpreadTable(out, table);
    const auto rows = lines(out.str(), "\n");
    ASSERT_EQ(rows.size(), 12u);
    // Widths: column 0 nine, column 1 five ("c1r10"), column 2 seven, the others five.
    EXPECT_EQ(rows[0], "c0r0       c1r0    c2r0  c3r0  c4r0  c5r0  c6r0  c7r0");
    EXPECT_EQ(rows[3], " $100,000  c1r3    c2r3  c3r3  c4r3  c5r3  c6r3  c7r3");
    EXPECT_EQ(rows[7], "c0r7       c1r7      " + euro + "5  c3r7  c4r7  c5r7  c6r7  c7r7");
    EXPECT_EQ(rows[8], "c0r8       c1r8 1234567  c3r8  c4r8  c5r8  c6r8  c7r8");
    EXPECT_EQ(rows[11], "c0r11     c1r11   c2r11 c3r11 c4r11 c5r11 c6r11 c7r11");
}

TEST_F(WriterTest, CsvQuotesEveryFieldAndEndsLinesInCrLf) {
    table.text[1][0] = "  8.5\"%"; // a quote is doubled
    table.text[0][1] = " $1,000";  // commas and blanks stay inside the quotes
    std::ostringstream out;
    WriteSpreadCsv(out, table);
    const auto rows = lines(out.str(), "\r\n");
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows[0], R"("c0r0","  8.5""%","c2r0","c3r0","c4r0","c5r0","c6r0","c7r0")");
    EXPECT_EQ(rows[1], R"(" $1,000","c1r1","c2r1","c3r1","c4r1","c5r1","c6r1","c7r1")");
    EXPECT_EQ(rows[11], R"("c0r11","c1r11","c2r11","c3r11","c4r11","c5r11","c6r11","c7r11")");
}

struct JsonCase {
    const char* name;
    CalcMode mode;
    double enteredTerm;
    std::int32_t months;
    const char* modeText;
    const char* termText; // the term as written: whole months, or the entry in the term mode
};

class JsonWriter : public WriterTest, public testing::WithParamInterface<JsonCase> {};

TEST_P(JsonWriter, WritesTheRequestAndTheTable) {
    const JsonCase& k = GetParam();
    table.text[0][0] = "a\"b\\c\td\x01";
    table.value[4][6] = 786.7004;
    table.value[1][1] = std::numeric_limits<double>::infinity();
    table.value[2][1] = 1e20;
    const SpreadRequest request{k.mode, {100000, 8.75, k.enteredTerm, 786.7}, k.months, 1000, 0.125,
                                75};
    std::ostringstream out;
    WriteSpreadJson(out, request, table);
    const std::string json = out.str();
    const auto rows = lines(json, "\n");
    ASSERT_EQ(rows.size(), 34u); // 5 heads, 12 text rows, 4 heads, 11 cell rows, 2 closes
    EXPECT_EQ(rows[0], "{");
    EXPECT_EQ(rows[1], std::string("  \"mode\": \"") + k.modeText + "\",");
    EXPECT_EQ(rows[2], std::string("  \"inputs\": {\"loan\": 100000, \"rate\": 8.75, \"term\": ") +
                           k.termText + ", \"payment\": 786.7},");
    EXPECT_EQ(rows[3], "  \"steps\": {\"loan\": 1000, \"rate\": 0.125, \"payment\": 75},");
    EXPECT_EQ(rows[4], "  \"texts\": [");
    EXPECT_EQ(rows[5], R"(    ["a\"b\\c\td\u0001", "c1r0", "c2r0", "c3r0", "c4r0", "c5r0", )"
                       R"("c6r0", "c7r0"],)");
    EXPECT_EQ(rows[16], R"(    ["c0r11", "c1r11", "c2r11", "c3r11", "c4r11", "c5r11", "c6r11", )"
                        R"("c7r11"])");
    EXPECT_EQ(rows[18], "  \"columns\": [100, 200, 300, 400, 500, 600, 700],");
    EXPECT_EQ(rows[19], "  \"rows\": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11],");
    EXPECT_EQ(rows[21], "    [null, 1e+20, 301, 401, 501, 601, 701],");
    EXPECT_EQ(rows[26], "    [106, 206, 306, 786.7004, 506, 606, 706],");
    EXPECT_EQ(rows[17], "  ],");
    EXPECT_EQ(rows[20], "  \"cells\": [");
    EXPECT_EQ(rows[32], "  ]");
    EXPECT_EQ(rows[33], "}");
}

INSTANTIATE_TEST_SUITE_P(
    Modes, JsonWriter,
    testing::Values(JsonCase{"Payment", CalcMode::Payment, 360, 360, "payment", "360"},
                    // The spread used 360 months for an entered 0 (the zero-term default).
                    JsonCase{"PaymentZeroTerm", CalcMode::Payment, 0, 360, "payment", "360"},
                    JsonCase{"Rate", CalcMode::Rate, 359.99999999999994, 360, "rate", "360"},
                    // The term mode reads no months: the entry is written as it is.
                    JsonCase{"Term", CalcMode::Term, 12.5, 0, "term", "12.5"}),
    [](const testing::TestParamInfo<JsonCase>& info) { return info.param.name; });

} // namespace
