/*
 * Turns YAML text into a tree of unchanging, shared nodes and gives checked access to it. The
 * parser sends its events to a builder, which keeps a stack of open lists and maps and hands each
 * finished node to the one around it, or makes it the root. A node's hash and parameter flag are
 * worked out from its parts when it is made, so the parts must be finished before the whole.
 * Access of the wrong kind ends in expected() and fail(), which throw with the place where the
 * node was written.
 */
#include "engine/content/node.h"

#include <fmt/core.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "engine/content/files.h"
#include "engine/math/random.h"

namespace engine {

// A finished node fills the member that suits its kind: text, items or entries. While the builder
// has a map open, items holds its keys and values in turn.
struct Node::Data {
    Kind kind = Kind::nothing;
    std::shared_ptr<const std::string> file;
    int line = 0;
    std::string text;
    std::vector<Node> items;
    std::vector<Entry> entries;
    uint64_t hash = 0;
    bool hasParameters = false;
};

class Node::Builder : public YAML::EventHandler {
public:
    explicit Builder(std::string fileName) : file(std::make_shared<std::string>(std::move(fileName))) {}

    Node root;

private:
    using Mark = YAML::Mark;
    using Anchor = YAML::anchor_t;
    using Style = YAML::EmitterStyle::value;

    void OnDocumentStart(const Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const Mark& mark, Anchor anchor) override { add(Node(begin(Kind::nothing, mark)), anchor); }

    void OnAlias(const Mark& mark, Anchor anchor) override {
        // An anchor is entered once its node is finished, so an alias within the very list or map
        // that it names finds nothing here.
        if (!anchors.contains(anchor))
            Node(begin(Kind::nothing, mark)).fail("expected an alias outside its own anchor");
        add(anchors[anchor], YAML::NullAnchor);
    }

    void OnScalar(const Mark& mark, const std::string&, Anchor anchor, const std::string& text) override {
        Data scalar = begin(Kind::text, mark);
        scalar.text = text;
        add(Node(std::move(scalar)), anchor);
    }

    void OnSequenceStart(const Mark& mark, const std::string&, Anchor anchor, Style) override {
        open.emplace_back(begin(Kind::list, mark), anchor);
    }

    void OnMapStart(const Mark& mark, const std::string&, Anchor anchor, Style) override {
        open.emplace_back(begin(Kind::map, mark), anchor);
    }

    void OnSequenceEnd() override {
        // The node must leave the stack before add(), which would otherwise put it among its own
        // items.
        auto [closed, anchor] = std::move(open.back());
        open.pop_back();
        add(Node(std::move(closed)), anchor);
    }

    void OnMapEnd() override {
        Data& map = open.back().first;
        // Keys and values arrived as one flat row: a, 1, b, 2 becomes the entries a: 1 and b: 2.
        // The exchange also empties items, so that the hash does not count the parts twice.
        const std::vector<Node> items = std::exchange(map.items, {});
        for (size_t i = 0; i + 1 < items.size(); i += 2) {
            // Fails if the key is a list, a map or nothing, so every key of a parsed map is text.
            const std::string& key = items[i].text();
            if (std::ranges::any_of(map.entries, [&](const Entry& entry) { return entry.key.text() == key; })) {
                items[i].expected("a key that this map does not have yet");
            }
            map.entries.push_back({items[i], items[i + 1]});
        }
        OnSequenceEnd();
    }

    // The parser counts lines from 0, nodes count from 1.
    Data begin(Kind kind, const Mark& mark) const { return {.kind = kind, .file = file, .line = mark.line + 1}; }

    void add(Node node, Anchor anchor) {
        if (anchor != YAML::NullAnchor) anchors[anchor] = node;
        if (open.empty()) {
            root = std::move(node);
        } else {
            open.back().first.items.push_back(std::move(node));
        }
    }

    std::shared_ptr<const std::string> file;
    std::vector<std::pair<Data, Anchor>> open;
    std::map<Anchor, Node> anchors;
};

Node::Node() {
    // Default nodes share this one value. It has no file, which is why where() has to cope without
    // one.
    static const auto nothing = std::make_shared<const Data>();
    data = nothing;
}

Node::Node(Data made) {
    // File and line stay out of the hash, so equal content hashes alike wherever it stands. The
    // kind goes in so that an empty text, list and map start from different numbers.
    made.hash = std::hash<std::string>{}(made.text) + static_cast<uint64_t>(made.kind);
    made.hasParameters = made.text.find('$') != std::string::npos;
    const auto include = [&made](const Node& part) {
        // The hash so far is scrambled before each part is mixed in. With a bare xor, order would
        // not count and two equal parts would cancel out.
        made.hash = Random(made.hash).next() ^ part.hash();
        made.hasParameters |= part.hasParameters();
    };
    for (const Node& item : made.items) include(item);
    for (const auto& [key, value] : made.entries) {
        include(key);
        include(value);
    }
    made.hash = Random(made.hash).next();
    data = std::make_shared<const Data>(std::move(made));
}

Node Node::parse(const std::string& yaml, std::string fileName) {
    std::istringstream stream(yaml);
    Builder builder(fileName);
    try {
        // Reads the first document of the text. An empty text sends no node, and the root stays
        // nothing. A ContentError from the builder passes the catch below, as it names its place
        // already.
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        throw ContentError(fmt::format("{}:{}: expected YAML: {}", fileName, error.mark.line + 1, error.msg));
    }
    return builder.root;
}

Node Node::parseFile(const std::string& path) {
    return parse(readContentFile(path), path);
}

Node Node::makeText(std::string text) const {
    return Node({.kind = Kind::text, .file = data->file, .line = data->line, .text = std::move(text)});
}

Node Node::makeList(std::vector<Node> items) const {
    return Node({.kind = Kind::list, .file = data->file, .line = data->line, .items = std::move(items)});
}

Node Node::makeMap(std::vector<Entry> entries) const {
    return Node({.kind = Kind::map, .file = data->file, .line = data->line, .entries = std::move(entries)});
}

Node::Kind Node::kind() const {
    return data->kind;
}

const std::string& Node::text() const {
    if (!isText()) expected("a single value");
    return data->text;
}

std::span<const Node> Node::items() const {
    if (!isList() && kind() != Kind::nothing) expected("a list");
    return data->items;
}

std::span<const Node::Entry> Node::entries() const {
    if (!isMap() && kind() != Kind::nothing) expected("a map");
    return data->entries;
}

// The pointer leads into data that this node shares, so it is good only while some node still
// holds that data.
const Node* Node::find(std::string_view key) const {
    for (const Entry& entry : entries()) {
        // Reads the text directly, so a key that is not text is compared as an empty one instead
        // of failing.
        if (entry.key.data->text == key) return &entry.value;
    }
    return nullptr;
}

Node Node::without(std::initializer_list<std::string_view> keys) const {
    std::vector<Entry> kept;
    for (const Entry& entry : entries()) {
        if (std::ranges::find(keys, entry.key.text()) == keys.end()) kept.push_back(entry);
    }
    // With no key dropped, the same node is handed back: its data stays shared, and nothing does
    // not turn into an empty map.
    return kept.size() == entries().size() ? *this : makeMap(std::move(kept));
}

uint64_t Node::hash() const {
    return data->hash;
}

bool Node::hasParameters() const {
    return data->hasParameters;
}

int Node::line() const {
    return data->line;
}

std::string Node::where() const {
    return data->file ? fmt::format("{}:{}", *data->file, data->line) : "content";
}

void Node::expected(std::string_view what) const {
    const std::string found = isText()   ? '"' + data->text + '"'
                              : isList() ? fmt::format("a list of {}", data->items.size())
                              : isMap()  ? "a map"
                                         : "nothing";
    fail(fmt::format("expected {}, found {}", what, found));
}

void Node::fail(std::string_view message) const {
    throw ContentError(fmt::format("{}: {}", where(), message));
}

}  // namespace engine
