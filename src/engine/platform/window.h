#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/math/vector.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class Input;
class Pads;

/// There is no display, or it has no usable OpenGL. The message is meant for the player.
class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The game's window with an OpenGL context for Graphics. F11 and Alt+Enter switch it to full screen and back.
class Window {
public:
    /// Throws WindowError.
    explicit Window(const std::string& title);
    Window(const Window&) = delete;
    ~Window();

    /// Posts what the player has done since the last call.
    void pump(Input& input);
    /// Shows what has been drawn.
    void present();

    /// In pixels.
    Vec2 size() const;
    int refreshRate() const;
    bool isMinimised() const;
    /// Closed by the player, or lost to another program.
    bool isClosed() const;

private:
    void open(const std::string& title);
    void close();
    void translate(const SDL_Event& event, Input& input);
    void translateKey(const SDL_Event& event, Input& input);
    Vec2 toPixels(int x, int y) const;

    SDL_Window* window = nullptr;
    void* context = nullptr;
    std::unique_ptr<Pads> pads;
    bool closed = false;
};

}  // namespace engine
