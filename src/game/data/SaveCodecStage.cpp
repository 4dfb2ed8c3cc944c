/*
 * Converts a whole StageData to nested FlatBuffers tables and back. Encode works from the inside
 * out: each child record, map and vector is written first, and its offset goes into the parent's
 * table. Decode walks the same tree from the outside in, skips child tables that are absent, and
 * collects its corrections in the one Clamps object passed down through the calls. The overloads
 * for missions, facilities, tiles and merge data are local helpers; only the StageData pair at the
 * end can be called from other files. Decode expects a fresh state, since it fills containers
 * without emptying the currency map first.
 */
#include "game/data/SaveCodecFields.h"

// A mode's stage in the save: its currencies, facilities, missions and merge board.
namespace save_codec {
namespace {

// The value is written through Number before the table builder opens, since Number puts its own
// data into the same buffer and that can't happen inside an open table.
fb::Offset<vd::MissionValueData> Encode(Builder& fbb, const MissionValueData& in) {
    const auto value = Number(fbb, in.Value);
    vd::MissionValueDataBuilder b(fbb);
    b.add_idx(in.Idx);
    b.add_value(value);
    b.add_isclear(in.Isclear);
    return b.Finish();
}

// Shared by chapter and task missions, which have the same entry type. The return type is deduced,
// so this definition must stay above its callers.
auto EncodeMissions(Builder& fbb, const OrderedMap<int, MissionValueData>& map) {
    return Map<vd::MissionValueDataEntry>(
        fbb, map, [](Builder& f, const MissionValueData& v) { return Encode(f, v); },
        [](Builder& f, int key, auto value) { return vd::CreateMissionValueDataEntry(f, key, value); });
}

// Holds only scalars, so the table builder can open at once. Isopen, Believercount and Manageridx
// are wrapped values: they are read with Value() here and restored with SetValue() in the matching
// Decode.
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

// The fields are added by name here, but the matching Decode passes them to SetData by position. A
// new field therefore has to go into the right place in that argument list as well.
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

// Serves both the board and the inventory, which store the same tile record under an int key.
// Inside the lambda, the type of v picks the tile overload of Encode, which must be declared above
// this line to be found.
auto EncodeTiles(Builder& fbb, const OrderedMap<int, MergeTileData>& map) {
    return Map<vd::MergeTileDataEntry>(
        fbb, map, [](Builder& f, const MergeTileData& v) { return Encode(f, v); },
        [](Builder& f, int key, auto value) { return vd::CreateMergeTileDataEntry(f, key, value); });
}

// Needrandomitemidx and Needrandomitemcount are saved as two separate vectors. Nothing in this
// pair of functions compares their lengths, so code that reads them side by side must check both.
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
    // Everything from here to the builder writes its own tables or vectors, so it has to run
    // before MergeDataBuilder opens; FlatBuffers asserts on nested builds in debug builds and
    // would corrupt the layout without that check.
    const auto tiles = EncodeTiles(fbb, in.Tiledatas);
    const auto inventory = EncodeTiles(fbb, in.Inventorydatas);
    const auto rewardidxs = Ints(fbb, in.Rewardidxs);
    const auto rewarditemidxs = Ints(fbb, in.Rewarditemidxs);
    // The normal and the event mission share one record type and one encoder. They differ only in
    // the field their offset is added to, so exchanging the two offsets below would compile and
    // swap the missions.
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

// Value goes through Number, not the NonNegativeNumber used for currencies, so no lower bound of
// zero is asked for here.
void Decode(const vd::MissionValueData& in, MissionValueData& out, Clamps& clamps) {
    out.Idx = in.idx();
    out.Value = Number(in.value(), clamps);
    out.Isclear = in.isclear();
}

// Map calls back for each value, and the lambda passes the same clamps on, so corrections inside a
// mission are counted with those of the map itself.
void DecodeMissions(const fb::Vector<fb::Offset<vd::MissionValueDataEntry>>* in, OrderedMap<int, MissionValueData>& out,
                    Clamps& clamps) {
    Map(in, out, clamps, [&](const vd::MissionValueData& v, MissionValueData& o) { Decode(v, o, clamps); });
}

// Idx and Manageridx are copied as stored, while counts, level and rank are kept from going below
// zero. Code that looks up a facility's manager must cope with an index that matches nothing.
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

// Sets the tile in a single SetData call whose arguments follow that method's parameter order. C++
// doesn't fix the order in which arguments are evaluated, so notes from several bad fields of one
// tile may come in any order.
void Decode(const vd::MergeTileData& in, MergeTileData& out, Clamps& clamps) {
    // -1 means empty for these indices; anything lower can only be damage.
    out.SetData(AtLeast(in.idx(), -1, clamps), AtLeast(in.itemidx(), -1, clamps), NonNegative(in.createcount(), clamps),
                Date(in.createtime(), clamps), NonNegative(in.gemchargecount(), clamps), in.fixitem(),
                Date(in.bubbletime(), clamps), NonNegative(in.itemcount(), clamps),
                AtLeast(in.itemuseidx(), -1, clamps), Date(in.itemusetime(), clamps),
                Date(in.itemusestarttime(), clamps));
}

// Used for the board and for the inventory. The number of entries is not compared with Tilecount
// or Inventorycount, which are bounded on their own in the MergeData overload.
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

// Upper bounds for the two sizes on load: a stored Tilecount of 5000 is outside 0 to 50, and 12 is
// the last accepted Inventorycount. If the game ever allows larger sizes, these must grow with it,
// or valid saves would be cut down when loaded.
constexpr int kMergeTileCountMax = 50;
constexpr int kMergeInventoryCountMax = 12;

void Decode(const vd::MergeData& in, MergeData& out, Clamps& clamps) {
    // Level starts at 1 while Exp may be 0, so a stored level of 0 counts as out of range.
    out.Level.SetValue(AtLeast(in.level(), 1, clamps));
    out.Exp.SetValue(NonNegative(in.exp(), clamps));
    // The board and inventory sizes drive loops: a damaged save must not make them huge.
    out.Tilecount = Within(in.tilecount(), 0, kMergeTileCountMax, clamps);
    DecodeTiles(in.tiledatas(), out.Tiledatas, clamps);
    DecodeTiles(in.inventorydatas(), out.Inventorydatas, clamps);
    out.Inventorycount = Within(in.inventorycount(), 0, kMergeInventoryCountMax, clamps);
    out.Rewardidxs = Ints(in.rewardidxs(), clamps);
    out.Rewarditemidxs = Ints(in.rewarditemidxs(), clamps);
    // A FlatBuffers accessor returns null for a child table that isn't in the buffer. The mission
    // in out then keeps its present value, which is the default when the state is fresh.
    if (in.mergemissiondata() != nullptr) {
        Decode(*in.mergemissiondata(), out.Mergemissiondata, clamps);
    }
    if (in.mergeeventmissiondata() != nullptr) {
        Decode(*in.mergeeventmissiondata(), out.Mergeeventmissiondata, clamps);
    }
    // These five mission and quest fields are taken over as stored, without a bound or a note in
    // clamps, unlike the merge counters further down.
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
    // Bestiary entries hold just an index and a flag, with no number to bound, so this lambda
    // needs no capture.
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

// The highest currency key accepted on load. A new currency with a key above it would be written
// by Encode but dropped by Decode, so raise this first.
constexpr int kMaxCurrencyIdx = 999;
// Applied on load only: Encode writes whatever amount the state holds, and a higher one is lowered
// when the save is read again.
constexpr int kCohesionCap = 100;

} // namespace

// Builds all children as locals first and opens StageDataBuilder last, when nothing else remains
// to be written but offsets and one scalar.
fb::Offset<vd::StageData> Encode(Builder& fbb, const StageData& in) {
    // A currency's map value is the offset returned by Number, not a table as in the other maps,
    // so the entry links its key straight to the written number.
    const auto currencies = Map<vd::CurrencyEntry>(
        fbb, in.Currencydata, [](Builder& f, const StageData::Amount& v) { return Number(f, v.Value()); },
        [](Builder& f, int key, auto value) { return vd::CreateCurrencyEntry(f, key, value); });
    const auto chapterMissions = EncodeMissions(fbb, in.Missiondata.Chaptermissions);
    const auto missions = vd::CreateMissionData(fbb, in.Missiondata.Chapter.Value(), chapterMissions);
    // The nested call is safe for the buffer order: an argument is evaluated before the function
    // is entered, so the mission vector is finished before the task table starts.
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
    // Apart from the deck offset these are plain numbers passed by position, so the order must
    // match the schema; the compiler won't notice two exchanged sweep counts.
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

// Currencies are read by a loop of their own because they need a key range and a cap for one key;
// the remaining maps go through Map. Each child table is tested for null before use, so a save
// without, say, battle data leaves that part of out untouched.
void Decode(const vd::StageData& in, StageData& out, Clamps& clamps) {
    const std::size_t currencies = Count(in.currencydata(), clamps);
    for (std::size_t i = 0; i < currencies; ++i) {
        const vd::CurrencyEntry* entry = in.currencydata()->Get(static_cast<fb::uoffset_t>(i));
        if (entry == nullptr) {
            continue;
        }
        // Accepts keys 1 to 999: 0, -3 and 1000 are dropped with a note. The test comes before the
        // amount is read, so a dropped entry adds no second note about its amount.
        if (entry->key() <= 0 || entry->key() > kMaxCurrencyIdx) {
            clamps.Note("currency with an impossible index dropped");
            continue;
        }
        eng::BigInteger amount = NonNegativeNumber(entry->value(), clamps);
        // Only cohesion has an upper limit: 250 becomes 100 with a note, exactly 100 passes
        // unchanged, and 250 of another currency stays 250. A negative amount was already dealt
        // with by NonNegativeNumber.
        if (entry->key() == static_cast<int>(ConfigEnums::CurrencyID::Cohesion) && amount > kCohesionCap) {
            clamps.Note("cohesion above its cap lowered");
            amount = kCohesionCap;
        }
        // The first entry for a key wins and later ones are noted and dropped. With key 5 stored
        // as 10 and then 99, the result is 10. A key already in out would block the saved amount
        // in the same way, hence the need for a fresh state.
        if (!out.Currencydata.TryAdd(entry->key(), StageData::Amount(std::move(amount)))) {
            clamps.Note("duplicate key dropped");
        }
    }
    out.Believercount.SetValue(NonNegative(in.believercount(), clamps));
    if (const vd::MissionData* missions = in.missiondata()) {
        // Chapters count from 1, so a stored 0 is out of range.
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
        // Stage and Speed both have a floor of 1, while the battle and sweep counters below may be
        // 0.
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
    // Two levels may be missing here: the ads table is tested by this if, and the buff vector
    // inside it is left to Map.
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

} // namespace save_codec
