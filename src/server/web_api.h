#pragma once

#include "server/rankings.h"
#include "server/rate_limit.h"
#include "server/request.h"
#include "server/transfers.h"

namespace server {

class DataFolder;

/// The five requests. Each returns its JSON reply, or throws a Refusal having changed nothing.
class WebApi {
public:
    explicit WebApi(const DataFolder& data);

    std::string setScore(const Request& request);
    std::string getRanks(const Request& request);
    std::string transfer(const Request& request);
    std::string transferUpdate(const Request& request);
    std::string retrieve(const Request& request);

private:
    template <class Attempt>
    auto guess(const Request& request, Attempt attempt);

    std::string rankingKey;
    Rankings rankings;
    Transfers transfers;
    AddressLimit wrongGuesses{{.perSecond = 0.1, .burst = 10}};
    AddressLimit uploads{{.perSecond = 0.1, .burst = 100}};
};

/// The body that goes with a status of 400 or above.
std::string errorReply(const std::string& reason);

}  // namespace server
