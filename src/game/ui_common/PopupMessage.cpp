/*
 * Fills a one-button message and runs its callback on the button. OnCreate wires the button to
 * OnClickYes once, while Show replaces the texts, the callback and the closing rule for each
 * message. OnClickYes then uses whatever the latest Show stored.
 */
#include "game/ui_common/PopupMessage.h"

#include "game/framework/VsUtility.h"
#include "game/root/ProjectUtility.h"

// OnYes is left out, so a copy starts without a callback until its own Show.
PopupMessage::PopupMessage(const PopupMessage& other)
    : UIBase(other), textTitle(other.textTitle), textMessage(other.textMessage), textYesBtn(other.textYesBtn),
      YesBtn(other.YesBtn), itemCard(other.itemCard), itemImage(other.itemImage), itemCount(other.itemCount),
      ClickHide(other.ClickHide) {}

void PopupMessage::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("textTitle", textTitle);
    f.Field("textMessage", textMessage);
    f.Field("textYesBtn", textYesBtn);
    f.Field("YesBtn", YesBtn);
    f.Field("itemCard", itemCard);
    f.Field("itemImage", itemImage);
    f.Field("itemCount", itemCount);
    f.Field("ClickHide", ClickHide);
}

void PopupMessage::OnCreate() {
    UIBase::OnCreate();
    if (eng::Button* yes = YesBtn.Get()) {
        eng::Ref<PopupMessage> self(this);
        yes->onClick.AddListener([self] {
            if (PopupMessage* popup = self.Get()) {
                popup->OnClickYes();
            }
        });
    }
}

void PopupMessage::Show(const std::string& title, const std::string& message, std::function<void()> onYes,
                        const std::string& yes_str_key, bool clickHide) {
    if (eng::Text* t = textTitle.Get()) {
        t->SetText(title);
    }
    if (eng::Text* t = textMessage.Get()) {
        t->SetText(message);
    }
    if (eng::Text* t = textYesBtn.Get()) {
        t->SetText(ProjectUtility::GetLocal(yes_str_key));
    }
    OnYes = std::move(onYes);
    ClickHide = clickHide;
    VsUtility::SetActiveCheck(itemCard.Get(), false);
}

void PopupMessage::OnClickYes() {
    // The callback may destroy this popup, so members are reached only through the Ref afterwards.
    // OnYes stays set, which lets a popup that remains open run it again on the next click.
    eng::Ref<PopupMessage> self(this);
    if (OnYes) {
        // A copy: the callback may show a new message in its place.
        const auto callback = OnYes;
        callback();
    }
    // ClickHide is read after the callback, so a Show made inside it has already set the value
    // used here.
    if (PopupMessage* popup = self.Get(); popup != nullptr && popup->ClickHide) {
        popup->Hide();
    }
}
