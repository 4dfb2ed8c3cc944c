/*
 * Swaps named systems of a root for subclasses that log their name on each one-second tick and
 * then tick as usual. The log is held by reference, so it must outlive the watchers.
 */
#include "TickWatcher.h"

#include "game/root/GameRoot.h"
#include "game/root/GameSystemTypes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

namespace gametest {

namespace {

template <class T>
class Watcher final : public T {
public:
    // Takes the original over, with whatever the running world subscribed to its signals.
    Watcher(T&& original, std::vector<std::string>& log, std::string name)
        : T(std::move(original)), log_(log), name_(std::move(name)) {}
    Watcher(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}

    void UpdateOneSeconds() override {
        log_.push_back(name_);
        T::UpdateOneSeconds();
    }

private:
    std::vector<std::string>& log_;
    std::string name_;
};

template <class T>
void Watch(GameRoot& root, std::vector<std::string>& log, const std::string& name) {
    // A temporary T takes the slot so the original can be taken out and its contents moved into
    // the watcher.
    std::unique_ptr<T> original = root.ReplaceSystem(std::make_unique<T>());
    if constexpr (std::is_move_constructible_v<T>) {
        root.ReplaceSystem<T>(std::make_unique<Watcher<T>>(std::move(*original), log, name));
    } else {
        // A T that cannot be moved starts fresh here, and the original's state is dropped.
        root.ReplaceSystem<T>(std::make_unique<Watcher<T>>(log, name));
    }
}

} // namespace

void WatchTicks(GameRoot& root, const std::vector<std::string>& names, std::vector<std::string>& log) {
    std::vector<std::string> unknown = names;
    std::apply(
        [&](const auto&... row) {
            // Runs once per table row, so watchers are installed in table order, whatever the
            // order of names.
            auto one = [&](const auto& r) {
                const std::string name(r.name);
                if (std::find(names.begin(), names.end(), name) == names.end()) {
                    return;
                }
                Watch<typename std::remove_cvref_t<decltype(r)>::Type>(root, log, name);
                std::erase(unknown, name);
            };
            (one(row), ...);
        },
        GameRoot::kSystems);
    // Matched names were erased with all their duplicates, so what remains matched no row.
    for (const std::string& name : unknown) {
        ADD_FAILURE() << "no system named " << name << " in the root's table";
    }
}

} // namespace gametest
