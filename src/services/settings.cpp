/*
 * Reads the settings file section by section and checks values as they are taken, so that a
 * mistake is reported on the node that holds it. Each section is wrapped in a Fields, its known
 * keys are taken, and finish() comes last. Paths in the file are relative to the file's own
 * folder. What is left out keeps its default or becomes empty, which the services read as "none".
 */
#include "services/settings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <memory>

#include <openssl/err.h>
#include <openssl/pem.h>

#include "engine/content/fields.h"

namespace services {
namespace {

namespace fs = std::filesystem;
using engine::Fields;
using engine::Node;

bool consistsOf(std::string_view text, std::string_view punctuation) {
    const auto isAllowed = [&](char c) {
        // The cast matters, because isalnum is undefined for the negative values that a plain char
        // can have.
        return std::isalnum(static_cast<unsigned char>(c)) || punctuation.find(c) != punctuation.npos;
    };
    // An empty text is refused here, so ":443" has no valid host.
    return !text.empty() && std::ranges::all_of(text, isAllowed);
}

bool isAddress(std::string_view text) {
    const auto colon = text.find(':');
    if (colon == text.npos || !consistsOf(text.substr(0, colon), ".-_")) return false;
    int port = 0;
    const char* end = text.data() + text.size();
    // The number has to reach the end of the text: "host:443" passes and "host:443/" does not.
    // With "host:" or a number too big for an int the port stays 0 and fails the range.
    return std::from_chars(text.data() + colon + 1, end, port).ptr == end && port >= 1 && port <= 65535;
}

/// A link is handed to the browser and quoted in a page's script, so it holds no space, quote or backslash.
bool isLink(std::string_view text) {
    return (text.starts_with("https://") || text.starts_with("http://")) && consistsOf(text, "-._~:/?#[]@!$&()*+,;=%");
}

// A missing key gives an empty address, which means that there is no such server. A key that is
// there must hold a valid one.
std::string addressIn(const Node* node) {
    if (node && !isAddress(node->text())) node->expected("HOST:PORT");
    return node ? node->text() : "";
}

std::string linkIn(const Node* node) {
    if (node && !isLink(node->text())) node->expected("an http:// or https:// link");
    return node ? node->text() : "";
}

bool holdsCertificate(const fs::path& file) {
    const std::unique_ptr<BIO, decltype(&BIO_free)> bytes(BIO_new_file(file.c_str(), "r"), BIO_free);
    if (!bytes) return false;
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(
        PEM_read_bio_X509(bytes.get(), nullptr, nullptr, nullptr), X509_free);
    // A failed parse leaves entries in the thread's OpenSSL error queue, where a later TLS call
    // could take them for its own.
    ERR_clear_error();
    return certificate != nullptr;
}

/// Settings name folders that exist: the game makes nothing outside the folders that it was given.
fs::path folderIn(const Node& node, const fs::path& from) {
    // An absolute path in the settings replaces the base folder, a relative one is added to it.
    const fs::path folder = from / node.text();
    std::error_code ignored;
    // With the error code this does not throw: a folder that cannot be examined is reported like
    // one that does not exist.
    if (!fs::is_directory(folder, ignored)) node.expected("a folder that exists");
    return folder;
}

void readRooms(const Node& node, ServerAddresses& servers) {
    // A single address serves all regions. Otherwise each region has its own key, and one that is
    // left out has no relay.
    if (node.isText()) return servers.rooms.fill(addressIn(&node));
    Fields regions(node);
    for (std::size_t i = 0; i < regionNames.size(); ++i) servers.rooms[i] = addressIn(regions.take(regionNames[i]));
    regions.finish();
}

ServerAddresses readServers(Fields fields, const fs::path& folder) {
    ServerAddresses servers{.scores = addressIn(fields.take("scores")),
                            .leaderboard = addressIn(fields.take("leaderboard")),
                            .transfer = addressIn(fields.take("transfer"))};
    readRooms(fields.valueOr("rooms", Node()), servers);
    if (const Node* file = fields.take("certificate")) {
        servers.certificate = folder / file->text();
        // Anything else is taken by the web client, and then every request fails for no reason that it gives.
        if (!holdsCertificate(servers.certificate)) file->expected("the path of a certificate file in PEM form");
    }
    fields("rankingKey", servers.rankingKey);
    fields.finish();
    return servers;
}

Settings::Links readLinks(Fields fields) {
    Settings::Links links{.store = linkIn(fields.take("store")),
                          .moreGames = linkIn(fields.take("moreGames")),
                          .androidDownload = linkIn(fields.take("androidDownload")),
                          .iosDownload = linkIn(fields.take("iosDownload")),
                          .newVersion = linkIn(fields.take("newVersion"))};
    fields.finish();
    return links;
}

void readIds(Fields fields, Settings& settings) {
    fields("advertising", settings.advertisingID);
    Fields achievements(fields.valueOr("achievements", Node()));
    for (const auto& info : allAchievements()) {
        // Goes by the game's own list of achievements, so an achievement without a key simply gets
        // no entry.
        if (const Node* id = achievements.take(info.id)) settings.achievementIDs[info.achievement] = id->text();
    }
    achievements.finish();
    fields.finish();
}

}  // namespace

Settings Settings::read(const fs::path& file) {
    Settings settings;
    std::error_code ignored;
    // Having no settings file is normal and leaves everything at its default.
    if (!fs::exists(file, ignored)) return settings;
    Fields fields(Node::parseFile(file));
    // Set whenever the section is there, even if it names no server. That alone keeps
    // findServers() from starting a local server.
    if (const Node* section = fields.take("servers"))
        settings.servers = readServers(Fields(*section), file.parent_path());
    settings.links = readLinks(Fields(fields.valueOr("links", Node())));
    readIds(Fields(fields.valueOr("ids", Node())), settings);
    // Without this key the path stays empty, and snapshotFolder() falls back to a folder beside
    // the profile.
    if (const Node* folder = fields.take("snapshots")) settings.snapshotFolder = folderIn(*folder, file.parent_path());
    fields.finish();
    return settings;
}

}  // namespace services
