/*
 * Reads MS-NRBF bytes into a table of plain objects by id, then collects a dictionary's pairs from
 * it. The Parser constructor consumes the whole input in one pass, recursing into nested records,
 * and readDictionary() afterwards follows the references from root(). This order lets a reference
 * point to an object that comes later in the bytes. A failed require() throws Malformed, which
 * ProfileRecord::fromBytes() turns into an empty optional. Names and strings are views into the
 * input, so the bytes must outlive the parser.
 */
#include <algorithm>
#include <map>

#include "services/record/nrbf.h"
#include "services/record/profile_record.h"

namespace services {
namespace {

using namespace nrbf;

constexpr std::size_t mostBytes = 128 * 1024;
constexpr int mostPairs = 1024;
constexpr int mostMembers = 8;
constexpr int mostDepth = 4;
constexpr std::size_t mostKeyBytes = 128;

struct Malformed {};

void require(bool condition) {
    if (!condition) throw Malformed{};
}

/// A member of an object or an element of an array.
struct Value {
    enum Kind { null, number, reference } kind = null;
    // The number itself, or the id of the object referred to, depending on kind.
    int numberOrId = 0;
};

struct Member {
    std::string_view name;
    /// Set for a member whose value is written bare, with no record around it.
    std::optional<Primitive> primitive;
};

// In an instance, values runs parallel to members. An array has values alone, and a string only
// text.
struct Object {
    enum Kind { instance, string, array } kind = instance;
    std::string_view text;  ///< the class's name, or the string
    std::vector<Member> members;
    std::vector<Value> values;
};

/// Turns the records into plain data. No name in them ever chooses code to run.
class Parser {
public:
    explicit Parser(std::string_view bytes) : rest(bytes) {
        require(code<Record>() == Record::header);
        rootId = int32();
        int32();
        // The major and minor version. && evaluates from left to right, so the two reads happen in
        // stream order.
        require(int32() == 1 && int32() == 0);
        for (auto record = nextRecord(); record != Record::end; record = nextRecord()) readObject(record, 0);
        // Bytes after the end record make the input malformed.
        require(rest.empty());
    }

    const Object& root() const { return follow({Value::reference, rootId}, Object::instance); }

    // Refuses a null or a number, an unknown id and an object of another kind, so callers need no
    // checks of their own.
    const Object& follow(Value value, Object::Kind kind) const {
        const auto found = objects.find(value.numberOrId);
        require(value.kind == Value::reference && found != objects.end() && found->second.kind == kind);
        return found->second;
    }

private:
    std::string_view take(std::size_t count) {
        require(count <= rest.size());
        // The shortened view is computed before exchange replaces rest, and the old view is then
        // cut to the bytes taken.
        return std::exchange(rest, rest.substr(count)).substr(0, count);
    }

    unsigned byte() { return static_cast<unsigned char>(take(1)[0]); }

    template <class Code>
    Code code() {
        return static_cast<Code>(byte());
    }

    int int32() {
        unsigned bits = 0;
        // The low byte comes first: 2c 01 00 00 gives 0x12c, which is 300.
        for (int shift = 0; shift < 32; shift += 8) bits |= byte() << shift;
        return static_cast<int>(bits);
    }

    std::size_t countUpTo(int most) {
        const int count = int32();
        // The sign is checked before the cast, which would turn a negative count into a huge one.
        require(count >= 0 && count <= most);
        return static_cast<std::size_t>(count);
    }

    std::string_view text() {
        std::size_t length = 0;
        for (int shift = 0;; shift += 7) {
            // The length comes in groups of seven bits, lowest first, with the top bit set while
            // more follow: ac 02 gives 0x2c + (2 << 7) = 300. A shift of 28 belongs to the fifth
            // byte, the last one allowed.
            require(shift <= 28);
            const std::size_t part = byte();
            length |= (part & 0x7f) << shift;
            if (part < 0x80) return take(length);
        }
    }

    /// A library's name may stand before any record, and says nothing that matters here.
    Record nextRecord() {
        auto record = code<Record>();
        for (; record == Record::library; record = code<Record>()) {
            int32();
            text();
        }
        return record;
    }

    // Consumes what follows a type code: a primitive's code, a system class's name, or a library
    // class's name and library id. A string or object has nothing more. Only a primitive returns a
    // value, because the others are written as records.
    std::optional<Primitive> readTypeDetails(Type type) {
        require(type <= Type::libraryClass);
        if (type == Type::primitive) return code<Primitive>();
        if (type >= Type::systemClass) text();
        if (type == Type::libraryClass) int32();
        return std::nullopt;
    }

    Value readPrimitive(Primitive primitive) {
        // Reading past another primitive would need its width, so it ends the parse.
        require(primitive == Primitive::int32 || primitive == Primitive::boolean);
        return {Value::number, primitive == Primitive::int32 ? int32() : static_cast<int>(byte())};
    }

    Value readValue(int depth) {
        switch (const auto record = nextRecord()) {
            case Record::null: return {};
            case Record::typedPrimitive: return readPrimitive(code<Primitive>());
            case Record::reference: return {Value::reference, int32()};
            // A record written in place is stored under its own id and becomes a reference, so
            // later code need not tell the two forms apart.
            default: return {Value::reference, readObject(record, depth + 1)};
        }
    }

    void readClass(Object& object, Record record) {
        object.text = text();
        object.members.resize(countUpTo(mostMembers));
        for (auto& member : object.members) member.name = text();
        if (record >= Record::systemClassWithMembersAndTypes) {
            std::vector<Type> types(object.members.size());
            // All the type codes stand before the first of their details, hence two loops.
            for (auto& type : types) type = code<Type>();
            for (std::size_t i = 0; i < types.size(); ++i) object.members[i].primitive = readTypeDetails(types[i]);
        } else {
            // The writer counts on our knowing the classes. Only a pair's value is then written bare.
            for (auto& member : object.members) {
                if (member.name == "value") member.primitive = Primitive::int32;
            }
        }
        // The two kinds that are not system classes end with the id of their library.
        if (record == Record::classWithMembers || record == Record::classWithMembersAndTypes) int32();
    }

    void readInstance(Object& object, Record record, int depth) {
        if (record == Record::classWithId) {
            // Takes names and types from an object that must be in the table by now, unlike other
            // references, because the values cannot be read without them.
            const Object& model = follow({Value::reference, int32()}, Object::instance);
            object.text = model.text;
            object.members = model.members;
        } else {
            readClass(object, record);
        }
        for (const auto& member : object.members) {
            object.values.push_back(member.primitive ? readPrimitive(*member.primitive) : readValue(depth));
        }
    }

    void readArray(Object& object, Record record, int depth) {
        object.kind = Object::array;
        // A general array states its shape and rank, and its element type after the length. An
        // objectArray has the length alone.
        if (record == Record::array) require(code<ArrayShape>() == ArrayShape::single && int32() == 1);
        const auto count = countUpTo(mostPairs);
        // An array of bare primitives is refused; the loop below expects a record for each
        // element.
        if (record == Record::array) require(!readTypeDetails(code<Type>()));
        while (object.values.size() < count) object.values.push_back(readValue(depth));
    }

    int readObject(Record record, int depth) {
        const int id = int32();
        // The entry is made before the contents are read, so an id that is repeated inside its own
        // object is refused too. An array at the top has depth 0, a pair written inside it 1, and
        // that pair's key 2.
        const auto [entry, isNew] = objects.try_emplace(id);
        require(isNew && depth <= mostDepth);
        // Nested records add to the map meanwhile, but std::map keeps references to its elements
        // valid.
        Object& object = entry->second;
        if (record == Record::string) {
            object = {.kind = Object::string, .text = text()};
        } else if (record == Record::array || record == Record::objectArray) {
            readArray(object, record, depth);
        } else {
            require(record >= Record::classWithId && record <= Record::classWithMembersAndTypes);
            readInstance(object, record, depth);
        }
        return id;
    }

    std::string_view rest;
    int rootId = 0;
    std::map<int, Object> objects;
};

// A missing member reads as null, which follow() and the check for a number then refuse.
Value memberOf(const Object& object, std::string_view name) {
    const auto found = std::ranges::find(object.members, name, &Member::name);
    return found == object.members.end() ? Value{} : object.values[found - object.members.begin()];
}

// Compares only the start of each type argument, so the assembly names and versions after them may
// differ.
bool isOfStringAndInt(const Object& object, std::string_view genericClass) {
    if (!object.text.starts_with(genericClass)) return false;
    const auto arguments = object.text.substr(genericClass.size());
    return arguments.starts_with("[[System.String") && arguments.find("],[System.Int32") != std::string_view::npos;
}

ProfileRecord readDictionary(const Parser& parser) {
    require(isOfStringAndInt(parser.root(), dictionaryClass));
    ProfileRecord record;
    const Value pairs = memberOf(parser.root(), "KeyValuePairs");
    // A dictionary without pairs has no such member, or a null one.
    if (pairs.kind == Value::null) return record;
    for (const Value element : parser.follow(pairs, Object::array).values) {
        const Object& pair = parser.follow(element, Object::instance);
        const auto key = parser.follow(memberOf(pair, "key"), Object::string).text;
        const Value value = memberOf(pair, "value");
        require(isOfStringAndInt(pair, pairClass) && value.kind == Value::number);
        // setInt() would overwrite a repeated key without notice, so it is refused first.
        require(key.size() <= mostKeyBytes && !record.hasKey(key));
        record.setInt(key, value.numberOrId);
    }
    return record;
}

}  // namespace

std::optional<ProfileRecord> ProfileRecord::fromBytes(std::string_view bytes) {
    if (bytes.empty()) return ProfileRecord{};
    if (bytes.size() > mostBytes) return std::nullopt;
    try {
        // The record copies its keys, so nothing in it points into the bytes or the temporary
        // parser.
        return readDictionary(Parser(bytes));
    } catch (const Malformed&) {
        return std::nullopt;
    }
}

}  // namespace services
