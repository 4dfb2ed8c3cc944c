/*
 * Walks the assets folder once and answers lookups from memory afterwards. Scan collects relative
 * paths, sorts them, derives a kind, key and address from each file's extension and top folder,
 * and hands the entry to Add, which stores it and indexes it by kind key and by address. Both
 * indexes hold positions in one vector, so they are only meaningful together with it. Pointers
 * given out by the lookups point into that vector and last until the next Scan or Clear.
 */
#include "engine/assets/AssetCatalogue.h"

#include "engine/base/Log.h"
#include "engine/base/RegularFile.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace eng {
namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative values other than
// EOF.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool IsImageExtension(const std::string& ext) {
    return ext == ".png" || ext == ".jpg" || ext == ".jpeg" || ext == ".bmp" || ext == ".webp";
}

// The folder a path starts with, and the rest of it.
std::pair<std::string, std::string> SplitTop(const std::string& relative) {
    // "settings/ui/Config.json" gives "settings" and "ui/Config.json". A file directly in the root
    // gets an empty top, which matches none of the folder rules in Scan.
    const auto slash = relative.find('/');
    if (slash == std::string::npos) {
        return {"", relative};
    }
    return {relative.substr(0, slash), relative.substr(slash + 1)};
}

// Only the length of ext counts, so the lower-cased form fits: "settings/Config.JSON" has 20
// characters, less 5 leaves "settings/Config".
std::string WithoutExtension(const std::string& relative, const std::string& ext) {
    return relative.substr(0, relative.size() - ext.size());
}

// The developer assets (the cheat panel, the preview scene): listed under "Dev/..." by developer builds only,
// so a shipped game can't even name them.
constexpr const char* kDeveloperFolder = "dev";
#ifdef PELLORIN_DEV_TOOLS
constexpr bool kListsDeveloperAssets = true;
#else
constexpr bool kListsDeveloperAssets = false;
#endif

} // namespace

const char* ToString(AssetKind kind) {
    switch (kind) {
    case AssetKind::Template:
        return "template";
    case AssetKind::Settings:
        return "settings";
    case AssetKind::Atlas:
        return "atlas";
    case AssetKind::Image:
        return "image";
    case AssetKind::Controller:
        return "animator controller";
    case AssetKind::Material:
        return "material";
    case AssetKind::Table:
        return "table";
    case AssetKind::Sound:
        return "sound";
    case AssetKind::Other:
        break;
    }
    return "file";
}

bool CatalogueEntry::IsText() const {
    // Decided by extension and not by kind, so settings files and tables count as text too.
    const std::string ext = Lower(fs::path(relativePath).extension().string());
    return ext == ".json" || ext == ".csv" || ext == ".txt";
}

void AssetCatalogue::Clear() {
    entries_.clear();
    skipped_.clear();
    byKey_.clear();
    byAddress_.clear();
    scanned_ = false;
}

void AssetCatalogue::Scan(const std::string& root) {
    Clear();
    root_ = root;
    // Set before the checks below, so a missing folder counts as scanned and is not tried and
    // logged again by each lookup.
    scanned_ = true;
    std::error_code ec;
    if (root.empty()) {
        Log::Error("Assets: no assets folder was found; nothing can be loaded");
        return;
    }
    if (!fs::is_directory(root, ec)) {
        Log::Error("Assets: the assets folder '" + root + "' does not exist; nothing can be loaded");
        return;
    }
    // Links may point anywhere; what counts is where a file really is.
    const fs::path realRoot = fs::canonical(root, ec);
    if (ec) {
        Log::Error("Assets: the assets folder '" + root + "' can't be resolved: " + ec.message());
        return;
    }
    std::vector<std::string> files;
    for (auto it = fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // Kept apart from ec: a fault on one entry must not end the loop, which stops as soon as
        // ec is set.
        std::error_code entryError;
        if (!name.empty() && name.front() == '.') {
            if (it->is_directory(entryError)) {
                // Skipping the entry alone is not enough; without this the walk would still go
                // down into the hidden folder and list its files.
                it.disable_recursion_pending();
            }
            continue;
        }
        // The generic form uses '/' on every platform, which SplitTop and the keys depend on.
        const std::string relative = it->path().lexically_relative(root).generic_string();
        // Compares the whole relative path, so only a "dev" folder directly under the root is left
        // out, not "UI/dev".
        if (!kListsDeveloperAssets && relative == kDeveloperFolder) {
            it.disable_recursion_pending();
            continue;
        }
        const bool link = it->is_symlink(entryError);
        if (!link && it->is_directory(entryError)) {
            continue;
        }
        if (link) {
            const fs::path real = fs::canonical(it->path(), entryError);
            // With a real root of /data/assets, a target /data/other/x.png becomes
            // "../other/x.png" and is refused, while /data/assets/UI/x.png becomes "UI/x.png" and
            // stays. Both sides must be canonical for this comparison to hold.
            const fs::path inside = entryError ? fs::path() : real.lexically_relative(realRoot);
            if (entryError || inside.empty() || *inside.begin() == "..") {
                skipped_.push_back({relative, entryError ? "is a broken link" : "links outside the assets folder"});
                continue;
            }
            if (fs::is_directory(real, entryError)) {
                // Not followed: the folder's files would sit under two addresses.
                skipped_.push_back({relative, "is a link to a folder, which is not followed"});
                continue;
            }
        }
        if (const std::string kind = RegularFile::KindOfSpecialFile(it->path()); !kind.empty()) {
            skipped_.push_back({relative, "is " + kind + ", not a regular file"});
            continue;
        }
        // A link to a file inside the root is listed under the link's own path, not its target's.
        files.push_back(relative);
    }
    if (ec) {
        Log::Warning("Assets: scanning '" + root + "' stopped early: " + ec.message());
    }
    std::sort(skipped_.begin(), skipped_.end(),
              [](const SkippedFile& a, const SkippedFile& b) { return a.relativePath < b.relativePath; });
    for (const SkippedFile& skipped : skipped_) {
        Log::Warning("Assets: " + skipped.relativePath + " " + skipped.reason + "; it is not catalogued");
    }
    // Directory order is unspecified. Sorting makes it predictable which file wins a shared
    // address or key, since Add keeps the first: "a.csv" comes before "a.json".
    std::sort(files.begin(), files.end());
    for (const std::string& relative : files) {
        const std::string ext = Lower(fs::path(relative).extension().string());
        const auto [top, rest] = SplitTop(relative);
        CatalogueEntry e;
        e.relativePath = relative;
        e.path = (fs::path(root) / relative).string();
        e.address = (ext == ".json" || ext == ".csv") ? WithoutExtension(relative, ext) : relative;
        // Tested before the folders, so a picture is an Image wherever it lies, even under sounds
        // or atlases.
        if (IsImageExtension(ext)) {
            e.kind = AssetKind::Image;
            e.key = relative;
        } else if (top == "settings" && ext == ".json") {
            e.kind = AssetKind::Settings;
            e.key = WithoutExtension(rest, ext);
        } else if (top == "atlases" && ext == ".json") {
            e.kind = AssetKind::Atlas;
            e.key = WithoutExtension(rest, ext);
        } else if (top == "anim" && ext == ".json") {
            e.kind = AssetKind::Controller;
            e.key = WithoutExtension(rest, ext);
        } else if (top == "materials" && ext == ".json") {
            e.kind = AssetKind::Material;
            e.key = WithoutExtension(rest, ext);
        } else if (top == "tables" && ext == ".csv") {
            e.kind = AssetKind::Table;
            e.key = WithoutExtension(rest, ext);
        } else if (top == kDeveloperFolder && ext == ".json") {
            e.kind = AssetKind::Template;
            e.key = "Dev/" + WithoutExtension(rest, ext);
            // Replaces the address made from the path, so "dev/Panel.json" answers to "Dev/Panel"
            // in both lookups.
            e.address = e.key;
        } else if (top == "sounds") {
            e.kind = AssetKind::Sound;
            e.key = rest;
            // Sounds answer to their name without the extension too ("sounds/click").
            const std::string bare = WithoutExtension(rest, ext);
            if (!ext.empty() && Find(AssetKind::Sound, bare) == nullptr) {
                // Points at the position the entry will get from Add below, so nothing may be
                // added in between. Of "click.mp3" and "click.wav" the first in path order gets
                // the bare name "click".
                byKey_.emplace(Key(AssetKind::Sound, bare), entries_.size());
            }
        } else if (ext == ".json" && top != "settings" && top != "atlases" && top != "anim" && top != "materials" &&
                   top != "tables" && top != "sounds") {
            e.kind = AssetKind::Template;
            e.key = WithoutExtension(relative, ext);
        } else {
            // Also takes files of the wrong type in a known folder, such as a .json under tables
            // or a .txt under settings.
            e.kind = AssetKind::Other;
            e.key = relative;
        }
        Add(std::move(e));
    }
}

void AssetCatalogue::Add(CatalogueEntry entry) {
    const size_t index = entries_.size();
    if (!byAddress_.emplace(entry.address, index).second) {
        // "a.json" and "a.csv" in one folder: both keep their kind key, the raw address goes to the first.
        Log::Warning("Assets: '" + entry.relativePath + "' has the same address as another file; load it by kind");
    }
    // Must come before the move below, which empties the entry. An earlier holder of the same key
    // keeps it.
    byKey_.emplace(Key(entry.kind, entry.key), index);
    entries_.push_back(std::move(entry));
}

// Puts a letter for the kind in front so that one map serves all kinds: Settings has value 1, so
// "Config" becomes "B:Config" and can't meet a template of that name.
std::string AssetCatalogue::Key(AssetKind kind, std::string_view key) {
    std::string k(1, static_cast<char>('A' + static_cast<int>(kind)));
    k += ':';
    k += key;
    return k;
}

const CatalogueEntry* AssetCatalogue::Find(AssetKind kind, std::string_view key) const {
    auto it = byKey_.find(Key(kind, key));
    return it != byKey_.end() ? &entries_[it->second] : nullptr;
}

// Compares the full relative path, so the caller has to supply the extension.
const SkippedFile* AssetCatalogue::FindSkipped(std::string_view relativePath) const {
    for (const SkippedFile& skipped : skipped_) {
        if (skipped.relativePath == relativePath) {
            return &skipped;
        }
    }
    return nullptr;
}

const CatalogueEntry* AssetCatalogue::FindAddress(std::string_view address) const {
    auto it = byAddress_.find(std::string(address));
    return it != byAddress_.end() ? &entries_[it->second] : nullptr;
}

std::vector<const CatalogueEntry*> AssetCatalogue::Entries(AssetKind kind) const {
    std::vector<const CatalogueEntry*> out;
    for (const auto& e : entries_) {
        if (e.kind == kind) {
            out.push_back(&e);
        }
    }
    // Entries are stored in path order, which can differ from key order: "a-b.csv" sorts before
    // "a.csv", but the key "a" sorts before "a-b".
    std::sort(out.begin(), out.end(), [](const auto* a, const auto* b) { return a->key < b->key; });
    return out;
}

} // namespace eng
