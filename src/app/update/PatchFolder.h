// The hot-patch folder and the stored number of the patch in it. A folder and the store cannot be changed in
// one step, so the folder carries its number with it, and the store follows.
#pragma once

#include <string>
#include <string_view>

#include "app/update/SwappedFolder.h"

namespace app::PatchFolder {

SwappedFolder folder();

// Writes the number into a patch that is about to be swapped in.
bool label(const SwappedFolder& patch, std::string_view number);
// Stores the number that the folder carries, if it carries one. Needs the configuration.
void storeNumber();

// Says whether there was a patch to set aside. Its number stays stored, so only a later one is fetched.
bool setAside();

}  // namespace app::PatchFolder
