#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace eng {

struct JsonReadOptions;

// The one way JSON from outside the program (data files, prefs, server answers) becomes a document. A text
// larger than the size cap or nested deeper than the depth limit is refused before any tree is built:
// copying, printing or walking a tree recurses once per level, and a few hundred thousand brackets would
// overflow the stack.
class JsonReader {
public:
    // Our deepest template is under ten levels; the limit leaves room for far larger UI trees.
    static constexpr int kMaxDepth = 128;
    static constexpr std::size_t kMaxBytes = 16u * 1024u * 1024u;

    // Parses text; source names it in the error ("UI/Popup/PopupSimple.json", "the country answer"). On
    // failure out is null and error says what is wrong (without echoing the text).
    static bool Parse(std::string_view text, std::string_view source, nlohmann::json& out, std::string& error,
                      const JsonReadOptions& options);
    static bool Parse(std::string_view text, std::string_view source, nlohmann::json& out, std::string& error);
    static bool Parse(std::string_view text, std::string_view source, nlohmann::ordered_json& out, std::string& error);

    // Reads a file (a regular file only, at most the size cap) and parses it; source names it in errors.
    static bool ReadFile(const std::filesystem::path& path, std::string_view source, nlohmann::json& out,
                         std::string& error, const JsonReadOptions& options);
    static bool ReadFile(const std::filesystem::path& path, std::string_view source, nlohmann::json& out,
                         std::string& error);
    static bool ReadFile(const std::filesystem::path& path, std::string_view source, nlohmann::ordered_json& out,
                         std::string& error);
};

struct JsonReadOptions {
    int maxDepth = JsonReader::kMaxDepth;
    std::size_t maxBytes = JsonReader::kMaxBytes;
    // "//" and "/* */" comments (hand-written animator controllers).
    bool allowComments = false;
};

} // namespace eng
