#pragma once

#include <vector>

namespace art {

// Places rectangles in one bin without overlap (maximal free rectangles, best short side fit): much
// tighter than rows when the sizes are mixed, which is what an atlas of icons, panels and backgrounds is.
class RectPacker {
public:
    struct Size {
        int width = 0, height = 0;
    };
    struct Place {
        int x = 0, y = 0; // from the bin's top-left
        bool placed = false;
    };

    RectPacker(int width, int height);

    // False when it fits nowhere; the bin is then unchanged.
    bool Insert(int width, int height, int& x, int& y);

    // Places every size, in the order given (largest first packs best); false when one does not fit.
    static bool PackAll(const std::vector<Size>& sizes, int width, int height, std::vector<Place>& out);

private:
    struct Free {
        int x, y, width, height;
    };
    void Split(const Free& used);
    void Prune();

    std::vector<Free> free_;
};

} // namespace art
