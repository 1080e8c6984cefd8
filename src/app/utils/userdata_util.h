// The game's only door to the key-value store. A value of the wrong type reads as absent, and so does a
// number too large for anything the game counts, which keeps the arithmetic on stored values from
// overflowing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace app::userdata_util {

void save_int(std::string_view key, std::int64_t value);
void save_str(std::string_view key, std::string value);
void save_bool(std::string_view key, bool value);
void save_float(std::string_view key, float value);
void save_double(std::string_view key, double value);

std::int64_t get_int(std::string_view key, std::int64_t fallback = 0);
std::string get_str(std::string_view key, std::string fallback = "");
bool get_bool(std::string_view key, bool fallback = false);
float get_float(std::string_view key, float fallback = 0);
double get_double(std::string_view key, double fallback = 0);

// For a value that only makes sense from `least` to `most`: any other reads as absent.
int get_int_within(std::string_view key, int least, int most, int fallback);

// Adds to a counter that starts at 0.
void add_int(std::string_view key, std::int64_t amount);

}  // namespace app::userdata_util
