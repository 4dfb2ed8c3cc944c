#include "engine/ui/Text.h"

#include "engine/base/Utf8.h"
#include "engine/core/Fields.h"
#include "engine/render/RenderContext.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UIDrawContext.h"
#include "engine/ui/UIService.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {
bool SingleStyle(const std::vector<TextRun>& runs, float size, bool bold) {
    return runs.size() == 1 && runs[0].fontSize == size && runs[0].bold == bold;
}

std::vector<TextRun> ParseRuns(const std::string& text, bool rich, const Color& color, float size, bool bold) {
    if (text.empty()) {
        return {};
    }
    if (!rich) {
        return {TextRun{text, color, size, bold}};
    }
    return RichText::Parse(text, color, size, bold);
}

float OneLineHeight(const TextStyle& base, Renderer& renderer) {
    TextStyle one = base;
    one.wrap = false;
    return renderer.MeasureText("A", one, 0.f).y;
}

// Size of runs laid out with base, wrapped to maxWidth (<= 0: unwrapped), through renderer.
// A line through the middle of a laid-out line of text, between the small letters' middle and the digits',
// in the colour of its first span (an old price crossed out).
void DrawStrike(Renderer& renderer, const TextLayout::Line& line, float x0, float bottom) {
    if (line.spans.empty() || !(line.width > 0.f)) {
        return;
    }
    float size = 0.f;
    for (const TextLayout::Span& span : line.spans) {
        size = std::max(size, span.style.fontSize);
    }
    const float thick = std::max(1.f, std::round(size * 0.08f));
    const float mid = bottom + line.height * 0.5f;
    const Rect r = Rect::MinMaxRect(x0, mid - thick * 0.5f, x0 + line.width, mid + thick * 0.5f);
    DrawQuad q;
    q.corners[0] = r.Min();
    q.corners[1] = {r.XMax(), r.YMin()};
    q.corners[2] = r.Max();
    q.corners[3] = {r.XMin(), r.YMax()};
    q.color = line.spans.front().style.color;
    renderer.Draw(q);
}

Vector2 MeasureRuns(const std::vector<TextRun>& runs, const TextStyle& base, float maxWidth, Renderer& renderer) {
    if (runs.empty()) {
        return {};
    }
    if (SingleStyle(runs, base.fontSize, base.bold)) {
        TextStyle style = base;
        style.wrap = base.wrap && maxWidth > 0.f;
        return renderer.MeasureText(runs[0].text, style, style.wrap ? maxWidth : 0.f);
    }
    return TextLayout::Build(runs, base, base.wrap ? maxWidth : 0.f, renderer).size;
}
} // namespace

void Text::SetText(std::string text) {
    Set(text_, std::move(text));
}

void Text::SetFontSize(int size) {
    Set(fontSize_, std::max(1, size));
}

void Text::SetFont(std::string font) {
    Set(font_, std::move(font));
}

void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
    Set(horizontalOverflow_, mode);
}

void Text::SetLineSpacing(float spacing) {
    Set(lineSpacing_, std::isfinite(spacing) ? spacing : 1.f);
}

void Text::SetSupportRichText(bool on) {
    Set(richText_, on);
}

void Text::SetBold(bool on) {
    Set(bold_, on);
}

TextStyle Text::BaseStyle(float fontSize) const {
    TextStyle s;
    s.fontSize = fontSize;
    s.color = color;
    s.alignment = alignment;
    s.wrap = horizontalOverflow_ == HorizontalWrapMode::Wrap;
    s.bold = bold_;
    s.font = font_;
    s.lineSpacing = lineSpacing_;
    return s;
}

std::vector<TextRun> Text::Runs() const {
    return ParseRuns(text_, richText_, color, static_cast<float>(fontSize_), bold_);
}

std::string Text::PlainText() const {
    return richText_ ? RichText::Strip(text_) : text_;
}

Vector2 Text::MeasureAt(float fontSize, float maxWidth) const {
    const auto runs = ParseRuns(text_, richText_, color, fontSize, bold_);
    return MeasureRuns(runs, BaseStyle(fontSize), maxWidth, UIService::MeasuringRenderer());
}

Vector2 Text::Measure(float maxWidth) const {
    return MeasureAt(static_cast<float>(fontSize_), maxWidth);
}

int Text::DrawnFontSize() const {
    if (!resizeTextForBestFit) {
        return fontSize_;
    }
    const Rect r = DrawRect();
    const int lo = std::max(1, std::min(resizeTextMinSize, resizeTextMaxSize));
    const int hi = std::max(lo, resizeTextMaxSize);
    const Renderer* measure = &UIService::MeasuringRenderer();
    if (bestFit_.valid && bestFit_.rect == r && bestFit_.lo == lo && bestFit_.hi == hi && bestFit_.measure == measure &&
        bestFit_.text == text_) {
        return bestFit_.size;
    }
    // The largest size at which the text stands inside the rect without a word broken between letters.
    auto fits = [&](int size) {
        const TextFit fit = FitAt(size, r);
        return fit.size.y <= r.height + 0.01f && fit.size.x <= r.width + 0.01f && fit.brokenWord.empty();
    };
    int good = lo;
    if (fits(lo)) {
        int bad = hi + 1;
        while (bad - good > 1) {
            const int mid = good + (bad - good) / 2;
            (fits(mid) ? good : bad) = mid;
        }
    }
    bestFit_ = {true, r, text_, lo, hi, measure, good};
    return good;
}

namespace {
// Letters of scripts that put no spaces between words: a line may break before any of them.
bool BreaksAnywhere(char32_t cp) {
    return (cp >= 0x3040 && cp <= 0x30FF) || (cp >= 0x3400 && cp <= 0x4DBF) || (cp >= 0x4E00 && cp <= 0x9FFF) ||
           (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x3000 && cp <= 0x303F);
}
} // namespace

TextFit Text::FitAt(int fontSize, const Rect& r) const {
    TextFit fit;
    fit.rect = {r.width, r.height};
    fit.fontSize = fontSize;
    if (text_.empty()) {
        return fit;
    }
    const bool wrap = horizontalOverflow_ == HorizontalWrapMode::Wrap;
    const float size = static_cast<float>(fontSize);
    fit.size = MeasureAt(size, wrap ? r.width : 0.f);
    Renderer& measure = UIService::MeasuringRenderer();
    TextStyle one = BaseStyle(size);
    one.wrap = false;
    fit.lineHeight = OneLineHeight(one, measure);
    if (!wrap) {
        return fit;
    }
    const std::string plain = PlainText();
    size_t start = 0;
    while (start < plain.size()) {
        const size_t end = std::min(plain.find_first_of(" \n", start), plain.size());
        const std::string_view word = std::string_view(plain).substr(start, end - start);
        bool anywhere = false;
        for (size_t i = 0; i < word.size() && !anywhere;) {
            anywhere = BreaksAnywhere(DecodeNext(word, i));
        }
        if (!word.empty() && !anywhere && measure.MeasureText(word, one, 0.f).x > r.width + 0.5f) {
            fit.brokenWord = std::string(word);
            break;
        }
        start = end + 1;
    }
    return fit;
}

// Fonts draw at whole pixel sizes and hinted letters don't scale evenly, so on a screen smaller than the
// reference a label can come out a few percent wider than it measured: wrapped to its rect's width as drawn,
// a word that fitted would go to a line of its own, or break ("Пропус/к").
float Text::DrawnWidthRatio(const std::vector<TextRun>& runs, const TextStyle& base, float size, float scale,
                            Renderer& target) const {
    DrawnWidth& d = drawnWidth_;
    if (d.valid && d.text == text_ && d.size == size && d.scale == scale && d.target == &target) {
        return d.ratio;
    }
    TextStyle one = base;
    one.wrap = false;
    const float laid = MeasureAt(size, 0.f).x * scale;
    const float drawn = MeasureRuns(runs, one, 0.f, target).x;
    // Capped: a backend that measures very differently is no reason to let a label run far out.
    const float ratio = laid > 0.f && drawn > laid ? std::min(drawn / laid, 1.1f) : 1.f;
    d = {true, text_, size, scale, &target, ratio};
    return ratio;
}

TextFit Text::MeasureFit() const {
    return FitAt(DrawnFontSize(), DrawRect());
}

float Text::preferredWidth() const {
    return text_.empty() ? 0.f : Measure(0.f).x;
}

float Text::preferredHeight() const {
    if (text_.empty()) {
        return 0.f;
    }
    const bool wrap = horizontalOverflow_ == HorizontalWrapMode::Wrap;
    return Measure(wrap ? DrawRect().width : 0.f).y;
}

void Text::Draw(UIDrawContext& context) const {
    const Transform* t = transform();
    if (text_.empty() || t == nullptr) {
        return;
    }
    const WorldFrame frame = WorldFrame::Of(*t);
    const float k = (context.ToScreen(frame.Point(0.f, 1.f)) - context.ToScreen(frame.origin)).Magnitude();
    if (!(k > 1e-6f) || !std::isfinite(k)) {
        return;
    }
    const Rect local = DrawRect();
    Rect area = context.ScreenRectOf(frame, local);
    const float size = static_cast<float>(DrawnFontSize());
    std::vector<TextRun> runs = ParseRuns(text_, richText_, color, size, bold_);
    const Color tint = CrossFadeTint();
    for (TextRun& r : runs) {
        r.fontSize *= k;
        r.color = r.color * tint;
        r.color.a *= context.groupAlpha;
    }
    TextStyle base = BaseStyle(size * k);
    base.color = color * tint;
    base.color.a *= context.groupAlpha;
    const bool wrap = base.wrap;
    // A struck-through text is laid out line by line: each line's line is as long as that line.
    const bool single = SingleStyle(runs, base.fontSize, base.bold) && !strikethrough;
    if (wrap) {
        // Lines break where they were laid out in canvas units; the letters may run a hair past the rect.
        const float grow = area.width * (DrawnWidthRatio(runs, base, size, k, context.renderer) - 1.f);
        area.x -= grow * HorizontalFactor(alignment);
        area.width += grow;
    }

    TextLayout layout;
    Vector2 measured;
    if (single) {
        measured = context.renderer.MeasureText(runs[0].text, base, wrap ? area.width : 0.f);
    } else {
        layout = TextLayout::Build(runs, base, wrap ? area.width : 0.f, context.renderer);
        measured = layout.size;
    }
    // Overflowing text grows its box the way the alignment points.
    const float ha = HorizontalFactor(alignment);
    const float va = VerticalFactor(alignment);
    if (verticalOverflow == VerticalWrapMode::Overflow && measured.y > area.height) {
        const float grow = measured.y - area.height;
        area.y -= grow * va;
        area.height = measured.y;
    }
    // A rect shorter than one line would slice the letters (descenders go first: "away" reads "awav"), so
    // it is at least one line tall.
    if (const float line = OneLineHeight(base, context.renderer); area.height < line) {
        const float grow = line - area.height;
        area.y -= grow * va;
        area.height = line;
    }
    if (!wrap && measured.x > area.width) {
        const float grow = measured.x - area.width;
        area.x -= grow * ha;
        area.width = measured.x;
    }
    if (!context.Visible(area)) {
        return;
    }
    if (single) {
        TextStyle style = base;
        style.color = runs[0].color;
        context.renderer.DrawText(runs[0].text, area, style);
        return;
    }
    const bool clip = verticalOverflow == VerticalWrapMode::Truncate;
    if (clip) {
        context.renderer.PushClip(area);
    }
    float top = area.YMax() - (area.height - layout.size.y) * (1.f - va);
    for (const TextLayout::Line& line : layout.lines) {
        const float x0 = area.x + (area.width - line.width) * ha;
        for (const TextLayout::Span& span : line.spans) {
            TextStyle style = span.style;
            style.alignment = TextAlignment::LowerLeft;
            style.wrap = false;
            // A pixel of slack so rounding in the backend never clips the last glyph.
            context.renderer.DrawText(span.text, Rect(x0 + span.x, top - line.height, span.width + 1.f, line.height),
                                      style);
        }
        if (strikethrough) {
            DrawStrike(context.renderer, line, x0, top - line.height);
        }
        top -= line.height;
    }
    if (clip) {
        context.renderer.PopClip();
    }
}

void Text::Serialize(Fields& fields) {
    Graphic::Serialize(fields);
    fields.Field("text", text_);
    fields.Field("font", font_);
    fields.Field("fontSize", fontSize_);
    fields.Field("alignment", alignment);
    fields.Field("horizontalOverflow", horizontalOverflow_);
    fields.Field("verticalOverflow", verticalOverflow);
    fields.Field("lineSpacing", lineSpacing_);
    fields.Field("richText", richText_);
    fields.Field("bold", bold_);
    fields.Field("strikethrough", strikethrough);
    fields.Field("resizeTextForBestFit", resizeTextForBestFit);
    fields.Field("resizeTextMinSize", resizeTextMinSize);
    fields.Field("resizeTextMaxSize", resizeTextMaxSize);
    fontSize_ = std::max(1, fontSize_);
    bestFit_.valid = false;
    SetLayoutDirty();
}

} // namespace eng
