#pragma once

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

#include <functional>
#include <string>

// A titled message with one button. With ClickHide false the button only runs its callback, which then
// closes the popup itself (and may run several times).
class PopupMessage : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupMessage"};

    PopupMessage() = default;
    PopupMessage(const PopupMessage& other);

    eng::Ref<eng::Text> textTitle;
    eng::Ref<eng::Text> textMessage;
    eng::Ref<eng::Text> textYesBtn;
    eng::Ref<eng::Button> YesBtn;
    // Always hidden here.
    eng::Ref<eng::GameObject> itemCard;
    eng::Ref<eng::Image> itemImage;
    eng::Ref<eng::Text> itemCount;

    std::function<void()> OnYes;
    bool ClickHide = true;

    using UIBase::Show;
    // The title and message as given; the button label is the text of yes_str_key.
    void Show(const std::string& title, const std::string& message, std::function<void()> onYes,
              const std::string& yes_str_key, bool clickHide);
    void OnClickYes();

    void OnCreate() override;
    void Serialize(eng::Fields& f) override;
};
