#pragma once

#include <string>
#include <vector>

namespace eng {

class AssetService;

// A sprite name that the shipped data asks for and no art provides.
struct ArtGap {
    std::string atlas; // empty when the name's atlas is not known (a table cell)
    std::string sprite;
    std::string file;      // where it is asked for: the atlas file, a template, a table
    std::string where;     // a JSON pointer or "line N, column"
    bool required = false; // the atlas says "artRequired": every name it lists must have art
};

// Which names lack art (assets/art/<Atlas>/<sprite>.svg), per atlas: every name an atlas file lists, every
// sprite address a template or scene holds ("Atlas_UI_Common/Common_Btn_Green", "Atlas_X[name]"), and every
// cell of a table column named _icon or _image (or ending so), which may be in any atlas.
class ArtReport {
public:
    static std::vector<ArtGap> Find(AssetService& assets);
};

} // namespace eng
