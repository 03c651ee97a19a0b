#pragma once

#include <deque>
#include <map>

#include "engine/math/rect.h"
#include "engine/render/bitmap.h"
#include "engine/render/gl/program.h"

namespace engine {

/// Pictures and letters, rasterised on first use and packed into a few textures so that they can be drawn together.
class Atlas {
public:
    struct Region {
        GLuint texture;
        Rect uv;
        /// For a letter: where it lies from the pen on the baseline, in pixels.
        Rect area;
    };

    /// The picture, at least so many pixels across.
    const Region& picture(const Sprite& sprite, float width);
    const Region& letter(char32_t letter, bool isBold, int size, int outline);
    const Region& white();

    /// Starts afresh if too much has gathered for a window of that size. Call it between frames.
    void trim(Vec2 windowSize);

private:
    struct Page {
        Texture texture;
        int width, height;
        int penX = 0, penY = 0, rowHeight = 0;

        bool makeRoom(const Bitmap& image);
    };

    Region add(const Bitmap& image, float inset);

    std::deque<Page> pages;
    std::map<std::pair<std::string, int>, Region> pictures;
    std::map<std::tuple<char32_t, bool, int, int>, Region> letters;
};

}  // namespace engine
