/*
 * Types an ending's lines letter by letter and fades the scene to black. say and clear prepare a
 * line, type advances the unfinished ones, and fadeTo darkens the picture and then leaves its
 * message to the last line. type therefore has to go on running during and after the fade.
 */
#include "game/stage/ending_dialogue.h"

#include "engine/base/missing.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {
namespace {

template <class T>
T* require(const std::string& name) {
    T* found = findComponent<T>(name);
    if (!found) reportMissing("child", name);
    return found;
}

/// A letter may take several bytes.
std::string_view firstLetters(std::string_view words, float count) {
    size_t end = 0;
    for (int left = static_cast<int>(count); end < words.size(); ++end) {
        // In UTF-8 the later bytes of a letter have the form 10xxxxxx. Stopping only at a first
        // byte keeps letters whole: two letters of "a’b" are four bytes.
        const bool startsLetter = (words[end] & 0xC0) != 0x80;
        if (startsLetter && left-- == 0) break;
    }
    return words.substr(0, end);
}

}  // namespace

void EndingDialogue::start() {
    objBlack = require<Image>("imgBlack");
    if (objBlack) objBlack->color = black.withAlpha(0);
    for (int line = 1; line <= std::ssize(lines); ++line) {
        lines[line - 1].txtDialog = require<Text>("txtDialog" + std::to_string(line));
        clear(line);
    }
}

void EndingDialogue::say(int line, Color color, std::string_view words) {
    auto& [text, strDialog, dialogLen] = lines[line - 1];
    if (text) text->color = color;
    strDialog = words;
    dialogLen = 0;
}

void EndingDialogue::clear(int line) {
    Line& cleared = lines[line - 1];
    // The text reference is carried over, or the line could not be written again.
    cleared = {.txtDialog = cleared.txtDialog};
    if (cleared.txtDialog) cleared.txtDialog->setText("");
}

void EndingDialogue::type() {
    for (auto& [text, strDialog, dialogLen] : lines) {
        if (firstLetters(strDialog, dialogLen) == strDialog) continue;
        // At 0.4 letters a tick, the first letter shows on the third tick.
        dialogLen += 0.4f;
        if (text) text->setText(std::string(firstLetters(strDialog, dialogLen)));
    }
}

void EndingDialogue::fadeTo(std::string_view message) {
    if (alpha >= 1) {
        // dialogLen is left alone, because this runs on each further tick and a reset would hold
        // the typing at its start.
        lines.back().strDialog = message;
        return;
    }
    alpha += 0.02f;
    if (objBlack) objBlack->color = black.withAlpha(alpha);
}

std::string EndingDialogue::curtainName() const {
    return objBlack ? objBlack->object().name() : "";
}

}  // namespace game
