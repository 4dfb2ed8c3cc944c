// The art step of the build. Two commands:
//   pack_atlas rasterise <rasteriser> <sprite.svg> <sprite.png>
//   pack_atlas pack <assets/atlases/Atlas.json> <assets/art/Atlas> <rasterised folder> <output folder>
// A sprite whose SVG fails to rasterise or whose picture can't be read gets one warning line and stays a
// placeholder; only a texture or atlas file that can't be written fails the build.
#include "art/AtlasPacker.h"

#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "rasterise" && argc == 5) {
        std::string error;
        if (!art::AtlasPacker::Rasterise(argv[2], argv[3], argv[4], error)) {
            std::fprintf(stderr, "art: warning: %s; the sprite is drawn as a placeholder\n", error.c_str());
            // An empty picture keeps the build from retrying until the SVG changes; the packer skips it.
            std::ofstream(argv[4], std::ios::binary | std::ios::trunc);
        }
        return 0;
    }
    if (command == "pack" && argc == 6) {
        art::PackRequest request;
        request.sourceJson = argv[2];
        request.artDir = argv[3];
        request.rasterDir = argv[4];
        request.outDir = argv[5];
        const art::PackResult result = art::AtlasPacker::Pack(request);
        for (const std::string& w : result.warnings) {
            std::fprintf(stderr, "art: warning: %s\n", w.c_str());
        }
        if (!result.written) {
            return 1;
        }
        std::string pages;
        for (const art::PackedPage& page : result.pages) {
            pages += (pages.empty() ? "" : " + ") + std::to_string(page.width) + "x" + std::to_string(page.height);
        }
        std::printf("art: %s: %zu sprites in %s, %zu placeholders\n", request.sourceJson.c_str(), result.sprites.size(),
                    pages.empty() ? "no texture" : pages.c_str(), result.placeholders.size());
        return 0;
    }
    std::fprintf(stderr, "usage: pack_atlas rasterise <rasteriser> <svg> <png>\n"
                         "       pack_atlas pack <atlas.json> <art folder> <rasterised folder> <output folder>\n");
    return 2;
}
