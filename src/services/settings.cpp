#include "services/settings.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "services/yaml_file.h"

namespace services {
namespace {

bool consistsOf(std::string_view text, std::string_view punctuation) {
    const auto isAllowed = [&](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || punctuation.find(c) != punctuation.npos;
    };
    return !text.empty() && std::ranges::all_of(text, isAllowed);
}

bool isAddress(std::string_view text) {
    const auto colon = text.find(':');
    if (colon == text.npos || !consistsOf(text.substr(0, colon), ".-_")) return false;
    int port = 0;
    const char* end = text.data() + text.size();
    return std::from_chars(text.data() + colon + 1, end, port).ptr == end && port >= 1 && port <= 65535;
}

/// A link is handed to the browser and quoted in a page's script, so it holds no space, quote or backslash.
bool isLink(std::string_view text) {
    return (text.starts_with("https://") || text.starts_with("http://")) && consistsOf(text, "-._~:/?#[]@!$&()*+,;=%");
}

class SettingsFile : public YamlFile {
public:
    using YamlFile::YamlFile;

    Settings read() const {
        Settings settings;
        readMap(root, {
                          {"servers", [&](const auto& node) { settings.servers = readServers(node); }},
                          {"links", [&](const auto& node) { readLinks(node, settings.links); }},
                          {"ids", [&](const auto& node) { readIds(node, settings); }},
                          {"snapshots", [&](const auto& node) { settings.snapshotFolder = pathAt(node); }},
                      });
        return settings;
    }

private:
    using Reader = Readers::mapped_type;

    Reader textInto(std::string& field) const {
        return [&](const YAML::Node& node) { field = text(node); };
    }

    Reader checkedInto(std::string& field, bool (*isValid)(std::string_view), std::string_view expected) const {
        return [&field, this, isValid, expected](const YAML::Node& node) {
            field = text(node);
            if (!isValid(field)) fail(node, expected);
        };
    }

    Reader addressInto(std::string& field) const { return checkedInto(field, isAddress, "HOST:PORT"); }
    Reader linkInto(std::string& field) const { return checkedInto(field, isLink, "an http:// or https:// link"); }

    std::filesystem::path pathAt(const YAML::Node& node) const { return path.parent_path() / text(node); }

    std::string certificateAt(const YAML::Node& node) const {
        std::error_code ignored;
        if (!std::filesystem::is_regular_file(pathAt(node), ignored)) fail(node, "the path of a certificate file");
        return pathAt(node);
    }

    void readRooms(const YAML::Node& node, ServerAddresses& servers) const {
        Readers regions;
        for (std::size_t i = 0; i < regionNames.size(); ++i) regions[regionNames[i]] = addressInto(servers.rooms[i]);
        if (!node.IsScalar()) return readMap(node, regions);
        for (const auto& [name, readAddress] : regions) readAddress(node);
    }

    ServerAddresses readServers(const YAML::Node& section) const {
        ServerAddresses servers;
        readMap(section, {
                             {"scores", addressInto(servers.scores)},
                             {"leaderboard", addressInto(servers.leaderboard)},
                             {"transfer", addressInto(servers.transfer)},
                             {"rooms", [&](const auto& node) { readRooms(node, servers); }},
                             {"certificate", [&](const auto& node) { servers.certificate = certificateAt(node); }},
                             {"rankingKey", textInto(servers.rankingKey)},
                         });
        return servers;
    }

    void readLinks(const YAML::Node& section, Settings::Links& links) const {
        readMap(section, {
                             {"store", linkInto(links.store)},
                             {"moreGames", linkInto(links.moreGames)},
                             {"androidDownload", linkInto(links.androidDownload)},
                             {"iosDownload", linkInto(links.iosDownload)},
                             {"newVersion", linkInto(links.newVersion)},
                         });
    }

    void readIds(const YAML::Node& section, Settings& settings) const {
        Readers achievements;
        for (const auto& info : allAchievements()) {
            achievements[info.id] = [&](const auto& node) { settings.achievementIDs[info.achievement] = text(node); };
        }
        readMap(section, {
                             {"advertising", textInto(settings.advertisingID)},
                             {"achievements", [&](const auto& node) { readMap(node, achievements); }},
                         });
    }
};

}  // namespace

Settings Settings::read(const std::filesystem::path& file) {
    std::error_code ignored;
    return std::filesystem::exists(file, ignored) ? SettingsFile(file).read() : Settings{};
}

}  // namespace services
