/*
 * Runs requests side by side on one curl multi handle without waiting for them. get and post only
 * queue an exchange. Each poll drops those that are finished or abandoned, begins the waiting ones
 * once the servers are no longer starting, lets curl move data, and records the results. A
 * WebRequest reads the same shared exchange, so its answers change only during poll. Curl holds
 * plain pointers into the exchange, so its transfer must be released before the exchange is freed.
 */
#include "services/web/web_client.h"

#include "services/servers.h"
#include "services/web/encoding.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <optional>

namespace services {

// The state shared by a WebRequest and the client. It must not move once begun, because curl keeps
// its address and that of its text; the shared pointer sees to that.
struct WebExchange {
    WebService service;
    std::string path;
    // Present for a POST, even with no fields; absent for a GET.
    std::optional<WebForm> form;

    CURL* transfer = nullptr;
    bool done = false;
    // Stays 0 until a complete reply has come, which is how isNetworkError tells a failure from an
    // HTTP error.
    int status = 0;
    std::string text;
    std::string error;
};

namespace {

constexpr std::size_t maxReplyBytes = 256 * 1024;
constexpr long connectSeconds = 10;
constexpr long requestSeconds = 20;

std::size_t appendReply(char* data, std::size_t, std::size_t size, void* target) {
    auto& text = *static_cast<std::string*>(target);
    // Taking fewer bytes than offered makes curl end the transfer with an error. The limit is on
    // the sum: with 262000 bytes held, 200 more would pass 262144 and are refused.
    if (text.size() + size > maxReplyBytes) return 0;
    text.append(data, size);
    return size;
}

const std::string& addressOf(WebService service, const ServerAddresses& addresses) {
    if (service == WebService::scores) return addresses.scores;
    return service == WebService::leaderboard ? addresses.leaderboard : addresses.transfer;
}

std::string encode(const WebForm& form) {
    std::string body;
    // Only values are escaped, so names must need no escaping: a = "x y" and b = "1" give
    // "a=x+y&b=1".
    for (const auto& [name, value] : form) body += (body.empty() ? "" : "&") + name + "=" + escapeUrl(value);
    return body;
}

// Curl wants a handle taken off the multi handle before it is cleaned up. The pointer is cleared,
// so a second call does nothing.
void release(CURLM* multi, WebExchange& exchange) {
    if (!exchange.transfer) return;
    curl_multi_remove_handle(multi, exchange.transfer);
    curl_easy_cleanup(std::exchange(exchange.transfer, nullptr));
}

void failExchange(WebExchange& exchange, std::string error) {
    exchange.done = true;
    // Part of a body may have arrived already, and it must not pass for a reply.
    exchange.text.clear();
    exchange.error = std::move(error);
}

}  // namespace

bool WebRequest::isDone() const {
    return exchange->done;
}

bool WebRequest::isNetworkError() const {
    return exchange->done && exchange->status == 0;
}

bool WebRequest::isHttpError() const {
    return exchange->status >= 400;
}

const std::string& WebRequest::error() const {
    return exchange->error;
}

int WebRequest::status() const {
    return exchange->status;
}

const std::string& WebRequest::text() const {
    return exchange->text;
}

WebClient::WebClient(const Servers& servers) : servers(servers) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
}

WebClient::~WebClient() {
    // Transfers go first, then the multi handle they were attached to, then curl itself. A
    // WebRequest may outlive this, but an unfinished one then stays unfinished.
    for (const auto& exchange : exchanges) release(multi, *exchange);
    curl_multi_cleanup(multi);
    curl_global_cleanup();
}

WebRequest WebClient::get(WebService service, std::string_view path) {
    return add({.service = service, .path = std::string(path)});
}

WebRequest WebClient::post(WebService service, std::string_view path, WebForm form) {
    return add({.service = service, .path = std::string(path), .form = std::move(form)});
}

WebRequest WebClient::add(WebExchange exchange) {
    return WebRequest(exchanges.emplace_back(std::make_shared<WebExchange>(std::move(exchange))));
}

void WebClient::poll() {
    std::erase_if(exchanges, [this](const auto& exchange) {
        // A count of 1 means that only this list still holds the exchange, so its last WebRequest
        // is gone. A finished exchange leaves the list but lives on in the caller's copies.
        const bool over = exchange->done || exchange.use_count() == 1;
        if (over) release(multi, *exchange);
        return over;
    });
    if (exchanges.empty()) return;

    for (const auto& exchange : exchanges) {
        // No transfer means not begun. An exchange that failed in begin has none either, but it is
        // done and is erased above before this loop could begin it again.
        if (!exchange->transfer && !servers.isStarting()) begin(*exchange);
    }
    int running = 0;
    curl_multi_perform(multi, &running);
    collectReplies();
}

void WebClient::begin(WebExchange& exchange) {
    const ServerAddresses& addresses = servers.addresses();
    const std::string& address = addressOf(exchange.service, addresses);
    if (address.empty()) return failExchange(exchange, "There is no server");
    CURL* transfer = exchange.transfer = curl_easy_init();
    if (!transfer) return failExchange(exchange, "The request could not be made");

    const char* scheme = exchange.service == WebService::leaderboard ? "http" : "https";
    curl_easy_setopt(transfer, CURLOPT_URL, fmt::format("{}://{}{}", scheme, address, exchange.path).c_str());
    // An empty proxy also overrides one named in the environment, which might not reach this
    // machine's own server.
    if (isOnThisMachine(address)) curl_easy_setopt(transfer, CURLOPT_PROXY, "");
    if (!addresses.certificate.empty()) {
        curl_easy_setopt(transfer, CURLOPT_CAINFO, addresses.certificate.c_str());
        // Clears the default folder of authorities, so only the configured certificate file
        // counts.
        curl_easy_setopt(transfer, CURLOPT_CAPATH, nullptr);
    } else {
        // Left with the system's folder of authorities, OpenSSL reads the one it needs. Parsing the bundle of all of
        // them would take several frames.
        curl_easy_setopt(transfer, CURLOPT_CAINFO, nullptr);
    }
    if (exchange.form) {
        if (exchange.service == WebService::scores) exchange.form->emplace_back("key", addresses.rankingKey);
        // The encoded form is a temporary, so curl has to copy it; this option also makes the
        // request a POST.
        curl_easy_setopt(transfer, CURLOPT_COPYPOSTFIELDS, encode(*exchange.form).c_str());
    }
    curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
    // Without this, abandoning a request waits for its name lookup to end.
    curl_easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(transfer, CURLOPT_CONNECTTIMEOUT, connectSeconds);
    // Limits the whole request, so the time spent connecting is part of these 20 seconds.
    curl_easy_setopt(transfer, CURLOPT_TIMEOUT, requestSeconds);
    curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, appendReply);
    curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &exchange.text);
    curl_easy_setopt(transfer, CURLOPT_PRIVATE, &exchange);
    curl_multi_add_handle(multi, transfer);
}

void WebClient::collectReplies() {
    int left = 0;
    // The handle stays attached until the next poll, since removing it here would invalidate the
    // message being read.
    while (const CURLMsg* message = curl_multi_info_read(multi, &left)) {
        WebExchange* exchange = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &exchange);
        if (message->data.result != CURLE_OK) {
            failExchange(*exchange, curl_easy_strerror(message->data.result));
            continue;
        }
        // Curl writes a long through this pointer, so an int would be too small on many platforms.
        long status = 0;
        curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &status);
        exchange->done = true;
        exchange->status = static_cast<int>(status);
        if (status >= 400) exchange->error = fmt::format("HTTP status {}", status);
    }
}

}  // namespace services
