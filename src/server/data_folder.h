#pragma once

#include "server/file.h"

#include <string>

namespace server {

/// The server's files. What is missing is made, and no second server can open the folder meanwhile.
class DataFolder {
public:
    explicit DataFolder(const std::filesystem::path& path);

    std::filesystem::path certificate() const { return path / "cert.pem"; }
    std::filesystem::path privateKey() const { return path / "cert.key"; }
    std::filesystem::path rankings() const { return path / "rankings.db"; }
    std::filesystem::path transfers() const { return path / "transfers.db"; }
    const std::string& rankingKey() const { return key; }

private:
    void writeWhole(const std::filesystem::path& file, std::string_view text, mode_t mode) const;

    std::filesystem::path path;
    File folder;
    std::string key;
};

}  // namespace server
