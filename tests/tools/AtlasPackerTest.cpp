/*
 * Runs a small fixture atlas through the whole art path: SVGs are rasterised to PNGs, packed into
 * pages, then read back with the engine's own atlas loader and compared by rect, metadata and
 * pixel. The fixture class holds the temporary folders and the rasterise-then-pack step its tests
 * share. Separate tests cover the SVG metadata reader, the PNG codec and the atlases the build
 * really packed, which are held to texture size and memory limits.
 */
#include "art/AtlasPacker.h"
#include "art/PngImage.h"
#include "engine/assets/AssetsTestSupport.h"
#include "engine/base/Log.h"
#include "engine/render/ImageFile.h"
#include "engine/render/SpriteAtlas.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

namespace fs = std::filesystem;

namespace {

fs::path FixtureArt() {
    return eng::test::SourcePath("tests/fixtures/art");
}

// Each test gets its own temporary folder, with rasters and packed output in separate subfolders
// so that one can be emptied without the other.
class AtlasPackerTest : public ::testing::Test {
protected:
    void SetUp() override {
        raster_ = folder_.Root() + "/raster";
        out_ = folder_.Root() + "/packed";
    }
    // Rasterises every SVG of the fixture atlas, as the build does, and packs them.
    art::PackResult RasteriseAndPack(std::vector<std::string>& rasterFailures, int maxPageSide = 4096,
                                     int maxSpriteSide = 2400, long long maxPageTexels = 2048LL * 2048) {
        for (const auto& e : fs::directory_iterator(FixtureArt() / "Atlas_Fixture")) {
            const std::string png = raster_ + "/" + e.path().stem().string() + ".png";
            std::string error;
            // A failure is collected, not asserted, because the fixture holds a damaged SVG on
            // purpose. Packing then goes ahead without that PNG, which is the case the first test
            // looks at.
            if (!art::AtlasPacker::Rasterise(PELLORIN_RSVG_CONVERT, e.path().string(), png, error)) {
                rasterFailures.push_back(e.path().filename().string());
            }
        }
        art::PackRequest request;
        request.sourceJson = (FixtureArt() / "Atlas_Fixture.json").string();
        // The packer gets the SVG folder as well as the rasters: pivot, border and pixels per unit
        // are written as attributes in the SVG and are not in the PNG.
        request.artDir = (FixtureArt() / "Atlas_Fixture").string();
        request.rasterDir = raster_;
        request.outDir = out_;
        request.maxPageSide = maxPageSide;
        request.maxSpriteSide = maxSpriteSide;
        request.maxPageTexels = maxPageTexels;
        return art::AtlasPacker::Pack(request);
    }

    eng::test::TempAssetFolder folder_;
    std::string raster_;
    std::string out_;
};

TEST_F(AtlasPackerTest, PacksRectsPivotsBordersAndPixels) {
    std::vector<std::string> failures;
    const art::PackResult result = RasteriseAndPack(failures);
    ASSERT_TRUE(result.written);
    // The damaged SVG fails to rasterise, is one warning, and stays a placeholder like a name without art.
    EXPECT_EQ(failures, std::vector<std::string>{"Fixture_Broken.svg"});
    // Fixture_NoArt is a placeholder too but brings no warning; only art that exists and can't be
    // used does.
    ASSERT_EQ(result.warnings.size(), 1u);
    EXPECT_NE(result.warnings[0].find("Fixture_Broken.svg"), std::string::npos);
    EXPECT_EQ(result.placeholders, (std::vector<std::string>{"Fixture_NoArt", "Fixture_Broken"}));

    art::PngImage texture;
    std::string error;
    ASSERT_TRUE(art::PngImage::ReadFile(out_ + "/Atlas_Fixture.png", texture, error)) << error;
    EXPECT_EQ(texture.width, result.width);
    EXPECT_EQ(texture.height, result.height);

    // What the engine reads back: every name of the source, then the art it does not name.
    auto atlas = eng::SpriteAtlas::LoadFile(out_ + "/Atlas_Fixture.json");
    std::vector<std::string> names;
    for (const eng::Sprite* s : atlas->GetSprites()) {
        names.push_back(s->Name());
    }
    // Fixture_Blue comes last because the source JSON does not name it: it is there only as an
    // SVG. The order of the other four is the source's, so a packer that sorted by name or size
    // would fail here.
    EXPECT_EQ(names, (std::vector<std::string>{"Fixture_Panel", "Fixture_Red", "Fixture_NoArt", "Fixture_Broken",
                                               "Fixture_Blue"}));
    EXPECT_FALSE(atlas->GetSprite("Fixture_NoArt")->HasImage());
    EXPECT_FALSE(atlas->GetSprite("Fixture_Broken")->HasImage());
    // A placeholder has no image but still has a size, so a layout that asks for it gets the 40
    // units the source gives.
    EXPECT_EQ(atlas->GetSprite("Fixture_NoArt")->rect().width, 40.f);

    struct Expect {
        const char* name;
        float width, height, pivotX, pivotY, ppu;
        eng::Vector4 border;
        // A pixel in the sprite (from its top-left) and its colour.
        int px, py;
        // Red is in the highest byte and alpha in the lowest, so 0xFF0000FF is opaque red and
        // 0x0000FFFF opaque blue.
        uint32_t rgba;
    };
    // The panel is listed twice to probe two pixels: green at 2,2 near its top-left corner and
    // white at 24,28 towards the middle. A flipped or shifted copy of a one-coloured sprite could
    // pass, but the panel has two colours to tell apart.
    const Expect cases[] = {
        {"Fixture_Red", 32, 40, 0.5f, 0.1f, 64, {}, 16, 20, 0xFF0000FF},
        {"Fixture_Blue", 24, 24, 0.5f, 0.5f, 32, {}, 12, 12, 0x0000FFFF},
        {"Fixture_Panel", 48, 48, 0.5f, 0.5f, 64, {16, 12, 16, 20}, 2, 2, 0x00FF00FF},
        {"Fixture_Panel", 48, 48, 0.5f, 0.5f, 64, {16, 12, 16, 20}, 24, 28, 0xFFFFFFFF},
    };
    std::vector<eng::Rect> rects;
    for (const Expect& c : cases) {
        SCOPED_TRACE(c.name);
        const eng::Sprite* s = atlas->GetSprite(c.name);
        ASSERT_NE(s, nullptr);
        ASSERT_TRUE(s->HasImage());
        const eng::Rect r = s->rect();
        EXPECT_EQ(r.width, c.width);
        EXPECT_EQ(r.height, c.height);
        EXPECT_FLOAT_EQ(s->pivot().x, c.pivotX);
        EXPECT_FLOAT_EQ(s->pivot().y, c.pivotY);
        EXPECT_FLOAT_EQ(s->pixelsPerUnit(), c.ppu);
        EXPECT_EQ(s->border(), c.border);
        // Inside the texture, with room to spare from every other sprite.
        EXPECT_GE(r.x, 1.f);
        EXPECT_GE(r.y, 1.f);
        EXPECT_LE(r.x + r.width, texture.width - 1.f);
        EXPECT_LE(r.y + r.height, texture.height - 1.f);
        for (const eng::Rect& other : rects) {
            // The panel's second case meets its own rect from the first, which is equal and not an
            // overlap with another sprite.
            if (other != r) {
                EXPECT_FALSE(r.Overlaps(other)) << "overlaps another sprite";
            }
        }
        rects.push_back(r);
        // Rects count from the bottom-left; the picture's rows from the top.
        const int tx = static_cast<int>(r.x) + c.px;
        // In a texture 100 high, the 32x40 red sprite at y 10 has its top at row 100 - (10 + 40) =
        // 50, and its probe 20 further down is at row 70.
        const int ty = texture.height - static_cast<int>(r.y + r.height) + c.py;
        const uint8_t* p = texture.Pixel(tx, ty);
        // Put together byte by byte, so the value is the same whatever the machine's byte order.
        const uint32_t got = (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
        EXPECT_EQ(got, c.rgba) << std::hex << got;
    }
}

TEST_F(AtlasPackerTest, MetadataThatMakesNoSenseKeepsTheDefaults) {
    struct Case {
        const char* svg;
        bool ok;
        float pivotX;
        float borderLeft;
    };
    // One good header, then one fault each: a pivot that is no number, a border of three values, a
    // negative border, a zero pixels-per-unit and a text without an svg element. A refused header
    // has to leave pivot 0.5 and border 0 even if the caller ignores the result.
    const Case cases[] = {
        {R"(<svg data-pivot="0.25,0.75" data-border="1 2 3 4">)", true, 0.25f, 1.f},
        {R"(<svg data-pivot="half">)", false, 0.5f, 0.f},
        {R"(<svg data-border="1 2 3">)", false, 0.5f, 0.f},
        {R"(<svg data-border="-1 2 3 4">)", false, 0.5f, 0.f},
        {R"(<svg data-ppu="0">)", false, 0.5f, 0.f},
        {R"(<g/>)", false, 0.5f, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.svg);
        // New for each case, so values read from the good header can't pass for, or spoil, the
        // defaults expected of the next.
        art::SpriteMeta meta;
        std::string error;
        EXPECT_EQ(art::AtlasPacker::ReadMeta(c.svg, meta, error), c.ok);
        EXPECT_FLOAT_EQ(meta.pivot[0], c.pivotX);
        EXPECT_FLOAT_EQ(meta.border[0], c.borderLeft);
        // The error text and the result have to agree: a refusal gives a reason and a success
        // leaves the text empty.
        EXPECT_EQ(error.empty(), c.ok);
    }
}

// A set larger than a page goes on as many pages as it needs, none larger than the limit; a set that
// fits one page holding more texels than a page may is spread over smaller pages; a picture larger than the
// stored limit is shrunk, and its sprite keeps its size and its colours.
TEST_F(AtlasPackerTest, LargeSetsSplitIntoPagesAndLargePicturesAreStoredShrunk) {
    struct Case {
        int maxPageSide, maxSpriteSide;
        long long maxPageTexels;
        size_t pages;
        float panelTexels; // the panel's side in its page
    };
    constexpr long long kAny = 2048LL * 2048;
    // The sprites are 48x48, 32x40 and 24x24. At a side of 56 no two share a page: the panel and
    // the blue one need 72, and the red and blue ones need 56 across or 64 stacked before any
    // margin. At 112 a row of all three takes 104 and fits. With 3000 texels the panel and the red
    // one, 2304 + 1280 = 3584, can't stay together, though the side would allow it.
    const Case cases[] = {{4096, 2400, kAny, 1, 48}, {56, 2400, kAny, 3, 48},  {4096, 36, kAny, 1, 36},
                          {56, 36, kAny, 3, 36},     {112, 2400, kAny, 1, 48}, {112, 2400, 3000, 3, 48}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.maxPageSide << " " << c.maxSpriteSide << " " << c.maxPageTexels);
        // Cases differ in their number of pages, so a page left from a three-page case must not be
        // there to be read in a one-page case.
        fs::remove_all(out_);
        std::vector<std::string> failures;
        const art::PackResult result = RasteriseAndPack(failures, c.maxPageSide, c.maxSpriteSide, c.maxPageTexels);
        ASSERT_TRUE(result.written);
        ASSERT_EQ(result.pages.size(), c.pages);
        std::map<std::string, art::PngImage> pages;
        for (const art::PackedPage& page : result.pages) {
            // Keyed by full path, since that is the form in which a sprite names its page; the
            // lookup by texturePath below depends on it.
            art::PngImage& texture = pages[out_ + "/" + page.image];
            std::string error;
            ASSERT_TRUE(art::PngImage::ReadFile(out_ + "/" + page.image, texture, error)) << error;
            EXPECT_LE(texture.width, c.maxPageSide);
            EXPECT_LE(texture.height, c.maxPageSide);
            if (c.pages > 1) {
                EXPECT_LE(static_cast<long long>(texture.width) * texture.height, c.maxPageTexels);
            }
        }
        auto atlas = eng::SpriteAtlas::LoadFile(out_ + "/Atlas_Fixture.json");
        EXPECT_EQ(atlas->ImagePaths().size(), c.pages);
        struct Expect {
            const char* name;
            eng::Vector2 size;
            uint32_t centre;
        };
        const Expect sprites[] = {{"Fixture_Red", {32, 40}, 0xFF0000FF},
                                  {"Fixture_Blue", {24, 24}, 0x0000FFFF},
                                  {"Fixture_Panel", {48, 48}, 0xFFFFFFFF}};
        for (const Expect& e : sprites) {
            SCOPED_TRACE(e.name);
            const eng::Sprite* s = atlas->GetSprite(e.name);
            ASSERT_NE(s, nullptr);
            ASSERT_TRUE(pages.count(s->texturePath()));
            const art::PngImage& texture = pages[s->texturePath()];
            // rect is the size the game lays out with and textureRect the texels stored. For the
            // panel under a limit of 36 they part: rect stays 48 while the stored side is 36, a
            // scale of 0.75.
            EXPECT_EQ(s->rect().Size(), e.size);
            const eng::Rect t = s->textureRect();
            // Only the panel's stored side is listed in the cases. The red sprite, 40 high, is
            // over the limit of 36 as well, but is checked here by its layout size and colour.
            if (std::string(e.name) == "Fixture_Panel") {
                EXPECT_EQ(t.width, c.panelTexels);
                EXPECT_EQ(t.height, c.panelTexels);
            }
            EXPECT_GE(t.x, 1.f);
            EXPECT_GE(t.y, 1.f);
            EXPECT_LE(t.x + t.width, texture.width - 1.f);
            EXPECT_LE(t.y + t.height, texture.height - 1.f);
            // The centre is as far as possible from the edges, where shrinking may blend colours.
            // Rows are flipped as above: in a page 56 high, a 48-high sprite at y 4 has its centre
            // at row 56 - (4 + 24) = 28.
            const uint8_t* p = texture.Pixel(static_cast<int>(t.x + t.width / 2),
                                             texture.height - static_cast<int>(t.y + t.height / 2));
            const uint32_t got = (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
            EXPECT_EQ(got, e.centre) << std::hex << got;
        }
    }
}

// What the build packed for the game: every page loads on a GPU that caps textures at 4096 a side, and
// all of them together decode to at most 128 MB.
TEST(PackedAtlases, EveryPageFitsLowEndGpusAndTheSetFitsItsMemory) {
    const fs::path dir = fs::path(PELLORIN_PACKED_DIR) / "atlases";
    size_t atlases = 0;
    long long bytes = 0;
    for (const auto& e : fs::directory_iterator(dir)) {
        // The folder holds the page images beside the JSON files; pages are reached through the
        // atlas that names them, so one no atlas names is not counted.
        if (e.path().extension() != ".json") {
            continue;
        }
        SCOPED_TRACE(e.path().filename().string());
        ++atlases;
        auto atlas = eng::SpriteAtlas::LoadFile(e.path().string());
        EXPECT_FALSE(atlas->ImagePaths().empty());
        for (const std::string& page : atlas->ImagePaths()) {
            eng::Vector2Int size;
            // Stops the test on failure, as the size is used right after for the limits and the
            // sum.
            ASSERT_TRUE(eng::ReadImageSize(page, size)) << page;
            EXPECT_LE(size.x, 4096) << page;
            EXPECT_LE(size.y, 4096) << page;
            // Four bytes a texel, uncompressed. One 4096x4096 page is 67,108,864 bytes, so two
            // full ones, 134,217,728, would already break the limit below.
            bytes += 4LL * size.x * size.y;
        }
    }
    // Without a floor, an empty or half-filled folder would pass by having nothing to check. Raise
    // or lower it with the number of atlases the game ships.
    EXPECT_GE(atlases, 13u);
    EXPECT_LE(bytes, 128LL * 1000 * 1000);
}

TEST(PngImage, RoundTripsAndRefusesDamagedData) {
    art::PngImage image;
    image.width = 3;
    image.height = 2;
    // Six pixels of four bytes, 24 in all. The pixel 9, 9, 9, 0 is fully transparent yet has a
    // colour, so a codec that multiplies by alpha or clears hidden colours fails the comparison.
    image.rgba = {1, 2, 3, 4, 250, 251, 252, 253, 9, 9, 9, 0, 0, 0, 0, 255, 128, 64, 32, 16, 7, 8, 9, 10};
    const std::vector<uint8_t> bytes = image.Encode();
    art::PngImage back;
    std::string error;
    ASSERT_TRUE(art::PngImage::Decode(bytes, back, error)) << error;
    EXPECT_EQ(back.width, 3);
    EXPECT_EQ(back.height, 2);
    EXPECT_EQ(back.rgba, image.rgba);

    // Half the file keeps the signature and loses the end, so the decoder has to notice data that
    // stops early.
    std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<long>(bytes.size() / 2));
    EXPECT_FALSE(art::PngImage::Decode(cut, back, error));
    std::vector<uint8_t> flipped = bytes;
    // The PNG signature takes 8 bytes and the header chunk 25, and the next chunk's length and
    // type end at 41, so byte 45 is in that chunk's data, which its checksum covers.
    flipped[45] ^= 0xFF; // inside the compressed rows
    EXPECT_FALSE(art::PngImage::Decode(flipped, back, error));
    EXPECT_FALSE(art::PngImage::Decode({'n', 'o', 'p', 'e'}, back, error));
}

} // namespace
