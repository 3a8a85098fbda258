// The public face of the toolkit: every call names its window (loading it first) and control,
// and hands over to the part of the inner state that does the work.
#include "forms/toolkit.h"

#include <stdexcept>

#include "forms/toolkit_impl.h"

namespace forms {

namespace {
[[noreturn]] void WrongKind(const WindowState& w, const ControlState& c, const char* what) {
    throw std::logic_error(w.def.name + "." + c.def.name + " is not " + what);
}

bool IsRowList(const ControlState& c) {
    return c.def.kind == ControlKind::ListBox || c.def.kind == ControlKind::FileList ||
           c.def.kind == ControlKind::DirList || c.def.kind == ControlKind::DriveList;
}
}  // namespace

Toolkit::Toolkit(Backend& backend, DirectorySource& directories)
    : impl_(std::make_unique<Impl>(backend, directories)) {}

Toolkit::~Toolkit() = default;

// --- set-up ----------------------------------------------------------------------------------

void Toolkit::define(WindowDef def) {
    if (impl_->windows.count(def.name)) throw std::logic_error("window defined twice: " + def.name);
    auto w = std::make_unique<WindowState>();
    for (auto& c : def.controls) {
        ControlState state;
        state.def = std::move(c);
        w->controls.push_back(std::move(state));
    }
    def.controls.clear();
    w->def = std::move(def);
    std::string name = w->def.name;
    impl_->windows.emplace(std::move(name), std::move(w));
}

void Toolkit::on(std::string_view window, std::string_view control, Event event, Handler handler) {
    impl_->checkHandlerTarget(impl_->windowNoLoad(window), control, event);
    impl_->handlers[{std::string(window), std::string(control), event}] = std::move(handler);
}

void Toolkit::onKey(std::string_view window, KeyCode key, Handler handler) {
    impl_->windowNoLoad(window);  // throws for a window that is not defined
    impl_->keyHandlers[{std::string(window), key}] = std::move(handler);
}

void Toolkit::setDesktopHint(int row, std::string text) { impl_->desktopHints[row] = std::move(text); }

// --- windows ---------------------------------------------------------------------------------

void Toolkit::load(std::string_view window) { impl_->window(window); }

bool Toolkit::isLoaded(std::string_view window) const { return impl_->windowNoLoad(window).loaded; }

void Toolkit::showModal(std::string_view window) { impl_->showModal(impl_->window(window)); }

void Toolkit::hide(std::string_view window) { impl_->hideWindow(impl_->window(window)); }

bool Toolkit::isShown(std::string_view window) { return impl_->windowNoLoad(window).shown; }

void Toolkit::setCaption(std::string_view window, std::string caption) {
    impl_->window(window).def.caption = std::move(caption);
}

std::string Toolkit::caption(std::string_view window) { return impl_->window(window).def.caption; }

// --- controls --------------------------------------------------------------------------------

std::string Toolkit::text(std::string_view window, std::string_view control, int index) {
    WindowState& w = impl_->window(window);
    ControlState* c = impl_->findControl(w, control, index);
    if (!c) {
        if (MenuDef* m = index < 0 ? impl_->findMenu(w, control) : nullptr) return m->caption;
        impl_->control(w, control, index);  // throws
    }
    switch (c->def.kind) {
        case ControlKind::ListBox:
        case ControlKind::FileList:
            return c->index >= 0 ? c->items[static_cast<std::size_t>(c->index)] : std::string();
        case ControlKind::DirList:
            return c->path;
        case ControlKind::DriveList:
            return c->drive;
        default:
            return c->def.text;
    }
}

void Toolkit::setText(std::string_view window, std::string_view control, std::string text, int index) {
    WindowState& w = impl_->window(window);
    ControlState* c = impl_->findControl(w, control, index);
    if (!c) {
        if (MenuDef* m = index < 0 ? impl_->findMenu(w, control) : nullptr) {
            m->caption = std::move(text);
            return;
        }
        impl_->control(w, control, index);  // throws
    }
    switch (c->def.kind) {
        case ControlKind::TextBox:
            impl_->textBoxSet(w, *c, std::move(text));
            break;
        case ControlKind::DriveList:
            impl_->driveSet(w, *c, std::move(text));
            break;
        case ControlKind::DirList:
            impl_->dirSet(w, *c, std::move(text));
            break;
        case ControlKind::ListBox:
        case ControlKind::FileList:
            WrongKind(w, *c, "a control with a settable text");
        default:
            c->def.text = std::move(text);
            break;
    }
}

void Toolkit::setVisible(std::string_view window, std::string_view control, bool visible, int index) {
    WindowState& w = impl_->window(window);
    ControlState* c = impl_->findControl(w, control, index);
    if (!c) {
        if (MenuDef* m = index < 0 ? impl_->findMenu(w, control) : nullptr) {
            m->visible = visible;
            if (impl_->menuWindow == &w) impl_->closeMenu();
            return;
        }
        impl_->control(w, control, index);  // throws
    }
    c->def.visible = visible;
    int at = static_cast<int>(c - w.controls.data());
    if (!visible && w.focus == at) {
        // The focus leaves a control that is hidden: on to the next one, if any.
        impl_->moveFocus(w, true);
        if (w.focus == at) impl_->setFocus(w, -1);
    }
}

bool Toolkit::visible(std::string_view window, std::string_view control, int index) {
    WindowState& w = impl_->window(window);
    if (ControlState* c = impl_->findControl(w, control, index)) return c->def.visible;
    if (MenuDef* m = index < 0 ? impl_->findMenu(w, control) : nullptr) return m->visible;
    return impl_->control(w, control, index).def.visible;  // throws
}

void Toolkit::addItem(std::string_view window, std::string_view control, std::string text, int at) {
    WindowState& w = impl_->window(window);
    ControlState& c = impl_->control(w, control, -1);
    if (c.def.kind != ControlKind::ListBox) WrongKind(w, c, "a list box");
    Impl::listAdd(c, std::move(text), at);
}

void Toolkit::removeItem(std::string_view window, std::string_view control, int at) {
    WindowState& w = impl_->window(window);
    ControlState& c = impl_->control(w, control, -1);
    if (c.def.kind != ControlKind::ListBox) WrongKind(w, c, "a list box");
    Impl::listRemove(c, at);
}

void Toolkit::clearItems(std::string_view window, std::string_view control) {
    WindowState& w = impl_->window(window);
    ControlState& c = impl_->control(w, control, -1);
    if (c.def.kind != ControlKind::ListBox) WrongKind(w, c, "a list box");
    Impl::listClear(c);
}

int Toolkit::itemCount(std::string_view window, std::string_view control) {
    WindowState& w = impl_->window(window);
    ControlState& c = impl_->control(w, control, -1);
    if (!IsRowList(c)) WrongKind(w, c, "a list");
    return static_cast<int>(c.items.size());
}

std::string Toolkit::item(std::string_view window, std::string_view control, int at) {
    WindowState& w = impl_->window(window);
    ControlState& c = impl_->control(w, control, -1);
    if (!IsRowList(c)) WrongKind(w, c, "a list");
    if (at < 0 || at >= static_cast<int>(c.items.size())) return {};
    // A directory list's rows stand for full paths.
    if (c.def.kind == ControlKind::DirList) return c.rowPaths[static_cast<std::size_t>(at)];
    return c.items[static_cast<std::size_t>(at)];
}

int Toolkit::listIndex(std::string_view window, std::string_view control) {
    WindowState& w = impl_->window(window);
    ControlState& c = impl_->control(w, control, -1);
    if (!IsRowList(c)) WrongKind(w, c, "a list");
    return c.index;
}

void Toolkit::setListIndex(std::string_view window, std::string_view control, int row) {
    WindowState& w = impl_->window(window);
    ControlState& c = impl_->control(w, control, -1);
    if (c.def.kind != ControlKind::ListBox && c.def.kind != ControlKind::FileList)
        WrongKind(w, c, "a list box or file list");
    Impl::listSetIndex(c, row);
}

std::string Toolkit::drive(std::string_view window, std::string_view control) {
    WindowState& w = impl_->window(window);
    ControlState& c = impl_->control(w, control, -1);
    if (c.def.kind != ControlKind::DriveList) WrongKind(w, c, "a drive list");
    return c.drive;
}

void Toolkit::setDrive(std::string_view window, std::string_view control, std::string drive) {
    WindowState& w = impl_->window(window);
    ControlState& c = impl_->control(w, control, -1);
    if (c.def.kind != ControlKind::DriveList) WrongKind(w, c, "a drive list");
    impl_->driveSet(w, c, std::move(drive));
}

std::string Toolkit::path(std::string_view window, std::string_view control) {
    WindowState& w = impl_->window(window);
    ControlState& c = impl_->control(w, control, -1);
    if (c.def.kind != ControlKind::DirList && c.def.kind != ControlKind::FileList)
        WrongKind(w, c, "a directory or file list");
    return c.path;
}

void Toolkit::setPath(std::string_view window, std::string_view control, std::string path) {
    WindowState& w = impl_->window(window);
    ControlState& c = impl_->control(w, control, -1);
    if (c.def.kind == ControlKind::DirList)
        impl_->dirSet(w, c, std::move(path));
    else if (c.def.kind == ControlKind::FileList)
        impl_->fileSet(w, c, std::move(path));
    else
        WrongKind(w, c, "a directory or file list");
}

std::string Toolkit::fileName(std::string_view window, std::string_view control) {
    WindowState& w = impl_->window(window);
    ControlState& c = impl_->control(w, control, -1);
    if (c.def.kind != ControlKind::FileList) WrongKind(w, c, "a file list");
    return c.index >= 0 ? c.items[static_cast<std::size_t>(c.index)] : std::string();
}

void Toolkit::refreshFiles(std::string_view window, std::string_view control) {
    WindowState& w = impl_->window(window);
    ControlState& c = impl_->control(w, control, -1);
    if (c.def.kind != ControlKind::FileList) WrongKind(w, c, "a file list");
    impl_->fileRefresh(c);
}

// --- boxes -----------------------------------------------------------------------------------

MsgResult Toolkit::messageBox(std::string text, std::string title, MsgButtons buttons, MsgResult defaultButton) {
    return impl_->messageBox(text, title, buttons, defaultButton);
}

std::string Toolkit::inputBox(std::string prompt, std::string title) { return impl_->inputBox(prompt, title); }

// --- running ---------------------------------------------------------------------------------

int Toolkit::run(std::string_view startWindow) {
    WindowState& w = impl_->windowNoLoad(startWindow);
    try {
        impl_->showModal(w);
        return 0;
    } catch (const ProgramEnd& end) {
        return end.status;
    } catch (const InputEnded&) {
        return InputEndedStatus;
    }
}

void Toolkit::endProgram(int status) { throw ProgramEnd{status}; }

bool Toolkit::endRequested() { return impl_->backend.endRequested(); }

const CellScreen& Toolkit::screen() {
    impl_->draw();
    return impl_->screen;
}

std::string Toolkit::activeWindow() const {
    WindowState* w = impl_->active();
    return w ? w->def.name : std::string();
}

std::string Toolkit::focusedControl() const {
    WindowState* w = impl_->active();
    if (!w || w->focus < 0) return {};
    return w->controls[static_cast<std::size_t>(w->focus)].def.name;
}

int Toolkit::focusedIndex() const {
    WindowState* w = impl_->active();
    if (!w || w->focus < 0) return -1;
    return w->controls[static_cast<std::size_t>(w->focus)].def.index;
}

int Toolkit::eventIndex() const { return impl_->eventIndex; }

}  // namespace forms
