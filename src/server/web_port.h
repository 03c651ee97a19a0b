#pragma once

#include "server/request.h"

#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace server {

class DataFolder;

/// One listening port of the web side. It answers on threads of its own for as long as it lives.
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
    ~WebPort();

    int port() const { return boundPort; }

private:
    void addRoute(const Route& route);
    void bind(const std::string& address, int port);

    std::unique_ptr<httplib::Server> server;
    int boundPort = 0;
    std::thread thread;
};

}  // namespace server
