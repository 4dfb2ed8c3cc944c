/*
 * Packs the PNG pictures made from a folder of SVGs into one or more texture pages and writes the
 * JSON that says where each sprite lies. Pack drives the work: it merges the source's names with
 * the SVGs found, loads pictures and metadata into Placed records, shrinks and sorts them, lets
 * PackPages give each a page and position, then draws the pages and writes the JSON. The packing
 * helpers reach the Placed records through pointers, so the vector holding them must not grow once
 * packing starts. Rasterise is a separate step to run first, because Pack takes pixels only from
 * PNGs already on disk.
 */
#include "art/AtlasPacker.h"

#include "art/PngImage.h"
#include "art/RectPacker.h"

#include <nlohmann/json.hpp>

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

extern char** environ;

namespace fs = std::filesystem;

namespace art {
namespace {

using Json = nlohmann::ordered_json;

// An empty file still succeeds and gives an empty text; false means only that the file could not
// be opened.
bool ReadText(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::ostringstream s;
    s << in.rdbuf();
    text = s.str();
    return true;
}

// Writes a .part file beside the target and renames it over, so path keeps its old content until
// the new file takes its place. The inner scope closes the stream before the rename.
bool WriteText(const std::string& path, const std::string& text, std::string& error) {
    const std::string temp = path + ".part";
    {
        std::ofstream o(temp, std::ios::binary | std::ios::trunc);
        o << text;
        if (!o) {
            error = "can't write " + temp;
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temp, path, ec);
    if (ec) {
        error = "can't replace " + path + ": " + ec.message();
        return false;
    }
    return true;
}

// "0.5 0.1" or "0.5,0.1": exactly count finite numbers.
bool ParseNumbers(const std::string& text, float* out, size_t count) {
    // Callers pass a scratch variable and copy it on success, because out may be partly filled
    // when a later value turns out not to be finite.
    std::string spaced = text;
    std::replace(spaced.begin(), spaced.end(), ',', ' ');
    std::istringstream in(spaced);
    in.imbue(std::locale::classic());
    std::vector<float> values;
    float v = 0;
    while (in >> v) {
        values.push_back(v);
    }
    // Stopping before the end means something unreadable was left, so "0.5 0.1 x" is refused, and
    // so is "0.5" alone when two numbers are wanted.
    if (!in.eof() || values.size() != count) {
        return false;
    }
    for (size_t i = 0; i < count; ++i) {
        if (!std::isfinite(values[i])) {
            return false;
        }
        out[i] = values[i];
    }
    return true;
}

// One sprite with art on its way through Pack. image may be replaced by a smaller copy, so the
// source size is noted first; x and y are the picture's own top-left corner in the page, past the
// padding.
struct Placed {
    std::string name;
    PngImage image;
    SpriteMeta meta;
    int sourceWidth = 0, sourceHeight = 0;
    int page = 0;
    int x = 0, y = 0;
};

// The page sizes tried: the narrowest that holds the widest sprite, the square of the sprites' area, and
// steps between them and the limit.
std::vector<int> CandidateWidths(int minWidth, long long area, int maxSide) {
    std::vector<int> widths;
    const int square = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(area))));
    for (int w : {minWidth, square, square + square / 16, square + square / 8}) {
        // Needs minWidth <= maxSide, which TightestPage has checked, as std::clamp wants ordered
        // bounds. With minWidth 104, an area of 40000 and maxSide 4096 this adds 104, 200, 212 and
        // 225.
        widths.push_back(std::clamp(w, minWidth, maxSide));
    }
    constexpr int kSteps = 16;
    // Seventeen widths from minWidth to maxSide, both included; the product is widened so that it
    // can't overflow an int.
    for (int i = 0; i <= kSteps; ++i) {
        widths.push_back(minWidth + static_cast<int>(static_cast<long long>(maxSide - minWidth) * i / kSteps));
    }
    std::sort(widths.begin(), widths.end());
    widths.erase(std::unique(widths.begin(), widths.end()), widths.end());
    return widths;
}

struct Layout {
    int width = 0, height = 0; // the page, cut to what it holds
    std::vector<RectPacker::Place> places;
};

// Each sprite takes its size plus the padding after it; the bin starts one padding in from the page's edge.
std::vector<RectPacker::Size> PaddedSizes(const std::vector<Placed*>& sprites, int padding) {
    std::vector<RectPacker::Size> sizes;
    for (const Placed* p : sprites) {
        sizes.push_back({p->image.width + padding, p->image.height + padding});
    }
    return sizes;
}

// Places count from the bin's corner, so the padding added here stands for the strip before the
// first sprite. A 100-pixel sprite with padding 2 has size 102 at x 0, and the page becomes 0 +
// 102 + 2 = 104 wide.
Layout Extent(const std::vector<RectPacker::Size>& sizes, std::vector<RectPacker::Place> places, int padding) {
    Layout l;
    for (size_t i = 0; i < sizes.size(); ++i) {
        if (places[i].placed) {
            l.width = std::max(l.width, places[i].x + sizes[i].width + padding);
            l.height = std::max(l.height, places[i].y + sizes[i].height + padding);
        }
    }
    l.places = std::move(places);
    return l;
}

// The smallest page (by area, then by its longer side) that holds every sprite, or none when no page of
// maxSide does.
std::optional<Layout> TightestPage(const std::vector<Placed*>& sprites, int padding, int maxSide) {
    const std::vector<RectPacker::Size> sizes = PaddedSizes(sprites, padding);
    int minWidth = 1, minHeight = 1;
    long long area = 0;
    for (const RectPacker::Size& s : sizes) {
        minWidth = std::max(minWidth, s.width + padding);
        minHeight = std::max(minHeight, s.height + padding);
        area += static_cast<long long>(s.width) * s.height;
    }
    // A sprite too large for any page is caught before packing starts, which also keeps the bounds
    // ordered for CandidateWidths.
    if (minWidth > maxSide || minHeight > maxSide) {
        return std::nullopt;
    }
    std::optional<Layout> best;
    std::vector<RectPacker::Place> places;
    for (const int width : CandidateWidths(minWidth, area, maxSide)) {
        if (!RectPacker::PackAll(sizes, width - padding, maxSide - padding, places)) {
            continue;
        }
        // The least height that still holds them all at this width.
        int lo = std::max(minHeight, static_cast<int>(area / width)), hi = maxSide;
        // hi is at all times a height that packed: maxSide passed above, and later values passed
        // their probe. lo starts no lower than the tallest sprite or area / width. From 100 and
        // 200 the first probe is 150; a fit makes hi 150, a miss makes lo 151.
        while (lo < hi) {
            const int mid = lo + (hi - lo) / 2;
            if (RectPacker::PackAll(sizes, width - padding, mid - padding, places)) {
                hi = mid;
            } else {
                lo = mid + 1;
            }
        }
        // places still holds the last probe, which may have failed, so it is filled again at hi.
        RectPacker::PackAll(sizes, width - padding, hi - padding, places);
        Layout l = Extent(sizes, places, padding);
        const long long a = static_cast<long long>(l.width) * l.height;
        // At equal area the less stretched page wins: 512 x 512 is taken over 1024 x 256.
        if (!best || a < static_cast<long long>(best->width) * best->height ||
            (a == static_cast<long long>(best->width) * best->height &&
             std::max(l.width, l.height) < std::max(best->width, best->height))) {
            best = std::move(l);
        }
    }
    return best;
}

// Pages for sprites in packing order: full pages of maxSide while the rest does not fit one, then the
// tightest page for what is left. Sets each sprite's page and place; the pages' sizes, or none when a
// sprite is larger than a page.
std::optional<std::vector<std::pair<int, int>>> PackPages(std::vector<Placed*> pending, int padding, int maxSide) {
    // No sprites gives an empty list, not nullopt, so Pack still writes an atlas made of
    // placeholders alone.
    std::vector<std::pair<int, int>> pages;
    while (!pending.empty()) {
        const int page = static_cast<int>(pages.size());
        if (std::optional<Layout> tight = TightestPage(pending, padding, maxSide)) {
            for (size_t i = 0; i < pending.size(); ++i) {
                pending[i]->page = page;
                pending[i]->x = tight->places[i].x + padding;
                pending[i]->y = tight->places[i].y + padding;
            }
            pages.emplace_back(tight->width, tight->height);
            break;
        }
        // Which sprites a full page takes, then the tightest page for just those.
        RectPacker bin(maxSide - padding, maxSide - padding);
        const std::vector<RectPacker::Size> sizes = PaddedSizes(pending, padding);
        std::vector<Placed*> taken, rest;
        for (size_t i = 0; i < pending.size(); ++i) {
            // Only whether the sprite fits matters here; x and y are dropped, as TightestPage lays
            // the taken ones out afresh.
            int x = 0, y = 0;
            (bin.Insert(sizes[i].width, sizes[i].height, x, y) ? taken : rest).push_back(pending[i]);
        }
        std::optional<Layout> layout = taken.empty() ? std::nullopt : TightestPage(taken, padding, maxSide);
        // With nothing taken, even an empty page has no room for what is left. Stopping here also
        // lets the loop end, as each further round has to shrink pending.
        if (!layout) {
            return std::nullopt;
        }
        for (size_t i = 0; i < taken.size(); ++i) {
            taken[i]->page = page;
            taken[i]->x = layout->places[i].x + padding;
            taken[i]->y = layout->places[i].y + padding;
        }
        pages.emplace_back(layout->width, layout->height);
        pending = std::move(rest);
    }
    return pages;
}

// The picture's outer pixels repeated into the padding, so smooth scaling never blends in a neighbour
// or the clear background at a sprite's edge.
void Blit(PngImage& texture, const Placed& p, int padding) {
    // One pixel from padding 2 upwards, none below. At padding 2 two neighbours each spread one
    // pixel into the gap and don't overlap.
    const int extrude = std::min(1, padding / 2);
    const PngImage& s = p.image;
    for (int dy = -extrude; dy < s.height + extrude; ++dy) {
        // Positions outside the picture are clamped to its nearest edge, so dy -1 reads row 0 and
        // the corners are filled too. The padding before each sprite keeps p.y - 1 inside the
        // page.
        const int sy = std::clamp(dy, 0, s.height - 1);
        for (int dx = -extrude; dx < s.width + extrude; ++dx) {
            const int sx = std::clamp(dx, 0, s.width - 1);
            std::memcpy(texture.Pixel(p.x + dx, p.y + dy), s.Pixel(sx, sy), 4);
        }
    }
}

} // namespace

// Attributes are judged one by one: a good one is stored even when another is bad, and a bad one
// leaves its field of meta as it was. With several bad ones, error names the last.
bool AtlasPacker::ReadMeta(const std::string& svgText, SpriteMeta& meta, std::string& error) {
    const auto open = svgText.find("<svg");
    if (open == std::string::npos) {
        error = "no <svg> element";
        return false;
    }
    const auto close = svgText.find('>', open);
    if (close == std::string::npos) {
        error = "the <svg> element is not closed";
        return false;
    }
    // Only the opening tag is searched, so data-* attributes on inner elements don't count.
    const std::string tag = svgText.substr(open, close - open);
    static const std::regex attribute(R"re(\s(data-[a-z]+)\s*=\s*"([^"]*)")re");
    bool ok = true;
    for (auto it = std::sregex_iterator(tag.begin(), tag.end(), attribute); it != std::sregex_iterator(); ++it) {
        const std::string key = (*it)[1];
        const std::string value = (*it)[2];
        if (key == "data-pivot") {
            float p[2];
            if (ParseNumbers(value, p, 2)) {
                meta.pivot[0] = p[0];
                meta.pivot[1] = p[1];
            } else {
                error = "data-pivot must be two numbers";
                ok = false;
            }
        } else if (key == "data-border") {
            float b[4];
            if (ParseNumbers(value, b, 4) && std::all_of(b, b + 4, [](float v) { return v >= 0.f; })) {
                std::copy(b, b + 4, meta.border);
            } else {
                error = "data-border must be four numbers of 0 or more (left bottom right top)";
                ok = false;
            }
        } else if (key == "data-ppu") {
            float v;
            if (ParseNumbers(value, &v, 1) && v > 0.f) {
                meta.pixelsPerUnit = v;
            } else {
                error = "data-ppu must be a number above 0";
                ok = false;
            }
        }
    }
    return ok;
}

bool AtlasPacker::Rasterise(const std::string& rasteriser, const std::string& svgPath, const std::string& pngPath,
                            std::string& error) {
    std::error_code ec;
    fs::create_directories(fs::path(pngPath).parent_path(), ec);
    const std::string temp = pngPath + ".part.png";
    std::vector<std::string> args = {rasteriser, "--format", "png", "--output", temp, svgPath};
    // argv points into the strings of args, which must stay alive and unchanged until the spawn.
    // The list has to end with a null pointer.
    std::vector<char*> argv;
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    // An argument vector, never a shell: file names are passed as they are.
    const int spawned = posix_spawnp(&pid, rasteriser.c_str(), nullptr, nullptr, argv.data(), environ);
    // posix_spawnp returns the error number itself, so it goes to strerror in place of errno.
    if (spawned != 0) {
        error = "can't start " + rasteriser + ": " + std::strerror(spawned);
        return false;
    }
    int status = 0;
    // A signal can interrupt the wait while the child still runs; EINTR therefore waits again.
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            error = "lost track of " + rasteriser;
            return false;
        }
    }
    // A child killed by a signal has no exit code and is reported as -1. The temp file is dropped,
    // and a picture already at pngPath stays.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        fs::remove(temp, ec);
        error = svgPath + " did not rasterise (" + rasteriser + " exit " +
                std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) + ")";
        return false;
    }
    fs::rename(temp, pngPath, ec);
    if (ec) {
        error = "can't replace " + pngPath + ": " + ec.message();
        return false;
    }
    return true;
}

PackResult AtlasPacker::Pack(const PackRequest& request) {
    PackResult result;
    const std::string atlasName = fs::path(request.sourceJson).stem().string();
    const int padding = std::max(0, request.padding);

    // The names the game asks for, in the source's order, with what the source says of each.
    Json source = Json::object();
    if (std::string text; ReadText(request.sourceJson, text)) {
        source = Json::parse(text, nullptr, false);
        if (source.is_discarded() || !source.is_object()) {
            result.warnings.push_back(request.sourceJson + " is not a JSON object; only the art's names are packed");
            source = Json::object();
        }
    } else {
        result.warnings.push_back("can't read " + request.sourceJson + "; only the art's names are packed");
    }
    // order keeps the sequence for the output, which the sorted map can't; entries holds what the
    // source says of each name. A name enters both together, and a failed emplace marks a
    // duplicate, so the first mention wins.
    std::vector<std::string> order;
    std::map<std::string, Json> entries;
    if (const auto it = source.find("sprites"); it != source.end()) {
        if (it->is_array()) {
            for (const auto& n : *it) {
                if (n.is_string() && entries.emplace(n.get<std::string>(), Json::object()).second) {
                    order.push_back(n.get<std::string>());
                }
            }
        } else if (it->is_object()) {
            for (const auto& [name, e] : it->items()) {
                if (entries.emplace(name, e.is_object() ? e : Json::object()).second) {
                    order.push_back(name);
                }
            }
        }
    }
    std::set<std::string> svgs;
    std::error_code ec;
    // A missing folder sets ec and ends the loop, which leaves the names without art. The set
    // sorts what it finds, so the order in which the folder is listed doesn't reach the output.
    for (auto it = fs::directory_iterator(request.artDir, ec); !ec && it != fs::directory_iterator();
         it.increment(ec)) {
        if (it->path().extension() == ".svg") {
            svgs.insert(it->path().stem().string());
        }
    }
    for (const std::string& name : svgs) {
        if (entries.emplace(name, Json::object()).second) {
            order.push_back(name);
        }
    }

    std::vector<Placed> placed;
    placed.reserve(svgs.size());
    for (const std::string& name : order) {
        if (svgs.count(name) == 0) {
            result.placeholders.push_back(name);
            continue;
        }
        const std::string svgPath = (fs::path(request.artDir) / (name + ".svg")).string();
        const std::string pngPath = (fs::path(request.rasterDir) / (name + ".png")).string();
        Placed p;
        p.name = name;
        std::string error;
        if (!PngImage::ReadFile(pngPath, p.image, error)) {
            result.warnings.push_back(svgPath + ": no usable picture (" + error + "); drawn as a placeholder");
            result.placeholders.push_back(name);
            continue;
        }
        std::string svgText;
        if (ReadText(svgPath, svgText) && !ReadMeta(svgText, p.meta, error)) {
            result.warnings.push_back(svgPath + ": " + error + "; the default is used");
        }
        placed.push_back(std::move(p));
    }

    // Pictures too large for any page we can afford are stored shrunk, keeping their proportions.
    const int maxSprite = std::max(1, std::min(request.maxSpriteSide, request.maxPageSide - 2 * padding));
    for (Placed& p : placed) {
        p.sourceWidth = p.image.width;
        p.sourceHeight = p.image.height;
        const int longer = std::max(p.image.width, p.image.height);
        if (longer > maxSprite) {
            // With a limit of 2400, a 3000 x 1500 picture gets k = 0.8 and is stored as 2400 x
            // 1200. The lower bound of 1 keeps a very thin picture from rounding to nothing.
            const double k = static_cast<double>(maxSprite) / longer;
            p.image = p.image.Shrunk(std::max(1, static_cast<int>(std::lround(p.image.width * k))),
                                     std::max(1, static_cast<int>(std::lround(p.image.height * k))));
        }
    }
    // Largest first: the big pictures claim their room, the small ones fill the gaps.
    std::vector<Placed*> packing;
    for (Placed& p : placed) {
        packing.push_back(&p);
    }
    // Longer side first, then area. The sort is stable, so equal sprites stay in atlas order and
    // the same input packs the same way.
    std::stable_sort(packing.begin(), packing.end(), [](const Placed* a, const Placed* b) {
        const int sa = std::max(a->image.width, a->image.height), sb = std::max(b->image.width, b->image.height);
        if (sa != sb) {
            return sa > sb;
        }
        return a->image.width * a->image.height > b->image.width * b->image.height;
    });
    int side = std::max(1, request.maxPageSide);
    const auto tooLarge = [&](const std::vector<std::pair<int, int>>& pages) {
        return std::ranges::any_of(pages, [&](const std::pair<int, int>& page) {
            return static_cast<long long>(page.first) * page.second > request.maxPageTexels;
        });
    };
    // Halves the side while some page is over maxPageTexels and the sprites still fit. With a
    // limit of 2048 x 2048, a full 4096 page leads to a trial at 2048, whose pages can't exceed
    // it; if that trial fails, side stays 4096 and the large pages are accepted.
    for (auto trial = PackPages(packing, padding, side); trial && tooLarge(*trial) && side / 2 > 2 * padding;) {
        trial = PackPages(packing, padding, side / 2);
        if (trial) {
            side /= 2;
        }
    }
    // Packing again at the side chosen: a trial that failed may have left sprites half placed.
    const auto pageSizes = PackPages(packing, padding, side);
    // Nothing has been written up to here, so a sprite that doesn't fit leaves an earlier atlas as
    // it was.
    if (!pageSizes) {
        result.warnings.push_back(atlasName + ": a sprite does not fit in a " + std::to_string(request.maxPageSide) +
                                  "-pixel texture; nothing packed");
        return result;
    }
    fs::create_directories(request.outDir, ec);
    const auto pageName = [&](size_t i) {
        // The count in the name starts at 2: Forest.png, Forest.page2.png, Forest.page3.png.
        return i == 0 ? atlasName + ".png" : atlasName + ".page" + std::to_string(i + 1) + ".png";
    };
    for (size_t i = 0; i < pageSizes->size(); ++i) {
        PngImage texture;
        texture.width = std::max(1, (*pageSizes)[i].first);
        texture.height = std::max(1, (*pageSizes)[i].second);
        texture.rgba.assign(static_cast<size_t>(texture.width) * texture.height * 4, 0);
        for (const Placed& p : placed) {
            if (p.page == static_cast<int>(i)) {
                Blit(texture, p, padding);
            }
        }
        std::string error;
        if (!texture.WriteFile((fs::path(request.outDir) / pageName(i)).string(), error)) {
            result.warnings.push_back(error);
            return result;
        }
        result.pages.push_back({pageName(i), texture.width, texture.height});
    }
    // Pages an earlier, larger pack left behind.
    for (size_t i = std::max<size_t>(1, pageSizes->size());; ++i) {
        // Pages are numbered in a row, so the first missing name ends the sweep. It starts at page
        // 2 or later and never removes the first page.
        const fs::path stale = fs::path(request.outDir) / pageName(i);
        if (!fs::exists(stale, ec)) {
            break;
        }
        fs::remove(stale, ec);
    }
    if (!result.pages.empty()) {
        result.width = result.pages[0].width;
        result.height = result.pages[0].height;
    }

    Json out = Json::object();
    out["pixelsPerUnit"] = source.value("pixelsPerUnit", 100.0);
    if (const auto it = source.find("placeholderSize"); it != source.end()) {
        out["placeholderSize"] = *it;
    }
    if (result.pages.size() > 1) {
        Json pages = Json::array();
        for (const PackedPage& page : result.pages) {
            pages.push_back(page.image);
        }
        out["pages"] = std::move(pages);
    }
    Json sprites = Json::object();
    std::map<std::string, const Placed*> byName;
    for (const Placed& p : placed) {
        byName[p.name] = &p;
    }
    for (const std::string& name : order) {
        // Starts from the source's entry and overrides it. A sprite with art gets image, rect and
        // pivot in any case, but size, border and pixelsPerUnit only under their conditions;
        // otherwise a value from the source stays. Names without art pass through unchanged.
        Json e = entries[name];
        if (const auto hit = byName.find(name); hit != byName.end()) {
            const Placed& p = *hit->second;
            // The engine's rects start at the texture's bottom-left.
            const PackedPage& page = result.pages[static_cast<size_t>(p.page)];
            e["image"] = page.image;
            // Packing counts y down from the top, so it is flipped: on a page 256 high, a sprite
            // at y 10 and 50 high gets 256 - 10 - 50 = 196.
            e["rect"] = {p.x, page.height - p.y - p.image.height, p.image.width, p.image.height};
            if (p.image.width != p.sourceWidth || p.image.height != p.sourceHeight) {
                e["size"] = {p.sourceWidth, p.sourceHeight};
            }
            e["pivot"] = {p.meta.pivot[0], p.meta.pivot[1]};
            if (std::any_of(p.meta.border, p.meta.border + 4, [](float v) { return v > 0.f; })) {
                e["border"] = {p.meta.border[0], p.meta.border[1], p.meta.border[2], p.meta.border[3]};
            }
            if (p.meta.pixelsPerUnit) {
                e["pixelsPerUnit"] = *p.meta.pixelsPerUnit;
            }
            result.sprites.push_back(
                {p.name, p.page, p.x, p.y, p.image.width, p.image.height, p.sourceWidth, p.sourceHeight, p.meta});
        }
        sprites[name] = std::move(e);
    }
    out["sprites"] = std::move(sprites);
    std::string error;
    // Comes after the textures it names are in place; written turns true only once this succeeds.
    if (!WriteText((fs::path(request.outDir) / (atlasName + ".json")).string(), out.dump(1) + "\n", error)) {
        result.warnings.push_back(error);
        return result;
    }
    result.written = true;
    return result;
}

} // namespace art
