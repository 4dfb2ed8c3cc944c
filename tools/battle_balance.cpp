// Plays every stage battle of the shipped tables, skipped, over many seeds with the deck of its chapter, and
// prints how often the deck wins: the numbers to read when the stage curve or the manager stats change.
//   build/ci/tools/battle_balance [ASSETS] [SEEDS] [CHAPTER]
// ASSETS defaults to $PELLORIN_ASSETS, else ./assets; SEEDS to 100. With CHAPTER, every stage meets that
// chapter's deck, which shows how far a player gets without growing.
#include "engine/assets/AssetService.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/DataFolder.h"
#include "game/battle/stage/BattleBalance.h"
#include "game/battle/stage/BattleManager.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/TableRowsManager.h"
#include "game/framework/Tables.h"
#include "game/root/GameComponents.h"
#include "game/root/GameRoot.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    const char* assets = std::getenv("PELLORIN_ASSETS");
    const std::string assetsRoot = argc > 1 ? argv[1] : (assets != nullptr ? assets : "assets");
    const int seeds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 100;
    const int fixedChapter = argc > 3 ? std::atoi(argv[3]) : 0;
    char pattern[] = "/tmp/pellorin-battle-balance-XXXXXX";
    const std::filesystem::path folder = mkdtemp(pattern) != nullptr ? pattern : std::filesystem::temp_directory_path();
    eng::DataFolder::SetOverride(folder);
    eng::Log::SetMinimumLevel(eng::LogLevel::Error);
    int status = 0;
    {
        eng::Engine engine;
        RegisterGameComponents();
        engine.Service<eng::AssetService>().SetRoot(assetsRoot);
        GameRoot* root = nullptr;
        if (!Tables::CreateNow() ||
            !(root = eng::GameObject::Create("GameRoot")->AddComponent<GameRoot>())->UserData().Load()) {
            std::fprintf(stderr, "battle_balance: the tables or the player data could not be read\n");
            status = 1;
        } else {
            root->InitGameSystem();
            const Table<Stage_InfoData>* stages = Tables::Instance()->GetTable<Stage_InfoData>();
            auto* battle = eng::GameObject::Create("BattleManager")->AddComponent<BattleManager>();
            const int count = stages != nullptr ? static_cast<int>(stages->RowCount()) : 0;
            std::printf("stage  chapter  deck (level, promotion)          wins  longest turn\n");
            for (int stage = 1; stage <= count; ++stage) {
                const int chapter =
                    fixedChapter > 0 ? fixedChapter : (stage - 1) / BattleBalance::kStagesPerChapter + 1;
                const BattleBalance::Deck deck = BattleBalance::ChapterDeck(chapter);
                std::string names;
                for (int idx : deck.managers) {
                    names += (names.empty() ? "" : " ") + std::to_string(idx);
                }
                const BattleBalance::StageResult r = BattleBalance::PlayStage(*root, *battle, stage, deck, seeds);
                std::printf("%5d  %7d  %-16s (%2d, %d)  %9.0f%%  %12d\n", stage, chapter, names.c_str(), deck.level,
                            deck.promote, 100.0 * r.wins / std::max(1, r.battles), r.longestTurn);
            }
        }
        Tables::Release();
    }
    eng::DataFolder::SetOverride({});
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    return status;
}
