#pragma once

#include <vector>

class BattleManager;
class GameRoot;

// How a fixed deck fares against the stages of the tables in use, every battle skipped and seeded: what the
// designers read when they tune the stage curve. tools/battle_balance prints it for every stage, and a data
// test holds the shipped curve to it.
class BattleBalance {
public:
    struct Deck {
        std::vector<int> managers;
        int level = 1;
        int promote = 0;
    };
    struct StageResult {
        int stage = 0;
        int wins = 0;
        int battles = 0;
        // The turn the longest battle ended in (a draw runs to the turn limit).
        int longestTurn = 0;
    };

    static constexpr int kStagesPerChapter = 10;

    // The deck a player is expected to field through a chapter: the managers the recruit box and the chapter
    // rewards have given by then, at the level and promotion their cards and coin allow.
    static Deck ChapterDeck(int chapter);

    // Plays one stage with seeds 1..seeds on the battle engine given. The player's managers, deck and stage
    // are put back afterwards, so a run leaves the save as it found it.
    static StageResult PlayStage(GameRoot& root, BattleManager& battle, int stage, const Deck& deck, int seeds);
};
