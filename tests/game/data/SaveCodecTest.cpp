/*
 * Checks that a save comes back from encoding and decoding unchanged, and that damaged files are
 * refused and odd values limited. Filler puts distinct values into a state, the state goes through
 * SaveFile or SaveCodec, and the Same overloads compare the two sides record by record, with
 * SameMap joining them for maps. SaveCodec handles the payload and SaveFile the header and
 * checksum around it, so tests that need a bad payload wrap it with Pack to get past the checksum.
 * A new saved field needs a line in both Filler and Same: comparing re-encoded bytes catches a
 * field the decoder drops, but not one the encoder never writes.
 */
#include "game/data/SaveCodec.h"

#include "DataTestSupport.h"
#include "engine/base/Log.h"
#include "game/data/SaveFile.h"
#include "game/data/schema/UserData_generated.h"

#include <span>

namespace {

namespace vd = Vostrand::Data;

// A view into the string, not a copy: the string has to outlive it and stay unchanged.
std::span<const std::uint8_t> Span(const std::string& bytes) {
    return {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
}

// Gives every field its own value, none of them a default, so a field the codec drops or swaps shows.
class Filler {
public:
    // One counter feeds the numbers, dates and big amounts alike, so a value from I() isn't
    // repeated by a later call and two swapped fields can't look equal.
    int I() { return ++n_; }
    bool B() { return (++n_ % 2) == 0; }
    // Steps of 10'000'000 ticks from a large base keep two dates apart, so a date written to the
    // wrong field shows.
    eng::DateTime D() { return eng::DateTime(int64_t{630'000'000'000'000'000} + 10'000'000LL * ++n_); }
    // Thirty digits are far beyond a 64-bit integer, which ends at 19 digits, so an amount
    // squeezed through int64_t on its way to the file would not come back.
    eng::BigInteger N() { return eng::BigInteger::Parse("123456789012345678901234567890") + ++n_; }
    std::vector<int> L() { return {I(), I(), I()}; }

    void Fill(MissionValueData& m) {
        m.Idx = I();
        m.Value = N();
        m.Isclear = true;
    }
    // The order in which C++ evaluates these arguments isn't fixed, so which field gets which
    // number may differ between compilers. That does no harm, since a decoded state is compared
    // with the very state that was filled and not with literals.
    void Fill(MergeTileData& t) { t.SetData(I(), I(), I(), D(), I(), true, D(), I(), I(), D(), D()); }
    void Fill(MergeMissionData& m) {
        m.Missionidx.SetValue(I());
        m.Missionvalue = L();
        m.Needrandomitemidx = L();
        m.Needrandomitemcount = L();
        m.Endtime = D();
    }
    void Fill(SeasonalSeasonData& s) {
        s.Seasonidx = I();
        s.Themeidx = I();
        s.Entertime = D();
        s.Lastplaytime = D();
        s.Playtime = I();
        s.Steptime = I();
        s.Laststepreward = I();
        s.Isrewardreceived = true;
        s.Milestonescore.SetValue(N());
        // 30 goes in before 29 so that a codec which sorted the keys would change the order, which
        // SameMap checks.
        for (int k : {30, 29}) {
            SeasonalCurrencyData& c = s.Currency[k];
            c.Idx = k;
            c.Value.SetValue(N());
        }
        s.Missiondata.Clearcount = I();
        for (int k = 0; k < 2; ++k) {
            // The map key and the Idx inside the record are drawn separately and differ, so
            // restoring one from the other would be noticed.
            SeasonalMissionValueData& m = s.Missiondata.Missions[I()];
            m.Idx = I();
            m.Value = N();
            m.Isclear = B();
        }
        s.Moneysupplycount = I();
        s.Moneysupplyresettime = D();
        s.Moneysupplytime = D();
        s.Coinsupplylevel = I();
        s.Coinsupplycount = I();
        s.Coinsupplytime = D();
        s.Boxadscount = I();
        s.Boxadsresettime = D();
        s.Freeboxtime = D();
        // The braces fill members in their order of declaration, so reordering a struct changes
        // what these lines set. Unlike function arguments, a braced list is evaluated from left to
        // right.
        s.Managerdata[I()] = {I(), I(), I(), D()};
        s.Facilitydata[I()] = {I(), I(), I(), I(), true};
        s.Packagedata[I()] = {I(), I(), I(), I(), D(), D(), D()};
    }

    void Fill(UserDataState& s) {
        s.Curstageidx = I();
        s.Version = "2.3.4";
        // Fixed instead of drawn from the counter because a load resets a language it doesn't
        // accept: 42 comes back as 0 in the clamping test below.
        s.Language = 4;
        // The three switches start on and SlowGraphic starts off in a fresh game, so each is set
        // to the opposite; a dropped field would fall back to its default and fail.
        s.Bgm = false;
        s.Effect = false;
        s.Vib = false;
        s.SlowGraphic = true;
        s.FirstLoginTime = D();
        // Needs more than 32 bits, so a narrowing to int on either side would show.
        s.Gameplaytime = int64_t{1} << 40;
        s.Cash.SetValue(I());
        s.RandomSeeds = {I(), I(), I()};
        UserDataMain& main = s.mainData;
        main.LastLoginTime = D();
        main.StagePlayTime = I();
        main.CurStageMax = I();
        StageData& st = main.StageData;
        // Deliberately not in index order: the file keeps insertion order.
        for (int k : {6, 2, 16, 23}) {
            // A load caps currency 2 at 100 (250 comes back as 100 in the clamping test), so it
            // gets 77 while the others get thirty-digit amounts.
            st.Currencydata.TryAdd(k, StageData::Amount(k == 2 ? eng::BigInteger(77) : N()));
        }
        st.Believercount.SetValue(I());
        st.Missiondata.Chapter.SetValue(I());
        // Task missions use the keys 105 and 101, apart from the chapter missions' 5 and 1, so
        // swapping the two maps shows in the keys.
        for (int k : {5, 1}) {
            Fill(st.Missiondata.Chaptermissions[k]);
            Fill(st.Taskmissiondata.Taskmissions[k + 100]);
        }
        for (int k : {9, 3, 4}) {
            FacilityData& f = st.Facilitydata[k];
            f.Idx = k;
            f.Isopen.SetValue(true);
            f.Believercount.SetValue(I());
            f.Manageridx.SetValue(I());
            f.Level = I();
            f.Rank = I();
            f.Buildendtime = D();
            f.Buildskipcount = I();
            f.Buildskipadscount = I();
        }
        FollowerCampData& camp = st.Followercampdata;
        camp.Followercount.SetValue(I());
        camp.Refreshtime = D();
        camp.Adscount = I();
        camp.Gemcount = I();
        camp.Adsrefreshtime = D();
        MergeData& m = st.Mergedata;
        m.Level.SetValue(I());
        m.Exp.SetValue(I());
        // The remainder is 0 to 49, so this gives 1 to 50. The counter alone could pass 50, and
        // the load would then cut it down and log a warning.
        m.Tilecount = 1 + I() % 50; // within what a load keeps
        // Tiles get the keys 12 and 0, the inventory 13 and 1. Key 0 has to survive here, although
        // the load drops a currency with index 0.
        for (int k : {12, 0}) {
            Fill(m.Tiledatas[k]);
            Fill(m.Inventorydatas[k + 1]);
        }
        // The same for the inventory, 1 to 12, as 12 slots is the most a load keeps.
        m.Inventorycount = 1 + I() % 12;
        m.Rewardidxs = L();
        m.Rewarditemidxs = L();
        Fill(m.Mergemissiondata);
        Fill(m.Mergeeventmissiondata);
        m.Missionidx.SetValue(I());
        m.Missionvalue = I();
        m.Missionneeditemidx = I();
        m.Missionneeditemcount = I();
        m.Mergequestidx = I();
        m.Mergequestdata[I()] = {I(), I(), true};
        m.Managerkeymergecount = I();
        m.Mergecount = I();
        m.Mergecountmission = I();
        m.Totalmergecount = I();
        m.Bestiarydata[I()] = {I(), true};
        m.Adschargecount.SetValue(I());
        m.Adschargecooltime = D();
        m.Bubbleadscount = I();
        m.Bubbleadscooltime = D();
        m.Itemshopdata[I()] = {I(), I()};
        m.Itemshopweeklytime = D();
        BattleData& b = st.Battledata;
        b = {I(), I(), L(), I(), I(), I(), I(), I(), D()};
        st.Adsdata.Adsbuffs[I()] = {I(), I(), I(), D(), D(), true};

        // One manager has Isnew set and the other not, so a flag stuck at either value fails.
        s.Managerdata[I()] = {I(), I(), I(), true, I()};
        s.Managerdata[I()] = {I(), I(), I(), false, I()};
        s.Managerboxdata = {I(), I(), I()};
        ShopData& shop = s.Shopdata;
        shop.Adsgemcount.SetValue(I());
        shop.Adsgemrecycletime = D();
        shop.Free1mrewardrecycletime = D();
        shop.Ads2mrewardcount.SetValue(I());
        shop.Tradelist = L();
        shop.Tradebuylist = L();
        shop.Traderecycletime = D();
        shop.Traderefreshtime = D();
        shop.Subscribepackage[I()] = {I(), true, D(), D()};
        shop.Interstitialadcount = L();
        shop.Interstitialadshowtime = D();
        shop.Mergerewardadcount = I();
        shop.Adsupplyfacilityadcount = I();
        shop.Adsupplycontractadcount = I();
        s.Piggybankdata.Idx = I();
        s.Piggybankdata.Value.SetValue(I());
        s.Piggybankdata.Getrewardlevels = L();
        SniperData& sn = s.Sniperdata;
        sn.Stage = I();
        sn.Maxstage = I();
        sn.Equipweaponidx = I();
        sn.Weapondata[I()] = {I(), I(), I(), true};
        // The flags alternate, so exchanging the middle one with a neighbour shows.
        sn.Passdata[I()] = {I(), true, false, true};
        sn.Nodeupgradeidx.SetValue(I());
        sn.Nodeupgradegemcount = I();
        sn.Ticketchargetime = D();
        sn.Ticketgemcount = I();
        sn.Ticketadscount = I();
        sn.Ticketadschargetime = D();
        sn.Rewardadscount = I();
        sn.Rewardadschargetime = D();
        sn.Rewardgemcount = I();
        Fill(s.Seasonaldata.Curseason);
        Fill(s.Seasonaldata.Prevseason);
        s.Seasonaldata.Joincount = I();
        s.Seasonaldata.Packagehistory[I()] = {I(), I(), {{I(), I()}, {I(), I()}}};
        s.Seasonaldata.Freeboxtime = D();
        s.RecordCount["AdWatchCount"] = I();
        s.RecordCount["pellorin_idle_2"] = I();
        // 1 << 50 checks that record values keep 64 bits. The -1 below is also what an absent
        // record reads as, yet its entry must still be written.
        s.RecordValue["REV_1.5"] = int64_t{1} << 50;
        s.RecordValue["ABTest_8"] = -1;
        s.Tutorial = {"101", "2003"};
        s.Inappbuydata = {{"gem_pack_1", I()}, {"vip_pass", I()}};
    }

private:
    int n_ = 0;
};

// These macros take a and b from the function around them, so a Same overload has to give its
// parameters those names. A mismatch doesn't stop the comparison, and one run lists the differing
// fields together.
#define SAME(field) EXPECT_EQ(a.field, b.field) << #field
// For fields that wrap a value and can be subscribed to: what they hold is compared, not their
// subscribers.
#define SAME_VALUE(field) EXPECT_EQ(a.field.Value(), b.field.Value()) << #field
#define SAME_MAP(field) SameMap(a.field, b.field, #field)

// Declared here because the Same overloads call it through SAME_MAP, and defined after the last of
// them because its body calls Same in turn. A new overload belongs above that definition: for
// plain numbers, argument-dependent lookup wouldn't find one added later.
template <class K, class V>
void SameMap(const OrderedMap<K, V>& x, const OrderedMap<K, V>& y, const char* what);

// The overloads for plain numbers serve maps that hold no record type, such as RecordCount and
// RecordValue.
void Same(int a, int b) {
    EXPECT_EQ(a, b);
}
void Same(int64_t a, int64_t b) {
    EXPECT_EQ(a, b);
}
void Same(const StageData::Amount& a, const StageData::Amount& b) {
    EXPECT_EQ(a.Value(), b.Value());
}
void Same(const MissionValueData& a, const MissionValueData& b) {
    SAME(Idx);
    SAME(Value);
    SAME(Isclear);
}
void Same(const FacilityData& a, const FacilityData& b) {
    SAME(Idx);
    SAME_VALUE(Isopen);
    SAME_VALUE(Believercount);
    SAME_VALUE(Manageridx);
    SAME(Level);
    SAME(Rank);
    SAME(Buildendtime);
    SAME(Buildskipcount);
    SAME(Buildskipadscount);
}
void Same(const MergeTileData& a, const MergeTileData& b) {
    SAME(Idx);
    SAME(Itemidx);
    SAME(Createcount);
    SAME(Createtime);
    SAME(Gemchargecount);
    SAME(Fixitem);
    SAME(Bubbletime);
    SAME(Itemcount);
    SAME(Itemuseidx);
    SAME(Itemusetime);
    SAME(Itemusestarttime);
}
void Same(const MergeMissionData& a, const MergeMissionData& b) {
    SAME_VALUE(Missionidx);
    SAME(Missionvalue);
    SAME(Needrandomitemidx);
    SAME(Needrandomitemcount);
    SAME(Endtime);
}
void Same(const MergeQuestData& a, const MergeQuestData& b) {
    SAME(Idx);
    SAME(Value);
    SAME(Isclear);
}
void Same(const MergeBestiaryData& a, const MergeBestiaryData& b) {
    SAME(Idx);
    SAME(Isreward);
}
void Same(const MergeItemShopData& a, const MergeItemShopData& b) {
    SAME(Idx);
    SAME(Buycount);
}
void Same(const MergeData& a, const MergeData& b) {
    SAME_VALUE(Level);
    SAME_VALUE(Exp);
    SAME(Tilecount);
    SAME_MAP(Tiledatas);
    SAME_MAP(Inventorydatas);
    SAME(Inventorycount);
    SAME(Rewardidxs);
    SAME(Rewarditemidxs);
    Same(a.Mergemissiondata, b.Mergemissiondata);
    Same(a.Mergeeventmissiondata, b.Mergeeventmissiondata);
    SAME_VALUE(Missionidx);
    SAME(Missionvalue);
    SAME(Missionneeditemidx);
    SAME(Missionneeditemcount);
    SAME(Mergequestidx);
    SAME_MAP(Mergequestdata);
    SAME(Managerkeymergecount);
    SAME(Mergecount);
    SAME(Mergecountmission);
    SAME(Totalmergecount);
    SAME_MAP(Bestiarydata);
    SAME_VALUE(Adschargecount);
    SAME(Adschargecooltime);
    SAME(Bubbleadscount);
    SAME(Bubbleadscooltime);
    SAME_MAP(Itemshopdata);
    SAME(Itemshopweeklytime);
}
void Same(const AdsBuffData& a, const AdsBuffData& b) {
    SAME(Idx);
    SAME(Count);
    SAME(Totalcount);
    SAME(Bufftime);
    SAME(Cooltime);
    SAME(Isfree);
}
void Same(const StageData& a, const StageData& b) {
    SAME_MAP(Currencydata);
    SAME_VALUE(Believercount);
    SAME_VALUE(Missiondata.Chapter);
    SAME_MAP(Missiondata.Chaptermissions);
    SAME_MAP(Taskmissiondata.Taskmissions);
    SAME_MAP(Facilitydata);
    SAME_VALUE(Followercampdata.Followercount);
    SAME(Followercampdata.Refreshtime);
    SAME(Followercampdata.Adscount);
    SAME(Followercampdata.Gemcount);
    SAME(Followercampdata.Adsrefreshtime);
    Same(a.Mergedata, b.Mergedata);
    SAME(Battledata.Stage);
    SAME(Battledata.Speed);
    SAME(Battledata.Battledeck);
    SAME(Battledata.Totalbattlecount);
    SAME(Battledata.Sweepfreecount);
    SAME(Battledata.Sweepadscount);
    SAME(Battledata.Sweepgemcount);
    SAME(Battledata.Sweeptotalcount);
    SAME(Battledata.Sweepadscooltime);
    SAME_MAP(Adsdata.Adsbuffs);
}
void Same(const ManagerData& a, const ManagerData& b) {
    SAME(Idx);
    SAME(Exp);
    SAME(Level);
    SAME(Isnew);
    SAME(Promote);
}
void Same(const SubscribePackageData& a, const SubscribePackageData& b) {
    SAME(Idx);
    SAME(Isreward);
    SAME(Starttime);
    SAME(Endtime);
}
void Same(const ShopData& a, const ShopData& b) {
    SAME_VALUE(Adsgemcount);
    SAME(Adsgemrecycletime);
    SAME(Free1mrewardrecycletime);
    SAME_VALUE(Ads2mrewardcount);
    SAME(Tradelist);
    SAME(Tradebuylist);
    SAME(Traderecycletime);
    SAME(Traderefreshtime);
    SAME_MAP(Subscribepackage);
    SAME(Interstitialadcount);
    SAME(Interstitialadshowtime);
    SAME(Mergerewardadcount);
    SAME(Adsupplyfacilityadcount);
    SAME(Adsupplycontractadcount);
}
void Same(const SniperWeaponData& a, const SniperWeaponData& b) {
    SAME(Idx);
    SAME(Level);
    SAME(Partscount);
    SAME(Isopen);
}
void Same(const SniperPassData& a, const SniperPassData& b) {
    SAME(Idx);
    SAME(Isfree);
    SAME(Ispre);
    SAME(Isvip);
}
void Same(const SniperData& a, const SniperData& b) {
    SAME(Stage);
    SAME(Maxstage);
    SAME(Equipweaponidx);
    SAME_MAP(Weapondata);
    SAME_MAP(Passdata);
    SAME_VALUE(Nodeupgradeidx);
    SAME(Nodeupgradegemcount);
    SAME(Ticketchargetime);
    SAME(Ticketgemcount);
    SAME(Ticketadscount);
    SAME(Ticketadschargetime);
    SAME(Rewardadscount);
    SAME(Rewardadschargetime);
    SAME(Rewardgemcount);
}
void Same(const SeasonalCurrencyData& a, const SeasonalCurrencyData& b) {
    SAME(Idx);
    SAME_VALUE(Value);
}
void Same(const SeasonalMissionValueData& a, const SeasonalMissionValueData& b) {
    SAME(Idx);
    SAME(Value);
    SAME(Isclear);
}
void Same(const SeasonalManagerData& a, const SeasonalManagerData& b) {
    SAME(Idx);
    SAME(Level);
    SAME(Cardcount);
    SAME(Cointaketime);
}
void Same(const SeasonalFacilityData& a, const SeasonalFacilityData& b) {
    SAME(Idx);
    SAME(Level);
    SAME(Enforcelevel);
    SAME(Cardcount);
    SAME(Isauto);
}
void Same(const SeasonalPackageData& a, const SeasonalPackageData& b) {
    SAME(Idx);
    SAME(Buycount);
    SAME(Daycount);
    SAME(Reshowcount);
    SAME(Opentime);
    SAME(Endtime);
    SAME(Dayresettime);
}
void Same(const SeasonalPackageHistoryData& a, const SeasonalPackageHistoryData& b) {
    SAME(Idx);
    SAME(Themeidx);
    // ASSERT leaves only this function, which keeps the loop from indexing past the shorter list;
    // the caller goes on with its next field.
    ASSERT_EQ(a.Packages.size(), b.Packages.size());
    for (std::size_t i = 0; i < a.Packages.size(); ++i) {
        SAME(Packages[i].Shopidx);
        SAME(Packages[i].Buycount);
    }
}
void Same(const SeasonalSeasonData& a, const SeasonalSeasonData& b) {
    SAME(Seasonidx);
    SAME(Themeidx);
    SAME(Entertime);
    SAME(Lastplaytime);
    SAME(Playtime);
    SAME(Steptime);
    SAME(Laststepreward);
    SAME(Isrewardreceived);
    SAME_VALUE(Milestonescore);
    SAME_MAP(Currency);
    SAME(Missiondata.Clearcount);
    SAME_MAP(Missiondata.Missions);
    SAME(Moneysupplycount);
    SAME(Moneysupplyresettime);
    SAME(Moneysupplytime);
    SAME(Coinsupplylevel);
    SAME(Coinsupplycount);
    SAME(Coinsupplytime);
    SAME(Boxadscount);
    SAME(Boxadsresettime);
    SAME(Freeboxtime);
    SAME_MAP(Managerdata);
    SAME_MAP(Facilitydata);
    SAME_MAP(Packagedata);
}
void Same(const UserDataState& a, const UserDataState& b) {
    SAME(Curstageidx);
    SAME(Version);
    SAME(Language);
    SAME(Bgm);
    SAME(Effect);
    SAME(Vib);
    SAME(SlowGraphic);
    SAME(FirstLoginTime);
    SAME(Gameplaytime);
    SAME_VALUE(Cash);
    SAME(RandomSeeds);
    SAME(mainData.LastLoginTime);
    SAME(mainData.StagePlayTime);
    SAME(mainData.CurStageMax);
    Same(a.mainData.StageData, b.mainData.StageData);
    SAME_MAP(Managerdata);
    SAME(Managerboxdata.Level);
    SAME(Managerboxdata.Exp);
    SAME(Managerboxdata.Totalopencount);
    Same(a.Shopdata, b.Shopdata);
    SAME(Piggybankdata.Idx);
    SAME_VALUE(Piggybankdata.Value);
    SAME(Piggybankdata.Getrewardlevels);
    Same(a.Sniperdata, b.Sniperdata);
    Same(a.Seasonaldata.Curseason, b.Seasonaldata.Curseason);
    Same(a.Seasonaldata.Prevseason, b.Seasonaldata.Prevseason);
    SAME(Seasonaldata.Joincount);
    SAME_MAP(Seasonaldata.Packagehistory);
    SAME(Seasonaldata.Freeboxtime);
    SAME_MAP(RecordCount);
    SAME_MAP(RecordValue);
    SAME(Tutorial);
    ASSERT_EQ(a.Inappbuydata.size(), b.Inappbuydata.size());
    for (std::size_t i = 0; i < a.Inappbuydata.size(); ++i) {
        SAME(Inappbuydata[i].Idx);
        SAME(Inappbuydata[i].Value);
    }
}

// Same keys in the same order, and each record the same.
template <class K, class V>
void SameMap(const OrderedMap<K, V>& x, const OrderedMap<K, V>& y, const char* what) {
    // The loop tests only x for its end, so equal sizes are what keeps iy from running past the
    // end of y.
    ASSERT_EQ(x.size(), y.size()) << what;
    auto iy = y.begin();
    for (auto ix = x.begin(); ix != x.end(); ++ix, ++iy) {
        EXPECT_EQ(ix->first, iy->first) << what;
        Same(ix->second, iy->second);
    }
}

TEST(SaveCodecTest, AFullyPopulatedSaveRoundTripsFieldByField) {
    UserDataState original;
    Filler().Fill(original);
    const std::string file = SaveFile::Encode(original);

    UserDataState decoded;
    eng::ScopedLogCapture log;
    ASSERT_EQ(SaveFile::Read(file, decoded), SaveFile::Check::Ok);
    // A warning would mean that the load changed a value, so what Filler writes has to stay inside
    // the ranges a load accepts.
    EXPECT_EQ(log.Count(eng::LogLevel::Warning), 0);
    Same(original, decoded);
    // Anything the comparison above forgot still has to survive: the re-encoded file is byte-identical.
    EXPECT_EQ(SaveFile::Encode(decoded), file);
}

// The filled save avoids defaults, so this one covers them: empty maps and lists and untouched
// numbers must come back as they were.
TEST(SaveCodecTest, AFreshGameReadsBackAsAFreshGame) {
    UserDataState fresh;
    UserDataState decoded;
    ASSERT_EQ(SaveFile::Read(SaveFile::Encode(fresh), decoded), SaveFile::Check::Ok);
    Same(fresh, decoded);
    // Same proves only that the two sides agree. The literals pin the starting values themselves,
    // so changing a default by accident fails here.
    EXPECT_EQ(decoded.Version, "1.0.0");
    EXPECT_EQ(decoded.Curstageidx, 1);
    EXPECT_TRUE(decoded.Bgm && decoded.Effect && decoded.Vib);
    EXPECT_FALSE(decoded.SlowGraphic);
    EXPECT_EQ(decoded.mainData.StageData.Mergedata.Tilecount, 10);
    EXPECT_EQ(decoded.Piggybankdata.Idx, 1);
}

// Values no game writes are clamped (one warning per kind), everything else still loads.
TEST(SaveCodecTest, OutOfRangeValuesAreClampedWhileDecoding) {
    // The payload is built with the generated FlatBuffers functions, field by field, to put in
    // values the game doesn't write. The order is from the inside out, because FlatBuffers needs
    // strings, vectors and child tables finished before the table that refers to them is started.
    flatbuffers::FlatBufferBuilder fbb;
    // One digit more than the codec accepts for a number.
    const auto huge = fbb.CreateString(std::string(SaveCodec::kMaxNumberDigits + 1, '9'));
    const auto junk = fbb.CreateString("12x");
    const auto big = fbb.CreateString("250");
    std::vector<flatbuffers::Offset<vd::CurrencyEntry>> currencies{
        vd::CreateCurrencyEntry(fbb, 6, huge),   vd::CreateCurrencyEntry(fbb, 7, junk),
        vd::CreateCurrencyEntry(fbb, 2, big),    vd::CreateCurrencyEntry(fbb, 0, big),
        vd::CreateCurrencyEntry(fbb, 5000, big), vd::CreateCurrencyEntry(fbb, 2, big)};
    const auto currencyVector = fbb.CreateVector(currencies);
    const auto facility = vd::CreateFacilityData(fbb, 1, true, -4, 0, -2, 0, -5);
    std::vector<flatbuffers::Offset<vd::FacilityDataEntry>> facilities{vd::CreateFacilityDataEntry(fbb, 1, facility)};
    const auto facilityVector = fbb.CreateVector(facilities);
    const auto stage = vd::CreateStageData(fbb, currencyVector, -9, 0, 0, facilityVector);
    const auto main = vd::CreateUserDataMain(fbb, eng::DateTime::MaxTicks + 5, -7, stage);
    // No other table or string may be started between this builder and its Finish. Fields not
    // added here are simply absent from the payload.
    vd::UserDataBuilder b(fbb);
    b.add_curstageidx(0);
    b.add_language(42);
    b.add_cash(-100);
    b.add_main_data(main);
    vd::FinishUserDataBuffer(fbb, b.Finish());
    const std::string payload(reinterpret_cast<const char*>(fbb.GetBufferPointer()), fbb.GetSize());

    UserDataState out;
    eng::ScopedLogCapture log;
    // Pack gives the payload a matching checksum, so the result depends on decoding alone. Ok is
    // expected because bad values are no reason to refuse a file.
    ASSERT_EQ(SaveFile::Read(SaveFile::Pack(payload), out), SaveFile::Check::Ok);
    EXPECT_EQ(out.Curstageidx, 1);
    EXPECT_EQ(out.Language, 0);
    EXPECT_EQ(out.Cash.Value(), 0);
    EXPECT_EQ(out.mainData.LastLoginTime.Ticks(), eng::DateTime::MaxTicks);
    // The floor here is -1 and not 0, so -7 comes back as -1.
    EXPECT_EQ(out.mainData.StagePlayTime, -1);
    const StageData& st = out.mainData.StageData;
    EXPECT_EQ(st.Currencydata.size(), 3u); // 6, 7 and the first 2; index 0, 5000 and the duplicate are dropped
    // An amount that is too long or not a number loads as 0 and keeps its entry. GetCurrency also
    // gives 0 for a currency that isn't held, so only the size check above tells the two apart.
    EXPECT_EQ(st.GetCurrency(ConfigEnums::CurrencyID::Meat), 0);
    EXPECT_EQ(st.GetCurrency(ConfigEnums::CurrencyID::Emerald), 0);
    EXPECT_EQ(st.GetCurrency(ConfigEnums::CurrencyID::Cohesion), 100);
    EXPECT_EQ(st.Believercount.Value(), 0);
    ASSERT_NE(st.Facilitydata.Find(1), nullptr);
    // The negative counts become 0 while the open flag stays true: a bad field doesn't cost the
    // facility its good ones.
    EXPECT_EQ(st.Facilitydata.Find(1)->Believercount.Value(), 0);
    EXPECT_EQ(st.Facilitydata.Find(1)->Level, 0);
    EXPECT_TRUE(st.Facilitydata.Find(1)->Isopen.Value());
    // A range leaves room for how the kinds are grouped. More than twelve bad values go in, so a
    // warning for each of them would break the upper bound.
    EXPECT_GE(log.Count(eng::LogLevel::Warning), 6);
    EXPECT_LE(log.Count(eng::LogLevel::Warning), 12);
}

// The board and inventory sizes bound loops of the merge rules: a hostile save cannot make them huge.
TEST(SaveCodecTest, MergeBoardAndInventorySizesLoadWithinTheirRanges) {
    struct Case {
        int tiles, slots, wantTiles, wantSlots;
    };
    // A size above its range loads as the upper limit and one below as 0: 2000000000 tiles become
    // 50, 99 slots become 12, and -5 and -1 become 0. The last row is inside both ranges and must
    // pass unchanged.
    for (const Case& c : {Case{2000000000, 99, 50, 12}, Case{-5, -1, 0, 0}, Case{25, 7, 25, 7}}) {
        SCOPED_TRACE(c.tiles);
        UserDataState state;
        state.mainData.StageData.Mergedata.Tilecount = c.tiles;
        state.mainData.StageData.Mergedata.Inventorycount = c.slots;
        UserDataState decoded;
        eng::ScopedLogCapture log;
        ASSERT_EQ(SaveFile::Read(SaveFile::Encode(state), decoded), SaveFile::Check::Ok);
        EXPECT_EQ(decoded.mainData.StageData.Mergedata.Tilecount, c.wantTiles);
        EXPECT_EQ(decoded.mainData.StageData.Mergedata.Inventorycount, c.wantSlots);
    }
}

TEST(SaveCodecTest, TheFileHeaderIsCheckedBeforeThePayload) {
    const std::string good = SaveFile::Encode(UserDataState());
    struct Case {
        const char* label;
        std::string bytes;
        SaveFile::Check expected;
    };
    std::string badCrc = good;
    // Flips the lowest bit of the fourth payload byte. CRC-32 detects a single flipped bit without
    // fail, so BadCrc is certain.
    badCrc[SaveFile::kHeaderSize + 3] ^= 1;
    std::string badMagic = good;
    // The checksum covers only the bytes after the header, so it still matches here and the magic
    // alone must cause the refusal.
    badMagic[3] = 'X';
    // The rows also pin the order of the checks. A bare header is long enough, but its checksum
    // belongs to the payload cut away, hence BadCrc. The packed junk has a correct checksum and
    // fails only as a payload. The oversized file has a wrong magic too, yet must be reported as
    // TooLarge, so size is judged first.
    const Case cases[] = {
        {"intact", good, SaveFile::Check::Ok},
        {"empty", "", SaveFile::Check::TooSmall},
        {"header only, no payload", good.substr(0, SaveFile::kHeaderSize), SaveFile::Check::BadCrc},
        {"magic only", "VDAT", SaveFile::Check::TooSmall},
        {"flipped payload bit", badCrc, SaveFile::Check::BadCrc},
        {"wrong magic", badMagic, SaveFile::Check::BadMagic},
        {"checksummed junk", SaveFile::Pack(std::string(40, '\x01')), SaveFile::Check::BadPayload},
        {"checksummed nothing", SaveFile::Pack(""), SaveFile::Check::BadPayload},
        {"too large", std::string(SaveFile::kMaxFileBytes + 1, 'V'), SaveFile::Check::TooLarge},
    };
    for (const Case& c : cases) {
        UserDataState out;
        EXPECT_EQ(SaveFile::Read(c.bytes, out), c.expected) << c.label;
        // Validate has no state to fill but must reach the same verdict as Read, down to a bad
        // payload behind a good checksum.
        EXPECT_EQ(SaveFile::Validate(c.bytes), c.expected) << c.label;
    }
    // The checksum is zlib's CRC-32, stored little-endian.
    const uint32_t crc = SaveFile::Crc32(std::string_view(good).substr(SaveFile::kHeaderSize));
    // The checksum follows the four magic bytes, lowest byte at 4 and highest at 7. The cast
    // matters where char is signed: a byte of 0x80 or more would otherwise compare as negative.
    EXPECT_EQ(static_cast<unsigned char>(good[4]), crc & 0xFF);
    EXPECT_EQ(static_cast<unsigned char>(good[7]), crc >> 24);
    // The customary CRC-32 check input with its known result. The two lines above compare the
    // function with its own output, so only this one would notice a different polynomial or bit
    // order.
    EXPECT_EQ(SaveFile::Crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(good.substr(0, 4), "VDAT");
}

// FlatBuffers reads numbers in place and expects an aligned buffer, while a payload inside a
// larger block of bytes can start at any address.
TEST(SaveCodecTest, MisalignedPayloadsDecodeLikeAlignedOnes) {
    UserDataState original;
    Filler().Fill(original);
    const std::string payload = SaveCodec::Encode(original);
    // The extra byte in front pushes the payload off its alignment, and subspan(1) skips it again.
    // The payload comes from SaveCodec directly, without a header, so that nothing else shifts it.
    std::string shifted = " " + payload;
    UserDataState out;
    ASSERT_TRUE(SaveCodec::Decode(Span(shifted).subspan(1), out));
    Same(original, out);
}

} // namespace
