#pragma once

#include <cstddef>

namespace game {

/// The row at an index, or none when the index lies outside the table.
template <class Row, std::size_t size>
constexpr const Row* rowOf(const Row (&table)[size], int index) {
    return index >= 0 && index < static_cast<int>(size) ? &table[index] : nullptr;
}

}  // namespace game
