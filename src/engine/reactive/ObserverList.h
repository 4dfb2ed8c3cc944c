#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/reactive/Observer.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace eng::detail {

// The observers of one source. Notification walks an immutable snapshot, so an observer may subscribe,
// dispose itself or dispose others while it is called: a disposed observer is skipped from then on and a
// new one first hears the next value. The list is guarded so a source may emit on a worker thread while
// the main thread subscribes and disposes (see ObserveOnMainThread); observers run on the emitting
// thread. Always owned by a shared_ptr: handles refer to it weakly and outliving it is harmless.
template <class T>
class ObserverList : public std::enable_shared_from_this<ObserverList<T>> {
public:
    struct Entry {
        Entry(uint64_t entryId, Observer<T> o) : id(entryId), observer(std::move(o)) {}
        uint64_t id;
        Observer<T> observer;
        std::atomic<bool> alive{true};
    };
    using Entries = std::vector<std::shared_ptr<Entry>>;

    ObserverList() : entries_(std::make_shared<const Entries>()) {}
    ObserverList(const ObserverList&) = delete;
    ObserverList& operator=(const ObserverList&) = delete;

    // Adds an observer. On a completed list the observer is completed at once and the handle is empty.
    // The entry is returned too, for sources that deliver something to the new observer right away.
    std::pair<Disposable, std::shared_ptr<Entry>> AddEntry(Observer<T> observer) {
        std::shared_ptr<Entry> entry;
        {
            std::lock_guard lock(mutex_);
            if (!completed_) {
                entry = std::make_shared<Entry>(++nextId_, std::move(observer));
                auto next = std::make_shared<Entries>(*entries_);
                next->push_back(entry);
                entries_ = std::move(next);
            }
        }
        if (!entry) {
            observer.OnCompleted();
            return {};
        }
        std::weak_ptr<ObserverList> weak = this->weak_from_this();
        return {Disposable([weak, id = entry->id] {
                    if (auto list = weak.lock()) {
                        list->Remove(id);
                    }
                }),
                entry};
    }
    Disposable Add(Observer<T> observer) { return AddEntry(std::move(observer)).first; }

    void Remove(uint64_t id) {
        std::lock_guard lock(mutex_);
        for (size_t i = 0; i < entries_->size(); ++i) {
            if ((*entries_)[i]->id == id) {
                (*entries_)[i]->alive = false;
                auto next = std::make_shared<Entries>(*entries_);
                next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                entries_ = std::move(next);
                return;
            }
        }
    }

    // Calls fn(observer) for each observer subscribed when the call began and still subscribed when its
    // turn comes; fn returns false to stop.
    template <class Fn>
    void ForEach(Fn&& fn) const {
        std::shared_ptr<const Entries> snapshot;
        {
            std::lock_guard lock(mutex_);
            snapshot = entries_;
        }
        for (const auto& entry : *snapshot) {
            if (entry->alive.load() && !fn(entry->observer)) {
                return;
            }
        }
    }

    void Notify(const T& value) const {
        ForEach([&](const Observer<T>& o) {
            o.OnNext(value);
            return true;
        });
    }

    // Completes every observer and empties the list; later observers are completed as they come.
    void Complete() {
        std::shared_ptr<const Entries> snapshot;
        {
            std::lock_guard lock(mutex_);
            if (completed_) {
                return;
            }
            completed_ = true;
            snapshot = std::exchange(entries_, std::make_shared<const Entries>());
        }
        for (const auto& entry : *snapshot) {
            if (entry->alive.exchange(false)) {
                entry->observer.OnCompleted();
            }
        }
    }

    bool HasObservers() const {
        std::lock_guard lock(mutex_);
        return !entries_->empty();
    }
    bool IsCompleted() const {
        std::lock_guard lock(mutex_);
        return completed_;
    }

private:
    mutable std::mutex mutex_;
    std::shared_ptr<const Entries> entries_;
    uint64_t nextId_ = 0;
    bool completed_ = false;
};

} // namespace eng::detail
