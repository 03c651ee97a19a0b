/*
 * Reads files whole within a limit and replaces them without ever leaving a half-written one under
 * the real name. replaceFile writes a draft beside the target, syncs it, renames it over the
 * target and then syncs the folder. Failures come back as values for the caller to report.
 */
#include "services/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace services {
namespace {

namespace fs = std::filesystem;

std::error_code lastError() {
    return {errno, std::generic_category()};
}

std::error_code writeToDisk(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const auto written = ::write(descriptor, bytes.data(), bytes.size());
        // A signal may interrupt a write before anything is written, so EINTR goes round again.
        // After a short write the loop carries on with the rest.
        if (written < 0 && errno != EINTR) return lastError();
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return ::fsync(descriptor) == 0 ? std::error_code{} : lastError();
}

/// A rename is only safe from a power cut once its folder is on the disk too.
void syncFolder(const fs::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

}  // namespace

std::optional<std::string> readFile(const fs::path& file, std::size_t mostBytes) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error || size > mostBytes) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

std::error_code makePrivateFolder(const fs::path& folder) {
    std::error_code error;
    // True only when the folder was made just now, so one that already existed keeps its
    // permissions.
    if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
    return error;
}

std::error_code replaceFile(const fs::path& file, std::string_view bytes) {
    const auto folder = file.has_parent_path() ? file.parent_path() : ".";
    if (const auto error = makePrivateFolder(folder)) return error;

    // A name of its own, as two copies of the game may be saving into one folder.
    std::string draft = file.string() + ".XXXXXX";
    // Puts the chosen name into draft, which the rename and the removal below rely on, and makes
    // the file for its owner alone.
    const int descriptor = ::mkostemp(draft.data(), O_CLOEXEC);
    if (descriptor < 0) return lastError();
    auto error = writeToDisk(descriptor, bytes);
    if (::close(descriptor) != 0 && !error) error = lastError();
    if (!error) fs::rename(draft, file, error);
    if (error) {
        std::remove(draft.c_str());
        return error;
    }
    syncFolder(folder);
    return {};
}

}  // namespace services
