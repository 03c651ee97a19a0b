/*
 * Draws a contact sheet of templates into one PNG. The options are first expanded into a flat list
 * of sittings, from which the cell size, the columns and the sheet's size follow. Each sitting
 * then gets a Studio of its own on the shared engine; its picture and a caption strip are captured
 * in turn and pasted into the sheet. Names that match no template and points without a partner end
 * the run with an exception before any cell is drawn.
 */
#include "dev/sheet.h"

#include <fmt/core.h>
#include <fnmatch.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "dev/studio.h"
#include "engine/base/missing.h"
#include "engine/base/share_folder.h"
#include "engine/render/graphics.h"
#include "engine/render/offscreen.h"
#include "engine/render/painter.h"
#include "engine/render/quality.h"
#include "game/components.h"
#include "services/guid.h"
#include "services/localisation.h"
#include "services/stored_settings.h"

namespace dev {
namespace {

using namespace engine;

constexpr int captionHeight = 24;
constexpr int gap = 4;
constexpr int widestSheet = 2000;

/// The game's texts in one language, chosen in settings that are never kept.
struct Texts {
    explicit Texts(const std::string& language) { localisation.setLanguage(language); }

    // Declared before `localisation`, which is built from it.
    services::StoredSettings store{std::filesystem::temp_directory_path() / services::newGuid()};
    services::Localisation localisation{shareFolder() / "content/text", store};
};

void loadContent(Engine& engine, const SheetOptions& options) {
    game::addComponents(engine.library);
    engine.library.addFolder(shareFolder() / "content");
    for (const std::string& path : options.templateFiles) {
        std::ostringstream text;
        text << std::ifstream(path).rdbuf();
        engine.library.addTemplates(text.str(), path);
    }
}

std::vector<std::string> namesMatching(const std::string& pattern) {
    std::vector<std::string> names = Library::current().templateNames();
    // fnmatch returns 0 for a match, so everything else is erased. Patterns are shell wildcards,
    // and a plain name matches itself.
    std::erase_if(names, [&](const std::string& name) { return fnmatch(pattern.c_str(), name.c_str(), 0) != 0; });
    if (names.empty()) throw std::runtime_error("There is no template named " + pattern);
    return names;
}

std::vector<Sitting> listSittings(const SheetOptions& options) {
    std::vector<std::optional<Vec2>> points;
    if (options.points.size() % 2 != 0) throw std::runtime_error("--at takes X,Y");
    for (size_t i = 0; i < options.points.size(); i += 2)
        points.emplace_back(Vec2(options.points[i], options.points[i + 1]));
    // One empty point stands for "no point given", so that the loops below still run once for each
    // name, view and tick.
    if (points.empty()) points.emplace_back();

    std::vector<Sitting> sittings;
    // Ticks vary fastest and patterns slowest, so the stages of one pose lie side by side: one
    // template with two views and ticks 0, 10 and 20 gives six cells, the first three in the first
    // view. A template that two patterns match is drawn for both.
    for (const std::string& pattern : options.names) {
        for (const std::string& name : namesMatching(pattern)) {
            for (const auto& point : points) {
                for (const std::string& view : options.views) {
                    for (const int ticks : options.ticks) sittings.push_back({name, view, point, ticks});
                }
            }
        }
    }
    return sittings;
}

// All cells share one size, and the first sitting decides whether they get the wide shape of a
// scene or the squarer one of a model. Fewer cells are larger ones. The list must not be empty.
Vec2 cellSize(const SheetOptions& options, const std::vector<Sitting>& sittings) {
    if (!options.size.empty()) return {options.size[0], options.size[1]};
    if (sittings.front().point || Studio::isScene(*loadTemplate(sittings.front().name))) {
        return sittings.size() == 1 ? Vec2(1280, 720) : Vec2(960, 540);
    }
    return sittings.size() <= 4 ? Vec2(720, 540) : Vec2(480, 360);
}

/// A strip with a line of text on it.
Bitmap captionStrip(Graphics& graphics, const std::string& text, Vec2 cell) {
    graphics.draw({cell.x, captionHeight}, 1, [&](Painter& painter) {
        painter.fill({Vec2(0), painter.size()}, {0.06f, 0.07f, 0.11f});
        painter.text(text, {8, 3}, {.size = 15});
    });
    return graphics.capture();
}

}  // namespace

void drawSheet(const SheetOptions& options) {
    Engine engine;
    loadContent(engine, options);
    setQualityLevel(options.quality);
    const Texts texts(options.language);
    engine.ui.localise = services::localise;

    const std::vector<Sitting> sittings = listSittings(options);
    const Vec2 cell = cellSize(options, sittings);
    const int count = static_cast<int>(sittings.size());
    // A step is a cell with its caption and the gap after it. Three cells of 720 x 540 step by 724
    // and 568; 2000 / 724 gives 2 columns, hence 2 rows, and without the last gaps the sheet is
    // 1444 x 1132.
    const int stepX = roundToInt(cell.x) + gap, stepY = roundToInt(cell.y) + captionHeight + gap;
    const int columns = options.columns > 0 ? options.columns : std::clamp(widestSheet / stepX, 1, count);
    Bitmap sheet(columns * stepX - gap, (count + columns - 1) / columns * stepY - gap);
    std::ranges::fill(sheet.pixels, Pixel{0, 0, 0, 255});

    // Caption strips are drawn here too, so the surface is at least as high as one of them.
    const Offscreen offscreen({cell.x, std::max<float>(cell.y, captionHeight)});
    Graphics graphics;
    engine.input.post(event::ScreenResized{cell});
    engine.step();
    for (int i = 0; i < count; ++i) {
        const int x = i % columns * stepX, y = i / columns * stepY;
        // Its destructor clears the scene at the end of each pass, before the next studio fills
        // it.
        const Studio studio(engine, options, sittings[i], cell);
        // This first drawing is there to be counted: the load is read before the ruler and the
        // colliders are added, so the caption reports the template's picture without them. The
        // second drawing is the one that is captured.
        graphics.draw(cell);
        const auto [triangles, draws] = graphics.load();
        graphics.draw(cell, 1, [&studio](Painter& painter) { studio.annotate(painter); });
        sheet.paste(graphics.capture(), x, y + captionHeight);

        const std::string caption = fmt::format("{}  ({} triangles, {} draws)", studio.caption(), triangles, draws);
        // The strip is drawn with the same Graphics, so the cell has to be captured before this.
        sheet.paste(captionStrip(graphics, caption, cell), x, y);
        fmt::print("{}\n", caption);
    }
    sheet.savePng(options.output);
    for (const std::string& missing : takeMissing()) fmt::print("missing: {}\n", missing);
}

}  // namespace dev
