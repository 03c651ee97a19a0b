#pragma once

#include <deque>
#include <map>
#include <optional>

#include "engine/base/current.h"
#include "engine/content/layers.h"
#include "engine/content/palette.h"
#include "engine/content/template.h"
#include "engine/render/sprite.h"

namespace engine {

/// The content by name. Making it only lists the templates: a file is parsed when one of them is first wanted, and
/// a template brings in those that it names, so that nothing is read in the middle of play.
class Library : public Current<Library> {
public:
    /// Takes in palette/, layers.yaml, pictures/ and templates/ of a content folder, and the flags.
    void addFolder(const std::string& folder);
    /// Takes in the templates of a text, as if from a file.
    void addTemplates(const std::string& yaml, const std::string& fileName = "templates.yaml");

    /// Lets templates carry a T under that name.
    template <class T>
    void addComponent(const std::string& name) {
        componentTypes[name] = &componentType<T>();
    }

    /// The template of that name, or none.
    Template find(std::string_view name);
    /// A template as it was written, for building on it.
    const Node& definition(const Node& name);
    const ComponentType& componentNamed(const Node& name) const;

    std::vector<std::string> templateNames() const;
    std::vector<Template> loadedTemplates() const;
    struct Unused {
        std::string name;
        /// "file:line"
        std::string where;
    };
    /// The templates that have not been loaded or built on so far.
    std::vector<Unused> unusedTemplates() const;

    Palette palette;
    Layers layers;
    Sprites sprites;

private:
    struct File {
        std::string path;
        std::optional<Node> parsed;
    };
    struct Entry {
        File* file;
        int line;
        bool isUsed = false;
        Blueprint* blueprint = nullptr;
    };

    void index(File& file, std::string_view yaml);
    const Node& parse(std::string_view name, Entry& entry);

    std::deque<File> files;
    std::deque<Blueprint> blueprints;
    std::map<std::string, Entry, std::less<>> entries;
    StringMap<const ComponentType*> componentTypes;
};

}  // namespace engine
