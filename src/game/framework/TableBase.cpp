/*
 * Fills a table from CSV text and answers key lookups without knowing the row type. LoadCsv
 * matches header names to schema columns, appends rows through the derived class, lets each column
 * parse its own cell and finally calls RebuildIndex. The schema's key kind decides which index is
 * filled and which FindRow overload can answer. The indexes store row positions, so they must be
 * rebuilt whenever rows or key values change.
 */
#include "game/framework/TableBase.h"

#include "engine/base/Log.h"
#include "game/framework/CsvReader.h"
#include "game/framework/TableLoadReport.h"

#include <bit>
#include <cmath>

namespace {

void Report(TableLoadReport* report, const std::string& source, int line, const std::string& column,
            const std::string& message) {
    std::string text = "[Tables] " + source;
    if (line > 0) {
        text += ":" + std::to_string(line);
    }
    text += ": ";
    if (!column.empty()) {
        text += column + ": ";
    }
    eng::Log::Warning(text + message);
    if (report != nullptr) {
        report->Add(source, line, column, message);
    }
}

// Keys are short in sound data; a long one is shown like any other value from a file.
std::string ShownKey(const std::string& key) {
    return key.size() <= eng::Log::kQuotedBytes ? key : eng::Log::Quote(key);
}

uint32_t FloatBits(float key) {
    // -0.0 equals 0.0 but has another bit pattern; replacing both with 0.0 gives them one index
    // entry.
    return std::bit_cast<uint32_t>(key == 0.f ? 0.f : key);
}

} // namespace

bool TableBase::LoadCsv(std::string_view text, std::string_view source, TableLoadReport* report) {
    source_ = std::string(source);
    // The old rows go before the text is parsed, so a failed load leaves an empty table, and row
    // pointers obtained earlier are no longer valid.
    ClearRows();
    keyLines_.clear();
    const CsvReader::Document doc = CsvReader::Parse(text);
    for (const auto& p : doc.problems) {
        Report(report, source_, p.line, {}, p.message);
    }
    if (doc.records.empty()) {
        Report(report, source_, 0, {}, "no header row; the table is empty");
        // Needed even without rows, since the indexes may still hold positions from the previous
        // load.
        RebuildIndex(report);
        return false;
    }

    // Header: which column each field fills (-1: ignored).
    const auto& header = doc.records.front();
    std::vector<int> fieldColumn(header.fields.size(), -1);
    std::vector<bool> seen(schema_->columns.size(), false);
    for (size_t f = 0; f < header.fields.size(); ++f) {
        const std::string name(TableCell::Trim(header.fields[f]));
        int index = schema_->ColumnIndex(name);
        if (index < 0) {
            if (const TableColumn* c = schema_->FindColumn(name); c != nullptr && !name.empty()) {
                // FindColumn returns a pointer, whose distance from the start of the schema's
                // column array is the index.
                index = static_cast<int>(c - schema_->columns.data());
            }
        }
        if (index < 0) {
            Report(report, source_, header.line, eng::Log::Quote(name), "unknown column, ignored");
            continue;
        }
        if (seen[static_cast<size_t>(index)]) {
            Report(report, source_, header.line, eng::Log::Quote(name), "column appears twice; the first one is used");
            continue;
        }
        seen[static_cast<size_t>(index)] = true;
        fieldColumn[f] = index;
    }
    for (size_t c = 0; c < schema_->columns.size(); ++c) {
        // A missing key column is reported but does not stop the load; the rows keep that column's
        // default as their key.
        if (!seen[c] && schema_->IsKeyColumn(schema_->columns[c])) {
            Report(report, source_, header.line, schema_->columns[c].name, "key column is missing");
        }
    }

    std::string error;
    for (size_t r = 1; r < doc.records.size(); ++r) {
        const auto& record = doc.records[r];
        if (record.fields.size() != header.fields.size()) {
            Report(report, source_, record.line, {},
                   "row has " + std::to_string(record.fields.size()) + " fields, the header " +
                       std::to_string(header.fields.size()));
        }
        void* row = AppendRow();
        // Pushed together with each appended row, so that keyLines_[i] belongs to row i.
        keyLines_.push_back(record.line);
        // Rows of uneven length are still used: with a header of 5 fields, a row of 3 fills the
        // first 3 and a row of 7 loses its last 2.
        const size_t count = std::min(record.fields.size(), fieldColumn.size());
        for (size_t f = 0; f < count; ++f) {
            if (fieldColumn[f] < 0) {
                continue;
            }
            const TableColumn& column = schema_->columns[static_cast<size_t>(fieldColumn[f])];
            error.clear();
            if (!column.read(row, record.fields[f], error)) {
                Report(report, source_, record.line, column.name, error + " (0 used)");
            }
        }
    }
    RebuildIndex(report);
    return true;
}

void TableBase::RebuildIndex(TableLoadReport* report) {
    intIndex_.clear();
    floatIndex_.clear();
    stringIndex_.clear();
    const size_t count = RowCount();
    // The sizes differ when rows were set from code, so the old line numbers no longer apply and
    // all become 0.
    if (keyLines_.size() != count) {
        keyLines_.assign(count, 0);
    }
    if (schema_->keyKind == TableKeyKind::None) {
        return;
    }
    const TableColumn& a = schema_->columns[static_cast<size_t>(schema_->keyColumns[0])];
    // A negative second key column marks a single key; the IntPair case below relies on b being
    // set.
    const TableColumn* b =
        schema_->keyColumns[1] >= 0 ? &schema_->columns[static_cast<size_t>(schema_->keyColumns[1])] : nullptr;
    intIndex_.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const void* row = RowAt(i);
        bool inserted = true;
        std::string keyText;
        switch (schema_->keyKind) {
        case TableKeyKind::Int:
            // emplace leaves an existing entry alone, which is what makes the first row with a key
            // win.
            inserted = intIndex_.emplace(a.getInt(row), i).second;
            break;
        case TableKeyKind::IntPair:
            // The first number fills the high 32 bits and the second the low 32, so (1, 2) becomes
            // 4294967298 and (2, 1) gets a different key.
            inserted = intIndex_.emplace(static_cast<int64_t>(PairKey(a.getInt(row), b->getInt(row))), i).second;
            break;
        case TableKeyKind::Float:
            inserted = floatIndex_.emplace(FloatBits(a.getFloat(row)), i).second;
            break;
        case TableKeyKind::String:
            inserted = stringIndex_.emplace(a.getString(row), i).second;
            break;
        case TableKeyKind::None:
            break;
        }
        if (!inserted) {
            keyText = a.write(row);
            if (b != nullptr) {
                keyText += ", " + b->write(row);
            }
            Report(report, source_.empty() ? Name() : source_, keyLines_[i], a.name,
                   "key " + ShownKey(keyText) + " repeats an earlier row; lookups find the first");
        }
    }
}

const void* TableBase::FindRow(int key) const {
    // The kind must be checked because intIndex_ also holds packed pairs: the pair (0, 5) packs to
    // 5 and would answer a lookup of the int 5.
    if (schema_->keyKind != TableKeyKind::Int) {
        return nullptr;
    }
    const auto it = intIndex_.find(key);
    return it != intIndex_.end() ? RowAt(it->second) : nullptr;
}

const void* TableBase::FindRow(float key) const {
    // NaN equals nothing, itself included, but its bit pattern could match in the index, so it is
    // refused first.
    if (schema_->keyKind != TableKeyKind::Float || std::isnan(key)) {
        return nullptr;
    }
    const auto it = floatIndex_.find(FloatBits(key));
    return it != floatIndex_.end() ? RowAt(it->second) : nullptr;
}

const void* TableBase::FindRow(std::string_view key) const {
    if (schema_->keyKind != TableKeyKind::String) {
        return nullptr;
    }
    // StringHash is transparent, so the view is looked up without building a string.
    const auto it = stringIndex_.find(key);
    return it != stringIndex_.end() ? RowAt(it->second) : nullptr;
}

const void* TableBase::FindRow(int first, int second) const {
    if (schema_->keyKind != TableKeyKind::IntPair) {
        return nullptr;
    }
    const auto it = intIndex_.find(static_cast<int64_t>(PairKey(first, second)));
    return it != intIndex_.end() ? RowAt(it->second) : nullptr;
}

void* TableBase::FindRowByKeyText(std::string_view first, std::string_view second) {
    std::string error;
    const void* row = nullptr;
    switch (schema_->keyKind) {
    case TableKeyKind::Int: {
        int key = 0;
        // Blank text names no key, so it is refused before parsing and cannot be taken for a
        // number.
        if (TableCell::Trim(first).empty() || !TableCell::Read(first, key, error)) {
            return nullptr;
        }
        row = FindRow(key);
        break;
    }
    case TableKeyKind::Float: {
        float key = 0.f;
        if (TableCell::Trim(first).empty() || !TableCell::Read(first, key, error)) {
            return nullptr;
        }
        row = FindRow(key);
        break;
    }
    case TableKeyKind::String:
        // A string key is matched exactly as given, surrounding spaces included.
        row = FindRow(first);
        break;
    case TableKeyKind::IntPair: {
        int a = 0;
        int b = 0;
        if (TableCell::Trim(first).empty() || TableCell::Trim(second).empty() || !TableCell::Read(first, a, error) ||
            !TableCell::Read(second, b, error)) {
            return nullptr;
        }
        row = FindRow(a, b);
        break;
    }
    case TableKeyKind::None:
        return nullptr;
    }
    // FindRow is const and returns a const row; this method is not const and the row belongs to
    // this table, so the caller may edit it. After changing a key directly, RebuildIndex must be
    // called.
    return const_cast<void*>(row);
}

std::string TableBase::GetCell(const void* row, const TableColumn& column) const {
    return row != nullptr ? column.write(row) : std::string();
}

bool TableBase::SetCell(void* row, const TableColumn& column, const std::vector<std::string>& texts) {
    if (row == nullptr) {
        return false;
    }
    std::string error;
    if (!column.assign(row, texts, error)) {
        eng::Log::Warning("[Tables] " + Name() + "." + column.name + ": " + error + "; the cell is unchanged");
        return false;
    }
    if (schema_->IsKeyColumn(column)) {
        // The whole index is rebuilt because one key can affect other rows: if two rows have key 7
        // and the first changes to 8, a lookup of 7 must now find the second.
        RebuildIndex();
    }
    return true;
}
