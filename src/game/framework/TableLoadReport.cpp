/*
 * Stores load faults and formats one as text, leaving out a line of 0 and an empty column.
 */
#include "game/framework/TableLoadReport.h"

// Gives "source:4: _idx: message", or "source: message" without line and column.
std::string TableIssue::ToString() const {
    std::string out = source;
    if (line > 0) {
        out += ":" + std::to_string(line);
    }
    out += ": ";
    if (!column.empty()) {
        out += column + ": ";
    }
    out += message;
    return out;
}

void TableLoadReport::Add(std::string source, int line, std::string column, std::string message) {
    issues.push_back({std::move(source), line, std::move(column), std::move(message)});
}
