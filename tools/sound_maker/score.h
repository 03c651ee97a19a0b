#pragma once

#include <string>
#include <vector>

#include "source.h"

namespace sounds {

/// A tune written out in full as ABC, with a silent bar before it and room after it for the last notes to ring.
struct Score {
    struct Line {
        std::string abc;
        /// The file and line that it came from.
        std::string place;
    };

    std::vector<Line> lines;
    int bars = 0;
    double barSeconds = 0;
};

/// Spells out every player's notes from a tune's melodies, chords and riffs. See docs/sound.md.
Score arrange(const Source& tune, const Source& band);

}  // namespace sounds
