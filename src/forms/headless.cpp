// The scripted event source for tests. Times are fixed when a step is scripted, so a test knows
// exactly which presses count as a double click.
#include "forms/headless.h"
#include "text/utf8.h"

#include "forms/cell_screen.h"

namespace forms {

namespace {
// Time between two scripted events, and the pause after a whole click so that two separate
// clicks on the same cell never make a double click.
constexpr int StepMs = 10;
constexpr int AfterClickMs = 1000;
}  // namespace

HeadlessBackend& HeadlessBackend::push(InputEvent event) {
    event.timeMs = clock_;
    clock_ += StepMs;
    Step step;
    step.event = event;
    script_.push_back(std::move(step));
    return *this;
}

namespace {
// A scripted key: a character key for Char, with the modifiers given.
InputEvent KeyInput(KeyCode code, char32_t ch = 0, bool shift = false, bool alt = false, bool ctrl = false) {
    InputEvent e;
    e.type = EventType::Key;
    e.key.code = code;
    e.key.ch = ch;
    e.key.shift = shift;
    e.key.alt = alt;
    e.key.ctrl = ctrl;
    return e;
}
}  // namespace

HeadlessBackend& HeadlessBackend::key(KeyCode code, bool shift) { return push(KeyInput(code, 0, shift)); }

HeadlessBackend& HeadlessBackend::alt(char32_t letter) {
    return push(KeyInput(KeyCode::Char, letter, false, /*alt=*/true));
}

HeadlessBackend& HeadlessBackend::ctrl(char32_t letter) {
    return push(KeyInput(KeyCode::Char, letter, false, false, /*ctrl=*/true));
}

HeadlessBackend& HeadlessBackend::type(std::string_view utf8) {
    for (char32_t ch : text::DecodeUtf8(utf8)) push(KeyInput(KeyCode::Char, ch));
    return *this;
}

HeadlessBackend& HeadlessBackend::press(int row, int col) {
    InputEvent e;
    e.type = EventType::Mouse;
    e.mouse = MouseEvent{MouseKind::Press, row, col};
    return push(e);
}

HeadlessBackend& HeadlessBackend::release(int row, int col) {
    InputEvent e;
    e.type = EventType::Mouse;
    e.mouse = MouseEvent{MouseKind::Release, row, col};
    return push(e);
}

HeadlessBackend& HeadlessBackend::click(int row, int col) {
    press(row, col);
    release(row, col);
    clock_ += AfterClickMs;
    return *this;
}

HeadlessBackend& HeadlessBackend::doubleClick(int row, int col) {
    press(row, col);
    release(row, col);
    press(row, col);
    release(row, col);
    clock_ += AfterClickMs;
    return *this;
}

HeadlessBackend& HeadlessBackend::wheel(int row, int col, bool up) {
    InputEvent e;
    e.type = EventType::Mouse;
    e.mouse = MouseEvent{up ? MouseKind::WheelUp : MouseKind::WheelDown, row, col};
    return push(e);
}

HeadlessBackend& HeadlessBackend::wait(int ms) {
    clock_ += ms;
    return *this;
}

HeadlessBackend& HeadlessBackend::check(Check check) {
    Step step;
    step.check = std::move(check);
    script_.push_back(std::move(step));
    return *this;
}

HeadlessBackend& HeadlessBackend::then(std::function<void()> action) {
    Step step;
    step.action = std::move(action);
    script_.push_back(std::move(step));
    return *this;
}

void HeadlessBackend::present(const CellScreen& screen) { screen_ = screen; }

bool HeadlessBackend::inputWaiting() {
    if (script_.empty() || delivered_ >= maxEvents) return false;
    const Step& next = script_.front();
    return !next.action && !next.check;
}

InputEvent HeadlessBackend::nextEvent() {
    while (!script_.empty() && delivered_ < maxEvents) {
        Step step = std::move(script_.front());
        script_.pop_front();
        if (step.check) {
            step.check(screen_);
            continue;
        }
        ++delivered_;
        if (step.action) {
            step.action();
            // The action may have changed what is on the screen: have it drawn again so that a
            // following check sees the result.
            InputEvent redraw;
            redraw.type = EventType::Resize;
            redraw.timeMs = clock_;
            return redraw;
        }
        return step.event;
    }
    ++quitsGiven_;
    InputEvent quit;
    quit.type = EventType::Quit;
    quit.timeMs = clock_;
    return quit;
}

}  // namespace forms
