#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderService.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/root/Loading.h"
#include "game/root/ProjectUtility.h"
#include "game/ui_common/PanAndZoom.h"
#include "game/world/Facility_Base.h"
#include "game/world/FollowerCampUI.h"
#include "game/world/InGameBase.h"
#include "game/world/InGameBaseStage.h"
#include "game/world_ui/FacilityUI.h"
#include "game/world_ui/HUDTotal.h"
#include "game/world_ui/InGameFloatingUI.h"
#include "support/game/GameHarness.h"
#include "support/game/WorldSample.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// What the HUD covers, read from its own widgets: every shown widget directly under a bar, with its parts.
std::vector<eng::Rect> HudAreas(const HUDTotal& hud) {
    std::vector<eng::Rect> out;
    for (const eng::GameObject* bar :
         {hud.parent_Top.Get(), hud.parent_TopL.Get(), hud.parent_TopR.Get(), hud.parent_Bottom.Get()}) {
        if (bar == nullptr || !bar->activeInHierarchy()) {
            continue;
        }
        for (int i = 0; i < bar->transform()->ChildCount(); ++i) {
            const auto* rect = dynamic_cast<const eng::RectTransform*>(bar->transform()->GetChild(i));
            if (rect == nullptr || !rect->gameObject()->activeSelf()) {
                continue;
            }
            eng::Rect area = eng::RectTransformUtility::ScreenRect(rect, nullptr);
            // Its shown parts too: the chapter strip's gauge stands out of its holder.
            for (int j = 0; j < rect->ChildCount(); ++j) {
                const auto* part = dynamic_cast<const eng::RectTransform*>(rect->GetChild(j));
                if (part == nullptr || !part->gameObject()->activeSelf()) {
                    continue;
                }
                const eng::Rect r = eng::RectTransformUtility::ScreenRect(part, nullptr);
                area = area.width <= 0.f
                           ? r
                           : eng::Rect::MinMaxRect(std::min(area.XMin(), r.XMin()), std::min(area.YMin(), r.YMin()),
                                                   std::max(area.XMax(), r.XMax()), std::max(area.YMax(), r.YMax()));
            }
            if (area.width > 0.f && area.height > 0.f) {
                out.push_back(area);
            }
        }
    }
    return out;
}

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

TEST_P(WorldPanelHudTest, NoShownPanelRunsUnderTheHudAndEveryFacilityPanelComesClear) {
    const WindowCase window = GetParam();
    eng::TempDir folder;
    gametest::HarnessOptions options;
    options.dataFolder = folder.Path();
    ASSERT_TRUE(gametest::WriteWorldSample(folder.Path(), options.startUtc));
    gametest::GameHarness game(options);
    game.Engine().Service<eng::RenderService>().SetDefaultScreenSize({window.width, window.height});
    ASSERT_TRUE(game.Boot());
    ASSERT_TRUE(game.StepUntil([&game] {
        const ::Loading* loading = game.Root().Loading();
        return ProjectUtility::GetIngameStage() != nullptr && game.Root().HudTotal() != nullptr && loading != nullptr &&
               !loading->gameObject()->activeSelf();
    }));
    game.Step(30);
    const std::string at = std::to_string(window.width) + "x" + std::to_string(window.height);
    InGameBase* world = ProjectUtility::GetIngameBase();
    ASSERT_NE(world, nullptr);
    eng::Camera* camera = world->MainCamera();
    PanAndZoom* controller = world->IngameCamera();
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(controller, nullptr);
    const HUDTotal& hud = *game.Root().HudTotal();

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
            const std::vector<eng::Rect> areas = HudAreas(hud);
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
                for (const eng::Rect& area : areas) {
                    EXPECT_FALSE(area.Overlaps(rect))
                        << at << " camera " << x << "," << y << ": " << panel->gameObject()->Name() << " "
                        << Describe(rect) << " under the HUD's " << Describe(area);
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

INSTANTIATE_TEST_SUITE_P(Windows, WorldPanelHudTest, ::testing::Values(WindowCase{540, 960}, WindowCase{1000, 600}));

} // namespace
