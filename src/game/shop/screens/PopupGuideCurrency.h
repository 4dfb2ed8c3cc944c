#pragma once

#include "engine/core/Ref.h"
#include "game/framework/ConfigEnums.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

namespace eng {
class Button;
class Fields;
class GameObject;
class Image;
class Text;
} // namespace eng

// The popup a player sees when short of a currency for an upgrade, a promotion or a recruit: it names the
// currency and offers one or two shortcuts to where it is earned or sold.
class PopupGuideCurrency : public UIBase {
public:
    using CurrencyID = ConfigEnums::CurrencyID;
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupGuideCurrency"};

    PopupGuideCurrency() = default;
    PopupGuideCurrency(const PopupGuideCurrency& other)
        : UIBase(other), img_Icon(other.img_Icon), img_ShortcutIcon(other.img_ShortcutIcon),
          text_Title(other.text_Title), text_Desc(other.text_Desc), obj_MoveInfo(other.obj_MoveInfo),
          obj_Guide(other.obj_Guide), text_Desc2(other.text_Desc2), btn_Go(other.btn_Go), obj_Guide2(other.obj_Guide2),
          text_Guide2_Desc(other.text_Guide2_Desc), btn_Go2(other.btn_Go2) {}

    eng::Ref<eng::Image> img_Icon;
    eng::Ref<eng::Image> img_ShortcutIcon;
    eng::Ref<eng::Text> text_Title;
    eng::Ref<eng::Text> text_Desc;
    eng::Ref<eng::GameObject> obj_MoveInfo;
    // The first-time hint over the shortcut.
    eng::Ref<eng::GameObject> obj_Guide;
    eng::Ref<eng::Text> text_Desc2;
    eng::Ref<eng::Button> btn_Go;
    // The second shortcut.
    eng::Ref<eng::GameObject> obj_Guide2;
    eng::Ref<eng::Text> text_Guide2_Desc;
    eng::Ref<eng::Button> btn_Go2;
    CurrencyID _currencyID = CurrencyID::None;

    void SetInfo(CurrencyID currencyID);
    void OnClick_Go();
    void OnClick_Go2();

    void OnCreate() override;
    void Serialize(eng::Fields& f) override;
};
