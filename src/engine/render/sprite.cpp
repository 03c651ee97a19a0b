/*
 * Finds picture files, names them and measures them from their headers without decoding them.
 * Sprites::addFolder() fills a map ordered by name, and the free functions look names up in the
 * map of the current Library. Sprite::size() reads the file's head on first use and keeps the
 * result, so later calls touch no disk. Reading a sprite from content forces that measurement
 * early.
 */
#include "engine/render/sprite.h"

#include <fmt/core.h>

#include <cstdio>
#include <fstream>

#include "engine/base/missing.h"
#include "engine/content/files.h"
#include "engine/content/library.h"

namespace engine {
namespace {

std::string headOf(const std::string& path) {
    // Filled with zeros first, so a file that is short or can't be opened yields zeros, which
    // size() then rejects.
    std::string head(2048, '\0');
    std::ifstream(path, std::ios::binary).read(head.data(), std::ssize(head));
    return head;
}

Vec2 svgSize(const std::string& head) {
    Vec2 size(0);
    const size_t box = head.find("viewBox=");
    // The quote and the first two numbers are skipped: viewBox="0 0 64 32" gives 64 by 32. A parse
    // that stops early leaves the rest at 0.
    if (box != std::string::npos) std::sscanf(&head[box], "viewBox=%*c%*f%*[ ,]%*f%*[ ,]%f%*[ ,]%f", &size.x, &size.y);
    return size;
}

Vec2 pngSize(const std::string& head) {
    // A PNG stores its width at byte 16 and its height at byte 20, four bytes each, highest first.
    // Only the low two are read, so bytes 1 and 44 give 300, and 65535 is the largest result.
    const auto number = [&head](int at) {
        return static_cast<float>(static_cast<uint8_t>(head[at]) * 256 + static_cast<uint8_t>(head[at + 1]));
    };
    return {number(18), number(22)};
}

}  // namespace

Vec2 Sprite::size() const {
    if (measured.x > 0) return measured;
    const Vec2 stated = isVector() ? svgSize(headOf(file)) : pngSize(headOf(file));
    // Written as a negation so that a NaN fails too. Nothing is stored on failure, so a later call
    // reads the file again.
    if (!(stated.x > 0 && stated.y > 0)) throw ContentError(file + ":1: expected a picture with a viewBox");
    return measured = stated;
}

void Sprites::addFolder(const std::string& folder) {
    for (const char* extension : {".svg", ".png"}) {
        for (const auto& path : filesBelow(folder, extension)) {
            const std::string name = (path.parent_path().filename() == "flags" ? "flags/" : "") + path.stem().string();
            // An existing entry stays as it is. Adding the same path twice is harmless, but two
            // paths with one name fail, even ship.svg beside ship.png.
            const auto [entry, isNew] = named.try_emplace(name, name, path);
            if (!isNew && entry->second.path() != path) {
                throw ContentError(fmt::format("{}:1: expected a new name, but there is also {}", path.string(),
                                               entry->second.path()));
            }
        }
    }
}

const Sprite* Sprites::find(std::string_view name) const {
    const auto found = named.find(name);
    return found == named.end() ? nullptr : &found->second;
}

std::vector<const Sprite*> Sprites::startingWith(std::string_view prefix) const {
    std::vector<const Sprite*> sprites;
    // Names sharing a prefix lie side by side in the ordered map, so the walk ends at the first
    // that differs. An empty prefix returns every sprite.
    for (auto at = named.lower_bound(prefix); at != named.end() && at->first.starts_with(prefix); ++at) {
        sprites.push_back(&at->second);
    }
    return sprites;
}

const Sprite* findSprite(std::string_view name) {
    return Library::current().sprites.find(name);
}

const Sprite* loadSprite(std::string_view name) {
    const Sprite* sprite = findSprite(name);
    if (!sprite) reportMissing("sprite", name);
    return sprite;
}

std::vector<const Sprite*> loadSprites(std::string_view prefix) {
    return Library::current().sprites.startingWith(prefix);
}

void read(const Node& node, const Sprite*& sprite) {
    sprite = findSprite(node.text());
    // The lookup comes first, so a picture that is really called "none" would be found.
    if (!sprite && node.text() != "none") node.expected("the name of a picture");
    // A broken file is found out now, not in the middle of play.
    if (sprite) sprite->size();
}

Vec2 readSpriteSize(const Node& node) {
    return node.isText() ? Vec2(node.as<float>(), 0) : node.as<Vec2>();
}

}  // namespace engine
