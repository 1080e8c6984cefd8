// quembry-fuzz --target=NAME [libFuzzer's options]; scripts/fuzz runs it.
#include <algorithm>
#include <cstdlib>

#include <fmt/core.h>

#include "fuzz/JsonMutator.h"
#include "fuzz/Targets.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

// One run of the whole game is slow, so each tries several changes at once.
constexpr int kMostChanges = 4;

// Set by LLVMFuzzerInitialize, which exits when no name matches, so the other callbacks use it
// unchecked. It points into the list from fuzz::targets(), which must outlive the run.
const fuzz::Target* target = nullptr;

std::string_view textOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// 0 when it does not fit.
std::size_t put(const fuzz::json& value, std::uint8_t* data, std::size_t maxSize) {
    const std::string text = value.dump();
    return text.size() <= maxSize ? text.copy(reinterpret_cast<char*>(data), maxSize) : 0;
}

}  // namespace

extern "C" {

int LLVMFuzzerInitialize(int* argc, char*** argv) {
    for (const fuzz::Target& each : fuzz::targets()) {
        if (std::count(*argv, *argv + *argc, fmt::format("--target={}", each.name)) > 0) target = &each;
    }
    if (target != nullptr) return 0;
    fmt::print(stderr, "Name a folder of tests/fuzz/cases with --target=NAME.\n");
    std::exit(1);
}

// An exception counts as a finding: the abort makes libFuzzer stop and save the input.
int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) try {
    target->run(textOf(data, size));
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "FINDING: {}\n", error.what());
    std::abort();
}

// Changes the case as JSON in jsonShare of ten draws, and otherwise as plain bytes. Input that is
// no list or record, and a result that does not fit, also end in the byte mutation. put writes
// nothing when the text is too long, so the data is still the original then.
std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                    unsigned seed) {
    app::rules::Random random(seed);
    if (random.between(1, 10) <= target->jsonShare) {
        if (fuzz::json value = fuzz::parseCase(textOf(data, size)); value.is_structured()) {
            for (int left = random.between(1, kMostChanges); left > 0; --left) fuzz::mutate(value, random);
            if (const std::size_t newSize = put(value, data, maxSize)) return newSize;
        }
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}

// Merges the second case into a parsed copy of the first. Both must be records; 0 tells libFuzzer
// that there is no result, here also when the merged text is too long.
std::size_t LLVMFuzzerCustomCrossOver(const std::uint8_t* first, std::size_t firstSize,
                                      const std::uint8_t* second, std::size_t secondSize, std::uint8_t* out,
                                      std::size_t maxSize, unsigned seed) {
    app::rules::Random random(seed);
    fuzz::json value = fuzz::parseCase(textOf(first, firstSize));
    const fuzz::json other = fuzz::parseCase(textOf(second, secondSize));
    if (!value.is_object() || !other.is_object()) return 0;
    fuzz::crossOver(value, other, random);
    return put(value, out, maxSize);
}
}
