/*
 * Builds a SpriteAtlas from JSON and answers lookups on it. Load checks the atlas name and makes
 * the path, LoadFile reads the text, Parse decodes it and hands the root to an AtlasReader, which
 * fills the atlas through AddImagePath and AddSprite. Bad input is logged or replaced by a
 * default, so each of the three loaders returns an atlas, if need be an empty one. The sprites sit
 * in a vector in the order they were added, and index_ maps a name to its position there, so the
 * two must change together.
 */
#include "engine/render/SpriteAtlas.h"

#include "engine/base/JsonReader.h"
#include "engine/base/Log.h"
#include "engine/base/RegularFile.h"
#include "engine/render/ImageFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <optional>

namespace eng {
namespace {

using Json = nlohmann::ordered_json;

// May leave out partly written on failure: [0.2, "x"] with count 2 stores 0.2 and then returns
// false. Callers that go on after a failure must set their values again.
bool ReadNumbers(const Json& j, float* out, size_t count) {
    if (!j.is_array() || j.size() != count) {
        return false;
    }
    for (size_t i = 0; i < count; ++i) {
        if (!j[i].is_number()) {
            return false;
        }
        out[i] = j[i].get<float>();
    }
    return true;
}

// Image names are relative to the atlas's folder and may not climb out of it.
bool SafeRelative(const std::string& name) {
    const std::filesystem::path p(name);
    if (name.empty() || p.is_absolute()) {
        return false;
    }
    // Compares whole path parts, so "ui/a..b.png" passes while "ui/../b.png" is refused.
    for (const auto& part : p) {
        if (part == "..") {
            return false;
        }
    }
    return true;
}

// Result of looking up one image name. Resolve fills path only once the size was read, so code
// tests path before it relies on size.
struct ImageRef {
    std::string path; // empty: missing
    Vector2Int size;
};

// Reads one JSON root into an atlas it doesn't own. The atlas-wide values are kept in members,
// because Add falls back on them for whatever a sprite leaves out.
class AtlasReader {
public:
    AtlasReader(SpriteAtlas& atlas, std::string imageDir) : atlas_(atlas), imageDir_(std::move(imageDir)) {}

    void Read(const Json& root) {
        if (!root.is_object()) {
            Warn("the file is not a JSON object");
            return;
        }
        // The atlas-wide settings have to be read before the sprites, since Add copies ppu_,
        // placeholder_ and mainImage_ as they are at that moment.
        if (root.contains("pixelsPerUnit") && root["pixelsPerUnit"].is_number()) {
            ppu_ = root["pixelsPerUnit"].get<float>();
        }
        if (root.contains("placeholderSize")) {
            float s[2];
            if (ReadNumbers(root["placeholderSize"], s, 2) && s[0] > 0.f && s[1] > 0.f) {
                placeholder_ = {s[0], s[1]};
            } else {
                Warn("placeholderSize must be [w, h] above 0");
            }
        }
        if (root.contains("image")) {
            if (root["image"].is_string()) {
                mainImage_ = Resolve(root["image"].get<std::string>());
            } else {
                Warn("image must be a file name");
            }
        }
        // Pages come before the sprites, so they lead the image list in the order given; sprites
        // then append only images that aren't listed yet. The main image joins the list only
        // through a page or a sprite that uses it.
        if (root.contains("pages")) {
            if (root["pages"].is_array()) {
                for (const auto& page : root["pages"]) {
                    if (page.is_string()) {
                        Use(Resolve(page.get<std::string>()));
                    } else {
                        Warn("pages holds image names only");
                    }
                }
            } else {
                Warn("pages must be a list of image names");
            }
        }
        // operator[] on a const JSON object requires the key to exist, hence the contains test
        // first.
        const Json* sprites = root.contains("sprites") ? &root["sprites"] : nullptr;
        if (sprites == nullptr) {
            Warn("no sprites");
            return;
        }
        if (sprites->is_array()) {
            for (const auto& e : *sprites) {
                if (e.is_string()) {
                    // An empty entry takes the defaults: the whole main image if that was found,
                    // otherwise a placeholder of placeholder_ size.
                    Add(e.get<std::string>(), Json::object());
                } else {
                    Warn("a sprite list holds names only");
                }
            }
        } else if (sprites->is_object()) {
            // ordered_json keeps the keys in file order, which is what gives GetSprites its order.
            // An entry that isn't an object, such as null, counts as one without keys.
            for (const auto& [name, entry] : sprites->items()) {
                Add(name, entry.is_object() ? entry : Json::object());
            }
        } else {
            Warn("sprites must be an object or a list of names");
        }
    }

private:
    void Use(const ImageRef& image) {
        if (!image.path.empty()) {
            atlas_.AddImagePath(image.path);
        }
    }

    void Warn(const std::string& what) { Log::Warning("SpriteAtlas '" + atlas_.Name() + "': " + what); }

    // Looks up an image by the name written in the JSON and remembers the outcome, so a picture
    // shared by many sprites is measured once.
    ImageRef Resolve(const std::string& name) {
        if (auto it = images_.find(name); it != images_.end()) {
            return it->second;
        }
        ImageRef ref;
        if (!SafeRelative(name)) {
            Warn("image " + Log::Quote(name) + " must be a name inside the atlas folder; drawn as placeholders");
        } else {
            const std::string path = (std::filesystem::path(imageDir_) / name).string();
            if (ReadImageSize(path, ref.size)) {
                ref.path = path;
            } else {
                Warn("image " + Log::Quote(name) + " not found; its sprites are drawn as placeholders");
            }
        }
        // Failures are stored as well, with an empty path; without that, each sprite naming a
        // missing image would log the warning again.
        images_[name] = ref;
        return ref;
    }

    // Builds one sprite in a fixed order: image, rect, check against the image, stored size, then
    // the remaining values. A bad value costs the sprite only that value; just a missing name
    // drops it altogether.
    void Add(const std::string& name, const Json& e) {
        if (name.empty()) {
            Warn("a sprite without a name was skipped");
            return;
        }
        // A copy, because the path may be cleared below for this sprite alone; mainImage_ and the
        // cached entry must stay as they are.
        ImageRef image = mainImage_;
        if (e.contains("image") && e["image"].is_string()) {
            // A named image that can't be resolved makes the sprite a placeholder; it doesn't fall
            // back to the main image.
            image = Resolve(e["image"].get<std::string>());
        }
        float r[4];
        Rect rect;
        if (e.contains("rect") && ReadNumbers(e["rect"], r, 4) && r[2] >= 0.f && r[3] >= 0.f) {
            rect = {r[0], r[1], r[2], r[3]};
        } else {
            if (e.contains("rect")) {
                Warn("sprite '" + name + "': rect must be [x, y, w, h] with w, h >= 0");
            }
            // Without a usable rect the sprite covers its image, so a 64x32 picture gives (0, 0,
            // 64, 32). With no image it gets placeholder_, 100x100 unless the file says otherwise.
            const bool sized = !image.path.empty() && image.size.x > 0 && image.size.y > 0;
            rect = sized ? Rect(0.f, 0.f, static_cast<float>(image.size.x), static_cast<float>(image.size.y))
                         : Rect(Vector2::Zero(), placeholder_);
        }
        // Touching the edge is allowed: in an image 64 wide, x 48 with width 16 ends at 64 and
        // passes, while width 17 ends at 65 and is refused.
        if (!image.path.empty() && image.size.x > 0 && image.size.y > 0 &&
            (rect.x < 0.f || rect.y < 0.f || rect.x + rect.width > static_cast<float>(image.size.x) ||
             rect.y + rect.height > static_cast<float>(image.size.y))) {
            // Drawing it would sample past the picture: a placeholder of the same size says so instead.
            Warn("sprite '" + name + "': rect lies outside " + image.path + " (" + std::to_string(image.size.x) + "x" +
                 std::to_string(image.size.y) + "); drawn as a placeholder");
            image.path.clear();
        }
        // A picture stored shrunk: the sprite keeps its own size and samples the smaller rect.
        std::optional<Rect> texels;
        // Must follow the bounds check, as the enlarged rect need not fit the stored picture. With
        // rect [0, 0, 32, 32] and size [64, 64], texels keeps the 32x32 area to sample and rect
        // becomes 64x64.
        if (e.contains("size")) {
            float size[2];
            if (ReadNumbers(e["size"], size, 2) && size[0] > 0.f && size[1] > 0.f) {
                texels = rect;
                rect.width = size[0];
                rect.height = size[1];
            } else {
                Warn("sprite '" + name + "': size must be [w, h] above 0");
            }
        }
        // Called after the check, so an image whose rect was refused isn't listed on this sprite's
        // account.
        Use(image);
        float p[2] = {0.5f, 0.5f};
        if (e.contains("pivot") && !ReadNumbers(e["pivot"], p, 2)) {
            Warn("sprite '" + name + "': pivot must be [x, y]");
            // Both values are set again because ReadNumbers may have stored the first before it
            // failed on the second.
            p[0] = p[1] = 0.5f;
        }
        float b[4] = {0.f, 0.f, 0.f, 0.f};
        if (e.contains("border") && !ReadNumbers(e["border"], b, 4)) {
            Warn("sprite '" + name + "': border must be [left, bottom, right, top]");
            b[0] = b[1] = b[2] = b[3] = 0.f;
        }
        float ppu = ppu_;
        if (e.contains("pixelsPerUnit") && e["pixelsPerUnit"].is_number()) {
            ppu = e["pixelsPerUnit"].get<float>();
        }
        auto sprite =
            std::make_unique<Sprite>(name, image.path, rect, Vector2{p[0], p[1]}, ppu, Vector4{b[0], b[1], b[2], b[3]});
        // Set only when "size" was valid; otherwise rect alone describes both the sprite and its
        // place in the picture.
        if (texels) {
            sprite->SetTextureRect(*texels);
        }
        atlas_.AddSprite(std::move(sprite));
    }

    SpriteAtlas& atlas_;
    std::string imageDir_;
    float ppu_ = 100.f;
    Vector2 placeholder_{100.f, 100.f};
    ImageRef mainImage_;
    // Keyed by the name as written in the JSON, not by the joined path.
    std::unordered_map<std::string, ImageRef> images_;
};

} // namespace

// The name may hold folders: "ui/common" reads atlases/ui/common.json under assetsRoot. LoadFile
// names the atlas after the file's stem, "common", so the full name is put back afterwards;
// warnings logged while parsing still show the stem.
std::unique_ptr<SpriteAtlas> SpriteAtlas::Load(std::string_view atlasName, const std::string& assetsRoot) {
    const std::string name(atlasName);
    if (!SafeRelative(name)) {
        Log::Error("SpriteAtlas: '" + name + "' is not an atlas name");
        return std::make_unique<SpriteAtlas>(name);
    }
    auto atlas = LoadFile((std::filesystem::path(assetsRoot) / "atlases" / (name + ".json")).string());
    atlas->SetName(name);
    return atlas;
}

std::unique_ptr<SpriteAtlas> SpriteAtlas::LoadFile(const std::string& jsonPath) {
    const std::filesystem::path path(jsonPath);
    std::string text;
    const RegularFile::Result read = RegularFile::Read(path, JsonReader::kMaxBytes, text);
    if (!read.Ok()) {
        // A failed read with an empty error text is reported as an absent file.
        Log::Error("SpriteAtlas: " + (read.error.empty() ? "no file '" + jsonPath + "'" : read.error) +
                   "; the atlas is empty");
        return std::make_unique<SpriteAtlas>(path.stem().string());
    }
    // Image names are resolved against the folder that holds the JSON file.
    return Parse(path.stem().string(), text, path.parent_path().string());
}

std::unique_ptr<SpriteAtlas> SpriteAtlas::Parse(std::string name, std::string_view jsonText,
                                                const std::string& imageDir) {
    auto atlas = std::make_unique<SpriteAtlas>(std::move(name));
    Json root;
    std::string error;
    if (!JsonReader::Parse(jsonText, "atlas '" + atlas->Name() + "'", root, error)) {
        Log::Error("SpriteAtlas: " + error + "; the atlas is empty");
        return atlas;
    }
    AtlasReader(*atlas, imageDir).Read(root);
    return atlas;
}

// The atlas keeps ownership; the pointer is good until the sprite is replaced or the atlas is
// destroyed. The transparent hash and equality let find take the string_view without building a
// string.
Sprite* SpriteAtlas::GetSprite(std::string_view spriteName) const {
    if (auto it = index_.find(spriteName); it != index_.end()) {
        return sprites_[it->second].get();
    }
    Log::Warning("SpriteAtlas '" + Name() + "': no sprite named '" + std::string(spriteName) + "'");
    return nullptr;
}

bool SpriteAtlas::HasSprite(std::string_view spriteName) const {
    return index_.find(spriteName) != index_.end();
}

std::vector<Sprite*> SpriteAtlas::GetSprites() const {
    std::vector<Sprite*> out;
    out.reserve(sprites_.size());
    for (const auto& s : sprites_) {
        out.push_back(s.get());
    }
    return out;
}

// A linear search keeps the paths unique and in the order first added.
void SpriteAtlas::AddImagePath(const std::string& path) {
    if (!path.empty() && std::find(imagePaths_.begin(), imagePaths_.end(), path) == imagePaths_.end()) {
        imagePaths_.push_back(path);
    }
}

Sprite* SpriteAtlas::AddSprite(std::unique_ptr<Sprite> sprite) {
    if (!sprite) {
        return nullptr;
    }
    // Taken before the move, since the unique_ptr is empty afterwards and the name and return
    // value are still needed.
    Sprite* raw = sprite.get();
    if (auto it = index_.find(raw->Name()); it != index_.end()) {
        // A sprite with a known name takes over the old one's position, so order and index stay
        // valid. The old sprite is destroyed here, and pointers to it end with it.
        sprites_[it->second] = std::move(sprite);
    } else {
        // The index is the size before push_back: with three sprites stored, the new one gets 3.
        index_.emplace(raw->Name(), sprites_.size());
        sprites_.push_back(std::move(sprite));
    }
    return raw;
}

} // namespace eng
