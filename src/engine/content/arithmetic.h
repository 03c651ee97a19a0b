#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// The value of a number or of a sum of + - * / % and brackets; none for anything else, or if it is not finite.
std::optional<double> evaluate(std::string_view text);

}  // namespace engine
