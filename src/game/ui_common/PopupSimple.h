#pragma once

#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

#include <functional>
#include <string>

// The confirm box: a question with yes and no, or a notice with one button. Exactly one callback runs per
// opening: yes on the yes button, no on the no button or on any other way out (back key, close button).
class PopupSimple : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupSimple"};

    PopupSimple() = default;
    // The callbacks belong to whoever opened the original.
    PopupSimple(const PopupSimple& other);

    eng::Ref<eng::Text> text_Desc;
    eng::Ref<eng::Text> text_BtnYes;
    eng::Ref<eng::Text> text_BtnNo;
    eng::Ref<eng::Button> btn_Yes;
    eng::Ref<eng::Button> btn_No;

    // Both buttons.
    void SetInfo(const std::string& strDesc, const std::string& strYes, const std::string& strNo,
                 std::function<void()> cbYes, std::function<void()> cbNo);
    // The no button alone.
    void SetOneBtn(const std::string& strDesc, const std::string& strNo, std::function<void()> cbNo);

    void OnClick_Yes();
    void OnClick_No();

    void OnCreate() override;
    void Hide() override;

    bool HasCallbacks() const { return static_cast<bool>(_cbYes) || static_cast<bool>(_cbNo); }

    void Serialize(eng::Fields& f) override;

private:
    // Takes the callback out and forgets both before running it, so a callback that asks a follow-up
    // question on this very box keeps its new texts and callbacks. True when the box was set up again.
    bool RunAndClear(std::function<void()> callback);

    std::function<void()> _cbYes;
    std::function<void()> _cbNo;
    // Counts SetInfo and SetOneBtn calls.
    int setups_ = 0;
};
