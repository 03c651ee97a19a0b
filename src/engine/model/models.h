#pragma once

#include <memory>
#include <unordered_map>

#include "engine/base/current.h"
#include "engine/content/node.h"

namespace engine {

struct Model;

/// Reads lists of shapes. Whatever says the same, in any template, is read once and shared.
class Models : public Current<Models> {
public:
    std::shared_ptr<const Model> read(const Node& shapes);

private:
    std::shared_ptr<const Model> readShape(const Node& shape);
    void addCopies(Model& model, const Node& shape);
    void addTemplate(Model& model, const Node& name, const Node* arguments);

    std::unordered_map<uint64_t, std::shared_ptr<const Model>> known;
    int nesting = 0;
};

}  // namespace engine
