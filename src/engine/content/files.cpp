#include "engine/content/files.h"

#include <fmt/core.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/content/node.h"

namespace engine {

namespace fs = std::filesystem;

std::vector<fs::path> filesBelow(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    std::error_code error;
    if (!fs::exists(folder, error) && !error) return files;
    fs::path reading = folder;
    fs::recursive_directory_iterator entry(folder, error);
    for (const fs::recursive_directory_iterator end; !error && entry != end; entry.increment(error)) {
        // The next step goes into this folder, or on in the one that holds this file.
        reading = entry->is_directory() ? entry->path() : entry->path().parent_path();
        if (entry->path().extension() == extension && !entry->is_directory()) files.push_back(entry->path());
    }
    // Otherwise its templates would only go missing further on, and the fault be laid at another file.
    if (error) {
        throw ContentError(
            fmt::format("{}: expected a folder that can be read ({})", reading.string(), error.message()));
    }
    std::ranges::sort(files);
    return files;
}

std::string readContentFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream text;
    if (stream) text << stream.rdbuf();
    if (!stream || stream.bad()) {
        throw ContentError(
            fmt::format("{}: expected a file that can be read ({})", file.string(), std::strerror(errno)));
    }
    return std::move(text).str();
}

}  // namespace engine
