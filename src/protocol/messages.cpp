/*
 * Turns messages into MessagePack bytes and back. A message is one array: its index in the
 * variant, then its fields in order, with records nested as arrays of their own. Writer and Reader
 * both take the field order from the same fields overloads, so the two directions agree;
 * reordering those or the variant's alternatives changes the format. Decoding is strict: wrong
 * types, counts, sizes or trailing bytes make the result nullopt, never a partly filled message.
 */
#include "protocol/messages.h"

#include <msgpack/object.hpp>
#include <msgpack/pack.hpp>
#include <msgpack/unpack.hpp>

#include <bit>
#include <cstdint>
#include <limits>
#include <span>
#include <tuple>
#include <utility>

namespace protocol {
namespace {

// Ignores const, so one fields overload serves both the const records that Writer reads and the
// mutable ones that Reader fills through the tied references.
template <class T, class Plain>
concept Is = std::same_as<std::remove_const_t<T>, Plain>;

// clang-format off
auto fields(Is<glm::vec3> auto& m) { return std::tie(m.x, m.y, m.z); }
auto fields(Is<Call> auto& m) { return std::tie(m.name, m.values); }
auto fields(Is<RoomPlayer> auto& m) { return std::tie(m.actorNumber, m.nickname); }
auto fields(Is<ListedRoom> auto& m) { return std::tie(m.name, m.playerCount, m.properties); }
auto fields(Is<EnterLobby> auto& m) { return std::tie(m.gameVersion, m.region); }
auto fields(Is<CreateRoom> auto& m) { return std::tie(m.name, m.nickname, m.maxPlayers, m.properties); }
auto fields(Is<JoinRoom> auto& m) { return std::tie(m.name, m.nickname); }
auto fields(Is<SetProperties> auto& m) { return std::tie(m.properties); }
auto fields(Is<RoomList> auto& m) { return std::tie(m.rooms); }
auto fields(Is<RoomEntered> auto& m) { return std::tie(m.players, m.properties); }
// Has no fields, so it travels as an array holding only its kind.
auto fields(Is<RoomRefused> auto&) { return std::tie(); }
auto fields(Is<PlayerEntered> auto& m) { return std::tie(m.player); }
auto fields(Is<PlayerLeft> auto& m) { return std::tie(m.actorNumber); }
auto fields(Is<RelayedCall> auto& m) { return std::tie(m.sender, m.call); }
// clang-format on

template <class T>
concept Record = requires(T& record) {
    fields(record);
};

class Writer {
public:
    template <class... Messages>
    static std::string encode(const std::variant<Messages...>& message) {
        Writer writer;
        // Needs a name, because std::tie takes a reference to it.
        const int kind = static_cast<int>(message.index());
        std::visit([&](const auto& body) { writer.putAll(std::tuple_cat(std::tie(kind), fields(body))); }, message);
        return std::move(writer.bytes);
    }

    // Called by the packer, which uses this Writer as its output stream.
    void write(const char* data, std::size_t size) { bytes.append(data, size); }

private:
    void put(NullText) { packer.pack_nil(); }
    void put(int number) { packer.pack_int(number); }
    // pack_str writes only the length header; the text must follow at once.
    void put(const std::string& text) { packer.pack_str(text.size()).pack_str_body(text.data(), text.size()); }
    void put(const Record auto& record) { putAll(fields(record)); }

    // The library would write a whole float as an integer, and the receiver must be able to tell them apart.
    void put(float number) {
        // The marker goes straight into bytes, followed by the number with its highest byte first:
        // 1.0 becomes ca 3f 80 00 00.
        constexpr char float32 = '\xca';
        bytes += float32;
        for (int shift : {24, 16, 8, 0}) bytes += static_cast<char>(std::bit_cast<std::uint32_t>(number) >> shift);
    }

    void put(const Value& value) {
        std::visit([this](const auto& held) { this->put(held); }, value);
    }

    void put(const Properties& properties) {
        packer.pack_map(properties.size());
        for (const auto& [key, value] : properties) {
            put(key);
            put(value);
        }
    }

    template <class T>
    void put(const std::vector<T>& items) {
        packer.pack_array(items.size());
        for (const T& item : items) put(item);
    }

    template <class... Fields>
    void putAll(const std::tuple<Fields...>& all) {
        packer.pack_array(sizeof...(Fields));
        std::apply([&](const auto&... field) { (this->put(field), ...); }, all);
    }

    std::string bytes;
    // Holds a reference to this very Writer, so a Writer must not be copied or moved; encode moves
    // out only the bytes.
    msgpack::packer<Writer> packer{*this};
};

/// Throws msgpack::type_error at the first thing that is not as it should be.
class Reader {
public:
    template <class Message, std::size_t kind = 0>
    static Message decode(const msgpack::object& source) {
        if constexpr (kind < std::variant_size_v<Message>) {
            const auto items = arrayOf(source);
            require(!items.empty());
            // Tries the alternatives one by one until the number matches; running past the last
            // throws. A negative number turns into a huge unsigned one in this comparison and so
            // matches none.
            if (read<int>(items.front()) != kind) return decode<Message, kind + 1>(source);
            std::variant_alternative_t<kind, Message> body;
            getAll(items.subspan(1), body);
            return body;
        } else {
            throw msgpack::type_error();
        }
    }

private:
    using Items = std::span<const msgpack::object>;

    static void require(bool condition) {
        if (!condition) throw msgpack::type_error();
    }

    static Items arrayOf(const msgpack::object& source) {
        require(source.type == msgpack::type::ARRAY);
        // Only a view into the parsed object, which must outlive it; decode below holds that
        // object until the message is built.
        return {source.via.array.ptr, source.via.array.size};
    }

    template <class T>
    static T read(const msgpack::object& source) {
        T result{};
        get(source, result);
        return result;
    }

    static void get(const msgpack::object& source, int& number) {
        using Range = std::numeric_limits<int>;
        // Each sign is checked in the type that the parser stores it in, before narrowing.
        // 2147483648 is refused rather than wrapped to a negative number.
        require((source.type == msgpack::type::POSITIVE_INTEGER && source.via.u64 <= std::uint64_t{Range::max()}) ||
                (source.type == msgpack::type::NEGATIVE_INTEGER && source.via.i64 >= Range::min()));
        number = static_cast<int>(source.via.i64);
    }

    static void get(const msgpack::object& source, float& number) {
        // Integers and doubles are refused, which is why Writer always marks a float as float32.
        require(source.type == msgpack::type::FLOAT32);
        number = static_cast<float>(source.via.f64);
    }

    static void get(const msgpack::object& source, std::string& name) {
        require(source.type == msgpack::type::STR && source.via.str.size <= maxNameBytes);
        name.assign(source.via.str.ptr, source.via.str.size);
    }

    static void get(const msgpack::object& source, Value& value) {
        switch (source.type) {
            case msgpack::type::NIL: value = NullText{}; break;
            case msgpack::type::STR: value = std::string(source.via.str.ptr, source.via.str.size); break;
            case msgpack::type::FLOAT32: value = read<float>(source); break;
            // The only array that a value can be is a vector, so it must have exactly three
            // floats.
            case msgpack::type::ARRAY: value = read<glm::vec3>(source); break;
            // Whatever is left must be an integer; booleans and maps, for example, fail in read.
            default: value = read<int>(source);
        }
    }

    static void get(const msgpack::object& source, Properties& properties) {
        require(source.type == msgpack::type::MAP);
        for (const auto& [key, value] : std::span(source.via.map.ptr, source.via.map.size)) {
            // Text in a property is held to the length of a name; text among a call's values is
            // bound only by the message size.
            require(value.type != msgpack::type::STR || value.via.str.size <= maxNameBytes);
            // emplace reports false for a key that is already there, so a repeated key rejects the
            // whole message.
            require(properties.emplace(read<std::string>(key), read<Value>(value)).second);
        }
    }

    template <class T>
    static void get(const msgpack::object& source, std::vector<T>& items) {
        for (const auto& item : arrayOf(source)) items.push_back(read<T>(item));
    }

    static void get(const msgpack::object& source, Record auto& record) { getAll(arrayOf(source), record); }

    static void getAll(Items items, Record auto& record) {
        // The count must match exactly: one field too few or too many is refused, and the iterator
        // below cannot run past the end.
        require(items.size() == std::tuple_size_v<decltype(fields(record))>);
        [[maybe_unused]] auto item = items.begin();
        std::apply([&](auto&... field) { (get(*item++, field), ...); }, fields(record));
        // Runs once the fields are filled, and for nested records as well, since each of them
        // passes through getAll. Types without a rule of their own fall to the template that
        // accepts everything.
        require(isSound(record));
    }

    static bool isSound(const auto&) { return true; }
    static bool isSound(const Call& call) { return call.values.size() <= maxCallValues; }
    static bool isSound(const CreateRoom& room) { return room.maxPlayers >= 1 && room.maxPlayers <= maxRoomPlayers; }
    static bool isSound(const RoomEntered& room) {
        return !room.players.empty() && std::ssize(room.players) <= maxRoomPlayers;
    }
    static bool isSound(const RoomPlayer& player) {
        return player.actorNumber >= 1 && player.actorNumber <= maxActorNumber;
    }
};

template <class Message>
std::optional<Message> decode(std::string_view bytes, std::size_t maxBytes) {
    // Comes before parsing, so an oversized message costs no more than this comparison.
    if (bytes.size() > maxBytes) return std::nullopt;
    // The parser sets memory aside for whatever length a header claims, so the claims are capped.
    constexpr std::size_t maxDepth = 6;
    // The limits are, in order, for arrays, maps, text, binary data, extensions and depth. The
    // array limit is shared by all arrays; isSound narrows it for calls and players. The deepest
    // nesting is a vector in a listed room's properties: message, rooms, room, properties, vector,
    // which makes five.
    const msgpack::unpack_limit limit(maxListedRooms, maxProperties, maxBytes, 0, 0, maxDepth);
    try {
        std::size_t used = 0;
        const auto parsed = msgpack::unpack(bytes.data(), bytes.size(), used, nullptr, nullptr, limit);
        // The parser stops after the first complete object, so anything behind it has to be caught
        // here.
        if (used != bytes.size()) return std::nullopt;
        return Reader::decode<Message>(parsed.get());
    } catch (const msgpack::unpack_error&) {
        return std::nullopt;
    } catch (const msgpack::type_error&) {
        return std::nullopt;
    }
}

}  // namespace

std::string encodeToRelay(const ToRelay& message) {
    return Writer::encode(message);
}

std::string encodeToClient(const ToClient& message) {
    return Writer::encode(message);
}

std::optional<ToRelay> decodeToRelay(std::string_view bytes) {
    return decode<ToRelay>(bytes, maxMessageBytes);
}

std::optional<ToClient> decodeToClient(std::string_view bytes) {
    // The longest call grows by its sender's number on the way.
    constexpr std::size_t stampBytes = 8;
    // The sender takes at most five bytes as a MessagePack integer, and the nested call one more
    // for its array header, which fits in the eight.
    return decode<ToClient>(bytes, maxMessageBytes + stampBytes);
}

}  // namespace protocol
