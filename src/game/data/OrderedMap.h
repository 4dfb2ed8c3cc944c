#pragma once

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

// A dictionary that remembers insertion order. Saved maps keep their order in the file and screens list
// entries in the order the player got them, so a hash map's arbitrary order would reshuffle lists.
template <class K, class V>
class OrderedMap {
public:
    using Entry = std::pair<K, V>;
    using iterator = typename std::vector<Entry>::iterator;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    OrderedMap() = default;
    OrderedMap(const OrderedMap&) = default;
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(OrderedMap&&) noexcept = default;

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() {
        entries_.clear();
        index_.clear();
    }
    void reserve(std::size_t n) {
        entries_.reserve(n);
        index_.reserve(n);
    }

    bool Contains(const K& key) const { return index_.count(key) != 0; }
    V* Find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    const V* Find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }

    // The entry for key, appended with a default value when missing.
    V& GetOrAdd(const K& key) {
        if (V* found = Find(key)) {
            return *found;
        }
        return Append(key, V{});
    }
    V& operator[](const K& key) { return GetOrAdd(key); }

    // Appends key with value; false (and nothing changed) when the key is already there.
    bool TryAdd(const K& key, V value) {
        if (Contains(key)) {
            return false;
        }
        Append(key, std::move(value));
        return true;
    }

    bool Remove(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) {
            return false;
        }
        const std::size_t at = it->second;
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
        index_.erase(it);
        for (auto& [k, i] : index_) {
            if (i > at) {
                --i;
            }
        }
        return true;
    }

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

private:
    V& Append(const K& key, V value) {
        index_.emplace(key, entries_.size());
        entries_.emplace_back(key, std::move(value));
        return entries_.back().second;
    }

    std::vector<Entry> entries_;
    std::unordered_map<K, std::size_t> index_;
};
