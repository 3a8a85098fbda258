// The public face of the toolkit: windows by name and controls resolved to their handles.
#include "forms/toolkit.h"

#include <algorithm>
#include <stdexcept>

#include "forms/control.h"
#include "forms/toolkit_impl.h"

namespace forms {

// The destructor is defaulted in this file, not in the header, because unique_ptr needs the
// complete Impl to delete it and the header only declares that type.
Toolkit::Toolkit(Backend& backend, DirectorySource& directories)
    : impl_(std::make_unique<Impl>(backend, directories)) {}

Toolkit::~Toolkit() = default;

// --- set-up ----------------------------------------------------------------------------------

void Toolkit::define(WindowDef def) {
    // Checked before anything is built, so a second definition of a name throws and leaves the
    // first in place.
    if (impl_->windows.count(def.name)) throw std::logic_error("window defined twice: " + def.name);
    auto w = std::make_unique<WindowState>();
    // The control definitions are taken out here and each is later moved into a Control, so the
    // definition the window keeps has an empty control list.
    std::vector<ControlDef> controls = std::move(def.controls);
    def.controls.clear();
    // A label that names a field no control of the window is would reach nothing.
    for (const ControlDef& c : controls) {
        if (c.accessFor.empty()) continue;
        // Searches the whole list, so a label may name a control that comes after it. A throw here
        // comes before the window is stored, so none of the definition remains.
        const bool found = std::any_of(controls.begin(), controls.end(),
                                       [&](const ControlDef& t) { return t.name == c.accessFor; });
        if (!found) throw UnknownControl("label " + c.name + " of window " + def.name + " names no control " + c.accessFor);
    }
    w->def = std::move(def);
    // MakeControl is given the window with its definition already in place. The window lives on
    // the heap, so its address stays the same when the pointer moves into the map below.
    for (ControlDef& c : controls) w->controls.push_back(MakeControl(std::move(c), *w, *impl_));
    // A copy serves as the map key, because the definition must keep its own name for
    // activeWindow() to return.
    std::string name = w->def.name;
    impl_->windows.emplace(std::move(name), std::move(w));
}

void Toolkit::on(std::string_view window, std::string_view control, Event event, Handler handler) {
    impl_->checkHandlerTarget(impl_->window(window), control, event);
    // The key holds no element index, so the elements of a control array share one handler, which
    // tells them apart by eventIndex(). Registering the same window, control and event again
    // replaces the earlier handler.
    impl_->handlers[{std::string(window), std::string(control), event}] = std::move(handler);
}

void Toolkit::onKey(std::string_view window, KeyCode key, Handler handler) {
    impl_->window(window);  // throws for a window that is not defined
    impl_->keyHandlers[{std::string(window), key}] = std::move(handler);
}

void Toolkit::setDesktopHint(int row, std::string text) { impl_->desktopHints[row] = std::move(text); }

void Toolkit::post(Handler handler) { impl_->posted.push_back(std::move(handler)); }

void Toolkit::whenIdle(Handler handler) { impl_->idle.push_back(std::move(handler)); }

// --- windows ---------------------------------------------------------------------------------

void Toolkit::load(std::string_view window) { impl_->load(impl_->window(window)); }

bool Toolkit::isLoaded(std::string_view window) const { return impl_->window(window).loaded; }

void Toolkit::showModal(std::string_view window) { impl_->showModal(impl_->window(window)); }

void Toolkit::hide(std::string_view window) { impl_->hideWindow(impl_->window(window)); }

bool Toolkit::isShown(std::string_view window) const { return impl_->window(window).shown; }

void Toolkit::setCaption(std::string_view window, std::string caption) {
    impl_->window(window).def.caption = std::move(caption);
}

std::string Toolkit::caption(std::string_view window) const { return impl_->window(window).def.caption; }

// --- controls --------------------------------------------------------------------------------

Control& Toolkit::resolve(std::string_view window, std::string_view name, int index, ControlKind kind) {
    Control& c = impl_->control(impl_->window(window), name, index);
    // control<Handle>() passes Handle::Kind, so a typed handle is only made over a control of its
    // own kind: textBox() on the name of a list box throws here.
    if (c.def.kind != kind) throw WrongKind(c.fullName() + " is " + KindName(c.def.kind) + ", not " + KindName(kind));
    return c;
}

MenuItem Toolkit::menuItem(std::string_view window, std::string_view name) {
    WindowState& w = impl_->window(window);
    // Menus are searched before controls, so a menu wins where both have the name.
    if (MenuDef* m = impl_->findMenu(w, name)) return MenuItem(*impl_, w, *m);
    Control& c = impl_->control(w, name, -1);  // throws for a name the window does not hold
    throw WrongKind(c.fullName() + " is " + KindName(c.def.kind) + ", not a menu item");
}

// --- boxes -----------------------------------------------------------------------------------

MsgResult Toolkit::messageBox(std::string text, std::string title, MsgButtons buttons, MsgResult defaultButton) {
    return impl_->messageBox(text, title, buttons, defaultButton);
}

std::string Toolkit::inputBox(std::string prompt, std::string title) { return impl_->inputBox(prompt, title); }

// --- running ---------------------------------------------------------------------------------

int Toolkit::run(std::string_view startWindow) {
    // Looked up outside the try: an undefined start window reaches the caller as UnknownControl,
    // not as a status.
    WindowState& w = impl_->window(startWindow);
    try {
        impl_->showModal(w);
        return 0;
    } catch (const ProgramEnd& end) {
        // The exception has unwound every nested modal showing on its way here: endProgram(3) in a
        // message box's caller makes run() return 3. ProgramEnd does not derive from
        // std::exception, so a handler that catches only that type lets it pass.
        return end.status;
    } catch (const InputEnded&) {
        return InputEndedStatus;
    }
}

void Toolkit::endProgram(int status) { throw ProgramEnd{status}; }

bool Toolkit::endRequested() { return impl_->backend.endRequested(); }

const CellScreen& Toolkit::screen() {
    // The result refers to the toolkit's own screen, which a later draw may change; copy it to
    // compare two states.
    impl_->draw();
    return impl_->screen;
}

std::string Toolkit::activeWindow() const {
    WindowState* w = impl_->active();
    return w ? w->def.name : std::string();
}

std::string Toolkit::focusedControl() const {
    WindowState* w = impl_->active();
    Control* c = w ? w->focused() : nullptr;
    return c ? c->def.name : std::string();
}

int Toolkit::focusedIndex() const {
    WindowState* w = impl_->active();
    Control* c = w ? w->focused() : nullptr;
    // -1 stands for a plain control as well as for no focus; focusedControl() is empty when
    // nothing has the focus.
    return c ? c->def.index : -1;
}

int Toolkit::eventIndex() const { return impl_->eventIndex; }

}  // namespace forms
