#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "game/framework/ConfigEnums.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
} // namespace eng

// The ad-buff popup of one buff kind: started for free the first time, afterwards for an ad or for gems;
// a running buff is extended with gems only, up to three activations; after a paid or watched run the buff
// cools down and the popup offers nothing.
class PopupAdsBuff : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupAdsBuff"};

    eng::Ref<eng::Text> text_Title;
    eng::Ref<eng::Text> text_Desc;
    eng::Ref<eng::Text> text_MaxBoost;
    eng::Ref<eng::Text> text_CoolTime;
    eng::Ref<eng::GameObject> obj_CoolTime;
    eng::Ref<eng::Text> text_BuffTime;
    eng::Ref<eng::Text> text_Price;
    eng::Ref<eng::Text> text_AdsTime;
    eng::Ref<eng::Text> text_BuyTime;
    eng::Ref<eng::Slider> slider_BuffTime;
    eng::Ref<eng::Image> img_Icon;
    eng::Ref<eng::Image> img_Multiple;
    eng::Ref<eng::Button> btn_Free;
    eng::Ref<eng::Button> btn_Buy;
    eng::Ref<eng::Button> btn_Ads;

    void SetInfo(ConfigEnums::E_ADSBUFF_TYPE type);
    void RedrawTime();
    void RedrawPrice();
    int GetPrice() const;
    ConfigEnums::E_ADSBUFF_TYPE BuffType() const { return buffType; }

    void OnClick_Free();
    void OnClick_Ads();
    void OnClick_Buy();

    void OnCreate() override;
    void Serialize(eng::Fields& f) override;

protected:
    void Update() override;

private:
    void SetBuff();
    ConfigEnums::E_ADSBUFF_TYPE buffType = ConfigEnums::E_ADSBUFF_TYPE::GOODS;
    float timer_ = 0.f;
    bool asking_ = false;
};
