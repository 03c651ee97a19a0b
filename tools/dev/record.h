#pragma once

#include <iosfwd>
#include <string>

namespace dev {

/// Prints a profile record as key=value lines. Throws if the file is none.
void readRecord(const std::string& file, std::ostream& lines);
/// The reverse.
void writeRecord(const std::string& file, std::istream& lines);

}  // namespace dev
