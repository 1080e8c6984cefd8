// The actions that are made of other actions.
#include <algorithm>
#include <optional>

#include "engine/action/Action.h"
#include "engine/action/ActionList.h"

namespace engine::act {
namespace {

// Runs the steps one after another. `seconds` goes in as the time to spend and comes back as what
// is left, so a step that ends in mid-frame hands the rest to the next. With no steps it ends at
// once and leaves the time untouched.
class Sequence : public Action {
public:
    explicit Sequence(std::vector<ActionPtr> steps) : steps_(std::move(steps)) {}

    void start(Node& node) override { startStep(node, 0); }

    bool advance(Node& node, double& seconds) override {
        while (current_ < steps_.size()) {
            // A step can get the whole group stopped through the node's list. The check then keeps
            // the next step from being started, even if this one has just ended.
            if (!steps_[current_]->advance(node, seconds) || ActionList::isInterrupted(node)) return false;
            startStep(node, current_ + 1);
        }
        return true;
    }

private:
    void startStep(Node& node, std::size_t index) {
        current_ = index;
        if (index < steps_.size()) steps_[index]->start(node);
    }

    std::vector<ActionPtr> steps_;
    std::size_t current_ = 0;
};

class Together : public Action {
public:
    explicit Together(std::vector<ActionPtr> actions) {
        for (ActionPtr& action : actions) parts_.push_back({std::move(action)});
    }

    void start(Node& node) override {
        for (Part& part : parts_) {
            // Cleared so that Repeat can run the group again.
            part.ended = false;
            part.action->start(node);
        }
    }

    bool advance(Node& node, double& seconds) override {
        const double given = seconds;
        bool allEnded = true;
        for (Part& part : parts_) {
            if (part.ended) continue;
            double left = given;
            part.ended = part.action->advance(node, left);
            if (ActionList::isInterrupted(node)) return false;
            // Each part is given the full time, and the one that uses most of it decides what is
            // left: of 1.0 given, parts that leave 0.7 and 0.2 make it 0.2.
            seconds = std::min(seconds, left);
            allEnded = allEnded && part.ended;
        }
        return allEnded;
    }

private:
    struct Part {
        ActionPtr action;
        bool ended = false;
    };
    std::vector<Part> parts_;
};

class Repeat : public Action {
public:
    // Without `times`, for ever.
    Repeat(std::optional<int> times, ActionPtr action) : times_(times), action_(std::move(action)) {}

    void start(Node& node) override {
        round_ = 0;
        action_->start(node);
    }

    bool advance(Node& node, double& seconds) override {
        while (!times_ || round_ < *times_) {
            // Taken anew for each round, as one frame may hold several: of 0.5 seconds, two rounds
            // of 0.2 leave 0.1 for the third.
            const double given = seconds;
            if (!action_->advance(node, seconds) || ActionList::isInterrupted(node)) return false;
            // An endless repeat is not counted, so the counter cannot overflow.
            if (times_) ++round_;
            action_->start(node);
            // Rounds that take no time would never use up the frame.
            if (!times_ && given - seconds < kTimeTolerance) return false;
        }
        return true;
    }

private:
    std::optional<int> times_;
    int round_ = 0;
    ActionPtr action_;
};

}  // namespace

ActionPtr sequence(std::vector<ActionPtr> actions) {
    return std::make_unique<Sequence>(std::move(actions));
}

ActionPtr together(std::vector<ActionPtr> actions) {
    return std::make_unique<Together>(std::move(actions));
}

ActionPtr repeat(int times, ActionPtr action) {
    return std::make_unique<Repeat>(times, std::move(action));
}

ActionPtr forever(ActionPtr action) {
    return std::make_unique<Repeat>(std::nullopt, std::move(action));
}

}  // namespace engine::act
