/*
 * Turns the command line into a call of one developer tool. Each add function declares a
 * sub-command, binds its options to shared storage and leaves a callback; nothing runs until main
 * has the line parsed, which fills the storage and then calls back. An option that is not given
 * leaves its field at the default from the struct. Whatever a tool throws comes out of the parsing
 * too, and main turns it into an exit code.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "dev/check.h"
#include "dev/coop.h"
#include "dev/fly.h"
#include "dev/record.h"
#include "dev/sheet.h"
#include "services/localisation.h"

namespace {

/// CLI11 is slow to compile, so every sub-command's options are declared here and its work is in a file of its own.
void addSheet(CLI::App& app) {
    // CLI11 keeps references to these fields and writes to them after this function has returned.
    // The callback holds a copy of the pointer, which keeps them alive as long as the app.
    const auto options = std::make_shared<dev::SheetOptions>();
    CLI::App& sheet = *app.add_subcommand("sheet", "Draw templates, stages or screens on one labelled PNG");
    sheet.add_option("NAME", options->names, "Templates; a * stands for any letters")->required();
    sheet.add_option("-o,--output", options->output, "The PNG to write")->required()->type_name("FILE");
    // 480x360 is split at the x into 480 and 360. Exactly two numbers are needed, and the range
    // applies to each.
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
    sheet.add_option("--language", options->language, "Of the texts on screens")
        ->check(CLI::IsMember(services::Localisation::languages));
    sheet.add_option("--templates", options->templateFiles, "Files of templates from outside the content folder")
        ->check(CLI::ExistingFile);
    sheet.callback([options] { dev::drawSheet(*options); });
}

void addFly(CLI::App& app) {
    const auto options = std::make_shared<dev::FlyOptions>();
    CLI::App& fly = *app.add_subcommand("fly", "Let the autopilot fly a map, and report on it in JSON");
    // The number of maps is written out here, and again for coop and check, so a new map needs all
    // three ranges widened.
    fly.add_option("--map", options->map, "The map")->required()->check(CLI::Range(1, 20));
    // The number is later used as an index into the characters' levels, and this range is the only
    // check on the way there.
    fly.add_option("--character", options->character, "The pilot")->check(CLI::Range(0, 7));
    // One or two, as in 3,5. The limit matters, because setOut copies as many pets as it gets.
    fly.add_option("--pets", options->pets, "The pets of the two slots")
        ->delimiter(',')
        ->expected(1, 2)
        ->check(CLI::Range(0, 7));
    fly.add_option("--power", options->power, "The power level to start with")->check(CLI::Range(0, 5));
    // 0 cannot be typed: it is the default, and stands for leaving the profile's level alone.
    fly.add_option("--level", options->level, "The pilot's level")->check(CLI::Range(1, 7));
    // The words are checked here because setOut takes any that it does not know for normal.
    fly.add_option("--difficulty", options->difficulty, "The difficulty to fly at")
        ->check(CLI::IsMember({"normal", "hard", "gamer"}));
    // A negative seed would stay negative in the remainder that setOut takes: -5 % 1000 is -5.
    fly.add_option("--seed", options->seed, "The map seed")->check(CLI::NonNegativeNumber);
    fly.add_option("--checkpoint", options->checkpoint,
                   "The bound of the checkpoint to start at; 0 is the map's beginning")
        ->check(CLI::Range(0, 11));
    fly.add_flag("--invulnerable", options->isInvulnerable, "Nothing hurts the ship");
    fly.add_option("--ticks", options->mostTicks, "Give up after so many")->check(CLI::PositiveNumber);
    // Without this nothing is drawn, so --every and --draw-all have no effect. --size still does,
    // since it also shapes the play.
    fly.add_option("--shots", options->shots, "Draw, and save PNGs in this folder")->type_name("DIR");
    // Must not be 0, as the film divides the tick by it to pick the pictures to save.
    fly.add_option("--every", options->every, "Ticks between two PNGs")->check(CLI::PositiveNumber);
    fly.add_option("--size", options->size, "Of the screen, as 2520x1080; play follows its shape, as in a window")
        ->delimiter('x')
        ->expected(2)
        ->check(CLI::Range(32, 4096));
    fly.add_flag("--draw-all", options->drawsEveryTick, "Draw the ticks between the PNGs too, as a window would");
    fly.add_option("--quality", options->quality, "0 is Fast, 1 Good, 2 Best")->check(CLI::Range(0, 2));
    fly.add_option("--record", options->recording, "Write what would have been heard to this WAV file")
        ->type_name("FILE");
    fly.callback([options] { std::cout << dev::fly(*options) << '\n'; });
}

void addCoop(CLI::App& app) {
    const auto options = std::make_shared<dev::CoopOptions>();
    CLI::App& coop = *app.add_subcommand("coop", "Let autopilots meet in the lobby and fly a map, and report in JSON");
    // The upper limit is the length of the array of reports that the peers share. A single peer
    // works too: it hosts, and each meeting is complete as soon as it arrives.
    coop.add_option("--peers", options->peers, "The players")->required()->check(CLI::Range(1, dev::mostPeers));
    coop.add_option("--map", options->map, "The map")->required()->check(CLI::Range(1, 20));
    coop.add_option("--checkpoint", options->checkpoint,
                    "The bound of the checkpoint to start at; 0 is the map's beginning")
        ->check(CLI::Range(0, 11));
    coop.add_option("--delay-ms", options->line.delayMs, "Added to every round trip")->check(CLI::Range(0, 2000));
    coop.add_option("--loss", options->line.lossPercent, "Percent of the datagrams")->check(CLI::Range(0, 50));
    coop.add_option("--speed", options->speed, "In multiples of real time")->check(CLI::Range(0.1, 20.0));
    coop.callback([options] { std::cout << dev::coop(*options) << '\n'; });
}

void addCheck(CLI::App& app) {
    // Stays empty without --map, which checkContent takes as all maps together with the checks for
    // unused content. 3,7 gives just those two, without these checks.
    const auto maps = std::make_shared<std::vector<int>>();
    CLI::App& check =
        *app.add_subcommand("check", "Load all content, and fail on what is broken, unresolved or unused");
    check.add_option("--map", *maps, "Only these maps, and what they use")->delimiter(',')->check(CLI::Range(1, 20));
    check.callback([maps] {
        const auto faults = dev::checkContent(*maps);
        for (const std::string& fault : faults) std::cerr << fault << '\n';
        // This exception is one of CLI11's parse errors, so main's first handler gets it, and
        // app.exit returns the 1 without printing more. The faults have been printed by then.
        if (!faults.empty()) throw CLI::RuntimeError(1);
    });
}

void addRecord(CLI::App& app) {
    // Both sub-commands bind to this one text. That works because exactly one of them has to be
    // given.
    const auto file = std::make_shared<std::string>();
    CLI::App& record = *app.add_subcommand("record", "Turn a profile record into key=value lines, or back");
    record.require_subcommand(1);
    CLI::App& read = *record.add_subcommand("read", "Print a record");
    read.add_option("FILE", *file, "The record to read")->required();
    read.callback([file] { dev::readRecord(*file, std::cout); });
    CLI::App& write = *record.add_subcommand("write", "Make a record of the lines on standard input");
    write.add_option("FILE", *file, "The record to write; an existing one is replaced")->required();
    write.callback([file] { dev::writeRecord(*file, std::cin); });
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("See Scrapwing work without playing it by hand.", "scrapwing-dev");
    app.require_subcommand(1);
    addFly(app);
    addCoop(app);
    addSheet(app);
    addCheck(app);
    addRecord(app);
    try {
        // Runs the chosen callback as well, so the tool's whole work happens within this call.
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Has to come before the general handler, since parse errors are standard exceptions too.
        // A request for help also arrives here: app.exit prints the text and returns 0.
        return app.exit(error);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
