/*
 * Loads pictures into arrays of pixels whose colours are multiplied by their opacity, scales them
 * down and writes them out. Raster and vector pictures are read differently, but both end in
 * from(), which settles the byte order and multiplies the colours, so shrinking and pasting can
 * rely on that form. A failed load travels on as an empty bitmap, while a failed save throws.
 */
#include "engine/render/bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <stdexcept>

#include "engine/content/node.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

/// Each new pixel is the mean of those that it covers.
Bitmap shrunk(const Bitmap& from, int width) {
    // At least one row stays: 200 by 3 shrunk to a width of 16 would come to 3 * 16 / 200 = 0
    // rows.
    Bitmap to(width, std::max(1, from.height * width / from.width));
    for (int y = 0; y < to.height; ++y) {
        for (int x = 0; x < to.width; ++x) {
            int r = 0, g = 0, b = 0, a = 0, count = 0;
            // Each block ends where the next begins, so no pixel is missed or counted twice: 5
            // rows into 2 gives rows 0-1 and 2-4. The target must not be larger than the source,
            // or a block could be empty and count stay 0.
            for (int v = y * from.height / to.height; v < (y + 1) * from.height / to.height; ++v) {
                for (int u = x * from.width / to.width; u < (x + 1) * from.width / to.width; ++u, ++count) {
                    const Pixel pixel = from.at(u, v);
                    r += pixel.r, g += pixel.g, b += pixel.b, a += pixel.a;
                }
            }
            const auto mean = [count](int sum) { return static_cast<uint8_t>(sum / count); };
            to.at(x, y) = {mean(r), mean(g), mean(b), mean(a)};
        }
    }
    return to;
}

}  // namespace

Bitmap Bitmap::from(SDL_Surface* surface) {
    // The conversion makes a new surface, so the one handed over is freed whether it worked or
    // not.
    SDL_Surface* bytes = surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_FreeSurface(surface);
    if (!bytes) return {};
    Bitmap image(bytes->w, bytes->h);
    for (int y = 0; y < image.height; ++y) {
        // Rows are found by pitch, since SDL may pad them beyond width * 4 bytes.
        const auto* row = reinterpret_cast<const Pixel*>(static_cast<const char*>(bytes->pixels) + y * bytes->pitch);
        std::transform(row, row + image.width, &image.at(0, y), [](Pixel pixel) {
            // Adding 127 rounds to the nearest: 100 at opacity 127 gives 12827 / 255 = 50, where
            // plain division gives 49.
            const auto scaled = [&pixel](int channel) { return static_cast<uint8_t>((channel * pixel.a + 127) / 255); };
            return Pixel{scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
        });
    }
    SDL_FreeSurface(bytes);
    return image;
}

Bitmap Bitmap::of(const Sprite& sprite, int width) {
    if (!sprite.isVector()) {
        const Bitmap whole = from(IMG_Load(sprite.path().c_str()));
        // A raster picture is never enlarged: one 10 pixels wide stays so when 16 are asked for.
        return whole.width > width ? shrunk(whole, width) : whole;
    }
    SDL_RWops* file = SDL_RWFromFile(sprite.path().c_str(), "rb");
    if (!file) return {};
    // A height of 0 lets SDL_image keep the drawing's proportions. It leaves the file open, so
    // that is closed here.
    Bitmap image = from(IMG_LoadSizedSVG_RW(file, width, 0));
    SDL_RWclose(file);
    return image;
}

void Bitmap::paste(const Bitmap& other, int x, int y) {
    for (int row = 0; row < other.height; ++row) {
        // Nothing is clipped: a row that sticks out would run on into the next row or past the
        // end.
        std::copy_n(other.pixels.begin() + row * other.width, other.width, &at(x, y + row));
    }
}

void Bitmap::savePng(const std::string& path) const {
    // The surface borrows the pixels without copying them, so freeing it leaves the bitmap intact.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_RGBA32);
    const bool isSaved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!isSaved) throw std::runtime_error("Cannot write " + path + ": " + IMG_GetError());
}

std::vector<std::string> checkPictures(const Sprites& sprites) {
    std::vector<std::string> faults;
    for (const Sprite* sprite : sprites.startingWith("")) {
        try {
            if (sprite->size().x > 0 && Bitmap::of(*sprite, 16).width > 0) continue;
            faults.push_back(sprite->path() + ":1: expected a picture that can be drawn");
        } catch (const ContentError& error) {
            // A fault in one picture becomes a line of the result, and the check goes on with the
            // next.
            faults.emplace_back(error.what());
        }
    }
    return faults;
}

}  // namespace engine
