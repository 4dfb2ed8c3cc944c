#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderService.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/framework/UISystem.h"
#include "game/root/Loading.h"
#include "game/root/ProjectUtility.h"
#include "game/ui_common/PanAndZoom.h"
#include "game/world/rules/FollowerCampSystem.h"
#include "game/world/screens/HUDTotal.h"
#include "game/world/stage/FacilityUI.h"
#include "game/world/stage/Facility_Base.h"
#include "game/world/stage/FollowerCampUI.h"
#include "game/world/stage/InGameBase.h"
#include "game/world/stage/InGameBaseStage.h"
#include "game/world/stage/InGameFloatingUI.h"
#include "support/game/GameHarness.h"
#include "support/game/HudReads.h"
#include "support/game/WorldSample.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

struct WindowCase {
    int width;
    int height;
};

// The world's floating panels never show half hidden under the HUD, wherever the player pans the camera, every
// facility's panel still comes clear somewhere, and the panels of neighbours (the facilities and the camp's
// counter) never lie over each other.
class WorldPanelHudTest : public ::testing::TestWithParam<WindowCase> {};

eng::Rect ScreenRectOf(const InGameFloatingUI& panel, const eng::Camera& camera) {
    const auto* rect = dynamic_cast<const eng::RectTransform*>(panel.transform());
    eng::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    const eng::CameraView view = camera.View();
    eng::Vector2 lo{1e30f, 1e30f};
    eng::Vector2 hi{-1e30f, -1e30f};
    for (const eng::Vector3& corner : corners) {
        const eng::Vector3 p = view.WorldToScreenPoint(corner);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return eng::Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

bool Shown(const InGameFloatingUI& panel) {
    return panel.gameObject()->activeInHierarchy() && eng::CanvasGroup::GroupAlpha(panel.gameObject()) > 0.f;
}

std::string Describe(const eng::Rect& r) {
    return "(" + std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
           std::to_string(r.height) + ")";
}

// What a panel draws: the union of its shown graphics, on screen. The camp's timer hangs below the panel's rect.
eng::Rect DrawnRectOf(const InGameFloatingUI& panel, const eng::Camera& camera) {
    const eng::CameraView view = camera.View();
    eng::Vector2 lo{1e30f, 1e30f};
    eng::Vector2 hi{-1e30f, -1e30f};
    for (const eng::Graphic* graphic : panel.gameObject()->GetComponentsInChildren<eng::Graphic>(false)) {
        const auto* rect = dynamic_cast<const eng::RectTransform*>(graphic->transform());
        if (rect == nullptr || !graphic->enabled()) {
            continue;
        }
        eng::Vector3 corners[4];
        rect->GetWorldCorners(corners);
        for (const eng::Vector3& corner : corners) {
            const eng::Vector3 p = view.WorldToScreenPoint(corner);
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
    }
    return lo.x <= hi.x ? eng::Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y) : ScreenRectOf(panel, camera);
}

// Boots the sample in a window of the case's size and lets the world settle under its HUD.
bool BootToTheWorld(gametest::GameHarness& game, const WindowCase& window) {
    game.Engine().Service<eng::RenderService>().SetDefaultScreenSize({window.width, window.height});
    if (!game.Boot() || !game.StepUntil([&game] {
            const ::Loading* loading = game.Root().Loading();
            return ProjectUtility::GetIngameStage() != nullptr && game.Root().UISystem().GetUI<HUDTotal>() != nullptr &&
                   loading != nullptr && !loading->gameObject()->activeSelf();
        })) {
        return false;
    }
    game.Step(30);
    return true;
}

TEST_P(WorldPanelHudTest, NoShownPanelRunsUnderTheHudAndEveryFacilityPanelComesClear) {
    const WindowCase window = GetParam();
    eng::TempDir folder;
    gametest::HarnessOptions options;
    options.dataFolder = folder.Path();
    ASSERT_TRUE(gametest::WriteWorldSample(folder.Path(), options.startUtc));
    gametest::GameHarness game(options);
    ASSERT_TRUE(BootToTheWorld(game, window));
    const std::string at = std::to_string(window.width) + "x" + std::to_string(window.height);
    InGameBase* world = ProjectUtility::GetIngameBase();
    ASSERT_NE(world, nullptr);
    eng::Camera* camera = world->MainCamera();
    PanAndZoom* controller = world->IngameCamera();
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(controller, nullptr);
    const HUDTotal& hud = *game.Root().UISystem().GetUI<HUDTotal>();

    // The facilities whose panels are up on the sample.
    std::map<const InGameFloatingUI*, std::string> facilityPanels;
    for (const auto& facility : ProjectUtility::GetIngameStage()->GetFacilityList()) {
        const FacilityUI* panel = facility != nullptr ? facility->FacilityUI() : nullptr;
        if (panel != nullptr && panel->gameObject()->activeInHierarchy()) {
            facilityPanels[panel] = facility->gameObject()->Name();
        }
    }
    ASSERT_GE(facilityPanels.size(), 3u) << at;
    // The world canvas the panels hang on.
    eng::Transform* panelsRoot = facilityPanels.begin()->first->transform();
    while (panelsRoot->Parent() != nullptr) {
        panelsRoot = panelsRoot->Parent();
    }
    std::map<const InGameFloatingUI*, bool> cameClear;

    float minX = 0.f, maxX = 0.f, minY = 0.f, maxY = 0.f;
    controller->GetCameraMoveRange(minX, maxX, minY, maxY);
    const eng::Rect screen{0.f, 0.f, static_cast<float>(window.width), static_cast<float>(window.height)};
    constexpr int kSteps = 6;
    for (int ix = 0; ix <= kSteps; ++ix) {
        for (int iy = 0; iy <= kSteps; ++iy) {
            const float x = minX + (maxX - minX) * static_cast<float>(ix) / kSteps;
            const float y = minY + (maxY - minY) * static_cast<float>(iy) / kSteps;
            const float z = camera->transform()->Position().z;
            camera->transform()->SetPosition({x, y, z});
            game.Step(2);
            const std::vector<eng::Rect> areas = gametest::HudAreasFromWidgets(hud);
            ASSERT_FALSE(areas.empty()) << at;
            std::vector<std::pair<std::string, eng::Rect>> neighbours;
            for (const InGameFloatingUI* panel :
                 panelsRoot->gameObject()->GetComponentsInChildren<InGameFloatingUI>(false)) {
                if (!panel->isWorld || dynamic_cast<const eng::RectTransform*>(panel->transform()) == nullptr) {
                    continue;
                }
                if (!Shown(*panel)) {
                    // Faded under the HUD, it takes no taps either.
                    EXPECT_FALSE(panel->gameObject()->activeInHierarchy() &&
                                 eng::CanvasGroup::GroupsBlockRaycasts(panel->gameObject()))
                        << at << ": " << panel->gameObject()->Name();
                    continue;
                }
                const eng::Rect rect = ScreenRectOf(*panel, *camera);
                const eng::Rect drawn = DrawnRectOf(*panel, *camera);
                for (const eng::Rect& area : areas) {
                    EXPECT_FALSE(area.Overlaps(rect) || area.Overlaps(drawn))
                        << at << " camera " << x << "," << y << ": " << panel->gameObject()->Name() << " "
                        << Describe(rect) << " drawn " << Describe(drawn) << " under the HUD's " << Describe(area);
                }
                if (facilityPanels.contains(panel) && rect.Overlaps(screen)) {
                    cameClear[panel] = true;
                }
                if (facilityPanels.contains(panel)) {
                    neighbours.emplace_back(facilityPanels[panel], rect);
                } else if (dynamic_cast<const FollowerCampUI*>(panel) != nullptr) {
                    neighbours.emplace_back("the camp", rect);
                }
            }
            for (std::size_t a = 0; a < neighbours.size(); ++a) {
                for (std::size_t b = a + 1; b < neighbours.size(); ++b) {
                    EXPECT_FALSE(neighbours[a].second.Overlaps(neighbours[b].second))
                        << at << ": " << neighbours[a].first << " " << Describe(neighbours[a].second) << " over "
                        << neighbours[b].first << " " << Describe(neighbours[b].second);
                }
            }
        }
    }
    for (const auto& [panel, name] : facilityPanels) {
        EXPECT_TRUE(cameClear[panel]) << at << ": the panel of " << name << " never comes clear of the HUD";
    }
}

// A panel whose own rect keeps clear of a HUD area while a shown part of it (the camp's timer, hanging below)
// runs into the area fades all the same; with the part hidden it shows again.
TEST_P(WorldPanelHudTest, APanelFadesWhenAPartHangingOutOfItsRectRunsUnderTheHud) {
    const WindowCase window = GetParam();
    eng::TempDir folder;
    gametest::HarnessOptions options;
    options.dataFolder = folder.Path();
    ASSERT_TRUE(gametest::WriteWorldSample(folder.Path(), options.startUtc));
    gametest::GameHarness game(options);
    ASSERT_TRUE(BootToTheWorld(game, window));
    const std::string at = std::to_string(window.width) + "x" + std::to_string(window.height);
    eng::Camera* camera = ProjectUtility::GetIngameBase()->MainCamera();
    ASSERT_NE(camera, nullptr);
    // The camp's panel, on the world canvas the facilities' panels hang on.
    FollowerCampUI* camp = nullptr;
    for (const auto& facility : ProjectUtility::GetIngameStage()->GetFacilityList()) {
        const FacilityUI* panel = facility != nullptr ? facility->FacilityUI() : nullptr;
        if (panel != nullptr && camp == nullptr) {
            eng::Transform* top = panel->transform();
            while (top->Parent() != nullptr) {
                top = top->Parent();
            }
            const auto camps = top->gameObject()->GetComponentsInChildren<FollowerCampUI>(false);
            camp = camps.empty() ? nullptr : camps.front();
        }
    }
    ASSERT_NE(camp, nullptr) << at;
    eng::GameObject* timer = camp->obj_CoolTime.Get();
    ASSERT_NE(timer, nullptr);
    // A follower out of the camp: its timer to the next one shows.
    FollowerCampSystem& followers = game.Root().FollowerCampSystem();
    followers.SetFollowerCount(followers.GetFollowerMaxCount() - 1);
    game.StepSeconds(1.1); // the panel reads the camp once a second
    ASSERT_TRUE(timer->activeInHierarchy()) << at;
    const eng::Rect own = ScreenRectOf(*camp, *camera);
    const eng::Rect drawn = DrawnRectOf(*camp, *camera);
    ASSERT_LT(drawn.YMin(), own.YMin() - 1.f)
        << at << ": the timer hangs below the panel's rect " << Describe(own) << " " << Describe(drawn) << " "
        << Describe(ScreenRectOf(*camp, *camera));
    // Over some HUD area the camera can bring it to, the camera moved so the panel's own rect stands just above
    // the area, the timer reaching into it.
    const float gap = (own.YMin() - drawn.YMin()) * 0.5f;
    const eng::Vector3 start = camera->transform()->Position();
    float minX = 0.f, maxX = 0.f, minY = 0.f, maxY = 0.f;
    ProjectUtility::GetIngameBase()->IngameCamera()->GetCameraMoveRange(minX, maxX, minY, maxY);
    bool placed = false;
    eng::Rect area;
    for (const eng::Rect& candidate : gametest::HudAreasFromWidgets(*game.Root().UISystem().GetUI<HUDTotal>())) {
        camera->transform()->SetPosition(start);
        game.Step(2);
        const eng::Rect from = ScreenRectOf(*camp, *camera);
        const eng::Vector2 shift{from.Center().x - candidate.Center().x, from.YMin() - (candidate.YMax() + gap)};
        const eng::CameraView view = camera->View();
        const eng::Vector3 a = view.ScreenToWorldPoint({0.f, 0.f, 10.f});
        const eng::Vector3 b = view.ScreenToWorldPoint({shift.x, shift.y, 10.f});
        const eng::Vector3 to = start + eng::Vector3{b.x - a.x, b.y - a.y, 0.f};
        if (to.x < minX || to.x > maxX || to.y < minY || to.y > maxY) {
            continue;
        }
        camera->transform()->SetPosition(to);
        game.Step(2);
        const eng::Rect ownNow = ScreenRectOf(*camp, *camera);
        const std::vector<eng::Rect> now = gametest::HudAreasFromWidgets(*game.Root().UISystem().GetUI<HUDTotal>());
        if (std::none_of(now.begin(), now.end(), [&ownNow](const eng::Rect& r) { return r.Overlaps(ownNow); }) &&
            candidate.Overlaps(DrawnRectOf(*camp, *camera))) {
            placed = true;
            area = candidate;
            break;
        }
    }
    ASSERT_TRUE(placed) << at << ": no HUD area the camp's timer can be brought to with its panel's rect clear";
    EXPECT_FALSE(Shown(*camp)) << at << ": the timer " << Describe(DrawnRectOf(*camp, *camera)) << " shows under "
                               << Describe(area);
    EXPECT_FALSE(eng::CanvasGroup::GroupsBlockRaycasts(camp->gameObject())) << at;
    // The camp full again, its timer goes and nothing of the panel touches the HUD: it shows again.
    followers.SetFollowerCount(followers.GetFollowerMaxCount());
    game.StepSeconds(1.1);
    ASSERT_FALSE(timer->activeInHierarchy()) << at;
    EXPECT_TRUE(Shown(*camp)) << at;
}

// The HUD's areas follow its widgets: a panel fades while a HUD button stands over it, shows again while the button
// is hidden, fades when it is shown again and shows once it went back.
TEST_P(WorldPanelHudTest, APanelFollowsAHudButtonThatMovesOverItHidesAndShows) {
    const WindowCase window = GetParam();
    eng::TempDir folder;
    gametest::HarnessOptions options;
    options.dataFolder = folder.Path();
    ASSERT_TRUE(gametest::WriteWorldSample(folder.Path(), options.startUtc));
    gametest::GameHarness game(options);
    ASSERT_TRUE(BootToTheWorld(game, window));
    const std::string at = std::to_string(window.width) + "x" + std::to_string(window.height);
    const eng::Camera* camera = ProjectUtility::GetIngameBase()->MainCamera();
    ASSERT_NE(camera, nullptr);
    const FacilityUI* panel = nullptr;
    for (const auto& facility : ProjectUtility::GetIngameStage()->GetFacilityList()) {
        const FacilityUI* candidate = facility != nullptr ? facility->FacilityUI() : nullptr;
        if (panel == nullptr && candidate != nullptr && candidate->gameObject()->activeInHierarchy() &&
            Shown(*candidate)) {
            panel = candidate;
        }
    }
    ASSERT_NE(panel, nullptr) << at << ": no facility panel shows clear of the HUD";
    // The option button sits in the top bar, which lays nothing out: it stays where it is put. The HUD's canvas
    // is drawn over the screen, so its world units are pixels.
    auto* button = dynamic_cast<eng::RectTransform*>(game.Root().UISystem().GetUI<HUDTotal>()->btn_Option->transform());
    ASSERT_NE(button, nullptr);
    const eng::Vector3 home = button->Position();
    const eng::Vector2 over = ScreenRectOf(*panel, *camera).Center();
    struct Change {
        const char* what;
        std::function<void()> apply;
        bool panelShown;
    };
    const Change changes[] = {
        {"the button moved over the panel",
         [&] {
             button->SetPosition({over.x, over.y, home.z});
         },
         false},
        {"the button hidden", [&] { button->gameObject()->SetActive(false); }, true},
        {"the button shown again", [&] { button->gameObject()->SetActive(true); }, false},
        {"the button moved back", [&] { button->SetPosition(home); }, true},
    };
    for (const Change& change : changes) {
        change.apply();
        game.Step(2);
        EXPECT_EQ(Shown(*panel), change.panelShown) << at << ": " << change.what;
        if (!change.panelShown) {
            EXPECT_FALSE(eng::CanvasGroup::GroupsBlockRaycasts(panel->gameObject())) << at << ": " << change.what;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, WorldPanelHudTest, ::testing::Values(WindowCase{540, 960}, WindowCase{1000, 600}));

} // namespace
