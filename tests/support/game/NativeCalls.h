// Bridge calls as text that a test can compare: `Class.method(a, [b, c], <reply>)`, and on iOS with the
// arguments' names, in their alphabetical order. A text is quoted, so that it differs from a number.
#pragma once

#include <string>
#include <vector>

#include "phone/StandInPhone.h"

std::vector<std::string> spell(const std::vector<phone::Call>& calls);
// Only the methods' names.
std::vector<std::string> methodsOf(const std::vector<phone::Call>& calls);
// Android's analytics events among them, each as `Name [key@value, ...] sum`, without the prefix that they
// share.
std::vector<std::string> eventsOf(const std::vector<phone::Call>& calls);
// The function that the last call of this method handed to the phone, for a test that answers in its place.
platform::NativeCallback callbackOf(const std::vector<phone::Call>& calls, const std::string& method);
