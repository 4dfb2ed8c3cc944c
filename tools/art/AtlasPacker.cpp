#include "art/AtlasPacker.h"

#include "art/PngImage.h"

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
#include <regex>
#include <set>
#include <sstream>

extern char** environ;

namespace fs = std::filesystem;

namespace art {
namespace {

using Json = nlohmann::ordered_json;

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
    std::string spaced = text;
    std::replace(spaced.begin(), spaced.end(), ',', ' ');
    std::istringstream in(spaced);
    in.imbue(std::locale::classic());
    std::vector<float> values;
    float v = 0;
    while (in >> v) {
        values.push_back(v);
    }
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

struct Placed {
    std::string name;
    PngImage image;
    SpriteMeta meta;
    int x = 0, y = 0;
};

// Rows of sprites, tallest first, in a texture of the given width; the height it needs, or -1 when a
// sprite is wider than the texture.
int ShelfPack(std::vector<Placed*>& sprites, int width, int padding) {
    int x = padding, y = padding, shelf = 0;
    for (Placed* p : sprites) {
        const int w = p->image.width, h = p->image.height;
        if (w + 2 * padding > width) {
            return -1;
        }
        if (x + w + padding > width) {
            x = padding;
            y += shelf + padding;
            shelf = 0;
        }
        p->x = x;
        p->y = y;
        x += w + padding;
        shelf = std::max(shelf, h);
    }
    return y + shelf + padding;
}

// The picture's outer pixels repeated into the padding, so smooth scaling never blends in a neighbour
// or the clear background at a sprite's edge.
void Blit(PngImage& texture, const Placed& p, int padding) {
    const int extrude = std::min(1, padding / 2);
    const PngImage& s = p.image;
    for (int dy = -extrude; dy < s.height + extrude; ++dy) {
        const int sy = std::clamp(dy, 0, s.height - 1);
        for (int dx = -extrude; dx < s.width + extrude; ++dx) {
            const int sx = std::clamp(dx, 0, s.width - 1);
            std::memcpy(texture.Pixel(p.x + dx, p.y + dy), s.Pixel(sx, sy), 4);
        }
    }
}

} // namespace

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
    std::vector<char*> argv;
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    // An argument vector, never a shell: file names are passed as they are.
    const int spawned = posix_spawnp(&pid, rasteriser.c_str(), nullptr, nullptr, argv.data(), environ);
    if (spawned != 0) {
        error = "can't start " + rasteriser + ": " + std::strerror(spawned);
        return false;
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            error = "lost track of " + rasteriser;
            return false;
        }
    }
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

    std::vector<Placed*> byHeight;
    for (Placed& p : placed) {
        byHeight.push_back(&p);
    }
    std::stable_sort(byHeight.begin(), byHeight.end(),
                     [](const Placed* a, const Placed* b) { return a->image.height > b->image.height; });
    // The power-of-two width that keeps the texture's longer side shortest (GPUs cap it), the narrower on a tie.
    int bestWidth = 0, bestHeight = 0;
    long long bestArea = -1;
    for (int width = 64; width <= 8192; width *= 2) {
        const int height = ShelfPack(byHeight, width, padding);
        if (height < 0 || height > 8192) {
            continue;
        }
        const long long area = static_cast<long long>(std::max(width, height)) * std::max(width, height);
        if (bestArea < 0 || area < bestArea) {
            bestArea = area;
            bestWidth = width;
            bestHeight = height;
        }
    }
    if (!placed.empty() && bestArea < 0) {
        result.warnings.push_back(atlasName + ": the sprites don't fit in an 8192-pixel texture; nothing packed");
        return result;
    }
    fs::create_directories(request.outDir, ec);
    const std::string imageName = atlasName + ".png";
    if (!placed.empty()) {
        ShelfPack(byHeight, bestWidth, padding);
        PngImage texture;
        texture.width = bestWidth;
        texture.height = std::max(1, bestHeight);
        texture.rgba.assign(static_cast<size_t>(texture.width) * texture.height * 4, 0);
        for (const Placed& p : placed) {
            Blit(texture, p, padding);
        }
        std::string error;
        if (!texture.WriteFile((fs::path(request.outDir) / imageName).string(), error)) {
            result.warnings.push_back(error);
            return result;
        }
        result.width = texture.width;
        result.height = texture.height;
    }

    Json out = Json::object();
    out["pixelsPerUnit"] = source.value("pixelsPerUnit", 100.0);
    if (const auto it = source.find("placeholderSize"); it != source.end()) {
        out["placeholderSize"] = *it;
    }
    Json sprites = Json::object();
    std::map<std::string, const Placed*> byName;
    for (const Placed& p : placed) {
        byName[p.name] = &p;
    }
    for (const std::string& name : order) {
        Json e = entries[name];
        if (const auto hit = byName.find(name); hit != byName.end()) {
            const Placed& p = *hit->second;
            // The engine's rects start at the texture's bottom-left.
            e["image"] = imageName;
            e["rect"] = {p.x, result.height - p.y - p.image.height, p.image.width, p.image.height};
            e["pivot"] = {p.meta.pivot[0], p.meta.pivot[1]};
            if (std::any_of(p.meta.border, p.meta.border + 4, [](float v) { return v > 0.f; })) {
                e["border"] = {p.meta.border[0], p.meta.border[1], p.meta.border[2], p.meta.border[3]};
            }
            if (p.meta.pixelsPerUnit) {
                e["pixelsPerUnit"] = *p.meta.pixelsPerUnit;
            }
            result.sprites.push_back({p.name, p.x, p.y, p.image.width, p.image.height, p.meta});
        }
        sprites[name] = std::move(e);
    }
    out["sprites"] = std::move(sprites);
    std::string error;
    if (!WriteText((fs::path(request.outDir) / (atlasName + ".json")).string(), out.dump(1) + "\n", error)) {
        result.warnings.push_back(error);
        return result;
    }
    result.written = true;
    return result;
}

} // namespace art
