// The actions that run on one node. Any of them may stop or start others, or itself, while it is advanced.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/action/Action.h"

namespace engine {

class ActionList {
public:
    // Actions added from now on, to any node, wait for the next step.
    static void beginStep();
    // Whether the action that is being advanced on the node has been stopped meanwhile.
    static bool isInterrupted(const Node& node);

    void add(ActionPtr action, int tag);
    // Those of a tag; without one, all.
    void stop(std::optional<int> tag = std::nullopt);
    std::size_t count(std::optional<int> tag = std::nullopt) const;

    // An action that throws is reported and dropped.
    void advance(Node& node, double seconds);

private:
    struct Entry {
        ActionPtr action;
        int tag;
        std::uint64_t addedInStep;
        bool started = false;
        bool over = false;

        bool matches(std::optional<int> wanted) const { return !over && (!wanted || tag == *wanted); }
    };

    void sweep();

    std::vector<Entry> entries_;
    // The entry being advanced. While there is one, entries are only marked as over, never erased.
    std::optional<std::size_t> current_;
};

}  // namespace engine
