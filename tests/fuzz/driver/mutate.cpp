// Runs a fuzz target without libFuzzer: on its seeds, then on the same mutations of them every time.

#include "fuzz/target.h"

#include <array>
#include <cstdlib>
#include <random>

namespace {

class Mutator {
public:
    std::size_t below(std::size_t bound) { return random() % bound; }

    void mutate(std::string& input, const std::string& donor) {
        constexpr std::array<char, 5> edges{0, 1, '\x7f', '\x80', '\xff'};
        const std::size_t at = below(input.size() + 1);
        const std::size_t length = 1 + below(16);
        switch (below(6)) {
            case 0: input.replace(at, 1, 1, static_cast<char>(below(256))); break;
            case 1: input.replace(at, 1, 1, static_cast<char>(input[at] ^ (1 << below(8)))); break;
            case 2: input.replace(at, 4, 4, edges[below(edges.size())]); break;
            case 3: input.erase(at, length); break;
            case 4: input.insert(at, donor, below(donor.size() + 1), length); break;
            default: input.replace(at, input.npos, donor, below(donor.size() + 1));
        }
    }

private:
    std::mt19937 random{1};
};

void run(const std::string& input) {
    // In a block of exactly its size, so that a sanitizer sees a read past the end.
    const std::vector<std::uint8_t> bytes(input.begin(), input.end());
    LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> seeds = fuzzSeeds();
    if (argc != 2 || seeds.empty()) return EXIT_FAILURE;
    for (const std::string& seed : seeds) run(seed);

    Mutator mutator;
    for (int left = std::stoi(argv[1]); left > 0; --left) {
        std::string input = seeds[mutator.below(seeds.size())];
        for (std::size_t changes = 1 + mutator.below(3); changes > 0; --changes) {
            mutator.mutate(input, seeds[mutator.below(seeds.size())]);
        }
        run(input);
    }
}
