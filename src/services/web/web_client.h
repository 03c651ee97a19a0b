#pragma once

#include "engine/base/current.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace services {

class Servers;
struct WebExchange;

enum class WebService {
    /// HTTPS. The ranking key is added to every form as its last field, "key", so no other code ever holds it.
    scores,
    /// Plain HTTP.
    leaderboard,
    /// HTTPS.
    transfer,
};

using WebForm = std::vector<std::pair<std::string, std::string>>;

/// A request under way. Dropping the last copy abandons it.
class WebRequest {
public:
    /// Changes only in WebClient::poll, so a routine that retries at once still makes one request a step at most.
    bool isDone() const;

    /// No complete reply came: no server, a certificate that is not trusted, a time-out, a reply too long to be ours.
    bool isNetworkError() const;
    /// The reply's status is 400 or above.
    bool isHttpError() const;
    /// What went wrong in either case, for the log.
    const std::string& error() const;

    int status() const;
    /// The body of the reply.
    const std::string& text() const;

private:
    friend class WebClient;
    explicit WebRequest(std::shared_ptr<WebExchange> exchange) : exchange(std::move(exchange)) {}

    std::shared_ptr<const WebExchange> exchange;
};

/// Requests to the ranking and save-transfer servers. Nothing here waits, and certificates are always verified.
///
///     const auto request = WebClient::current().get(WebService::leaderboard, "/api/getranks?rank=0&limit=30");
///     ...on later steps...
///     if (request.isDone() && !request.isNetworkError()) show(Json::parse(request.text())["ranks"]);
class WebClient : public engine::Current<WebClient> {
public:
    explicit WebClient(const Servers& servers);
    ~WebClient();

    [[nodiscard]] WebRequest get(WebService service, std::string_view path);
    [[nodiscard]] WebRequest post(WebService service, std::string_view path, WebForm form);

    /// Once a step.
    void poll();

private:
    WebRequest add(WebExchange exchange);
    void begin(WebExchange& exchange);
    void collectReplies();

    const Servers& servers;
    void* multi;
    std::vector<std::shared_ptr<WebExchange>> exchanges;
};

}  // namespace services
