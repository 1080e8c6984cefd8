/*
 * Saves and reads typed values by key in the platform's store. Readers share one template, which
 * gives the fallback when the key has no value or one of another type. Whole numbers are kept
 * within the same limit on both ways, clamped when saved and refused when read. Floats travel as
 * doubles, so float and double readers see the same stored values.
 */
#include "app/utils/userdata_util.h"

#include <algorithm>
#include <limits>

#include "platform/System.h"

namespace app::userdata_util {
namespace {

constexpr std::int64_t kLargest = 1'000'000'000'000'000;

platform::Store& store() {
    return platform::System::get().store();
}

// The type must match exactly, as nothing is converted: a number saved with save_int gives
// get_double its fallback.
template <class T>
T get(std::string_view key, T fallback) {
    auto value = store().get(key);
    T* typed = value ? std::get_if<T>(&*value) : nullptr;
    return typed ? std::move(*typed) : std::move(fallback);
}

}  // namespace

void save_int(std::string_view key, std::int64_t value) {
    store().set(key, std::clamp(value, -kLargest, kLargest));
}

void save_str(std::string_view key, std::string value) {
    store().set(key, std::move(value));
}

void save_bool(std::string_view key, bool value) {
    store().set(key, value);
}

void save_float(std::string_view key, float value) {
    save_double(key, value);
}

void save_double(std::string_view key, double value) {
    store().set(key, value);
}

std::int64_t get_int(std::string_view key, std::int64_t fallback) {
    const std::int64_t value = get(key, fallback);
    // A stored number beyond the limit is not clamped but replaced by the fallback, which is
    // itself not checked.
    return value >= -kLargest && value <= kLargest ? value : fallback;
}

std::string get_str(std::string_view key, std::string fallback) {
    return get(key, std::move(fallback));
}

bool get_bool(std::string_view key, bool fallback) {
    return get(key, fallback);
}

float get_float(std::string_view key, float fallback) {
    constexpr double kMost = std::numeric_limits<float>::max();
    // The stored double may be larger than a float can hold, so it is clamped before it is
    // narrowed.
    return static_cast<float>(std::clamp(get_double(key, fallback), -kMost, kMost));
}

double get_double(std::string_view key, double fallback) {
    return get(key, fallback);
}

int get_int_within(std::string_view key, int least, int most, int fallback) {
    const std::int64_t value = get_int(key, fallback);
    // The range is checked on the 64-bit value, before the cast, so a large number cannot wrap
    // round into the range.
    return value >= least && value <= most ? static_cast<int>(value) : fallback;
}

void add_int(std::string_view key, std::int64_t amount) {
    // The stored part is within kLargest, so the sum fits in 64 bits unless the amount itself is
    // near their limit. save_int then holds the counter at kLargest.
    save_int(key, get_int(key) + amount);
}

}  // namespace app::userdata_util
