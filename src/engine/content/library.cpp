/*
 * Finds templates by name and builds them when they are first asked for. Adding a folder only
 * notes the file and line where each name stands; the file is parsed at the first use of one of
 * its templates, and the finished blueprint is kept for later calls. Reading a blueprint comes
 * back here for the definitions of its bases, so calls can nest. Entries point at files and at
 * blueprints, so both containers must keep their elements in place as they grow.
 */
#include "engine/content/library.h"

#include <fmt/core.h>

#include "engine/base/share_folder.h"
#include "engine/content/blueprint_reader.h"
#include "engine/content/expansion.h"
#include "engine/content/files.h"

namespace engine {

// Only the templates wait for their first use; layers and palette are parsed at once, since they
// are needed whichever template is read.
void Library::addFolder(const std::string& folder) {
    const std::filesystem::path root = std::filesystem::weakly_canonical(folder);
    layers.add(Node::parseFile(root / "layers.yaml"));
    for (const auto& path : filesBelow(root / "palette", ".yaml")) palette.add(Node::parseFile(path));
    sprites.addFolder(root / "pictures");
    sprites.addFolder(shareFolder() / "flags");
    for (const auto& path : filesBelow(root / "templates", ".yaml")) {
        index(files.emplace_back(File{path}), readContentFile(path));
    }
}

// Unlike a folder's templates, these are parsed at once and may replace a name that exists. The
// replaced entry loses its blueprint, so the next find() builds the new definition, while
// templates handed out before keep the old one.
void Library::addTemplates(const std::string& yaml, const std::string& fileName) {
    File& file = files.emplace_back(File{fileName, Node::parse(yaml, fileName)});
    for (const auto& [name, definition] : file.parsed->entries()) {
        entries.insert_or_assign(name.text(), Entry{&file, name.line()});
    }
}

// Parsing every map at start would hold up the first frame. A template's name is whatever stands at the margin.
void Library::index(File& file, std::string_view yaml) {
    for (int number = 1; !yaml.empty(); ++number) {
        const std::string_view line = yaml.substr(0, yaml.find('\n'));
        // The last line may lack its line break, and then size + 1 would reach past the end.
        yaml.remove_prefix(std::min(line.size() + 1, yaml.size()));
        // Indented lines belong to the template above them: of "Ship:" and "  speed: 3" only the
        // first makes an entry.
        if (line.empty() || std::isspace(static_cast<unsigned char>(line[0])) || line[0] == '#') continue;

        const size_t colon = line.find(':');
        if (colon == std::string_view::npos) {
            throw ContentError(fmt::format("{}:{}: expected a template's name and a colon", file.path, number));
        }
        // emplace() leaves an existing entry alone, so the message can say where the first one
        // stands.
        const auto [entry, isNew] = entries.emplace(line.substr(0, colon), Entry{&file, number});
        if (!isNew) {
            throw ContentError(fmt::format("{}:{}: expected a new name, but \"{}\" is also at {}:{}", file.path, number,
                                           entry->first, entry->second.file->path, entry->second.line));
        }
    }
}

const Node& Library::parse(std::string_view name, Entry& entry) {
    File& file = *entry.file;
    if (!file.parsed) file.parsed = Node::parseFile(file.path);
    // Set here because both find() and definition() pass through, so a template that serves only
    // as a base counts as used.
    entry.isUsed = true;
    const Node* definition = file.parsed->find(name);
    // The index takes the text before the colon as it stands. A name in quotes is therefore
    // indexed with them, but parsed without, and is not found.
    if (!definition) throw ContentError(fmt::format("{}:{}: expected a plain name", file.path, entry.line));
    return *definition;
}

// An unknown name gives null and is left to the caller, whereas faulty content throws.
Template Library::find(std::string_view name) {
    const auto found = entries.find(name);
    if (found == entries.end()) return nullptr;
    Entry& entry = found->second;
    if (entry.blueprint) return entry.blueprint;

    // In place before it is read, because templates may name one another in a ring.
    entry.blueprint = &blueprints.emplace_back();
    try {
        // Written into the place that the entry already points to, so a template in a ring that
        // took the pointer early sees the finished blueprint later. The counter must live until
        // the reading is over.
        const Expansion counting(found->first, fmt::format("{}:{}", entry.file->path, entry.line));
        *entry.blueprint = readBlueprint(found->first, parse(name, entry));
    } catch (...) {
        // Or the next look would find it half made, and say nothing.
        entry.blueprint = nullptr;
        throw;
    }
    return entry.blueprint;
}

// Gives the raw definition and builds no blueprint, as a base is merged into the object that names
// it. An unknown name is an error at the place where it is written.
const Node& Library::definition(const Node& name) {
    const auto found = entries.find(name.text());
    if (found == entries.end()) name.expected("the name of a template");
    return parse(found->first, found->second);
}

const ComponentType& Library::componentNamed(const Node& name) const {
    const auto found = componentTypes.find(name.text());
    if (found == componentTypes.end()) name.expected("the name of a component");
    return *found->second;
}

std::vector<std::string> Library::templateNames() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : entries) names.push_back(name);
    return names;
}

std::vector<Template> Library::loadedTemplates() const {
    std::vector<Template> loaded;
    for (const Blueprint& blueprint : blueprints) loaded.push_back(&blueprint);
    return loaded;
}

// Tells what has not been used so far, so it means most once everything that the game needs has
// been loaded.
std::vector<Library::Unused> Library::unusedTemplates() const {
    std::vector<Unused> unused;
    for (const auto& [name, entry] : entries) {
        if (!entry.isUsed) unused.push_back({name, fmt::format("{}:{}", entry.file->path, entry.line)});
    }
    return unused;
}

}  // namespace engine
