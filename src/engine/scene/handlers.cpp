/*
 * Splits a call's text into name and argument, then offers it to components through expose(),
 * where the first matching operation claims it.
 */
#include "engine/scene/handlers.h"

#include <charconv>

#include "engine/content/node.h"
#include "engine/scene/object.h"

namespace engine {

void read(const Node& node, Call& call) {
    const std::string& text = node.text();
    const size_t blank = text.find(' ');
    // "btnStage 3" becomes "btnStage" and "3"; any later blanks stay in the argument.
    call = {text.substr(0, blank), blank == std::string::npos ? "" : text.substr(blank + 1)};
}

bool Handlers::invoke(Object& object, const Call& call) {
    Handlers handlers(call, true);
    // By index, as an operation that runs may add components.
    for (size_t i = 0; i < object.components().size() && !handlers.isFound; ++i) {
        object.components()[i]->expose(handlers);
    }
    return handlers.isFound;
}

bool Handlers::answers(Component& component, const Call& call) {
    Handlers handlers(call, false);
    component.expose(handlers);
    return handlers.isFound;
}

int Handlers::number() const {
    int value = 0;
    // Text that doesn't start with a number leaves 0; "12abc" gives 12.
    std::from_chars(call.argument.data(), call.argument.data() + call.argument.size(), value);
    return value;
}

}  // namespace engine
