/*
 * Turns the whole user data record into a FlatBuffers payload and back. Encoding writes strings,
 * vectors and child tables first, then the root table that refers to them, and returns the
 * finished bytes. Decoding brings the payload to aligned memory, runs the verifier, and only then
 * reads the fields, with counts, dates and texts going through the shared helpers. Those note what
 * they change in one Clamps object, which is reported once after the whole record is read. The
 * stage, shop, sniper and seasonal groups are handed to the overloads declared in
 * SaveCodecFields.h.
 */
#include "game/data/SaveCodec.h"

#include "engine/base/Log.h"
#include "game/data/SaveCodecFields.h"

#include <cstring>
#include <utility>

// The user data record itself; its groups are encoded and decoded in SaveCodecStage.cpp, SaveCodecShop.cpp,
// SaveCodecSniper.cpp and SaveCodecSeasonal.cpp.
using namespace save_codec;

namespace {

// Reads string-keyed records, which the int-keyed Map helper can't take. A null entry or a
// missing, overlong or empty key drops the record. Values are taken as stored, negative ones
// included, and a repeated key keeps its first value.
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

// Valid language values run from 0 to 5.
constexpr int kLanguageCount = 6;

// Needs a verified buffer, since it follows the buffer's offsets without checking them. An absent
// child table reads as a null pointer, so each group is tested first and keeps its constructed
// values when missing. Scalars need no such test, as FlatBuffers answers the schema's default for
// an absent one.
void Decode(const vd::UserData& in, UserDataState& out, Clamps& clamps) {
    if (in.format_version() > SaveCodec::kFormatVersion) {
        // Its new fields are skipped; everything this game knows is still read.
        eng::Log::Warning("Save: written by a newer game (format " + std::to_string(in.format_version()) +
                          "); reading what this version knows");
    }
    out.Curstageidx = AtLeast(in.curstageidx(), 1, clamps);
    // An absent or overlong version leaves out.Version as constructed.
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
    // Seeds are appended, not assigned, which is one reason out must be freshly constructed: seeds
    // already there would stay in front. Their order is kept and negative seeds are valid.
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
    // The map key comes from the entry, while Idx is copied from the record. Only the lower limit
    // of Level and Promote is applied here; SaveBounds::Apply lowers them to what the tables
    // allow.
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
    // Count answers 0 for a missing list, so the loop reads in.tutorial() only when it exists.
    // Overlong keys are skipped, and the rest keep their order.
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
        // The tests rely on their order: buy is checked before it is read, and Text fills
        // record.Idx before it is tested for being empty. Repeated product ids are kept, since
        // this is a list and not a map.
        if (buy == nullptr || !Text(buy->idx(), record.Idx, clamps) || record.Idx.empty()) {
            clamps.Note("purchase without a product id dropped");
            continue;
        }
        record.Value = NonNegative(buy->value(), clamps);
        out.Inappbuydata.push_back(std::move(record));
    }
}

} // namespace

// FlatBuffers can't start a string, vector or table while another table is open. Everything the
// root refers to is therefore written first and held as an offset until the root builder opens.
// The 16 KB is only a starting size; the builder grows when it needs more.
std::string SaveCodec::Encode(const UserDataState& state) {
    Builder fbb(16 * 1024);
    const auto version = fbb.CreateString(state.Version);
    const std::vector<int> seedList(state.RandomSeeds.begin(), state.RandomSeeds.end());
    const auto seeds = fbb.CreateVector(seedList);
    // The namespace must be spelled out here, because a plain Encode would find this member
    // function instead of the group overloads.
    const auto stage = save_codec::Encode(fbb, state.mainData.StageData);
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
    const auto shop = save_codec::Encode(fbb, state.Shopdata);
    const auto piggyLevels = Ints(fbb, state.Piggybankdata.Getrewardlevels);
    const auto piggy =
        vd::CreatePiggyBankData(fbb, state.Piggybankdata.Idx, state.Piggybankdata.Value.Value(), piggyLevels);
    const auto sniper = save_codec::Encode(fbb, state.Sniperdata);
    const auto seasonal = save_codec::Encode(fbb, state.Seasonaldata);
    std::vector<fb::Offset<vd::StringIntEntry>> counts;
    counts.reserve(state.RecordCount.size());
    for (const auto& [key, value] : state.RecordCount) {
        // The key string is an argument, so it is finished before the entry's table is started.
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

    // From here to Finish only scalars and offsets already made may be added; creating a string
    // here would trip the builder's nesting check. A new child field needs its offset built above
    // this point.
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
    // Writes the root offset, without which the payload can't be read or verified.
    vd::FinishUserDataBuffer(fbb, b.Finish());
    // The payload holds zero bytes, so its size is passed along with the pointer. The copy is
    // needed because the builder frees its buffer on return.
    return std::string(reinterpret_cast<const char*>(fbb.GetBufferPointer()), fbb.GetSize());
}

namespace {

// Fields are read in place, so the buffer must sit on an 8-byte boundary like the builder laid it out.
std::span<const std::uint8_t> Aligned(std::span<const std::uint8_t> payload, std::vector<std::uint64_t>& storage) {
    // An aligned payload is returned as it is, without a copy. Otherwise the result points into
    // storage, which the caller must keep alive as long as it reads the span.
    if (reinterpret_cast<std::uintptr_t>(payload.data()) % alignof(std::uint64_t) == 0) {
        return payload;
    }
    // Rounds up to whole 8-byte words: 13 bytes need (13 + 7) / 8 = 2 words. The returned span
    // still says 13, so the padding isn't taken for payload.
    storage.resize((payload.size() + sizeof(std::uint64_t) - 1) / sizeof(std::uint64_t));
    std::memcpy(storage.data(), payload.data(), payload.size());
    return {reinterpret_cast<const std::uint8_t*>(storage.data()), payload.size()};
}

// Expects a payload that went through Aligned. Anything under 4 bytes can't hold even the root
// offset and is refused before the verifier runs. The reason is written only when error isn't
// null.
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
    // Stays empty when the payload is already aligned; otherwise it holds the copy until the check
    // is done.
    std::vector<std::uint64_t> storage;
    return VerifyAligned(Aligned(payload, storage), error);
}

bool SaveCodec::Decode(std::span<const std::uint8_t> payload, UserDataState& out, std::string* error) {
    std::vector<std::uint64_t> storage;
    // The span is replaced, so the verifier and the reader see the same bytes. Storage is declared
    // in this scope because decoding still reads from it below.
    payload = Aligned(payload, storage);
    if (!VerifyAligned(payload, error)) {
        return false;
    }
    // Starts a new tally per load, so counts don't carry over from an earlier save. The leading ::
    // in the call below picks the function at the top of the file over this member of the same
    // name.
    Clamps clamps;
    ::Decode(*vd::GetUserData(payload.data()), out, clamps);
    clamps.Report();
    return true;
}
