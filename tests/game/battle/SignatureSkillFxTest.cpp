/*
 * Plays signature skill effects and records their callbacks as strings, so that a delivery can be
 * checked by the exact order of its events. The fixture builds a small scene of its own: the
 * effect with inactive part templates, a caster model and a Caller whose routine awaits the play.
 * Play() only starts that routine; the test then steps the engine until the routine is done or a
 * wanted moment is reached. The fade outlives the routine and ends in a stop, so a test that needs
 * the effect at rest has to step on or call Stop(). Sounds are counted at the null audio device.
 */
#include "game/battle/stage/SignatureSkillFx.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/AudioService.h"
#include "engine/platform/NullAudioDevice.h"
#include "engine/render/SpriteRenderer.h"
#include "game/framework/SoundPlayer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Timing = SignatureSkillFx::E_SFX_TIMING;
using Events = std::vector<std::string>;

constexpr double kStep = 1.0 / 60;
// A shipped sound, so the player's table knows it.
constexpr const char* kSfx = "whoosh";

// Waits for a play the way the battle engine does: from a routine of its own.
class Caller : public eng::Behaviour {
public:
    // Becomes true once the awaited play has ended, whether it ran through or was stopped.
    bool done = false;
    eng::Routine Run(eng::Routine play) {
        co_await play;
        done = true;
    }
};

// Stands in for a fighter model's own script, which an after-image must not carry.
class ModelScript : public eng::Behaviour {};

// One delivery: setUp changes the settings after the loop has reset the common ones, and events is
// the complete expected sequence. hitCountPerTarget is what the settings promise, not a count of
// events: without targets it can be 2 although no shot is reported.
struct Case {
    const char* name;
    std::function<void(SignatureSkillFx&)> setUp;
    std::vector<eng::Vector3> targets;
    Events events;
    int hitCountPerTarget;
    int sounds;
};

class SignatureSkillFxTest : public ::testing::Test {
protected:
    void SetUp() override {
        SoundPlayer::CreateNow();
        eng::GameObject* root = eng::GameObject::Create("Signature");
        fx = root->AddComponent<SignatureSkillFx>();
        // The order fixes the indices used by Projectile(), Strike() and pf_Hit. The parts are
        // inactive, as they serve as templates and should not show themselves.
        for (const char* name : {"Projectile", "Strike", "Hit"}) {
            eng::GameObject* part = eng::GameObject::Create(name, root->transform());
            part->SetActive(false);
            templates.push_back(part);
        }
        // No projectile, strike or hit until a case asks for them.
        fx->pf_Projectile = nullptr;
        fx->pf_Strike = nullptr;
        fx->pf_Hit = templates[2];
        caller = eng::GameObject::Create("Caller")->AddComponent<Caller>();
        model = eng::GameObject::Create("Model");
        model->transform()->SetPosition(kCaster);
        model->AddComponent<eng::SpriteRenderer>();
        model->AddComponent<eng::Animator>();
        // The script and the shadow are there for the after-image test, which expects a copy
        // without the one and with the other switched off.
        model->AddComponent<ModelScript>();
        eng::GameObject::Create("Shadow", model->transform());
    }

    eng::GameObject* Projectile() const { return templates[0]; }
    eng::GameObject* Strike() const { return templates[1]; }

    // Counts the one-shots of kSfx by file name, whatever the extension, so other sounds do not
    // disturb the number. The device's list keeps growing, so callers compare two readings. The
    // cast to a reference throws if the device is not the null one.
    int Played() {
        auto& audio = dynamic_cast<eng::NullAudioDevice&>(engine.Service<eng::AudioService>().Device());
        int count = 0;
        for (const auto& shot : audio.OneShots()) {
            count += shot.path.find(std::string("/") + kSfx + ".") != std::string::npos ? 1 : 0;
        }
        return count;
    }

    void Play(std::vector<eng::Vector3> targets) {
        caller->done = false;
        // Shakes go to a counter of their own and not into events, which keeps the expected
        // sequences free of them.
        caller->StartCoroutine(caller->Run(fx->Play(
            kCaster, nullptr, std::move(targets), kSfx, [this] { events.push_back("attack"); },
            [this] { events.push_back("hit"); }, [this](int i) { events.push_back("shot:" + std::to_string(i)); },
            [this](bool visible) { events.push_back(visible ? "show" : "hide"); }, model->transform(),
            [this](float, float) { ++shakes; })));
    }
    // Steps until the play's routine has ended (the fade goes on alone).
    void RunToEnd() {
        // At most 1200 frames, 20 seconds, so a play that hangs fails the test instead of blocking
        // it.
        for (int i = 0; i < 60 * 20 && !caller->done; ++i) {
            engine.Step(kStep);
        }
        // A failed ASSERT leaves this helper only; the calling test goes on.
        ASSERT_TRUE(caller->done) << "the play never ended";
    }
    void Seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 60); ++i) {
            engine.Step(kStep);
        }
    }
    static constexpr eng::Vector3 kCaster{-2.f, 0.f, 0.f};
    // Constructed before SetUp runs, which already creates objects and the sound player.
    eng::Engine engine;
    SignatureSkillFx* fx = nullptr;
    Caller* caller = nullptr;
    eng::GameObject* model = nullptr;
    std::vector<eng::GameObject*> templates;
    Events events;
    int shakes = 0;
};

// Two targets: index 0 low, index 1 higher (the sequential deliveries start at the highest).
const std::vector<eng::Vector3> kTwo{{2.f, 0.f, 0.f}, {2.f, 1.f, 0.f}};

// In each case with targets the single "hit" comes before the first "shot", so the two must not be
// taken for the same report. The number after "shot" is the target's index, not the shot's.
TEST_F(SignatureSkillFxTest, EachDeliveryReportsOneHitFirstThenItsShotHitsAndSoundsByTiming) {
    eng::GameObject* projectile = Projectile();
    eng::GameObject* strike = Strike();
    const std::vector<Case> cases = {
        {"plain hit, sound at the start, hidden caster",
         [](SignatureSkillFx& f) {
             f.sfxTiming = Timing::START;
             f.isHideCaster = true;
             // The hide delay of 0.1 runs out before the hit at 0.5, so "hide" is reported first
             // and "show" follows the hit.
             f.casterHideDelay = 0.1f;
             f.hitTime = 0.5f;
         },
         kTwo,
         {"attack", "hide", "hit", "show"},
         1,
         1},
        {"plain hit over before the hide delay: the caster is never hidden after it came back",
         [](SignatureSkillFx& f) {
             f.sfxTiming = Timing::START;
             f.isHideCaster = true;
             // Here the hit at 0.2 ends the play before the delay of 0.8. "show" is still
             // reported, but a late "hide" would leave the caster invisible.
             f.casterHideDelay = 0.8f;
             f.hitTime = 0.2f;
         },
         kTwo,
         {"attack", "hit", "show"},
         1,
         1},
        {"per target, three shots, a sound per shot",
         [projectile](SignatureSkillFx& f) {
             f.pf_Projectile = projectile;
             // Three shots at two targets give six shot events, and each round reaches both
             // targets before the next. The sound belongs to the round, so there are three and not
             // six.
             f.shotCount = 3;
             f.shotOffsetY = 0.2f;
             f.sfxTiming = Timing::EACH_FIRE;
         },
         kTwo,
         {"attack", "hit", "shot:0", "shot:1", "shot:0", "shot:1", "shot:0", "shot:1"},
         3,
         3},
        {"per target, three shots, the first fire only",
         [projectile](SignatureSkillFx& f) {
             f.pf_Projectile = projectile;
             f.shotCount = 3;
             // Same flight as the case before, but only the first of the three rounds is heard.
             f.sfxTiming = Timing::FIRST_FIRE;
         },
         kTwo,
         {"attack", "hit", "shot:0", "shot:1", "shot:0", "shot:1", "shot:0", "shot:1"},
         3,
         1},
        {"around the caster, a sound per impact",
         [projectile](SignatureSkillFx& f) {
             f.pf_Projectile = projectile;
             f.isSpawnAroundCaster = true;
             f.shotCount = 2;
             // A sound per impact: two shots on two targets make four.
             f.sfxTiming = Timing::EACH_HIT;
         },
         kTwo,
         {"attack", "hit", "shot:0", "shot:1", "shot:0", "shot:1"},
         2,
         4},
        {"around the caster, a sound per shot index",
         [projectile](SignatureSkillFx& f) {
             f.pf_Projectile = projectile;
             f.isSpawnAroundCaster = true;
             f.shotCount = 2;
             // The same four impacts, but the two projectiles sharing a shot index share one
             // sound.
             f.sfxTiming = Timing::EACH_FIRE;
         },
         kTwo,
         {"attack", "hit", "shot:0", "shot:1", "shot:0", "shot:1"},
         2,
         2},
        {"sequential, highest first, a sound per target",
         [projectile](SignatureSkillFx& f) {
             f.pf_Projectile = projectile;
             // Target 1 lies higher, so it takes both its shots before target 0 gets any.
             f.isSequentialTarget = true;
             f.shotCount = 2;
             f.sfxTiming = Timing::EACH_TARGET;
         },
         kTwo,
         {"attack", "hit", "shot:1", "shot:1", "shot:0", "shot:0"},
         2,
         2},
        {"fan, no shot hits, one sound",
         [projectile](SignatureSkillFx& f) {
             f.pf_Projectile = projectile;
             f.isFan = true;
             // Equal bounds pin the number of projectiles to 4. A fan reports no shot hits, so it
             // counts as one hit per target.
             f.fanCountMin = f.fanCountMax = 4;
             f.sfxTiming = Timing::FIRST_FIRE;
         },
         kTwo,
         {"attack", "hit"},
         1,
         1},
        {"fan, a sound per volley",
         [projectile](SignatureSkillFx& f) {
             f.pf_Projectile = projectile;
             f.isFan = true;
             // The sounds follow the three volleys, so the varying number of projectiles in a
             // volley does not matter.
             f.fanVolleyCount = 3;
             f.fanCountMin = 2;
             f.fanCountMax = 5;
             f.sfxTiming = Timing::EACH_FIRE;
         },
         kTwo,
         {"attack", "hit"},
         1,
         3},
        {"sequential strikes, a sound per strike on the first target",
         [strike](SignatureSkillFx& f) {
             f.pf_Strike = strike;
             f.isStrikeSequential = true;
             f.strikeCount = 2;
             // Two strikes on each of two targets, heard on the first target alone: two sounds,
             // not four.
             f.sfxTiming = Timing::EACH_STRIKE_ONE_TARGET;
         },
         kTwo,
         {"attack", "hit", "shot:1", "shot:1", "shot:0", "shot:0"},
         2,
         2},
        {"rotated strikes with a hit delay, a sound per target",
         [strike](SignatureSkillFx& f) {
             f.pf_Strike = strike;
             f.isStrikeSequential = true;
             f.isStrikeRandomRotate = true;
             f.strikeCount = 3;
             // The delay moves the hits later but leaves their order as it is: three on target 1,
             // then three on target 0.
             f.strikeHitDelay = 0.05f;
             f.sfxTiming = Timing::EACH_TARGET;
         },
         kTwo,
         {"attack", "hit", "shot:1", "shot:1", "shot:1", "shot:0", "shot:0", "shot:0"},
         3,
         2},
        {"per target without targets: the hit comes at the end",
         [projectile](SignatureSkillFx& f) {
             f.pf_Projectile = projectile;
             // Nothing can be struck, so there is no impact to carry the hit or a sound. The hit
             // still has to come, since the caller relies on one per play.
             f.shotCount = 2;
             f.sfxTiming = Timing::EACH_HIT;
         },
         {},
         {"attack", "hit"},
         2,
         0},
        {"strikes without targets: the hit comes at the end",
         [strike](SignatureSkillFx& f) {
             f.pf_Strike = strike;
             // strikeCount keeps the 3 from the reset in the loop, hence the expected hit count.
             f.sfxTiming = Timing::EACH_TARGET;
         },
         {},
         {"attack", "hit"},
         3,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fade of the previous case may still be running, because RunToEnd waits for the
        // routine alone.
        fx->Stop();
        fx->pf_Projectile = nullptr;
        fx->pf_Strike = nullptr;
        fx->isPlayCasterAttackAni = true;
        // Settings not reset here, such as hitTime or the fan counts, keep the value of an earlier
        // case. A case that depends on one has to set it itself, as they all do with sfxTiming.
        fx->shotCount = 1;
        fx->strikeCount = 3;
        fx->isSpawnAroundCaster = fx->isFan = fx->isSequentialTarget = false;
        fx->isStrikeSequential = fx->isStrikeRandomRotate = fx->isHideCaster = false;
        fx->strikeHitDelay = 0.f;
        c.setUp(*fx);
        events.clear();
        const int before = Played();
        Play(c.targets);
        RunToEnd();
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(fx->HitCountPerTarget(), c.hitCountPerTarget);
        // Either prefab is enough, so this is true for a fan as well, although it reports no shot
        // hits.
        EXPECT_EQ(fx->HasTargetHit(), fx->pf_Projectile.Get() != nullptr || fx->pf_Strike.Get() != nullptr);
        EXPECT_EQ(Played() - before, c.sounds);
    }
}

TEST_F(SignatureSkillFxTest, StopMidPlaySilencesEveryCallbackAndClearsWhatItShowed) {
    fx->pf_Projectile = Projectile();
    fx->shotCount = 4;
    fx->shotInterval = 0.3f;
    fx->isShakeOnHit = true;
    Play(kTwo);
    // Stops stepping at the first report. One frame delivers the hit and the first shot on both
    // targets, which leaves three of the four shots still to come.
    for (int i = 0; i < 600 && events.empty(); ++i) {
        engine.Step(kStep);
    }
    ASSERT_EQ(events, (Events{"hit", "shot:0", "shot:1"}));
    ASSERT_TRUE(std::any_of(fx->HitFxs().begin(), fx->HitFxs().end(), [](const auto& p) {
        return p.Get() != nullptr && p->activeSelf();
    })) << "the impacts show their hit effect";
    // The first impacts may have shaken already, so the count is compared with this value and not
    // with 0.
    const int shakesBefore = shakes;

    fx->Stop();
    // Longer than the three remaining intervals of 0.3 seconds, so a callback that survived the
    // stop would show up.
    Seconds(3);
    EXPECT_EQ(events, (Events{"hit", "shot:0", "shot:1"})) << "nothing of the stopped play reports";
    EXPECT_EQ(shakes, shakesBefore);
    // Stop has to release a waiting routine too; otherwise the battle would wait for a play that
    // no longer runs.
    EXPECT_TRUE(caller->done) << "the caller's wait ends with the play";
    EXPECT_FALSE(fx->gameObject()->activeSelf());
    // Stopped instances stay in their pools and are merely switched off. An entry whose object is
    // gone passes as well.
    for (const auto& pool : {fx->Projectiles(), fx->HitFxs()}) {
        for (const auto& p : pool) {
            EXPECT_FALSE(p.Get() != nullptr && p->activeSelf());
        }
    }
}

TEST_F(SignatureSkillFxTest, ASecondPlayReusesThePooledInstances) {
    fx->pf_Projectile = Projectile();
    fx->shotCount = 2;
    fx->shotInterval = 0.3f;
    Play(kTwo);
    RunToEnd();
    // Lets the fade finish, so the second play starts from an effect that has come to rest.
    Seconds(3.5);
    EXPECT_FALSE(fx->gameObject()->activeSelf()) << "the fade ends in a stop";
    const auto projectiles = fx->Projectiles();
    const auto hits = fx->HitFxs();
    // Two shots at two targets are four flights but need two projectiles, as the second shot
    // reuses those of the first.
    ASSERT_EQ(projectiles.size(), 2u) << "one projectile per target in flight at a time";
    ASSERT_FALSE(hits.empty());

    events.clear();
    Play(kTwo);
    RunToEnd();
    EXPECT_EQ(events, (Events{"hit", "shot:0", "shot:1", "shot:0", "shot:1"}));
    // Equal lists mean the very same instances in the same order, with none added by the second
    // play.
    EXPECT_EQ(fx->Projectiles(), projectiles);
    EXPECT_EQ(fx->HitFxs(), hits);
}

TEST_F(SignatureSkillFxTest, AfterImagesAreBareFadingCopiesOfTheCaster) {
    fx->pf_Strike = Strike();
    fx->isStrikeRandomRotate = true;
    fx->isShowAfterimage = true;
    fx->isAfterimageTint = true;
    fx->afterimageTint = eng::Color(0.5f, 1.f, 1.f, 1.f);
    fx->afterimageFadeTime = 0.4f;
    // One strike on one target, so exactly one after-image is expected below.
    fx->strikeCount = 1;
    fx->strikeDelay = 0.1f;
    Play({{2.f, 0.f, 0.f}});
    // Checks after every frame to catch the copy early, before its fade of 0.4 seconds removes it.
    for (int i = 0; i < 600 && fx->Afterimages().empty(); ++i) {
        engine.Step(kStep);
    }
    ASSERT_EQ(fx->Afterimages().size(), 1u);
    eng::GameObject* copy = fx->Afterimages().front().Get();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Name(), "Afterimage");
    EXPECT_EQ(copy->transform()->Parent(), fx->transform());
    EXPECT_EQ(copy->GetComponent<ModelScript>(), nullptr) << "the model's scripts are left behind";
    ASSERT_NE(copy->GetComponent<eng::Animator>(), nullptr);
    // Disabled, so the copy does not go on animating while it fades.
    EXPECT_FALSE(copy->GetComponent<eng::Animator>()->enabled());
    ASSERT_NE(copy->FindChild("Shadow"), nullptr);
    EXPECT_FALSE(copy->FindChild("Shadow")->activeSelf());
    const eng::Color c = copy->GetComponent<eng::SpriteRenderer>()->color;
    EXPECT_FLOAT_EQ(c.r, 0.5f) << "tinted";
    // An upper bound, since the fade may already have lowered the alpha by the time it is read.
    EXPECT_LE(c.a, fx->afterimageAlpha + 1e-4f);
    EXPECT_NE(model->GetComponent<ModelScript>(), nullptr) << "the caster keeps its own";

    // The reference reads as null once the object is destroyed; the plain pointer could not be
    // checked after that.
    const eng::Ref<eng::GameObject> kept(copy);
    Seconds(0.6);
    EXPECT_TRUE(fx->Afterimages().empty());
    EXPECT_EQ(kept.Get(), nullptr) << "gone once faded";
}

} // namespace
