/*
 * Appends each event to the log with its local time, opening and closing the file every time so
 * that nothing is held between events.
 */
#include "services/analytics.h"

#include <fstream>

#include "engine/base/log.h"
#include "services/files.h"
#include "services/local_time.h"

namespace services {

Analytics::Analytics(std::filesystem::path file, std::size_t mostBytes) : file(std::move(file)), mostBytes(mostBytes) {}

void Analytics::customEvent(std::string_view name) {
    makePrivateFolder(file.parent_path());
    std::error_code error;
    if (const auto size = std::filesystem::file_size(file, error); !error && size >= mostBytes) {
        std::filesystem::rename(file, file.string() + ".old", error);
        // When the full log cannot be moved aside the event is dropped, so the file grows no
        // further.
        if (error) return;
    }
    std::ofstream stream(file, std::ios::app);
    stream << formatLocalTime("%F %T ") << name << std::endl;
    if (!stream) engine::warn("Cannot write to {}", file.string());
}

}  // namespace services
