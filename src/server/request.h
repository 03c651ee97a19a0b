#pragma once

#include <limits>
#include <map>
#include <stdexcept>
#include <string>

namespace server {

enum Status { badRequest = 400, forbidden = 403, tooLarge = 413, tooManyRequests = 429 };

/// Ends a request with a 4xx status and a reason, which never repeats anything that was sent.
struct Refusal : std::runtime_error {
    Refusal(Status status, const std::string& reason) : runtime_error(reason), status(status) {}

    Status status;
};

/// The fields of a form or a query. Each reader throws a Refusal for a field that is missing, repeated or malformed.
struct Request {
    std::multimap<std::string, std::string> fields;
    std::string address;

    const std::string& bytes(const std::string& name, std::size_t shortest, std::size_t longest) const;
    /// UTF-8 without control characters.
    const std::string& text(const std::string& name, std::size_t shortest, std::size_t longest) const;
    int integer(const std::string& name, int lowest = std::numeric_limits<int>::min(),
                int highest = std::numeric_limits<int>::max()) const;
};

}  // namespace server
