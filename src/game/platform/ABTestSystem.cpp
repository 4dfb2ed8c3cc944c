/*
 * Restores the swapped tables, if tables exist, and clears the parameters.
 */
#include "game/platform/ABTestSystem.h"

#include "game/framework/Tables.h"

void ABTestSystem::Init() {
    if (Tables* tables = Tables::Instance()) {
        tables->RestoreABTables();
    }
    ABTestParameters.clear();
}
