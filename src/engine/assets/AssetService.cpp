/*
 * Finds, loads, caches and releases assets by address, and builds templates and scenes from them.
 * Locate turns an address into a catalogue entry, Load turns that into a cached object, and
 * callers then either count a load, which a release takes back, or pin the object for good.
 * Asynchronous requests wait in a queue that the Input phase of a later frame empties, unless they
 * are completed sooner. Templates and scenes share the JSON cache and the loader, and their
 * objects are activated only after they are built, placed and recorded. The catalogue is scanned
 * on first use.
 */
#include "engine/assets/AssetService.h"

#include "engine/anim/AnimatorController.h"
#include "engine/assets/AssetAddress.h"
#include "engine/assets/AssetRoot.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateLoader.h"
#include "engine/base/Color.h"
#include "engine/base/JsonReader.h"
#include "engine/base/Log.h"
#include "engine/base/RegularFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/RenderService.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace eng {
namespace {

// No data file of ours comes near this; a bigger one is a mistake, not something to read into memory.
constexpr std::uintmax_t kMaxFileBytes = 64u * 1024u * 1024u;

// A file that has vanished gets its own message; for other failures the reader's text is passed
// on. The size limit can be set by the caller, as LoadJson does.
bool ReadFile(const std::string& path, std::string& text, std::string& error, std::uintmax_t maxBytes = kMaxFileBytes) {
    // The catalogue holds regular files only, but one may have been swapped for a pipe since the scan.
    const RegularFile::Result read = RegularFile::Read(path, maxBytes, text);
    if (read.status == RegularFile::Status::Missing) {
        error = "'" + path + "' is gone";
        return false;
    }
    if (!read.Ok()) {
        error = read.error;
        return false;
    }
    return true;
}

void Warn(const std::string& message) {
    Log::Warning("Assets: " + message);
}

// {"shader": "UI/Grayscale", "color": "#FFFFFF", "floats": {"_Amount": 1}, "colors": {"_Tint": [1, 0, 0, 1]}}
bool ReadColor(const nlohmann::json& value, Color& c) {
    // A string is read as an HTML colour, an array as three or four numbers. On a false return the
    // caller must not use c.
    if (value.is_string()) {
        return Color::TryParseHtml(value.get<std::string>(), c);
    }
    if (!value.is_array() || (value.size() != 3 && value.size() != 4)) {
        return false;
    }
    // Alpha starts at 1, so [1, 0, 0] gives opaque red.
    float f[4] = {0, 0, 0, 1};
    for (size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_number()) {
            return false;
        }
        f[i] = value[i].get<float>();
    }
    c = Color(f[0], f[1], f[2], f[3]);
    return true;
}

// Expects j to be an object, which Load checks first. Each field is optional, and one of the wrong
// type leaves the material's own default in place.
std::unique_ptr<Material> MakeMaterial(const std::string& name, const nlohmann::json& j) {
    auto material = std::make_unique<Material>(name);
    if (auto it = j.find("shader"); it != j.end() && it->is_string()) {
        material->SetShader(it->get<std::string>());
    }
    Color c;
    if (auto it = j.find("color"); it != j.end()) {
        if (ReadColor(*it, c)) {
            material->SetColor(c);
        } else {
            Warn("material '" + name + "': color must be \"#RRGGBB\" or [r, g, b, a]");
        }
    }
    if (auto it = j.find("floats"); it != j.end() && it->is_object()) {
        for (const auto& [property, value] : it->items()) {
            if (value.is_number()) {
                material->SetFloat(property, value.get<float>());
            }
        }
    }
    if (auto it = j.find("colors"); it != j.end() && it->is_object()) {
        for (const auto& [property, value] : it->items()) {
            if (ReadColor(value, c)) {
                material->SetColor(property, c);
            }
        }
    }
    return material;
}

template <class Located>
bool Found(const CatalogueEntry* entry, Located& out) {
    if (entry == nullptr) {
        return false;
    }
    // Copies the entry, so a located asset stays usable after a rescan has replaced the
    // catalogue's contents.
    out.entry = *entry;
    return true;
}

} // namespace

// An engine must be current, since it is used here to reach the registry. For that, engine_ has to
// be declared before registry_, as members are initialised in declaration order. Nothing is
// scanned yet; the first lookup does it.
AssetService::AssetService() : engine_(Engine::Current()), registry_(engine_->Service<ComponentRegistry>()) {
    root_ = DefaultRoot();
    packedRoot_ = DefaultPackedRoot();
}

AssetService::~AssetService() {
    // Marks waiting requests as done, so that handles which outlive the service don't reach back
    // into it.
    OnShutdown();
}

std::string AssetService::DefaultRoot() {
    // Empty when there is none; the scan then says so.
    return AssetRoot::Locate().path;
}

// The environment wins over the folder set by the build. An empty result turns packed atlases off,
// as Scan then returns early.
std::string AssetService::DefaultPackedRoot() {
    if (const char* env = std::getenv("PELLORIN_PACKED_ASSETS"); env != nullptr && *env != '\0') {
        return env;
    }
#ifdef PELLORIN_PACKED_ASSETS_DIR
    return PELLORIN_PACKED_ASSETS_DIR;
#else
    return {};
#endif
}

void AssetService::SetRoot(std::string root) {
    // Nothing loaded from the old folder may answer for the new one.
    cache_.clear();
    exposed_.clear();
    // Forgotten too, so that a file with the same relative path in the new folder gets its faults
    // logged.
    reportedDocuments_.clear();
    root_ = std::move(root);
    Scan();
}

// Before the first scan only the path is stored, and that scan will pick it up.
void AssetService::SetPackedRoot(std::string root) {
    packedRoot_ = std::move(root);
    if (catalogue_.IsScanned()) {
        // Atlases already loaded keep their pictures; the next scan or load of a new atlas uses these.
        Scan();
    }
}

// Rebuilds the catalogue first, because the packed atlases are matched against it. Each early
// return below leaves packedAtlases_ empty, and AtlasFile then falls back to the source atlases.
void AssetService::Scan() {
    catalogue_.Scan(root_);
    packedAtlases_.clear();
    if (packedRoot_.empty()) {
        return;
    }
    std::error_code ec;
    const fs::path manifest = fs::path(packedRoot_) / "packed.json";
    // Having no manifest is normal and passes without a message; one that can't be used is warned
    // about.
    if (!fs::is_regular_file(manifest, ec)) {
        return;
    }
    std::string text, error;
    if (!ReadFile(manifest.string(), text, error)) {
        Warn(error + "; the packed atlases are not used");
        return;
    }
    // Parsing without exceptions turns broken text into a discarded value. That is not an object,
    // so it ends in the warning below.
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    const auto made = j.is_object() ? j.find("assets") : j.end();
    if (made == j.end() || !made->is_string()) {
        Warn(manifest.string() +
             " does not say which assets folder it was packed from; the packed atlases are not used");
        return;
    }
    // Both sides are resolved first, so the same folder written in two ways, such as "assets" and
    // "./assets", compares equal.
    if (fs::weakly_canonical(made->get<std::string>(), ec) != fs::weakly_canonical(root_, ec)) {
        return; // packed from another assets folder
    }
    const fs::path dir = fs::path(packedRoot_) / "atlases";
    for (auto it = fs::directory_iterator(dir, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string key = it->path().stem().string();
        // A packed file can only stand in for an atlas the catalogue already lists; it can't add a
        // new one.
        if (it->path().extension() == ".json" && catalogue_.Find(AssetKind::Atlas, key) != nullptr) {
            packedAtlases_[key] = it->path().string();
        }
    }
}

// Takes the packed file when there is one for this key, else the source file.
std::string AssetService::AtlasFile(const CatalogueEntry& atlas) {
    EnsureScanned();
    const auto it = packedAtlases_.find(atlas.key);
    return it != packedAtlases_.end() ? it->second : atlas.path;
}

const std::string& AssetService::Root() {
    return root_;
}

void AssetService::EnsureScanned() {
    if (!catalogue_.IsScanned()) {
        Scan();
    }
}

const AssetCatalogue& AssetService::Catalogue() {
    EnsureScanned();
    return catalogue_;
}

// ---- locating and loading ----

AssetService::LoadType AssetService::TypeOf(std::type_index type) {
    // Types are compared exactly, so a class derived from one of these is Unsupported.
    if (type == typeid(Sprite)) {
        return LoadType::Sprite;
    }
    if (type == typeid(SpriteAtlas)) {
        return LoadType::Atlas;
    }
    if (type == typeid(AnimatorController)) {
        return LoadType::Controller;
    }
    if (type == typeid(Material)) {
        return LoadType::Material;
    }
    if (type == typeid(JsonAsset)) {
        return LoadType::Json;
    }
    if (type == typeid(TextAsset)) {
        return LoadType::Text;
    }
    return LoadType::Unsupported;
}

// Checks the address and finds its catalogue entry without opening the asset. On success out holds
// a copy of the entry, plus in sub the name of the part wanted when the asset lies inside another
// file. On failure error says why and nothing is logged here.
bool AssetService::Locate(LoadType type, std::string_view address, Located& out, std::string& error) {
    std::string reason;
    if (!AssetAddress::IsAcceptable(address, &reason)) {
        error = "address " + Log::Quote(address) + " refused: " + reason;
        return false;
    }
    EnsureScanned();
    // Returns false so that a case can end in "Found(...) || missing(...)".
    const auto missing = [&](const char* what) {
        error = std::string("no ") + what + " at address " + Log::Quote(address);
        return false;
    };
    switch (type) {
    case LoadType::Atlas: {
        // "Atlas/Atlas_UI_Common", "atlases/Atlas_UI_Common" and the bare name lead to the same
        // atlas.
        std::string_view key = AssetAddress::StripPrefix(address, "Atlas/");
        key = AssetAddress::StripPrefix(key, "atlases/");
        return Found(catalogue_.Find(AssetKind::Atlas, key), out) || missing("atlas");
    }
    case LoadType::Sprite: {
        std::string_view atlas;
        std::string_view sprite;
        if (address.back() == ']' && address.find('[') != std::string_view::npos) {
            // For "Atlas_X[name]" the bracket is at 7 of 13 characters, so the sprite is the 13 -
            // 7 - 2 = 4 characters from position 8: "name".
            const auto open = address.find('[');
            atlas = address.substr(0, open);
            sprite = address.substr(open + 1, address.size() - open - 2);
        } else if (const auto slash = address.rfind('/'); slash != std::string_view::npos) {
            // Splits at the last slash, so "Atlas/Atlas_UI_Common/Common_Btn_Green" keeps
            // "Atlas/Atlas_UI_Common" as the atlas, whose prefix the nested call strips.
            atlas = address.substr(0, slash);
            sprite = address.substr(slash + 1);
        }
        if (atlas.empty() || sprite.empty()) {
            error = "sprite address " + Log::Quote(address) + " must be \"<Atlas>/<sprite>\" or \"<Atlas>[<sprite>]\"";
            return false;
        }
        // Fills out with the atlas's entry. Its error is replaced by one that names the whole
        // sprite address. Whether the atlas has the sprite is only checked in Load.
        if (!Locate(LoadType::Atlas, atlas, out, error)) {
            error = "sprite " + Log::Quote(address) + ": no atlas " + Log::Quote(atlas);
            return false;
        }
        out.sub = std::string(sprite);
        return true;
    }
    case LoadType::Controller:
        return Found(catalogue_.Find(AssetKind::Controller, AssetAddress::StripPrefix(address, "anim/")), out) ||
               missing("animator controller");
    case LoadType::Material: {
        std::string_view key = AssetAddress::StripPrefix(address, "materials/");
        key = AssetAddress::StripPrefix(key, "Materials/");
        if (Found(catalogue_.Find(AssetKind::Material, key), out)) {
            return true;
        }
        // Whether the Materials settings asset names it is only known once it is read.
        if (key.find('/') == std::string_view::npos && Found(catalogue_.Find(AssetKind::Settings, "Materials"), out)) {
            // A filled sub tells Load that the entry is the shared settings file and not a
            // material file of its own.
            out.sub = std::string(key);
            return true;
        }
        return missing("material");
    }
    case LoadType::Json: {
        const CatalogueEntry* e = catalogue_.FindAddress(address);
        // Addresses carry no .json or .csv, so the one found may belong to a table; the extension
        // settles it.
        const bool json = e != nullptr && fs::path(e->relativePath).extension() == ".json";
        return Found(json ? e : nullptr, out) || missing("JSON file");
    }
    case LoadType::Text: {
        const CatalogueEntry* e = catalogue_.FindAddress(address);
        return Found(e != nullptr && e->IsText() ? e : nullptr, out) || missing("text file");
    }
    case LoadType::Unsupported:
        break;
    }
    error = "assets of this type can't be loaded by address";
    return false;
}

// Puts an asset in the cache under its key and records the pointer that callers will hold, so that
// a release can find its way back. For JSON and text that pointer is the value inside the asset,
// not the asset. The new entry has no loads and no pin: the caller decides how long it lives.
AssetService::CachedAsset* AssetService::Store(std::string key, std::unique_ptr<Object> owned, Object* object,
                                               const void* exposed) {
    CachedAsset& c = cache_[key];
    c.key = key;
    c.owned = std::move(owned);
    c.object = object;
    c.exposed = exposed;
    exposed_[exposed] = key;
    return &c;
}

// Parses a file once and keeps it under its relative path. Materials, settings, templates and
// scenes all come through here, so they share the parsed copy. The caller must count, pin or free
// the entry.
AssetService::CachedAsset* AssetService::LoadJson(const CatalogueEntry& entry, std::string& error) {
    const std::string key = "json:" + entry.relativePath;
    if (auto it = cache_.find(key); it != cache_.end()) {
        return &it->second;
    }
    std::string text;
    // Uses the JSON reader's own size limit in place of the general one.
    if (!ReadFile(entry.path, text, error, JsonReader::kMaxBytes)) {
        return nullptr;
    }
    nlohmann::json json;
    if (!JsonReader::Parse(text, entry.relativePath, json, error)) {
        return nullptr;
    }
    auto asset = std::make_unique<JsonAsset>(entry.address, std::move(json));
    JsonAsset* raw = asset.get();
    return Store(key, std::move(asset), raw, &raw->json());
}

// Returns the cached asset or makes it, without counting a load: StartLoad and LoadText count,
// ResolveAsset pins. Failures are not cached, so the next request tries again.
AssetService::CachedAsset* AssetService::Load(LoadType type, const Located& where, std::string& error) {
    const CatalogueEntry& entry = where.entry;
    switch (type) {
    case LoadType::Json:
        return LoadJson(entry, error);
    case LoadType::Text: {
        const std::string key = "text:" + entry.relativePath;
        if (auto it = cache_.find(key); it != cache_.end()) {
            return &it->second;
        }
        std::string text;
        if (!ReadFile(entry.path, text, error)) {
            return nullptr;
        }
        auto asset = std::make_unique<TextAsset>(entry.address, std::move(text));
        TextAsset* raw = asset.get();
        return Store(key, std::move(asset), raw, &raw->text());
    }
    case LoadType::Atlas: {
        const std::string key = "atlas:" + entry.key;
        if (auto it = cache_.find(key); it != cache_.end()) {
            return &it->second;
        }
        // A broken atlas file still gives an (empty) atlas: its sprites then report themselves missing.
        std::unique_ptr<SpriteAtlas> atlas = SpriteAtlas::LoadFile(AtlasFile(entry));
        atlas->SetName(entry.key);
        // Its pages decode while the game goes on, not in the frame that first shows them.
        if (auto* render = Engine::FindCurrentService<RenderService>()) {
            render->PrefetchTextures(atlas->ImagePaths());
        }
        SpriteAtlas* raw = atlas.get();
        // The cast settles which address is recorded. A void pointer has no type left to adjust
        // by, so lookups only match when they start from the same Object pointer.
        return Store(key, std::move(atlas), raw, static_cast<Object*>(raw));
    }
    case LoadType::Sprite: {
        const std::string key = "sprite:" + entry.key + "/" + where.sub;
        if (auto it = cache_.find(key); it != cache_.end()) {
            return &it->second;
        }
        // Works with the same location, since the atlas case looks only at the entry and ignores
        // sub.
        CachedAsset* atlasEntry = Load(LoadType::Atlas, where, error);
        if (atlasEntry == nullptr) {
            return nullptr;
        }
        auto* atlas = static_cast<SpriteAtlas*>(atlasEntry->object.Get());
        if (!atlas->HasSprite(where.sub)) {
            error = "atlas '" + entry.key + "' has no sprite " + Log::Quote(where.sub);
            // Lets go of an atlas that was loaded just for this failed request; one that is
            // counted or pinned stays.
            FreeIfUnused(atlasEntry->key);
            return nullptr;
        }
        Sprite* sprite = atlas->GetSprite(where.sub);
        const std::string atlasKey = atlasEntry->key;
        // One count per cached sprite, however often that sprite is loaded: two different sprites
        // hold the atlas twice, and FreeIfUnused gives each count back.
        ++atlasEntry->loads; // held by the sprite entry
        // Stored without an owner, as the sprite comes from the atlas; the parent key below is
        // what keeps the atlas loaded.
        CachedAsset* c = Store(key, nullptr, sprite, static_cast<Object*>(sprite));
        c->parentKey = atlasKey;
        return c;
    }
    case LoadType::Controller: {
        const std::string key = "anim:" + entry.key;
        if (auto it = cache_.find(key); it != cache_.end()) {
            return &it->second;
        }
        std::unique_ptr<AnimatorController> controller = AnimatorController::FromFile(entry.path);
        if (!controller) {
            error = "animator controller " + entry.relativePath + " can't be used";
            return nullptr;
        }
        controller->SetName(entry.key);
        AnimatorController* raw = controller.get();
        return Store(key, std::move(controller), raw, static_cast<Object*>(raw));
    }
    case LoadType::Material: {
        // Either a file of its own, or an entry of the Materials settings asset.
        const bool shared = !where.sub.empty();
        const std::string name = shared ? where.sub : entry.key;
        // Named by the material alone, so the cache does not tell a material file from an entry in
        // the shared settings.
        const std::string key = "material:" + name;
        if (auto it = cache_.find(key); it != cache_.end()) {
            return &it->second;
        }
        CachedAsset* doc = LoadJson(entry, error);
        if (doc == nullptr) {
            return nullptr;
        }
        const nlohmann::json& file = static_cast<JsonAsset*>(doc->object.Get())->json();
        // Copied because freeing the document destroys the entry that doc points to.
        const std::string docKey = doc->key;
        const nlohmann::json* j = &file;
        if (shared) {
            // The wanted material is one member of the file's "materials" object, as in
            // {"materials": {"Gray": {...}}}. The pointer stays null when it is not there, which
            // gives the "no material" message below.
            j = nullptr;
            if (const auto list = file.find("materials"); list != file.end() && list->is_object()) {
                if (const auto it = list->find(name); it != list->end()) {
                    j = &*it;
                }
            }
        }
        if (j == nullptr || !j->is_object()) {
            error = j == nullptr ? "no material '" + name + "' in " + entry.relativePath
                                 : entry.relativePath + ": a material must be a JSON object";
            FreeIfUnused(docKey);
            return nullptr;
        }
        std::unique_ptr<Material> material = MakeMaterial(name, *j);
        // The shared settings file stays cached instead, so the next material from it needs no
        // second parse.
        if (!shared) {
            // The parsed file is not needed once the material exists.
            FreeIfUnused(docKey);
        }
        Material* raw = material.get();
        return Store(key, std::move(material), raw, static_cast<Object*>(raw));
    }
    case LoadType::Unsupported:
        break;
    }
    error = "assets of this type can't be loaded by address";
    return nullptr;
}

// Drops an entry that nobody counts or pins, then takes back the count it held on its parent. When
// the last sprite of an atlas with one load goes, the atlas falls from 1 to 0 and is dropped by
// the nested call, unless it is pinned.
void AssetService::FreeIfUnused(const std::string& key) {
    auto it = cache_.find(key);
    if (it == cache_.end() || it->second.loads > 0 || it->second.pinned) {
        return;
    }
    // Both the parent key and the exposed pointer are read from the entry, so this has to happen
    // before the erase.
    const std::string parent = it->second.parentKey;
    exposed_.erase(it->second.exposed);
    cache_.erase(it);
    if (!parent.empty()) {
        if (auto p = cache_.find(parent); p != cache_.end()) {
            --p->second.loads;
            FreeIfUnused(parent);
        }
    }
}

// Takes back one load and returns true only when it did. The pointer must be the one that was
// handed out; an unknown pointer is warned about and a null one is ignored.
bool AssetService::ReleasePointer(const void* pointer) {
    if (pointer == nullptr) {
        return false;
    }
    auto it = exposed_.find(pointer);
    if (it == exposed_.end()) {
        Warn("Release: that asset was not loaded through the asset service");
        return false;
    }
    const std::string key = it->second;
    auto found = cache_.find(key);
    if (found == cache_.end()) {
        return false;
    }
    CachedAsset& c = found->second;
    // Also reached for assets that are only pinned. The count never drops below zero here, and
    // such an asset stays in the cache.
    if (c.loads <= 0) {
        Warn("Release: '" + key + "' was released more often than it was loaded");
        return false;
    }
    --c.loads;
    FreeIfUnused(key);
    return true;
}

// Counts loads only, so a pinned asset that nobody loaded by request gives 0, just like an unknown
// pointer.
int AssetService::LoadCountOf(const void* pointer) const {
    auto it = exposed_.find(pointer);
    if (it == exposed_.end()) {
        return 0;
    }
    auto c = cache_.find(it->second);
    return c != cache_.end() ? c->second.loads : 0;
}

// Finds an asset for a field at once, with no frame of waiting and no load to release. The error
// text is left to the caller to report.
Object* AssetService::ResolveAsset(const std::type_info& type, const std::string& address, std::string& error) {
    const LoadType t = TypeOf(std::type_index(type));
    Located where;
    if (!Locate(t, address, where, error)) {
        return nullptr;
    }
    CachedAsset* c = Load(t, where, error);
    if (c == nullptr) {
        return nullptr;
    }
    // Instances keep pointing at it: it stays for the service's life.
    c->pinned = true;
    return c->object.Get();
}

// ---- operations ----

std::shared_ptr<detail::OperationState> AssetService::Queue(std::function<void(detail::OperationState&)> run,
                                                            std::function<void(const detail::OperationState&)> notify) {
    // The state is shared between the caller's handle and the queue, so either may go first. An
    // empty run means the request has already failed: it will finish with no result.
    auto state = std::make_shared<detail::OperationState>();
    state->id = nextOperation_++;
    state->runner = this;
    PendingOperation op;
    op.state = state;
    // OnPhase compares this with the current frame, which keeps a request from being answered in
    // the frame that made it.
    op.requestFrame = engine_ != nullptr ? engine_->FrameCount() : 0;
    op.run = std::move(run);
    op.notify = std::move(notify);
    pending_.emplace(state->id, std::move(op));
    return state;
}

void AssetService::CompleteNow(uint64_t id) {
    Complete(id);
}

void AssetService::Complete(uint64_t id) {
    // Taken out of the queue before anything runs, so a callback that completes the same request
    // again finds nothing and returns. The node keeps the operation alive until the end of this
    // function.
    auto node = pending_.extract(id);
    if (node.empty()) {
        return;
    }
    PendingOperation& op = node.mapped();
    op.state->runner = nullptr;
    if (op.run) {
        op.run(*op.state);
    }
    // Set after the work and before the callback, so the callback sees a finished operation with
    // its result.
    op.state->done = true;
    if (op.notify) {
        op.notify(*op.state);
    }
}

void AssetService::OnPhase(FramePhase phase) {
    if (phase == FramePhase::Input) {
        const int frame = engine_ != nullptr ? engine_->FrameCount() : 0;
        // The ids are gathered first because Complete removes from pending_, which would upset a
        // loop over it. A request made in frame 10 is left alone in frame 10 and is due in frame
        // 11.
        std::vector<uint64_t> due;
        for (const auto& [id, op] : pending_) {
            if (op.requestFrame < frame) {
                due.push_back(id);
            }
        }
        // Callbacks may start (or finish) other requests; those started now wait for the next frame.
        for (const uint64_t id : due) {
            Complete(id);
        }
    }
}

// Waiting requests end as done with no result, and their callbacks are dropped. The instance table
// is only forgotten; the objects in it are not destroyed here.
void AssetService::OnShutdown() {
    // Nothing runs callbacks into a world that is going away.
    for (auto& [id, op] : pending_) {
        op.state->runner = nullptr;
        op.state->done = true;
    }
    pending_.clear();
    instances_.clear();
}

std::shared_ptr<detail::OperationState>
AssetService::StartLoad(std::type_index type, std::string address,
                        std::function<void(const detail::OperationState&)> notify) {
    // The address is looked up now and the file is read when the request completes, so a wrong
    // address is logged at the call.
    const LoadType t = TypeOf(type);
    Located where;
    std::string error;
    if (!Locate(t, address, where, error)) {
        // Fails now, reports once, still answers on a later frame like every request.
        Warn(error);
        return Queue({}, std::move(notify));
    }
    return Queue(
        [this, t, where, address](detail::OperationState& s) {
            std::string why;
            CachedAsset* c = Load(t, where, why);
            if (c == nullptr) {
                Warn("can't load " + Log::Quote(address) + ": " + why);
                return;
            }
            // One count for each successful request, to be matched by one release. A failed
            // request leaves the result empty and owes nothing.
            ++c->loads;
            s.result = c->object.Get();
        },
        std::move(notify));
}

AsyncOperation<GameObject> AssetService::InstantiateAsync(std::string address, Transform* parent,
                                                          InstantiateCallback callback) {
    return StartInstantiate(std::move(address), parent, Placement{}, std::move(callback));
}

AsyncOperation<GameObject> AssetService::InstantiateAsync(std::string address, Transform* parent,
                                                          bool instantiateInWorldSpace, InstantiateCallback callback) {
    Placement placement;
    placement.worldSpace = instantiateInWorldSpace;
    return StartInstantiate(std::move(address), parent, placement, std::move(callback));
}

AsyncOperation<GameObject> AssetService::InstantiateAsync(std::string address, const Vector3& position,
                                                          const Quaternion& rotation, Transform* parent,
                                                          InstantiateCallback callback) {
    Placement placement;
    // A pose takes precedence over worldSpace in BuildInstance, so that flag is left alone.
    placement.pose = std::make_pair(position, rotation);
    return StartInstantiate(std::move(address), parent, placement, std::move(callback));
}

// Common end of the three overloads. The template is looked up now but built when the request
// completes, so the work must hold its own copies of what it needs.
AsyncOperation<GameObject> AssetService::StartInstantiate(std::string address, Transform* parent, Placement placement,
                                                          InstantiateCallback callback) {
    // Called with null when the build failed, so a callback must expect that.
    auto notify = [cb = std::move(callback)](const detail::OperationState& s) {
        if (cb) {
            cb(dynamic_cast<GameObject*>(s.result.Get()));
        }
    };
    const CatalogueEntry* entry = FindDocument(address, "template");
    if (entry == nullptr) {
        return AsyncOperation<GameObject>(Queue({}, std::move(notify)));
    }
    // Remembers whether a parent was given, since a destroyed parent and no parent both read as
    // null later. Without it, an orphaned request would create its object at the top level.
    const bool hadParent = parent != nullptr;
    Ref<Transform> parentRef(parent);
    auto run = [this, entry = *entry, hadParent, parentRef, placement, address](detail::OperationState& s) {
        Transform* p = parentRef.Get();
        if (hadParent && p == nullptr) {
            Warn("'" + address + "' was not instantiated: its parent was destroyed before the request completed");
            return;
        }
        s.result = BuildInstance(entry, p, placement);
    };
    return AsyncOperation<GameObject>(Queue(std::move(run), std::move(notify)));
}

// Builds at once, without the queue. Returns null, after a warning, when the address has no
// template.
GameObject* AssetService::Instantiate(std::string_view address, Transform* parent, bool instantiateInWorldSpace) {
    const CatalogueEntry* entry = FindDocument(address, "template");
    if (entry == nullptr) {
        return nullptr;
    }
    Placement placement;
    placement.worldSpace = instantiateInWorldSpace;
    return BuildInstance(*entry, parent, placement);
}

bool AssetService::ReleaseInstance(GameObject* instance) {
    if (instance == nullptr) {
        return false;
    }
    auto it = instances_.find(instance->GetInstanceID());
    // The table can hold dead entries, so the id alone is not enough: the entry must still refer
    // to this very object. Only the root that BuildInstance recorded is accepted, not its
    // children.
    if (it == instances_.end() || it->second.Get() != instance) {
        return false;
    }
    // Removed before the destroy, so a second release of the same object returns false.
    instances_.erase(it);
    Object::Destroy(instance);
    return true;
}

bool AssetService::IsInstance(const GameObject* object) const {
    if (object == nullptr) {
        return false;
    }
    auto it = instances_.find(object->GetInstanceID());
    return it != instances_.end() && it->second.Get() == object;
}

// ---- documents ----

const CatalogueEntry* AssetService::FindDocument(std::string_view address, const char* what) {
    // Used for templates and scenes alike, as both are catalogued as Template; what only words the
    // message. The result points into the catalogue, so work that runs later copies it.
    std::string reason;
    if (!AssetAddress::IsAcceptable(address, &reason)) {
        Warn("address " + Log::Quote(address) + " refused: " + reason);
        return nullptr;
    }
    EnsureScanned();
    const CatalogueEntry* entry = catalogue_.Find(AssetKind::Template, address);
    if (entry == nullptr) {
        Warn(std::string("no ") + what + " at address " + Log::Quote(address));
    }
    return entry;
}

const nlohmann::json* AssetService::Document(const CatalogueEntry& entry) {
    std::string error;
    CachedAsset* c = LoadJson(entry, error);
    if (c == nullptr) {
        // Once per file: a broken template asked for every frame must not flood the log.
        if (reportedDocuments_.insert(entry.relativePath).second) {
            Warn(error);
        }
        return nullptr;
    }
    // The caller gets a pointer into the cached document, which the pin keeps from being freed by
    // a release.
    c->pinned = true;
    return &static_cast<JsonAsset*>(c->object.Get())->json();
}

bool AssetService::IsReported(const CatalogueEntry& entry) const {
    return reportedDocuments_.count(entry.relativePath) > 0;
}

void AssetService::ReportIssues(const CatalogueEntry& entry, const std::vector<AssetIssue>& issues) {
    // Marks the file even when there are no issues. Later builds then find it reported and pass
    // the loader no list at all.
    if (!reportedDocuments_.insert(entry.relativePath).second) {
        return;
    }
    for (const AssetIssue& issue : issues) {
        if (issue.kind != AssetIssueKind::Unbound) {
            Warn(issue.ToString());
        }
    }
}

// Builds the objects, places the root, records it and only then activates everything. Code that
// runs on waking therefore sees the final pose and an object that IsInstance already knows.
GameObject* AssetService::BuildInstance(const CatalogueEntry& entry, Transform* parent, const Placement& placement) {
    const nlohmann::json* doc = Document(entry);
    if (doc == nullptr) {
        return nullptr;
    }
    // Scenes share the catalogue kind with templates, so only the document itself can tell them
    // apart.
    if (TemplateLoader::IsScene(*doc)) {
        Warn("'" + entry.key + "' is a scene; load it with LoadSceneAsync");
        return nullptr;
    }
    std::vector<AssetIssue> issues;
    TemplateLoader loader(registry_, this, IsReported(entry) ? nullptr : &issues);
    const auto roots = loader.Build(*doc, entry.relativePath, parent, AssetAddress::LastSegment(entry.key));
    ReportIssues(entry, issues);
    if (roots.empty()) {
        return nullptr;
    }
    // Only the first root is placed, recorded and returned, though all of them are activated.
    GameObject* root = roots.front().object;
    Transform* t = root->transform();
    if (placement.pose) {
        t->SetPosition(placement.pose->first);
        t->SetRotation(placement.pose->second);
    } else if (placement.worldSpace && parent != nullptr) {
        // Uses the template's stored local pose as a world pose. With a parent at x = 10 and a
        // stored x of 1, the object ends at world x = 1 instead of 11. Both values are read first,
        // because setting the position changes the local one.
        const Vector3 p = t->LocalPosition();
        const Quaternion q = t->LocalRotation();
        t->SetPosition(p);
        t->SetRotation(q);
    }
    // Kept aside because the object may be gone after activation, when the id is needed for the
    // last lookup.
    const int id = root->GetInstanceID();
    // Instances destroyed elsewhere stay as dead entries (lookups check them); sweep them when the table
    // has doubled since the last sweep, so the cost follows instancing rather than the frame count.
    if (instances_.size() >= sweepInstancesAt_) {
        std::erase_if(instances_, [](const auto& kept) { return kept.second.Get() == nullptr; });
        // With 50 live instances the next sweep comes at 100; with 10 it comes at 64, the lowest
        // threshold.
        sweepInstancesAt_ = std::max<size_t>(64, instances_.size() * 2);
    }
    instances_[id] = root;
    TemplateLoader::Activate(roots);
    // Awake may have destroyed it.
    auto it = instances_.find(id);
    return it != instances_.end() ? it->second.Get() : nullptr;
}

// Collects the faults of a template or scene for the caller and logs none of them. It leaves the
// reported marks alone, so a later real build still logs its issues, and unlike the log its list
// includes Unbound ones.
std::vector<AssetIssue> AssetService::CheckDocument(std::string_view address) {
    std::vector<AssetIssue> issues;
    EnsureScanned();
    const CatalogueEntry* entry = catalogue_.Find(AssetKind::Template, address);
    if (entry == nullptr) {
        issues.push_back({AssetIssueKind::BadDocument, std::string(address), "", "not in the catalogue", ""});
        return issues;
    }
    std::string error;
    CachedAsset* c = LoadJson(*entry, error);
    if (c == nullptr) {
        issues.push_back({AssetIssueKind::BadDocument, entry->relativePath, "", error, ""});
        return issues;
    }
    c->pinned = true;
    const nlohmann::json& doc = static_cast<JsonAsset*>(c->object.Get())->json();
    TemplateLoader loader(registry_, this, &issues);
    // Built aside, never activated: nothing of the check runs Awake or stays behind.
    const auto roots = loader.Build(doc, entry->relativePath, nullptr, AssetAddress::LastSegment(entry->key));
    for (const auto& r : roots) {
        Object::DestroyImmediate(r.object);
    }
    return issues;
}

// ---- scenes ----

AsyncOperation<Scene> AssetService::LoadSceneAsync(std::string address, bool single, SceneCallback callback) {
    auto notify = [cb = std::move(callback)](const detail::OperationState& s) {
        if (cb) {
            cb(AssetTraits<Scene>::From(s));
        }
    };
    const CatalogueEntry* entry = FindDocument(address, "scene");
    if (entry == nullptr) {
        return AsyncOperation<Scene>(Queue({}, std::move(notify)));
    }
    // The entry is copied because the catalogue may have been scanned again by the time this runs.
    auto run = [this, entry = *entry, single](detail::OperationState& s) { s.result = BuildScene(entry, single); };
    return AsyncOperation<Scene>(Queue(std::move(run), std::move(notify)));
}

Scene* AssetService::LoadScene(std::string address, bool single) {
    // Goes through the same request and waits for it, so both ways of loading share BuildScene.
    return LoadSceneAsync(std::move(address), single).WaitForCompletion();
}

Scene* AssetService::BuildScene(const CatalogueEntry& entry, bool single) {
    if (engine_ == nullptr) {
        return nullptr;
    }
    // A scene that can't be read leaves the current one in place.
    const nlohmann::json* doc = Document(entry);
    if (doc == nullptr) {
        return nullptr;
    }
    // The file's own "name" is used only when the document is a scene; a plain template opened
    // this way is named after the last part of its address.
    std::string name(AssetAddress::LastSegment(entry.key));
    if (auto it = doc->find("name"); TemplateLoader::IsScene(*doc) && it != doc->end() && it->is_string()) {
        name = it->get<std::string>();
    }
    if (single) {
        // The hooks run before CreateScene is told to replace these scenes, so they still get to
        // see them. The persistent scene is not released and gets no call.
        for (Scene* s : engine_->LoadedScenes()) {
            if (s != engine_->PersistentScene()) {
                CallReleasedHooks(*s);
            }
        }
    }
    // Read before CreateScene, so that an added scene can hand the active place back to it.
    Scene* previous = engine_->ActiveScene();
    Scene* scene = engine_->CreateScene(name, single);
    // Active during the build, so that the objects made below land in the new scene.
    engine_->SetActiveScene(scene);
    std::vector<AssetIssue> issues;
    TemplateLoader loader(registry_, this, IsReported(entry) ? nullptr : &issues);
    const auto roots = loader.Build(*doc, entry.relativePath, nullptr, name);
    ReportIssues(entry, issues);
    if (!single && previous != nullptr) {
        // Added scenes don't take over: new objects keep going where they went before.
        engine_->SetActiveScene(previous);
    }
    // Comes after the active scene is settled, so objects created on waking go to the scene that
    // stays active.
    TemplateLoader::Activate(roots);
    return scene;
}

// Null and the persistent scene are ignored. The hooks come first because they are given the scene
// itself.
void AssetService::UnloadScene(Scene* scene) {
    if (scene == nullptr || engine_ == nullptr || scene == engine_->PersistentScene()) {
        return;
    }
    CallReleasedHooks(*scene);
    engine_->UnloadScene(scene);
}

// Hooks run in the order they were added. The returned id is what removes one again; ids are not
// reused.
int AssetService::OnSceneReleased(SceneReleasedHook hook) {
    const int id = nextHook_++;
    releasedHooks_.emplace_back(id, std::move(hook));
    return id;
}

void AssetService::RemoveSceneReleasedHook(int id) {
    std::erase_if(releasedHooks_, [id](const auto& h) { return h.first == id; });
}

void AssetService::CallReleasedHooks(Scene& scene) {
    // Works on a copy, so a hook may add or remove hooks while this runs. One removed midway is
    // still called this time.
    const auto hooks = releasedHooks_;
    for (const auto& [id, hook] : hooks) {
        if (hook) {
            hook(scene);
        }
    }
}

// ---- settings, tables, sounds ----

bool AssetService::TryLoadSettings(std::string_view typeName, nlohmann::json& out, std::string& error) {
    // Cleared first, so out is null on every failure. Nothing is logged here; LoadSettings adds
    // the warning.
    out = nullptr;
    std::string reason;
    if (!AssetAddress::IsAcceptable(typeName, &reason)) {
        error = "settings " + Log::Quote(typeName) + " refused: " + reason;
        return false;
    }
    EnsureScanned();
    const std::string_view key = AssetAddress::StripPrefix(typeName, "settings/");
    const CatalogueEntry* entry = catalogue_.Find(AssetKind::Settings, key);
    if (entry == nullptr) {
        // A file the scan left out gets its own reason, such as being a link to outside, instead
        // of a plain "no settings asset".
        const SkippedFile* skipped = catalogue_.FindSkipped("settings/" + std::string(key) + ".json");
        error = skipped != nullptr ? skipped->relativePath + " " + skipped->reason
                                   : "no settings asset " + Log::Quote(typeName);
        return false;
    }
    CachedAsset* c = LoadJson(*entry, error);
    if (c == nullptr) {
        return false;
    }
    c->pinned = true;
    // The caller gets a copy and may change it without touching the cached document.
    out = static_cast<JsonAsset*>(c->object.Get())->json();
    return true;
}

// Gives null JSON after a warning when the settings can't be loaded, so callers check for null
// instead of an error.
nlohmann::json AssetService::LoadSettings(std::string_view typeName) {
    nlohmann::json out;
    std::string error;
    if (!TryLoadSettings(typeName, out, error)) {
        Warn(error);
        return nullptr;
    }
    return out;
}

// The text is counted as loaded, so each successful call needs one release with the returned
// pointer. Failures are told through error and not logged.
const std::string* AssetService::LoadText(std::string_view address, std::string& error) {
    error.clear();
    Located where;
    if (!Locate(LoadType::Text, address, where, error)) {
        // Say why a file that is there was left out of the catalogue.
        for (const char* ext : {"", ".csv", ".json", ".txt"}) {
            // The caller's address may lack the extension: "tables/Define" finds the skipped
            // "tables/Define.csv" on the second try.
            if (const SkippedFile* skipped = catalogue_.FindSkipped(std::string(address) + ext)) {
                error = skipped->relativePath + " " + skipped->reason;
                break;
            }
        }
        return nullptr;
    }
    CachedAsset* c = Load(LoadType::Text, where, error);
    if (c == nullptr) {
        return nullptr;
    }
    ++c->loads;
    // This is the pointer Store recorded, which is why it also works for the release.
    return static_cast<const std::string*>(c->exposed);
}

// Looks only at the catalogue, so a settings file with broken JSON still counts as present. A
// refused name gives false without a warning.
bool AssetService::HasSettings(std::string_view typeName) {
    EnsureScanned();
    return AssetAddress::IsAcceptable(typeName) &&
           catalogue_.Find(AssetKind::Settings, AssetAddress::StripPrefix(typeName, "settings/")) != nullptr;
}

std::vector<std::string> AssetService::TableNames() {
    std::vector<std::string> out;
    // Entries sorts by key, so the names come out in a stable order.
    for (const CatalogueEntry* e : Catalogue().Entries(AssetKind::Table)) {
        out.push_back(e->key);
    }
    return out;
}

// Returns the path on disk, or an empty string after a warning. "sounds/click.wav", "click.wav"
// and "click" can all find the same file, as the folder is stripped here and the catalogue also
// knows the bare name. Nothing is loaded or counted.
std::string AssetService::SoundPath(std::string_view address) {
    std::string reason;
    if (!AssetAddress::IsAcceptable(address, &reason)) {
        Warn("sound " + Log::Quote(address) + " refused: " + reason);
        return {};
    }
    EnsureScanned();
    const CatalogueEntry* entry = catalogue_.Find(AssetKind::Sound, AssetAddress::StripPrefix(address, "sounds/"));
    if (entry == nullptr) {
        Warn("no sound at address " + Log::Quote(address));
        return {};
    }
    return entry->path;
}

} // namespace eng
