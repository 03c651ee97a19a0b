/*
 * Feeds arbitrary bytes to the record reader and aborts when a record that it accepts does not
 * survive being written and read again.
 */
#include "services/record/profile_record.h"

#include "fuzz/target.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using services::ProfileRecord;
    const auto record = ProfileRecord::fromBytes({reinterpret_cast<const char*>(data), size});
    // A hundred keys are written again well inside the reader's size limit.
    if (record && record->entries().size() <= 100 && ProfileRecord::fromBytes(record->toBytes()) != record)
        std::abort();
    return 0;
}

std::vector<std::string> fuzzSeeds() {
    services::ProfileRecord record;
    // Written before a key is set, so one seed has no entries and the other has three.
    const std::string empty = record.toBytes();
    for (const char* key : {"myCoin", "mapID", "stageScore1"}) record.setInt(key, 120);
    return {empty, record.toBytes()};
}
