#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RichText.h"

#include <algorithm>
#include <string>
#include <vector>

namespace eng {

enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

// How a label sits in its rect at the size drawing uses, in canvas units.
struct TextFit {
    int fontSize = 0;
    Vector2 rect; // the rect's size
    Vector2 size; // the text laid out (wrapped to the rect's width when it wraps)
    float lineHeight = 0.f;
    // The first word wider than a wrapped line: drawing breaks it between letters. Words joined by a
    // no-break space are one word. Words of scripts that write without spaces (Chinese, Japanese) break
    // anywhere and are never named.
    std::string brokenWord;

    // Slack covers rounding in the backends. A single line taller than its rect still fits: drawing never
    // slices a line's letters.
    bool FitsWidth(float slack = 0.5f) const { return size.x <= rect.x + slack; }
    bool FitsHeight(float slack = 0.5f) const { return size.y <= std::max(rect.y, lineHeight) + slack; }
    bool Fits(float slack = 0.5f) const { return FitsWidth(slack) && FitsHeight(slack) && brokenWord.empty(); }
};

// A label: plain or rich text (<color=#RRGGBB[AA]>, <size=N>, <b>), wrapped to the rect. Sizes are in
// canvas units; drawing scales them to the screen. Its preferred size (for layout) is the unwrapped
// width and the height wrapped to the current width.
class Text : public Graphic, public ILayoutElement {
public:
    Text() = default;

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    int fontSize() const { return fontSize_; }
    // At least 1.
    void SetFontSize(int size);
    // A font name; empty is the main font.
    const std::string& font() const { return font_; }
    void SetFont(std::string font);
    TextAlignment alignment = TextAlignment::UpperLeft;
    HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);
    bool supportRichText() const { return richText_; }
    void SetSupportRichText(bool on);
    bool bold() const { return bold_; }
    void SetBold(bool on);
    // A line through the middle of every drawn line, as long as the line (an old price).
    bool strikethrough = false;
    // Shrinks the font (down to resizeTextMinSize) until the text fits the rect when drawn.
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    // The runs to draw: the markup resolved when rich text is on, else the whole text as one run. Runs
    // without a colour tag carry color.
    std::vector<TextRun> Runs() const;
    // The text as shown, without markup.
    std::string PlainText() const;
    // Size of the text in canvas units, wrapped to maxWidth (<= 0: unwrapped).
    Vector2 Measure(float maxWidth) const;
    // The font size drawing uses (best fit applied).
    int DrawnFontSize() const;
    // The text against its rect, measured as drawing lays it out.
    TextFit MeasureFit() const;

    // ILayoutElement
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return 0.f; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1.f; }
    float minHeight() const override { return 0.f; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1.f; }
    int layoutPriority() const override { return 0; }

    void Draw(UIDrawContext& context) const override;

    void Serialize(Fields& fields) override;

private:
    TextStyle BaseStyle(float fontSize) const;
    TextFit FitAt(int fontSize, const Rect& rect) const;
    Vector2 MeasureAt(float fontSize, float maxWidth) const;
    template <class T>
    void Set(T& field, T value) {
        if (field != value) {
            field = std::move(value);
            bestFit_.valid = false;
            SetLayoutDirty();
        }
    }

    std::string text_;
    std::string font_;
    int fontSize_ = 14;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    float lineSpacing_ = 1.f;
    bool richText_ = true;
    bool bold_ = false;
    // The best-fit size of the last text and rect drawn: searching it costs several measurements.
    struct BestFit {
        bool valid = false;
        Rect rect;
        std::string text;
        int lo = 0;
        int hi = 0;
        const Renderer* measure = nullptr;
        int size = 0;
    };
    mutable BestFit bestFit_;
    // How much wider the last text drew on its screen than it measured in canvas units (see Draw).
    struct DrawnWidth {
        bool valid = false;
        std::string text;
        float size = 0.f;
        float scale = 0.f;
        const Renderer* target = nullptr;
        float ratio = 1.f;
    };
    mutable DrawnWidth drawnWidth_;
    float DrawnWidthRatio(const std::vector<TextRun>& runs, const TextStyle& base, float size, float scale,
                          Renderer& target) const;
};

} // namespace eng
