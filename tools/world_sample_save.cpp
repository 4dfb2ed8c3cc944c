// Writes a mid-game idle world save (see WorldSampleSave) into a data folder, for `scripts/run --data-dir`:
//   build/ci/tools/world_sample_save DIR [ASSETS] [--chapter-done] [--chapter N] [--language CODE]
// With --chapter-done every mission of the sample's chapter is cleared; --chapter N puts the sample at the
// start of chapter N instead (no mission cleared), for the screens of later chapters; --language (en, ko, es,
// ja, ru, vi) picks the player's language, so screenshots show each one.
// ASSETS defaults to $PELLORIN_ASSETS, else ./assets.
#include "engine/assets/AssetService.h"
#include "engine/base/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/DataFolder.h"
#include "game/data/MissionData.h"
#include "game/data/StageData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/ConfigEnums.h"
#include "game/framework/TableRowsWorld.h"
#include "game/framework/Tables.h"
#include "game/root/GameComponents.h"
#include "game/root/GameRoot.h"
#include "game/samples/WorldSampleSave.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    bool chapterDone = false;
    std::string language;
    int chapter = 0;
    for (bool more = true; more;) {
        more = false;
        if (argc > 3 && std::string(argv[argc - 2]) == "--chapter") {
            chapter = std::atoi(argv[argc - 1]);
            argc -= 2;
            more = true;
        }
        if (argc > 3 && std::string(argv[argc - 2]) == "--language") {
            language = argv[argc - 1];
            argc -= 2;
            more = true;
        }
        if (argc > 2 && std::string(argv[argc - 1]) == "--chapter-done") {
            chapterDone = true;
            --argc;
            more = true;
        }
    }
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s DATA_DIR [ASSETS_DIR] [--chapter-done] [--chapter N] [--language CODE]\n",
                     argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "world_sample_save: can't make %s: %s\n", folder.c_str(), error.message().c_str());
        return 1;
    }
    eng::DataFolder::SetOverride(folder);
    eng::Engine engine;
    RegisterGameComponents();
    const char* assets = std::getenv("PELLORIN_ASSETS");
    engine.Service<eng::AssetService>().SetRoot(argc == 3 ? argv[2] : (assets != nullptr ? assets : "assets"));
    if (!Tables::CreateNow()) {
        std::fprintf(stderr, "world_sample_save: the design tables could not be read\n");
        return 1;
    }
    GameRoot* root = eng::GameObject::Create("GameRoot")->AddComponent<GameRoot>();
    UserDataSystem& data = root->UserData();
    if (!data.Load()) {
        std::fprintf(stderr, "world_sample_save: the player data could not be set up\n");
        return 1;
    }
    if (chapterDone) {
        WorldSampleSave::FillChapterDone(data, eng::DateTime::NowFromSystem());
    } else {
        WorldSampleSave::Fill(data, eng::DateTime::NowFromSystem());
    }
    if (chapter != 0) {
        const Table<Chapter_InfoData>* chapters = Tables::Instance()->GetTable<Chapter_InfoData>();
        if (chapters == nullptr || chapters->GetData(chapter) == nullptr) {
            std::fprintf(stderr, "world_sample_save: there is no chapter %d\n", chapter);
            return 2;
        }
    }
    if (chapter > 0 && data.CurMode != nullptr) {
        MissionData& missions = data.CurMode->StageData.Missiondata;
        missions.Chapter.SetValue(chapter);
        missions.Chaptermissions.clear();
    }
    if (!language.empty()) {
        data.Language = static_cast<int>(ConfigEnums::LanguageFromName(language));
    }
    data.Save(true);
    // The save is written on the store's writer thread; the answer is only known once it has landed.
    if (!data.WaitForSave() || !std::filesystem::exists(data.GetSaveFilePath())) {
        std::fprintf(stderr, "world_sample_save: nothing was written to %s\n", folder.c_str());
        return 1;
    }
    std::printf("world_sample_save: wrote %s\n", data.GetSaveFilePath().c_str());
    return 0;
}
