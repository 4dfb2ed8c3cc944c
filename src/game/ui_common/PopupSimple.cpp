/*
 * Asks a question or shows a notice, then reports the answer through one of two callbacks. SetInfo
 * and SetOneBtn store the texts and callbacks and raise setups_; the button handlers and Hide all
 * go through RunAndClear, which empties both callbacks before running the chosen one. A button
 * closes the box afterwards unless its callback set the box up again.
 */
#include "game/ui_common/PopupSimple.h"

#include "game/framework/VsUtility.h"

#include <utility>

PopupSimple::PopupSimple(const PopupSimple& other)
    : UIBase(other), text_Desc(other.text_Desc), text_BtnYes(other.text_BtnYes), text_BtnNo(other.text_BtnNo),
      btn_Yes(other.btn_Yes), btn_No(other.btn_No) {}

void PopupSimple::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("text_Desc", text_Desc);
    f.Field("text_BtnYes", text_BtnYes);
    f.Field("text_BtnNo", text_BtnNo);
    f.Field("btn_Yes", btn_Yes);
    f.Field("btn_No", btn_No);
}

void PopupSimple::OnCreate() {
    UIBase::OnCreate();
    eng::Ref<PopupSimple> self(this);
    if (eng::Button* yes = btn_Yes.Get()) {
        yes->onClick.AddListener([self] {
            if (PopupSimple* popup = self.Get()) {
                popup->OnClick_Yes();
            }
        });
    }
    if (eng::Button* no = btn_No.Get()) {
        no->onClick.AddListener([self] {
            if (PopupSimple* popup = self.Get()) {
                popup->OnClick_No();
            }
        });
    }
}

void PopupSimple::SetInfo(const std::string& strDesc, const std::string& strYes, const std::string& strNo,
                          std::function<void()> cbYes, std::function<void()> cbNo) {
    // Marks a new setup, so a RunAndClear in progress can tell that its callback reused the box.
    ++setups_;
    if (eng::Text* t = text_Desc.Get()) {
        t->SetText(strDesc);
    }
    if (eng::Text* t = text_BtnYes.Get()) {
        t->SetText(strYes);
    }
    if (eng::Text* t = text_BtnNo.Get()) {
        t->SetText(strNo);
    }
    _cbYes = std::move(cbYes);
    _cbNo = std::move(cbNo);
    // Both are switched on explicitly because an earlier SetOneBtn may have left the yes button
    // hidden.
    VsUtility::SetActiveCheck(btn_Yes.Get(), true);
    VsUtility::SetActiveCheck(btn_No.Get(), true);
}

void PopupSimple::SetOneBtn(const std::string& strDesc, const std::string& strNo, std::function<void()> cbNo) {
    ++setups_;
    if (eng::Text* t = text_Desc.Get()) {
        t->SetText(strDesc);
    }
    if (eng::Text* t = text_BtnNo.Get()) {
        t->SetText(strNo);
    }
    // Drops a yes callback left from an earlier SetInfo.
    _cbYes = nullptr;
    _cbNo = std::move(cbNo);
    VsUtility::SetActiveCheck(btn_No.Get(), true);
    VsUtility::SetActiveCheck(btn_Yes.Get(), false);
}

bool PopupSimple::RunAndClear(std::function<void()> callback) {
    _cbYes = nullptr;
    _cbNo = nullptr;
    // With setups_ at 1, a callback that calls SetOneBtn raises it to 2, so the result is true and
    // the button handler leaves the box open. A callback that only does other work leaves it at 1,
    // and the box closes.
    const int before = setups_;
    eng::Ref<PopupSimple> self(this);
    if (callback) {
        callback();
    }
    // The callback may have closed the game's screens altogether.
    return self.Get() == nullptr || setups_ != before;
}

void PopupSimple::OnClick_Yes() {
    // RunAndClear has emptied _cbNo by the time Hide runs, so a yes is not followed by the no
    // callback. It also returns true when the box is gone, which keeps Hide from being called on a
    // destroyed object.
    if (!RunAndClear(std::exchange(_cbYes, nullptr))) {
        Hide();
    }
}

void PopupSimple::OnClick_No() {
    if (!RunAndClear(std::exchange(_cbNo, nullptr))) {
        Hide();
    }
}

void PopupSimple::Hide() {
    UIBase::Hide();
    // Any way out other than the buttons counts as no.
    RunAndClear(std::exchange(_cbNo, nullptr));
}
