#pragma once

#include "server/rate_limit.h"

#include <memory>
#include <string>

using SSL = struct ssl_st;
using SSL_CTX = struct ssl_ctx_st;

namespace server {

/// The server's side of TLS: its certificate and key.
class TlsContext {
public:
    /// Throws if they are not a certificate and its key.
    TlsContext(const std::string& certificate, const std::string& privateKey);

    SSL_CTX* get() const { return context.get(); }

private:
    std::unique_ptr<SSL_CTX, void (*)(SSL_CTX*)> context;
};

/// One accepted connection, plain or TLS, that gives up at its deadline, however slowly the other end keeps talking.
class Connection {
public:
    /// Takes the socket, which must be non-blocking. With a context, it first shakes hands.
    Connection(int socket, const TlsContext* tls, Clock::time_point deadline);
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection();

    /// False once it has failed or run out of time.
    bool isOpen() const { return open; }
    /// Whether something can be read before the deadline.
    bool isReadable();
    /// What arrived, 0 at the end, or -1 for a failure or the deadline.
    long receive(char* buffer, std::size_t size);
    /// Writing has a patience of its own, for a reply is small and a reader that takes none is gone.
    bool sendAll(std::string_view bytes);

    int socket() const { return descriptor; }

private:
    bool shakeHands();
    /// Whether the socket is ready for these events before the time.
    bool waitFor(short events, Clock::time_point until) const;
    /// After a failed TLS call: whether waiting may let it go on.
    bool waitAfter(int result, Clock::time_point until);

    int descriptor;
    std::unique_ptr<SSL, void (*)(SSL*)> ssl;
    Clock::time_point deadline;
    bool open = true;
};

}  // namespace server
