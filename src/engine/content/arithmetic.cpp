/*
 * Works out a formula by recursive descent, in one pass over the text. Sums are built from
 * products and products from factors, so * / and % bind tighter than + and -, and a bracket starts
 * again at the sum. The levels share the unread text, and each removes from its front what it has
 * used.
 */
#include "engine/content/arithmetic.h"

#include <charconv>
#include <cmath>

namespace engine {
namespace {

/// A mistake anywhere yields NaN, which every later operation passes on.
struct Reader {
    std::string_view rest;

    // Spaces go even when the symbol is not there, which also clears them before a number and at
    // the end of the text.
    bool take(char symbol) {
        while (rest.starts_with(' ')) rest.remove_prefix(1);
        if (!rest.starts_with(symbol)) return false;
        rest.remove_prefix(1);
        return true;
    }

    double sum() {
        double value = product();
        while (true) {
            if (take('+')) {
                value += product();
            } else if (take('-')) {
                value -= product();
            } else {
                return value;
            }
        }
    }

    double product() {
        double value = factor();
        while (true) {
            if (take('*')) {
                value *= factor();
            } else if (take('/')) {
                value /= factor();
            } else if (take('%')) {
                // fmod keeps the sign of the left side: -7 % 3 is -1.
                value = std::fmod(value, factor());
            } else {
                return value;
            }
        }
    }

    double factor() {
        if (take('-')) return -factor();
        if (take('(')) {
            const double value = sum();
            return take(')') ? value : NAN;
        }
        // Stays NaN if from_chars finds no number, or one out of range.
        double value = NAN;
        rest.remove_prefix(std::from_chars(rest.data(), rest.data() + rest.size(), value).ptr - rest.data());
        return value;
    }
};

}  // namespace

std::optional<double> evaluate(std::string_view text) {
    Reader reader{text};
    const double value = reader.sum();
    // Text left over is a mistake too, such as the 3 in "2 3".
    if (!reader.rest.empty() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace engine
