// The one modal primitive: every window, message box and input box runs its own nested loop of
// draw, present, wait, dispatch until it is hidden.
#include <exception>

#include "forms/toolkit_impl.h"

namespace forms {

namespace {
// Keeps the window stack, the open menu and the mouse state consistent however a modal showing
// ends: normally, by the end of the program or the input, or by an error out of a handler.
class ModalFrame {
public:
    ModalFrame(Toolkit::Impl& tk, WindowState& w) : tk_(tk), w_(w), exceptions_(std::uncaught_exceptions()) {
        tk_.stack.push_back(&w_);
    }
    ~ModalFrame() {
        if (!tk_.stack.empty() && tk_.stack.back() == &w_) tk_.stack.pop_back();
        if (tk_.menuWindow == &w_) tk_.closeMenu();
        if (tk_.pressWindow == &w_) {
            tk_.pressWindow = nullptr;
            tk_.pressControl = -1;
            tk_.pressOnControlBox = false;
        }
        for (auto& c : w_.controls) c->close();
        // A showing that is unwound is over: the window is no longer on the screen.
        if (std::uncaught_exceptions() > exceptions_) w_.shown = false;
    }
    ModalFrame(const ModalFrame&) = delete;
    ModalFrame& operator=(const ModalFrame&) = delete;

private:
    Toolkit::Impl& tk_;
    WindowState& w_;
    int exceptions_;
};
}  // namespace

WindowState* Toolkit::Impl::active() const {
    for (auto it = stack.rbegin(); it != stack.rend(); ++it)
        if ((*it)->shown) return *it;
    return nullptr;
}

void Toolkit::Impl::showModal(WindowState& w, int firstFocus) {
    load(w);
    closeMenu();
    ModalFrame frame(*this, w);
    w.shown = true;
    if (firstFocus >= 0)
        setFocus(w, firstFocus);
    else
        focusFirst(w);
    while (w.shown) turn();
}

void Toolkit::Impl::hideWindow(WindowState& w) {
    w.shown = false;
    if (menuWindow == &w) closeMenu();
    for (auto& c : w.controls) c->close();
}

void Toolkit::Impl::turn() {
    draw();
    backend.present(screen);
    if (!posted.empty() && !runningPosted) {
        Handler handler = std::move(posted.front());
        posted.erase(posted.begin());
        runningPosted = true;
        try {
            handler();
        } catch (...) {
            runningPosted = false;
            throw;
        }
        runningPosted = false;
        return;
    }
    if (!idle.empty() && !backend.inputWaiting()) {
        // Taken out first: each runs once, and one may ask for more (they run at the next wait).
        std::vector<Handler> due = std::move(idle);
        idle.clear();
        for (Handler& handler : due) handler();
        return;  // drawn again, in case a handler showed something
    }
    dispatch(backend.nextEvent());
}

void Toolkit::Impl::dispatch(const InputEvent& e) {
    switch (e.type) {
        case EventType::Key:
            handleKey(e.key);
            break;
        case EventType::Mouse:
            handleMouse(e.mouse, e.timeMs);
            break;
        case EventType::Resize:
            break;  // drawn again on the next turn
        case EventType::Quit:
            throw InputEnded{};
    }
}

}  // namespace forms
