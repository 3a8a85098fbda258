#pragma once
// The forms toolkit as the application uses it: windows by name, their controls through typed
// handles resolved once by name, handlers registered by window, control and event, modal
// showing, message and input boxes.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "forms/backend.h"
#include "forms/definitions.h"
#include "forms/directory_source.h"
#include "forms/handler_events.h"
#include "forms/handles.h"

namespace forms {

using Handler = std::function<void()>;

enum class MsgButtons { OK, YesNo };
enum class MsgResult { OK, Yes, No };

// Thrown by endProgram(); run() catches it and returns the status.
struct ProgramEnd {
    int status = 0;
};

// What run() returns when the input ended (a test script ran out, a terminating signal) before
// the program ended itself.
constexpr int InputEndedStatus = -1;

// Thrown when the input ends while the toolkit waits for it: it unwinds every nested modal
// showing. run() catches it and returns InputEndedStatus; a showModal, messageBox or inputBox
// called outside run() lets it through to its caller.
struct InputEnded {};

// A window or control name that no definition holds: a fault of the program, not of the user.
class UnknownControl : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// A name resolved as a kind of control that its definition is not (a text box asked for as a
// list box), or an operation that its kind does not have: a fault of the program as well.
class WrongKind : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// A handler for an event that its window or control never delivers (a change of a button, a
// click of a label or a separator, a load of a control): a fault of the program as well.
class UnknownEvent : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class Toolkit {
public:
    // The drive, directory and file lists read the folders through `directories` (the program's
    // file system, or a test's fake), which must outlive the toolkit.
    Toolkit(Backend& backend, DirectorySource& directories);
    ~Toolkit();
    Toolkit(const Toolkit&) = delete;
    Toolkit& operator=(const Toolkit&) = delete;

    // --- set-up -----------------------------------------------------------------------------
    void define(WindowDef def);
    // control "" with Event::Load is the window's load handler. A handler on a control array
    // serves every element. The window must be defined first: a window or control that its
    // definition does not hold throws UnknownControl, an event that the control's kind never
    // delivers throws UnknownEvent, so that a misspelt name fails here and not by a menu item
    // that silently does nothing. The events: Load of a window; Close of a window that has a
    // control box; Click of a button, a list box, a file list and a menu item; DblClick of a list
    // box and a file list; Change of a text box, a drive list and a directory list.
    void on(std::string_view window, std::string_view control, Event event, Handler handler);
    template <class Handle>
    void on(ControlId<Handle> id, Event event, Handler handler) {
        on(id.window, id.name, event, std::move(handler));
    }
    // A key that a window handles itself while it is the active window (e.g. F2 on the main
    // window); UnknownControl for a window that is not defined.
    void onKey(std::string_view window, KeyCode key, Handler handler);
    // One row of text on the desktop, under the windows (a key hint).
    void setDesktopHint(int row, std::string text);
    // Runs the handler once, in the next turn of the event loop, before any input: after the
    // windows shown then have been drawn. For work that belongs after a window's first showing,
    // which a load handler runs before. Handlers run in the order posted, each after the end of
    // the one before (whose message boxes may run turns of their own).
    void post(Handler handler);
    // Runs the handler once, at the first turn of the event loop that would wait for input: the
    // screen presented, no posted handler left, nothing typed ahead. For work that may wait
    // until the registrar looks at the screen, but no longer (a copy's owed flushes).
    void whenIdle(Handler handler);

    // --- windows ----------------------------------------------------------------------------
    // A window loads once, here or at its first showing: its drive, directory and file lists
    // read the machine (the current directory, or what was set before), then its load handler
    // runs. Nothing else loads a window: reading or setting its caption or its controls never
    // does, and its drive, directory and file lists show nothing until then.
    void load(std::string_view window);
    bool isLoaded(std::string_view window) const;
    void showModal(std::string_view window);  // loads it; returns when it is hidden again
    void hide(std::string_view window);
    bool isShown(std::string_view window) const;
    void setCaption(std::string_view window, std::string caption);
    std::string caption(std::string_view window) const;

    // --- controls, resolved once --------------------------------------------------------------
    // The handle of a window's control (index -1: a plain control; 0..: an element of a control
    // array). UnknownControl for a name the window's definition does not hold, WrongKind for one
    // of another kind. Works before the window is loaded, and loads nothing.
    template <class Handle>
    Handle control(std::string_view window, std::string_view name, int index = -1) {
        return Handle(resolve(window, name, index, Handle::Kind));
    }
    Label label(std::string_view window, std::string_view name, int index = -1) {
        return control<Label>(window, name, index);
    }
    Button button(std::string_view window, std::string_view name, int index = -1) {
        return control<Button>(window, name, index);
    }
    TextBox textBox(std::string_view window, std::string_view name, int index = -1) {
        return control<TextBox>(window, name, index);
    }
    ListBox listBox(std::string_view window, std::string_view name, int index = -1) {
        return control<ListBox>(window, name, index);
    }
    DriveList driveList(std::string_view window, std::string_view name, int index = -1) {
        return control<DriveList>(window, name, index);
    }
    DirList dirList(std::string_view window, std::string_view name, int index = -1) {
        return control<DirList>(window, name, index);
    }
    FileList fileList(std::string_view window, std::string_view name, int index = -1) {
        return control<FileList>(window, name, index);
    }
    // A menu of the window's menu bar or an item of one.
    MenuItem menuItem(std::string_view window, std::string_view name);
    // The handle a typed name stands for (index: an element of a control array).
    template <class Handle>
    Handle control(ControlId<Handle> id, int index = -1) {
        if constexpr (std::is_same_v<Handle, MenuItem>) return menuItem(id.window, id.name);
        else return control<Handle>(id.window, id.name, index);
    }

    // --- boxes ------------------------------------------------------------------------------
    MsgResult messageBox(std::string text, std::string title, MsgButtons buttons = MsgButtons::OK,
                         MsgResult defaultButton = MsgResult::OK);
    std::string inputBox(std::string prompt, std::string title);  // "" when cancelled

    // --- running ----------------------------------------------------------------------------
    // Loads and shows the start window and dispatches events until it is hidden, endProgram()
    // is called or the input ends. Returns the exit status.
    int run(std::string_view startWindow);
    [[noreturn]] void endProgram(int status = 0);
    // Whether the program has been asked to end while a handler works (Backend::endRequested).
    bool endRequested();

    // The screen as last drawn (draws it first).
    const CellScreen& screen();
    // Where the focus is: window and control name, element index.
    std::string activeWindow() const;
    std::string focusedControl() const;
    int focusedIndex() const;
    // The element index of the control whose event handler is running (-1 for a plain control).
    int eventIndex() const;

    struct Impl;

private:
    Control& resolve(std::string_view window, std::string_view name, int index, ControlKind kind);

    std::unique_ptr<Impl> impl_;
};

}  // namespace forms
