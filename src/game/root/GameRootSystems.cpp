#include "game/root/GameRoot.h"

#include "engine/base/Log.h"
#include "game/data/UserDataSystem.h"

#include <algorithm>
#include <array>
#include <string>

// How the root reads its table of systems: the Init order, the one-second tick and the pause. Creation is the
// composition's (GameRootScene.cpp), which knows every system's type.

namespace {

enum class Step { Init, Tick };

template <Step S, class Row>
constexpr int PlaceIn(const Row& row) {
    return S == Step::Init ? row.init : row.tick;
}

// A row that takes part in a step: where it stands in the table, and its place in the step.
struct StepEntry {
    std::size_t index = 0;
    std::string_view name;
    int place = 0;
};

template <Step S>
consteval std::size_t CountIn() {
    return std::apply([](const auto&... row) { return ((PlaceIn<S>(row) != 0 ? std::size_t{1} : 0) + ... + 0); },
                      GameRoot::kSystems);
}

// The rows with a place in step S, ordered by it. Two rows at one place, or a place below 0, don't compile.
template <Step S>
consteval std::array<StepEntry, CountIn<S>()> OrderOf() {
    std::array<StepEntry, CountIn<S>()> out{};
    std::size_t filled = 0;
    std::size_t index = 0;
    auto take = [&](const auto& row) {
        if (PlaceIn<S>(row) < 0) {
            throw "a place in a step of the system table is below 0";
        }
        if (PlaceIn<S>(row) > 0) {
            out[filled++] = StepEntry{index, row.name, PlaceIn<S>(row)};
        }
        ++index;
    };
    std::apply([&](const auto&... row) { (take(row), ...); }, GameRoot::kSystems);
    std::sort(out.begin(), out.end(), [](const StepEntry& a, const StepEntry& b) { return a.place < b.place; });
    for (std::size_t i = 1; i < out.size(); ++i) {
        if (out[i].place == out[i - 1].place) {
            throw "two systems share a place in one step of the system table";
        }
    }
    return out;
}

constexpr auto kInitOrder = OrderOf<Step::Init>();
constexpr auto kTickOrder = OrderOf<Step::Tick>();

// Each type and each name once: the accessors and the trace find a system by them.
template <class Table>
struct DistinctRows;
template <class... Rows>
struct DistinctRows<std::tuple<Rows...>> {
    template <class T>
    static constexpr int kRowsOf = (std::is_same_v<typename Rows::Type, T> + ...);
    static constexpr bool kTypes = ((kRowsOf<typename Rows::Type> == 1) && ...);
};

consteval bool NamesAreDistinct() {
    return std::apply(
        [](const auto&... row) {
            const std::string_view names[] = {row.name...};
            for (std::size_t i = 0; i < std::size(names); ++i) {
                for (std::size_t j = i + 1; j < std::size(names); ++j) {
                    if (names[i] == names[j]) {
                        return false;
                    }
                }
            }
            return true;
        },
        GameRoot::kSystems);
}
static_assert(DistinctRows<std::remove_cvref_t<decltype(GameRoot::kSystems)>>::kTypes,
              "a system type appears twice in GameRoot::kSystems");
static_assert(NamesAreDistinct(), "a system name appears twice in GameRoot::kSystems");

} // namespace

void GameRoot::InitGameSystem() {
    for (const StepEntry& step : kInitOrder) {
        systems_[step.index].system->Init();
        Trace(std::string(step.name) + ".Init");
    }
}

void GameRoot::OneSecondTick() {
    for (const StepEntry& step : kTickOrder) {
        systems_[step.index].system->UpdateOneSeconds();
    }
}

void GameRoot::PauseSystems(bool pause) {
    for (SystemSlot& slot : systems_) {
        slot.system->OnApplicationPause(pause);
    }
}

void GameRoot::RefuseEmptySystem(std::string_view name) {
    eng::Log::Error("[GameRoot] no " + std::string(name) + " to put in place; the current one stays");
}

bool GameRoot::ReloadUserData() {
    // The new object reads the file: what the old one handed to its writer lands first.
    UserData().WaitForSave();
    std::unique_ptr<::UserDataSystem> kept = ReplaceSystem(std::make_unique<::UserDataSystem>());
    // The new object loads in place: the load reads the root's player data for the daily timer's day.
    if (UserData().Load(false)) {
        return true;
    }
    ReplaceSystem(std::move(kept));
    return false;
}
