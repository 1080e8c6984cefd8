// The first stage of reading a layout: its styles and the layout that it extends are worked in, which leaves
// a tree of fields. Each field still knows the file and the place where it was written.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/AssetFile.h"

namespace engine {

struct NodeSource {
    std::map<std::string, AssetValue, std::less<>> fields;
    std::vector<NodeSource> children;
};

struct LayoutSource {
    std::vector<std::string> sheets;
    NodeSource root;
};

// By its path without extension. Throws AssetError.
LayoutSource readLayoutSource(const std::string& path);

}  // namespace engine
