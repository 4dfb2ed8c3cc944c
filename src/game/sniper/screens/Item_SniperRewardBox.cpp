/*
 * Carries one reward box from closed to opened. SetInfo resets the box and stores the callback, a
 * press hands the box to that callback, and the receiver then calls OpenCurrency or OpenPart. Both
 * go through OpenCommon and then run a tween sequence targeted at this box, so SetInfo and
 * OnDestroy can stop it. Awake has to run before SetInfo, which puts the holder and the icon back
 * where Awake found them.
 */
#include "game/sniper/screens/Item_SniperRewardBox.h"

#include "engine/core/BindToLife.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/framework/SoundPlayer.h"
#include "game/framework/VsUtility.h"

void Item_SniperRewardBox::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("btn_Open", btn_Open);
    f.Field("obj_Close", obj_Close);
    f.Field("obj_Open", obj_Open);
    f.Field("obj_Glow", obj_Glow);
    f.Field("obj_Check", obj_Check);
    f.Field("rect_RewardHolder", rect_RewardHolder);
    f.Field("img_RewardIcon", img_RewardIcon);
    f.Field("text_Count", text_Count);
}

void Item_SniperRewardBox::Awake() {
    if (eng::RectTransform* holder = rect_RewardHolder.Get()) {
        holderHome = holder->anchoredPosition();
    }
    if (eng::Image* icon = img_RewardIcon.Get()) {
        iconHome = icon->transform()->LocalPosition();
    }
    if (eng::Button* b = btn_Open.Get()) {
        b->onClick.AddListener(eng::BindToLife(*this, [this] { OnClick_Open(); }));
    }
}

void Item_SniperRewardBox::OnDestroy() {
    eng::DOTween::Kill(this);
}

// Makes the box reusable: running tweens are killed before positions are restored, otherwise a
// move still in progress would overwrite the reset.
void Item_SniperRewardBox::SetInfo(const Sniper_RewardData* info, OpenCallback onOpen) {
    Info = info;
    callback = std::move(onOpen);
    IsOpened = false;
    eng::DOTween::Kill(this);
    if (eng::RectTransform* holder = rect_RewardHolder.Get()) {
        eng::DOTween::Kill(holder);
        holder->SetAnchoredPosition(holderHome);
    }
    // OpenPart leaves the icon at its flight target, so it has to be brought home for the next
    // reward.
    if (eng::Image* icon = img_RewardIcon.Get()) {
        eng::DOTween::Kill(icon->transform());
        icon->transform()->SetLocalPosition(iconHome);
    }
    VsUtility::SetActiveCheck(rect_RewardHolder, false);
    VsUtility::SetActiveCheck(obj_Glow, true);
    Redraw();
}

// The scale drops to zero at once, so the box stays invisible during the delay. With a delay of
// 0.2 it starts growing at 0.2 s and reaches full size at 0.6 s, overshooting slightly on the way.
void Item_SniperRewardBox::ShowAppear(float delay) {
    transform()->SetLocalScale({0.f, 0.f, 0.f});
    eng::DOScale(transform(), 1.f, 0.4f).SetEase(eng::Ease::OutBack).SetDelay(delay).SetLink(gameObject());
}

void Item_SniperRewardBox::Redraw() {
    VsUtility::SetActiveCheck(obj_Close, !IsOpened);
    VsUtility::SetActiveCheck(obj_Open, IsOpened);
    VsUtility::SetActiveCheck(obj_Check, IsOpened);
    VsUtility::SetActiveCheck(img_RewardIcon, IsOpened);
}

// Reports the press without opening anything; IsOpened changes in OpenCommon.
void Item_SniperRewardBox::OnClick_Open() {
    if (!IsOpened && Info != nullptr && callback) {
        callback(*this);
    }
}

// IsOpened is set first because Redraw reads it to choose between the closed and opened objects.
void Item_SniperRewardBox::OpenCommon(eng::Sprite* icon) {
    IsOpened = true;
    if (SoundPlayer* sound = SoundPlayer::Instance()) {
        sound->PlaySound("sniper_box_reward_open");
    }
    if (eng::Image* image = img_RewardIcon.Get()) {
        image->SetSprite(icon);
    }
    Redraw();
    if (eng::RectTransform* holder = rect_RewardHolder.Get()) {
        holder->SetAnchoredPosition(holderHome);
        holder->gameObject()->SetActive(true);
    }
}

// The 50 is an end height, not an offset: from a home y of 10 the holder rises 40. Without a
// holder the sequence holds just the callback, so done still runs.
void Item_SniperRewardBox::OpenCurrency(eng::Sprite* icon, const std::string& count, std::function<void()> done) {
    VsUtility::SetActiveCheck(text_Count, true);
    if (eng::Text* t = text_Count.Get()) {
        t->SetText(count);
    }
    OpenCommon(icon);
    auto finish = eng::BindToLife(*this, [this, done = std::move(done)] {
        VsUtility::SetActiveCheck(obj_Open, false);
        if (done) {
            done();
        }
    });
    eng::SequenceHandle s = eng::DOTween::Sequence();
    if (eng::RectTransform* holder = rect_RewardHolder.Get()) {
        s.Append(eng::DOAnchorPosY(holder, 50.f, 0.3f).SetEase(eng::Ease::OutQuad));
    }
    s.AppendCallback(finish).SetTarget(this).SetLink(gameObject());
}

// Timeline with holder and icon present: rise until 0.3 s, opened box hidden, pause until 0.8 s,
// glow off, flight until 1.3 s, then the holder is hidden and done runs. The target is a world
// position, as DOMove expects.
void Item_SniperRewardBox::OpenPart(eng::Sprite* icon, eng::Vector3 target, std::function<void()> done) {
    VsUtility::SetActiveCheck(text_Count, false);
    OpenCommon(icon);
    eng::SequenceHandle s = eng::DOTween::Sequence();
    if (eng::RectTransform* holder = rect_RewardHolder.Get()) {
        s.Append(eng::DOAnchorPosY(holder, 50.f, 0.3f).SetEase(eng::Ease::OutQuad));
    }
    s.AppendCallback(eng::BindToLife(*this, [this] { VsUtility::SetActiveCheck(obj_Open, false); }));
    s.AppendInterval(0.5f);
    s.AppendCallback(eng::BindToLife(*this, [this] { VsUtility::SetActiveCheck(obj_Glow, false); }));
    if (eng::Image* image = img_RewardIcon.Get()) {
        s.Append(eng::DOMove(image->transform(), target, 0.5f).SetEase(eng::Ease::InQuad));
    }
    s.AppendCallback(eng::BindToLife(*this, [this, done = std::move(done)] {
        VsUtility::SetActiveCheck(rect_RewardHolder, false);
        if (done) {
            done();
        }
    }));
    s.SetTarget(this).SetLink(gameObject());
}
