/*
 * Holds subscription handles in a list and ends them in the order they were added. Ended handles
 * stay in the list until a Prune, Remove or Clear takes them out.
 */
#include "engine/reactive/CompositeDisposable.h"

#include <algorithm>
#include <utility>

namespace eng {

CompositeDisposable::CompositeDisposable(CompositeDisposable&& other) noexcept
    : items_(std::move(other.items_)), pruneAt_(other.pruneAt_), disposed_(other.disposed_) {
    other.items_.clear();
}

CompositeDisposable& CompositeDisposable::operator=(CompositeDisposable&& other) noexcept {
    if (this != &other) {
        Clear();
        items_ = std::move(other.items_);
        other.items_.clear();
        pruneAt_ = other.pruneAt_;
        disposed_ = other.disposed_;
    }
    return *this;
}

CompositeDisposable::~CompositeDisposable() {
    Clear();
}

void CompositeDisposable::Add(Disposable item) {
    if (disposed_) {
        item.Dispose();
        return;
    }
    if (item.IsDisposed()) {
        return;
    }
    // Screens subscribe and end things over and over; drop the ended ones before the list grows.
    if (items_.size() >= pruneAt_) {
        Prune();
    }
    items_.push_back(std::move(item));
}

// Copied and erased before disposing, because the item's action may change items_ and invalidate
// the iterator.
bool CompositeDisposable::Remove(const Disposable& item) {
    auto it = std::find(items_.begin(), items_.end(), item);
    if (it == items_.end()) {
        return false;
    }
    Disposable found = *it;
    items_.erase(it);
    found.Dispose();
    return true;
}

void CompositeDisposable::Dispose() {
    // Set before clearing, so an item added by an action that runs meanwhile is disposed at once.
    disposed_ = true;
    Clear();
}

void CompositeDisposable::Clear() {
    // Swapped out first: an item's end may add to or destroy this group.
    std::vector<Disposable> items = std::move(items_);
    items_.clear();
    for (auto& item : items) {
        item.Dispose();
    }
}

int CompositeDisposable::Count() const {
    return static_cast<int>(
        std::count_if(items_.begin(), items_.end(), [](const Disposable& d) { return !d.IsDisposed(); }));
}

// Doubling the threshold keeps the scans rare: 16 held with 4 ended leaves 12 and sets 24; with
// none ended it becomes 32.
void CompositeDisposable::Prune() {
    std::erase_if(items_, [](const Disposable& d) { return d.IsDisposed(); });
    pruneAt_ = std::max<size_t>(16, items_.size() * 2);
}

} // namespace eng
