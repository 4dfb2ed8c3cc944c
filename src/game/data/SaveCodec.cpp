#include "game/data/SaveCodec.h"

#include "engine/base/Log.h"
#include "game/data/schema/UserData_generated.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <map>
#include <utility>

namespace fb = flatbuffers;
namespace vd = Vostrand::Data;

namespace {

using Builder = fb::FlatBufferBuilder;

// ---------------------------------------------------------------------------------------------------------------
// Encoding

int64_t Ticks(const eng::DateTime& date) {
    return date.Ticks();
}

fb::Offset<fb::String> Number(Builder& fbb, const eng::BigInteger& value) {
    return fbb.CreateString(value.ToString());
}

fb::Offset<fb::Vector<int32_t>> Ints(Builder& fbb, const std::vector<int>& values) {
    return fbb.CreateVector(values);
}

// Maps are written as vectors of key/value entries, in the map's order.
template <class EntryT, class K, class V, class ValueFn, class CreateFn>
fb::Offset<fb::Vector<fb::Offset<EntryT>>> Map(Builder& fbb, const OrderedMap<K, V>& map, ValueFn value,
                                               CreateFn create) {
    std::vector<fb::Offset<EntryT>> entries;
    entries.reserve(map.size());
    for (const auto& [key, record] : map) {
        const auto valueOffset = value(fbb, record);
        entries.push_back(create(fbb, key, valueOffset));
    }
    return fbb.CreateVector(entries);
}

fb::Offset<vd::MissionValueData> Encode(Builder& fbb, const MissionValueData& in) {
    const auto value = Number(fbb, in.Value);
    vd::MissionValueDataBuilder b(fbb);
    b.add_idx(in.Idx);
    b.add_value(value);
    b.add_isclear(in.Isclear);
    return b.Finish();
}

auto EncodeMissions(Builder& fbb, const OrderedMap<int, MissionValueData>& map) {
    return Map<vd::MissionValueDataEntry>(
        fbb, map, [](Builder& f, const MissionValueData& v) { return Encode(f, v); },
        [](Builder& f, int key, auto value) { return vd::CreateMissionValueDataEntry(f, key, value); });
}

fb::Offset<vd::FacilityData> Encode(Builder& fbb, const FacilityData& in) {
    vd::FacilityDataBuilder b(fbb);
    b.add_idx(in.Idx);
    b.add_isopen(in.Isopen.Value());
    b.add_believercount(in.Believercount.Value());
    b.add_manageridx(in.Manageridx.Value());
    b.add_level(in.Level);
    b.add_rank(in.Rank);
    b.add_buildendtime(Ticks(in.Buildendtime));
    b.add_buildskipcount(in.Buildskipcount);
    b.add_buildskipadscount(in.Buildskipadscount);
    return b.Finish();
}

fb::Offset<vd::MergeTileData> Encode(Builder& fbb, const MergeTileData& in) {
    vd::MergeTileDataBuilder b(fbb);
    b.add_idx(in.Idx);
    b.add_itemidx(in.Itemidx);
    b.add_createcount(in.Createcount);
    b.add_createtime(Ticks(in.Createtime));
    b.add_gemchargecount(in.Gemchargecount);
    b.add_fixitem(in.Fixitem);
    b.add_bubbletime(Ticks(in.Bubbletime));
    b.add_itemcount(in.Itemcount);
    b.add_itemuseidx(in.Itemuseidx);
    b.add_itemusetime(Ticks(in.Itemusetime));
    b.add_itemusestarttime(Ticks(in.Itemusestarttime));
    return b.Finish();
}

auto EncodeTiles(Builder& fbb, const OrderedMap<int, MergeTileData>& map) {
    return Map<vd::MergeTileDataEntry>(
        fbb, map, [](Builder& f, const MergeTileData& v) { return Encode(f, v); },
        [](Builder& f, int key, auto value) { return vd::CreateMergeTileDataEntry(f, key, value); });
}

fb::Offset<vd::MergeMissionData> Encode(Builder& fbb, const MergeMissionData& in) {
    const auto missionvalue = Ints(fbb, in.Missionvalue);
    const auto needidx = Ints(fbb, in.Needrandomitemidx);
    const auto needcount = Ints(fbb, in.Needrandomitemcount);
    vd::MergeMissionDataBuilder b(fbb);
    b.add_missionidx(in.Missionidx.Value());
    b.add_missionvalue(missionvalue);
    b.add_needrandomitemidx(needidx);
    b.add_needrandomitemcount(needcount);
    b.add_endtime(Ticks(in.Endtime));
    return b.Finish();
}

fb::Offset<vd::MergeData> Encode(Builder& fbb, const MergeData& in) {
    const auto tiles = EncodeTiles(fbb, in.Tiledatas);
    const auto inventory = EncodeTiles(fbb, in.Inventorydatas);
    const auto rewardidxs = Ints(fbb, in.Rewardidxs);
    const auto rewarditemidxs = Ints(fbb, in.Rewarditemidxs);
    const auto mission = Encode(fbb, in.Mergemissiondata);
    const auto eventMission = Encode(fbb, in.Mergeeventmissiondata);
    const auto quests = Map<vd::MergeQuestDataEntry>(
        fbb, in.Mergequestdata,
        [](Builder& f, const MergeQuestData& v) { return vd::CreateMergeQuestData(f, v.Idx, v.Value, v.Isclear); },
        [](Builder& f, int key, auto value) { return vd::CreateMergeQuestDataEntry(f, key, value); });
    const auto bestiary = Map<vd::MergeBestiaryDataEntry>(
        fbb, in.Bestiarydata,
        [](Builder& f, const MergeBestiaryData& v) { return vd::CreateMergeBestiaryData(f, v.Idx, v.Isreward); },
        [](Builder& f, int key, auto value) { return vd::CreateMergeBestiaryDataEntry(f, key, value); });
    const auto itemshop = Map<vd::MergeItemShopDataEntry>(
        fbb, in.Itemshopdata,
        [](Builder& f, const MergeItemShopData& v) { return vd::CreateMergeItemShopData(f, v.Idx, v.Buycount); },
        [](Builder& f, int key, auto value) { return vd::CreateMergeItemShopDataEntry(f, key, value); });
    vd::MergeDataBuilder b(fbb);
    b.add_level(in.Level.Value());
    b.add_exp(in.Exp.Value());
    b.add_tilecount(in.Tilecount);
    b.add_tiledatas(tiles);
    b.add_inventorydatas(inventory);
    b.add_inventorycount(in.Inventorycount);
    b.add_rewardidxs(rewardidxs);
    b.add_rewarditemidxs(rewarditemidxs);
    b.add_mergemissiondata(mission);
    b.add_mergeeventmissiondata(eventMission);
    b.add_missionidx(in.Missionidx.Value());
    b.add_missionvalue(in.Missionvalue);
    b.add_missionneeditemidx(in.Missionneeditemidx);
    b.add_missionneeditemcount(in.Missionneeditemcount);
    b.add_mergequestidx(in.Mergequestidx);
    b.add_mergequestdata(quests);
    b.add_managerkeymergecount(in.Managerkeymergecount);
    b.add_mergecount(in.Mergecount);
    b.add_mergecountmission(in.Mergecountmission);
    b.add_totalmergecount(in.Totalmergecount);
    b.add_bestiarydata(bestiary);
    b.add_adschargecount(in.Adschargecount.Value());
    b.add_adschargecooltime(Ticks(in.Adschargecooltime));
    b.add_bubbleadscount(in.Bubbleadscount);
    b.add_bubbleadscooltime(Ticks(in.Bubbleadscooltime));
    b.add_itemshopdata(itemshop);
    b.add_itemshopweeklytime(Ticks(in.Itemshopweeklytime));
    return b.Finish();
}

fb::Offset<vd::StageData> Encode(Builder& fbb, const StageData& in) {
    const auto currencies = Map<vd::CurrencyEntry>(
        fbb, in.Currencydata, [](Builder& f, const StageData::Amount& v) { return Number(f, v.Value()); },
        [](Builder& f, int key, auto value) { return vd::CreateCurrencyEntry(f, key, value); });
    const auto chapterMissions = EncodeMissions(fbb, in.Missiondata.Chaptermissions);
    const auto missions = vd::CreateMissionData(fbb, in.Missiondata.Chapter.Value(), chapterMissions);
    const auto taskMissions = vd::CreateTaskMissionData(fbb, EncodeMissions(fbb, in.Taskmissiondata.Taskmissions));
    const auto facilities = Map<vd::FacilityDataEntry>(
        fbb, in.Facilitydata, [](Builder& f, const FacilityData& v) { return Encode(f, v); },
        [](Builder& f, int key, auto value) { return vd::CreateFacilityDataEntry(f, key, value); });
    const FollowerCampData& camp = in.Followercampdata;
    const auto followerCamp = vd::CreateFollowerCampData(fbb, camp.Followercount.Value(), Ticks(camp.Refreshtime),
                                                         camp.Adscount, camp.Gemcount, Ticks(camp.Adsrefreshtime));
    const auto merge = Encode(fbb, in.Mergedata);
    const BattleData& battle = in.Battledata;
    const auto deck = Ints(fbb, battle.Battledeck);
    const auto battleData = vd::CreateBattleData(fbb, battle.Stage, battle.Speed, deck, battle.Totalbattlecount,
                                                 battle.Sweepfreecount, battle.Sweepadscount, battle.Sweepgemcount,
                                                 battle.Sweeptotalcount, Ticks(battle.Sweepadscooltime));
    const auto buffs = Map<vd::AdsBuffDataEntry>(
        fbb, in.Adsdata.Adsbuffs,
        [](Builder& f, const AdsBuffData& v) {
            return vd::CreateAdsBuffData(f, v.Idx, v.Count, v.Totalcount, Ticks(v.Bufftime), Ticks(v.Cooltime),
                                         v.Isfree);
        },
        [](Builder& f, int key, auto value) { return vd::CreateAdsBuffDataEntry(f, key, value); });
    const auto ads = vd::CreateAdsData(fbb, buffs);
    vd::StageDataBuilder b(fbb);
    b.add_currencydata(currencies);
    b.add_believercount(in.Believercount.Value());
    b.add_missiondata(missions);
    b.add_taskmissiondata(taskMissions);
    b.add_facilitydata(facilities);
    b.add_followercampdata(followerCamp);
    b.add_mergedata(merge);
    b.add_battledata(battleData);
    b.add_adsdata(ads);
    return b.Finish();
}

fb::Offset<vd::ShopData> Encode(Builder& fbb, const ShopData& in) {
    const auto tradelist = Ints(fbb, in.Tradelist);
    const auto tradebuylist = Ints(fbb, in.Tradebuylist);
    const auto subscriptions = Map<vd::SubscribePackageDataEntry>(
        fbb, in.Subscribepackage,
        [](Builder& f, const SubscribePackageData& v) {
            return vd::CreateSubscribePackageData(f, v.Idx, v.Isreward, Ticks(v.Starttime), Ticks(v.Endtime));
        },
        [](Builder& f, int key, auto value) { return vd::CreateSubscribePackageDataEntry(f, key, value); });
    const auto interstitials = Ints(fbb, in.Interstitialadcount);
    vd::ShopDataBuilder b(fbb);
    b.add_adsgemcount(in.Adsgemcount.Value());
    b.add_adsgemrecycletime(Ticks(in.Adsgemrecycletime));
    b.add_free1mrewardrecycletime(Ticks(in.Free1mrewardrecycletime));
    b.add_ads2mrewardcount(in.Ads2mrewardcount.Value());
    b.add_tradelist(tradelist);
    b.add_tradebuylist(tradebuylist);
    b.add_traderecycletime(Ticks(in.Traderecycletime));
    b.add_traderefreshtime(Ticks(in.Traderefreshtime));
    b.add_subscribepackage(subscriptions);
    b.add_interstitialadcount(interstitials);
    b.add_interstitialadshowtime(Ticks(in.Interstitialadshowtime));
    b.add_mergerewardadcount(in.Mergerewardadcount);
    b.add_adsupplyfacilityadcount(in.Adsupplyfacilityadcount);
    b.add_adsupplycontractadcount(in.Adsupplycontractadcount);
    return b.Finish();
}

fb::Offset<vd::SniperData> Encode(Builder& fbb, const SniperData& in) {
    const auto weapons = Map<vd::SniperWeaponDataEntry>(
        fbb, in.Weapondata,
        [](Builder& f, const SniperWeaponData& v) {
            return vd::CreateSniperWeaponData(f, v.Idx, v.Level, v.Partscount, v.Isopen);
        },
        [](Builder& f, int key, auto value) { return vd::CreateSniperWeaponDataEntry(f, key, value); });
    const auto pass = Map<vd::SniperPassDataEntry>(
        fbb, in.Passdata,
        [](Builder& f, const SniperPassData& v) {
            return vd::CreateSniperPassData(f, v.Idx, v.Isfree, v.Ispre, v.Isvip);
        },
        [](Builder& f, int key, auto value) { return vd::CreateSniperPassDataEntry(f, key, value); });
    vd::SniperDataBuilder b(fbb);
    b.add_stage(in.Stage);
    b.add_maxstage(in.Maxstage);
    b.add_equipweaponidx(in.Equipweaponidx);
    b.add_weapondata(weapons);
    b.add_passdata(pass);
    b.add_nodeupgradeidx(in.Nodeupgradeidx.Value());
    b.add_nodeupgradegemcount(in.Nodeupgradegemcount);
    b.add_ticketchargetime(Ticks(in.Ticketchargetime));
    b.add_ticketgemcount(in.Ticketgemcount);
    b.add_ticketadscount(in.Ticketadscount);
    b.add_ticketadschargetime(Ticks(in.Ticketadschargetime));
    b.add_rewardadscount(in.Rewardadscount);
    b.add_rewardadschargetime(Ticks(in.Rewardadschargetime));
    b.add_rewardgemcount(in.Rewardgemcount);
    return b.Finish();
}

fb::Offset<vd::SeasonalSeasonData> Encode(Builder& fbb, const SeasonalSeasonData& in) {
    const auto score = Number(fbb, in.Milestonescore.Value());
    const auto currency = Map<vd::SeasonalCurrencyDataEntry>(
        fbb, in.Currency,
        [](Builder& f, const SeasonalCurrencyData& v) {
            const auto value = Number(f, v.Value.Value());
            return vd::CreateSeasonalCurrencyData(f, v.Idx, value);
        },
        [](Builder& f, int key, auto value) { return vd::CreateSeasonalCurrencyDataEntry(f, key, value); });
    const auto missionEntries = Map<vd::SeasonalMissionValueDataEntry>(
        fbb, in.Missiondata.Missions,
        [](Builder& f, const SeasonalMissionValueData& v) {
            const auto value = Number(f, v.Value);
            return vd::CreateSeasonalMissionValueData(f, v.Idx, value, v.Isclear);
        },
        [](Builder& f, int key, auto value) { return vd::CreateSeasonalMissionValueDataEntry(f, key, value); });
    const auto missions = vd::CreateSeasonalMissionData(fbb, in.Missiondata.Clearcount, missionEntries);
    const auto managers = Map<vd::SeasonalManagerDataEntry>(
        fbb, in.Managerdata,
        [](Builder& f, const SeasonalManagerData& v) {
            return vd::CreateSeasonalManagerData(f, v.Idx, v.Level, v.Cardcount, Ticks(v.Cointaketime));
        },
        [](Builder& f, int key, auto value) { return vd::CreateSeasonalManagerDataEntry(f, key, value); });
    const auto facilities = Map<vd::SeasonalFacilityDataEntry>(
        fbb, in.Facilitydata,
        [](Builder& f, const SeasonalFacilityData& v) {
            return vd::CreateSeasonalFacilityData(f, v.Idx, v.Level, v.Enforcelevel, v.Cardcount, v.Isauto);
        },
        [](Builder& f, int key, auto value) { return vd::CreateSeasonalFacilityDataEntry(f, key, value); });
    const auto packages = Map<vd::SeasonalPackageDataEntry>(
        fbb, in.Packagedata,
        [](Builder& f, const SeasonalPackageData& v) {
            return vd::CreateSeasonalPackageData(f, v.Idx, v.Buycount, v.Daycount, v.Reshowcount, Ticks(v.Opentime),
                                                 Ticks(v.Endtime), Ticks(v.Dayresettime));
        },
        [](Builder& f, int key, auto value) { return vd::CreateSeasonalPackageDataEntry(f, key, value); });
    vd::SeasonalSeasonDataBuilder b(fbb);
    b.add_seasonidx(in.Seasonidx);
    b.add_themeidx(in.Themeidx);
    b.add_entertime(Ticks(in.Entertime));
    b.add_lastplaytime(Ticks(in.Lastplaytime));
    b.add_playtime(in.Playtime);
    b.add_steptime(in.Steptime);
    b.add_laststepreward(in.Laststepreward);
    b.add_isrewardreceived(in.Isrewardreceived);
    b.add_milestonescore(score);
    b.add_currency(currency);
    b.add_missiondata(missions);
    b.add_moneysupplycount(in.Moneysupplycount);
    b.add_moneysupplyresettime(Ticks(in.Moneysupplyresettime));
    b.add_moneysupplytime(Ticks(in.Moneysupplytime));
    b.add_coinsupplylevel(in.Coinsupplylevel);
    b.add_coinsupplycount(in.Coinsupplycount);
    b.add_coinsupplytime(Ticks(in.Coinsupplytime));
    b.add_boxadscount(in.Boxadscount);
    b.add_boxadsresettime(Ticks(in.Boxadsresettime));
    b.add_freeboxtime(Ticks(in.Freeboxtime));
    b.add_managerdata(managers);
    b.add_facilitydata(facilities);
    b.add_packagedata(packages);
    return b.Finish();
}

fb::Offset<vd::SeasonalData> Encode(Builder& fbb, const SeasonalData& in) {
    const auto cur = Encode(fbb, in.Curseason);
    const auto prev = Encode(fbb, in.Prevseason);
    const auto history = Map<vd::SeasonalPackageHistoryDataEntry>(
        fbb, in.Packagehistory,
        [](Builder& f, const SeasonalPackageHistoryData& v) {
            std::vector<fb::Offset<vd::SeasonalPackageBuyData>> buys;
            buys.reserve(v.Packages.size());
            for (const SeasonalPackageBuyData& buy : v.Packages) {
                buys.push_back(vd::CreateSeasonalPackageBuyData(f, buy.Shopidx, buy.Buycount));
            }
            const auto packages = f.CreateVector(buys);
            return vd::CreateSeasonalPackageHistoryData(f, v.Idx, v.Themeidx, packages);
        },
        [](Builder& f, int key, auto value) { return vd::CreateSeasonalPackageHistoryDataEntry(f, key, value); });
    return vd::CreateSeasonalData(fbb, cur, prev, in.Joincount, history, Ticks(in.Freeboxtime));
}

// ---------------------------------------------------------------------------------------------------------------
// Decoding. The verifier has already checked every offset; from here on only values can be wrong.

// Counts what had to be clamped so a damaged save logs one line per kind, not one per value.
class Clamps {
public:
    void Note(const char* what) { ++counts_[what]; }
    void Report() const {
        for (const auto& [what, count] : counts_) {
            eng::Log::Warning("Save: " + std::string(what) + " (" + std::to_string(count) + "x) while loading");
        }
    }

private:
    std::map<std::string, int> counts_;
};

int NonNegative(int value, Clamps& clamps) {
    if (value < 0) {
        clamps.Note("negative count set to 0");
        return 0;
    }
    return value;
}

int64_t NonNegative64(int64_t value, Clamps& clamps) {
    if (value < 0) {
        clamps.Note("negative count set to 0");
        return 0;
    }
    return value;
}

int AtLeast(int value, int minimum, Clamps& clamps) {
    if (value < minimum) {
        clamps.Note("index below its first value raised");
        return minimum;
    }
    return value;
}

eng::DateTime Date(int64_t ticks, Clamps& clamps) {
    if (ticks < 0 || ticks > eng::DateTime::MaxTicks) {
        clamps.Note("date outside the calendar clamped");
        ticks = std::clamp<int64_t>(ticks, 0, eng::DateTime::MaxTicks);
    }
    return eng::DateTime(ticks);
}

eng::BigInteger Number(const fb::String* text, Clamps& clamps) {
    if (text == nullptr || text->size() == 0) {
        return {};
    }
    if (text->size() > SaveCodec::kMaxNumberDigits) {
        clamps.Note("overlong number read as 0");
        return {};
    }
    eng::BigInteger value;
    if (!eng::BigInteger::TryParse(text->string_view(), value)) {
        clamps.Note("unreadable number read as 0");
        return {};
    }
    return value;
}

eng::BigInteger NonNegativeNumber(const fb::String* text, Clamps& clamps) {
    eng::BigInteger value = Number(text, clamps);
    if (value.IsNegative()) {
        clamps.Note("negative amount set to 0");
        return {};
    }
    return value;
}

bool Text(const fb::String* text, std::string& out, Clamps& clamps) {
    if (text == nullptr) {
        return false;
    }
    if (text->size() > SaveCodec::kMaxTextBytes) {
        clamps.Note("overlong text dropped");
        return false;
    }
    out.assign(text->data(), text->size());
    return true;
}

template <class T>
std::size_t Count(const fb::Vector<T>* vector, Clamps& clamps) {
    if (vector == nullptr) {
        return 0;
    }
    if (vector->size() > SaveCodec::kMaxEntries) {
        clamps.Note("overlong list cut");
        return SaveCodec::kMaxEntries;
    }
    return vector->size();
}

std::vector<int> Ints(const fb::Vector<int32_t>* vector, Clamps& clamps) {
    std::vector<int> out;
    const std::size_t n = Count(vector, clamps);
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        out.push_back(vector->Get(static_cast<fb::uoffset_t>(i)));
    }
    return out;
}

template <class EntryT, class V, class ValueFn>
void Map(const fb::Vector<fb::Offset<EntryT>>* entries, OrderedMap<int, V>& out, Clamps& clamps, ValueFn decode) {
    const std::size_t n = Count(entries, clamps);
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const EntryT* entry = entries->Get(static_cast<fb::uoffset_t>(i));
        if (entry == nullptr) {
            continue;
        }
        V value;
        if (entry->value() != nullptr) {
            decode(*entry->value(), value);
        }
        if (!out.TryAdd(entry->key(), std::move(value))) {
            clamps.Note("duplicate key dropped");
        }
    }
}

void Decode(const vd::MissionValueData& in, MissionValueData& out, Clamps& clamps) {
    out.Idx = in.idx();
    out.Value = Number(in.value(), clamps);
    out.Isclear = in.isclear();
}

void DecodeMissions(const fb::Vector<fb::Offset<vd::MissionValueDataEntry>>* in, OrderedMap<int, MissionValueData>& out,
                    Clamps& clamps) {
    Map(in, out, clamps, [&](const vd::MissionValueData& v, MissionValueData& o) { Decode(v, o, clamps); });
}

void Decode(const vd::FacilityData& in, FacilityData& out, Clamps& clamps) {
    out.Idx = in.idx();
    out.Isopen.SetValue(in.isopen());
    out.Believercount.SetValue(NonNegative(in.believercount(), clamps));
    out.Manageridx.SetValue(in.manageridx());
    out.Level = NonNegative(in.level(), clamps);
    out.Rank = NonNegative(in.rank(), clamps);
    out.Buildendtime = Date(in.buildendtime(), clamps);
    out.Buildskipcount = NonNegative(in.buildskipcount(), clamps);
    out.Buildskipadscount = NonNegative(in.buildskipadscount(), clamps);
}

void Decode(const vd::MergeTileData& in, MergeTileData& out, Clamps& clamps) {
    // -1 means empty for these indices; anything lower can only be damage.
    out.SetData(AtLeast(in.idx(), -1, clamps), AtLeast(in.itemidx(), -1, clamps), NonNegative(in.createcount(), clamps),
                Date(in.createtime(), clamps), NonNegative(in.gemchargecount(), clamps), in.fixitem(),
                Date(in.bubbletime(), clamps), NonNegative(in.itemcount(), clamps),
                AtLeast(in.itemuseidx(), -1, clamps), Date(in.itemusetime(), clamps),
                Date(in.itemusestarttime(), clamps));
}

void DecodeTiles(const fb::Vector<fb::Offset<vd::MergeTileDataEntry>>* in, OrderedMap<int, MergeTileData>& out,
                 Clamps& clamps) {
    Map(in, out, clamps, [&](const vd::MergeTileData& v, MergeTileData& o) { Decode(v, o, clamps); });
}

void Decode(const vd::MergeMissionData& in, MergeMissionData& out, Clamps& clamps) {
    out.Missionidx.SetValue(in.missionidx());
    out.Missionvalue = Ints(in.missionvalue(), clamps);
    out.Needrandomitemidx = Ints(in.needrandomitemidx(), clamps);
    out.Needrandomitemcount = Ints(in.needrandomitemcount(), clamps);
    out.Endtime = Date(in.endtime(), clamps);
}

void Decode(const vd::MergeData& in, MergeData& out, Clamps& clamps) {
    out.Level.SetValue(AtLeast(in.level(), 1, clamps));
    out.Exp.SetValue(NonNegative(in.exp(), clamps));
    out.Tilecount = NonNegative(in.tilecount(), clamps);
    DecodeTiles(in.tiledatas(), out.Tiledatas, clamps);
    DecodeTiles(in.inventorydatas(), out.Inventorydatas, clamps);
    out.Inventorycount = NonNegative(in.inventorycount(), clamps);
    out.Rewardidxs = Ints(in.rewardidxs(), clamps);
    out.Rewarditemidxs = Ints(in.rewarditemidxs(), clamps);
    if (in.mergemissiondata() != nullptr) {
        Decode(*in.mergemissiondata(), out.Mergemissiondata, clamps);
    }
    if (in.mergeeventmissiondata() != nullptr) {
        Decode(*in.mergeeventmissiondata(), out.Mergeeventmissiondata, clamps);
    }
    out.Missionidx.SetValue(in.missionidx());
    out.Missionvalue = in.missionvalue();
    out.Missionneeditemidx = in.missionneeditemidx();
    out.Missionneeditemcount = in.missionneeditemcount();
    out.Mergequestidx = in.mergequestidx();
    Map(in.mergequestdata(), out.Mergequestdata, clamps, [&](const vd::MergeQuestData& v, MergeQuestData& o) {
        o.Idx = v.idx();
        o.Value = NonNegative(v.value(), clamps);
        o.Isclear = v.isclear();
    });
    out.Managerkeymergecount = NonNegative(in.managerkeymergecount(), clamps);
    out.Mergecount = NonNegative(in.mergecount(), clamps);
    out.Mergecountmission = NonNegative(in.mergecountmission(), clamps);
    out.Totalmergecount = NonNegative(in.totalmergecount(), clamps);
    Map(in.bestiarydata(), out.Bestiarydata, clamps, [](const vd::MergeBestiaryData& v, MergeBestiaryData& o) {
        o.Idx = v.idx();
        o.Isreward = v.isreward();
    });
    out.Adschargecount.SetValue(NonNegative(in.adschargecount(), clamps));
    out.Adschargecooltime = Date(in.adschargecooltime(), clamps);
    out.Bubbleadscount = NonNegative(in.bubbleadscount(), clamps);
    out.Bubbleadscooltime = Date(in.bubbleadscooltime(), clamps);
    Map(in.itemshopdata(), out.Itemshopdata, clamps, [&](const vd::MergeItemShopData& v, MergeItemShopData& o) {
        o.Idx = v.idx();
        o.Buycount = NonNegative(v.buycount(), clamps);
    });
    out.Itemshopweeklytime = Date(in.itemshopweeklytime(), clamps);
}

constexpr int kMaxCurrencyIdx = 999;
constexpr int kCohesionCap = 100;

void Decode(const vd::StageData& in, StageData& out, Clamps& clamps) {
    const std::size_t currencies = Count(in.currencydata(), clamps);
    for (std::size_t i = 0; i < currencies; ++i) {
        const vd::CurrencyEntry* entry = in.currencydata()->Get(static_cast<fb::uoffset_t>(i));
        if (entry == nullptr) {
            continue;
        }
        if (entry->key() <= 0 || entry->key() > kMaxCurrencyIdx) {
            clamps.Note("currency with an impossible index dropped");
            continue;
        }
        eng::BigInteger amount = NonNegativeNumber(entry->value(), clamps);
        if (entry->key() == static_cast<int>(ConfigEnums::CurrencyID::Cohesion) && amount > kCohesionCap) {
            clamps.Note("cohesion above its cap lowered");
            amount = kCohesionCap;
        }
        if (!out.Currencydata.TryAdd(entry->key(), StageData::Amount(std::move(amount)))) {
            clamps.Note("duplicate key dropped");
        }
    }
    out.Believercount.SetValue(NonNegative(in.believercount(), clamps));
    if (const vd::MissionData* missions = in.missiondata()) {
        out.Missiondata.Chapter.SetValue(AtLeast(missions->chapter(), 1, clamps));
        DecodeMissions(missions->chaptermissions(), out.Missiondata.Chaptermissions, clamps);
    }
    if (const vd::TaskMissionData* tasks = in.taskmissiondata()) {
        DecodeMissions(tasks->taskmissions(), out.Taskmissiondata.Taskmissions, clamps);
    }
    Map(in.facilitydata(), out.Facilitydata, clamps,
        [&](const vd::FacilityData& v, FacilityData& o) { Decode(v, o, clamps); });
    if (const vd::FollowerCampData* camp = in.followercampdata()) {
        FollowerCampData& o = out.Followercampdata;
        o.Followercount.SetValue(NonNegative(camp->followercount(), clamps));
        o.Refreshtime = Date(camp->refreshtime(), clamps);
        o.Adscount = NonNegative(camp->adscount(), clamps);
        o.Gemcount = NonNegative(camp->gemcount(), clamps);
        o.Adsrefreshtime = Date(camp->adsrefreshtime(), clamps);
    }
    if (in.mergedata() != nullptr) {
        Decode(*in.mergedata(), out.Mergedata, clamps);
    }
    if (const vd::BattleData* battle = in.battledata()) {
        BattleData& o = out.Battledata;
        o.Stage = AtLeast(battle->stage(), 1, clamps);
        o.Speed = AtLeast(battle->speed(), 1, clamps);
        o.Battledeck = Ints(battle->battledeck(), clamps);
        o.Totalbattlecount = NonNegative(battle->totalbattlecount(), clamps);
        o.Sweepfreecount = NonNegative(battle->sweepfreecount(), clamps);
        o.Sweepadscount = NonNegative(battle->sweepadscount(), clamps);
        o.Sweepgemcount = NonNegative(battle->sweepgemcount(), clamps);
        o.Sweeptotalcount = NonNegative(battle->sweeptotalcount(), clamps);
        o.Sweepadscooltime = Date(battle->sweepadscooltime(), clamps);
    }
    if (const vd::AdsData* ads = in.adsdata()) {
        Map(ads->adsbuffs(), out.Adsdata.Adsbuffs, clamps, [&](const vd::AdsBuffData& v, AdsBuffData& o) {
            o.Idx = v.idx();
            o.Count = NonNegative(v.count(), clamps);
            o.Totalcount = NonNegative(v.totalcount(), clamps);
            o.Bufftime = Date(v.bufftime(), clamps);
            o.Cooltime = Date(v.cooltime(), clamps);
            o.Isfree = v.isfree();
        });
    }
}

void Decode(const vd::ShopData& in, ShopData& out, Clamps& clamps) {
    out.Adsgemcount.SetValue(NonNegative(in.adsgemcount(), clamps));
    out.Adsgemrecycletime = Date(in.adsgemrecycletime(), clamps);
    out.Free1mrewardrecycletime = Date(in.free1mrewardrecycletime(), clamps);
    out.Ads2mrewardcount.SetValue(NonNegative(in.ads2mrewardcount(), clamps));
    out.Tradelist = Ints(in.tradelist(), clamps);
    out.Tradebuylist = Ints(in.tradebuylist(), clamps);
    out.Traderecycletime = Date(in.traderecycletime(), clamps);
    out.Traderefreshtime = Date(in.traderefreshtime(), clamps);
    Map(in.subscribepackage(), out.Subscribepackage, clamps,
        [&](const vd::SubscribePackageData& v, SubscribePackageData& o) {
            o.Idx = v.idx();
            o.Isreward = v.isreward();
            o.Starttime = Date(v.starttime(), clamps);
            o.Endtime = Date(v.endtime(), clamps);
        });
    out.Interstitialadcount = Ints(in.interstitialadcount(), clamps);
    out.Interstitialadshowtime = Date(in.interstitialadshowtime(), clamps);
    out.Mergerewardadcount = NonNegative(in.mergerewardadcount(), clamps);
    out.Adsupplyfacilityadcount = NonNegative(in.adsupplyfacilityadcount(), clamps);
    out.Adsupplycontractadcount = NonNegative(in.adsupplycontractadcount(), clamps);
}

void Decode(const vd::SniperData& in, SniperData& out, Clamps& clamps) {
    out.Stage = AtLeast(in.stage(), 1, clamps);
    out.Maxstage = NonNegative(in.maxstage(), clamps);
    out.Equipweaponidx = AtLeast(in.equipweaponidx(), 1, clamps);
    Map(in.weapondata(), out.Weapondata, clamps, [&](const vd::SniperWeaponData& v, SniperWeaponData& o) {
        o.Idx = v.idx();
        o.Level = NonNegative(v.level(), clamps);
        o.Partscount = NonNegative(v.partscount(), clamps);
        o.Isopen = v.isopen();
    });
    Map(in.passdata(), out.Passdata, clamps, [](const vd::SniperPassData& v, SniperPassData& o) {
        o.Idx = v.idx();
        o.Isfree = v.isfree();
        o.Ispre = v.ispre();
        o.Isvip = v.isvip();
    });
    out.Nodeupgradeidx.SetValue(NonNegative(in.nodeupgradeidx(), clamps));
    out.Nodeupgradegemcount = NonNegative(in.nodeupgradegemcount(), clamps);
    out.Ticketchargetime = Date(in.ticketchargetime(), clamps);
    out.Ticketgemcount = NonNegative(in.ticketgemcount(), clamps);
    out.Ticketadscount = NonNegative(in.ticketadscount(), clamps);
    out.Ticketadschargetime = Date(in.ticketadschargetime(), clamps);
    out.Rewardadscount = NonNegative(in.rewardadscount(), clamps);
    out.Rewardadschargetime = Date(in.rewardadschargetime(), clamps);
    out.Rewardgemcount = NonNegative(in.rewardgemcount(), clamps);
}

void Decode(const vd::SeasonalSeasonData& in, SeasonalSeasonData& out, Clamps& clamps) {
    out.Seasonidx = NonNegative(in.seasonidx(), clamps);
    out.Themeidx = NonNegative(in.themeidx(), clamps);
    out.Entertime = Date(in.entertime(), clamps);
    out.Lastplaytime = Date(in.lastplaytime(), clamps);
    out.Playtime = NonNegative(in.playtime(), clamps);
    out.Steptime = NonNegative(in.steptime(), clamps);
    out.Laststepreward = NonNegative(in.laststepreward(), clamps);
    out.Isrewardreceived = in.isrewardreceived();
    out.Milestonescore.SetValue(NonNegativeNumber(in.milestonescore(), clamps));
    Map(in.currency(), out.Currency, clamps, [&](const vd::SeasonalCurrencyData& v, SeasonalCurrencyData& o) {
        o.Idx = v.idx();
        o.Value.SetValue(NonNegativeNumber(v.value(), clamps));
    });
    if (const vd::SeasonalMissionData* missions = in.missiondata()) {
        out.Missiondata.Clearcount = NonNegative(missions->clearcount(), clamps);
        Map(missions->missions(), out.Missiondata.Missions, clamps,
            [&](const vd::SeasonalMissionValueData& v, SeasonalMissionValueData& o) {
                o.Idx = v.idx();
                o.Value = Number(v.value(), clamps);
                o.Isclear = v.isclear();
            });
    }
    out.Moneysupplycount = NonNegative(in.moneysupplycount(), clamps);
    out.Moneysupplyresettime = Date(in.moneysupplyresettime(), clamps);
    out.Moneysupplytime = Date(in.moneysupplytime(), clamps);
    out.Coinsupplylevel = NonNegative(in.coinsupplylevel(), clamps);
    out.Coinsupplycount = NonNegative(in.coinsupplycount(), clamps);
    out.Coinsupplytime = Date(in.coinsupplytime(), clamps);
    out.Boxadscount = NonNegative(in.boxadscount(), clamps);
    out.Boxadsresettime = Date(in.boxadsresettime(), clamps);
    out.Freeboxtime = Date(in.freeboxtime(), clamps);
    Map(in.managerdata(), out.Managerdata, clamps, [&](const vd::SeasonalManagerData& v, SeasonalManagerData& o) {
        o.Idx = v.idx();
        o.Level = NonNegative(v.level(), clamps);
        o.Cardcount = NonNegative(v.cardcount(), clamps);
        o.Cointaketime = Date(v.cointaketime(), clamps);
    });
    Map(in.facilitydata(), out.Facilitydata, clamps, [&](const vd::SeasonalFacilityData& v, SeasonalFacilityData& o) {
        o.Idx = v.idx();
        o.Level = NonNegative(v.level(), clamps);
        o.Enforcelevel = NonNegative(v.enforcelevel(), clamps);
        o.Cardcount = NonNegative(v.cardcount(), clamps);
        o.Isauto = v.isauto();
    });
    Map(in.packagedata(), out.Packagedata, clamps, [&](const vd::SeasonalPackageData& v, SeasonalPackageData& o) {
        o.Idx = v.idx();
        o.Buycount = NonNegative(v.buycount(), clamps);
        o.Daycount = NonNegative(v.daycount(), clamps);
        o.Reshowcount = NonNegative(v.reshowcount(), clamps);
        o.Opentime = Date(v.opentime(), clamps);
        o.Endtime = Date(v.endtime(), clamps);
        o.Dayresettime = Date(v.dayresettime(), clamps);
    });
}

void Decode(const vd::SeasonalData& in, SeasonalData& out, Clamps& clamps) {
    if (in.curseason() != nullptr) {
        Decode(*in.curseason(), out.Curseason, clamps);
    }
    if (in.prevseason() != nullptr) {
        Decode(*in.prevseason(), out.Prevseason, clamps);
    }
    out.Joincount = NonNegative(in.joincount(), clamps);
    Map(in.packagehistory(), out.Packagehistory, clamps,
        [&](const vd::SeasonalPackageHistoryData& v, SeasonalPackageHistoryData& o) {
            o.Idx = v.idx();
            o.Themeidx = NonNegative(v.themeidx(), clamps);
            const std::size_t n = Count(v.packages(), clamps);
            o.Packages.reserve(n);
            for (std::size_t i = 0; i < n; ++i) {
                if (const vd::SeasonalPackageBuyData* buy = v.packages()->Get(static_cast<fb::uoffset_t>(i))) {
                    o.Packages.push_back({buy->shopidx(), NonNegative(buy->buycount(), clamps)});
                }
            }
        });
    out.Freeboxtime = Date(in.freeboxtime(), clamps);
}

template <class EntryT, class V>
void StringMap(const fb::Vector<fb::Offset<EntryT>>* entries, OrderedMap<std::string, V>& out, Clamps& clamps) {
    const std::size_t n = Count(entries, clamps);
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const EntryT* entry = entries->Get(static_cast<fb::uoffset_t>(i));
        std::string key;
        if (entry == nullptr || !Text(entry->key(), key, clamps) || key.empty()) {
            clamps.Note("record without a key dropped");
            continue;
        }
        if (!out.TryAdd(key, static_cast<V>(entry->value()))) {
            clamps.Note("duplicate key dropped");
        }
    }
}

constexpr int kLanguageCount = 6;

void Decode(const vd::UserData& in, UserDataState& out, Clamps& clamps) {
    if (in.format_version() > SaveCodec::kFormatVersion) {
        // Its new fields are skipped; everything this game knows is still read.
        eng::Log::Warning("Save: written by a newer game (format " + std::to_string(in.format_version()) +
                          "); reading what this version knows");
    }
    out.Curstageidx = AtLeast(in.curstageidx(), 1, clamps);
    if (in.version() != nullptr) {
        Text(in.version(), out.Version, clamps);
    }
    out.Language = in.language();
    if (out.Language < 0 || out.Language >= kLanguageCount) {
        clamps.Note("unknown language set to English");
        out.Language = 0;
    }
    out.Bgm = in.bgm();
    out.Effect = in.effect();
    out.Vib = in.vib();
    out.SlowGraphic = in.slow_graphic();
    out.FirstLoginTime = Date(in.first_login_time(), clamps);
    out.Gameplaytime = NonNegative64(in.gameplaytime(), clamps);
    out.Cash.SetValue(NonNegative(in.cash(), clamps));
    for (int seed : Ints(in.random_seeds(), clamps)) {
        out.RandomSeeds.push_back(seed);
    }
    if (const vd::UserDataMain* main = in.main_data()) {
        out.mainData.LastLoginTime = Date(main->last_login_time(), clamps);
        // -1 until the mode's first tick; lower values can only be damage.
        out.mainData.StagePlayTime = main->stage_play_time() < -1 ? -1 : main->stage_play_time();
        if (main->stage_data() != nullptr) {
            Decode(*main->stage_data(), out.mainData.StageData, clamps);
        }
        out.mainData.CurStageMax = NonNegative(main->cur_stage_max(), clamps);
    }
    Map(in.managerdata(), out.Managerdata, clamps, [&](const vd::ManagerData& v, ManagerData& o) {
        o.Idx = v.idx();
        o.Exp = NonNegative(v.exp(), clamps);
        o.Level = NonNegative(v.level(), clamps);
        o.Isnew = v.isnew();
        o.Promote = NonNegative(v.promote(), clamps);
    });
    if (const vd::ManagerBoxData* box = in.managerboxdata()) {
        out.Managerboxdata.Level = AtLeast(box->level(), 1, clamps);
        out.Managerboxdata.Exp = NonNegative(box->exp(), clamps);
        out.Managerboxdata.Totalopencount = NonNegative(box->totalopencount(), clamps);
    }
    if (in.shopdata() != nullptr) {
        Decode(*in.shopdata(), out.Shopdata, clamps);
    }
    if (const vd::PiggyBankData* piggy = in.piggybankdata()) {
        out.Piggybankdata.Idx = AtLeast(piggy->idx(), 1, clamps);
        out.Piggybankdata.Value.SetValue(NonNegative(piggy->value(), clamps));
        out.Piggybankdata.Getrewardlevels = Ints(piggy->getrewardlevels(), clamps);
    }
    if (in.sniperdata() != nullptr) {
        Decode(*in.sniperdata(), out.Sniperdata, clamps);
    }
    if (in.seasonaldata() != nullptr) {
        Decode(*in.seasonaldata(), out.Seasonaldata, clamps);
    }
    StringMap(in.record_count(), out.RecordCount, clamps);
    StringMap(in.record_value(), out.RecordValue, clamps);
    const std::size_t tutorials = Count(in.tutorial(), clamps);
    out.Tutorial.reserve(tutorials);
    for (std::size_t i = 0; i < tutorials; ++i) {
        std::string key;
        if (Text(in.tutorial()->Get(static_cast<fb::uoffset_t>(i)), key, clamps)) {
            out.Tutorial.push_back(std::move(key));
        }
    }
    const std::size_t purchases = Count(in.inapp_buy(), clamps);
    out.Inappbuydata.reserve(purchases);
    for (std::size_t i = 0; i < purchases; ++i) {
        const vd::InappBuyData* buy = in.inapp_buy()->Get(static_cast<fb::uoffset_t>(i));
        InappBuyData record;
        if (buy == nullptr || !Text(buy->idx(), record.Idx, clamps) || record.Idx.empty()) {
            clamps.Note("purchase without a product id dropped");
            continue;
        }
        record.Value = NonNegative(buy->value(), clamps);
        out.Inappbuydata.push_back(std::move(record));
    }
}

} // namespace

std::string SaveCodec::Encode(const UserDataState& state) {
    Builder fbb(16 * 1024);
    const auto version = fbb.CreateString(state.Version);
    const std::vector<int> seedList(state.RandomSeeds.begin(), state.RandomSeeds.end());
    const auto seeds = fbb.CreateVector(seedList);
    const auto stage = ::Encode(fbb, state.mainData.StageData);
    const auto main = vd::CreateUserDataMain(fbb, state.mainData.LastLoginTime.Ticks(), state.mainData.StagePlayTime,
                                             stage, state.mainData.CurStageMax);
    const auto managers = Map<vd::ManagerDataEntry>(
        fbb, state.Managerdata,
        [](Builder& f, const ManagerData& v) {
            return vd::CreateManagerData(f, v.Idx, v.Exp, v.Level, v.Isnew, v.Promote);
        },
        [](Builder& f, int key, auto value) { return vd::CreateManagerDataEntry(f, key, value); });
    const auto box = vd::CreateManagerBoxData(fbb, state.Managerboxdata.Level, state.Managerboxdata.Exp,
                                              state.Managerboxdata.Totalopencount);
    const auto shop = ::Encode(fbb, state.Shopdata);
    const auto piggyLevels = Ints(fbb, state.Piggybankdata.Getrewardlevels);
    const auto piggy =
        vd::CreatePiggyBankData(fbb, state.Piggybankdata.Idx, state.Piggybankdata.Value.Value(), piggyLevels);
    const auto sniper = ::Encode(fbb, state.Sniperdata);
    const auto seasonal = ::Encode(fbb, state.Seasonaldata);
    std::vector<fb::Offset<vd::StringIntEntry>> counts;
    counts.reserve(state.RecordCount.size());
    for (const auto& [key, value] : state.RecordCount) {
        counts.push_back(vd::CreateStringIntEntry(fbb, fbb.CreateString(key), value));
    }
    const auto recordCount = fbb.CreateVector(counts);
    std::vector<fb::Offset<vd::StringLongEntry>> values;
    values.reserve(state.RecordValue.size());
    for (const auto& [key, value] : state.RecordValue) {
        values.push_back(vd::CreateStringLongEntry(fbb, fbb.CreateString(key), value));
    }
    const auto recordValue = fbb.CreateVector(values);
    const auto tutorial = fbb.CreateVectorOfStrings(state.Tutorial);
    std::vector<fb::Offset<vd::InappBuyData>> buys;
    buys.reserve(state.Inappbuydata.size());
    for (const InappBuyData& buy : state.Inappbuydata) {
        buys.push_back(vd::CreateInappBuyData(fbb, fbb.CreateString(buy.Idx), buy.Value));
    }
    const auto inapp = fbb.CreateVector(buys);

    vd::UserDataBuilder b(fbb);
    b.add_format_version(kFormatVersion);
    b.add_curstageidx(state.Curstageidx);
    b.add_version(version);
    b.add_language(state.Language);
    b.add_bgm(state.Bgm);
    b.add_effect(state.Effect);
    b.add_vib(state.Vib);
    b.add_slow_graphic(state.SlowGraphic);
    b.add_first_login_time(state.FirstLoginTime.Ticks());
    b.add_gameplaytime(state.Gameplaytime);
    b.add_cash(state.Cash.Value());
    b.add_random_seeds(seeds);
    b.add_main_data(main);
    b.add_managerdata(managers);
    b.add_managerboxdata(box);
    b.add_shopdata(shop);
    b.add_piggybankdata(piggy);
    b.add_sniperdata(sniper);
    b.add_seasonaldata(seasonal);
    b.add_record_count(recordCount);
    b.add_record_value(recordValue);
    b.add_tutorial(tutorial);
    b.add_inapp_buy(inapp);
    vd::FinishUserDataBuffer(fbb, b.Finish());
    return std::string(reinterpret_cast<const char*>(fbb.GetBufferPointer()), fbb.GetSize());
}

namespace {

// Fields are read in place, so the buffer must sit on an 8-byte boundary like the builder laid it out.
std::span<const std::uint8_t> Aligned(std::span<const std::uint8_t> payload, std::vector<std::uint64_t>& storage) {
    if (reinterpret_cast<std::uintptr_t>(payload.data()) % alignof(std::uint64_t) == 0) {
        return payload;
    }
    storage.resize((payload.size() + sizeof(std::uint64_t) - 1) / sizeof(std::uint64_t));
    std::memcpy(storage.data(), payload.data(), payload.size());
    return {reinterpret_cast<const std::uint8_t*>(storage.data()), payload.size()};
}

bool VerifyAligned(std::span<const std::uint8_t> payload, std::string* error) {
    // FlatBuffers offsets are 32-bit; a larger buffer can't be valid and would overflow the verifier's sums.
    if (payload.size() < sizeof(fb::uoffset_t) || payload.size() >= FLATBUFFERS_MAX_BUFFER_SIZE) {
        if (error != nullptr) {
            *error = "payload size " + std::to_string(payload.size()) + " is impossible";
        }
        return false;
    }
    fb::Verifier verifier(payload.data(), payload.size());
    if (!vd::VerifyUserDataBuffer(verifier)) {
        if (error != nullptr) {
            *error = "payload fails the FlatBuffers verifier";
        }
        return false;
    }
    return true;
}

} // namespace

bool SaveCodec::Verify(std::span<const std::uint8_t> payload, std::string* error) {
    std::vector<std::uint64_t> storage;
    return VerifyAligned(Aligned(payload, storage), error);
}

bool SaveCodec::Decode(std::span<const std::uint8_t> payload, UserDataState& out, std::string* error) {
    std::vector<std::uint64_t> storage;
    payload = Aligned(payload, storage);
    if (!VerifyAligned(payload, error)) {
        return false;
    }
    Clamps clamps;
    ::Decode(*vd::GetUserData(payload.data()), out, clamps);
    clamps.Report();
    return true;
}
