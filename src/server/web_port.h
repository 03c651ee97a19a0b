#pragma once

#include "server/request.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <semaphore>
#include <set>
#include <thread>
#include <vector>

namespace server {

class DataFolder;
class Router;
class TlsContext;

/// One listening port of the web side. It answers on threads of its own for as long as it lives.
///
/// Each connection has a thread to itself, and its request a deadline as a whole, so a client that sends a byte at a
/// time holds only its own thread, and not for long. One address may hold only a share of the connections. Answers,
/// which reach the databases, take turns in a few at a time.
class WebPort {
public:
    enum class Method { get, post };

    struct Route {
        Method method;
        std::string path;
        /// Returns JSON, or throws a Refusal.
        std::function<std::string(const Request&)> answer;
    };

    /// Speaks TLS if given the folder with a certificate. Port 0 takes a free one. Throws if it cannot listen.
    WebPort(const std::string& address, int port, const DataFolder* tls, const std::vector<Route>& routes);
    WebPort(const WebPort&) = delete;
    WebPort& operator=(const WebPort&) = delete;
    ~WebPort();

    int port() const { return boundPort; }

private:
    static constexpr std::ptrdiff_t answersAtOnce = 16;

    void addRoute(const Route& route);
    void bind(const std::string& address, int port);
    struct Accepted {
        int socket;
        std::string address;
    };

    void acceptAll();
    void addWorker();
    void work();
    void serve(int socket, const std::string& address);

    std::unique_ptr<Router> router;
    std::unique_ptr<TlsContext> tls;
    std::counting_semaphore<answersAtOnce> answering{answersAtOnce};
    int listener = -1;
    int boundPort = 0;
    /// Written to when it is time to stop.
    int wake[2] = {-1, -1};

    std::mutex mutex;
    /// Accepted and not yet closed: waiting in the queue or being served.
    std::set<int> serving;
    /// How many of those each client address has. An address is forgotten with its last connection.
    std::map<std::string, std::size_t> fromAddress;
    std::deque<Accepted> queue;
    std::condition_variable waiting;
    std::size_t workers = 0;
    std::size_t idle = 0;
    bool stopping = false;
    std::condition_variable allEnded;
    std::thread acceptor;
};

}  // namespace server
