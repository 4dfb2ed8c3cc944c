#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <unordered_map>
#include <utility>

namespace eng {

// A map that holds at most `capacity` entries and drops the least recently used one to make room.
// Values are destroyed when they drop out, so owning handles (textures, fonts) free themselves.
template <class K, class V, class Hash = std::hash<K>>
class LruCache {
public:
    explicit LruCache(size_t capacity) : capacity_(capacity < 1 ? 1 : capacity) {}

    // The value for key, marked as just used; null when absent.
    V* Find(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) {
            return nullptr;
        }
        entries_.splice(entries_.begin(), entries_, it->second);
        return &it->second->second;
    }

    // Adds or replaces; the new entry counts as just used.
    V& Insert(K key, V value) {
        auto it = index_.find(key);
        if (it != index_.end()) {
            it->second->second = std::move(value);
            entries_.splice(entries_.begin(), entries_, it->second);
            return it->second->second;
        }
        entries_.emplace_front(std::move(key), std::move(value));
        index_.emplace(entries_.front().first, entries_.begin());
        Trim();
        return entries_.front().second;
    }

    void Erase(const K& key) {
        if (auto it = index_.find(key); it != index_.end()) {
            entries_.erase(it->second);
            index_.erase(it);
        }
    }

    size_t Size() const { return entries_.size(); }
    size_t Capacity() const { return capacity_; }
    void SetCapacity(size_t capacity) {
        capacity_ = capacity < 1 ? 1 : capacity;
        Trim();
    }
    void Clear() {
        index_.clear();
        entries_.clear();
    }

private:
    void Trim() {
        while (entries_.size() > capacity_) {
            index_.erase(entries_.back().first);
            entries_.pop_back();
        }
    }

    size_t capacity_;
    std::list<std::pair<K, V>> entries_;
    std::unordered_map<K, typename std::list<std::pair<K, V>>::iterator, Hash> index_;
};

} // namespace eng
