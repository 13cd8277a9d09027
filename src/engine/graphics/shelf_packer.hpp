#pragma once
// Places rectangles on an atlas page in shelves (rows as tall as their tallest entry).
#include <algorithm>
#include <vector>

namespace engine {

class ShelfPacker {
  public:
    ShelfPacker(int width, int height, int padding = 2) : width_(width), height_(height), padding_(padding) {}
    /// Finds room for a w x h rectangle; false when the page is full.
    bool Place(int w, int h, int& x, int& y) {
        int pw = w + padding_, ph = h + padding_;
        if (pw > width_ || ph > height_) return false;
        for (Shelf& s : shelves_) {
            if (ph <= s.height && s.used + pw <= width_) {
                x = s.used;
                y = s.y;
                s.used += pw;
                return true;
            }
        }
        int top = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
        if (top + ph > height_) return false;
        shelves_.push_back({top, ph, pw});
        x = 0;
        y = top;
        return true;
    }

    /// Makes the page bigger; what was placed stays where it is.
    void Grow(int width, int height) {
        width_ = std::max(width_, width);
        height_ = std::max(height_, height);
    }

  private:
    struct Shelf {
        int y, height, used;
    };
    int width_, height_, padding_;
    std::vector<Shelf> shelves_;
};

}  // namespace engine
