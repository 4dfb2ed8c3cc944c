/*
 * Watches the enemies of one stage frame by frame and checks their attack state machine from
 * outside. The fixture enters the stage, seeds the random generator, starts the battle and
 * collects the living enemies. Watch records state, position and clock into one Track per enemy,
 * and tests work out shots, bursts and movement from those records. Other tests step the game
 * themselves, to catch a boss arriving at a point or to hit an enemy in a chosen state. What is
 * expected depends on the Kind that KindOf derives from an enemy's flags.
 */
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/sniper/rules/SniperSystem.h"
#include "game/sniper/stage/InGameSniper.h"
#include "game/sniper/stage/InGameSniperEnemy.h"
#include "game/sniper/stage/InGameSniperStage.h"
#include "support/game/SniperPlayFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using State = InGameSniperEnemy::E_ATTACK_STATE;

// The last stage's layout: gunmen behind cover, in the open and on coinciding markers, and a boss with two
// firing points.
constexpr int kFixtureStage = 25;
constexpr std::uint32_t kSeed = 11;

enum class Kind { Cover, Coinciding, Open, Boss };

const char* NameOf(Kind kind) {
    switch (kind) {
    case Kind::Cover:
        return "cover";
    case Kind::Coinciding:
        return "coinciding markers";
    case Kind::Open:
        return "open";
    case Kind::Boss:
        return "boss";
    }
    return "?";
}

// The boss flag is checked first, so a boss stays a boss whatever its hide flags say. Of the rest,
// no useHideMove means Open; with useHideMove, useHideEscape separates Cover from Coinciding.
Kind KindOf(const InGameSniperEnemy& e) {
    if (e.isBoss) {
        return Kind::Boss;
    }
    if (!e.useHideMove) {
        return Kind::Open;
    }
    return e.useHideEscape ? Kind::Cover : Kind::Coinciding;
}

// Compares x and y only, with a tolerance of 0.01 on each axis; a difference in z goes unnoticed.
bool At(eng::Vector3 a, eng::Vector3 b) {
    return std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f;
}

// What one enemy did, frame by frame.
struct Track {
    Kind kind = Kind::Open;
    // The three lists run in parallel: index f in each belongs to the same frame.
    std::vector<State> states;
    std::vector<eng::Vector3> positions;
    std::vector<float> times;
};

// SetUp starts the battle but fires nothing, so a test that needs the enemies awake calls
// ShootAtNothing itself.
class SniperEnemyMachineTest : public gametest::SniperPlayFixture {
protected:
    void SetUp() override {
        Start();
        EnterLobby();
        Sniper().SetStage(kFixtureStage);
        Mode()->RefreshLobbyStage();
        // The refreshed lobby stage is not taken as ready at once: the wait lasts until the lobby
        // shows a stage with at least eight enemies.
        ASSERT_TRUE(game->StepUntil([this] { return InLobby() && Mode()->Stage()->GetEnemyCount() >= 8; }, 600));
        // Seeded right before the battle, so that random numbers drawn in the lobby do not shift
        // those drawn in the fight.
        eng::Random::InitState(kSeed);
        StartBattle();
        for (const auto& enemy : Mode()->Stage()->GetEnemies()) {
            // Empty handles, inactive objects and dead enemies are left out, so the tests may
            // dereference the collected pointers without a null check.
            if (enemy.Get() != nullptr && enemy->gameObject()->activeInHierarchy() && enemy->IsAlive()) {
                enemies.push_back(enemy.Get());
            }
        }
    }
    // Steps frame by frame, noting every enemy's state, place and clock.
    std::vector<Track> Watch(double seconds) {
        // tracks[i] belongs to enemies[i], and the tests rely on this shared index. The kind is
        // taken once, before the first step.
        std::vector<Track> tracks(enemies.size());
        for (size_t i = 0; i < enemies.size(); ++i) {
            tracks[i].kind = KindOf(*enemies[i]);
        }
        // Counts 60 frames to the second: Watch(4.0) records 240 samples, Watch(40.0) 2400. A
        // sample is taken after its step, so index 0 is the state after the first frame.
        const int frames = static_cast<int>(seconds * 60.0);
        for (int f = 0; f < frames; ++f) {
            game->Step();
            for (size_t i = 0; i < enemies.size(); ++i) {
                tracks[i].states.push_back(enemies[i]->attackState);
                tracks[i].positions.push_back(enemies[i]->transform()->Position());
                tracks[i].times.push_back(enemies[i]->attackTime);
            }
        }
        return tracks;
    }
    InGameSniperEnemy* FirstOf(Kind kind) {
        for (InGameSniperEnemy* e : enemies) {
            if (KindOf(*e) == kind) {
                return e;
            }
        }
        return nullptr;
    }
    std::vector<InGameSniperEnemy*> enemies;
};

TEST_F(SniperEnemyMachineTest, NobodyStirsBeforeTheFirstShot) {
    ASSERT_FALSE(enemies.empty());
    std::vector<eng::Vector3> start;
    for (InGameSniperEnemy* e : enemies) {
        start.push_back(e->transform()->Position());
    }
    const std::vector<Track> tracks = Watch(4.0);
    for (size_t i = 0; i < tracks.size(); ++i) {
        SCOPED_TRACE(NameOf(tracks[i].kind));
        for (size_t f = 0; f < tracks[i].states.size(); ++f) {
            ASSERT_EQ(tracks[i].states[f], State::FIND) << "frame " << f;
            ASSERT_TRUE(At(tracks[i].positions[f], start[i])) << "frame " << f;
            // Compared exactly with zero, because the clock must not have advanced at all before
            // the first shot.
            ASSERT_EQ(tracks[i].times[f], 0.f) << "frame " << f;
        }
        EXPECT_FALSE(enemies[i]->isFindAniPlayed);
    }
    EXPECT_EQ(Sniper().PlayerHP, Sniper().GetPlayerMaxHP()) << "no shot came while the stage slept";
    ShootAtNothing();
    game->Step(2);
    for (InGameSniperEnemy* e : enemies) {
        // An enemy that is no longer alive is excused; the others must have played their find
        // animation within two frames of the shot.
        EXPECT_TRUE(!e->IsAlive() || e->isFindAniPlayed) << NameOf(KindOf(*e));
    }
}

// Each kind of gunman keeps its round: the states it passes through and those it never takes, whether it
// moves, where it fires and reloads, its bursts and its magazine.
TEST_F(SniperEnemyMachineTest, EachKindKeepsItsRound) {
    ShootAtNothing();
    const std::vector<Track> tracks = Watch(40.0);
    struct Expect {
        // States listed in neither set are left open. RELOAD, for example, is neither required of
        // nor forbidden to a covered gunman.
        Kind kind;
        std::set<State> must;
        std::set<State> never;
        bool moves;
    };
    const std::vector<Expect> table = {
        {Kind::Cover,
         {State::MOVE_TO_ATTACK, State::ATTACK, State::MOVE_TO_HIDE, State::HIDE_WAIT},
         {State::BURST_WAIT},
         true},
        {Kind::Coinciding, {State::ATTACK, State::HIDE_WAIT}, {State::MOVE_TO_ATTACK, State::BURST_WAIT}, false},
        {Kind::Open,
         {State::ATTACK, State::WAIT, State::RELOAD},
         {State::MOVE_TO_ATTACK, State::MOVE_TO_HIDE, State::HIDE_WAIT, State::BURST_WAIT},
         false},
        {Kind::Boss,
         {State::ATTACK, State::BURST_WAIT, State::RELOAD, State::MOVE_TO_ATTACK},
         {State::WAIT, State::MOVE_TO_HIDE, State::HIDE_WAIT},
         true},
    };
    for (const Expect& x : table) {
        SCOPED_TRACE(NameOf(x.kind));
        int seen = 0;
        for (size_t i = 0; i < tracks.size(); ++i) {
            const Track& t = tracks[i];
            const InGameSniperEnemy& e = *enemies[i];
            // An enemy that is dead by the end of the watch is skipped, since its record may stop
            // short of a full round. The seen counter makes sure that the kind was still judged at
            // least once.
            if (t.kind != x.kind || !e.IsAlive()) {
                continue;
            }
            ++seen;
            const std::set<State> took(t.states.begin(), t.states.end());
            for (State s : x.must) {
                EXPECT_TRUE(took.count(s) == 1) << "enemy " << i << " never took state " << static_cast<int>(s);
            }
            for (State s : x.never) {
                EXPECT_TRUE(took.count(s) == 0) << "enemy " << i << " took state " << static_cast<int>(s);
            }
            bool moved = false;
            for (const eng::Vector3& p : t.positions) {
                // Measured against the first sample, so an enemy that leaves and comes back still
                // counts as moved.
                moved = moved || !At(p, t.positions.front());
            }
            EXPECT_EQ(moved, x.moves) << "enemy " << i;

            // Shots are counted by the attacks begun: a new ATTACK, or (a boss) its clock started again.
            int shots = 0;
            std::vector<int> bursts; // shots between two waits behind cover, or two pauses of a boss
            for (size_t f = 0; f < t.states.size(); ++f) {
                // A falling clock within ATTACK marks a new attack. With three ATTACK frames at
                // times 0.2, 0.4 and 0.1, the first counts as a begin if the frame before was
                // another state, the second does not, and the third does: two shots.
                const bool begun = t.states[f] == State::ATTACK &&
                                   (f == 0 || t.states[f - 1] != State::ATTACK || t.times[f] < t.times[f - 1]);
                shots += begun ? 1 : 0;
                if (t.states[f] == State::ATTACK && x.kind == Kind::Cover) {
                    EXPECT_TRUE(At(t.positions[f], e.attackPos)) << "a covered gunman fires from the open, frame " << f;
                }
                if (t.states[f] == State::RELOAD && x.kind == Kind::Cover) {
                    EXPECT_TRUE(At(t.positions[f], e.hidePos)) << "a covered gunman reloads in cover, frame " << f;
                }
                // Only the frame that enters one of these states ends a burst. WAIT is not among
                // them, so ATTACK, WAIT, ATTACK, RELOAD gives one burst of two shots.
                const bool pause = f > 0 && t.states[f] != t.states[f - 1] &&
                                   (t.states[f] == State::MOVE_TO_HIDE || t.states[f] == State::BURST_WAIT ||
                                    t.states[f] == State::RELOAD);
                // Without the check for shots, MOVE_TO_HIDE followed by RELOAD would add a burst
                // of zero. Shots after the last pause are never added, so a burst cut off by the
                // end of the watch is not judged.
                if (pause && shots > 0) {
                    bursts.push_back(shots);
                    shots = 0;
                }
            }
            ASSERT_FALSE(bursts.empty()) << "enemy " << i;
            for (int burst : bursts) {
                // A boss must fire exactly its fixed burst, a covered gunman anything from one
                // shot to his burstMax. For coinciding markers it is enough that a burst was seen.
                if (x.kind == Kind::Boss) {
                    EXPECT_EQ(burst, SniperSystem::BossBurstShot) << "enemy " << i;
                } else if (x.kind == Kind::Cover) {
                    EXPECT_GE(burst, 1) << "enemy " << i;
                    EXPECT_LE(burst, e.burstMax) << "enemy " << i;
                }
            }
            if (x.kind == Kind::Open) {
                // In the open the pause is the reload: a whole magazine between two.
                EXPECT_EQ(bursts.front(), e.attackMaxBullet) << "enemy " << i;
            }
        }
        EXPECT_GT(seen, 0) << "the stage holds this kind";
    }
}

// A boss goes through its firing points in order, one per reload.
TEST_F(SniperEnemyMachineTest, ABossMovesToItsNextPointAfterEachReload) {
    InGameSniperEnemy* boss = FirstOf(Kind::Boss);
    ASSERT_NE(boss, nullptr);
    ASSERT_GE(boss->list_BossPos.size(), 2u);
    ShootAtNothing();
    std::vector<int> visited;
    // Ends after three arrivals or 2400 frames, whichever comes first.
    for (int f = 0; f < 60 * 40 && visited.size() < 3; ++f) {
        const State before = boss->attackState;
        game->Step();
        // Leaving MOVE_TO_ATTACK counts as the arrival, so index and position are read in that
        // very frame.
        if (before == State::MOVE_TO_ATTACK && boss->attackState != State::MOVE_TO_ATTACK) {
            visited.push_back(boss->bossPosIdx);
            EXPECT_TRUE(At(boss->transform()->Position(),
                           boss->list_BossPos[static_cast<size_t>(boss->bossPosIdx) % boss->list_BossPos.size()]));
        }
    }
    // Two arrivals are the least that gives a pair to compare. With two firing points, an arrival
    // at index 1 must be followed by one at index 0.
    ASSERT_GE(visited.size(), 2u);
    for (size_t i = 1; i < visited.size(); ++i) {
        EXPECT_EQ(visited[i], (visited[i - 1] + 1) % static_cast<int>(boss->list_BossPos.size()));
    }
}

// A hit that does not kill: a gunman in the open of his cover runs back to it at double speed, a boss
// leaves for its next point faster; the others keep on.
TEST_F(SniperEnemyMachineTest, AHitThatDoesNotKillSendsTheCoveredBackAndTheBossOn) {
    ShootAtNothing();
    struct Case {
        // The test waits for the state in during, hits the enemy and expects after at once; a
        // boost of 1 means the hit does not speed the enemy up.
        Kind kind;
        State during;
        State after;
        float boost;
    };
    const Case cases[] = {
        {Kind::Cover, State::ATTACK, State::MOVE_TO_HIDE, SniperSystem::EnemyHitMoveRate},
        {Kind::Coinciding, State::ATTACK, State::ATTACK, 1.f},
        {Kind::Open, State::WAIT, State::WAIT, 1.f},
        {Kind::Boss, State::ATTACK, State::MOVE_TO_ATTACK, SniperSystem::BossHitMoveRate},
        {Kind::Open, State::RELOAD, State::RELOAD, 1.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(NameOf(c.kind)) + " during " + std::to_string(static_cast<int>(c.during)));
        InGameSniperEnemy* e = FirstOf(c.kind);
        ASSERT_NE(e, nullptr);
        ASSERT_TRUE(game->StepUntil([e, &c] { return e->attackState == c.during; }, 60 * 40));
        // Tough enough to live through the hit.
        e->enemyHP = e->enemyMaxHP = 1000000;
        // Noted before the hit, because the hit itself moves the boss's index on.
        const int target = e->bossPosIdx;
        // No frame is stepped between the hit and the checks, so the new state and speed must be
        // set within this call.
        e->OnHitPart(InGameSniperEnemyHitBox::E_HIT_PART::Tail);
        EXPECT_TRUE(e->IsAlive());
        EXPECT_EQ(e->attackState, c.after);
        EXPECT_FLOAT_EQ(e->moveBoostRate, c.boost);
        if (c.kind == Kind::Boss) {
            // The index wraps around: with two points, a hit at index 1 must give (1 + 1) % 2 = 0.
            EXPECT_EQ(e->bossPosIdx, (target + 1) % static_cast<int>(e->list_BossPos.size()));
        }
    }
}

} // namespace
