#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace eng {

// What a catalogued file is, by the folder it sits in under the assets root.
enum class AssetKind {
    Template,   // <address>.json anywhere outside the folders below: templates and scenes
    Settings,   // settings/<Type>.json
    Atlas,      // atlases/<Name>.json
    Image,      // any .png/.jpg/.jpeg/.bmp/.webp (atlas pictures)
    Controller, // anim/<Name>.json
    Material,   // materials/<Name>.json
    Table,      // tables/<Table>.csv
    Sound,      // sounds/<file>
    Other,      // anything else (readable as text when it is .json, .csv or .txt)
};

const char* ToString(AssetKind kind);

struct CatalogueEntry {
    AssetKind kind = AssetKind::Other;
    // The key within its kind: "UI/Popup/PopupSimple", "Config", "Atlas_UI_Common", "click.wav".
    std::string key;
    // The relative path without .json/.csv ("settings/Config", "tables/Define"), with the extension for
    // other files ("sounds/click.wav"). Raw JSON and text loads use this.
    std::string address;
    // The path under the root as written in messages ("UI/Popup/PopupSimple.json").
    std::string relativePath;
    // The file on disk.
    std::string path;
    bool IsText() const;
};

// A file under the root that the catalogue leaves out, and why.
struct SkippedFile {
    std::string relativePath;
    std::string reason; // "is a named pipe, not a regular file", "links to a file outside the assets folder"
};

// Every file under the assets root, scanned once. Lookups never touch the file system, so a name that
// is not in the catalogue can't reach a file. Only regular files whose real path lies inside the root are
// listed: a link out of the folder, a pipe or a device is skipped (and kept in Skipped() for the checker).
class AssetCatalogue {
public:
    // Forgets the old contents and scans root. A missing root gives an empty catalogue and one log line.
    void Scan(const std::string& root);
    void Clear();

    const std::string& Root() const { return root_; }
    bool IsScanned() const { return scanned_; }

    // By key within a kind; null when absent.
    const CatalogueEntry* Find(AssetKind kind, std::string_view key) const;
    // By the kind-free address ("settings/Config", "UI/Popup/PopupSimple", "sounds/click.wav").
    const CatalogueEntry* FindAddress(std::string_view address) const;
    // Every entry of a kind, sorted by key.
    std::vector<const CatalogueEntry*> Entries(AssetKind kind) const;
    size_t Size() const { return entries_.size(); }
    // Files the scan left out, in path order.
    const std::vector<SkippedFile>& Skipped() const { return skipped_; }
    // The skipped file at that relative path ("tables/Define.csv"); null when it was not skipped.
    const SkippedFile* FindSkipped(std::string_view relativePath) const;

private:
    void Add(CatalogueEntry entry);
    static std::string Key(AssetKind kind, std::string_view key);

    std::string root_;
    bool scanned_ = false;
    std::vector<CatalogueEntry> entries_;
    std::vector<SkippedFile> skipped_;
    std::unordered_map<std::string, size_t> byKey_;
    std::unordered_map<std::string, size_t> byAddress_;
};

} // namespace eng
