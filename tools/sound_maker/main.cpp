/*
 * Picks one of two commands by its name and exact number of arguments, and turns exceptions into a
 * message on the error stream.
 */
#include <iostream>
#include <string>
#include <vector>

#include "effects.h"
#include "tune.h"

int main(int count, char** values) {
    const std::vector<std::string> args(values + 1, values + count);
    try {
        if (args.size() == 3 && args[0] == "effects") {
            sounds::makeEffects(args[1], args[2]);
        } else if (args.size() == 4 && args[0] == "tune") {
            sounds::makeTune(args[1], args[2], args[3]);
        } else {
            std::cerr << "usage: sound_maker effects RECIPE_FOLDER OUTPUT_FOLDER\n"
                         "       sound_maker tune SCORE BAND OUTPUT.ogg\n";
            // A wrong call exits with 2, a failure during the work with 1.
            return 2;
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
