/*
 * Advances a node's actions one by one while letting them change the list they are in. Stopping
 * marks an entry as over; erasing is left to sweep(), which runs at once when nothing is being
 * advanced and otherwise after the loop. A step counter shared by all lists holds an action back
 * during the step it was added in.
 */
#include "engine/action/ActionList.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "platform/Errors.h"

namespace engine {
namespace {

std::uint64_t presentStep = 0;

}  // namespace

void ActionList::beginStep() {
    ++presentStep;
}

bool ActionList::isInterrupted(const Node& node) {
    const ActionList* list = node.actions_.get();
    return list && list->current_ && list->entries_[*list->current_].over;
}

void ActionList::add(ActionPtr action, int tag) {
    entries_.push_back({std::move(action), tag, presentStep});
}

void ActionList::stop(std::optional<int> tag) {
    for (Entry& entry : entries_) {
        if (entry.matches(tag)) entry.over = true;
    }
    if (!current_) sweep();
}

std::size_t ActionList::count(std::optional<int> tag) const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                  [tag](const Entry& entry) { return entry.matches(tag); }));
}

void ActionList::advance(Node& node, double seconds) {
    // By index, and with no reference kept across a call: an action may add entries.
    for (std::size_t index = 0; index < entries_.size() && node.isRunning(); ++index) {
        if (entries_[index].over || entries_[index].addedInStep == presentStep) continue;
        current_ = index;
        // The entry may move when the vector grows, but the action it owns stays put, so this
        // reference outlives an add().
        Action& action = *entries_[index].action;
        const bool started = std::exchange(entries_[index].started, true);
        // Stays true if the action throws, which gets it dropped.
        bool ended = true;
        platform::guarded([&] {
            if (!started) action.start(node);
            double left = seconds;
            ended = action.advance(node, left);
        });
        if (ended) entries_[index].over = true;
    }
    if (std::exchange(current_, std::nullopt)) sweep();
}

void ActionList::sweep() {
    std::erase_if(entries_, [](const Entry& entry) { return entry.over; });
}

}  // namespace engine
