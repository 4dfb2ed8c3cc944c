#pragma once

#include "engine/base/BigInteger.h"
#include "engine/core/Engine.h"
#include "game/platform/rules/VsAppsflyerProp.h"
#include "game/platform/rules/VsFirebaseProp.h"
#include "game/platform/rules/VsParameter.h"

#include <string>
#include <string_view>
#include <vector>

class GameRoot;

// The event type of an analytics call.
enum class IngameEventType : int {
    None = 0,
};

// The analytics wrapper: every event of the game goes through AllEvent, which hands it to both back ends in
// order: the app services' analytics (the platform's sinks; on the desktop a JSON-lines log in the data folder)
// and the attribution service. Each back end holds its events until its service is up. One per engine; the
// static calls reach the current engine's.
//   VsAnalyticsProp::AllEvent("launch", VsAnalyticsProp::GetBaseParam());
class VsAnalyticsProp final : public eng::EngineService {
public:
    enum class Analytics : int { Firebase = 0, Appsflyer = 1 };

    // The current engine's wrapper (created on first use); null without an engine.
    static VsAnalyticsProp* Current();

    // Sends one event to both back ends. Without an engine it is dropped with one log line; an empty name is
    // refused. An empty list is an event without parameters.
    static void AllEvent(IngameEventType eventType, std::string_view eventName, const std::vector<VsParameter>& args);
    static void AllEvent(std::string_view eventName, const std::vector<VsParameter>& args = {});
    // AllEvent of the base parameters followed by extra ones. Inside a batch the kept list and its texts go to
    // both back ends as they are, neither copied nor turned into texts again.
    static void AllEventWithBase(std::string_view eventName, const std::vector<VsParameter>& extra);
    // To one back end only.
    static void TargetEvent(Analytics target, IngameEventType eventType, std::string_view eventName,
                            const std::vector<VsParameter>& args);
    // After a purchase: currency code, product id, price, order id, shop item index.
    static void InAppPurchaseEvent(const std::vector<std::string>& args);

    // A new parameter list; unless isEmptyParam it starts with the eleven base parameters every event carries
    // (before the save is loaded each reads 0 or an empty text).
    static std::vector<VsParameter> GetBaseParam(bool isEmptyParam = false);

    // Events raised together by one rule describe one moment of play: a merge grant over five levels logs ten.
    // While a batch is open the base parameters are built once and every event starts from the kept list.
    // What walks every facility record or every board tile (the highest open facility, the rank text, the
    // spawner text) is read once per batch, except that the rank text follows the merge level the Creatures
    // report; every other value is read again for each event. So a batch is for rules that change neither
    // facility records nor board tiles while it is open. Batches nest; the list goes with the outermost.
    class BaseParamBatch {
    public:
        BaseParamBatch();
        ~BaseParamBatch();
        BaseParamBatch(const BaseParamBatch&) = delete;
        BaseParamBatch& operator=(const BaseParamBatch&) = delete;

    private:
        VsAnalyticsProp* prop_;
    };

    // The back end's service is up: what waited goes out, in order.
    static void FirebaseSendReadyLog();
    static void AppsflyerSendReadyLog();

    VsFirebaseProp& FirebaseSink() { return firebase_; }
    VsAppsflyerProp& AppsflyerSink() { return appsflyer_; }

private:
    static VsAnalyticsProp* Checked(std::string_view eventName);
    // The open batch's list, brought up to date for the next event.
    const std::vector<VsParameter>& BatchBaseParam(GameRoot& root);
    // The texts of that list for the attribution back end, made again only when the list changed.
    const VsAppsflyerProp::Texts& BatchBaseTexts();

    // What the open batch's list was built from, beside the list itself.
    struct BatchBase {
        bool valid = false;
        const GameRoot* root = nullptr;
        const void* mode = nullptr;
        int mergeLevel = 0;
        eng::BigInteger meat;
        std::vector<VsParameter> params;
        bool textsValid = false;
        VsAppsflyerProp::Texts texts;
    };

    VsFirebaseProp firebase_;
    VsAppsflyerProp appsflyer_;
    int batchDepth_ = 0;
    BatchBase batchBase_;
};
