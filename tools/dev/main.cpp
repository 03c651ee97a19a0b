#include <CLI/CLI.hpp>
#include <iostream>

#include "dev/sheet.h"

namespace {

/// CLI11 is slow to compile, so every sub-command's options are declared here and its work is in a file of its own.
void addSheet(CLI::App& app) {
    const auto options = std::make_shared<dev::SheetOptions>();
    CLI::App& sheet = *app.add_subcommand("sheet", "Draw templates, stages or screens on one labelled PNG");
    sheet.add_option("NAME", options->names, "Templates; a * stands for any letters")->required();
    sheet.add_option("-o,--output", options->output, "The PNG to write")->required();
    sheet.add_option("--size", options->size, "Pixels of a cell, as 480x360")
        ->delimiter('x')
        ->expected(2)
        ->check(CLI::Range(32, 4096));
    sheet.add_option("--columns", options->columns, "Cells in a row")->check(CLI::PositiveNumber);
    sheet
        .add_option("--view", options->views, "How to turn a model, a cell for each: side, quarter, front, top, placed")
        ->delimiter(',')
        ->check(CLI::IsMember({"side", "quarter", "front", "top", "placed"}));
    sheet.add_option("--at", options->points, "Look from the game camera at X,Y of the play plane, a cell for each")
        ->delimiter(',');
    sheet.add_option("--distance", options->distance, "From the game camera to the play plane")
        ->check(CLI::PositiveNumber);
    sheet.add_option("--ticks", options->ticks, "Steps to run first, a cell for each")->delimiter(',');
    sheet.add_option("--clip", options->clip, "The clip to play");
    sheet.add_option("--with", options->company, "Templates to put in the scene too, such as a sky")->delimiter(',');
    sheet.add_option("--show", options->shown, "Paths of inactive children to switch on")->delimiter(',');
    sheet.add_flag("--colliders", options->showsColliders, "Outline the colliders");
    sheet.add_option("--quality", options->quality, "0 is Fast, 1 Good, 2 Best")->check(CLI::Range(0, 2));
    sheet.add_option("--templates", options->templateFiles, "Files of templates from outside the content folder")
        ->check(CLI::ExistingFile);
    sheet.callback([options] { dev::drawSheet(*options); });
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("See Scrapwing work without playing it by hand.", "scrapwing-dev");
    app.require_subcommand(1);
    addSheet(app);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
