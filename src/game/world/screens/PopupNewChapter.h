#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

namespace eng {
class Image;
class Text;
} // namespace eng

// Announces the chapter just reached and the facility and currency it brings, and shows that facility.
class PopupNewChapter : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupNewChapter"};

    PopupNewChapter() = default;
    PopupNewChapter(const PopupNewChapter& other)
        : UIBase(other), text_ChapterTitle(other.text_ChapterTitle), img_UnlockIcon_1(other.img_UnlockIcon_1),
          img_UnlockIcon_2(other.img_UnlockIcon_2), text_UnlockValue_1(other.text_UnlockValue_1),
          text_UnlockValue_2(other.text_UnlockValue_2) {}

    eng::Ref<eng::Text> text_ChapterTitle;
    eng::Ref<eng::Image> img_UnlockIcon_1;
    eng::Ref<eng::Image> img_UnlockIcon_2;
    eng::Ref<eng::Text> text_UnlockValue_1;
    eng::Ref<eng::Text> text_UnlockValue_2;

    // The facility the popup showed; -1 when the chapter brings none.
    int focusIdx = -1;

    void OnShowBefore() override;

    void Serialize(eng::Fields& f) override;
};
