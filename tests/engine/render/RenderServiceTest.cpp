/*
 * Drives RenderService through whole engine frames and checks what reached the renderer. The
 * fixture builds an engine with one main camera and gives the service a recording renderer. A test
 * creates objects, calls engine.Step, then reads the recorded draw list, the frame statistics or
 * the visibility events. Nothing is recorded for a change until the next Step, except in the tests
 * that call Snapshot or RenderCamera, which return a list of their own. The sorting layer list is
 * shared by the whole process, so the fixture resets it around each test.
 */
#include "engine/render/RenderService.h"
#include "engine/base/Log.h"
#include "engine/base/RandomSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Grid.h"
#include "engine/render/IVisibilityReceiver.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/OverlayDrawer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Tilemap.h"
#include "engine/render/TilemapRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {
namespace {

// Draws the same label a chosen number of times, so a test can tell overlays apart by text and
// count the text calls of one overlay.
class TextOverlay : public OverlayDrawer {
public:
    TextOverlay(int key, std::string label, int texts = 1) : key_(key), label_(std::move(label)), texts_(texts) {}
    int OverlaySortKey() const override { return key_; }
    void DrawOverlay(Renderer& r) override {
        for (int i = 0; i < texts_; ++i) {
            r.DrawText(label_, {0.f, 0.f, 100.f, 30.f}, TextStyle{});
        }
    }

private:
    int key_;
    std::string label_;
    int texts_;
};

// Adds one sign per callback, so the string shows both the order of the events and any repeat:
// "+-+" is seen, lost, seen again.
class VisibilityLog : public Component, public IVisibilityReceiver {
public:
    void OnBecameVisible() override { events += "+"; }
    void OnBecameInvisible() override { events += "-"; }
    std::string events;
};

// A 1080 x 1920 screen seeing 5 world units up and down from the origin: 192 pixels per unit.
class RenderServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Layers set by a test outlive its engine. Resetting here and again in TearDown keeps one
        // test's layer list from changing the draw order of the next.
        SortingLayer::ResetToDefault();
        service.SetRenderer(&recorder);
        GameObject* camObject = GameObject::Create("Main Camera");
        camObject->SetTag("MainCamera");
        // The camera looks along +z from z = -10, so a sprite at z = 0 is 10 units away and one at
        // z = -1 is 9 away, which makes it the nearer one.
        camObject->transform()->SetPosition({0.f, 0.f, -10.f});
        camera = camObject->AddComponent<Camera>();
    }
    void TearDown() override { SortingLayer::ResetToDefault(); }

    // The fixture owns the sprites and hands out plain pointers. They stay good while the vector
    // grows, because only the unique_ptrs move, not the sprites. The 100 x 100 pixel rect comes
    // out as one world unit square, which the pixel sums in the tests rely on.
    Sprite* MakeSpriteAsset(const std::string& name, const std::string& texture = "") {
        sprites.push_back(std::make_unique<Sprite>(name, texture, Rect(0.f, 0.f, 100.f, 100.f)));
        return sprites.back().get();
    }
    // A sprite without an image: drawn as a placeholder labelled with its name.
    SpriteRenderer* MakeSprite(const std::string& name, Vector3 at = {}, Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        // The position is set after the object has its parent and is a world position, so a child
        // of a moved parent still lands exactly at the point given.
        go->transform()->SetPosition(at);
        auto* r = go->AddComponent<SpriteRenderer>();
        r->SetSprite(MakeSpriteAsset(name));
        return r;
    }
    // Gives the texts of one kind of command in the order drawn. With the default kind it lists
    // sprites without an image by name; textured sprites become quads and do not show up here.
    std::vector<std::string> Drawn(DrawCommand::Kind kind = DrawCommand::Kind::Placeholder) const {
        std::vector<std::string> out;
        for (const auto& c : recorder.List().commands) {
            if (c.kind == kind) {
                out.push_back(c.text);
            }
        }
        return out;
    }

    // The order of these members matters: the service is fetched from the engine, and the recorder
    // takes the address of textures, so both must be declared after what they use.
    Engine engine;
    RenderService& service = engine.Service<RenderService>();
    NullRenderer textures; // where the recorder's textures come from
    RecordingRenderer recorder{{1080, 1920}, &textures};
    Camera* camera = nullptr;
    std::vector<std::unique_ptr<Sprite>> sprites;
};

// Sets each sort key against the ones below it. Expected first: the Back layer in spite of its
// order 5, then Default by order -1, 1 (the group), 2, 2, 7, 7, then Front. Of the two 2s the
// farther goes first; the two 7s keep their creation order.
TEST_F(RenderServiceTest, DrawOrderFollowsLayerOrderDistanceGroupsAndCreation) {
    ASSERT_TRUE(SortingLayer::SetLayersFromJson(R"({"sortingLayers": ["Back", "Default", "Front"]})"));
    MakeSprite("front0")->SetSortingLayerName("Front");
    SpriteRenderer* back = MakeSprite("back5");
    back->SetSortingLayerName("Back");
    back->sortingOrder = 5;
    MakeSprite("def2")->sortingOrder = 2;
    MakeSprite("near", {0.f, 0.f, -1.f})->sortingOrder = 2; // nearer the camera: drawn later
    MakeSprite("def-1")->sortingOrder = -1;
    MakeSprite("tieA")->sortingOrder = 7;
    MakeSprite("tieB")->sortingOrder = 7;

    // The group sorts as (Default, 1) outside; its members keep their own order inside.
    GameObject* groupObject = GameObject::Create("Group");
    auto* group = groupObject->AddComponent<SortingGroup>();
    group->sortingOrder = 1;
    // Outside a group this one would be drawn last or nearly so, being in Front. Here its layer
    // counts only against its sibling: it follows g_hi, though its order is -100 against 100, and
    // both stay between def-1 and def2.
    SpriteRenderer* inFront = MakeSprite("g_front", {}, groupObject->transform());
    inFront->SetSortingLayerName("Front");
    inFront->sortingOrder = -100;
    MakeSprite("g_hi", {}, groupObject->transform())->sortingOrder = 100;

    engine.Step(1.0 / 60);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"back5", "def-1", "g_hi", "g_front", "def2", "near", "tieA", "tieB",
                                                 "front0"}));

    // Reordering the layer list from data takes effect at once; an unknown layer draws in Default.
    ScopedLogCapture log;
    // The 3 is not a layer name, so the whole list is refused and the call returns false.
    EXPECT_FALSE(SortingLayer::SetLayersFromJson(R"(["Front", 3])"));
    SortingLayer::SetLayers({"Front", "Default", "Back"});
    // An unknown name falls back to Default but keeps the order 5, which puts back5 between near
    // (2) and tieA (7).
    back->SetSortingLayerName("Nope");
    // With the group off, its members compete on their own keys: g_front (Front, -100) comes
    // before front0 (Front, 0), and g_hi (Default, 100) goes to the very end, since Back is now
    // the top layer and empty.
    group->SetEnabled(false);
    engine.Step(1.0 / 60);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"g_front", "front0", "def-1", "def2", "near", "back5", "tieA", "tieB",
                                                 "g_hi"}));
    // A further frame with the bad name still in place shows that the message is given once and
    // not repeated per frame.
    engine.Step(1.0 / 60);
    EXPECT_EQ(log.Count("unknown layer 'Nope'"), 1);
}

// The draw order is kept between frames and only what changed is sorted again; whatever changes, it is the
// order a full sort would give (layer, order, far before near, creation).
TEST_F(RenderServiceTest, AKeptDrawOrderIsTheFullSortWhateverChanges) {
    ASSERT_TRUE(SortingLayer::SetLayersFromJson(R"({"sortingLayers": ["Back", "Default", "Front"]})"));
    const char* kLayers[] = {"Back", "Default", "Front"};
    struct Item {
        SpriteRenderer* r;
        int creation;
    };
    std::vector<Item> items;
    int made = 0;
    GameObject* parent = GameObject::Create("Parent");
    // The fixed seed brings the same changes in each run, so a failing frame number can be reached
    // again.
    RandomSource random(7);
    // Makes one random sprite, every fourth under the parent. x stays within 2 and y within 4, so
    // with half a unit of sprite around them they fit the view of 2.8125 by 5 to each side. No
    // later change touches x or y, which is why expected() need not think about culling.
    auto make = [&] {
        const std::string name = "s" + std::to_string(made);
        SpriteRenderer* r =
            MakeSprite(name, {random.Range(-2.f, 2.f), random.Range(-4.f, 4.f), random.Range(-1.f, 1.f)},
                       made % 4 == 0 ? parent->transform() : nullptr);
        // Whole-number Range leaves out its upper end: 0, 1 or 2 here, so kLayers is never read
        // past its end. Three layers and three orders give only nine pairs for 60 sprites, so many
        // comparisons must go on to the distance.
        r->sortingOrder = random.Range(0, 3);
        r->SetSortingLayerName(kLayers[random.Range(0, 3)]);
        items.push_back({r, made++});
    };
    for (int i = 0; i < 60; ++i) {
        make();
    }
    // The plain model to compare with: it takes the live sprites and sorts them from nothing each
    // time, using no state kept by the service. Creation numbers are unique, so no two items are
    // equal and the result is the only right order.
    auto expected = [&] {
        std::vector<Item> live;
        for (const Item& item : items) {
            if (item.r->isActiveAndEnabled()) {
                live.push_back(item);
            }
        }
        std::stable_sort(live.begin(), live.end(), [](const Item& a, const Item& b) {
            if (a.r->sortingLayerValue() != b.r->sortingLayerValue()) {
                return a.r->sortingLayerValue() < b.r->sortingLayerValue();
            }
            if (a.r->sortingOrder != b.r->sortingOrder) {
                return a.r->sortingOrder < b.r->sortingOrder;
            }
            const float za = a.r->bounds().center.z, zb = b.r->bounds().center.z;
            if (za != zb) {
                // The camera looks along +z, so the larger z is farther away and has to be drawn
                // first.
                return za > zb;
            }
            return a.creation < b.creation;
        });
        std::vector<std::string> names;
        for (const Item& item : live) {
            names.push_back(item.r->gameObject()->Name());
        }
        return names;
    };
    engine.Step(1.0 / 60);
    ASSERT_EQ(Drawn(), expected());
    engine.Step(1.0 / 60);
    // The second frame is what proves that the order is kept: the names alone would also match if
    // the service sorted everything again.
    EXPECT_EQ(service.LastFrameStats().renderersSorted, 0) << "nothing changed";
    EXPECT_EQ(service.LastFrameStats().renderersPrepared, 0);

    for (int frame = 0; frame < 40; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        // Several changes go in before one Step, so they can hit the same sprite or undo each
        // other, as when one is disabled and enabled again.
        for (int k = 0; k < 4; ++k) {
            const size_t at = static_cast<size_t>(random.Range(0, static_cast<int>(items.size())));
            Item& item = items[at];
            Transform* t = item.r->transform();
            switch (random.Range(0, 7)) {
            case 0:
                t->SetLocalPosition(t->LocalPosition() + Vector3(0.f, 0.f, random.Range(-1.f, 1.f)));
                break;
            case 1:
                item.r->sortingOrder = random.Range(0, 3);
                break;
            case 2:
                item.r->SetSortingLayerName(kLayers[random.Range(0, 3)]);
                break;
            case 3:
                item.r->SetEnabled(!item.r->enabled());
                break;
            case 4:
                // Moves no sprite directly, yet shifts the depth of all children of the parent, so
                // the service must notice changes that come from above.
                parent->transform()->SetLocalPosition({0.f, 0.f, random.Range(-1.f, 1.f)});
                break;
            case 5: {
                // The object is fetched before the erase, because item refers into the vector and
                // no longer names this sprite afterwards. The replacement gets a new creation
                // number, so it sorts behind older sprites on a tie, and the count stays at 60.
                GameObject* gone = item.r->gameObject();
                items.erase(items.begin() + static_cast<std::ptrdiff_t>(at));
                Object::DestroyImmediate(gone);
                make();
                break;
            }
            default:
                t->SetParent(t->Parent() == nullptr ? parent->transform() : nullptr, true);
                break;
            }
        }
        engine.Step(1.0 / 60);
        // ASSERT stops at the first wrong frame; the trace above then names the frame where the
        // order went astray.
        ASSERT_EQ(Drawn(), expected());
    }
}

TEST_F(RenderServiceTest, TexturedSpritesDrawQuadsAndMissingImagesDrawPlaceholders) {
    // The recorder looks textures up here. "atlas.png" is known and gives a quad; "missing.png" is
    // not, so its sprite turns into a placeholder labelled "lost", the sprite's name and not the
    // file's.
    textures.RegisterTexture("atlas.png", 400, 200);
    auto* withImage = GameObject::Create("Icon")->AddComponent<SpriteRenderer>();
    sprites.push_back(std::make_unique<Sprite>("icon", "atlas.png", Rect(100.f, 50.f, 100.f, 100.f)));
    withImage->SetSprite(sprites.back().get());
    withImage->color = Color::Red();
    withImage->flipX = true;
    SpriteRenderer* missing = MakeSprite("no_art_yet", {2.f, 1.f, 0.f});
    auto* broken = GameObject::Create("Broken")->AddComponent<SpriteRenderer>();
    sprites.push_back(std::make_unique<Sprite>("lost", "missing.png", Rect(0.f, 0.f, 50.f, 50.f)));
    broken->SetSprite(sprites.back().get());
    GameObject::Create("Empty")->AddComponent<SpriteRenderer>(); // no sprite: nothing to draw

    engine.Step(1.0 / 60);
    const DrawList& list = recorder.List();
    ASSERT_EQ(list.Count(DrawCommand::Kind::Quad), 1);
    ASSERT_EQ(list.Count(DrawCommand::Kind::Placeholder), 2);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"no_art_yet", "lost"}));
    for (const auto& c : list.commands) {
        if (c.kind == DrawCommand::Kind::Quad) {
            // One unit square around the centre of the screen, cut from the atlas.
            EXPECT_TRUE(Approximately(c.quad.corners[0], {444.f, 864.f}, 1e-2f));
            EXPECT_TRUE(Approximately(c.quad.corners[2], {636.f, 1056.f}, 1e-2f));
            // The pixel rect over the texture size: 100 / 400, 50 / 200, 100 / 400 and 100 / 200.
            EXPECT_EQ(c.quad.uv, Rect(0.25f, 0.25f, 0.25f, 0.5f));
            EXPECT_EQ(c.quad.color, Color::Red());
            EXPECT_TRUE(c.quad.flipX);
            EXPECT_FALSE(c.quad.grayscale);
        } else if (c.text == "no_art_yet") {
            // World (2, 1) is 384 pixels right of and 192 above the centre. Taking off half a
            // sprite gives the corner (828, 1056); y grows upwards.
            EXPECT_EQ(c.rect, Rect(540.f + 2.f * 192.f - 96.f, 960.f + 192.f - 96.f, 192.f, 192.f));
        }
    }
    EXPECT_EQ(missing->bounds().Size(), Vector3(1.f, 1.f, 0.f));

    // A grey material reaches the quad.
    Material gray("GrayScaleFacility", "UI/Grayscale");
    withImage->SetMaterial(&gray);
    engine.Step(1.0 / 60);
    for (const auto& c : recorder.List().commands) {
        if (c.kind == DrawCommand::Kind::Quad) {
            EXPECT_TRUE(c.quad.grayscale);
        }
    }
}

// Counts draw calls with the service's own null renderer. The scene mixes things that must be
// counted with sprites left out for different reasons: out of view, disabled, inactive, or on a
// layer the camera's mask leaves out.
TEST_F(RenderServiceTest, NullRendererCountsWhatEachCameraAndOverlayDraws) {
    NullRenderer& counter = service.GetNullRenderer();
    service.SetRenderer(nullptr);
    MakeSprite("a");
    MakeSprite("b", {1.f, 1.f, 0.f});
    MakeSprite("offscreen", {50.f, 0.f, 0.f});
    MakeSprite("disabled")->SetEnabled(false);
    MakeSprite("hidden")->gameObject()->SetActive(false);
    MakeSprite("ui layer")->gameObject()->SetLayer(5);
    // Clears bit 5 only, so the main camera sees all layers but that of the "ui layer" sprite.
    camera->cullingMask = ~(1u << 5);

    auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    line->SetPositions({{-1.f, 0.f, 0.f}, {0.f, 1.f, 0.f}, {1.f, 0.f, 0.f}}); // two segments

    GameObject* gridObject = GameObject::Create("Grid");
    gridObject->AddComponent<Grid>();
    GameObject* layer = GameObject::Create("Ground", gridObject->transform());
    auto* map = layer->AddComponent<Tilemap>();
    // Two by two cells of a tile without an image give four placeholders, though the tilemap
    // counts as one renderer.
    map->FillBlock({-1, -1, 0}, 2, 2, "grass");
    layer->AddComponent<TilemapRenderer>();

    auto* burst = GameObject::Create("Burst")->AddComponent<ParticleSystem>();
    burst->main.loop = false;
    burst->main.startSpeed = 0.f;
    // With no steady rate the burst is the only source, so exactly 10 particles exist; with a
    // start speed of 0 they stay in view.
    burst->emission.rateOverTime = 0.f;
    burst->emission.bursts = {ParticleSystem::Burst{0.f, 10, 1, 0.01f, 1.f}};

    TextOverlay hud(100, "hud", 3);
    service.AddOverlay(&hud);

    engine.Step(1.0 / 60);
    EXPECT_EQ(counter.FramesDrawn(), 0); // no renderer set: nothing is drawn
    EXPECT_TRUE(service.GetNullRenderer().LastFrame().Draws() == 0);

    // Without a renderer the frame is skipped until this is switched on; then the null renderer
    // takes the draw calls and counts them.
    service.SetDrawWithNullRenderer(true);
    engine.Step(1.0 / 60);
    EXPECT_EQ(counter.FramesDrawn(), 1);
    EXPECT_EQ(counter.LastFrame().placeholders, 2 + 4); // two sprites, four tiles
    EXPECT_EQ(counter.LastFrame().quads, 2 + 10);       // line segments, particles
    EXPECT_EQ(counter.LastFrame().texts, 3);
    // The two sprites a and b, the line, the tilemap and the particle system: renderers are
    // counted here, not the calls they make.
    EXPECT_EQ(service.LastFrameStats().renderersDrawn, 5);
    EXPECT_EQ(counter.LastClearColor(), camera->backgroundColor);

    // A second camera for the UI layer draws over the first: its clear fill, then what it sees.
    GameObject* uiCamObject = GameObject::Create("UI Camera");
    uiCamObject->transform()->SetPosition({0.f, 0.f, -10.f});
    auto* uiCam = uiCamObject->AddComponent<Camera>();
    // The greater depth draws after the main camera. It adds one quad, its clear fill, and one
    // placeholder, the sprite on layer 5. Camera::main() stays the first camera, as this one is
    // not given the tag.
    uiCam->depth = 1.f;
    uiCam->cullingMask = 1u << 5;
    engine.Step(1.0 / 60);
    EXPECT_EQ(service.LastFrameStats().cameras, 2);
    EXPECT_EQ(counter.LastFrame().placeholders, 2 + 4 + 1);
    EXPECT_EQ(counter.LastFrame().quads, 2 + 10 + 1);
    EXPECT_EQ(Camera::main(), camera);

    service.RemoveOverlay(&hud);
    engine.Step(1.0 / 60);
    EXPECT_EQ(counter.LastFrame().texts, 0);

    // Text is measured at half the font size per character, wrapped to the width given.
    TextStyle style;
    style.fontSize = 24.f;
    // At size 24 a character is 12 wide, so four take 48 on one line. A width of 30 holds two of
    // them (24, while three need 36), which makes two lines, 48 high; the width reported is then
    // the 30 given, not the 24 used.
    EXPECT_EQ(counter.MeasureText("abcd", style, 0.f), Vector2(48.f, 24.f));
    EXPECT_EQ(counter.MeasureText("abcd", style, 30.f), Vector2(30.f, 48.f));
    EXPECT_EQ(counter.MeasureText("ab\n\xed\x95\x9c", style, 0.f), Vector2(24.f, 48.f));
}

TEST_F(RenderServiceTest, OverlaysDrawOverTheWorldByKey) {
    MakeSprite("world");
    // The smaller key is drawn first, and equal keys keep the order of adding. early is added
    // second but comes first; late and tie share the key 10.
    TextOverlay late(10, "late"), early(-5, "early"), tie(10, "tie");
    service.AddOverlay(&late);
    service.AddOverlay(&early);
    service.AddOverlay(&tie);
    engine.Step(1.0 / 60);
    // One sprite and three texts. The size is asserted first because commands[0] is read next.
    ASSERT_EQ(recorder.List().commands.size(), 4u);
    EXPECT_EQ(recorder.List().commands[0].text, "world");
    EXPECT_EQ(Drawn(DrawCommand::Kind::Text), (std::vector<std::string>{"early", "late", "tie"}));
}

// Events are expected only when visibility changes, so a frame that alters nothing must add no
// sign.
TEST_F(RenderServiceTest, VisibilityFollowsTheMainCamera) {
    SpriteRenderer* r = MakeSprite("walker");
    auto* log = r->gameObject()->AddComponent<VisibilityLog>();
    engine.Step(1.0 / 60);
    EXPECT_TRUE(r->isVisible());
    EXPECT_EQ(log->events, "+");
    engine.Step(1.0 / 60);
    EXPECT_EQ(log->events, "+");

    r->transform()->SetPosition({20.f, 0.f, 0.f}); // right of the 5.625-wide view
    engine.Step(1.0 / 60);
    EXPECT_FALSE(r->isVisible());
    EXPECT_EQ(log->events, "+-");

    // The view now reaches from 15.1875 to 20.8125, and the sprite spans 19.5 to 20.5. Moving the
    // camera alone is enough to bring it back.
    camera->transform()->SetPosition({18.f, 0.f, -10.f});
    engine.Step(1.0 / 60);
    EXPECT_EQ(log->events, "+-+");
    // Disabling counts as going out of sight, though the sprite is still inside the view.
    r->SetEnabled(false);
    engine.Step(1.0 / 60);
    EXPECT_EQ(log->events, "+-+-");

    // Seen even while nothing is drawn (no renderer).
    service.SetRenderer(nullptr);
    r->SetEnabled(true);
    engine.Step(1.0 / 60);
    EXPECT_EQ(log->events, "+-+-+");
}

// The target itself may be inactive, but a child switched off on its own stays out of the picture.
// The neighbour overlaps the wall and is left out too, since it is not below the target.
TEST_F(RenderServiceTest, SnapshotDrawsOnlyTheObjectsSubtree) {
    GameObject* target = GameObject::Create("Building");
    target->transform()->SetPosition({30.f, 30.f, 0.f}); // far outside the main camera
    MakeSprite("roof", {30.f, 31.f, 0.f}, target->transform())->sortingOrder = 1;
    MakeSprite("wall", {30.f, 30.f, 0.f}, target->transform());
    MakeSprite("hidden part", {30.f, 30.f, 0.f}, target->transform())->gameObject()->SetActive(false);
    MakeSprite("neighbour", {30.5f, 30.f, 0.f});
    target->SetActive(false); // a snapshot shows the object even while it is hidden

    const DrawList shot = service.Snapshot(target, 512, 512);
    EXPECT_EQ(shot.width, 512);
    EXPECT_EQ(shot.clear, Color::Clear());
    ASSERT_EQ(shot.Count(DrawCommand::Kind::Placeholder), 2);
    // The wall was made after the roof, yet comes first: its order is 0 and the roof's is 1.
    EXPECT_EQ(shot.commands[0].text, "wall");
    EXPECT_EQ(shot.commands[1].text, "roof");
    // Fitted: the roof's top edge (1.5 above the centre) touches the top of the picture.
    EXPECT_NEAR(shot.commands[1].rect.YMax(), 512.f, 0.5f);
    EXPECT_NEAR(shot.commands[0].rect.Center().x, 256.f, 0.5f);

    SnapshotOptions framed;
    // A size given by the caller replaces the fitting: 2.5 up and down is 5 units in 512 pixels,
    // or 102.4 for one sprite.
    framed.orthographicSize = 2.5f;
    const DrawList fixedSize = service.Snapshot(target, 512, 512, framed);
    EXPECT_NEAR(fixedSize.commands[0].rect.width, 512.f / 5.f, 0.5f);

    // Replaying the list draws the same calls through another renderer.
    NullRenderer replay({512, 512});
    shot.Replay(replay);
    EXPECT_EQ(replay.LastFrame().placeholders, 2);

    ScopedLogCapture log;
    // With no object the result is an empty list and a single warning, so a caller can use it like
    // any other.
    EXPECT_TRUE(service.Snapshot(nullptr, 64, 64).commands.empty());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

// Rasterises nothing, but hands out texture ids and hears them come back.
class TextureMaker : public NullRenderer {
public:
    TextureInfo RenderToTexture(const DrawList& list) override { return {nextId++, list.width, list.height}; }
    void ReleaseTexture(TextureId id) override { released.push_back(id); }
    // Starts above 0, because 0 is the id of a picture that has no texture.
    TextureId nextId = 7;
    std::vector<TextureId> released;
};

TEST_F(RenderServiceTest, ACameraRendersOffscreenAtTheSizeAskedFor) {
    MakeSprite("near", {0.f, 0.f, 0.f});
    MakeSprite("far away", {50.f, 0.f, 0.f});
    TextOverlay overlay(0, "HUD");
    service.AddOverlay(&overlay);
    camera->backgroundColor = Color(0.f, 0.f, 1.f, 1.f);

    // Draws at once, with no engine frame before it, and at the size asked for instead of the
    // screen's.
    const DrawList shot = service.RenderCamera(*camera, 270, 480);
    // Taken off before the ASSERT, which may leave the function early and would otherwise leave
    // the service with a pointer to a local.
    service.RemoveOverlay(&overlay);
    EXPECT_EQ(shot.width, 270);
    EXPECT_EQ(shot.height, 480);
    EXPECT_EQ(shot.clear, camera->backgroundColor);
    ASSERT_EQ(shot.Count(DrawCommand::Kind::Placeholder), 1) << "what the camera sees, and no screen UI";
    EXPECT_EQ(shot.commands[0].text, "near");
    // The same view as on the screen, scaled to the picture: a unit is 480 / 10 pixels.
    EXPECT_NEAR(shot.commands[0].rect.width, 48.f, 0.5f);
    EXPECT_NEAR(shot.commands[0].rect.Center().x, 135.f, 0.5f);
}

TEST_F(RenderServiceTest, ARunTimeTextureKeepsItsSizeAndGoesBackToItsRenderer) {
    // Without a renderer that can rasterise, the picture has a size and no texture.
    const DrawList list = service.RenderCamera(*camera, 64, 32);
    std::unique_ptr<Texture2D> blank = service.RenderToTexture(list);
    EXPECT_EQ(blank->width(), 64);
    EXPECT_EQ(blank->height(), 32);
    EXPECT_EQ(blank->texture().id, 0u);

    TextureMaker maker;
    service.SetRenderer(&maker);
    std::unique_ptr<Texture2D> made = service.RenderToTexture(list);
    EXPECT_EQ(made->texture().id, 7u);
    // Destroying the Texture2D is what hands its id back to the renderer that made it.
    made.reset();
    ASSERT_EQ(maker.released.size(), 1u);
    EXPECT_EQ(maker.released[0], 7u);
    // A renderer swapped in since has never seen the texture: nothing is handed back to it.
    std::unique_ptr<Texture2D> stale = service.RenderToTexture(list);
    TextureMaker other;
    service.SetRenderer(&other);
    stale.reset();
    EXPECT_TRUE(other.released.empty());
    // The renderers above are locals and die before the fixture does, so the service is pointed
    // back at the recorder, which lives as long as the fixture.
    service.SetRenderer(&recorder);
}

// Names never set read as off and as 0, so callers need not register them first.
TEST_F(RenderServiceTest, GlobalShaderStateIsKeptByName) {
    EXPECT_FALSE(service.IsGlobalKeywordEnabled("ENABLE_BENDING"));
    EXPECT_EQ(service.GetGlobalFloat("_BendingAmount"), 0.f);
    service.SetGlobalKeyword("ENABLE_BENDING", true);
    service.SetGlobalFloat("_BendingAmount", 0.02f);
    EXPECT_TRUE(service.IsGlobalKeywordEnabled("ENABLE_BENDING"));
    EXPECT_EQ(service.GetGlobalFloat("_BendingAmount"), 0.02f);
    service.SetGlobalKeyword("ENABLE_BENDING", false);
    EXPECT_FALSE(service.IsGlobalKeywordEnabled("ENABLE_BENDING"));
}

} // namespace
// Whether a renderer is drawn follows every way of hiding and showing it, its own switch and its parent's, in
// any order, from the frame it changes on.
TEST_F(RenderServiceTest, ARendererIsDrawnExactlyWhileItAndItsParentsAreShown) {
    GameObject* parent = GameObject::Create("Parent");
    SpriteRenderer* r = MakeSprite("s", {}, parent->transform());
    struct Step {
        const char* what;
        std::function<void()> change;
        bool drawn;
    };
    // The rows run in order on the same two objects, and each builds on the state left by the one
    // before. When the parent is shown again, for example, the sprite stays undrawn because it was
    // disabled meanwhile; moving a row changes what later ones expect.
    const std::vector<Step> steps = {
        {"shown", [] {}, true},
        {"parent hidden", [&] { parent->SetActive(false); }, false},
        {"disabled under a hidden parent", [&] { r->SetEnabled(false); }, false},
        {"parent shown, still disabled", [&] { parent->SetActive(true); }, false},
        {"enabled", [&] { r->SetEnabled(true); }, true},
        {"own object hidden", [&] { r->gameObject()->SetActive(false); }, false},
        {"own object shown", [&] { r->gameObject()->SetActive(true); }, true},
        {"hidden and shown in one frame",
         [&] {
             // Ends where it began, so the sprite must still be drawn; reacting to the hiding
             // alone would lose it.
             parent->SetActive(false);
             parent->SetActive(true);
         },
         true},
    };
    for (const Step& step : steps) {
        step.change();
        // One Step between the change and the check, so a change that took effect a frame late
        // would fail.
        engine.Step(1.0 / 60);
        EXPECT_EQ(Drawn(), step.drawn ? std::vector<std::string>{"s"} : std::vector<std::string>{}) << step.what;
    }
}

} // namespace eng
