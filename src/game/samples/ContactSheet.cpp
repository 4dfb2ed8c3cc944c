/*
 * Lays out the sprites of chosen atlases as a labelled grid, one block per atlas from top to
 * bottom. Atlases turns the wanted names into ones the catalogue knows, ScreenSize works out the
 * pixels that list needs, and Build creates the camera, the canvas and the cells. ScreenSize and
 * Build must be given the same list and use the same row and header arithmetic, or the picture no
 * longer fits its screen.
 */
#include "game/samples/ContactSheet.h"

#include "engine/assets/AssetService.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace {

// Needs a current engine; the pointer is used without a null check.
eng::AssetService& Assets() {
    return eng::Engine::Current()->Service<eng::AssetService>();
}

// An atlas that can't be loaded counts as 0 sprites, hence 0 rows.
int SpriteCount(const std::string& atlas) {
    const eng::SpriteAtlas* loaded = Assets().LoadAsset<eng::SpriteAtlas>("Atlas/" + atlas);
    return loaded != nullptr ? loaded->spriteCount() : 0;
}

// Rounds up, so a part-filled last row counts in full: with 8 columns, 17 sprites give (17 + 7) /
// 8 = 3 rows, and 0 sprites give 0.
int Rows(int sprites) {
    return (sprites + ContactSheet::kColumns - 1) / ContactSheet::kColumns;
}

// A rect in screen pixels from the canvas's top-left corner.
eng::RectTransform* Place(const std::string& name, eng::Transform* parent, float x, float top, float w, float h) {
    auto* rt = dynamic_cast<eng::RectTransform*>(eng::RectTransform::CreateObject(name, parent)->transform());
    // Both anchors sit on one point, so the size delta is the real size and doesn't change with
    // the parent.
    rt->SetAnchors({0.f, 1.f}, {0.f, 1.f});
    rt->SetPivot({0.f, 1.f});
    rt->SetSizeDelta({w, h});
    // The canvas's y axis points up, so a distance down from the top is negated: top 40 becomes y
    // -40.
    rt->SetAnchoredPosition({x, -top});
    return rt;
}

eng::Text* Label(const std::string& text, eng::Transform* parent, float x, float top, float w, float h, int size,
                 const eng::Color& color) {
    auto* label = Place("Label", parent, x, top, w, h)->gameObject()->AddComponent<eng::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->alignment = eng::TextAlignment::MiddleCenter;
    label->color = color;
    label->raycastTarget = false;
    return label;
}

} // namespace

std::vector<std::string> ContactSheet::Atlases(const std::vector<std::string>& wanted) {
    std::vector<std::string> out;
    const eng::AssetCatalogue& catalogue = Assets().Catalogue();
    // An empty request means the whole catalogue. A request whose names are all unknown gives an
    // empty list instead, not the whole catalogue; known names keep the caller's order and
    // duplicates.
    if (wanted.empty()) {
        for (const eng::CatalogueEntry* e : catalogue.Entries(eng::AssetKind::Atlas)) {
            out.push_back(e->key);
        }
        return out;
    }
    for (const std::string& name : wanted) {
        if (catalogue.Find(eng::AssetKind::Atlas, name) != nullptr) {
            out.push_back(name);
        } else {
            eng::Log::Warning("[ContactSheet] no atlas '" + name + "'");
        }
    }
    return out;
}

eng::Vector2Int ContactSheet::ScreenSize(const std::vector<std::string>& atlases) {
    int height = 0;
    for (const std::string& atlas : atlases) {
        height += kHeader + Rows(SpriteCount(atlas)) * kCell;
    }
    // The lower bound keeps an empty list from giving a screen of zero height. Above 8192 the rest
    // is cut off: a sheet of 9000 pixels loses its lowest 808, since Build doesn't shrink the
    // layout.
    return {kColumns * kCell, std::clamp(height, kCell, 8192)};
}

// Each call creates a new camera and canvas and removes nothing, so a second call adds another
// sheet to the first.
void ContactSheet::Build(const std::vector<std::string>& atlases) {
    eng::GameObject* camera = eng::GameObject::Create("Contact Sheet Camera");
    camera->transform()->SetPosition({0.f, 0.f, -10.f});
    auto* cam = camera->AddComponent<eng::Camera>();
    cam->orthographic = true;
    cam->backgroundColor = eng::Color(0.16f, 0.13f, 0.21f, 1.f);

    eng::GameObject* canvasObject = eng::RectTransform::CreateObject("Contact Sheet");
    canvasObject->AddComponent<eng::Canvas>();
    eng::Transform* root = canvasObject->transform();
    const eng::Color cellColour(0.30f, 0.28f, 0.36f, 1.f);
    const eng::Color nameColour(1.f, 0.97f, 0.91f, 1.f);
    float top = 0.f;
    for (const std::string& name : atlases) {
        const eng::SpriteAtlas* atlas = Assets().LoadAsset<eng::SpriteAtlas>("Atlas/" + name);
        // A skipped atlas leaves top unchanged, so the next block moves up into its place.
        if (atlas == nullptr) {
            continue;
        }
        Label(name + " (" + std::to_string(atlas->spriteCount()) + ")", root, 0.f, top, kColumns * kCell, kHeader, 26,
              eng::Color(0.95f, 0.71f, 0.2f, 1.f));
        top += kHeader;
        int i = 0;
        for (eng::Sprite* sprite : atlas->GetSprites()) {
            const float x = static_cast<float>((i % kColumns) * kCell);
            const float y = top + static_cast<float>((i / kColumns) * kCell);
            // Cells are inset by 3 pixels on each side, which leaves 6 between neighbours.
            eng::RectTransform* cell = Place(sprite->Name(), root, x + 3.f, y + 3.f, kCell - 6.f, kCell - 6.f);
            cell->gameObject()->AddComponent<eng::Image>()->color = cellColour;
            // Fitted, never enlarged: small sprites show at their own size.
            const float scale = std::min(
                {1.f, 112.f / std::max(1.f, sprite->rect().width), 112.f / std::max(1.f, sprite->rect().height)});
            // A 224 by 56 sprite gets scale 0.5 and shows as 112 by 28, while a 40 by 40 one keeps
            // scale 1. The floor of 1 in the divisors guards against a zero-sized rect.
            const float w = sprite->rect().width * scale, h = sprite->rect().height * scale;
            // Positions are relative to the cell. The picture is centred in a band from 4 to 116
            // pixels down, so a height of 28 starts at 4 + 42 = 46 and the name at 118 stays clear
            // of it.
            auto* picture = Place("Picture", cell, (kCell - 6.f - w) / 2.f, 4.f + (112.f - h) / 2.f, w, h)
                                ->gameObject()
                                ->AddComponent<eng::Image>();
            picture->SetSprite(sprite);
            // A sprite with any border is drawn nine-sliced, the others as one piece.
            picture->SetType(sprite->border() != eng::Vector4() ? eng::Image::Type::Sliced : eng::Image::Type::Simple);
            Label(sprite->Name(), cell, 2.f, 118.f, kCell - 10.f, 24.f, 12, nameColour);
            ++i;
        }
        // Moves on by whole rows, as ScreenSize counts them, even when the last row is part empty.
        top += static_cast<float>(Rows(atlas->spriteCount()) * kCell);
    }
}
