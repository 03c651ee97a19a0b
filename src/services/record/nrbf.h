#pragma once

#include <cstdint>
#include <string_view>

/// The codes of the MS-NRBF format that a dictionary of String to Int32 can use.
namespace services::nrbf {

enum class Record : std::uint8_t {
    header = 0,
    classWithId = 1,
    systemClassWithMembers = 2,
    classWithMembers = 3,
    systemClassWithMembersAndTypes = 4,
    classWithMembersAndTypes = 5,
    string = 6,
    array = 7,
    typedPrimitive = 8,
    reference = 9,
    null = 10,
    end = 11,
    library = 12,
    objectArray = 16,
};

enum class Type : std::uint8_t { primitive = 0, string = 1, object = 2, systemClass = 3, libraryClass = 4 };

enum class Primitive : std::uint8_t { boolean = 1, int32 = 8 };

enum class ArrayShape : std::uint8_t { single = 0 };

inline constexpr std::string_view dictionaryClass = "System.Collections.Generic.Dictionary`2";
inline constexpr std::string_view pairClass = "System.Collections.Generic.KeyValuePair`2";

}  // namespace services::nrbf
