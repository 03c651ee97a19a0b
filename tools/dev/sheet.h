#pragma once

#include <string>
#include <vector>

namespace dev {

struct SheetOptions {
    std::vector<std::string> names;
    std::string output;
    /// A cell's width and height. Unless they are given, they and the columns suit what is drawn.
    std::vector<int> size;
    int columns = 0;
    std::vector<std::string> views{"side"};
    /// The x and y of one point after another.
    std::vector<float> points;
    float distance = 91.5f;
    std::vector<int> ticks{0};
    std::string clip;
    std::vector<std::string> company;
    std::vector<std::string> shown;
    bool showsColliders = false;
    int quality = 0;
    std::string language = "English";
    std::vector<std::string> templateFiles;
};

/// Draws templates with none of the game's behaviour, a labelled cell for each, and prints what each took to draw.
void drawSheet(const SheetOptions& options);

}  // namespace dev
