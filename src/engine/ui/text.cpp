/*
 * Shows either a literal text or a term, which is looked up anew on every call, so that what
 * localise() gives at that moment is what appears.
 */
#include "engine/ui/text.h"

#include "engine/content/fields.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui.h"

namespace engine {

std::string Text::text() const {
    if (term.empty()) return literal;
    const auto& localise = Ui::current().localise;
    return localise ? localise(term) : term;
}

void Text::setText(std::string text) {
    literal = std::move(text);
    // text() prefers a term, which would hide the new literal.
    term.clear();
}

void Text::describe(Fields& fields) {
    fields("text", literal);
    fields("term", term);
    fields("size", size);
    fields("colour", color);
    describePoint(fields, "align", alignment);
    fields("wrap", wraps);
    fields("outline", outline);
    fields("outlineColour", outlineColor);
}

}  // namespace engine
