#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "game/framework/ConfigEnums.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

namespace eng {
class Image;
class Text;
} // namespace eng

// Announces that the sniper or the seasonal mode has opened. Closing it flies the mode's icon to its HUD
// button, which then shows; any other content only shows the template.
class PopupContentsUnlock : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupContentsUnlock"};

    PopupContentsUnlock() = default;
    PopupContentsUnlock(const PopupContentsUnlock& other)
        : UIBase(other), text_Name(other.text_Name), img_Icon(other.img_Icon) {}

    eng::Ref<eng::Text> text_Name;
    eng::Ref<eng::Image> img_Icon;

    void SetInfo(ConfigEnums::E_CONTENTS_OPEN content);
    ConfigEnums::E_CONTENTS_OPEN GetContent() const { return _contentsOpen; }
    bool IsMoveStart() const { return isMoveStart; }

    void OnShowBefore() override;
    void Hide() override;

    void Serialize(eng::Fields& f) override;

private:
    bool IsAnnounced() const;
    // Once per SetInfo, for the two announced modes and only with the main HUD.
    void StartIconFlight();

    ConfigEnums::E_CONTENTS_OPEN _contentsOpen = ConfigEnums::E_CONTENTS_OPEN::TASK_MISSION;
    bool isMoveStart = false;
};
