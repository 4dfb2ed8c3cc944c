/*
 * Writes and reads the current and previous season, the join count, the package history and the
 * free box time. The public Encode and Decode handle the outer record and call the file's own
 * overloads of the same names once per season. Both directions go through the shared Map, Number
 * and date helpers, so big numbers travel as text and dates as ticks. A field added to a season
 * has to appear in both of its overloads, or it is lost between saving and loading.
 */
#include "game/data/SaveCodecFields.h"

// The seasonal mode and its seasons in the save.
namespace save_codec {
namespace {

// Builds the strings, maps and mission table first and keeps their offsets, because the season's
// own table must be the only one open once its builder starts.
fb::Offset<vd::SeasonalSeasonData> Encode(Builder& fbb, const SeasonalSeasonData& in) {
    const auto score = Number(fbb, in.Milestonescore.Value());
    const auto currency = Map<vd::SeasonalCurrencyDataEntry>(
        fbb, in.Currency,
        [](Builder& f, const SeasonalCurrencyData& v) {
            // The amount is a string of its own and must be written before the currency table that
            // points to it.
            const auto value = Number(f, v.Value.Value());
            return vd::CreateSeasonalCurrencyData(f, v.Idx, value);
        },
        [](Builder& f, int key, auto value) { return vd::CreateSeasonalCurrencyDataEntry(f, key, value); });
    // Missions sit one level deeper than the other maps: the entries become a vector, the vector
    // goes into a mission table together with the clear count, and only that table's offset is
    // added to the season.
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
            // Cardcount and Level are plain scalars, so this record needs no child written ahead
            // of it.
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
    // From here to Finish only scalars and offsets already made are added. The order of the add
    // calls is free, since each field has its own slot in the table.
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
    b.add_offlinependingtime(in.Offlinependingtime);
    return b.Finish();
}

// Fields are checked one by one, so a bad value costs only itself and the rest of the season still
// loads. Flags are taken as stored. A negative play time of -5, for example, becomes 0 and adds
// one to the note for negative counts.
void Decode(const vd::SeasonalSeasonData& in, SeasonalSeasonData& out, Clamps& clamps) {
    out.Seasonidx = NonNegative(in.seasonidx(), clamps);
    out.Themeidx = NonNegative(in.themeidx(), clamps);
    out.Entertime = Date(in.entertime(), clamps);
    out.Lastplaytime = Date(in.lastplaytime(), clamps);
    out.Playtime = NonNegative(in.playtime(), clamps);
    out.Steptime = NonNegative(in.steptime(), clamps);
    out.Laststepreward = NonNegative(in.laststepreward(), clamps);
    out.Isrewardreceived = in.isrewardreceived();
    // A missing, unreadable or negative score becomes 0.
    out.Milestonescore.SetValue(NonNegativeNumber(in.milestonescore(), clamps));
    // The lambdas here take clamps by reference, which works because Map calls them before it
    // returns. The key comes from the entry and Idx from the record, as in the other maps below.
    Map(in.currency(), out.Currency, clamps, [&](const vd::SeasonalCurrencyData& v, SeasonalCurrencyData& o) {
        o.Idx = v.idx();
        o.Value.SetValue(NonNegativeNumber(v.value(), clamps));
    });
    // Without a mission table the clear count and missions keep their constructed values.
    if (const vd::SeasonalMissionData* missions = in.missiondata()) {
        out.Missiondata.Clearcount = NonNegative(missions->clearcount(), clamps);
        Map(missions->missions(), out.Missiondata.Missions, clamps,
            [&](const vd::SeasonalMissionValueData& v, SeasonalMissionValueData& o) {
                o.Idx = v.idx();
                // A mission value keeps its sign, unlike the score and the currencies, which are
                // raised to 0 when negative.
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
    out.Offlinependingtime = NonNegative(in.offlinependingtime(), clamps);
    // A manager entry without a record still yields a manager under its key, with the defaults of
    // SeasonalManagerData.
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
    // The three dates are checked separately, so one clamped date doesn't change the other two,
    // and their order relative to each other isn't tested.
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

} // namespace

// Both seasons are written even when they hold nothing but defaults, so a payload from here has
// both tables. The overload is chosen by argument type: a SeasonalSeasonData goes to the function
// above.
fb::Offset<vd::SeasonalData> Encode(Builder& fbb, const SeasonalData& in) {
    const auto cur = Encode(fbb, in.Curseason);
    const auto prev = Encode(fbb, in.Prevseason);
    const auto history = Map<vd::SeasonalPackageHistoryDataEntry>(
        fbb, in.Packagehistory,
        [](Builder& f, const SeasonalPackageHistoryData& v) {
            // The purchases go through f, the same builder the outer call uses, and are finished
            // as a vector before the history table that holds them is created. An empty list is
            // written as an empty vector.
            std::vector<fb::Offset<vd::SeasonalPackageBuyData>> buys;
            buys.reserve(v.Packages.size());
            for (const SeasonalPackageBuyData& buy : v.Packages) {
                buys.push_back(vd::CreateSeasonalPackageBuyData(f, buy.Shopidx, buy.Buycount));
            }
            const auto packages = f.CreateVector(buys);
            return vd::CreateSeasonalPackageHistoryData(f, v.Idx, v.Themeidx, packages);
        },
        [](Builder& f, int key, auto value) { return vd::CreateSeasonalPackageHistoryDataEntry(f, key, value); });
    // Arguments follow the field order of the schema. cur and prev have the same type, so swapping
    // them would compile and exchange the two seasons in the save.
    return vd::CreateSeasonalData(fbb, cur, prev, in.Joincount, history, Ticks(in.Freeboxtime));
}

// A missing season is skipped and keeps its constructed state, while the other fields are still
// read.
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
            // A missing package list gives 0, so the loop below doesn't run and the history record
            // stays with no purchases.
            const std::size_t n = Count(v.packages(), clamps);
            o.Packages.reserve(n);
            for (std::size_t i = 0; i < n; ++i) {
                // Null purchases are skipped without a note. The shop index is kept as stored, and
                // two purchases with the same index both stay, in their saved order.
                if (const vd::SeasonalPackageBuyData* buy = v.packages()->Get(static_cast<fb::uoffset_t>(i))) {
                    o.Packages.push_back({buy->shopidx(), NonNegative(buy->buycount(), clamps)});
                }
            }
        });
    // This free box time belongs to the outer record and is separate from the one stored in each
    // season.
    out.Freeboxtime = Date(in.freeboxtime(), clamps);
}

} // namespace save_codec
