/*
 * Converts SniperData, with its weapon and pass maps, to a FlatBuffers table and back. Encode
 * builds the two maps first and hands their offsets to the table; Decode rebuilds the maps and
 * puts numbers and dates through the range helpers, while flags and the Idx of an entry are copied
 * as stored. A new field needs a line in both directions.
 */
#include "game/data/SaveCodecFields.h"

// The sniper mode's records of the save.
namespace save_codec {

fb::Offset<vd::SniperData> Encode(Builder& fbb, const SniperData& in) {
    // Both maps must be complete before SniperDataBuilder starts, because FlatBuffers allows no
    // other table or vector to be built inside an open one.
    const auto weapons = Map<vd::SniperWeaponDataEntry>(
        fbb, in.Weapondata,
        [](Builder& f, const SniperWeaponData& v) {
            return vd::CreateSniperWeaponData(f, v.Idx, v.Level, v.Partscount, v.Isopen);
        },
        [](Builder& f, int key, auto value) { return vd::CreateSniperWeaponDataEntry(f, key, value); });
    const auto pass = Map<vd::SniperPassDataEntry>(
        fbb, in.Passdata,
        [](Builder& f, const SniperPassData& v) {
            // The three flags are positional and of like type: a wrong order here would compile
            // and silently exchange them on the next load.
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

void Decode(const vd::SniperData& in, SniperData& out, Clamps& clamps) {
    // Stage and Equipweaponidx have a floor of 1, but Maxstage may be 0, so a loaded Maxstage can
    // be lower than Stage.
    out.Stage = AtLeast(in.stage(), 1, clamps);
    out.Maxstage = NonNegative(in.maxstage(), clamps);
    out.Equipweaponidx = AtLeast(in.equipweaponidx(), 1, clamps);
    Map(in.weapondata(), out.Weapondata, clamps, [&](const vd::SniperWeaponData& v, SniperWeaponData& o) {
        o.Idx = v.idx();
        o.Level = NonNegative(v.level(), clamps);
        o.Partscount = NonNegative(v.partscount(), clamps);
        o.Isopen = v.isopen();
    });
    // Nothing in a pass entry is range-checked, so this lambda captures nothing; a checked field
    // added here would need clamps captured, as in the weapon lambda above.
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

} // namespace save_codec
