#pragma once

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <string_view>
#include <system_error>

namespace server {

/// An open file or folder, for the locking and syncing that streams do not offer. Failures throw.
class File {
public:
    explicit File(const std::filesystem::path& path, int flags = O_RDONLY, mode_t mode = 0)
        : path(path), descriptor(open(path.c_str(), flags | O_CLOEXEC, mode)) {
        check(descriptor >= 0);
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File() { close(descriptor); }

    /// False while anybody else holds a lock on it. The lock lasts as long as this object.
    bool tryLock() const { return flock(descriptor, LOCK_EX | LOCK_NB) == 0; }

    void write(std::string_view bytes) const {
        check(::write(descriptor, bytes.data(), bytes.size()) == std::ssize(bytes));
    }

    void sync() const { check(fsync(descriptor) == 0); }

private:
    void check(bool succeeded) const {
        if (!succeeded) throw std::system_error(errno, std::generic_category(), path);
    }

    std::filesystem::path path;
    int descriptor;
};

}  // namespace server
