#pragma once
// The headless backend: a scripted event source and a virtual screen for tests. The script is a
// queue of input events and check points; when it runs out, the run ends with a Quit event.
#include <deque>
#include <functional>
#include <string>

#include "forms/backend.h"

namespace forms {

class HeadlessBackend : public Backend {
public:
    using Check = std::function<void(const CellScreen&)>;

    // Script building; each returns *this so steps chain.
    HeadlessBackend& key(KeyCode code, bool shift = false);
    HeadlessBackend& alt(char32_t letter);       // Alt+letter
    HeadlessBackend& ctrl(char32_t letter);      // Ctrl+letter
    HeadlessBackend& type(std::string_view utf8);  // one Char key per code point
    HeadlessBackend& click(int row, int col);        // press and release at a screen cell
    HeadlessBackend& doubleClick(int row, int col);  // two clicks in quick succession
    HeadlessBackend& press(int row, int col);
    HeadlessBackend& release(int row, int col);
    HeadlessBackend& wheel(int row, int col, bool up);
    HeadlessBackend& wait(int ms);               // advances the virtual clock
    HeadlessBackend& check(Check check);         // runs when reached, with the screen as drawn
    HeadlessBackend& then(std::function<void()> step);  // runs when reached

    // Backend
    void present(const CellScreen& screen) override;
    InputEvent nextEvent() override;
    // The next step of the script is an input event: a then() or check() step, or the end of the
    // script, is where the program would wait.
    bool inputWaiting() override;

    const CellScreen& screen() const { return screen_; }
    bool scriptDone() const { return script_.empty(); }
    int eventsDelivered() const { return delivered_; }
    // Safety net against a loop that never ends: after this many events, only Quit is returned.
    int maxEvents = 100000;
    // What endRequested answers: a test sets it where a terminating signal would have come.
    bool terminationPending = false;
    bool endRequested() override { return terminationPending; }

private:
    struct Step {
        InputEvent event;
        std::function<void()> action;  // set for then() steps
        Check check;                   // set for check() steps
        int waitMs = 0;
    };
    HeadlessBackend& push(InputEvent event);
    std::deque<Step> script_;
    CellScreen screen_;
    std::int64_t clock_ = 1000;
    int delivered_ = 0;
    int quitsGiven_ = 0;
};

}  // namespace forms
