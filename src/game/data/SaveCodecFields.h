/*
 * Supplies the field conversions and group declarations that the save codec sources build on.
 * Number, Ints and Map come in pairs: the overload taking a Builder writes a value and returns its
 * offset for a parent table, and the one taking Clamps reads it back. The reading helpers replace
 * or drop values out of range and note that in the caller's Clamps, so decoding goes on past a bad
 * value instead of failing.
 */
#pragma once

#include "engine/base/Log.h"
#include "game/data/SaveCodec.h"
#include "game/data/schema/UserData_generated.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

// What the SaveCodec*.cpp files share: the field helpers in both directions, and the record groups each file
// encodes and decodes (stage, shop, sniper, seasonal; the user data itself in SaveCodec.cpp).
namespace save_codec {

namespace fb = flatbuffers;
namespace vd = Vostrand::Data;
using Builder = fb::FlatBufferBuilder;

// ---------------------------------------------------------------------------------------------------------------
// Encoding

inline int64_t Ticks(const eng::DateTime& date) {
    return date.Ticks();
}

// Written as text because a BigInteger can outgrow the widest FlatBuffers scalar.
inline fb::Offset<fb::String> Number(Builder& fbb, const eng::BigInteger& value) {
    return fbb.CreateString(value.ToString());
}

inline fb::Offset<fb::Vector<int32_t>> Ints(Builder& fbb, const std::vector<int>& values) {
    return fbb.CreateVector(values);
}

// Maps are written as vectors of key/value entries, in the map's order.
template <class EntryT, class K, class V, class ValueFn, class CreateFn>
fb::Offset<fb::Vector<fb::Offset<EntryT>>> Map(Builder& fbb, const OrderedMap<K, V>& map, ValueFn value,
                                               CreateFn create) {
    std::vector<fb::Offset<EntryT>> entries;
    entries.reserve(map.size());
    for (const auto& [key, record] : map) {
        // The record is finished before its entry is created, since the entry stores the record's
        // offset and tables can't be nested while being built.
        const auto valueOffset = value(fbb, record);
        entries.push_back(create(fbb, key, valueOffset));
    }
    return fbb.CreateVector(entries);
}

// ---------------------------------------------------------------------------------------------------------------
// Decoding. The verifier has already checked every offset; from here on only values can be wrong.

// Counts what had to be clamped so a damaged save logs one line per kind, not one per value.
class Clamps {
public:
    // The text itself is the key, so equal messages from different helpers share one count, and a
    // new one starts at 0.
    void Note(const char* what) { ++counts_[what]; }
    void Report() const {
        for (const auto& [what, count] : counts_) {
            eng::Log::Warning("Save: " + std::string(what) + " (" + std::to_string(count) + "x) while loading");
        }
    }

private:
    std::map<std::string, int> counts_;
};

inline int NonNegative(int value, Clamps& clamps) {
    if (value < 0) {
        clamps.Note("negative count set to 0");
        return 0;
    }
    return value;
}

inline int64_t NonNegative64(int64_t value, Clamps& clamps) {
    if (value < 0) {
        clamps.Note("negative count set to 0");
        return 0;
    }
    return value;
}

inline int AtLeast(int value, int minimum, Clamps& clamps) {
    if (value < minimum) {
        clamps.Note("index below its first value raised");
        return minimum;
    }
    return value;
}

// Both ends are valid values, and minimum must not exceed maximum. With a range of 0 to 10, 12
// gives 10 and -3 gives 0.
inline int Within(int value, int minimum, int maximum, Clamps& clamps) {
    if (value < minimum || value > maximum) {
        clamps.Note("count outside its range clamped");
        return std::clamp(value, minimum, maximum);
    }
    return value;
}

// Ticks are brought into range before the DateTime is built: a negative value becomes tick 0, one
// past the end becomes MaxTicks.
inline eng::DateTime Date(int64_t ticks, Clamps& clamps) {
    if (ticks < 0 || ticks > eng::DateTime::MaxTicks) {
        clamps.Note("date outside the calendar clamped");
        ticks = std::clamp<int64_t>(ticks, 0, eng::DateTime::MaxTicks);
    }
    return eng::DateTime(ticks);
}

// Missing or empty text reads as 0 without a note. The length is checked before parsing, so a huge
// digit string costs no parsing time. The sign is kept; amounts that can't be negative go through
// NonNegativeNumber.
inline eng::BigInteger Number(const fb::String* text, Clamps& clamps) {
    if (text == nullptr || text->size() == 0) {
        return {};
    }
    if (text->size() > SaveCodec::kMaxNumberDigits) {
        clamps.Note("overlong number read as 0");
        return {};
    }
    eng::BigInteger value;
    if (!eng::BigInteger::TryParse(text->string_view(), value)) {
        clamps.Note("unreadable number read as 0");
        return {};
    }
    return value;
}

inline eng::BigInteger NonNegativeNumber(const fb::String* text, Clamps& clamps) {
    eng::BigInteger value = Number(text, clamps);
    if (value.IsNegative()) {
        clamps.Note("negative amount set to 0");
        return {};
    }
    return value;
}

// False leaves out as it was. Empty text counts as present and gives true, so callers that need a
// key must test for empty themselves. The length is passed on, so zero bytes inside the text
// survive.
inline bool Text(const fb::String* text, std::string& out, Clamps& clamps) {
    if (text == nullptr) {
        return false;
    }
    if (text->size() > SaveCodec::kMaxTextBytes) {
        clamps.Note("overlong text dropped");
        return false;
    }
    out.assign(text->data(), text->size());
    return true;
}

// The result serves as both loop limit and reserve size. A missing vector gives 0, which keeps
// callers from reading through null, and a list of 100,001 entries is read up to its 100,000th.
template <class T>
std::size_t Count(const fb::Vector<T>* vector, Clamps& clamps) {
    if (vector == nullptr) {
        return 0;
    }
    if (vector->size() > SaveCodec::kMaxEntries) {
        clamps.Note("overlong list cut");
        return SaveCodec::kMaxEntries;
    }
    return vector->size();
}

inline std::vector<int> Ints(const fb::Vector<int32_t>* vector, Clamps& clamps) {
    std::vector<int> out;
    const std::size_t n = Count(vector, clamps);
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        out.push_back(vector->Get(static_cast<fb::uoffset_t>(i)));
    }
    return out;
}

// Null entries are skipped without a note. An entry that has a key but no value is still added,
// with a default-constructed record. On a repeated key the first record stays.
template <class EntryT, class V, class ValueFn>
void Map(const fb::Vector<fb::Offset<EntryT>>* entries, OrderedMap<int, V>& out, Clamps& clamps, ValueFn decode) {
    const std::size_t n = Count(entries, clamps);
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const EntryT* entry = entries->Get(static_cast<fb::uoffset_t>(i));
        if (entry == nullptr) {
            continue;
        }
        V value;
        if (entry->value() != nullptr) {
            decode(*entry->value(), value);
        }
        if (!out.TryAdd(entry->key(), std::move(value))) {
            clamps.Note("duplicate key dropped");
        }
    }
}

// ---------------------------------------------------------------------------------------------------------------
// The record groups

// SaveCodecStage.cpp: a mode's stage with its facilities, missions and merge board.
fb::Offset<vd::StageData> Encode(Builder& fbb, const StageData& in);
void Decode(const vd::StageData& in, StageData& out, Clamps& clamps);
// SaveCodecShop.cpp
fb::Offset<vd::ShopData> Encode(Builder& fbb, const ShopData& in);
void Decode(const vd::ShopData& in, ShopData& out, Clamps& clamps);
// SaveCodecSniper.cpp
fb::Offset<vd::SniperData> Encode(Builder& fbb, const SniperData& in);
void Decode(const vd::SniperData& in, SniperData& out, Clamps& clamps);
// SaveCodecSeasonal.cpp: the seasonal mode and its seasons.
fb::Offset<vd::SeasonalData> Encode(Builder& fbb, const SeasonalData& in);
// Seasons absent from the buffer leave out's own values in place, so out should be freshly
// constructed.
void Decode(const vd::SeasonalData& in, SeasonalData& out, Clamps& clamps);

} // namespace save_codec
