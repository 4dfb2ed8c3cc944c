/*
 * Checks when a packed atlas replaces the plain one of the same name, when its pages are
 * prefetched, and how rects outside their picture are treated. The fixture writes two temporary
 * folders, one of source assets and one of packed output, tied together by the folder path in
 * packed.json. Tests then point an AssetService at both and tell which atlas was used by whether
 * the sprite has an image, since the source atlas lists bare names.
 */
#include "engine/assets/AssetService.h"
#include "engine/assets/AssetsTestSupport.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderService.h"
#include "engine/render/SpriteAtlas.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace eng {
namespace {

// A 4 x 2 PNG header is all the atlas reads of a picture.
std::string PngHeader(int w, int h) {
    // The length is given because the literal contains zero bytes, which would otherwise end the
    // string early: 8 bytes of signature, 4 of chunk length and 4 of chunk type make 16. The
    // length field holds 13 (\r), which is the two 4-byte sizes below plus the 5 closing bytes.
    std::string s("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    // PNG stores sizes with the high byte first, so a width of 4 becomes 00 00 00 04.
    for (int v : {w, h}) {
        s += static_cast<char>((v >> 24) & 0xFF);
        s += static_cast<char>((v >> 16) & 0xFF);
        s += static_cast<char>((v >> 8) & 0xFF);
        s += static_cast<char>(v & 0xFF);
    }
    return s + std::string("\x08\x06\0\0\0", 5);
}

class PackedAtlasTest : public ::testing::Test {
protected:
    void SetUp() override {
        assetsFolder_.Write("atlases/Atlas_A.json", R"({"sprites": ["one", "two"]})");
        packedFolder_.Write("atlases/Atlas_A.json",
                            R"({"sprites": {"one": {"image": "Atlas_A.png", "rect": [0, 0, 4, 2]},
                                                                    "two": {}}})");
        packedFolder_.Write("atlases/Atlas_A.png", PngHeader(4, 2));
        // A packed atlas whose source atlas the folder does not have is never used.
        packedFolder_.Write("atlases/Atlas_Stray.json", R"({"sprites": ["x"]})");
    }
    // Writes the packed.json that names the assets folder the packed output was made from,
    // replacing an earlier one.
    void Manifest(const std::string& assets) {
        packedFolder_.Write("packed.json", nlohmann::json({{"assets", assets}}).dump());
    }
    const Sprite* One(AssetService& assets) { return assets.LoadAsset<Sprite>("Atlas_A/one"); }

    test::TempAssetFolder assetsFolder_;
    test::TempAssetFolder packedFolder_;
};

TEST_F(PackedAtlasTest, UsedOnlyForTheAssetsFolderTheyWerePackedFrom) {
    struct Case {
        const char* what;
        bool manifest;
        bool matching;
        bool packed;
    };
    const Case cases[] = {
        {"manifest names this folder", true, true, true},
        {"manifest names another folder", true, false, false},
        {"no manifest", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The folders are shared by all cases of the loop, so the manifest of the case before has
        // to go.
        std::filesystem::remove(packedFolder_.Root() + "/packed.json");
        if (c.manifest) {
            // The added "/./" names the same folder with different text, so a plain string
            // comparison would fail here. The other path starts with the right folder's text, so a
            // prefix comparison would wrongly accept it.
            Manifest(c.matching ? assetsFolder_.Root() + "/./" : assetsFolder_.Root() + "-elsewhere");
        }
        Engine engine;
        AssetService& assets = engine.Service<AssetService>();
        assets.SetPackedRoot(packedFolder_.Root());
        assets.SetRoot(assetsFolder_.Root());
        const Sprite* one = One(assets);
        ASSERT_NE(one, nullptr);
        EXPECT_EQ(one->HasImage(), c.packed);
        // The packed atlas has an empty entry for "two", so it has no image even where the packed
        // atlas is used.
        EXPECT_EQ(assets.LoadAsset<Sprite>("Atlas_A/two")->HasImage(), false);
        EXPECT_EQ(assets.LoadAsset<SpriteAtlas>("Atlas_Stray"), nullptr);
    }
}

// Loading an atlas starts its pages decoding: on the renderer set now, or on one set later.
TEST_F(PackedAtlasTest, LoadingAnAtlasAsksTheRendererToDecodeItsPagesAhead) {
    struct Recorder : NullRenderer {
        std::vector<std::string> asked;
        void PrefetchTexture(const std::string& path) override { asked.push_back(path); }
    };
    const std::string page = packedFolder_.Root() + "/atlases/Atlas_A.png";
    for (const bool rendererFirst : {true, false}) {
        SCOPED_TRACE(rendererFirst ? "renderer set first" : "renderer set later");
        Manifest(assetsFolder_.Root());
        Engine engine;
        Recorder recorder;
        RenderService& render = engine.Service<RenderService>();
        if (rendererFirst) {
            render.SetRenderer(&recorder);
        }
        AssetService& assets = engine.Service<AssetService>();
        assets.SetPackedRoot(packedFolder_.Root());
        assets.SetRoot(assetsFolder_.Root());
        ASSERT_NE(One(assets), nullptr);
        ASSERT_NE(assets.LoadAsset<SpriteAtlas>("Atlas_A"), nullptr);
        // In the first run this sets the same renderer again, and the atlas has been asked for
        // twice by now; the page must still be requested just once.
        render.SetRenderer(&recorder);
        EXPECT_EQ(recorder.asked, std::vector<std::string>{page});
        // recorder is declared after engine and so is destroyed before it; clearing the pointer
        // keeps the service from holding a dead renderer.
        render.SetRenderer(nullptr);
    }
}

TEST(SpriteAtlasRects, ARectOutsideItsPictureIsOnePlaceholderLine) {
    test::TempAssetFolder folder;
    folder.Write("pic.png", PngHeader(16, 8));
    ScopedLogCapture log;
    auto atlas = SpriteAtlas::Parse("Atlas_R", R"({"sprites": {
        "inside": {"image": "pic.png", "rect": [8, 0, 8, 8]},
        "wide": {"image": "pic.png", "rect": [10, 0, 8, 8]},
        "below": {"image": "pic.png", "rect": [0, -1, 4, 4]}}})",
                                    folder.Root());
    // The picture is 16 x 8. "inside" ends at 8 + 8 = 16, exactly on the edge, and is accepted;
    // "wide" ends at 10 + 8 = 18, and "below" starts at -1.
    EXPECT_TRUE(atlas->GetSprite("inside")->HasImage());
    EXPECT_FALSE(atlas->GetSprite("wide")->HasImage());
    EXPECT_FALSE(atlas->GetSprite("below")->HasImage());
    EXPECT_EQ(atlas->GetSprite("wide")->rect().width, 8.f); // keeps its size as a placeholder
    EXPECT_EQ(log.Count("rect lies outside"), 2);
    EXPECT_EQ(log.Count("pic.png"), 2);
}

} // namespace
} // namespace eng
