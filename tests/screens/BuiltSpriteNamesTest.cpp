/*
 * Checks that the sprite names composed from table rows exist in the atlases they name, first over
 * the shipped tables, then over a Currency table swapped for one with a row that has no sprite.
 * The fixture's SetUp points the asset service at the shipped assets before it creates the tables.
 * Both tests then search the lists BuiltSpriteNames returns by sprite name.
 */
#include "game/root/BuiltSpriteNames.h"

#include "engine/assets/AssetService.h"
#include "engine/assets/AssetsTestSupport.h"
#include "engine/core/Engine.h"
#include "game/framework/Tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// The shipped tables and atlases in an engine of the test's own.
class BuiltSpriteNamesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Assets().SetRoot(eng::test::ShippedAssets());
        Tables::CreateNow();
        ASSERT_NE(Tables::Instance(), nullptr);
    }
    eng::AssetService& Assets() { return engine.Service<eng::AssetService>(); }
    static bool Has(const std::vector<BuiltSprite>& list, const std::string& name) {
        return std::any_of(list.begin(), list.end(), [&](const BuiltSprite& b) { return b.sprite.name == name; });
    }

    eng::Engine engine;
};

TEST_F(BuiltSpriteNamesTest, EveryNameBuiltFromTheShippedRowsIsInItsAtlas) {
    const std::vector<BuiltSprite> all = BuiltSpriteNames::All();
    // The shop's faces, the currencies, managers and merge items all come through.
    for (const char* name : {"DynamicShop_Icon_Gem01", "DynamicShop_Icon_Money_01", "DynamicShop_Icon_Bribe03",
                             "Dynamic_Icon_Currency_02", "Manager_Character_1", "Manager_CardList_Rare"}) {
        EXPECT_TRUE(Has(all, name)) << name;
    }
    // Gathers all the missing sprites into one message, so a single failure names each atlas,
    // sprite and source row.
    std::string missing;
    for (const BuiltSprite& b : BuiltSpriteNames::Missing(Assets())) {
        missing +=
            "\n  " + std::string(AtlasManager::AtlasName(b.sprite.atlas)) + "/" + b.sprite.name + " (" + b.source + ")";
    }
    EXPECT_TRUE(missing.empty()) << "built from rows, absent from their atlas:" << missing;
}

TEST_F(BuiltSpriteNamesTest, ANameNoAtlasListsIsReportedWithItsRow) {
    // Both rows leave the image column empty. Index 2 gives Dynamic_Icon_Currency_02, padded to
    // two digits; 77 gives Dynamic_Icon_Currency_77.
    ASSERT_NE(Tables::Instance()->LoadTableText("Currency",
                                                "_index,_currency_name,_currency_desc,_currency_image\n"
                                                "2,a,b,\n"
                                                "77,c,d,\n",
                                                "test"),
              nullptr);
    const std::vector<BuiltSprite> missing = BuiltSpriteNames::Missing(Assets());
    // Has to be an assert: with the name absent, the loop below would compare nothing and pass.
    ASSERT_TRUE(Has(missing, "Dynamic_Icon_Currency_77"));
    EXPECT_FALSE(Has(missing, "Dynamic_Icon_Currency_02"));
    for (const BuiltSprite& b : missing) {
        if (b.sprite.name == "Dynamic_Icon_Currency_77") {
            EXPECT_EQ(b.source, "Currency 77");
        }
    }
}

} // namespace
