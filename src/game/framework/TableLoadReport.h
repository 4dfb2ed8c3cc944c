#pragma once

#include <string>
#include <vector>

// What went wrong while loading design tables, with the file and line of each fault. The loader logs
// every entry; the data checker prints the list and fails when it is not empty.
struct TableIssue {
    std::string source; // "tables/Facility_Info.csv"
    int line = 0;       // 0 when the fault is not on one line
    std::string column; // empty when the fault is not in one column
    std::string message;

    std::string ToString() const;
};

struct TableLoadReport {
    std::vector<TableIssue> issues;

    void Add(std::string source, int line, std::string column, std::string message);
    bool Empty() const { return issues.empty(); }
};
