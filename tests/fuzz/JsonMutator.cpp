/*
 * Changes parsed cases in place. mutate gathers pointers to the values at every depth, picks one
 * and changes its content, its type or its text; crossOver walks two cases side by side and takes
 * values over from the second. The choices come from the given Random, while damage to bytes is
 * left to libFuzzer. Damaged bytes go back in through textOfBytes, because dump throws on a string
 * that is not UTF-8.
 */
#include "fuzz/JsonMutator.h"

#include <vector>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace fuzz {
namespace {

using app::rules::Random;

// The pointers hold only until a container among them changes, so mutate makes a single change and
// then drops the list.
void collect(json& value, std::vector<json*>& values) {
    if (!value.is_structured()) return;
    for (json& child : value) {
        values.push_back(&child);
        collect(child, values);
    }
}

json extreme(Random& random) {
    static const json extremes = json::parse(R"([
        null, true, false, [], {}, [[]], "", "0", "1", "-1", "A", "<deep>", "<long>", "\u0000", "\u00ff",
        0, 1, 2, 3, -1, 6, 7, 8, 9, 19, 20, 26, 27, 99, 999, 1000, 1001, 9999, 1000000, 1000000000, -1000000000,
        2147483647, 2147483648, -2147483648, 4294967297, 1000000000000000, -1000000000000000,
        9223372036854775807, -9223372036854775808, 18446744073709551615, 0.5, 1e-320, 1e38, 1e308, -1e308])");
    return extremes[random.index(extremes.size())];
}

// libFuzzer's own mutations bring in the dictionary, and the values that it has seen the game compare.
std::string mutated(std::string bytes) {
    const std::size_t size = bytes.size();
    // The 32 spare bytes leave room for insertions, even into an empty text. The second resize
    // cuts the result to the size that was returned.
    bytes.resize(size + 32);
    bytes.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(bytes.data()), size, bytes.size()));
    return bytes;
}

json damagedAsText(const json& value) {
    return textOfBytes(mutated(value.is_string() ? value.get<std::string>() : value.dump()));
}

json nearby(const json& number, Random& random) {
    constexpr std::int64_t kSteps[] = {1, 1, 2, 10, 3600, 86'400, 864'000};
    const auto step =
        static_cast<std::uint64_t>(kSteps[random.index(std::size(kSteps))] * random.between(-2, 2));
    // Added as unsigned, where overflow wraps instead of being undefined: the largest 64-bit
    // integer plus 1 becomes the smallest.
    return static_cast<std::int64_t>(number.get<std::uint64_t>() + step);
}

void changeLetter(std::string& word, Random& random) {
    const char letter = static_cast<char>(random.between('A', 'Z'));
    // Removes no or one letter and puts in none or one, so this inserts, deletes, swaps or does
    // nothing. The position may be the end, which also makes an empty word valid.
    word.replace(random.index(word.size() + 1), random.index(2), random.index(2), letter);
}

// The container must not be empty, which changeInKind checks.
void reshape(json& container, Random& random) {
    const auto entry =
        std::next(container.begin(), static_cast<std::ptrdiff_t>(random.index(container.size())));
    // Copied first, because inserting into the list can move the entry.
    const json copy = *entry;
    if (random.between(0, 1) == 0) {
        container.erase(entry);
    } else if (container.is_array()) {
        // Adds 1, 2, 4, 8 or 16 copies.
        container.insert(container.end(), std::size_t{1} << random.between(0, 4), copy);
    } else {
        container[textOfBytes(mutated(entry.key())).get<std::string>()] = copy;
    }
}

void changeInKind(json& value, Random& random) {
    if (value.is_boolean()) {
        value = !value.get<bool>();
    } else if (value.is_number_integer()) {
        value = nearby(value, random);
    } else if (value.is_string() && random.between(0, 1) == 0) {
        std::string word = value.get<std::string>();
        changeLetter(word, random);
        value = textOfBytes(word);
    } else if (value.is_structured() && !value.empty()) {
        reshape(value, random);
    } else {
        value = damagedAsText(value);
    }
}

}  // namespace

void mutate(json& root, Random& random) {
    std::vector<json*> values{&root};
    collect(root, values);
    json& value = *values[random.index(values.size())];
    // The root only ever changes in kind: without it there is no case left.
    const int choice = &value == &root ? 0 : random.between(0, 9);
    if (choice < 4) {
        changeInKind(value, random);
    } else if (choice < 8) {
        value = extreme(random);
    } else if (choice == 8) {
        // The copy is complete before the value is overwritten, so the chosen one may contain this
        // value or lie inside it.
        value = json(*values[random.index(values.size())]);
    } else {
        value = damagedAsText(value);
    }
}

// Records are merged name by name. Where either side is something else, such as a list, the
// other's value replaces it whole in one of three draws. A name that only the other has is added
// in one of two, and no name is removed.
void crossOver(json& root, const json& other, Random& random) {
    if (!root.is_object() || !other.is_object()) {
        if (random.between(0, 2) == 0) root = other;
        return;
    }
    for (const auto& entry : other.items()) {
        if (root.contains(entry.key())) {
            crossOver(root[entry.key()], entry.value(), random);
        } else if (random.between(0, 1) == 0) {
            root[entry.key()] = entry.value();
        }
    }
}

}  // namespace fuzz
