#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

#include "engine/math/vector.h"

/// A shell command that runs beside the test, and whose output is read line by line.
class Background {
public:
    explicit Background(const std::string& command);
    Background(const Background&) = delete;
    ~Background() { stop(); }

    /// Throws when the command has ended, or has said nothing for minutes.
    std::string nextLine();
    /// Asks it to end, and says whether it did so cleanly.
    bool stop();
    /// Waits for it to end by itself, and says whether it did so cleanly.
    bool wait();

private:
    pid_t process = 0;
    int output = -1;
};

/// The real program in a window of a display of its own.
class Desktop {
public:
    Desktop(const std::filesystem::path& data, engine::Vec2 windowSize);

    /// Sends an xdotool command.
    void act(const std::string& command) const;
    /// Reads on in the game's log as far as that line.
    void await(const std::string& line);
    bool quit() { return program.stop(); }
    bool awaitEnd() { return program.wait(); }

private:
    Background screen{"Xvfb -displayfd 1 -screen 0 1280x720x24 -nolisten tcp -noreset"};
    std::string display = "DISPLAY=:" + screen.nextLine();
    Background program;
};
