#include "server/web_port.h"

#include "server/data_folder.h"
#include "server/web_api.h"

#include <fmt/core.h>
#include <httplib.h>

namespace server {
namespace {

using Handling = httplib::Server::HandlerResponse;

constexpr std::size_t maxBodyBytes = 128 * 1024;
constexpr std::size_t threadCount = 16;
constexpr time_t patienceSeconds = 3;
constexpr const char* jsonType = "application/json";

void refuse(httplib::Response& response, int status, const std::string& reason) {
    response.status = status;
    response.set_content(errorReply(reason), jsonType);
}

template <class Answer>
void respond(httplib::Response& response, Answer answer) {
    try {
        response.set_content(answer(), jsonType);
    } catch (const Refusal& refusal) {
        refuse(response, refusal.status, refusal.what());
    } catch (const std::exception& error) {
        fmt::print(stderr, "A request failed: {}\n", error.what());
        refuse(response, 500, "the server failed");
    }
}

/// The library's cap holds only for a body of declared length that is not compressed, and it would build a reply
/// with a copy of the content for every range asked for.
Handling refuseUnbounded(const httplib::Request& request, httplib::Response& response) {
    const_cast<httplib::Request&>(request).ranges.clear();
    const bool lengthKnown = request.method == "GET" || request.has_header("Content-Length");
    if (lengthKnown && !request.has_header("Transfer-Encoding") && !request.has_header("Content-Encoding")) {
        return Handling::Unhandled;
    }
    refuse(response, badRequest, "the body must be plain and of a declared length");
    return Handling::Handled;
}

/// The library reads forms only up to 8 KB, and an escaped profile is longer.
Request readForm(const httplib::Request& request, const httplib::ContentReader& read) {
    if (!request.get_header_value("Content-Type").starts_with("application/x-www-form-urlencoded")) {
        throw Refusal(badRequest, "the body must be a URL-encoded form");
    }
    std::string body;
    const bool complete = read([&](const char* data, std::size_t size) {
        body.append(data, size);
        return true;
    });
    if (!complete) throw Refusal(tooLarge, "the body is too long or was cut short");
    Request form{.address = request.remote_addr};
    httplib::detail::parse_query_text(body, form.fields);
    return form;
}

std::unique_ptr<httplib::Server> makeServer(const DataFolder* tls) {
    auto server = tls ? std::make_unique<httplib::SSLServer>(tls->certificate().c_str(), tls->privateKey().c_str())
                      : std::make_unique<httplib::Server>();
    if (!server->is_valid()) throw std::runtime_error("cert.pem and cert.key are not a certificate and its key");

    server->new_task_queue = [] { return new httplib::ThreadPool(threadCount); };
    // A connection keeps a thread to itself, so none is kept open.
    server->set_keep_alive_max_count(1);
    server->set_keep_alive_timeout(patienceSeconds);
    server->set_read_timeout(patienceSeconds);
    server->set_write_timeout(patienceSeconds);
    server->set_payload_max_length(maxBodyBytes);
    server->set_tcp_nodelay(true);
    server->set_pre_routing_handler(refuseUnbounded);
    server->set_error_handler([](const httplib::Request&, httplib::Response& response) {
        if (response.body.empty()) refuse(response, response.status, "no such request");
    });
    return server;
}

}  // namespace

WebPort::WebPort(const std::string& address, int port, const DataFolder* tls, const std::vector<Route>& routes)
    : server(makeServer(tls)) {
    for (const Route& route : routes) addRoute(route);
    bind(address, port);
    thread = std::thread([this] { server->listen_after_bind(); });
    // A server that is not yet running would miss the order to stop.
    while (!server->is_running()) std::this_thread::yield();
}

WebPort::~WebPort() {
    server->stop();
    thread.join();
}

void WebPort::addRoute(const Route& route) {
    if (route.method == Method::get) {
        server->Get(route.path, [answer = route.answer](const httplib::Request& request, httplib::Response& response) {
            respond(response, [&] { return answer({request.params, request.remote_addr}); });
        });
        return;
    }
    server->Post(route.path, [answer = route.answer](const httplib::Request& request, httplib::Response& response,
                                                     const httplib::ContentReader& read) {
        respond(response, [&] { return answer(readForm(request, read)); });
    });
}

void WebPort::bind(const std::string& address, int port) {
    socket_t listener = INVALID_SOCKET;
    // The library's own options would let a second server share the port unnoticed.
    server->set_socket_options([&listener](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        listener = socket;
    });
    boundPort = port == 0 ? server->bind_to_any_port(address) : server->bind_to_port(address, port) ? port : -1;
    server->set_socket_options(nullptr);
    if (boundPort < 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}", address, port));
    // It also queues only five connections.
    listen(listener, SOMAXCONN);
}

}  // namespace server
