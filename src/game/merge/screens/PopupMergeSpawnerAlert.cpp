#include "game/merge/screens/PopupMergeSpawnerAlert.h"

#include "engine/core/BindToLife.h"
#include "engine/core/Fields.h"
#include "engine/ui/Button.h"

#include <utility>

void PopupMergeSpawnerAlert::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("btn_Yes", btn_Yes);
    f.Field("btn_No", btn_No);
}

void PopupMergeSpawnerAlert::OnCreate() {
    UIBase::OnCreate();
    if (eng::Button* yes = btn_Yes.Get()) {
        yes->onClick.AddListener(eng::BindToLife(*this, [this] { OnClick_Yes(); }));
    }
    if (eng::Button* no = btn_No.Get()) {
        no->onClick.AddListener(eng::BindToLife(*this, [this] { OnClick_No(); }));
    }
}

void PopupMergeSpawnerAlert::SetInfo(int itemIdx, int count, std::function<void(bool)> callback) {
    itemIdx_ = itemIdx;
    count_ = count;
    callback_ = std::move(callback);
}

void PopupMergeSpawnerAlert::Answer(bool isYes) {
    // Taken out first: the answer may open this popup again for another pair.
    std::function<void(bool)> callback = std::move(callback_);
    callback_ = nullptr;
    if (callback) {
        callback(isYes);
    }
}

void PopupMergeSpawnerAlert::OnClick_Yes() {
    Answer(true);
    Hide();
}

void PopupMergeSpawnerAlert::OnClick_No() {
    Answer(false);
    Hide();
}

void PopupMergeSpawnerAlert::OnHideBefore() {
    UIBase::OnHideBefore();
    // Closed any other way (the close button, the back key): the pair stays as it was.
    Answer(false);
}
