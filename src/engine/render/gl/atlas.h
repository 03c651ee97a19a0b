#pragma once

#include <deque>
#include <map>

#include "engine/math/rect.h"
#include "engine/render/bitmap.h"
#include "engine/render/gl/program.h"

namespace engine {

/// Pictures and letters, rasterised on first use and packed into the layers of a few texture arrays, so that the
/// quads of many pictures can be drawn together whatever order they come in.
class Atlas {
public:
    /// One layer of a texture array.
    struct Page {
        GLuint texture;
        float layer;
    };
    struct Region {
        Page page;
        Rect uv;
        /// The corners of a convex shape, in the coordinates of `uv`, outside which it draws nothing. None if it is
        /// wholly clear.
        std::vector<Vec2> outline;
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
    /// A page as it is filled, row by row: one layer of a sheet.
    struct Layer {
        Page page;
        int width, height;
        int penX = 0, penY = 0, rowHeight = 0;

        bool makeRoom(const Bitmap& image);
    };
    /// A texture array.
    struct Sheet {
        Texture texture;
        int capacity, used = 0;
    };

    Region add(const Bitmap& image, float inset);
    Layer& addLayer(int width, int height);

    std::deque<Sheet> sheets;
    std::deque<Layer> layers;
    std::map<std::pair<std::string, int>, Region> pictures;
    std::map<std::tuple<char32_t, bool, int, int>, Region> letters;
};

/// The corners of a convex shape outside which a picture draws nothing, texture filtering included, in texels from
/// its top left corner: a rectangle, or for a large round picture more sides, where cutting off its corners saves more
/// pixels than the extra triangles cost. None if every texel is clear.
std::vector<Vec2> outlineOf(const Bitmap& image);

}  // namespace engine
