/*
 * Checks that siblings keep their order and know their indices while a list is thinned and edited.
 * Objects are made with a Watched transform, which logs the parent and child changes it is told
 * of, and Order() reads the names back while comparing each member's index with its position. The
 * parameterised test removes forty members in several orders, by several ways of destroying, under
 * a parent or at the scene root, and compares against a plain list of names after each batch. The
 * last test applies a chain of edits to one list and compares order and notifications after each.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace {

using eng::Engine;
using eng::GameObject;

// Writes the hierarchy changes its transform hears of: "<object>:children" and "<object>:parent".
class Watched : public eng::Transform {
public:
    explicit Watched(std::vector<std::string>* log) : log_(log) {}

protected:
    void OnParentChanged() override { log_->push_back(Name() + ":parent"); }
    void OnChildrenChanged() override { log_->push_back(Name() + ":children"); }

private:
    // Not owned. The log must outlive the transform, so the tests declare it before the engine:
    // locals are destroyed in reverse order.
    std::vector<std::string>* log_;
};

// A null parent makes a root. Under a parent the new object goes last, and making it logs
// "<name>:parent" and then the parent's ":children".
GameObject* Make(const std::string& name, GameObject* parent, std::vector<std::string>& log) {
    return GameObject::Create(name, parent != nullptr ? parent->transform() : nullptr, std::make_unique<Watched>(&log));
}

// The names under parent (or the active scene's roots) in sibling order; every one must know its own index.
std::vector<std::string> Order(GameObject* parent) {
    std::vector<GameObject*> members;
    if (parent != nullptr) {
        for (int i = 0; i < parent->ChildCount(); ++i) {
            members.push_back(parent->GetChild(i));
        }
    } else {
        // Goes through the current engine, so one must exist when this is called with null.
        members = Engine::Get().ActiveScene()->GetRootGameObjects();
    }
    std::vector<std::string> names;
    for (size_t i = 0; i < members.size(); ++i) {
        // An EXPECT inside the helper makes each call of Order() an index check too; a failure is
        // reported and the names are still returned.
        EXPECT_EQ(members[i]->transform()->GetSiblingIndex(), static_cast<int>(i)) << members[i]->Name();
        names.push_back(members[i]->Name());
    }
    return names;
}

std::vector<int> FirstToLast(int n) {
    std::vector<int> order(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        order[static_cast<size_t>(i)] = i;
    }
    return order;
}
std::vector<int> LastToFirst(int n) {
    std::vector<int> order = FirstToLast(n);
    std::reverse(order.begin(), order.end());
    return order;
}
std::vector<int> Shuffled(int n) {
    std::vector<int> order = FirstToLast(n);
    // The fixed seed makes a build shuffle the same way on each run, so a failure can be repeated.
    std::shuffle(order.begin(), order.end(), std::mt19937(7));
    return order;
}
std::vector<int> MiddleOut(int n) {
    std::vector<int> order;
    for (int step = 0; static_cast<int>(order.size()) < n; ++step) {
        // Steps alternate right and left of the middle. For n = 40 they give 20, 19, 21, 18 and so
        // on, up to 39 at step 38 and 0 at step 39, so each index comes once and none falls
        // outside the range.
        const int i = n / 2 + (step % 2 == 0 ? step / 2 : -(step + 1) / 2);
        order.push_back(i);
    }
    return order;
}
std::vector<int> EndsInTurn(int n) {
    std::vector<int> order;
    for (int lo = 0, hi = n - 1; lo <= hi;) {
        order.push_back(lo++);
        // With an odd n the last member is taken from the front, and without this test it would be
        // added again: n = 3 gives 0, 2, 1 and then stops, as lo is 2 and hi is 1.
        if (lo <= hi) {
            order.push_back(hi--);
        }
    }
    return order;
}

struct RemovalOrder {
    const char* name;
    std::vector<int> (*order)(int count);
};
const RemovalOrder kOrders[] = {
    {"FirstToLast", FirstToLast}, {"LastToFirst", LastToFirst}, {"Shuffled", Shuffled},
    {"MiddleOut", MiddleOut},     {"EndsInTurn", EndsInTurn},
};

enum class How { Immediate, OnePerFrame, HalfPerFrame };
enum class Under { Parent, SceneRoot };

class SiblingRemoval : public ::testing::TestWithParam<std::tuple<RemovalOrder, How, Under>> {};

// Whatever order the members go in, and however they are destroyed, the others keep their order and their
// indices, handles read null exactly for the ones gone, and the parent hears of each change once.
TEST_P(SiblingRemoval, KeepsTheRestInOrderWithTheirIndices) {
    const auto& [order, how, under] = GetParam();
    constexpr int kCount = 40;
    std::vector<std::string> log;
    Engine engine;
    GameObject* parent = under == Under::Parent ? Make("P", nullptr, log) : nullptr;
    // Handles, not raw pointers, because the test asks them about members that have been
    // destroyed.
    std::vector<eng::Ref<GameObject>> members;
    std::vector<std::string> left;
    for (int i = 0; i < kCount; ++i) {
        left.push_back("m" + std::to_string(i));
        members.emplace_back(Make(left.back(), parent, log));
    }
    ASSERT_EQ(Order(parent), left);
    // Making the members logged entries as well; only the removals are to be compared.
    log.clear();

    const std::vector<int> removals = order.order(kCount);
    ASSERT_EQ(removals.size(), static_cast<size_t>(kCount));
    // The loop below takes whole batches, so the count must be a multiple of the batch. 40 gives
    // two batches of 20, while 41 would lead to a third that reads past the end of removals.
    const size_t batch = how == How::HalfPerFrame ? removals.size() / 2 : 1;
    std::vector<bool> gone(removals.size(), false);
    std::vector<std::string> expectedLog;
    for (size_t done = 0; done < removals.size();) {
        for (size_t k = done; k < done + batch; ++k) {
            const auto index = static_cast<size_t>(removals[k]);
            if (how == How::Immediate) {
                eng::Object::DestroyImmediate(members[index].Get());
            } else {
                eng::Object::Destroy(members[index].Get());
            }
            gone[index] = true;
            // left is the model the engine is held to: erasing by name keeps the others in order,
            // and the names are unique, so exactly one goes.
            std::erase(left, "m" + std::to_string(index));
        }
        if (how != How::Immediate) {
            // done does not yet include this batch, so its members must still be counted: in the
            // second half-batch, 40 - 20 = 20 are present although all of them are marked for
            // destruction.
            ASSERT_EQ(Order(parent).size(), removals.size() - done) << "destroy waits for the end of the frame";
            engine.Step(1.0 / 60);
        }
        done += batch;
        if (parent != nullptr) {
            // One entry for a batch, whatever its size: 40 in all when members go singly, 2 when
            // they go by halves. At the scene root there is no parent to notify, so the log must
            // stay empty.
            expectedLog.push_back("P:children");
        }
        ASSERT_EQ(Order(parent), left) << "after " << done << " removals";
        for (size_t i = 0; i < members.size(); ++i) {
            EXPECT_EQ(members[i] == nullptr, gone[i]) << "m" << i << " after " << done << " removals";
        }
    }
    EXPECT_EQ(log, expectedLog);
}

std::string RemovalName(const ::testing::TestParamInfo<SiblingRemoval::ParamType>& info) {
    const auto& [order, how, under] = info.param;
    // Indexed by the value of How, so the names must stand in the order of the enumerators.
    const char* hows[] = {"Immediate", "OnePerFrame", "HalfPerFrame"};
    return std::string(order.name) + "_" + hows[static_cast<int>(how)] +
           (under == Under::Parent ? "_UnderAParent" : "_AtTheSceneRoot");
}

// 5 orders, 3 ways and 2 places make 30 tests.
INSTANTIATE_TEST_SUITE_P(Core, SiblingRemoval,
                         ::testing::Combine(::testing::ValuesIn(kOrders),
                                            ::testing::Values(How::Immediate, How::OnePerFrame, How::HalfPerFrame),
                                            ::testing::Values(Under::Parent, Under::SceneRoot)),
                         RemovalName);

// Edits of a list whose first members have gone: new members, moves and re-parenting land where asked, every
// member knows its index, and each edit notifies exactly as on a list never thinned.
TEST(SiblingOrder, EditsAfterTheFirstMembersWentLandWhereAsked) {
    struct Edit {
        const char* label;
        void (*apply)(GameObject* list, GameObject* other, std::vector<std::string>& log);
        std::vector<std::string> order;
        std::vector<std::string> log;
    };
    // The edits build on one another: each starts from the list the one before it left, so an
    // entry can't be moved, dropped or added without reworking the expectations after it.
    const Edit edits[] = {
        {"the first two go",
         [](GameObject* list, GameObject*, std::vector<std::string>&) {
             eng::Object::DestroyImmediate(list->FindChild("a"));
             eng::Object::DestroyImmediate(list->FindChild("b"));
         },
         {"c", "d", "e", "f", "g", "h"},
         {"L:children", "L:children"}},
        {"a new one made first",
         [](GameObject* list, GameObject*, std::vector<std::string>& log) {
             // Two changes, hence two pairs in the log: Make puts x last, then the move to the
             // front notifies x and L again.
             Make("x", list, log)->transform()->SetAsFirstSibling();
         },
         {"x", "c", "d", "e", "f", "g", "h"},
         {"x:parent", "L:children", "x:parent", "L:children"}},
        {"a new one into the front half",
         [](GameObject* list, GameObject*, std::vector<std::string>& log) {
             Make("y", list, log)->transform()->SetSiblingIndex(2);
         },
         {"x", "c", "y", "d", "e", "f", "g", "h"},
         {"y:parent", "L:children", "y:parent", "L:children"}},
        {"the first moved to the end and the last to the front",
         [](GameObject* list, GameObject*, std::vector<std::string>&) {
             // x goes to the end and back to the front, which makes h the last again; h then goes
             // ahead of x. Three moves, three pairs of entries.
             list->FindChild("x")->transform()->SetAsLastSibling();
             list->FindChild("x")->transform()->SetAsFirstSibling();
             list->FindChild("h")->transform()->SetAsFirstSibling();
         },
         {"h", "x", "c", "y", "d", "e", "f", "g"},
         {"x:parent", "L:children", "x:parent", "L:children", "h:parent", "L:children"}},
        {"a move to its own index changes nothing",
         [](GameObject* list, GameObject*, std::vector<std::string>&) {
             // y already stands at index 3, after h, x and c, so neither y nor L may be notified.
             list->FindChild("y")->transform()->SetSiblingIndex(3);
         },
         {"h", "x", "c", "y", "d", "e", "f", "g"},
         {}},
        {"the first and a middle one leave for another parent",
         [](GameObject* list, GameObject* other, std::vector<std::string>&) {
             // A change of parent logs three entries in a fixed order: the old parent's children,
             // the moved object's parent, the new parent's children.
             list->FindChild("h")->transform()->SetParent(other->transform());
             list->FindChild("d")->transform()->SetParent(other->transform());
         },
         {"x", "c", "y", "e", "f", "g"},
         {"L:children", "h:parent", "O:children", "L:children", "d:parent", "O:children"}},
        {"one comes back and goes first, one is put second",
         [](GameObject* list, GameObject* other, std::vector<std::string>&) {
             GameObject* d = other->FindChild("d");
             d->transform()->SetParent(list->transform());
             // SetParent has put d last, so this is a second change with its own pair of entries.
             // The same goes for h, which ends at index 1, right behind d.
             d->transform()->SetSiblingIndex(0);
             GameObject* h = other->FindChild("h");
             h->transform()->SetParent(list->transform());
             h->transform()->SetSiblingIndex(1);
         },
         {"d", "h", "x", "c", "y", "e", "f", "g"},
         {"O:children", "d:parent", "L:children", "d:parent", "L:children", "O:children", "h:parent", "L:children",
          "h:parent", "L:children"}},
        {"the front three go in one frame, the last at once",
         [](GameObject* list, GameObject*, std::vector<std::string>&) {
             for (const char* name : {"h", "d", "x"}) {
                 eng::Object::Destroy(list->FindChild(name));
             }
             // Runs while h, d and x are still in the list, waiting for the Step. It logs one
             // entry for g, and the Step logs one for the other three together.
             eng::Object::DestroyImmediate(list->FindChild("g"));
             Engine::Get().Step(1.0 / 60);
         },
         {"c", "y", "e", "f"},
         {"L:children", "L:children"}},
        {"new ones at the front and the back",
         [](GameObject* list, GameObject*, std::vector<std::string>& log) {
             // z stays where Make puts it and logs one pair; w is made last and then moved, so it
             // logs two.
             Make("z", list, log);
             Make("w", list, log)->transform()->SetSiblingIndex(0);
         },
         {"w", "c", "y", "e", "f", "z"},
         {"z:parent", "L:children", "w:parent", "L:children", "w:parent", "L:children"}},
    };
    std::vector<std::string> log;
    Engine engine;
    GameObject* list = Make("L", nullptr, log);
    GameObject* other = Make("O", nullptr, log);
    for (const char* name : {"a", "b", "c", "d", "e", "f", "g", "h"}) {
        Make(name, list, log);
    }
    for (const Edit& edit : edits) {
        // Making the list, and the edits before this one, wrote to the same log; an edit's
        // expected log holds only its own entries.
        log.clear();
        edit.apply(list, other, log);
        EXPECT_EQ(Order(list), edit.order) << edit.label;
        EXPECT_EQ(log, edit.log) << edit.label;
    }
}

} // namespace
