#include "services/record/profile_record.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using services::ProfileRecord;
    const auto record = ProfileRecord::fromBytes({reinterpret_cast<const char*>(data), size});
    // A hundred keys are written again well inside the reader's size limit.
    if (record && record->entries().size() <= 100 && ProfileRecord::fromBytes(record->toBytes()) != record)
        std::abort();
    return 0;
}
