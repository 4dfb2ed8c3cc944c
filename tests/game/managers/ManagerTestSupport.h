#pragma once

#include "engine/base/Random.h"
#include "game/data/ManagerData.h"
#include "game/managers/rules/ManagerSystem.h"
#include "game/world/WorldTestSupport.h"
#include "support/engine/ScriptedRandomSource.h"

#include <string>
#include <variant>

namespace managertest {

using CID = ConfigEnums::CurrencyID;

// The idle world's fixture with the manager rules at hand and a random source the test scripts.
class ManagerFixture : public worldtest::WorldFixture {
public:
    void SetUp() override {
        WorldFixture::SetUp();
        eng::Random::SetSource(&random);
    }
    void TearDown() override {
        eng::Random::SetSource(nullptr);
        WorldFixture::TearDown();
    }

    ManagerSystem& Managers() { return root->ManagerSystem(); }
    // The saved record, created when missing.
    ManagerData& Record(int idx) { return *Managers().GetManagerData(idx); }
    // An owned manager at a level and promotion with cards.
    ManagerData& Own(int idx, int level, int promote = 0, int exp = 0) {
        ManagerData& r = Record(idx);
        r.Level = level;
        r.Promote = promote;
        r.Exp = exp;
        return r;
    }
    // The manager rows and the level table of a test, and the system's table maximum read again.
    void UseManagers(const std::string& info, const std::string& upgrade) {
        UseTable("Manager_Info", info);
        UseTable("Manager_Upgrade", upgrade);
        Managers().Init();
    }
    // An analytics parameter as text ("?" when absent).
    static std::string Param(const gametest::SentEvent& e, const std::string& key) {
        for (const VsParameter& p : e.parameters) {
            if (p.key == key) {
                return std::holds_alternative<std::string>(p.value) ? std::get<std::string>(p.value)
                                                                    : std::to_string(std::get<int64_t>(p.value));
            }
        }
        return "?";
    }

    enginetest::ScriptedRandomSource random;
};

} // namespace managertest
