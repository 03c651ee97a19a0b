#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace server {

using Clock = std::chrono::steady_clock;

struct Rate {
    double perSecond;
    /// How much can be saved up and spent at once.
    double burst;
};

/// A token bucket, which starts full.
class Allowance {
public:
    explicit Allowance(Rate rate) : rate(rate), left(rate.burst) {}

    /// False, and nothing is spent, if there is not that much left.
    bool spend(double amount, Clock::time_point now);
    void refund(double amount) { left += amount; }
    bool isFull(Clock::time_point now) const { return leftAt(now) >= rate.burst; }

private:
    double leftAt(Clock::time_point now) const;

    Rate rate;
    double left;
    Clock::time_point lastSpent;
};

/// An allowance for each network address. Any thread may use it.
class AddressLimit {
public:
    explicit AddressLimit(Rate rate) : rate(rate) {}

    bool spend(const std::string& address, Clock::time_point now = Clock::now());
    void refund(const std::string& address);

private:
    Rate rate;
    std::mutex mutex;
    std::unordered_map<std::string, Allowance> allowances;
    Clock::time_point nextSweep;
};

}  // namespace server
