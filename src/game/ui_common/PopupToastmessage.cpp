/*
 * Fills and places a notice toast, and announces its end. Show sets the texts, icon and height;
 * the animator's "Hide" event later starts the hide, and OnHideAfter raises OnUIHide for
 * listeners.
 */
#include "game/ui_common/PopupToastmessage.h"

#include "engine/anim/AnimationEvent.h"
#include "engine/core/Transform.h"
#include "game/framework/AtlasManager.h"
#include "game/framework/VsUtility.h"

void PopupToastmessage::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("img_AlarmIcon", img_AlarmIcon);
    f.Field("title", title);
    f.Field("desc", desc);
}

void PopupToastmessage::Show(const std::string& _title, const std::string& _desc, int iconNoti, float posY) {
    VsUtility::SetActiveCheck(title.Get(), !_title.empty());
    eng::Transform* t = transform();
    const eng::Vector3 p = t->LocalPosition();
    // Only the height changes; x and z keep their current values.
    t->SetLocalPosition({p.x, posY, p.z});
    if (eng::Image* icon = img_AlarmIcon.Get()) {
        AtlasManager* atlases = AtlasManager::Instance();
        const char* sprite = iconNoti == -1 ? "Common_Icon_Alarm_Warning" : "Common_Icon_Alarm_Notice";
        // Without an atlas manager the sprite is cleared, so an icon from an earlier toast does
        // not remain.
        icon->SetSprite(atlases != nullptr ? atlases->GetSprite(Atlas::Atlas_UI_Common, sprite) : nullptr);
    }
    if (eng::Text* text = title.Get()) {
        text->SetText(_title);
    }
    if (eng::Text* text = desc.Get()) {
        text->SetText(_desc);
    }
}

void PopupToastmessage::OnHideAfter() {
    UIBase::OnHideAfter();
    OnUIHide.Invoke();
}

bool PopupToastmessage::OnAnimationEvent(const eng::AnimationEvent& event) {
    if (event.functionName != "Hide") {
        // False leaves events with other names unclaimed by this receiver.
        return false;
    }
    Hide();
    return true;
}
