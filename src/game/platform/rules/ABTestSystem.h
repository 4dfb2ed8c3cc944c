#pragma once

#include "game/platform/rules/VsParameter.h"
#include "game/root/GameSystem.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

class TableBase;
struct TableColumn;

// AB tests: puts the player in group A or B of an experiment, from Define (so remote values can steer it),
// keeps the group in the save and, for group B, swaps whole tables and single cells for the variants.
class ABTestSystem : public GameSystem {
public:
    // The member name is the Define key stem ("ab_1013_ab" + "_test" / "_key").
    enum class ABTest : int {
        hostage_recharge_ab = 1,
        ab_0528_ab = 2,
        ab_0624_shark_ab = 4,
        ab_0713_ab = 5,
        ab_0805_ab = 6,
        ab_0910_ab = 7,
        ab_1013_ab = 8,
    };

    // One cell an experiment changed, with its text before.
    struct ABTableOverride {
        TableBase* Table = nullptr;
        void* Row = nullptr;
        const TableColumn* Prop = nullptr;
        std::string OriginalValue;
    };

    // First of the systems' Init, because a test may swap the tables the others read. Undoes the last
    // evaluation first, so two calls leave the tables as one does.
    void Init() override;

    bool CheckABTest(ABTest test) const;
    static std::string GetLogKey(ABTest test);
    // The group text of the saved record: "0" not taking part, "A", "B".
    std::string GetLogValue(ABTest test) const;
    static std::string GetLogString(int64_t group);
    static std::string StemOf(ABTest test);

    void SetABTestTableChange(std::string_view key);
    void SetABTestTableValue(std::string_view key);

    // One parameter per test the player takes part in.
    std::vector<VsParameter> ABTestParameters;
    const std::vector<ABTableOverride>& Overrides() const { return abTableOverrides; }

private:
    void CheckABTestInfo(ABTest test, bool isNewPlayer);

    std::map<ABTest, int> activeABTests;
    std::vector<ABTableOverride> abTableOverrides;
};
