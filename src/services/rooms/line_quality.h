#pragma once

namespace services {

/// A bad connection to simulate, for trying co-op on one machine.
struct LineQuality {
    /// Added to the round trip, half each way, and so also to a call between two such peers.
    int delayMs = 0;
    /// Of the datagrams in each direction.
    float lossPercent = 0;
};

}  // namespace services
