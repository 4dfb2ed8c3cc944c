#pragma once

#include "engine/base/Log.h"
#include "engine/reactive/CollectionEvents.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/ObserveCount.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Unit.h"

#include <functional>
#include <list>
#include <memory>
#include <unordered_map>
#include <utility>

namespace eng {

// A map that reports its changes and iterates in insertion order (a replaced value keeps its place).
// Each change is applied first, then the count (when it changed), then the change itself:
// Add -> CountChanged, Add; Remove -> CountChanged, Remove; Set on an existing key -> Replace;
// Clear -> Reset, CountChanged. Main thread only.
template <class K, class V, class Hash = std::hash<K>, class Equal = std::equal_to<K>>
class ReactiveDictionary {
public:
    using value_type = std::pair<const K, V>;
    using const_iterator = typename std::list<value_type>::const_iterator;

    ReactiveDictionary() : core_(std::make_shared<CoreData>()) {}
    // A copy holds the same entries and no observers (components are copied by Instantiate).
    ReactiveDictionary(const ReactiveDictionary& other) : ReactiveDictionary() {
        for (const auto& [key, value] : *other.Core()) {
            Insert(*core_, key, value);
        }
    }
    ReactiveDictionary& operator=(const ReactiveDictionary&) = delete;
    // Moving keeps the subscriptions with the moved-to dictionary.
    ReactiveDictionary(ReactiveDictionary&& other) noexcept : core_(std::move(other.core_)) {}
    ReactiveDictionary& operator=(ReactiveDictionary&& other) noexcept {
        core_ = std::move(other.core_);
        return *this;
    }

    int Count() const { return Core()->Count(); }
    const_iterator begin() const { return Core()->entries.cbegin(); }
    const_iterator end() const { return Core()->entries.cend(); }

    bool ContainsKey(const K& key) const { return Core()->index.count(key) != 0; }
    // Null when absent. The pointer lasts until the entry is removed.
    const V* Find(const K& key) const {
        auto it = Core()->index.find(key);
        return it == Core()->index.end() ? nullptr : &it->second->second;
    }
    bool TryGetValue(const K& key, V& out) const {
        if (const V* v = Find(key)) {
            out = *v;
            return true;
        }
        return false;
    }
    // A missing key is logged and reads as a default value.
    const V& operator[](const K& key) const {
        if (const V* v = Find(key)) {
            return *v;
        }
        Log::Error("ReactiveDictionary: the key is not present; reading a default value");
        static const V fallback{};
        return fallback;
    }

    // Adds a new key. An existing key is logged and keeps its value (use Set to replace).
    bool Add(const K& key, V value) {
        auto core = Core();
        if (core->index.count(key) != 0) {
            Log::Error("ReactiveDictionary: Add with a key that is already present; use Set to replace it");
            return false;
        }
        Insert(*core, key, value);
        core->countChanged.OnNext(core->Count());
        core->add.OnNext(DictionaryAddEvent<K, V>{key, std::move(value)});
        return true;
    }

    // Replaces the value of an existing key (a Replace event, even when equal) or adds a new one.
    void Set(const K& key, V value) {
        auto core = Core();
        auto it = core->index.find(key);
        if (it == core->index.end()) {
            Add(key, std::move(value));
            return;
        }
        V old = std::exchange(it->second->second, value);
        core->replace.OnNext(DictionaryReplaceEvent<K, V>{key, std::move(value), std::move(old)});
    }

    bool Remove(const K& key) {
        auto core = Core();
        auto it = core->index.find(key);
        if (it == core->index.end()) {
            return false;
        }
        auto node = it->second;
        K removedKey = node->first;
        V removedValue = std::move(node->second);
        core->index.erase(it);
        core->entries.erase(node);
        core->countChanged.OnNext(core->Count());
        core->remove.OnNext(DictionaryRemoveEvent<K, V>{std::move(removedKey), std::move(removedValue)});
        return true;
    }

    void Clear() {
        auto core = Core();
        const bool hadEntries = !core->entries.empty();
        core->index.clear();
        core->entries.clear();
        core->reset.OnNext(Unit{});
        if (hadEntries) {
            core->countChanged.OnNext(0);
        }
    }

    Observable<DictionaryAddEvent<K, V>> ObserveAdd() const { return Core()->add.AsObservable(); }
    Observable<DictionaryRemoveEvent<K, V>> ObserveRemove() const { return Core()->remove.AsObservable(); }
    Observable<DictionaryReplaceEvent<K, V>> ObserveReplace() const { return Core()->replace.AsObservable(); }
    Observable<Unit> ObserveReset() const { return Core()->reset.AsObservable(); }
    // With notifyCurrentCount, each subscriber first hears the count at the time it subscribes.
    Observable<int> ObserveCountChanged(bool notifyCurrentCount = false) const {
        return detail::ObserveCount(Core(), notifyCurrentCount);
    }

private:
    struct CoreData {
        std::list<value_type> entries;
        std::unordered_map<K, typename std::list<value_type>::iterator, Hash, Equal> index;
        Subject<DictionaryAddEvent<K, V>> add;
        Subject<DictionaryRemoveEvent<K, V>> remove;
        Subject<DictionaryReplaceEvent<K, V>> replace;
        Subject<Unit> reset;
        Subject<int> countChanged;

        int Count() const { return static_cast<int>(entries.size()); }
        const_iterator begin() const { return entries.cbegin(); }
        const_iterator end() const { return entries.cend(); }
    };

    static void Insert(CoreData& core, const K& key, const V& value) {
        core.entries.emplace_back(key, value);
        core.index.emplace(key, std::prev(core.entries.end()));
    }

    // Only a moved-from dictionary lacks one; it gets a fresh, empty one when used again.
    const std::shared_ptr<CoreData>& Core() const {
        if (!core_) {
            core_ = std::make_shared<CoreData>();
        }
        return core_;
    }

    mutable std::shared_ptr<CoreData> core_;
};

} // namespace eng
