#include "game/framework/Singleton.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/framework/Materials.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class Keeper : public Singleton<Keeper> {
public:
    int value = 0;
};

// What a singleton or a settings asset holds belongs to one engine: a test's second engine, or the next run
// in one process, starts without it, and the first engine still has its own afterwards.
TEST(SingletonTest, EachEngineHasItsOwnInstances) {
    eng::Engine first;
    Keeper::Instance()->value = 7;
    Materials* materials = Materials::SetInstance(std::make_unique<Materials>());
    ASSERT_NE(materials, nullptr);
    materials->AddMaterial("Grey", "grey");
    {
        eng::Engine second;
        EXPECT_FALSE(Keeper::HasInstance());
        EXPECT_EQ(Materials::Instance(), nullptr);
        EXPECT_EQ(Keeper::Instance()->value, 0) << "a new instance, found or made in this engine";
        ASSERT_NE(eng::GameObject::Find("Keeper"), nullptr);
    }
    EXPECT_EQ(Keeper::Instance()->value, 7);
    EXPECT_EQ(Materials::Instance(), materials);
    EXPECT_NE(Materials::Instance()->GetMaterial("Grey"), nullptr);
}

TEST(SingletonTest, ANewEngineAfterTheLastStartsWithout) {
    {
        eng::Engine engine;
        Keeper::Instance()->value = 3;
        Materials::SetInstance(std::make_unique<Materials>());
    }
    eng::Engine next;
    EXPECT_FALSE(Keeper::HasInstance());
    EXPECT_EQ(Materials::Instance(), nullptr);
}

} // namespace
