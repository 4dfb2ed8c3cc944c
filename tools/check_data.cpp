// Checks the shipped data: every template and scene builds with every field, reference and asset
// address resolved, and every design table loads with its rows and cross-table keys sound. Exit code 1
// when anything is broken.
#include "engine/assets/DataChecker.h"
#include "game/framework/TableChecker.h"
#include "game/root/GameComponents.h"

int main(int argc, char** argv) {
    eng::DataChecker checker;
    checker.SetComponentRegistration(RegisterGameComponents);
    TableChecker::AddTo(checker);
    return checker.Main(argc, argv);
}
