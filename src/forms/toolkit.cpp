// The public face of the toolkit: windows by name, controls resolved to their handles, and the
// old name-based calls forwarded to those handles.
#include "forms/toolkit.h"

#include <algorithm>
#include <stdexcept>

#include "forms/control.h"
#include "forms/list_rows.h"
#include "forms/toolkit_impl.h"

namespace forms {

Toolkit::Toolkit(Backend& backend, DirectorySource& directories)
    : impl_(std::make_unique<Impl>(backend, directories)) {}

Toolkit::~Toolkit() = default;

// --- set-up ----------------------------------------------------------------------------------

void Toolkit::define(WindowDef def) {
    if (impl_->windows.count(def.name)) throw std::logic_error("window defined twice: " + def.name);
    auto w = std::make_unique<WindowState>();
    std::vector<ControlDef> controls = std::move(def.controls);
    def.controls.clear();
    // A label that names a field no control of the window is would reach nothing.
    for (const ControlDef& c : controls) {
        if (c.accessFor.empty()) continue;
        const bool found = std::any_of(controls.begin(), controls.end(),
                                       [&](const ControlDef& t) { return t.name == c.accessFor; });
        if (!found) throw UnknownControl("label " + c.name + " of window " + def.name + " names no control " + c.accessFor);
    }
    w->def = std::move(def);
    for (ControlDef& c : controls) w->controls.push_back(MakeControl(std::move(c), *w, *impl_));
    std::string name = w->def.name;
    impl_->windows.emplace(std::move(name), std::move(w));
}

void Toolkit::on(std::string_view window, std::string_view control, Event event, Handler handler) {
    impl_->checkHandlerTarget(impl_->window(window), control, event);
    impl_->handlers[{std::string(window), std::string(control), event}] = std::move(handler);
}

void Toolkit::onKey(std::string_view window, KeyCode key, Handler handler) {
    impl_->window(window);  // throws for a window that is not defined
    impl_->keyHandlers[{std::string(window), key}] = std::move(handler);
}

void Toolkit::setDesktopHint(int row, std::string text) { impl_->desktopHints[row] = std::move(text); }

void Toolkit::post(Handler handler) { impl_->posted.push_back(std::move(handler)); }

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
    if (c.def.kind != kind) throw WrongKind(c.fullName() + " is " + KindName(c.def.kind) + ", not " + KindName(kind));
    return c;
}

MenuItem Toolkit::menuItem(std::string_view window, std::string_view name) {
    WindowState& w = impl_->window(window);
    if (MenuDef* m = impl_->findMenu(w, name)) return MenuItem(*impl_, w, *m);
    Control& c = impl_->control(w, name, -1);  // throws for a name the window does not hold
    throw WrongKind(c.fullName() + " is " + KindName(c.def.kind) + ", not a menu item");
}

// --- the old calls by name -------------------------------------------------------------------

namespace {
// A plain name that no control has may be a menu's.
bool IsMenu(Toolkit::Impl& impl, std::string_view window, std::string_view name, int index) {
    WindowState& w = impl.window(window);
    return index < 0 && !impl.findControl(w, name, index) && impl.findMenu(w, name);
}

ListRows RowsOf(Toolkit::Impl& impl, std::string_view window, std::string_view name) {
    Control& c = impl.control(impl.window(window), name, -1);
    if (!dynamic_cast<RowList*>(&c)) throw WrongKind(c.fullName() + " is " + KindName(c.def.kind) + ", not a list");
    return ListRows(c);
}

bool IsKind(Toolkit::Impl& impl, std::string_view window, std::string_view name, ControlKind kind) {
    return impl.control(impl.window(window), name, -1).def.kind == kind;
}
}  // namespace

std::string Toolkit::text(std::string_view window, std::string_view control, int index) {
    if (IsMenu(*impl_, window, control, index)) return menuItem(window, control).text();
    return impl_->control(impl_->window(window), control, index).text();
}

void Toolkit::setText(std::string_view window, std::string_view control, std::string text, int index) {
    if (IsMenu(*impl_, window, control, index)) return menuItem(window, control).setText(std::move(text));
    impl_->control(impl_->window(window), control, index).setText(std::move(text));
}

void Toolkit::setVisible(std::string_view window, std::string_view control, bool visible, int index) {
    if (IsMenu(*impl_, window, control, index)) return menuItem(window, control).setVisible(visible);
    impl_->control(impl_->window(window), control, index).setVisible(visible);
}

bool Toolkit::visible(std::string_view window, std::string_view control, int index) {
    if (IsMenu(*impl_, window, control, index)) return menuItem(window, control).visible();
    return impl_->control(impl_->window(window), control, index).def.visible;
}

void Toolkit::addItem(std::string_view window, std::string_view control, std::string text, int at) {
    listBox(window, control).addItem(std::move(text), at);
}

void Toolkit::removeItem(std::string_view window, std::string_view control, int at) {
    listBox(window, control).removeItem(at);
}

void Toolkit::clearItems(std::string_view window, std::string_view control) { listBox(window, control).clear(); }

int Toolkit::itemCount(std::string_view window, std::string_view control) {
    return RowsOf(*impl_, window, control).count();
}

std::string Toolkit::item(std::string_view window, std::string_view control, int at) {
    return RowsOf(*impl_, window, control).item(at);
}

int Toolkit::listIndex(std::string_view window, std::string_view control) {
    return RowsOf(*impl_, window, control).index();
}

void Toolkit::setListIndex(std::string_view window, std::string_view control, int row) {
    if (IsKind(*impl_, window, control, ControlKind::FileList))
        fileList(window, control).setIndex(row);
    else
        listBox(window, control).setIndex(row);
}

std::string Toolkit::drive(std::string_view window, std::string_view control) {
    return driveList(window, control).drive();
}

void Toolkit::setDrive(std::string_view window, std::string_view control, std::string drive) {
    driveList(window, control).setDrive(std::move(drive));
}

std::string Toolkit::path(std::string_view window, std::string_view control) {
    if (IsKind(*impl_, window, control, ControlKind::DirList)) return dirList(window, control).path();
    return fileList(window, control).path();
}

void Toolkit::setPath(std::string_view window, std::string_view control, std::string path) {
    if (IsKind(*impl_, window, control, ControlKind::DirList))
        dirList(window, control).setPath(std::move(path));
    else
        fileList(window, control).setPath(std::move(path));
}

std::string Toolkit::fileName(std::string_view window, std::string_view control) {
    return fileList(window, control).fileName();
}

void Toolkit::refreshFiles(std::string_view window, std::string_view control) {
    fileList(window, control).refresh();
}

std::string Toolkit::filePattern(std::string_view window, std::string_view control) {
    return fileList(window, control).pattern();
}

void Toolkit::setFilePattern(std::string_view window, std::string_view control, std::string pattern) {
    fileList(window, control).setPattern(std::move(pattern));
}

// --- boxes -----------------------------------------------------------------------------------

MsgResult Toolkit::messageBox(std::string text, std::string title, MsgButtons buttons, MsgResult defaultButton) {
    return impl_->messageBox(text, title, buttons, defaultButton);
}

std::string Toolkit::inputBox(std::string prompt, std::string title) { return impl_->inputBox(prompt, title); }

// --- running ---------------------------------------------------------------------------------

int Toolkit::run(std::string_view startWindow) {
    WindowState& w = impl_->window(startWindow);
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
    Control* c = w ? w->focused() : nullptr;
    return c ? c->def.name : std::string();
}

int Toolkit::focusedIndex() const {
    WindowState* w = impl_->active();
    Control* c = w ? w->focused() : nullptr;
    return c ? c->def.index : -1;
}

int Toolkit::eventIndex() const { return impl_->eventIndex; }

}  // namespace forms
