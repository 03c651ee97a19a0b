#include "server/web_port.h"

#include "server/connection.h"
#include "server/data_folder.h"
#include "server/web_api.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <httplib.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <poll.h>

#include <deque>
#include <system_error>
#include <utility>

namespace server {

/// The library's reading of requests and routing, over connections that this port keeps.
class Router : public httplib::Server {
public:
    /// Answers one request, and no more, on the stream.
    void answer(httplib::Stream& stream) {
        bool closed = true;
        process_request(stream, true, closed, nullptr);
    }
};

namespace {

using namespace std::chrono_literals;
using Handling = httplib::Server::HandlerResponse;

constexpr std::size_t maxBodyBytes = 128 * 1024;
/// A request must have arrived whole by then, the largest one over a slow line included.
constexpr auto requestDeadline = 10s;
/// Beyond this a new connection is closed at once. Each costs a thread while it lasts.
constexpr std::size_t mostConnections = 256;
/// The same from one address, so that clients dribbling from one machine cannot hold them all. A game has a few
/// requests under way at most, each over in a moment, so this is room for a whole household or café behind one
/// router, and it takes eight addresses to fill the port.
constexpr std::size_t mostConnectionsFromOneAddress = 32;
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

std::unique_ptr<Router> makeRouter() {
    auto router = std::make_unique<Router>();
    router->set_payload_max_length(maxBodyBytes);
    router->set_pre_routing_handler(refuseUnbounded);
    router->set_error_handler([](const httplib::Request&, httplib::Response& response) {
        if (response.body.empty()) refuse(response, response.status, "no such request");
    });
    return router;
}

/// The library's view of a connection. What is written goes out whole when the answer is done or more is read.
class ConnectionStream final : public httplib::Stream {
public:
    ConnectionStream(Connection& connection, std::string address)
        : connection(connection), address(std::move(address)) {}

    bool is_readable() const override { return next < filled || connection.isReadable(); }
    bool is_writable() const override { return connection.isOpen(); }

    ssize_t read(char* ptr, size_t size) override {
        if (next == filled) {
            if (!flush()) return -1;
            const long got = connection.receive(buffer.data(), buffer.size());
            if (got <= 0) return got;
            next = 0;
            filled = static_cast<std::size_t>(got);
        }
        const std::size_t taken = std::min(size, filled - next);
        std::copy_n(buffer.data() + next, taken, ptr);
        next += taken;
        return static_cast<ssize_t>(taken);
    }

    ssize_t write(const char* ptr, size_t size) override {
        unsent.append(ptr, size);
        return static_cast<ssize_t>(size);
    }

    bool flush() { return connection.sendAll(std::exchange(unsent, {})); }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        ip = address;
        port = 0;
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        ip.clear();
        port = 0;
    }
    socket_t socket() const override { return connection.socket(); }

private:
    Connection& connection;
    std::string address;
    std::array<char, 16 * 1024> buffer{};
    std::size_t next = 0;
    std::size_t filled = 0;
    std::string unsent;
};

std::string addressOf(const sockaddr_in& peer) {
    std::array<char, INET_ADDRSTRLEN> text{};
    inet_ntop(AF_INET, &peer.sin_addr, text.data(), text.size());
    return text.data();
}

}  // namespace

WebPort::WebPort(const std::string& address, int port, const DataFolder* folder, const std::vector<Route>& routes)
    : router(makeRouter()) {
    if (folder) tls = std::make_unique<TlsContext>(folder->certificate().string(), folder->privateKey().string());
    for (const Route& route : routes) addRoute(route);
    if (pipe2(wake, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    bind(address, port);
    acceptor = std::thread([this] { acceptAll(); });
}

WebPort::~WebPort() {
    const char stop = 0;
    [[maybe_unused]] const auto written = ::write(wake[1], &stop, 1);
    acceptor.join();
    std::unique_lock lock(mutex);
    stopping = true;
    // Requests under way end at once, and their threads with them.
    for (const int socket : serving) shutdown(socket, SHUT_RDWR);
    waiting.notify_all();
    allEnded.wait(lock, [this] { return workers == 0; });
    for (const Accepted& left : queue) close(left.socket);
    close(listener);
    close(wake[0]);
    close(wake[1]);
}

void WebPort::addRoute(const Route& route) {
    const auto answer = [this, answer = route.answer](const Request& request) {
        answering.acquire();
        const struct Release {
            std::counting_semaphore<answersAtOnce>& turn;
            ~Release() { turn.release(); }
        } release{answering};
        return answer(request);
    };
    if (route.method == Method::get) {
        router->Get(route.path, [answer](const httplib::Request& request, httplib::Response& response) {
            respond(response, [&] { return answer({request.params, request.remote_addr}); });
        });
        return;
    }
    router->Post(route.path, [answer](const httplib::Request& request, httplib::Response& response,
                                      const httplib::ContentReader& read) {
        respond(response, [&] { return answer(readForm(request, read)); });
    });
}

void WebPort::bind(const std::string& address, int port) {
    const addrinfo hints{.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    const auto failed = [&] {
        if (found) freeaddrinfo(found);
        return std::runtime_error(fmt::format("cannot listen on {}:{}", address, port));
    };
    if (getaddrinfo(address.c_str(), service.c_str(), &hints, &found) != 0) throw failed();
    listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int yes = 1;
    // Not SO_REUSEPORT, which would let a second server share the port unnoticed.
    setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    if (listener < 0 || ::bind(listener, found->ai_addr, found->ai_addrlen) != 0 || listen(listener, SOMAXCONN) != 0) {
        throw failed();
    }
    freeaddrinfo(found);
    sockaddr_in bound{};
    socklen_t length = sizeof bound;
    getsockname(listener, reinterpret_cast<sockaddr*>(&bound), &length);
    boundPort = ntohs(bound.sin_port);
}

void WebPort::acceptAll() {
    for (;;) {
        std::array<pollfd, 2> watched{{{.fd = listener, .events = POLLIN}, {.fd = wake[0], .events = POLLIN}}};
        if (poll(watched.data(), watched.size(), -1) < 0 && errno != EINTR) return;
        if (watched[1].revents != 0) return;
        sockaddr_in peer{};
        socklen_t length = sizeof peer;
        const int socket = accept4(listener, reinterpret_cast<sockaddr*>(&peer), &length, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket < 0) continue;
        const int yes = 1;
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        const std::scoped_lock lock(mutex);
        std::string address = addressOf(peer);
        if (serving.size() >= mostConnections || fromAddress[address] >= mostConnectionsFromOneAddress) {
            close(socket);
            continue;
        }
        serving.insert(socket);
        ++fromAddress[address];
        queue.push_back({socket, std::move(address)});
        if (idle >= queue.size()) {
            waiting.notify_one();
        } else {
            addWorker();
        }
    }
}

void WebPort::addWorker() {
    try {
        std::thread([this] { work(); }).detach();
        ++workers;
    } catch (const std::system_error&) {
        // Out of threads for now: the client waits for one that is, and the port goes on.
    }
}

/// Threads are kept for the next connections, for a new one starts late on a busy machine.
void WebPort::work() {
    constexpr auto keepIdle = 10s;
    std::unique_lock lock(mutex);
    while (!stopping) {
        ++idle;
        const bool given = waiting.wait_for(lock, keepIdle, [this] { return stopping || !queue.empty(); });
        --idle;
        if (stopping || (!given && workers > answersAtOnce)) break;
        if (queue.empty()) continue;
        const Accepted next = std::move(queue.front());
        queue.pop_front();
        lock.unlock();
        serve(next.socket, next.address);
        lock.lock();
    }
    --workers;
    // The destructor may end the port as soon as it hears this, which is while this thread still holds the lock.
    allEnded.notify_all();
}

void WebPort::serve(int socket, const std::string& address) {
    Connection connection(socket, tls.get(), Clock::now() + requestDeadline);
    if (connection.isOpen()) {
        ConnectionStream stream(connection, address);
        router->answer(stream);
        stream.flush();
    }
    // Forgotten before it is closed, so that a new connection given the same number is not forgotten with it.
    const std::scoped_lock lock(mutex);
    serving.erase(socket);
    if (const auto count = fromAddress.find(address); count != fromAddress.end() && --count->second == 0) {
        fromAddress.erase(count);
    }
}

}  // namespace server
