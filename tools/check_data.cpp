// Checks the shipped data: every file can be catalogued, every template and scene builds with every field,
// reference and asset address resolved, every settings file reads, the scenes and settings the game names
// exist and are taken, and every design table loads with its rows and cross-table keys sound. Exit code 1
// when anything is broken.
#include "engine/assets/DataChecker.h"
#include "game/framework/TableChecker.h"
#include "game/root/GameComponents.h"
#include "game/root/GameDataChecks.h"

int main(int argc, char** argv) {
    eng::DataChecker checker;
    checker.SetComponentRegistration(RegisterGameComponents);
    GameDataChecks::AddTo(checker);
    TableChecker::AddTo(checker);
    return checker.Main(argc, argv);
}
