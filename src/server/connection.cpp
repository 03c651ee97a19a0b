/*
 * Reads and writes a non-blocking socket, plain or through TLS, as if it blocked, but only up to a
 * point in time. Each operation is tried first; if it cannot go on, waitFor polls until the socket
 * is ready or the time is up, and the operation is tried again. For TLS, waitAfter first works out
 * which direction to wait for. A failed read, write or handshake clears the open flag, after which
 * later calls do nothing.
 */
#include "server/connection.h"

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

namespace server {
namespace {

using namespace std::chrono_literals;

constexpr auto writePatience = 3s;

void freeContext(SSL_CTX* context) {
    SSL_CTX_free(context);
}

void freeSsl(SSL* ssl) {
    SSL_free(ssl);
}

}  // namespace

TlsContext::TlsContext(const std::string& certificate, const std::string& privateKey)
    : context(SSL_CTX_new(TLS_server_method()), freeContext) {
    SSL_CTX* made = context.get();
    const bool valid = made && SSL_CTX_set_min_proto_version(made, TLS1_2_VERSION) == 1 &&
                       SSL_CTX_use_certificate_chain_file(made, certificate.c_str()) == 1 &&
                       SSL_CTX_use_PrivateKey_file(made, privateKey.c_str(), SSL_FILETYPE_PEM) == 1 &&
                       SSL_CTX_check_private_key(made) == 1;
    if (!valid) throw std::runtime_error("cert.pem and cert.key are not a certificate and its key");
    SSL_CTX_set_options(made, SSL_OP_NO_COMPRESSION | SSL_OP_NO_RENEGOTIATION);
}

Connection::Connection(int socket, const TlsContext* tls, Clock::time_point deadline)
    : descriptor(socket), ssl(nullptr, freeSsl), deadline(deadline) {
    if (!tls) return;
    ssl.reset(SSL_new(tls->get()));
    open = ssl && SSL_set_fd(ssl.get(), descriptor) == 1 && shakeHands();
}

// After a fatal TLS error no shutdown may be sent, and such an error has already cleared the open
// flag.
Connection::~Connection() {
    // Only a courtesy, so it waits for nothing.
    if (ssl && open) SSL_shutdown(ssl.get());
    close(descriptor);
}

bool Connection::shakeHands() {
    for (;;) {
        // Errors left in this thread's queue would make SSL_get_error misjudge the next result.
        ERR_clear_error();
        const int result = SSL_accept(ssl.get());
        if (result == 1) return true;
        if (!waitAfter(result, deadline)) return false;
    }
}

bool Connection::isReadable() {
    if (!open) return false;
    // Bytes that are already decrypted no longer show up in poll, so waiting for the socket could
    // miss them.
    if (ssl && SSL_pending(ssl.get()) > 0) return true;
    return waitFor(POLLIN, deadline);
}

long Connection::receive(char* buffer, std::size_t size) {
    // SSL_read takes an int, so one call asks for at most 1 MiB.
    const int most = static_cast<int>(std::min<std::size_t>(size, 1 << 20));
    while (open) {
        if (ssl) {
            ERR_clear_error();
            const int result = SSL_read(ssl.get(), buffer, most);
            if (result > 0) return result;
            if (SSL_get_error(ssl.get(), result) == SSL_ERROR_ZERO_RETURN) return 0;
            open = waitAfter(result, deadline);
            continue;
        }
        const ssize_t result = recv(descriptor, buffer, static_cast<std::size_t>(most), 0);
        if (result >= 0) return result;
        open = (errno == EINTR || errno == EAGAIN) && (errno == EINTR || waitFor(POLLIN, deadline));
    }
    return -1;
}

bool Connection::sendAll(std::string_view bytes) {
    // One limit for the whole text: progress does not extend it. It is looked at only when the
    // socket makes the loop wait.
    const auto until = Clock::now() + writePatience;
    while (open && !bytes.empty()) {
        if (ssl) {
            ERR_clear_error();
            // OpenSSL wants an unfinished write repeated with the same bytes, so they advance only
            // on success.
            const int result = SSL_write(ssl.get(), bytes.data(), static_cast<int>(bytes.size()));
            if (result > 0) bytes.remove_prefix(static_cast<std::size_t>(result));
            if (result <= 0) open = waitAfter(result, until);
            continue;
        }
        const ssize_t result = send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (result >= 0) bytes.remove_prefix(static_cast<std::size_t>(result));
        if (result < 0) open = (errno == EINTR || errno == EAGAIN) && (errno == EINTR || waitFor(POLLOUT, until));
    }
    return open;
}

bool Connection::waitAfter(int result, Clock::time_point until) {
    switch (SSL_get_error(ssl.get(), result)) {
        // Either direction can come up in a read or a write, because TLS has messages of its own
        // to exchange.
        case SSL_ERROR_WANT_READ: return waitFor(POLLIN, until);
        case SSL_ERROR_WANT_WRITE: return waitFor(POLLOUT, until);
        case SSL_ERROR_SYSCALL: return errno == EINTR;
        default: return false;
    }
}

bool Connection::waitFor(short events, Clock::time_point until) const {
    for (;;) {
        // Rounded up, so that 0.4 ms becomes 1 and not a poll that returns at once. Worked out
        // anew after each signal, so interruptions do not lengthen the wait.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now());
        if (left <= 0ms) return false;
        pollfd watched{.fd = descriptor, .events = events};
        const int ready = poll(&watched, 1, static_cast<int>(left.count()));
        if (ready > 0) return true;
        if (ready == 0 || errno != EINTR) return false;
    }
}

}  // namespace server
