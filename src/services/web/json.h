#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace services {

/// A value in a server's reply. Nothing throws: what is missing, malformed or of another type reads as none.
class Json {
public:
    static Json parse(std::string_view text);

    bool isArray() const;

    /// A member of an object.
    Json operator[](std::string_view key) const;
    /// The elements of an array.
    std::vector<Json> items() const;

    /// None also for a fraction, and for a number that an int cannot hold.
    std::optional<int> integer() const;
    std::optional<std::string> text() const;

private:
    explicit Json(std::shared_ptr<const void> node) : node(std::move(node)) {}

    std::shared_ptr<const void> node;
};

}  // namespace services
