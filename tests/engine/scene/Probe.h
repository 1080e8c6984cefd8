// A node whose hooks a test fills in.
#pragma once

#include <functional>

#include "engine/scene/Scene.h"

template <class Base = engine::Node>
class Probe : public Base {
public:
    std::function<void()> entered = [] {};
    std::function<void()> exited = [] {};
    std::function<void()> framed = [] {};

private:
    void onEnter() override { entered(); }
    void onExit() override { exited(); }
    void onFrame(double /*seconds*/) override { framed(); }
};
