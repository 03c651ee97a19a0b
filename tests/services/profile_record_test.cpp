/*
 * Pins down the exact bytes of a ProfileRecord, which is stored as .NET's binary serialisation of
 * a dictionary from strings to 32-bit integers. The expected bytes are put together by hand from
 * int32 and text, then compared with toBytes or fed to fromBytes. Other tests read variants of the
 * same data, refuse damaged input and check how floats are stored.
 */
#include "services/record/profile_record.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;
using services::ProfileRecord;

// Lowest byte first: 4321 is 0x10E1 and becomes E1 10 00 00, while -2 becomes FE FF FF FF.
std::string int32(int number) {
    return {static_cast<char>(number), static_cast<char>(number >> 8), static_cast<char>(number >> 16),
            static_cast<char>(number >> 24)};
}

// The length comes first, seven bits to a byte, with the top bit set if another byte follows. A
// length of 200 becomes C8 01. Two bytes reach up to 16,383, which is enough for the names here.
std::string text(const std::string& value) {
    const auto size = value.size();
    if (size < 128) return static_cast<char>(size) + value;
    return std::string{static_cast<char>(size | 128), static_cast<char>(size >> 7)} + value;
}

const auto library = ", mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089]"s;
const auto arguments = "[[System.String" + library + ",[System.Int32" + library + "]";
const auto dictionaryClass = text("System.Collections.Generic.Dictionary`2" + arguments);
const auto pairName = "System.Collections.Generic.KeyValuePair`2" + arguments;
const auto comparerClass = text("System.Collections.Generic.GenericEqualityComparer`1[[System.String" + library + "]");
const auto header = '\0' + int32(1) + int32(-1) + int32(1) + int32(0);
const auto members = int32(4) + text("Version") + text("Comparer") + text("HashSize") + text("KeyValuePairs");
const auto pairMembers = int32(2) + text("key") + text("value");

ProfileRecord twoKeys() {
    ProfileRecord record;
    record.setInt("myCoin", 4321);
    record.setInt("debt", -2);
    return record;
}

TEST(ProfileRecord, IsWrittenAsOtherWritersOfTheFormatWriteIt) {
    const auto dictionary = '\4' + int32(1) + dictionaryClass + members + "\0\3\0\3\x08"s + comparerClass + '\x08' +
                            text(pairName + "[]") + int32(2) + '\x09' + int32(2) + int32(3) + '\x09' + int32(3);
    const auto comparer = '\4' + int32(2) + comparerClass + int32(0);
    const auto array = '\7' + int32(3) + '\0' + int32(1) + int32(2) + '\3' + text(pairName);
    const auto first = '\4' + int32(-4) + text(pairName) + pairMembers + "\1\0\x08\6"s + int32(5) + text("myCoin");
    // The second pair does not repeat the class description but points back to the first pair by
    // its id, -4.
    const auto second = '\1' + int32(-6) + int32(-4) + '\6' + int32(7) + text("debt");
    EXPECT_EQ(twoKeys().toBytes(),
              header + dictionary + comparer + array + first + int32(4321) + second + int32(-2) + '\x0b');
    // An empty dictionary has no array of pairs at all.
    const auto noMembers = int32(3) + text("Version") + text("Comparer") + text("HashSize");
    const auto empty = '\4' + int32(1) + dictionaryClass + noMembers + "\0\3\0\x08"s + comparerClass + '\x08' +
                       int32(0) + '\x09' + int32(2) + int32(0);
    EXPECT_EQ(ProfileRecord{}.toBytes(), header + empty + comparer + '\x0b');

    EXPECT_EQ(ProfileRecord::fromBase64(twoKeys().toBase64()), twoKeys());
    EXPECT_EQ(ProfileRecord::fromBytes(ProfileRecord{}.toBytes()), ProfileRecord{});
    // No bytes at all count as an empty record, not as an error.
    EXPECT_EQ(ProfileRecord::fromBytes(""), ProfileRecord{});
}

TEST(ProfileRecord, ReadsClassesWithoutTypesNullComparersAndKeysThatComeLater) {
    const auto typedTwo = "\x08\x08" + int32(2);
    const auto dictionary = '\2' + int32(1) + dictionaryClass + members + typedTwo + '\x0a' + typedTwo;
    // The key is given only as a reference to id 9, whose text comes after both pairs, so a reader
    // cannot fill in the keys until it has seen everything.
    const auto first = '\2' + int32(-4) + text(pairName) + pairMembers + '\x09' + int32(9) + int32(4321);
    const auto second = '\1' + int32(-6) + int32(-4) + '\6' + int32(7) + text("debt") + int32(-2);
    const auto bytes = header + '\x0c' + int32(20) + text("mscorlib") + dictionary + '\x10' + int32(3) + int32(2) +
                       first + second + '\6' + int32(9) + text("myCoin") + '\x0b';
    EXPECT_EQ(ProfileRecord::fromBytes(bytes), twoKeys());
}

TEST(ProfileRecord, RefusesEverythingButAWholeDictionaryOfBoundedSize) {
    const auto good = twoKeys().toBytes();
    // Starts at 1 because empty input is accepted. Every shorter piece of a good record must be
    // refused, wherever it is cut.
    for (std::size_t size = 1; size < good.size(); ++size) EXPECT_FALSE(ProfileRecord::fromBytes(good.substr(0, size)));

    // Each change replaces the first match in a good record. Among them are a key that occurs
    // twice, a key of 200 characters, an array claiming 0x7fffffff pairs instead of 2, a reference
    // to the dictionary itself where the array belongs, and a pair that names itself as its class.
    const std::pair<std::string, std::string> changes[] = {
        {"Dictionary", "SortedList"},
        {"System.Int32", "System.Int64"},
        {text("debt"), text("myCoin")},
        {text("debt"), text(std::string(200, 'k'))},
        {int32(1) + int32(2) + '\3', int32(1) + int32(0x7fffffff) + '\3'},
        {'\x09' + int32(3), '\x09' + int32(1)},
        {int32(-6) + int32(-4), int32(-6) + int32(-6)},
    };
    for (const auto& [from, to] : changes) {
        EXPECT_FALSE(ProfileRecord::fromBytes(std::string(good).replace(good.find(from), from.size(), to))) << to;
    }

    auto nested = header;
    // Each array holds one element, the next array, so the nesting is 9,999 deep. A reader that
    // called itself for each level without a bound could run out of stack.
    for (int id = 1; id < 10'000; ++id) nested += '\x10' + int32(id) + int32(1);
    EXPECT_FALSE(ProfileRecord::fromBytes(nested));
}

TEST(ProfileRecord, KeepsFloatsAsThousandthsTruncatedTowardZero) {
    ProfileRecord record;
    // 1.2349 times 1000 is 1234.9, and the fraction is dropped, not rounded; for the negative
    // value this gives -1234. A product too large for an int becomes the largest int.
    for (const auto& [value, stored] : {std::pair{1.2349f, 1234}, {-1.2349f, -1234}, {1e12f, 0x7fffffff}}) {
        record.setFloat("xp", value);
        EXPECT_EQ(record.getInt("xp"), stored);
    }
}

}  // namespace
