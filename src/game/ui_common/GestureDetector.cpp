/*
 * Recognises a drag in two legs and then opens the cheat window through GameRoot. Feed reduces
 * touch or mouse input to press, hold and release: a press enters First, a long enough move right
 * enters Second, and a long enough move down calls Complete. fingerDownPosition is the starting
 * point of the current leg, and straying too far sideways from that leg drops the stroke until the
 * next press.
 */
#include "game/ui_common/GestureDetector.h"

#include "engine/core/Fields.h"
#include "engine/input/Input.h"
#include "engine/render/RenderService.h"
#include "game/root/GameRoot.h"
#include "game/root/Root.h"

#include <cmath>

void GestureDetector::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("offsetX", offsetX);
    f.Field("offsetY", offsetY);
}

void GestureDetector::Awake() {
    // The leg lengths become half the screen: 1920 by 1080 gives firstX = 960 and secondY = 540.
    // Without a render service the defaults from the header stay.
    if (eng::RenderService* render = eng::RenderService::Current()) {
        const eng::Vector2Int screen = render->ScreenSize();
        firstX = static_cast<float>(screen.x) / 2.f;
        secondY = static_cast<float>(screen.y) / 2.f;
    }
}

void GestureDetector::Update() {
    if constexpr (kHasPointerFeed) {
        Feed();
    }
}

void GestureDetector::Feed() {
    bool pressed = false;
    bool held = false;
    bool released = false;
    eng::Vector2 at;
    if (eng::Input::touchCount() > 0) {
        const eng::Touch touch = eng::Input::GetTouch(0);
        at = touch.position;
        pressed = touch.phase == eng::TouchPhase::Began;
        held = touch.phase == eng::TouchPhase::Moved || touch.phase == eng::TouchPhase::Stationary;
        released = touch.phase == eng::TouchPhase::Ended || touch.phase == eng::TouchPhase::Canceled;
    } else {
        const eng::Vector3 mouse = eng::Input::mousePosition();
        at = {mouse.x, mouse.y};
        pressed = eng::Input::GetMouseButtonDown(0);
        // The frame of the press is not counted as held, which matches a touch, where Began is
        // separate from Moved.
        held = !pressed && eng::Input::GetMouseButton(0);
        released = eng::Input::GetMouseButtonUp(0);
    }
    if (pressed) {
        fingerDownPosition = at;
        lastPosition_ = at;
        state = State::First;
        return;
    }
    if (held && (at.x != lastPosition_.x || at.y != lastPosition_.y)) {
        lastPosition_ = at;
        if (state == State::First) {
            CheckFirstMove(at);
        } else if (state == State::Second) {
            CheckSecondMove(at);
        }
    }
    if (released) {
        state = State::None;
    }
}

void GestureDetector::CheckFirstMove(eng::Vector2 position) {
    if (std::fabs(position.y - fingerDownPosition.y) > offsetY) {
        state = State::None;
        return;
    }
    if (position.x - fingerDownPosition.x > firstX) {
        // The second leg is measured from where the first one ended, not from the original press.
        fingerDownPosition = position;
        state = State::Second;
    }
}

void GestureDetector::CheckSecondMove(eng::Vector2 position) {
    if (std::fabs(position.x - fingerDownPosition.x) > offsetX) {
        state = State::None;
        return;
    }
    // Screen y grows upward: a drag down lowers it.
    if (fingerDownPosition.y - position.y > secondY) {
        // The state is reset before Complete, so further movement in the same stroke cannot
        // trigger it again.
        state = State::None;
        Complete();
    }
}

void GestureDetector::Complete() {
    GameRoot& root = Root();
    root.SetCheatWindow(true);
}
