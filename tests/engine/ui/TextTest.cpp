#include "CanvasFixture.h"

#include "engine/base/Utf8.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderService.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <string_view>
#include <vector>

using namespace eng;

namespace {

// Text on a half-size screen: one canvas unit is half a pixel.
class TextTest : public CanvasFixture {
protected:
    TextTest() : CanvasFixture({540, 960}) {
        canvas = MakeCanvas();
        auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
        scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
        scaler->referenceResolution = {1080.f, 1920.f};
        canvas->FitToScreen({540, 960});
    }

    Text* MakeText(Vector2 size, const std::string& s, TextAlignment alignment = TextAlignment::UpperLeft) {
        auto* t = MakeRect("Text", canvas->transform(), size)->gameObject()->AddComponent<Text>();
        t->SetFontSize(40);
        t->alignment = alignment;
        t->SetText(s);
        return t;
    }

    std::vector<DrawCommand> Texts() {
        RecordingRenderer recorder({540, 960}, &renderer);
        recorder.BeginFrame(Color::Clear());
        canvas->Draw(recorder);
        std::vector<DrawCommand> out;
        for (const DrawCommand& c : recorder.List().commands) {
            if (c.kind == DrawCommand::Kind::Text) {
                out.push_back(c);
            }
        }
        return out;
    }

    Canvas* canvas = nullptr;
};

TEST_F(TextTest, PlainTextIsOneCallScaledToTheScreen) {
    MakeText({400.f, 100.f}, "Hello", TextAlignment::MiddleCenter);
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "Hello");
    EXPECT_FLOAT_EQ(texts[0].style.fontSize, 20.f);
    EXPECT_EQ(texts[0].style.alignment, TextAlignment::MiddleCenter);
    ExpectRectNear(texts[0].rect, {170.f, 455.f, 200.f, 50.f}, "screen rect");
}

TEST_F(TextTest, RichTextFlowsInStyledSpansAndWrapsBetweenWords) {
    // 40-unit font: 20 units a character, so "Get 100 gems" is 240 units wide.
    Text* text = MakeText({600.f, 200.f}, "Get <color=#FF0000>100</color> gems");
    auto parts = Texts();
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[1].text, "100");
    EXPECT_EQ(parts[1].style.color, (Color{1.f, 0.f, 0.f, 1.f}));
    for (size_t i = 1; i < parts.size(); ++i) {
        EXPECT_NEAR(parts[i].rect.x, parts[i - 1].rect.x + parts[i - 1].rect.width - 1.f, 0.01f) << "same line";
        EXPECT_EQ(parts[i].rect.y, parts[0].rect.y);
    }
    EXPECT_NEAR(parts[0].rect.YMax(), 480.f + 50.f, 0.01f) << "upper alignment starts at the top";

    text->rectTransform()->SetSizeDelta({170.f, 200.f}); // room for "Get 100" only
    parts = Texts();
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[2].text, "gems");
    EXPECT_NEAR(parts[2].rect.y, parts[0].rect.y - 20.f, 0.01f) << "next line, one line height lower";
    EXPECT_NEAR(text->preferredHeight(), 80.f, 0.01f);
    EXPECT_NEAR(text->preferredWidth(), 240.f, 0.01f);
}

TEST_F(TextTest, OverflowGrowsTheBoxAndBestFitShrinksTheFont) {
    Text* text = MakeText({100.f, 40.f}, "one two three four", TextAlignment::UpperLeft);
    text->verticalOverflow = VerticalWrapMode::Overflow;
    auto texts = Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NEAR(texts[0].rect.YMax(), 480.f + 10.f, 0.01f) << "the top stays";
    EXPECT_GT(texts[0].rect.height, 20.f) << "the box grew down to fit the wrapped lines";

    text->verticalOverflow = VerticalWrapMode::Truncate;
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = 4;
    text->resizeTextMaxSize = 40;
    // "one two three four" must fit 100 x 40: at size 10 it is 90 wide on one line of 10.
    EXPECT_GE(text->DrawnFontSize(), 10);
    const int size = text->DrawnFontSize();
    text->SetFontSize(size);
    EXPECT_LE(text->Measure(100.f).y, 40.f);
    text->SetFontSize(size + 1);
    EXPECT_GT(text->Measure(100.f).y, 40.f) << "the largest size that fits";
}

// Letters drawn at whole pixel sizes, rounded up, as a font backend draws them.
class WholePixelRenderer : public NullRenderer {
public:
    using NullRenderer::NullRenderer;
    Vector2 MeasureText(std::string_view utf8, const TextStyle& style, float maxWidth) override {
        TextStyle whole = style;
        whole.fontSize = std::ceil(style.fontSize);
        return ApproximateTextSize(utf8, whole, maxWidth);
    }
};

// On the half-size screen a size-41 label draws at 21 px, not 20.5: its letters come out wider than it
// measured, and wrapped to the rect's width as drawn a word that fitted would go to a second line.
TEST_F(TextTest, AWrappedLabelKeepsTheLinesItWasLaidOutWithWhenItsLettersDrawWider) {
    WholePixelRenderer whole({540, 960});
    RenderService::Current()->SetRenderer(&whole);
    struct Case {
        const char* text;
        float width;
        int lines;
    } cases[] = {
        {"Skip it", 144.f, 1},     // 143.5 wide in canvas units: one line
        {"Skip it now", 144.f, 2}, // laid out on two lines, drawn on two
        {"Skip it", 300.f, 1},     // room to spare: drawn as measured
    };
    for (const Case& c : cases) {
        Text* text = MakeText({c.width, 200.f}, c.text);
        text->SetFontSize(41);
        ASSERT_TRUE(text->MeasureFit().Fits()) << c.text;
        RecordingRenderer recorder({540, 960}, &whole);
        recorder.BeginFrame(Color::Clear());
        canvas->Draw(recorder);
        int found = 0;
        for (const DrawCommand& d : recorder.List().commands) {
            if (d.kind == DrawCommand::Kind::Text && d.text == c.text) {
                ++found;
                const float line = whole.MeasureText("A", d.style, 0.f).y;
                EXPECT_NEAR(whole.MeasureText(d.text, d.style, d.rect.width).y, line * c.lines, 0.01f)
                    << c.text << " in " << c.width;
            }
        }
        EXPECT_EQ(found, 1) << c.text;
        text->gameObject()->SetActive(false);
    }
    RenderService::Current()->SetRenderer(&renderer);
}

// The null renderer's letters are half the font size wide and one font size tall: at 40, 20 x 40.
TEST_F(TextTest, MeasureFitNamesWhatDoesNotFitItsRect) {
    struct Case {
        const char* text;
        Vector2 rect;
        HorizontalWrapMode wrap;
        bool fitsWidth;
        bool fitsHeight;
        const char* broken;
    } cases[] = {
        {"away", {100.f, 40.f}, HorizontalWrapMode::Wrap, true, true, ""},
        {"away", {100.f, 30.f}, HorizontalWrapMode::Wrap, true, true, ""}, // one line may stand taller than its rect
        {"Manager", {100.f, 200.f}, HorizontalWrapMode::Wrap, true, true, "Manager"},
        {"142.7k", {100.f, 40.f}, HorizontalWrapMode::Overflow, false, true, ""},
        {"one two three", {100.f, 40.f}, HorizontalWrapMode::Wrap, true, false, ""},
        // Words joined by a no-break space are one word: drawing would break it between letters.
        {"ab\u00A0cd", {90.f, 200.f}, HorizontalWrapMode::Wrap, true, true, "ab\u00A0cd"},
        {"ab cd", {90.f, 200.f}, HorizontalWrapMode::Wrap, true, true, ""},
        // Japanese breaks between any two letters.
        {"\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86\xE3\x81\x88\xE3\x81\x8A\xE3\x81\x8B",
         {100.f, 80.f},
         HorizontalWrapMode::Wrap,
         true,
         true,
         ""},
    };
    for (const Case& c : cases) {
        Text* text = MakeText(c.rect, c.text);
        text->SetHorizontalOverflow(c.wrap);
        const TextFit fit = text->MeasureFit();
        EXPECT_EQ(fit.fontSize, 40) << c.text;
        EXPECT_EQ(fit.FitsWidth(), c.fitsWidth) << c.text << " is " << fit.size.x << " wide";
        EXPECT_EQ(fit.FitsHeight(), c.fitsHeight) << c.text << " is " << fit.size.y << " tall";
        EXPECT_EQ(fit.brokenWord, c.broken) << c.text;
        EXPECT_EQ(fit.Fits(), c.fitsWidth && c.fitsHeight && std::string(c.broken).empty()) << c.text;
        text->gameObject()->SetActive(false);
    }
}

TEST_F(TextTest, ALineIsNeverDrawnInABoxShorterThanItself) {
    for (TextAlignment alignment : {TextAlignment::UpperLeft, TextAlignment::MiddleCenter, TextAlignment::LowerLeft}) {
        Text* text = MakeText({200.f, 24.f}, "away.", alignment);
        auto texts = Texts();
        ASSERT_EQ(texts.size(), 1u);
        // 40 units is 20 pixels on this screen; the rect is 12.
        EXPECT_GE(texts[0].rect.height, 20.f - 0.01f) << "the descenders keep their room";
        text->gameObject()->SetActive(false);
    }
}

// A struck-through label (an old price) has one line through each of its drawn lines, from where the
// line's letters start to where they end as the renderer measures them, across the letters' middle, in
// their colour; whatever the alignment, the styles on the line, or the wrapping.
TEST_F(TextTest, AStrikeThroughSpansEachLineAsMeasured) {
    struct Case {
        const char* text;
        TextAlignment alignment;
        float width;
        std::size_t lines;
    };
    const Case cases[] = {
        {"$3.98", TextAlignment::MiddleLeft, 400.f, 1},
        {"$3.98", TextAlignment::MiddleCenter, 400.f, 1},
        {"$3.98", TextAlignment::LowerRight, 400.f, 1},
        {"<size=60>$4</size>.98", TextAlignment::UpperCenter, 400.f, 1},
        {"was 3.98 now", TextAlignment::UpperLeft, 170.f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Text* text = MakeText({c.width, 200.f}, c.text, c.alignment);
        text->color = Color(0.45f, 0.48f, 0.53f, 1.f);
        text->strikethrough = true;
        RecordingRenderer recorder({540, 960}, &renderer);
        recorder.BeginFrame(Color::Clear());
        canvas->Draw(recorder);
        // The drawn spans by line (their bottom), and the lines drawn through them.
        std::map<float, std::pair<float, float>> rows; // bottom -> left, measured right
        std::map<float, float> tops;
        std::vector<Rect> strikes;
        for (const DrawCommand& d : recorder.List().commands) {
            if (d.kind == DrawCommand::Kind::Text) {
                const float w = renderer.MeasureText(d.text, d.style, 0.f).x;
                auto [it, fresh] = rows.try_emplace(d.rect.y, d.rect.x, d.rect.x + w);
                if (!fresh) {
                    it->second.first = std::min(it->second.first, d.rect.x);
                    it->second.second = std::max(it->second.second, d.rect.x + w);
                }
                tops[d.rect.y] = std::max(tops[d.rect.y], d.rect.YMax());
            } else if (d.kind == DrawCommand::Kind::Quad) {
                const Vector2* k = d.quad.corners;
                strikes.push_back(Rect::MinMaxRect(std::min(k[0].x, k[2].x), std::min(k[0].y, k[2].y),
                                                   std::max(k[0].x, k[2].x), std::max(k[0].y, k[2].y)));
                EXPECT_EQ(d.quad.texture, 0u);
                EXPECT_EQ(d.quad.color, text->color);
            }
        }
        ASSERT_EQ(rows.size(), c.lines);
        ASSERT_EQ(strikes.size(), c.lines);
        std::size_t i = c.lines;
        for (const auto& [bottom, span] : rows) { // lowest line first; strikes are drawn top line first
            const Rect& strike = strikes[--i];
            EXPECT_NEAR(strike.XMin(), span.first, 0.01f) << "line at " << bottom;
            EXPECT_NEAR(strike.XMax(), span.second, 0.01f) << "line at " << bottom;
            const float height = tops[bottom] - bottom;
            EXPECT_GT(strike.Center().y, bottom + height * 0.3f) << "line at " << bottom;
            EXPECT_LT(strike.Center().y, bottom + height * 0.6f) << "line at " << bottom;
            EXPECT_GE(strike.height, 1.f);
        }
        text->strikethrough = false;
        recorder.BeginFrame(Color::Clear());
        canvas->Draw(recorder);
        EXPECT_EQ(recorder.List().Count(DrawCommand::Kind::Quad), 0) << "without the strike";
        text->gameObject()->SetActive(false);
    }
}

TEST(TextLayoutTest, AWordWiderThanALineBreaksBetweenWholeCodePoints) {
    NullRenderer measure; // 10 units a code point at size 20
    const std::vector<TextRun> runs = {{"\xEA\xB0\x80\xEB\x82\x98\xEB\x8B\xA4\xEB\x9D\xBC", Color::White(), 20.f}};
    const TextLayout layout = TextLayout::Build(runs, TextStyle{}, 25.f, measure);
    ASSERT_EQ(layout.lines.size(), 2u);
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        ASSERT_EQ(layout.lines[i].spans.size(), 1u) << i;
        EXPECT_FLOAT_EQ(layout.lines[i].width, 20.f) << i;
    }
    EXPECT_EQ(layout.lines[0].spans[0].text, "\xEA\xB0\x80\xEB\x82\x98");
    EXPECT_EQ(layout.lines[1].spans[0].text, "\xEB\x8B\xA4\xEB\x9D\xBC");
}

// A no-break space joins the words either side into one: the line breaks before them, or, when they are
// wider than a line, between letters, never leaving the space at a line's start.
TEST(TextLayoutTest, ANoBreakSpaceKeepsItsWordsOnOneLine) {
    NullRenderer measure; // 10 units a code point at size 20
    struct Case {
        const char* text;
        float maxWidth;
        std::vector<std::string> lines;
    } cases[] = {
        {"ab cd\u00A0ef", 80.f, {"ab cd\u00A0ef"}},
        {"ab cd\u00A0ef", 60.f, {"ab", "cd\u00A0ef"}},
        {"ab cd\u00A0efgh", 50.f, {"ab", "cd\u00A0ef", "gh"}},
        {"abc\u00A0de", 30.f, {"abc", "de"}},
    };
    for (const Case& c : cases) {
        const std::vector<TextRun> runs = {{c.text, Color::White(), 20.f}};
        const TextLayout layout = TextLayout::Build(runs, TextStyle{}, c.maxWidth, measure);
        std::vector<std::string> lines;
        for (const TextLayout::Line& line : layout.lines) {
            std::string text;
            for (const TextLayout::Span& span : line.spans) {
                text += span.text;
            }
            EXPECT_FLOAT_EQ(line.width, 10.f * static_cast<float>(CountCodepoints(text))) << c.text << ": " << text;
            lines.push_back(text);
        }
        EXPECT_EQ(lines, c.lines) << c.text << " in " << c.maxWidth;
    }
}

} // namespace
