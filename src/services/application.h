#pragma once

#include <functional>
#include <string>

#include "engine/base/current.h"

namespace services {

enum class Platform { desktop, android, iOS, tvOS, web };

/// What the game asks of the program that it runs in. For internet reachability see Servers.
class Application : public engine::Current<Application> {
public:
    Application();

    /// The main loop ends after this step.
    void quit() { isQuitting = true; }
    /// Opens a page in the player's browser. A link that is not set opens nothing.
    void openUrl(const std::string& url) const;
    /// Runs a script in the page that hosts a web build; nothing elsewhere.
    void runPageScript(const std::string& script) const;

    Platform platform = Platform::desktop;
    bool isQuitting = false;

    std::function<void(const std::string& url)> browser;
    std::function<void(const std::string& script)> hostingPage;
};

}  // namespace services
