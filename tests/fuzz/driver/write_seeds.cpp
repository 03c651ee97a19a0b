#include "fuzz/target.h"

#include <filesystem>
#include <fstream>

/// Puts the target's seeds into the corpus folder, if that is the last argument and does not exist yet.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::filesystem::path corpus = (*argv)[*argc - 1];
    if (corpus.string().starts_with('-') || std::filesystem::exists(corpus)) return 0;
    std::filesystem::create_directories(corpus);
    int number = 0;
    for (const std::string& seed : fuzzSeeds()) {
        std::ofstream(corpus / ("seed" + std::to_string(++number)), std::ios::binary) << seed;
    }
    return 0;
}
