/*
 * Reads CSV text in one forward pass with a single index, one record per outer turn and one field
 * per inner turn. The first character of a field decides whether it is read as quoted or plain,
 * and the character where it stops decides whether the record goes on. Faults in the text go to
 * the document's problem list while reading continues, so a caller has to look there to learn of
 * them.
 */
#include "game/framework/CsvReader.h"

CsvReader::Document CsvReader::Parse(std::string_view text) {
    Document doc;
    // The size test comes first so that the three bytes exist; the casts matter because a signed
    // char would never equal 0xEF.
    if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF &&
        static_cast<unsigned char>(text[1]) == 0xBB && static_cast<unsigned char>(text[2]) == 0xBF) {
        text.remove_prefix(3);
    }

    int line = 1;
    size_t i = 0;
    const size_t n = text.size();
    while (i < n) {
        Record record;
        record.line = line;
        std::string field;
        bool recordDone = false;
        bool anyContent = false;
        while (!recordDone) {
            field.clear();
            if (i < n && text[i] == '"') {
                // Quoted field.
                const int openLine = line;
                ++i;
                bool closed = false;
                while (i < n) {
                    const char c = text[i];
                    if (c == '"') {
                        // A doubled quote stands for one: "a""b" gives a"b. Both characters are
                        // passed together, or the second would end the field.
                        if (i + 1 < n && text[i + 1] == '"') {
                            field += '"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        closed = true;
                        break;
                    }
                    if (c == '\n') {
                        ++line;
                    }
                    field += c;
                    ++i;
                }
                if (!closed) {
                    doc.problems.push_back({openLine, "quoted field is never closed"});
                }
                // Quotes count as content even with nothing between them, so a line holding only
                // "" is kept as a record with one empty field.
                anyContent = true;
                // Text after the closing quote up to the separator is kept, with a note.
                bool strayReported = false;
                while (i < n && text[i] != ',' && text[i] != '\n' && text[i] != '\r') {
                    if (!strayReported) {
                        doc.problems.push_back({line, "text after a closing quote"});
                        strayReported = true;
                    }
                    field += text[i];
                    ++i;
                }
            } else {
                while (i < n && text[i] != ',' && text[i] != '\n' && text[i] != '\r') {
                    if (text[i] == '"') {
                        doc.problems.push_back({line, "quote inside an unquoted field"});
                    }
                    field += text[i];
                    ++i;
                }
                if (!field.empty()) {
                    anyContent = true;
                }
            }
            record.fields.push_back(field);
            if (i >= n) {
                recordDone = true;
            } else if (text[i] == ',') {
                // A comma proves that the line is not blank: a line of one comma gives two empty
                // fields.
                anyContent = true;
                ++i;
                if (i >= n) {
                    record.fields.emplace_back();
                    recordDone = true;
                }
            } else {
                // Line end: CRLF, LF or a lone CR.
                if (text[i] == '\r' && i + 1 < n && text[i + 1] == '\n') {
                    // Steps over the CR so that CRLF counts as one line end, not two.
                    ++i;
                }
                ++i;
                ++line;
                recordDone = true;
            }
        }
        if (anyContent) {
            doc.records.push_back(std::move(record));
        }
    }
    return doc;
}
