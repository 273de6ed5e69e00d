#pragma once

#include <functional>

// Shows the busy cursor for its lifetime. The windows install a hook that first paints the
// active window; without one, the application's override cursor is used when there is a GUI.
class BusyCursor
{
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

// Called when a busy period starts and ends; empty functions restore the plain cursor change.
void SetBusyHooks(std::function<void()> begin, std::function<void()> end);
