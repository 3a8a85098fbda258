#pragma once
// What the toolkit needs from a screen and a keyboard: the terminal backend (ncurses) and the
// headless backend (tests) implement it.
#include "forms/cell_screen.h"
#include "forms/events.h"

namespace forms {

class Backend {
public:
    virtual ~Backend() = default;
    // Shows the screen as drawn; called once per loop turn before waiting for input.
    virtual void present(const CellScreen& screen) = 0;
    // Waits for the next input event, blocking without using the CPU. Returns EventType::Quit when
    // no input will ever come again.
    virtual InputEvent nextEvent() = 0;
    // Whether nextEvent has an event to give without waiting (keys typed ahead); looked at only
    // when the toolkit has work for the first wait (Toolkit::whenIdle).
    virtual bool inputWaiting() { return false; }
    // Whether the program has been asked to end (a terminating signal waits to be acted on at
    // the next wait for input): a long step of work that has written nothing yet may stop early.
    virtual bool endRequested() { return false; }
};

}  // namespace forms
