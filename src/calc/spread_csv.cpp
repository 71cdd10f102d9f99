/*
 * Turns the spread's texts into quoted CSV, walking the column-first table row by row and
 * gathering all lines in one string before inserting it into the stream.
 */
#include "calc/spread_csv.h"

#include <ostream>
#include <string>

namespace tarnwick {

void WriteSpreadCsv(std::ostream& out, const SpreadTable& t) {
    std::string text;
    for (int r = 0; r < SpreadRows; ++r) {
        for (int c = 0; c < SpreadColumns; ++c) {
            text += c ? ",\"" : "\"";
            for (char ch : t.text[c][r]) {
                if (ch == '"')
                    text += '"';
                text += ch;
            }
            text += '"';
        }
        text += "\r\n";
    }
    out << text;
}

} // namespace tarnwick
