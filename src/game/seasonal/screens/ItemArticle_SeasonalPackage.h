#pragma once

#include "engine/base/BigInteger.h"
#include "engine/base/Color.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/seasonal/rules/SeasonalSystem.h"

#include <string_view>

namespace eng {
class GameObject;
class Image;
class Sprite;
class Text;
} // namespace eng

// One reward card of a seasonal package: currency, manager or facility cards (named or random), with the
// level the cards would reach.
class ItemArticle_SeasonalPackage : public eng::Behaviour {
public:
    eng::Ref<eng::Image> img_Bg;
    eng::Ref<eng::Image> img_Header;
    eng::Ref<eng::Text> text_Header;
    eng::Ref<eng::Image> img_Product;
    eng::Ref<eng::Text> text_Count;
    eng::Ref<eng::GameObject> obj_Level;
    eng::Ref<eng::Text> text_Level;
    eng::Ref<eng::Text> text_LevelNext;
    eng::Ref<eng::GameObject> obj_Badge;
    eng::Ref<eng::Image> img_Badge;

    void SetInfo(const SeasonalSystem::PackageRewardInfo& info);
    void SetInfo(int type, int index, const eng::BigInteger& value);
    void SetLevel(int level, int levelNext);
    void SetBg(std::string_view spriteName);
    void SetBadge(eng::Sprite* badge);
    void SetHeaderColor(eng::Color color);

    void Serialize(eng::Fields& f) override;

private:
    void SetRandomManager(int grade);
};
