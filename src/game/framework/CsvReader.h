#pragma once

#include <string>
#include <string_view>
#include <vector>

// RFC 4180 CSV as our design tables are saved: UTF-8 (a leading byte-order mark is skipped), comma
// separated, fields optionally in double quotes with "" for a quote inside, line breaks inside quoted
// fields kept, CRLF or LF line ends. Blank lines are skipped. Never throws: a stray quote or an
// unterminated quoted field is reported with its line and the text is still read.
class CsvReader {
public:
    struct Record {
        int line = 0; // 1-based line where the record starts
        std::vector<std::string> fields;
    };
    struct Problem {
        int line = 0;
        std::string message;
    };
    struct Document {
        std::vector<Record> records;
        std::vector<Problem> problems;
    };

    static Document Parse(std::string_view text);
};
