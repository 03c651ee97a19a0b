/*
 * Answers web requests: the methods of WebApi check the fields, pass them to the rankings or the
 * transfers and return JSON text. A malformed field, a wrong key or a spent allowance ends in a
 * Refusal, while a wrong id or code is an ordinary reply with the state "fail". Uploads and wrong
 * codes are limited per address, the latter by guess(), which updates and retrievals share.
 */
#include "server/web_api.h"

#include "protocol/base64.h"
#include "server/data_folder.h"
#include "server/secrets.h"

#include <nlohmann/json.hpp>

namespace server {
namespace {

using Json = nlohmann::json;

constexpr std::size_t maxIdBytes = 64;
// These limits count bytes, not characters: 64 bytes may be only 16 characters of four bytes each.
constexpr std::size_t maxNameBytes = 64;
constexpr std::size_t maxCountryBytes = 32;
constexpr std::size_t maxSecretBytes = 256;
/// About four times the size of a profile.
constexpr std::size_t maxRecordBytes = 32 * 1024;
constexpr int maxRows = 100;

const std::string& recordOf(const Request& request) {
    const std::string& record = request.bytes("record", 1, maxRecordBytes);
    if (!protocol::isBase64(record)) throw Refusal(badRequest, "record must be Base64");
    return record;
}

/// Whatever a player can type is a wrong ticket and not a bad request, which the game would only send again.
Transfers::Ticket ticketOf(const Request& request) {
    return {request.integer("id"), request.bytes("code", 1, maxSecretBytes)};
}

}  // namespace

WebApi::WebApi(const DataFolder& data)
    : rankingKey(data.rankingKey()), rankings(data.rankings()), transfers(data.transfers()) {}

std::string WebApi::setScore(const Request& request) {
    // Comes before the other fields are read, so a wrong key is answered with 403 whatever they
    // hold.
    if (!isSameSecret(request.bytes("key", 0, maxSecretBytes), rankingKey)) throw Refusal(forbidden, "wrong key");
    // An impossible score is refused with 400 while the entry is being built, so it never reaches
    // submit(), which would throw std::out_of_range.
    const auto place = rankings.submit(request.text("id", 1, maxIdBytes),
                                       {request.text("display_name", 1, maxNameBytes),
                                        request.integer("score", Rankings::lowestScore, Rankings::highestScore),
                                        request.text("meta", 0, maxCountryBytes)});
    return Json{{"rank", place.rank}, {"totalRankedScores", place.total}}.dump();
}

std::string WebApi::getRanks(const Request& request) {
    int rank = request.integer("rank", 0);
    Json rows = Json::array();
    // The list is fetched once, with the rank as asked for, before the loop counts it up: from
    // rank 20 with a limit of 2 the rows are numbered 20 and 21.
    for (const auto& entry : rankings.list(rank, request.integer("limit", 1, maxRows))) {
        rows.push_back(
            {{"rank", rank++}, {"display_name", entry.displayName}, {"score", entry.score}, {"meta", entry.country}});
    }
    return Json{{"ranks", std::move(rows)}}.dump();
}

std::string WebApi::transfer(const Request& request) {
    const std::string& record = recordOf(request);
    // Spent only after the record has passed its checks, so a malformed upload costs nothing.
    if (!uploads.spend(request.address)) throw Refusal(tooManyRequests, "too many uploads");
    const auto ticket = transfers.add(record);
    // The sender must keep this code, as only its hash is stored and it cannot be read back.
    return Json{{"id", ticket.id}, {"code", ticket.code}}.dump();
}

/// Paid for in advance, so that neither parallel requests nor a right code get past a spent allowance.
template <class Attempt>
auto WebApi::guess(const Request& request, Attempt attempt) {
    // Read before the allowance is touched, so a malformed ticket costs no guess.
    const auto ticket = ticketOf(request);
    if (!wrongGuesses.spend(request.address)) throw Refusal(tooManyRequests, "too many wrong codes");
    auto result = attempt(ticket);
    // Works for a bool as for an optional. If the attempt throws, the guess stays spent.
    if (result) wrongGuesses.refund(request.address);
    return result;
}

std::string WebApi::transferUpdate(const Request& request) {
    const std::string& record = recordOf(request);
    const bool updated = guess(request, [&](const auto& ticket) { return transfers.update(ticket, record); });
    return Json{{"state", updated ? "ok" : "fail"}}.dump();
}

std::string WebApi::retrieve(const Request& request) {
    const auto record = guess(request, [&](const auto& ticket) { return transfers.retrieve(ticket); });
    // The reply does not tell whether the id or the code was wrong.
    return (record ? Json{{"state", "ok"}, {"record", *record}} : Json{{"state", "fail"}}).dump();
}

// The reason must be valid UTF-8, for dump() throws on anything else.
std::string errorReply(const std::string& reason) {
    return Json{{"error", reason}}.dump();
}

}  // namespace server
