/*
 * Boots a whole game for each test and brings it to the idle world, then offers helpers to prepare
 * state, open screens, tap buttons and read back what is shown. State is prepared by writing
 * straight into the saved records, past the purchase and level-up rules, so it belongs before the
 * screen that reads it is opened. Screens change only while the game steps, which is why the
 * helpers that wait for one step the game themselves. The read helpers give false or an empty
 * string for a missing object.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/platform/AudioService.h"
#include "engine/platform/NullAudioDevice.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/FacilityData.h"
#include "game/data/ManagerData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/Tables.h"
#include "game/framework/UISystem.h"
#include "game/managers/rules/ManagerSystem.h"
#include "game/root/Loading.h"
#include "game/root/ProjectUtility.h"
#include "game/ui_common/PopupToastmessage.h"
#include "game/world/rules/FacilitySystem.h"
#include "support/game/GameHarness.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

namespace managertest {

// The running game in its idle world with the Gate through the Laboratory built (which unlocks the managers),
// for the manager screens. Screens are opened through the UI system and tapped through the real input.
class ManagerScreenFixture : public ::testing::Test {
protected:
    using CID = ConfigEnums::CurrencyID;
    // Outside the facilities 1 to 7 that SetUp builds, so a test sees the behaviour without it
    // first and calls Build(kDungeon) for the other case.
    static constexpr int kDungeon = 9;

    void SetUp() override {
        ASSERT_TRUE(game.Boot());
        // The stage can exist while the loading screen still covers it, so both are awaited.
        ASSERT_TRUE(game.StepUntil([this] {
            const ::Loading* loading = game.Root().Loading();
            return ProjectUtility::GetIngameStage() != nullptr && loading != nullptr &&
                   !loading->gameObject()->activeSelf();
        }));
        for (int idx : {1, 2, 3, 4, 5, 6, 7}) {
            Build(idx);
        }
        game.Root().UISystem().ClosePopupAll();
        game.StepSeconds(0.5);
    }

    UISystem& UI() { return game.Root().UISystem(); }
    ManagerSystem& Managers() { return game.Root().ManagerSystem(); }
    UserDataSystem& Data() { return game.Data(); }
    StageData& Stage() { return Data().CurMode->StageData; }
    // Sets the balance rather than adding to it: Give(id, 5) on a balance of 100 leaves 5.
    void Give(CID id, int amount) { Stage().CurrencySlot(id).SetValue(eng::BigInteger(amount)); }
    eng::BigInteger Held(CID id) { return Stage().GetCurrency(id); }
    FacilityData& Build(int idx) {
        FacilityData& data = *game.Root().FacilitySystem().GetFacilityData(idx);
        data.Isopen.SetValue(true);
        data.Rank = 1;
        // Only raises the level: 0 becomes 1, while 4 stays 4. The rank is overwritten.
        data.Level = std::max(data.Level, 1);
        return data;
    }
    // Leaves the record's other fields alone and returns it, so a test can go on with Own(2,
    // 1).Isnew = true.
    ManagerData& Own(int idx, int level, int promote = 0, int exp = 0) {
        ManagerData& r = *Managers().GetManagerData(idx);
        r.Level = level;
        r.Promote = promote;
        r.Exp = exp;
        return r;
    }
    // Replaces a shipped table for this game.
    void UseTable(std::string_view name, std::string_view csv) {
        // A failed ASSERT leaves only this helper; the calling test is marked failed but runs on.
        ASSERT_NE(Tables::Instance()->LoadTableText(name, csv, "test"), nullptr) << name;
    }

    // The screen of T once it is open (after its show), else null.
    template <class T>
    T* Opened() {
        T* screen = UI().GetUI<T>();
        // A screen counts as gone once it starts hiding, so Closed() does not wait for the hide to
        // end.
        return screen != nullptr && screen->IsOpen() && !screen->IsHiding() ? screen : nullptr;
    }
    // Opens T, sets it up once loaded, and waits until it shows.
    template <class T>
    T* Open(std::function<void(T*)> setUp = {}) {
        UI().OpenUI<T>(std::move(setUp));
        // A timeout is not reported here; the caller gets null from the last line and has to check
        // it.
        game.StepUntil([this] { return Opened<T>() != nullptr; }, 120);
        game.StepSeconds(0.4);
        return Opened<T>();
    }
    template <class T>
    bool Closed() {
        return game.StepUntil([this] { return Opened<T>() == nullptr; }, 120);
    }
    template <class R>
    bool Tap(const R& ref) {
        return ref.Get() != nullptr && game.Tap(ref->gameObject());
    }
    // The open toast's text, empty without one.
    std::string Toast() {
        game.StepUntil([this] { return Opened<PopupToastmessage>() != nullptr; }, 30);
        PopupToastmessage* toast = Opened<PopupToastmessage>();
        return toast != nullptr && toast->desc ? toast->desc->text() : std::string();
    }
    static bool Shown(const eng::Component* c) { return c != nullptr && c->gameObject()->activeInHierarchy(); }
    template <class R>
    static bool Shown(const R& ref) {
        // The cast selects the pointer overload; a derived pointer would match this template again
        // and fail to compile.
        return Shown(static_cast<const eng::Component*>(ref.Get()));
    }
    static bool ShownObject(const eng::Ref<eng::GameObject>& ref) {
        return ref.Get() != nullptr && ref->activeInHierarchy();
    }
    static std::string SpriteName(const eng::Ref<eng::Image>& image) {
        return image && image->sprite() != nullptr ? image->sprite()->Name() : std::string();
    }
    static std::string TextOf(const eng::Ref<eng::Text>& text) { return text ? text->text() : std::string(); }

    eng::NullAudioDevice& Audio() {
        return dynamic_cast<eng::NullAudioDevice&>(game.Engine().Service<eng::AudioService>().Device());
    }
    // How often a sound key was played so far.
    int Played(std::string_view key) {
        int count = 0;
        for (const eng::NullAudioDevice::OneShot& shot : Audio().OneShots()) {
            // The slash and dot make the key match a whole file name: "upgrade" does not count
            // "/manager_upgrade.".
            if (shot.path.find(std::string("/") + std::string(key) + ".") != std::string::npos) {
                ++count;
            }
        }
        return count;
    }

    gametest::GameHarness game;
};

} // namespace managertest
