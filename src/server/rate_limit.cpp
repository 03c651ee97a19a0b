/*
 * Token buckets are refilled on demand: the balance is worked out from the time since the last
 * successful spend, so no timer runs. AddressLimit keeps one bucket per address behind a mutex.
 */
#include "server/rate_limit.h"

#include <algorithm>

namespace server {

double Allowance::leftAt(Clock::time_point now) const {
    // AddressLimit's callers read the clock before they get the lock, so now may be earlier than
    // lastSpent.
    const std::chrono::duration<double> idle = std::max(now - lastSpent, Clock::duration::zero());
    return std::min(rate.burst, left + idle.count() * rate.perSecond);
}

bool Allowance::spend(double amount, Clock::time_point now) {
    const double available = leftAt(now);
    if (available < amount) return false;
    left = available - amount;
    lastSpent = now;
    return true;
}

bool AddressLimit::spend(const std::string& address, Clock::time_point now) {
    const std::lock_guard lock(mutex);
    if (now >= nextSweep) {
        // A full bucket acts just like a new one, so dropping it loses nothing.
        std::erase_if(allowances, [now](const auto& entry) { return entry.second.isFull(now); });
        nextSweep = now + std::chrono::minutes(1);
    }
    return allowances.try_emplace(address, rate).first->second.spend(1, now);
}

void AddressLimit::refund(const std::string& address) {
    const std::lock_guard lock(mutex);
    if (const auto found = allowances.find(address); found != allowances.end()) found->second.refund(1);
}

}  // namespace server
