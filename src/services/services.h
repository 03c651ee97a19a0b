#pragma once

#include <filesystem>

#include "engine/base/current.h"
#include "services/analytics.h"
#include "services/application.h"
#include "services/folders.h"
#include "services/game_services.h"
#include "services/localisation.h"
#include "services/rewarded_videos.h"
#include "services/rooms/rooms_client.h"
#include "services/servers.h"
#include "services/settings.h"
#include "services/stored_settings.h"
#include "services/web/web_client.h"

namespace services {

/// Owns the platform's services. Each is also reachable as X::current() for as long as this lives.
class Services : public engine::Current<Services> {
public:
    struct Options {
        Folders folders;
        std::filesystem::path contentFolder;
        /// Without it, settings that name no server leave the game offline.
        bool useLocalServer = false;
        LineQuality line;
        /// What the profile's keys hold; a profile that holds something else is damaged.
        StoredSettings::Kinds profileKinds;
    };

    /// Throws when the settings file or a text file is broken.
    explicit Services(const Options& options);
    ~Services();

    /// Delivers the services' callbacks. Call it once a step, whatever the time scale.
    void update();

    Settings settings;
    StoredSettings store;
    GameServices gameServices;
    RewardedVideos videos;
    Analytics analytics;
    Localisation localisation;
    Application application;
    Servers servers;
    WebClient web;
    RoomsClient rooms;
};

}  // namespace services
