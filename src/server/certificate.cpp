/*
 * Makes a P-256 key and a certificate signed with that same key, and returns both as PEM text
 * without touching the disk. The alternative names come from the host name and the network
 * interfaces, the other fields are filled in one after another, and the signature comes last.
 * OpenSSL objects sit in owning pointers and a failed step throws, so a half-made certificate is
 * freed and never returned.
 */
#include "server/certificate.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <array>
#include <memory>
#include <stdexcept>

namespace server {
namespace {

constexpr long secondsPerDay = 24 * 60 * 60;
constexpr long validDays = 20 * 365;

void check(bool succeeded) {
    if (!succeeded) throw std::runtime_error("cannot make a certificate");
}

// Throws on null before anything is owned, so callers can use the result untested.
template <class T, class Free>
std::unique_ptr<T, Free> own(T* made, Free free) {
    check(made);
    return {made, free};
}

std::string namesOfThisMachine() {
    std::string names = "DNS:localhost,IP:127.0.0.1";
    // Starts zeroed, and gethostname is offered one byte less, so even a name that was cut short
    // ends in a null.
    std::array<char, 256> text{};
    if (gethostname(text.data(), text.size() - 1) == 0 && text[0]) names += std::string(",DNS:") + text.data();

    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return names;
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> interfaces(first, freeifaddrs);
    for (const ifaddrs* each = first; each; each = each->ifa_next) {
        // An interface may have no address at all. Loopback passes this test too, so its address
        // can be listed twice.
        if (!each->ifa_addr || each->ifa_addr->sa_family != AF_INET) continue;
        inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(each->ifa_addr)->sin_addr, text.data(), text.size());
        names += std::string(",IP:") + text.data();
    }
    return names;
}

void addExtension(X509* certificate, int kind, const std::string& value) {
    const auto extension = own(X509V3_EXT_conf_nid(nullptr, nullptr, kind, value.c_str()), X509_EXTENSION_free);
    check(X509_add_ext(certificate, extension.get(), -1));
}

template <class Write>
std::string toPem(Write write) {
    const auto memory = own(BIO_new(BIO_s_mem()), BIO_free);
    check(write(memory.get()));
    char* text = nullptr;
    // The text still belongs to the BIO, so it is copied before the BIO is freed on return.
    const long size = BIO_get_mem_data(memory.get(), &text);
    return std::string(text, size);
}

}  // namespace

Certificate makeCertificate() {
    const auto key = own(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const auto owned = own(X509_new(), X509_free);
    X509* certificate = owned.get();

    // Points into the certificate, so the entry added below changes the certificate itself.
    X509_NAME* name = X509_get_subject_name(certificate);
    const auto* commonName = reinterpret_cast<const unsigned char*>("Scrapwing server");
    check(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, commonName, -1, -1, 0));
    check(X509_set_issuer_name(certificate, name));
    check(X509_set_version(certificate, X509_VERSION_3));
    check(ASN1_INTEGER_set(X509_get_serialNumber(certificate), time(nullptr)));
    // A day early, for players whose clocks are behind.
    check(X509_gmtime_adj(X509_getm_notBefore(certificate), -secondsPerDay));
    check(X509_gmtime_adj(X509_getm_notAfter(certificate), validDays * secondsPerDay));
    check(X509_set_pubkey(certificate, key.get()));
    addExtension(certificate, NID_subject_alt_name, namesOfThisMachine());
    // Whoever trusts this certificate trusts this server, and nothing that it might sign.
    addExtension(certificate, NID_basic_constraints, "critical,CA:FALSE");
    // The signature covers every field set above, so a later change would make it invalid.
    check(X509_sign(certificate, key.get(), EVP_sha256()));

    return {toPem([&](BIO* out) { return PEM_write_bio_X509(out, certificate); }), toPem([&](BIO* out) {
                return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
            })};
}

}  // namespace server
