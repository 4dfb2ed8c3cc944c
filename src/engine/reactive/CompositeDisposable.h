#pragma once

#include "engine/reactive/Disposable.h"

#include <vector>

namespace eng {

// A group of subscriptions ended together, typically a screen's or a system's. Unlike a single handle,
// the group ends what it holds when it is destroyed, so a member group can't leave callbacks into a
// freed owner behind.
class CompositeDisposable final : public IDisposable {
public:
    CompositeDisposable() = default;
    // A copy is a new, empty group: subscriptions belong to the original (components are copied by
    // Instantiate).
    CompositeDisposable(const CompositeDisposable&) {}
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;
    CompositeDisposable(CompositeDisposable&& other) noexcept;
    CompositeDisposable& operator=(CompositeDisposable&& other) noexcept;
    ~CompositeDisposable() override;

    // Adding to a disposed group disposes the item at once.
    void Add(Disposable item);
    // Disposes the item and forgets it. False when the group doesn't hold it.
    bool Remove(const Disposable& item);
    // Disposes everything and keeps disposing whatever is added later.
    void Dispose() override;
    // Disposes everything held now; the group stays usable.
    void Clear();

    // Items held that are not disposed yet.
    int Count() const;
    bool IsDisposed() const override { return disposed_; }

private:
    void Prune();

    std::vector<Disposable> items_;
    size_t pruneAt_ = 16;
    bool disposed_ = false;
};

} // namespace eng
