// Every text of every screen, in each of the six languages, measured after layout with the engine's own
// text measuring against its rect: a text that does not fit, or that wraps inside a word, is a finding that
// names the language, the screen, the object and the text. The world runs a mid-game sample save so that
// lists, counters and panels are filled; each screen opens the way the game opens it (its type's template).
#include "engine/assets/AssetService.h"
#include "engine/assets/AssetsTestSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/FastCast.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/render/RenderService.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/Config.h"
#include "game/framework/UISystem.h"
#include "game/root/GameRoot.h"
#include "game/root/Loading.h"
#include "game/root/ProjectUtility.h"
#include "game/ui_common/LocalizeString.h"
#include "screens/TextFitScreens.h"
#include "support/game/GameHarness.h"
#include "support/game/WorldSample.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {
using textfit::ScreenEntry;
using textfit::Screens;

constexpr const char* kLanguages[] = {"en", "ko", "es", "ja", "ru", "vi"};

std::string PathBelow(const eng::Transform* t, const eng::Transform* top) {
    std::string path;
    for (; t != nullptr && t != top; t = t->Parent()) {
        path = path.empty() ? t->gameObject()->Name() : t->gameObject()->Name() + "/" + path;
    }
    return path;
}

std::string Describe(const eng::TextFit& fit) {
    std::ostringstream s;
    s << "size " << fit.fontSize << ", " << fit.size.x << "x" << fit.size.y << " in " << fit.rect.x << "x"
      << fit.rect.y;
    if (!fit.brokenWord.empty()) {
        s << ", breaks \"" << fit.brokenWord << "\"";
    }
    return s.str();
}

// Where a text's letters stand, in world space: its laid-out block placed in its rect by its alignment.
struct Ink {
    const eng::Text* text;
    float x0, y0, x1, y1;
    float line; // one line's height, in world units
};

Ink InkOf(const eng::Text& text, const eng::TextFit& fit) {
    eng::Vector3 c[4];
    static_cast<const eng::RectTransform*>(text.transform())->GetWorldCorners(c);
    const float w = c[2].x - c[0].x, h = c[2].y - c[0].y;
    const float sx = fit.rect.x > 0.f ? w / fit.rect.x : 1.f, sy = fit.rect.y > 0.f ? h / fit.rect.y : 1.f;
    const bool wrap = text.horizontalOverflow() == eng::HorizontalWrapMode::Wrap;
    const float iw = (wrap ? std::min(fit.size.x, fit.rect.x) : fit.size.x) * sx;
    const float ih = fit.size.y * sy;
    const float x = c[0].x + (w - iw) * eng::HorizontalFactor(text.alignment);
    const float y = c[0].y + (h - ih) * eng::VerticalFactor(text.alignment);
    return {&text, x, y, x + iw, y + ih, fit.lineHeight * sy};
}

// Under a mask (a scrolled list) a text may stand outside the screen and be cut away on purpose.
bool Masked(const eng::Text& text) {
    for (const eng::Transform* t = text.transform()->Parent(); t != nullptr; t = t->Parent()) {
        if (t->gameObject()->GetComponent<eng::RectMask2D>() != nullptr ||
            t->gameObject()->GetComponent<eng::Mask>() != nullptr) {
            return true;
        }
    }
    return false;
}

// What of a rect in world space its masks leave to see (a scrolled list shows its rows only inside its view);
// false when they cut all of it away.
bool ClipToMasks(const eng::Transform* t, float& x0, float& y0, float& x1, float& y1) {
    for (; t != nullptr; t = t->Parent()) {
        const auto* rect = eng::FastCast<const eng::RectTransform>(t);
        if (rect == nullptr || (t->gameObject()->GetComponent<eng::RectMask2D>() == nullptr &&
                                t->gameObject()->GetComponent<eng::Mask>() == nullptr)) {
            continue;
        }
        eng::Vector3 c[4];
        rect->GetWorldCorners(c);
        x0 = std::max(x0, c[0].x);
        y0 = std::max(y0, c[0].y);
        x1 = std::min(x1, c[2].x);
        y1 = std::min(y1, c[2].y);
    }
    return x0 < x1 && y0 < y1;
}

// The text as the screen draws it: fonts come in whole pixel sizes and hinted letters do not scale evenly,
// so a label that fits in canvas units may still wrap, or break a word, at the window's size. Only for
// single-style texts on overlay canvases, whose world units are the screen's pixels.
std::string OnScreenFault(const eng::Text& text, const eng::TextFit& fit, const eng::Canvas& canvas,
                          eng::Renderer& screen) {
    if (canvas.EffectiveRenderMode() != eng::RenderMode::ScreenSpaceOverlay || fit.rect.y <= 0.f ||
        text.Runs().size() != 1) {
        return {};
    }
    eng::Vector3 c[4];
    static_cast<const eng::RectTransform*>(text.transform())->GetWorldCorners(c);
    const float k = (c[1] - c[0]).Magnitude() / fit.rect.y;
    if (!(k > 1e-4f)) {
        return {};
    }
    eng::TextStyle style;
    style.fontSize = static_cast<float>(fit.fontSize) * k;
    style.alignment = text.alignment;
    style.wrap = text.horizontalOverflow() == eng::HorizontalWrapMode::Wrap;
    style.bold = text.bold();
    style.font = text.font();
    style.lineSpacing = text.lineSpacing();
    const std::string plain = text.PlainText();
    eng::TextStyle one = style;
    one.wrap = false;
    eng::TextStyle laid = one;
    laid.fontSize = static_cast<float>(fit.fontSize);
    // Drawing wraps a label to its rect widened by as much as its letters came out wider (a tenth at most).
    const float whole = screen.MeasureText(plain, laid, 0.f).x * k;
    const float grown = whole > 0.f ? std::clamp(screen.MeasureText(plain, one, 0.f).x / whole, 1.f, 1.1f) : 1.f;
    const float width = fit.rect.x * k * (style.wrap ? grown : 1.f);
    const eng::Vector2 drawn = screen.MeasureText(plain, style, style.wrap ? width : 0.f);
    std::ostringstream s;
    if (!style.wrap) {
        // An unwrapped label is drawn whole about its alignment: a few percent over is rounding, not a fault.
        if (drawn.x > width * 1.05f + 1.f && fit.size.x <= fit.rect.x + 0.5f) {
            s << "wider than its rect on the screen (" << drawn.x << " in " << width << " px)";
        }
        return s.str();
    }
    const float line = screen.MeasureText("Ag", one, 0.f).y;
    if (drawn.y > fit.size.y * k + 0.5f * line) {
        s << "takes more lines on the screen (" << drawn.y << " px for " << fit.size.y * k << ")";
        return s.str();
    }
    // Lines break at spaces and before any kana or ideograph, so a word ends at either; a no-break space is
    // inside its word, so a line broken there breaks the word.
    const auto breakAt = [&plain](size_t i) -> size_t {
        const auto byte = [&plain](size_t at) { return static_cast<unsigned char>(plain[at]); };
        if (plain[i] == ' ' || plain[i] == '\n') {
            return 1;
        }
        if ((byte(i) & 0xF0) != 0xE0 || i + 2 >= plain.size()) {
            return 0;
        }
        const char32_t cp = ((byte(i) & 0x0Fu) << 12) | ((byte(i + 1) & 0x3Fu) << 6) | (byte(i + 2) & 0x3Fu);
        const bool anywhere = (cp >= 0x3000 && cp <= 0x30FF) || (cp >= 0x3400 && cp <= 0x4DBF) ||
                              (cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0xFF00 && cp <= 0xFFEF);
        return anywhere ? 3 : 0;
    };
    for (size_t start = 0; start < plain.size();) {
        size_t end = start;
        size_t gap = 0;
        while (end < plain.size() && (gap = breakAt(end)) == 0) {
            ++end;
        }
        const std::string word = plain.substr(start, end - start);
        if (!word.empty() && static_cast<unsigned char>(word[0]) < 0xE0 &&
            screen.MeasureText(word, one, 0.f).x > width + 0.5f) {
            s << "breaks \"" << word << "\" on the screen";
            return s.str();
        }
        start = end + std::max<size_t>(gap, 1);
    }
    return {};
}

class TextFitCheck {
public:
    TextFitCheck(std::string language, eng::Renderer& screen) : language_(std::move(language)), screen_(screen) {}

    // Every active text below root, and every pair of sibling texts whose letters run into each other;
    // where names the screen.
    void Measure(const eng::GameObject* root, const std::string& where) {
        std::vector<Ink> inks;
        for (const eng::Text* text : root->GetComponentsInChildren<eng::Text>()) {
            if (!text->isActiveAndEnabled() || text->text().empty() || text->color.a <= 0.f) {
                continue;
            }
            const eng::TextFit fit = text->MeasureFit();
            const Ink ink = InkOf(*text, fit);
            inks.push_back(ink);
            const std::string named =
                where + " · " + PathBelow(text->transform(), root->transform()) + " · \"" + text->PlainText() + "\"";
            if (!fit.Fits()) {
                Add(named + " (" + Describe(fit) + ")");
            }
            // A screen canvas's letters stay on the screen.
            const eng::Canvas* canvas = text->canvas() != nullptr ? text->canvas()->rootCanvas() : nullptr;
            if (canvas != nullptr && fit.Fits()) {
                if (const std::string fault = OnScreenFault(*text, fit, *canvas, screen_); !fault.empty()) {
                    Add(named + " " + fault);
                }
            }
            if (canvas != nullptr && canvas->EffectiveRenderMode() != eng::RenderMode::WorldSpace && !Masked(*text)) {
                eng::Vector3 c[4];
                static_cast<const eng::RectTransform*>(canvas->transform())->GetWorldCorners(c);
                const float slack = 0.25f * ink.line;
                if (ink.x0 < c[0].x - slack || ink.x1 > c[2].x + slack || ink.y0 < c[0].y - slack ||
                    ink.y1 > c[2].y + slack) {
                    Add(named + " runs off the screen");
                }
            }
        }
        for (size_t i = 0; i < inks.size(); ++i) {
            for (size_t j = i + 1; j < inks.size(); ++j) {
                const Ink& a = inks[i];
                const Ink& b = inks[j];
                if (a.text->transform()->Parent() != b.text->transform()->Parent()) {
                    continue;
                }
                // A shadow is the same words drawn again a hair's breadth off: one text to the eye.
                const float near = 0.25f * std::min(a.line, b.line);
                if (std::abs(a.x0 - b.x0) <= near && std::abs(a.y0 - b.y0) <= near && std::abs(a.x1 - b.x1) <= near &&
                    std::abs(a.y1 - b.y1) <= near && a.text->PlainText() == b.text->PlainText()) {
                    continue;
                }
                const float ox = std::min(a.x1, b.x1) - std::max(a.x0, b.x0);
                const float oy = std::min(a.y1, b.y1) - std::max(a.y0, b.y0);
                // Line boxes carry room above and below the letters: a touch of them is no collision.
                if (ox > 0.05f * std::min(a.line, b.line) && oy > 0.3f * std::min(a.line, b.line)) {
                    Add(where + " · " + PathBelow(a.text->transform(), root->transform()) + " · \"" +
                        a.text->PlainText() + "\" runs into \"" + b.text->PlainText() + "\" (" +
                        PathBelow(b.text->transform(), root->transform()) + ")");
                }
            }
        }
        MeasureAgainstCloseButton(inks, root, where);
        MeasureAgainstButtons(inks, root, where);
    }
    const std::vector<std::string>& Findings() const { return findings_; }

    // A text's letters keep clear of the close button standing beside it (a popup's title and the close icon in
    // its corner): touching it or coming within a fifth of a line of it reads as a collision.
    void MeasureAgainstCloseButton(const std::vector<Ink>& inks, const eng::GameObject* root,
                                   const std::string& where) {
        for (const Ink& ink : inks) {
            const eng::Transform* parent = ink.text->transform()->Parent();
            if (parent == nullptr) {
                continue;
            }
            const float gap = 0.2f * ink.line;
            for (int i = 0; i < parent->ChildCount(); ++i) {
                const eng::Transform* sibling = parent->GetChild(i);
                const eng::Button* button = sibling->gameObject()->GetComponent<eng::Button>();
                const auto* rect = eng::FastCast<const eng::RectTransform>(sibling);
                if (sibling == ink.text->transform() || sibling->gameObject()->Name() != "btn_Close" ||
                    button == nullptr || rect == nullptr || !button->isActiveAndEnabled()) {
                    continue;
                }
                eng::Vector3 c[4];
                rect->GetWorldCorners(c);
                const float ox = std::min(ink.x1, c[2].x + gap) - std::max(ink.x0, c[0].x - gap);
                const float oy = std::min(ink.y1, c[2].y + gap) - std::max(ink.y0, c[0].y - gap);
                if (ox > 0.f && oy > 0.f) {
                    Add(where + " · " + PathBelow(ink.text->transform(), root->transform()) + " · \"" +
                        ink.text->PlainText() + "\" runs into the close button");
                }
            }
        }
    }

    // A text's letters keep a fifth of a line clear of every button of its screen but their own, as of the close
    // button: a name or a count running up to a neighbouring button reads as that button's. A text inside a button
    // is its label; a button that draws nothing of its own (no graphic, or a transparent one) is a hit area laid
    // over the row or card the text belongs to. What a mask cuts away (a scrolled list's rows) is not seen.
    void MeasureAgainstButtons(const std::vector<Ink>& inks, const eng::GameObject* root, const std::string& where) {
        struct Drawn {
            const eng::Button* button;
            const eng::Canvas* canvas;
            float x0, y0, x1, y1;
        };
        std::vector<Drawn> buttons;
        for (const eng::Button* button : root->GetComponentsInChildren<eng::Button>()) {
            const auto* rect = eng::FastCast<const eng::RectTransform>(button->transform());
            const eng::Graphic* graphic = button->gameObject()->GetComponent<eng::Graphic>();
            if (!button->isActiveAndEnabled() || rect == nullptr || graphic == nullptr ||
                !graphic->isActiveAndEnabled() || graphic->EffectiveAlpha() <= 0.f || graphic->canvas() == nullptr) {
                continue;
            }
            eng::Vector3 c[4];
            rect->GetWorldCorners(c);
            Drawn drawn{button, graphic->canvas()->rootCanvas(), c[0].x, c[0].y, c[2].x, c[2].y};
            if (ClipToMasks(button->transform(), drawn.x0, drawn.y0, drawn.x1, drawn.y1)) {
                buttons.push_back(drawn);
            }
        }
        for (Ink ink : inks) {
            const eng::Canvas* canvas = ink.text->canvas() != nullptr ? ink.text->canvas()->rootCanvas() : nullptr;
            if (!ClipToMasks(ink.text->transform(), ink.x0, ink.y0, ink.x1, ink.y1)) {
                continue;
            }
            const float gap = 0.2f * ink.line;
            for (const Drawn& b : buttons) {
                if (b.canvas != canvas || ink.text->transform()->IsChildOf(b.button->transform())) {
                    continue;
                }
                const float ox = std::min(ink.x1, b.x1 + gap) - std::max(ink.x0, b.x0 - gap);
                const float oy = std::min(ink.y1, b.y1 + gap) - std::max(ink.y0, b.y0 - gap);
                if (ox > 0.f && oy > 0.f) {
                    Add(where + " · " + PathBelow(ink.text->transform(), root->transform()) + " · \"" +
                        ink.text->PlainText() + "\" runs into the button " +
                        PathBelow(b.button->transform(), root->transform()));
                }
            }
        }
    }

private:
    void Add(const std::string& finding) {
        const std::string line = language_ + " · " + finding;
        if (seen_.insert(line).second) {
            findings_.push_back(line);
        }
    }

    std::string language_;
    eng::Renderer& screen_;
    std::set<std::string> seen_;
    std::vector<std::string> findings_;
};

// The frames between measurements need no pixels: this measures with the SDL renderer's fonts and loads its
// textures (native sizes feed layout) but draws nothing. Pictures are drawn by the SDL renderer itself.
class MeasuringOnlyRenderer : public eng::Renderer {
public:
    explicit MeasuringOnlyRenderer(eng::SdlRenderer& fonts) : fonts_(fonts) {}

    eng::Vector2Int ScreenSize() const override { return fonts_.ScreenSize(); }
    void BeginFrame(const eng::Color&) override {}
    void EndFrame() override {}
    eng::TextureInfo LoadTexture(const std::string& path) override { return fonts_.LoadTexture(path); }
    void PrefetchTexture(const std::string& path) override { fonts_.PrefetchTexture(path); }
    void Draw(const eng::DrawQuad&) override {}
    void DrawPlaceholder(const eng::Rect&, std::string_view, const eng::Color&) override {}
    void DrawText(std::string_view, const eng::Rect&, const eng::TextStyle&) override {}
    eng::Vector2 MeasureText(std::string_view utf8, const eng::TextStyle& style, float maxWidth) override {
        return fonts_.MeasureText(utf8, style, maxWidth);
    }
    void PushClip(const eng::Rect&) override {}
    void PopClip() override {}
    bool SaveScreenshot(const std::string&) override { return false; }
    bool ReadPixel(int, int, eng::Color&) override { return false; }
    eng::TextureInfo RenderToTexture(const eng::DrawList& list) override { return fonts_.RenderToTexture(list); }
    void ReleaseTexture(eng::TextureId id) override { fonts_.ReleaseTexture(id); }

private:
    eng::SdlRenderer& fonts_;
};

// Switches the language the way the options popup does.
void UseLanguage(GameRoot& root, int index) {
    root.UserData().Language = index;
    ProjectUtility::Init();
    if (Config* config = Config::Instance()) {
        config->UpdateFallbackOrder(static_cast<Config::Language>(index));
    }
    LocalizeString::RefreshAll();
    root.UISystem().RefreshLocalizeText();
}

// Each language's screens are measured in a few groups, each on its own boot, so that no one case runs long.
constexpr int kGroups = 4;

struct TextFitCase {
    int language;
    int group;
};

void PrintTo(const TextFitCase& c, std::ostream* out) {
    *out << kLanguages[c.language] << ", group " << c.group + 1 << " of " << kGroups;
}

class TextFitTest : public ::testing::TestWithParam<TextFitCase> {};

TEST_P(TextFitTest, EveryActiveTextOfEveryScreenFitsItsRect) {
    const int language = GetParam().language;
    const int group = GetParam().group;
    const size_t count = Screens().size();
    const size_t first = count * group / kGroups, last = count * (group + 1) / kGroups;
    eng::TempDir folder;
    gametest::HarnessOptions options;
    options.dataFolder = folder.Path();
    ASSERT_TRUE(gametest::WriteWorldSample(folder.Path(), options.startUtc));
    gametest::GameHarness game(options);
    eng::SdlRenderer::Options rendering;
    rendering.mode = eng::SdlRenderer::Mode::Offscreen;
    // For a person to look: PELLORIN_TEXTFIT_SHOTS=DIR keeps a picture of each screen, drawn at
    // PELLORIN_TEXTFIT_SCREEN (WxH, 540x960 unless given).
    const char* shots = std::getenv("PELLORIN_TEXTFIT_SHOTS");
    if (const char* size = std::getenv("PELLORIN_TEXTFIT_SCREEN"); size != nullptr) {
        int w = 0, h = 0;
        if (std::sscanf(size, "%dx%d", &w, &h) == 2 && w > 0 && h > 0) {
            rendering.size = {w, h};
        }
    }
    auto renderer = std::make_unique<eng::SdlRenderer>(rendering);
    MeasuringOnlyRenderer measuring(*renderer);
    eng::RenderService& render = game.Engine().Service<eng::RenderService>();
    render.SetRenderer(&measuring);
    auto shot = [&](const std::string& name) {
        if (shots == nullptr || *shots == '\0') {
            return;
        }
        render.SetRenderer(renderer.get());
        game.Step(1);
        render.SetRenderer(&measuring);
        std::string file = name;
        std::replace(file.begin(), file.end(), '/', '_');
        const std::filesystem::path path =
            std::filesystem::path(shots) / (std::string(kLanguages[language]) + "_" + file + ".png");
        renderer->SaveScreenshot(path.string());
    };
    ASSERT_TRUE(game.Boot());
    ASSERT_TRUE(game.StepUntil([&game] {
        const ::Loading* loading = game.Root().Loading();
        return ProjectUtility::GetIngameStage() != nullptr && loading != nullptr &&
               !loading->gameObject()->activeSelf();
    }));
    UISystem& ui = game.Root().UISystem();
    ui.ClosePopupAll();
    UseLanguage(game.Root(), language);
    game.StepSeconds(1.0);

    TextFitCheck check(kLanguages[language], *renderer);
    if (group == 0) {
        for (eng::Scene* scene : game.Engine().LoadedScenes()) {
            for (eng::GameObject* root : scene->GetRootGameObjects()) {
                check.Measure(root, "world and HUD");
            }
        }
        shot("world");
    }
    for (size_t i = first; i < last; ++i) {
        const ScreenEntry& screen = Screens()[i];
        screen.open(ui);
        // Arrived, shown, and a third of a second for what fills in after the show.
        game.StepUntil(
            [&] {
                const UIBase* open = screen.find(ui);
                return open != nullptr && open->gameObject()->activeInHierarchy();
            },
            60);
        game.Step(20);
        if (UIBase* open = screen.find(ui); open != nullptr && open->gameObject()->activeInHierarchy()) {
            if (screen.missing) {
                const std::string lacks = screen.missing(*open);
                EXPECT_TRUE(lacks.empty()) << kLanguages[language] << ": " << screen.address << " " << lacks;
            }
            check.Measure(open->gameObject(), screen.address);
            shot(screen.address);
            // A dropdown's list exists only while it is open.
            for (eng::Dropdown* list : open->GetComponentsInChildren<eng::Dropdown>()) {
                list->Show();
                game.Step(2);
                if (const eng::GameObject* shown = list->listObject()) {
                    check.Measure(shown, screen.address + " (" + list->Name() + " open)");
                    shot(screen.address + "_" + list->Name());
                }
                list->Hide();
                game.Step(1);
            }
        } else {
            ADD_FAILURE() << kLanguages[language] << ": " << screen.address << " did not open";
        }
        screen.close(ui);
        ui.ClosePopupAll();
        game.Step(3);
    }
    std::string all;
    for (const std::string& f : check.Findings()) {
        all += "\n  " + f;
    }
    EXPECT_TRUE(check.Findings().empty()) << check.Findings().size() << " texts do not fit:" << all;
    if (const char* verbose = std::getenv("PELLORIN_TEXTFIT_LIST"); verbose != nullptr) {
        std::printf("%zu findings%s\n", check.Findings().size(), all.c_str());
    }
}

std::vector<TextFitCase> AllCases() {
    std::vector<TextFitCase> cases;
    for (int language = 0; language < static_cast<int>(std::size(kLanguages)); ++language) {
        for (int group = 0; group < kGroups; ++group) {
            cases.push_back({language, group});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(SixLanguages, TextFitTest, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<TextFitCase>& p) {
                             return std::string(kLanguages[p.param.language]) + "_group" +
                                    std::to_string(p.param.group + 1);
                         });

// The list above is every screen template the game ships, so a new screen is checked from its first day.
TEST(TextFitScreens, TheCheckOpensEveryPagePopupAndModeHud) {
    eng::Engine engine;
    engine.Service<eng::AssetService>().SetRoot(eng::test::ShippedAssets());
    std::set<std::string> listed;
    for (const ScreenEntry& screen : Screens()) {
        listed.insert(screen.address);
    }
    const std::set<std::string> live{"UI/Page/HUDTotal", "UI/Page/LoadingBasic", "UI/Page/PageTestList"};
    for (const eng::CatalogueEntry* entry :
         engine.Service<eng::AssetService>().Catalogue().Entries(eng::AssetKind::Template)) {
        const std::string& address = entry->key;
        const bool screen =
            address.rfind("UI/Page/", 0) == 0 || address.rfind("UI/Popup/", 0) == 0 || address.rfind("UI/HUD/", 0) == 0;
        if (screen && live.count(address) == 0) {
            EXPECT_EQ(listed.count(address), 1u) << address << " is not opened by the text-fit check";
        }
    }
}

} // namespace
