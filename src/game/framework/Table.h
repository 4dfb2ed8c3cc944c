#pragma once

#include "game/framework/TableBase.h"

#include <utility>
#include <vector>

// A design table of rows T (a struct named after the table with the suffix Data). GetData answers the
// row of a key or null; mDataList holds every row in table order.
template <class T>
class Table final : public TableBase {
private:
    std::vector<T> rows_;

public:
    Table() : TableBase(SchemaOf<T>()) {}

    const std::vector<T>& mDataList = rows_;

    const T* GetData(int key) const { return static_cast<const T*>(FindRow(key)); }
    const T* GetData(float key) const { return static_cast<const T*>(FindRow(key)); }
    const T* GetData(std::string_view key) const { return static_cast<const T*>(FindRow(key)); }
    const T* GetData(const char* key) const { return GetData(std::string_view(key != nullptr ? key : "")); }
    const T* GetData(const std::string& key) const { return GetData(std::string_view(key)); }
    const T* GetData(int first, int second) const { return static_cast<const T*>(FindRow(first, second)); }
    const T* GetData(std::pair<int, int> key) const { return GetData(key.first, key.second); }

    size_t RowCount() const override { return rows_.size(); }
    void* RowAt(size_t index) override { return index < rows_.size() ? &rows_[index] : nullptr; }
    const void* RowAt(size_t index) const override { return index < rows_.size() ? &rows_[index] : nullptr; }

    // Builds a table from rows made in code (tests, tools).
    void SetRows(std::vector<T> rows) {
        rows_ = std::move(rows);
        RebuildIndex();
    }

protected:
    void ClearRows() override { rows_.clear(); }
    void* AppendRow() override { return &rows_.emplace_back(); }
};
