/*
 * Converts between a saved profile record and plain key=value lines, one function for each
 * direction. ProfileRecord does the encoding both ways, and failures are thrown as
 * std::runtime_error naming the file or the line number.
 */
#include "dev/record.h"

#include <fmt/core.h>

#include <charconv>
#include <fstream>
#include <sstream>

#include "services/record/profile_record.h"

namespace dev {

void readRecord(const std::string& file, std::ostream& lines) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error(file + ": expected a file that can be read");
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    const auto record = services::ProfileRecord::fromBytes(bytes.view());
    if (!record) throw std::runtime_error(file + ": expected a profile record");
    for (const auto& [key, value] : record->entries()) lines << key << '=' << value << '\n';
}

void writeRecord(const std::string& file, std::istream& lines) {
    services::ProfileRecord record;
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (line.empty()) continue;
        // The last '=' divides the line, so a=b=3 sets `a=b` to 3. With no '=' at all, npos + 1
        // wraps to 0, so the parse below still starts inside the line and the check after it
        // rejects the line.
        const size_t sign = line.rfind('=');
        const char* end = line.data() + line.size();
        int value = 0;
        const auto [stop, error] = std::from_chars(line.data() + sign + 1, end, value);
        if (sign == std::string::npos || error != std::errc() || stop != end) {
            throw std::runtime_error(fmt::format("line {}: expected key=value, with a whole number", number));
        }
        record.setInt(line.substr(0, sign), value);
    }
    // The file is opened after every line has parsed, so a bad line leaves an existing file
    // untouched.
    if (!(std::ofstream(file, std::ios::binary) << record.toBytes() << std::flush)) {
        throw std::runtime_error(file + ": expected a file that can be written");
    }
}

}  // namespace dev
