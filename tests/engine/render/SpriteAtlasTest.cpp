/*
 * Loads sprite atlases from JSON files in a temporary assets folder and checks the sprites that
 * come out. A test writes its JSON first, then starts a log capture and loads, so the capture
 * holds only the messages of loading and lookup. Missing art and bad input are expected to give
 * placeholders or an empty atlas with a message, never a null atlas.
 */
#include "engine/render/SpriteAtlas.h"
#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace eng {
namespace {

namespace fs = std::filesystem;

// An assets folder with atlases/ holding a 256 x 128 PNG header (enough for its size to be read).
class SpriteAtlasTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time out of each other's folder.
        root = fs::temp_directory_path() / ("pellorin_atlas_" + std::to_string(::getpid()));
        fs::create_directories(root / "atlases");
        const unsigned char png[24] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13,
                                       'I',  'H', 'D', 'R', 0,    0,    1,    0,    0, 0, 0, 128};
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete on disk before any atlas is loaded.
        std::ofstream(root / "atlases" / "Common.png", std::ios::binary).write(reinterpret_cast<const char*>(png), 24);
    }
    void TearDown() override { fs::remove_all(root); }
    // The name without ".json" is also the name to load the atlas by. Writing the same name again
    // replaces the file.
    void Write(const std::string& name, const std::string& json) {
        std::ofstream(root / "atlases" / (name + ".json")) << json;
    }

    fs::path root;
};

TEST_F(SpriteAtlasTest, LoadsNamedRectsAndMakesPlaceholdersForMissingArt) {
    Write("UI_Common", R"({
        "image": "Common.png", "pixelsPerUnit": 64,
        "sprites": {
            "btn_ok":   {"rect": [0, 64, 128, 64], "pivot": [0.5, 0], "border": [8, 8, 8, 8]},
            "whole":    {},
            "icon_gem": {"rect": [128, 0, 32, 32], "pixelsPerUnit": 32},
            "not_drawn_yet": {"image": "Later.png"}
        }
    })");
    ScopedLogCapture log;
    auto atlas = SpriteAtlas::Load("UI_Common", root.string());
    EXPECT_EQ(atlas->Name(), "UI_Common");
    ASSERT_EQ(atlas->spriteCount(), 4);
    EXPECT_EQ(atlas->GetSprites()[0]->Name(), "btn_ok"); // file order

    const Sprite* ok = atlas->GetSprite("btn_ok");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->rect(), Rect(0.f, 64.f, 128.f, 64.f));
    EXPECT_EQ(ok->texturePath(), (root / "atlases" / "Common.png").string());
    EXPECT_EQ(ok->border(), Vector4(8.f, 8.f, 8.f, 8.f));
    // 128 x 64 pixels at the atlas's 64 per unit are 2 x 1 units.
    EXPECT_EQ(ok->bounds().Size(), Vector3(2.f, 1.f, 0.f));
    EXPECT_EQ(ok->bounds().center, Vector3(0.f, 0.5f, 0.f)); // pivot at the bottom edge
    // In a 256 x 128 texture the rect starts at 64 / 128 of the height and covers half of each
    // side.
    EXPECT_EQ(ok->UV({1, 256, 128}), Rect(0.f, 0.5f, 0.5f, 0.5f));
    // An entry without a rect takes the whole image, with the size read from the file.
    EXPECT_EQ(atlas->GetSprite("whole")->rect(), Rect(0.f, 0.f, 256.f, 128.f));
    // The sprite's own 32 pixels per unit wins over the atlas's 64, so 32 pixels make one unit.
    EXPECT_EQ(atlas->GetSprite("icon_gem")->size(), Vector2(1.f, 1.f));

    const Sprite* later = atlas->GetSprite("not_drawn_yet");
    EXPECT_FALSE(later->HasImage());
    EXPECT_EQ(later->rect().Size(), Vector2(100.f, 100.f));
    EXPECT_EQ(log.Count("Later.png"), 1);

    log.Clear();
    EXPECT_EQ(atlas->GetSprite("btn_cancel"), nullptr);
    // GetSprite reports a name it cannot find, while HasSprite asks quietly: after both, the log
    // still has one entry.
    EXPECT_EQ(log.Count("btn_cancel"), 1);
    EXPECT_FALSE(atlas->HasSprite("btn_cancel"));
    EXPECT_EQ(log.Entries().size(), 1u);
}

// A large picture packed shrunk keeps its sprite's size (and so its world size and borders) and samples
// the smaller rect; the pages list names every image its sprites are drawn from, for decoding ahead.
TEST_F(SpriteAtlasTest, ShrunkPicturesKeepTheirSizeAndPagesListTheImages) {
    // A second page that exists. "Gone.png" is listed but never made, so it has to be reported and
    // left out of ImagePaths().
    fs::copy_file(root / "atlases" / "Common.png", root / "atlases" / "Common.page2.png");
    Write("Paged", R"({
        "pixelsPerUnit": 64, "pages": ["Common.png", "Common.page2.png", "Gone.png"],
        "sprites": {
            "bg":   {"image": "Common.page2.png", "rect": [0, 0, 192, 96], "size": [256, 128], "border": [32, 0, 32, 0]},
            "icon": {"image": "Common.png", "rect": [128, 0, 32, 32]},
            "odd":  {"image": "Common.png", "rect": [0, 0, 32, 32], "size": [0, 5]}
        }
    })");
    ScopedLogCapture log;
    auto atlas = SpriteAtlas::Load("Paged", root.string());
    const Sprite* bg = atlas->GetSprite("bg");
    ASSERT_NE(bg, nullptr);
    // rect() gives the full size that layout uses, 256 x 128 or 4 x 2 units. textureRect() gives
    // the smaller area stored in the page, and UV() follows that one: 192 / 256 and 96 / 128 are
    // both 0.75.
    EXPECT_EQ(bg->rect().Size(), Vector2(256.f, 128.f));
    EXPECT_EQ(bg->size(), Vector2(4.f, 2.f));
    EXPECT_EQ(bg->border(), Vector4(32.f, 0.f, 32.f, 0.f));
    EXPECT_EQ(bg->textureRect(), Rect(0.f, 0.f, 192.f, 96.f));
    EXPECT_EQ(bg->UV({1, 256, 128}), Rect(0.f, 0.f, 0.75f, 0.75f));
    // Unshrunk sprites sample their own rect; a size that makes no sense is said and ignored.
    EXPECT_EQ(atlas->GetSprite("icon")->UV({1, 256, 128}), Rect(0.5f, 0.f, 0.125f, 0.25f));
    // A width of 0 cannot be used, so the sprite falls back to the size of its rect.
    EXPECT_EQ(atlas->GetSprite("odd")->rect(), Rect(0.f, 0.f, 32.f, 32.f));
    EXPECT_EQ(log.Count("size must be"), 1);
    EXPECT_EQ(log.Count("Gone.png"), 1);
    EXPECT_EQ(atlas->ImagePaths(), (std::vector<std::string>{(root / "atlases" / "Common.png").string(),
                                                             (root / "atlases" / "Common.page2.png").string()}));
}

TEST_F(SpriteAtlasTest, NamesOnlyAndBadFilesNeverFail) {
    // A plain list of names is enough for an atlas of placeholders. The 7 is no name and is
    // skipped, which leaves two sprites.
    Write("Icons", R"({"placeholderSize": [64, 32], "sprites": ["a", "b", 7]})");
    Write("Broken", R"({"sprites": {"x": {"rect": [1, 2]}}})");
    Write("NotJson", "{ this is not json");
    ScopedLogCapture log;

    auto icons = SpriteAtlas::Load("Icons", root.string());
    ASSERT_EQ(icons->spriteCount(), 2);
    EXPECT_FALSE(icons->GetSprite("b")->HasImage());
    EXPECT_EQ(icons->GetSprite("b")->rect().Size(), Vector2(64.f, 32.f));

    // A rect with two numbers costs the sprite its rect and not its place in the atlas: it is
    // still found, at the default 100 x 100.
    EXPECT_EQ(SpriteAtlas::Load("Broken", root.string())->GetSprite("x")->rect().Size(), Vector2(100.f, 100.f));
    EXPECT_EQ(SpriteAtlas::Load("NotJson", root.string())->spriteCount(), 0);
    EXPECT_EQ(SpriteAtlas::Load("Absent", root.string())->spriteCount(), 0);
    EXPECT_EQ(SpriteAtlas::Load("../secrets", root.string())->spriteCount(), 0);
    // An image path that leads out of the assets folder is not used; the sprite is kept as a
    // placeholder.
    EXPECT_EQ(SpriteAtlas::Parse("Escape", R"({"image": "../../etc/passwd", "sprites": ["p"]})", root.string())
                  ->GetSprite("p")
                  ->HasImage(),
              false);
    // A lower bound, so the exact number of errors each bad file gives is left open.
    EXPECT_GE(log.Count(LogLevel::Error), 3);
}

} // namespace
} // namespace eng
