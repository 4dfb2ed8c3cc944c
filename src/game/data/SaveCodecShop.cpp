/*
 * Converts ShopData to its FlatBuffers table and back. Encode writes the nested vectors first and
 * then the table that refers to them; Decode reads the table field by field into an existing
 * ShopData, passing counts and dates through range helpers that share one Clamps object. The two
 * functions mirror each other, so a field added to only one of them is lost over a save and load.
 */
#include "game/data/SaveCodecFields.h"

// The shop records of the save.
namespace save_codec {

fb::Offset<vd::ShopData> Encode(Builder& fbb, const ShopData& in) {
    // FlatBuffers can't nest builds: vectors, strings and child tables must be finished before
    // ShopDataBuilder starts, so the table below only takes their offsets.
    const auto tradelist = Ints(fbb, in.Tradelist);
    const auto tradebuylist = Ints(fbb, in.Tradebuylist);
    const auto subscriptions = Map<vd::SubscribePackageDataEntry>(
        fbb, in.Subscribepackage,
        [](Builder& f, const SubscribePackageData& v) {
            // The arguments are positional, in schema order. Both times are plain ticks here, so
            // swapping them would still compile.
            return vd::CreateSubscribePackageData(f, v.Idx, v.Isreward, Ticks(v.Starttime), Ticks(v.Endtime));
        },
        [](Builder& f, int key, auto value) { return vd::CreateSubscribePackageDataEntry(f, key, value); });
    const auto interstitials = Ints(fbb, in.Interstitialadcount);
    const auto granted = fbb.CreateVectorOfStrings(in.Grantedtransactionids);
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
    b.add_grantedtransactionids(granted);
    return b.Finish();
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
    // This list is filled by push_back, so entries already in out would otherwise stay in front of
    // the loaded ones.
    out.Grantedtransactionids.clear();
    // The count is unsigned, so the test for an excess has to come before the subtraction; a short
    // list would otherwise wrap round to a huge start index.
    const std::size_t granted = Count(in.grantedtransactionids(), clamps);
    // Only the newest are kept, whatever a damaged or edited save holds.
    const std::size_t first =
        granted > ShopData::kGrantedTransactionKeep ? granted - ShopData::kGrantedTransactionKeep : 0;
    // The tail of the list is kept: with two ids more than kGrantedTransactionKeep, first is 2 and
    // ids 0 and 1 are skipped.
    for (std::size_t i = first; i < granted; ++i) {
        std::string id;
        // Ids that can't be read or are empty are skipped without a replacement, so the result may
        // hold fewer than the limit.
        if (Text(in.grantedtransactionids()->Get(static_cast<fb::uoffset_t>(i)), id, clamps) && !id.empty()) {
            out.Grantedtransactionids.push_back(std::move(id));
        }
    }
}

} // namespace save_codec
