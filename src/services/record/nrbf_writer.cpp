/*
 * Writes a record as the MS-NRBF bytes of a dictionary, in a fixed order and with fixed ids.
 * toBytes() puts out the header and the dictionary, which refers ahead to the comparer and the
 * pair array by id, then those two objects and the end record. An empty record has neither the
 * KeyValuePairs member nor the array.
 */
#include <fmt/core.h>

#include <type_traits>

#include "services/record/nrbf.h"
#include "services/record/profile_record.h"

namespace services {
namespace {

using namespace nrbf;

constexpr int rootId = 1;
constexpr int comparerId = 2;
constexpr int arrayId = 3;
constexpr int firstPairId = 4;

constexpr std::string_view coreLibrary = "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

std::string ofStringAndInt(std::string_view genericClass) {
    return fmt::format("{0}[[System.String, {1}],[System.Int32, {1}]]", genericClass, coreLibrary);
}

std::string comparerClass() {
    return fmt::format("System.Collections.Generic.GenericEqualityComparer`1[[System.String, {}]]", coreLibrary);
}

/// The table that a dictionary has grown by the time it holds this many keys.
int hashSizeFor(int count) {
    // The first size that is large enough counts: 4 keys give 7. Beyond the list the count itself
    // is used.
    for (const int size : {0, 3, 7, 17, 37, 89, 197, 431, 919, 1931}) {
        if (count <= size) return size;
    }
    return count;
}

class Writer {
public:
    // The comma fold writes the arguments from left to right, so a call reads like the stream. The
    // type of each argument picks its encoding.
    template <class... Fields>
    void write(const Fields&... fields) {
        (put(fields), ...);
    }

    std::string bytes;

private:
    // Without the constraint this template would also win for string literals, which must convert
    // to string_view instead.
    template <class Code>
    requires std::is_enum_v<Code>
    void put(Code code) { bytes += static_cast<char>(code); }

    void put(int number) {
        for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(number >> shift);
    }

    void put(std::string_view text) {
        auto length = text.size();
        // Seven bits a byte, lowest first, with the top bit set on all but the last: a length of
        // 300 becomes ac 02.
        for (; length >= 0x80; length >>= 7) bytes += static_cast<char>(length | 0x80);
        bytes += static_cast<char>(length);
        bytes += text;
    }
};

void writeDictionary(Writer& out, int count) {
    const bool hasPairs = count > 0;
    // The member count, names, types, type details and values follow as separate runs in the same
    // member order. Each run must therefore include or leave out KeyValuePairs alike.
    out.write(Record::systemClassWithMembersAndTypes, rootId, ofStringAndInt(dictionaryClass), hasPairs ? 4 : 3);
    out.write("Version", "Comparer", "HashSize");
    if (hasPairs) out.write("KeyValuePairs");
    out.write(Type::primitive, Type::systemClass, Type::primitive);
    if (hasPairs) out.write(Type::systemClass);
    out.write(Primitive::int32, comparerClass(), Primitive::int32);
    if (hasPairs) out.write(ofStringAndInt(pairClass) + "[]");
    out.write(count, Record::reference, comparerId, hashSizeFor(count));
    if (hasPairs) out.write(Record::reference, arrayId);
}

void writePairs(Writer& out, const std::vector<ProfileRecord::Entry>& pairs) {
    constexpr int rank = 1;
    out.write(Record::array, arrayId, ArrayShape::single, rank, static_cast<int>(pairs.size()));
    out.write(Type::systemClass, ofStringAndInt(pairClass));

    // A pair is a value, which nothing refers to, and so its id is negative.
    int id = firstPairId;
    for (const auto& [key, value] : pairs) {
        // The first pair spells out the class, and the later ones only name its id, -4. Pairs and
        // keys share one count: pair -4 has key 5, pair -6 has key 7.
        if (id == firstPairId) {
            out.write(Record::systemClassWithMembersAndTypes, -id, ofStringAndInt(pairClass), 2, "key", "value");
            out.write(Type::string, Type::primitive, Primitive::int32);
        } else {
            out.write(Record::classWithId, -id, -firstPairId);
        }
        // The key is a record of its own, but the value is bare, as its member was declared a
        // primitive.
        out.write(Record::string, id + 1, key, value);
        id += 2;
    }
}

}  // namespace

std::string ProfileRecord::toBytes() const {
    constexpr int noHeaders = -1, majorVersion = 1, minorVersion = 0;
    Writer out;
    out.write(Record::header, rootId, noHeaders, majorVersion, minorVersion);
    writeDictionary(out, static_cast<int>(pairs.size()));
    out.write(Record::systemClassWithMembersAndTypes, comparerId, comparerClass(), 0);
    if (!pairs.empty()) writePairs(out, pairs);
    out.write(Record::end);
    return std::move(out.bytes);
}

}  // namespace services
