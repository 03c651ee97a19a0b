/*
 * Builds the services from the settings file and the options, then drives them once a step.
 * Members are initialised in the order of the class, so the settings, the store and the servers
 * exist before the services that are given them.
 */
#include "services/services.h"

#include "services/local_server.h"

namespace services {
namespace {

Servers findServers(const Settings& settings, const Services::Options& options) {
    // Servers named in the settings win over a local one.
    if (settings.servers || !options.useLocalServer) return Servers(settings.servers.value_or(ServerAddresses{}));
    return Servers(std::make_unique<LocalServer>(options.folders.data / "server"));
}

std::filesystem::path snapshotFolder(const Settings& settings, const Folders& folders) {
    return settings.snapshotFolder.empty() ? folders.data / "snapshots" : settings.snapshotFolder;
}

}  // namespace

Services::Services(const Options& options)
    : settings(Settings::read(options.folders.config / "settings.yaml")),
      store(options.folders.data / "profile.json", options.profileKinds),
      gameServices(store, snapshotFolder(settings, options.folders), settings.achievementIDs),
      analytics(options.folders.state / "analytics.log"),
      localisation(options.contentFolder / "text", store),
      servers(findServers(settings, options)),
      web(servers),
      rooms(servers, options.line) {}

Services::~Services() {
    // Whoever listened for a failure may be gone by now.
    store.onFlushFailed = nullptr;
    store.flush();
}

void Services::update() {
    gameServices.update();
    videos.update();
    // Before the two clients, so that they see in the same step that a local server has come up.
    servers.poll();
    web.poll();
    rooms.poll();
}

}  // namespace services
