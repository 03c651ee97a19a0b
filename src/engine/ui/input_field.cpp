/*
 * Turns the text edits of Input into changes of a string and shows it in a label. activate() and
 * finish() open and close the typing, tell Input and send the events; in between, frame() applies
 * the edits in order.
 */
#include "engine/ui/input_field.h"

#include <algorithm>

#include "engine/base/utf8.h"
#include "engine/content/fields.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

constexpr std::string_view padLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 abcdefghijklmnopqrstuvwxyz";

// Removes a whole UTF-8 character: first the bytes that continue it, then the one that begins it.
void eraseLast(std::string& text) {
    while (!text.empty() && !beginsCharacter(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

void turnLast(std::string& text, int steps) {
    const size_t place = text.empty() ? std::string_view::npos : padLetters.find(text.back());
    eraseLast(text);
    // Adding the size keeps a step back from the first letter in range: (0 + 63 - 1) % 63 is 62,
    // the final `z`. Empty text or a character not in the list gives `A`.
    text += padLetters[place == std::string_view::npos ? 0 : (place + padLetters.size() + steps) % padLetters.size()];
}

}  // namespace

void InputField::setText(std::string text) {
    value = std::move(text);
    show();
}

void InputField::activate() {
    if (editing || !interactable || !object().isActive()) return;
    editing = true;
    Input::current().setTyping(true);
    sendUpwards(object(), onBeginEdit);
}

void InputField::finish() {
    if (!editing) return;
    // Cleared before the event, so a handler that calls finish() again does nothing.
    editing = false;
    Input::current().setTyping(false);
    show();
    sendUpwards(object(), onEndEdit);
}

void InputField::describe(Fields& fields) {
    Selectable::describe(fields);
    fields("label", label);
    fields("maxLength", maxLength);
    fields("onBeginEdit", onBeginEdit);
    fields("onEndEdit", onEndEdit);
}

void InputField::frame() {
    for (const TextEdit& edit : Input::current().textEdits()) {
        if (editing) apply(edit);
    }
    show();
}

void InputField::onDisable() {
    // Typing ends here without onEndEdit, and the text stays.
    if (std::exchange(editing, false)) Input::current().setTyping(false);
}

void InputField::apply(const TextEdit& edit) {
    switch (edit.kind) {
        case TextEdit::Kind::insert:
            // Added whole, then cut from the end: with a limit of 3, "ab" and "cde" give "abc".
            value += edit.text;
            while (std::ranges::count_if(value, beginsCharacter) > std::max(maxLength, 0)) eraseLast(value);
            break;
        case TextEdit::Kind::erase: eraseLast(value); break;
        case TextEdit::Kind::nextLetter: turnLast(value, 1); break;
        case TextEdit::Kind::previousLetter: turnLast(value, -1); break;
        case TextEdit::Kind::finish: finish(); break;
    }
}

void InputField::show() {
    // The caret shows for 40 of every 60 steps.
    const bool hasCaret = editing && Scene::current().stepCount() % stepsPerSecond < stepsPerSecond * 2 / 3;
    if (label) label->setText(hasCaret ? value + "_" : value);
}

}  // namespace engine
