#pragma once

#include "StageTestSupport.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/root/ProjectUtility.h"
#include "game/world/rules/FollowerCampSystem.h"
#include "game/world/stage/FollowerCamp.h"
#include "game/world/stage/InGameFollower.h"
#include "game/world/stage/InGameLord.h"
#include "game/world/stage/SpeechBubbleUI.h"

#include <functional>
#include <string>
#include <vector>

namespace worldtest {

// The shipped stage with its lord, follower camp and their widgets up, for the scenes that gather them.
class SceneFixture : public StageFixture {
public:
    static constexpr int kGate = 1;
    static constexpr int kChapel = 2;
    static constexpr int kCreatures = 4;
    static constexpr int kAltar = 5;
    static constexpr int kDungeon = 9;
    static constexpr int kLuckySlot = 10;

    // Loads the world and waits for the lord's bubble and the camp's figures to stand at their places.
    bool LoadScene() {
        if (!LoadWorld()) {
            return false;
        }
        return Until([this] { return Lord() != nullptr && Lord()->IsSpeechBubbleReady() && CampSettled(); }, 10);
    }
    // Frames until pred holds (checked before each); false when it does not within seconds.
    bool Until(const std::function<bool()>& pred, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) {
            if (pred()) {
                return true;
            }
            Frames(1);
        }
        return pred();
    }
    InGameLord* Lord() { return world->GetLord(); }
    FollowerCamp& Camp() { return *WorldStage().GetFollowerCamp(); }
    FollowerCampSystem& CampRules() { return root->FollowerCampSystem(); }
    // As many figures stand in the camp as it counts, none walking.
    bool CampSettled() {
        const std::vector<InGameFollower*> active = Camp().GetActiveFollowers();
        if (static_cast<int>(active.size()) != CampRules().GetFollowerCount()) {
            return false;
        }
        for (const InGameFollower* f : active) {
            if (f->curState != InGameCharacter::E_CHARACTER_STATE::Idle) {
                return false;
            }
        }
        return true;
    }
    // The text the lord's bubble shows, empty while it is hidden.
    std::string LordSays() {
        SpeechBubbleUI* bubble = Lord() != nullptr ? Lord()->UI_SpeechBubble() : nullptr;
        if (bubble == nullptr || !bubble->gameObject()->activeSelf()) {
            return {};
        }
        return bubble->text_Speech->text();
    }
    // The follower of the camp that counts down now, if any.
    InGameFollower* CountingDown() {
        for (const auto& ref : Camp().Followers()) {
            if (InGameFollower* f = ref.Get(); f != nullptr && f->isInitiation) {
                return f;
            }
        }
        return nullptr;
    }
};

} // namespace worldtest
