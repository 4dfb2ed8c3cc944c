#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reactive/Disposable.h"

#include <functional>
#include <string>

namespace eng {
class Button;
class Image;
class Sprite;
class SpriteAtlas;
class Text;
} // namespace eng

// One game of the cross-promotion list: its banner, the link to it, and the badge of a reward not taken yet.
// After the link opened, the player's return to the game runs OnReward (which checks the install): a resume, or
// on the desktop the window's focus coming back after the browser took it.
class CrossPromotionComponent : public eng::Behaviour {
public:
    eng::Ref<eng::Text> tmpTextDesc;
    eng::Ref<eng::Text> textDesc;
    eng::Ref<eng::Image> imgIcon;
    eng::Ref<eng::Image> imgBG;
    eng::Ref<eng::Button> btn;
    eng::Ref<eng::GameObject> objReward;
    eng::Ref<eng::Image> rewardIcon;
    std::string url;
    bool isReward = false;
    bool openUrl = false;
    std::function<void()> OnReward;

    void Set(int idx, const eng::SpriteAtlas* spriteAtlas, bool reward, const std::string& channel,
             const std::string& appName, std::function<void()> onReward);
    void SetRewardIcon(eng::Sprite* sprite);
    void OnClick();
    // The player came back (false) or left (true).
    void OnApplicationPause(bool pause);
    // The game's window lost (false) or regained (true) the focus.
    void OnApplicationFocus(bool focus);
    void Serialize(eng::Fields& f) override;

    // The attribution link of a catalogue row for this game's channel; the app name is URL-escaped.
    static std::string MakeUrl(const std::string& onelink, const std::string& onelinkId, const std::string& channel,
                               const std::string& appName);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Return();

    eng::Disposable pauseSubscription_;
    eng::Disposable focusSubscription_;
    // The focus went away after the link opened: its return is the player's.
    bool leftAfterLink_ = false;
};
