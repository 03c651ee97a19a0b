/*
 * Passes links and scripts to two replaceable functions; links go to SDL from the start, scripts
 * nowhere until a host is set.
 */
#include "services/application.h"

#include <SDL_error.h>
#include <SDL_misc.h>

#include "engine/base/log.h"

namespace services {
namespace {

void openInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) engine::warn("Cannot open {}: {}", url, SDL_GetError());
}

}  // namespace

Application::Application() : browser(openInBrowser) {}

void Application::openUrl(const std::string& url) const {
    if (!url.empty()) browser(url);
}

void Application::runPageScript(const std::string& script) const {
    // Checked because calling an empty std::function throws.
    if (platform == Platform::web && hostingPage) hostingPage(script);
}

}  // namespace services
