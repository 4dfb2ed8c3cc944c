#pragma once

#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/core/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

#include <string>

// The short notice toast (shortages, refusals). It hides itself: its animator raises "Hide" a moment after
// the toast has shown.
class PopupToastmessage : public UIBase, public eng::IAnimationEventReceiver {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupToastmessage"};

    eng::Ref<eng::Image> img_AlarmIcon;
    eng::Ref<eng::Text> title;
    eng::Ref<eng::Text> desc;

    using UIBase::Show;
    // The title line only when _title is not empty; iconNoti -1 is the warning icon, anything else the
    // notice icon; posY the height.
    void Show(const std::string& _title, const std::string& _desc, int iconNoti, float posY);

    // The opener hears of the end also when the hide did not start through Hide.
    void OnHideAfter() override;
    bool OnAnimationEvent(const eng::AnimationEvent& event) override;

    void Serialize(eng::Fields& f) override;
};
