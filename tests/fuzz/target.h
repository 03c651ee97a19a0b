#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

/// Every fuzz target defines these two. It aborts on a fault that would not crash by itself.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

/// At least one well-formed input for the mutations to start from.
std::vector<std::string> fuzzSeeds();
