#pragma once

#include "engine/ui/selectable.h"

namespace engine {

class Text;
struct TextEdit;

/// One line to type in. Enter, Escape, a pad's buttons or a press elsewhere end the typing and keep the text.
class InputField : public Selectable {
public:
    /// In characters.
    int maxLength = 32;
    Call onBeginEdit;
    Call onEndEdit;

    const std::string& text() const { return value; }
    void setText(std::string text);

    /// Opens it for typing.
    void activate();
    void finish();
    bool isEditing() const { return editing; }

    void describe(Fields& fields) override;
    std::vector<Call> calls() const override { return {onDown, onUp, onDrag, onBeginEdit, onEndEdit}; }
    void click() override { activate(); }
    void frame() override;
    void onDisable() override;

private:
    void apply(const TextEdit& edit);
    void show();

    Ref<Text> label;
    std::string value;
    bool editing = false;
};

}  // namespace engine
