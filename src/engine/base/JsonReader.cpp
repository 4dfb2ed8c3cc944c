/*
 * Turns JSON text or a file's contents into an nlohmann document in two passes over the same text.
 * The first pass builds nothing and checks depth and syntax through DepthCheck; the second builds
 * the tree once the first has succeeded. The ReadFile overloads go through ReadAs, which loads the
 * text and hands it to ParseAs, where the Parse overloads arrive directly. On each failure path
 * the caller gets false, a null document and an error.
 */
#include "engine/base/JsonReader.h"

#include "engine/base/RegularFile.h"

namespace eng {
namespace {

// Walks the text once without building anything and stops at the first level past the limit. The parser
// behind it keeps its own stack on the heap, so this pass is safe at any depth.
template <class Json>
class DepthCheck {
public:
    explicit DepthCheck(int maxDepth) : maxDepth_(maxDepth) {}

    // sax_parse calls these by name and goes on while they return true. Scalars and keys add no
    // level, so their values are ignored.
    bool null() { return true; }
    bool boolean(bool) { return true; }
    bool number_integer(typename Json::number_integer_t) { return true; }
    bool number_unsigned(typename Json::number_unsigned_t) { return true; }
    bool number_float(typename Json::number_float_t, const typename Json::string_t&) { return true; }
    bool string(typename Json::string_t&) { return true; }
    bool binary(typename Json::binary_t&) { return true; }
    bool key(typename Json::string_t&) { return true; }
    // The size argument is ignored because JSON text doesn't announce its element count; depth is
    // counted from the brackets themselves.
    bool start_object(std::size_t) { return Enter(); }
    bool end_object() { return Leave(); }
    bool start_array(std::size_t) { return Enter(); }
    bool end_array() { return Leave(); }
    bool parse_error(std::size_t, const std::string&, const typename Json::exception& e) {
        // "[json.exception.parse_error.101] parse error at line 1, column 4: syntax error while parsing value -
        // invalid literal; last read: '<the text>'": keep where and what, never the text.
        std::string_view what = e.what();
        // Both tests are needed: a "] " elsewhere in a message without the library's prefix must
        // not cost it its beginning.
        if (const auto bracket = what.find("] "); what.starts_with("[json.exception") && bracket != what.npos) {
            what.remove_prefix(bracket + 2);
        }
        if (const auto read = what.find("; last read"); read != what.npos) {
            what = what.substr(0, read);
        }
        // A copy is needed, since what points into the exception, which need not outlive this
        // callback.
        syntax_ = std::string(what.substr(0, 200));
        return false;
    }

    bool TooDeep() const { return tooDeep_; }
    const std::string& Syntax() const { return syntax_; }

private:
    bool Enter() {
        // The limit itself is allowed: with maxDepth 2, "[[1]]" passes and the third bracket of
        // "[[[" stops the walk. With 0 only a bare scalar passes.
        if (++depth_ > maxDepth_) {
            tooDeep_ = true;
            return false;
        }
        return true;
    }
    // Runs only for a container whose Enter returned true, so depth_ can't drop below zero.
    bool Leave() {
        --depth_;
        return true;
    }

    int maxDepth_;
    int depth_ = 0;
    bool tooDeep_ = false;
    // Stays empty when the depth limit ends the walk, because parse_error isn't called then.
    std::string syntax_;
};

template <class Json>
bool ParseAs(std::string_view text, std::string_view source, Json& out, std::string& error,
             const JsonReadOptions& options) {
    // Clearing out first makes it null on the early returns below. It also destroys the old tree,
    // so text and source must not view strings inside out.
    out = nullptr;
    error.clear();
    // A text of exactly maxBytes is accepted. An empty one passes here too and fails in the syntax
    // pass.
    if (text.size() > options.maxBytes) {
        error = std::string(source) + " is " + std::to_string(text.size()) + " bytes of JSON, more than the " +
                std::to_string(options.maxBytes) + " a document may have";
        return false;
    }
    DepthCheck<Json> check(options.maxDepth);
    // Strict mode makes anything left after the first complete value an error, as in "{} x".
    const bool sound = Json::sax_parse(text.begin(), text.end(), &check, nlohmann::json::input_format_t::json,
                                       /*strict=*/true, options.allowComments);
    // Must be tested before sound: a depth stop also makes sax_parse return false, and would be
    // reported as bad syntax with empty brackets.
    if (check.TooDeep()) {
        error = std::string(source) + " is nested deeper than " + std::to_string(options.maxDepth) + " levels";
        return false;
    }
    if (!sound) {
        // The parser's message ends with the token it stopped at, which may be the whole rest of the file.
        error = std::string(source) + " is not valid JSON (" + check.Syntax() + ")";
        return false;
    }
    // allowComments must match the first pass, or a text accepted there could be refused here.
    // With exceptions off, a failure comes back as a discarded value.
    out = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false, options.allowComments);
    if (out.is_discarded()) {
        // A discarded value is not a null one, so it is replaced to keep the promise made to
        // callers.
        out = nullptr;
        error = std::string(source) + " is not valid JSON";
        return false;
    }
    return true;
}

template <class Json>
bool ReadAs(const std::filesystem::path& path, std::string_view source, Json& out, std::string& error,
            const JsonReadOptions& options) {
    out = nullptr;
    std::string text;
    const RegularFile::Result read = RegularFile::Read(path, options.maxBytes, text);
    // A missing file is worded here so the error carries the caller's source name; other read
    // failures pass on the reader's own message.
    if (read.status == RegularFile::Status::Missing) {
        error = "can't open " + std::string(source) + ": there is no such file";
        return false;
    }
    if (!read.Ok()) {
        error = read.error;
        return false;
    }
    return ParseAs(text, source, out, error, options);
}

} // namespace

bool JsonReader::Parse(std::string_view text, std::string_view source, nlohmann::json& out, std::string& error,
                       const JsonReadOptions& options) {
    return ParseAs(text, source, out, error, options);
}

// Uses the defaults: 128 levels, 16 MiB and no comments.
bool JsonReader::Parse(std::string_view text, std::string_view source, nlohmann::json& out, std::string& error) {
    return ParseAs(text, source, out, error, JsonReadOptions{});
}

// ordered_json keeps object keys in the order they were written, while nlohmann::json sorts them.
bool JsonReader::Parse(std::string_view text, std::string_view source, nlohmann::ordered_json& out,
                       std::string& error) {
    return ParseAs(text, source, out, error, JsonReadOptions{});
}

bool JsonReader::ReadFile(const std::filesystem::path& path, std::string_view source, nlohmann::json& out,
                          std::string& error, const JsonReadOptions& options) {
    return ReadAs(path, source, out, error, options);
}

bool JsonReader::ReadFile(const std::filesystem::path& path, std::string_view source, nlohmann::json& out,
                          std::string& error) {
    return ReadAs(path, source, out, error, JsonReadOptions{});
}

bool JsonReader::ReadFile(const std::filesystem::path& path, std::string_view source, nlohmann::ordered_json& out,
                          std::string& error) {
    return ReadAs(path, source, out, error, JsonReadOptions{});
}

} // namespace eng
