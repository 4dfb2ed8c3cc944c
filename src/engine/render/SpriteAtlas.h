#pragma once

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace eng {

// A named set of sprites, loaded from assets/atlases/<Atlas>.json:
//   {
//     "image": "Atlas_UI_Common.png",   optional; next to the .json; sprites without their own image use it
//     "pages": ["Atlas_UI_Common.png", "Atlas_UI_Common.page2.png"],   optional; every image its sprites
//                                       use, so they can be decoded ahead of the first draw
//     "pixelsPerUnit": 100,             optional, for every sprite that gives none
//     "placeholderSize": [100, 100],    optional, pixel size of sprites that have no rect and no image size
//     "sprites": {
//       "icon_gem": {"rect": [x, y, w, h], "pivot": [0.5, 0.5], "border": [l, b, r, t],
//                    "pixelsPerUnit": 100, "image": "other.png", "size": [w, h]},   every key optional
//       ...
//     }
//   }
// "sprites" may also be a plain list of names: every sprite is then a placeholder, so screens can be
// laid out before their art exists. Rects are in pixels from the image's bottom-left corner; a sprite
// with an image but no rect covers the whole image. "size" is the sprite's size in pixels when the
// picture was stored smaller than that (rect is then where it lies in the image). Images that can't be
// found make placeholders.
class SpriteAtlas : public Object {
public:
    explicit SpriteAtlas(std::string name = "SpriteAtlas") : Object(std::move(name)) {}
    SpriteAtlas(const SpriteAtlas&) = delete;
    SpriteAtlas& operator=(const SpriteAtlas&) = delete;

    // assets/atlases/<atlasName>.json under the assets root. Never null: a missing or malformed file
    // gives an empty atlas and one log line.
    static std::unique_ptr<SpriteAtlas> Load(std::string_view atlasName, const std::string& assetsRoot);
    static std::unique_ptr<SpriteAtlas> LoadFile(const std::string& jsonPath);
    // imageDir is where the atlas's image names are looked for.
    static std::unique_ptr<SpriteAtlas> Parse(std::string name, std::string_view jsonText, const std::string& imageDir);

    // Null and one log line when the atlas has no sprite of that name.
    Sprite* GetSprite(std::string_view spriteName) const;
    bool HasSprite(std::string_view spriteName) const;
    // In file order.
    std::vector<Sprite*> GetSprites() const;
    int spriteCount() const { return static_cast<int>(sprites_.size()); }

    // The paths of the images the atlas's sprites are drawn from, in file order, each once.
    const std::vector<std::string>& ImagePaths() const { return imagePaths_; }
    void AddImagePath(const std::string& path);

    // Adds (or replaces) a sprite made at run time; the atlas owns it.
    Sprite* AddSprite(std::unique_ptr<Sprite> sprite);

private:
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
    };
    std::vector<std::unique_ptr<Sprite>> sprites_;
    std::vector<std::string> imagePaths_;
    std::unordered_map<std::string, size_t, NameHash, std::equal_to<>> index_;
};

} // namespace eng
