#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/vector.h"

struct SDL_Surface;

namespace engine {

class Sprite;
class Sprites;

struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

/// Rows of pixels from the top, with the colours already multiplied by their opacity.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height) : width(width), height(height), pixels(static_cast<size_t>(width) * height) {}

    /// Takes over a surface of any format. None gives an empty bitmap.
    static Bitmap from(SDL_Surface* surface);
    /// The picture at about that many pixels across. An unreadable file gives an empty bitmap.
    static Bitmap of(const Sprite& sprite, int width);

    Pixel& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    Pixel at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    /// Copies in another, which must fit, with its top left corner at (x, y).
    void paste(const Bitmap& other, int x, int y);
    /// Throws if the file cannot be written.
    void savePng(const std::string& path) const;

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

/// A line for each picture that cannot be measured or drawn, which in play would only show as a gap.
std::vector<std::string> checkPictures(const Sprites& sprites);

}  // namespace engine
