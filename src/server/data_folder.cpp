/*
 * Opens the data folder, locks it, and then creates the certificate, its key and the ranking key
 * where they are absent. The lock comes before the first look at the files, so two servers cannot
 * both create them.
 */
#include "server/data_folder.h"

#include "server/certificate.h"
#include "server/secrets.h"

#include <fstream>

namespace server {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t rankingKeyLength = 37;
constexpr mode_t secret = 0600;
constexpr mode_t readable = 0644;

const fs::path& made(const fs::path& folder) {
    if (fs::create_directories(folder)) fs::permissions(folder, fs::perms::owner_all);
    return folder;
}

}  // namespace

DataFolder::DataFolder(const fs::path& path) : path(path), folder(made(path)) {
    if (!folder.tryLock()) throw std::runtime_error("another server is using " + path.string());

    // The certificate is written last and stands for the pair: after a crash between the two
    // writes, the next start makes both again.
    if (!fs::exists(certificate())) {
        const Certificate fresh = makeCertificate();
        writeWhole(privateKey(), fresh.privateKeyPem, secret);
        writeWhole(certificate(), fresh.certificatePem, readable);
    }

    const auto keyFile = path / "ranking.key";
    if (!fs::exists(keyFile)) writeWhole(keyFile, randomCode(rankingKeyLength), secret);
    std::ifstream(keyFile) >> key;
    if (key.empty()) throw std::runtime_error(keyFile.string() + " holds no key");
}

void DataFolder::writeWhole(const fs::path& file, std::string_view text, mode_t mode) const {
    const fs::path draft = file.string() + ".new";
    const File out(draft, O_WRONLY | O_CREAT | O_TRUNC, mode);
    out.write(text);
    out.sync();
    // Synced before the rename, so the final name never refers to a partly written file.
    fs::rename(draft, file);
    folder.sync();
}

}  // namespace server
