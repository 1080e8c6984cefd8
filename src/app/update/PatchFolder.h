// The hot-patch folder and the stored number of the patch in it. A folder and the store cannot be changed in
// one step, so the folder carries its number with it, and the store follows. It also carries the package
// version that the patch was made for, because a patch is made to go with that package's own files.
#pragma once

#include <string>
#include <string_view>

#include "app/update/SwappedFolder.h"

namespace app::PatchFolder {

SwappedFolder folder();

// What the publisher signs ahead of the archive. A signature over this line and the archive holds only for
// that number and that package version, so an archive cannot be passed off under another number.
std::string signedLine(std::string_view number, std::string_view version);

// Writes the number and the package version into a patch that is about to be swapped in.
bool label(const SwappedFolder& patch, std::string_view number, std::string_view version);
// Stores the number that the folder carries, if it carries one. Needs the configuration.
void storeNumber();

// Under another package version a patch would hide that package's own tables, layouts and art, so it is
// set aside until a patch for the running package arrives. A folder that names no version stays. Says
// whether there was a patch to set aside.
bool setAsideIfForAnotherPackage();
// Says whether there was a patch to set aside. Its number stays stored, so only a later one is fetched.
bool setAside();

}  // namespace app::PatchFolder
