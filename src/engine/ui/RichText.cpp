/*
 * Splits marked-up text into styled runs in two steps. Tokenize cuts the source into text and
 * recognised tags, then pairs closing tags with opening ones. Parse walks the tokens with a list
 * of the tags in force, derives a style from that list for each piece of text and merges equal
 * neighbours. Strip runs the same parse and joins the texts.
 */
#include "engine/ui/RichText.h"

#include <charconv>
#include <cmath>

namespace eng {
namespace {
enum class TagType { Bold, Italic, Color, Size };

// raw views the caller's text, so tokens must not outlive it. partner is an index into the token
// list, set on both sides of a pair, and stays -1 without one.
struct Token {
    enum class Kind { Text, Open, Close } kind = Kind::Text;
    TagType type = TagType::Bold;
    std::string_view raw; // the source text of the token
    Color color;
    float size = 0.f;
    bool valid = false; // tags: matched with their partner
    int partner = -1;
};

std::string_view Unquote(std::string_view v) {
    // The length check keeps a single quote character from counting as both ends; quotes that do
    // not match stay in the value.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
        return v.substr(1, v.size() - 2);
    }
    return v;
}

// Folds ASCII letters only, so the result does not depend on the locale.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

// Reads the inside of <...>; false when it is no tag of the subset.
bool ReadTag(std::string_view inner, Token& t) {
    bool closing = false;
    if (!inner.empty() && inner.front() == '/') {
        closing = true;
        inner.remove_prefix(1);
    }
    const auto eq = inner.find('=');
    // Without an equals sign eq is npos, and substr then takes the whole inside as the name.
    const std::string_view name = inner.substr(0, eq);
    const std::string_view value = eq == std::string_view::npos ? std::string_view() : Unquote(inner.substr(eq + 1));
    if (closing) {
        if (eq != std::string_view::npos) {
            return false;
        }
        t.kind = Token::Kind::Close;
    } else {
        t.kind = Token::Kind::Open;
    }
    if (EqualsIgnoreCase(name, "b") || EqualsIgnoreCase(name, "i")) {
        // Bold and italic take no value, so b=1 is no tag.
        if (!closing && eq != std::string_view::npos) {
            return false;
        }
        t.type = EqualsIgnoreCase(name, "b") ? TagType::Bold : TagType::Italic;
        return true;
    }
    if (EqualsIgnoreCase(name, "color")) {
        t.type = TagType::Color;
        return closing || Color::TryParseHtml(value, t.color);
    }
    if (EqualsIgnoreCase(name, "size")) {
        t.type = TagType::Size;
        if (closing) {
            return true;
        }
        float v = 0.f;
        const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), v);
        // The number must fill the whole value: 20 passes, while 20px, +20, 0 and an empty value
        // fail.
        if (ec != std::errc() || end != value.data() + value.size() || !std::isfinite(v) || v <= 0.f) {
            return false;
        }
        // Larger sizes are capped, so 5000 is read as 1000.
        t.size = std::min(v, 1000.f);
        return true;
    }
    return false;
}

std::vector<Token> Tokenize(std::string_view text) {
    std::vector<Token> tokens;
    size_t textStart = 0;
    size_t i = 0;
    auto flushText = [&](size_t end) {
        if (end > textStart) {
            Token t;
            t.raw = text.substr(textStart, end - textStart);
            tokens.push_back(t);
        }
    };
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        const size_t close = text.find('>', i + 1);
        // Made anew for each '<', since ReadTag may set some fields before it fails.
        Token tag;
        if (close != std::string_view::npos && ReadTag(text.substr(i + 1, close - i - 1), tag)) {
            flushText(i);
            tag.raw = text.substr(i, close - i + 1);
            tokens.push_back(tag);
            i = close + 1;
            textStart = i;
        } else {
            // Moving on by one character, not past the '>', lets a tag that starts later but ends
            // at the same '>' still be found.
            ++i; // a lone '<' is text
        }
    }
    flushText(text.size());
    // A closing tag closes the latest still-open tag of its kind; what stays unpaired is text.
    std::vector<int> open;
    for (int k = 0; k < static_cast<int>(tokens.size()); ++k) {
        Token& t = tokens[k];
        if (t.kind == Token::Kind::Open) {
            open.push_back(k);
        } else if (t.kind == Token::Kind::Close) {
            // Searching back past other types lets tags overlap: bold open, size open, bold close,
            // size close gives two valid pairs.
            for (int j = static_cast<int>(open.size()) - 1; j >= 0; --j) {
                Token& o = tokens[open[j]];
                if (o.type == t.type) {
                    o.valid = t.valid = true;
                    o.partner = k;
                    t.partner = open[j];
                    open.erase(open.begin() + j);
                    break;
                }
            }
        }
    }
    return tokens;
}
} // namespace

std::vector<TextRun> RichText::Parse(std::string_view text, const Color& color, float fontSize, bool bold) {
    const std::vector<Token> tokens = Tokenize(text);
    std::vector<TextRun> runs;
    std::vector<int> active;
    auto style = [&]() {
        TextRun r;
        r.color = color;
        r.fontSize = fontSize;
        r.bold = bold;
        // Tags are applied in the order they were opened, so the latest colour or size wins, and
        // closing it brings the outer one back.
        for (int k : active) {
            const Token& t = tokens[k];
            switch (t.type) {
            case TagType::Bold:
                r.bold = true;
                break;
            case TagType::Color:
                r.color = t.color;
                break;
            case TagType::Size:
                r.fontSize = t.size;
                break;
            case TagType::Italic:
                break;
            }
        }
        return r;
    };
    auto append = [&](std::string_view part) {
        if (part.empty()) {
            return;
        }
        TextRun r = style();
        // Italic leaves no trace in a run, so text before, inside and after an italic pair joins
        // into one run if nothing else differs.
        if (!runs.empty() && runs.back().color == r.color && runs.back().fontSize == r.fontSize &&
            runs.back().bold == r.bold) {
            runs.back().text.append(part);
            return;
        }
        r.text = std::string(part);
        runs.push_back(std::move(r));
    };
    for (int k = 0; k < static_cast<int>(tokens.size()); ++k) {
        const Token& t = tokens[k];
        if (t.kind == Token::Kind::Text || !t.valid) {
            append(t.raw);
        } else if (t.kind == Token::Kind::Open) {
            active.push_back(k);
        } else {
            // Removed by token index, not from the end, because overlapping tags can close out of
            // order.
            std::erase(active, t.partner);
        }
    }
    return runs;
}

std::string RichText::Strip(std::string_view text) {
    std::string out;
    // The base style has no effect on the result; styles only decide where runs split, and joining
    // them in order undoes that.
    for (const TextRun& r : Parse(text, Color::White(), 1.f, false)) {
        out += r.text;
    }
    return out;
}

} // namespace eng
