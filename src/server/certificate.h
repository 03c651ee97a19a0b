#pragma once

#include <string>

namespace server {

struct Certificate {
    std::string certificatePem;
    std::string privateKeyPem;
};

/// A self-signed certificate for loopback, this machine's name and the IPv4 addresses that it has now.
Certificate makeCertificate();

}  // namespace server
