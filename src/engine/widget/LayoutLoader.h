// Builds node trees from layout files (docs/asset-formats.md).
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/scene/Node.h"

namespace engine {

// A layout is missing or malformed. The message names the file, and the node and field where there is one.
class LayoutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// By its path without extension, such as "ui/main/main_View". The sheets that it lists are loaded and stay
// loaded. Throws LayoutError.
std::unique_ptr<Node> loadLayout(const std::string& path);

}  // namespace engine
