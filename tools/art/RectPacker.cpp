/*
 * Keeps the empty part of a bin as a list of free rectangles, which may overlap one another but
 * never a placed rectangle. Insert chooses one of them and puts the new rectangle in its top-left
 * corner; Split then cuts the taken area out of the list, and Prune removes pieces that lie inside
 * others. Prune has to come after Split, because the cutting is what leaves nested pieces. PackAll
 * drives Insert over a list of sizes with a fresh bin.
 */
#include "art/RectPacker.h"

#include <algorithm>
#include <climits>

namespace art {

RectPacker::RectPacker(int width, int height) {
    // A bin without area starts with an empty list, so Insert finds no candidate and returns
    // false.
    if (width > 0 && height > 0) {
        free_.push_back({0, 0, width, height});
    }
}

bool RectPacker::Insert(int width, int height, int& x, int& y) {
    int bestShort = INT_MAX, bestLong = INT_MAX;
    const Free* best = nullptr;
    for (const Free& f : free_) {
        if (f.width < width || f.height < height) {
            continue;
        }
        const int dw = f.width - width, dh = f.height - height;
        const int shortSide = std::min(dw, dh), longSide = std::max(dw, dh);
        // The smaller leftover decides, the larger one breaks ties, and on a full tie the earlier
        // rectangle stays. For 30x20, a free 100x25 leaves 70 and 5, a free 40x40 leaves 10 and
        // 20; 5 beats 10, so the first is taken.
        if (shortSide < bestShort || (shortSide == bestShort && longSide < bestLong)) {
            bestShort = shortSide;
            bestLong = longSide;
            best = &f;
        }
    }
    if (best == nullptr) {
        return false;
    }
    // Copied out now because best points into free_, which Split replaces.
    const Free used{best->x, best->y, width, height};
    x = used.x;
    y = used.y;
    Split(used);
    Prune();
    return true;
}

// Every free rectangle the new one overlaps gives way to up to four that surround it.
void RectPacker::Split(const Free& used) {
    std::vector<Free> next;
    next.reserve(free_.size() + 8);
    for (const Free& f : free_) {
        // The comparisons are strict, so rectangles that only share an edge don't overlap.
        const bool overlaps = used.x < f.x + f.width && used.x + used.width > f.x && used.y < f.y + f.height &&
                              used.y + used.height > f.y;
        if (!overlaps) {
            next.push_back(f);
            continue;
        }
        // Each piece keeps the full height or width of f, so pieces may overlap. With 30x20 in the
        // corner of 100x50, the right piece is 70x50 at x 30 and the lower one 100x30 at y 20.
        if (used.x > f.x) {
            next.push_back({f.x, f.y, used.x - f.x, f.height});
        }
        if (used.x + used.width < f.x + f.width) {
            next.push_back({used.x + used.width, f.y, f.x + f.width - used.x - used.width, f.height});
        }
        if (used.y > f.y) {
            next.push_back({f.x, f.y, f.width, used.y - f.y});
        }
        if (used.y + used.height < f.y + f.height) {
            next.push_back({f.x, used.y + used.height, f.width, f.y + f.height - used.y - used.height});
        }
    }
    free_ = std::move(next);
}

// A free rectangle inside another adds nothing.
void RectPacker::Prune() {
    const auto inside = [](const Free& a, const Free& b) {
        return a.x >= b.x && a.y >= b.y && a.x + a.width <= b.x + b.width && a.y + a.height <= b.y + b.height;
    };
    std::vector<bool> drop(free_.size(), false);
    for (size_t i = 0; i < free_.size(); ++i) {
        for (size_t j = 0; j < free_.size() && !drop[i]; ++j) {
            // Of two equal ones, the later goes.
            if (i != j && !drop[j] && inside(free_[i], free_[j]) && (!inside(free_[j], free_[i]) || i > j)) {
                drop[i] = true;
            }
        }
    }
    // Compacts in place: kept never passes i, so no unread entry is overwritten.
    size_t kept = 0;
    for (size_t i = 0; i < free_.size(); ++i) {
        if (!drop[i]) {
            free_[kept++] = free_[i];
        }
    }
    free_.resize(kept);
}

bool RectPacker::PackAll(const std::vector<Size>& sizes, int width, int height, std::vector<Place>& out) {
    RectPacker bin(width, height);
    // After a failure the places already found stay filled in, while the failing size and those
    // after it keep placed false.
    out.assign(sizes.size(), Place{});
    for (size_t i = 0; i < sizes.size(); ++i) {
        if (!bin.Insert(sizes[i].width, sizes[i].height, out[i].x, out[i].y)) {
            return false;
        }
        out[i].placed = true;
    }
    return true;
}

} // namespace art
