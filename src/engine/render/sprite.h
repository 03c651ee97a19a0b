#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"

namespace engine {

class Node;

/// A picture file. It is rasterised only when it is drawn, at the size at which it is drawn.
class Sprite {
public:
    Sprite(std::string name, std::string path) : label(std::move(name)), file(std::move(path)) {}

    const std::string& name() const { return label; }
    const std::string& path() const { return file; }
    bool isVector() const { return file.ends_with(".svg"); }
    /// In the picture's own units: the viewBox of an SVG, the pixels of a PNG.
    Vec2 size() const;
    /// The size asked for, with a height of 0 filled in from the picture's proportions.
    Vec2 fitted(Vec2 asked) const { return {asked.x, asked.y != 0 ? asked.y : asked.x * size().y / size().x}; }

private:
    std::string label;
    std::string file;
    mutable Vec2 measured{0};
};

/// The pictures by name: a file's bare stem, or "flags/" and the stem for those in a folder of that name.
class Sprites {
public:
    void addFolder(const std::string& folder);

    const Sprite* find(std::string_view name) const;
    /// Those whose names begin so, in order of name.
    std::vector<const Sprite*> startingWith(std::string_view prefix) const;

private:
    std::map<std::string, Sprite, std::less<>> named;
};

/// The picture of that name, or none: for names that may well not exist, such as a stranger's flag.
const Sprite* findSprite(std::string_view name);
/// The same, but one that does not exist is reported as missing.
const Sprite* loadSprite(std::string_view name);
/// Every picture whose name begins so ("flags/"), in order of name.
std::vector<const Sprite*> loadSprites(std::string_view prefix);

/// A picture's name, or "none".
void read(const Node& node, const Sprite*& sprite);
/// [width, height], or a width alone, which leaves the height 0.
Vec2 readSpriteSize(const Node& node);

}  // namespace engine
