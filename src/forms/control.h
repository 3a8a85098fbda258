#pragma once
// One control of a window as the toolkit holds it. Each kind is a type of its own, in its
// controls_*.cpp with its drawing, keys, mouse and text; the shared machinery (routing, focus,
// the modal loop, drawing the windows) reaches a control only through the calls below, and a
// control reaches the toolkit only through its ControlHost.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "forms/cell_screen.h"
#include "forms/definitions.h"
#include "forms/directory_source.h"
#include "forms/events.h"
#include "forms/handler_events.h"
#include "forms/painter.h"

namespace forms {

class Control;
struct WindowState;

// What a window's controls and menu items may ask of the toolkit that holds them.
class ControlHost {
public:
    // Runs what the control's event leads to: the handler registered for it, if any.
    virtual void deliver(Control& control, Event event) = 0;
    // A message in a box with OK, shown over everything (a directory that cannot be read).
    virtual void showMessage(const std::string& text, const std::string& title) = 0;
    virtual DirectorySource& directories() = 0;
    // The control is about to be hidden: the focus leaves it.
    virtual void hiding(Control& control) = 0;
    // A menu or menu item of the window was shown or hidden.
    virtual void menusChanged(WindowState& window) = 0;

protected:
    ~ControlHost() = default;
};

// A screen cell: where the terminal cursor stands.
struct Spot {
    int row = 0;
    int col = 0;
};

class Control {
public:
    Control(ControlDef definition, WindowState& window, ControlHost& host)
        : def(std::move(definition)), window_(window), host_(host) {}
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    ControlDef def;  // as defined; its text and visibility change at run time

    // --- what the kind is ------------------------------------------------------------------
    // Whether the kind delivers this event to a handler (checked when a handler is registered).
    virtual bool delivers(Event) const { return false; }
    // Whether it takes the focus when visible (labels never do).
    virtual bool focusable() const { return def.tabIndex >= 0; }
    // A button: pressed by its access key, by Enter as the default button and by a click
    // released over it. activate() does what pressing it does.
    virtual bool pressable() const { return false; }
    virtual void activate() {}

    // --- drawing ---------------------------------------------------------------------------
    // Into its rectangle r (on the screen); the painter clips to the window's inner area.
    virtual void draw(Painter& p, const Rect& r, bool hasFocus) const = 0;
    // Where the terminal cursor stands while it has the focus; nothing for no cursor.
    virtual std::optional<Spot> cursor() const { return std::nullopt; }
    // Something the focused control has opened over the window (a dropped drive list): drawn
    // over every window, offered every key and press first. close() shuts it.
    virtual bool opened() const { return false; }
    virtual void drawOpened(CellScreen&) const {}
    virtual bool openedKey(const KeyEvent&) { return false; }  // true when taken
    virtual bool openedPress(int, int) { return false; }       // true when inside it
    virtual void close() {}

    // --- input -----------------------------------------------------------------------------
    // Whether Enter goes to the control itself rather than pressing the default button.
    virtual bool takesEnter() const { return false; }
    virtual void key(const KeyEvent&) {}
    // A press at a screen cell inside it, after it got the focus (if it takes it); doubleClick
    // when it is the second of two quick presses on that cell.
    virtual void press(int, int, bool) {}
    virtual void wheel(bool) {}
    // byPress: the focus came with a press on it, which places what it needs itself.
    virtual void focused(bool) {}
    virtual void unfocused() {}

    // The window loads: read what the control shows of the world outside.
    virtual void load() {}

    // --- text: a label's or button's caption, a text box's text --------------------------------
    virtual std::string text() const { return def.text; }
    virtual void setText(std::string text) { def.text = std::move(text); }

    void setVisible(bool visible);

    // For the toolkit's own boxes: what pressing the control does, in place of a handler.
    std::function<void()> action;

    WindowState& window() const { return window_; }
    Rect rect() const;     // on the screen
    bool hasFocus() const;  // whether it is its window's focused control
    // "Window.Control", with "(i)" for an element of an array: how messages name it.
    std::string fullName() const;

protected:
    void fire(Event event) { host_.deliver(*this, event); }
    void showMessage(const std::string& text) const;  // titled with the window's caption
    DirectorySource& directories() const { return host_.directories(); }

private:
    WindowState& window_;
    ControlHost& host_;
};

// The control a definition asks for, built as the type of its kind (control_kinds.cpp).
std::unique_ptr<Control> MakeControl(ControlDef def, WindowState& window, ControlHost& host);
// How messages name a kind: "a list box", "a file list".
const char* KindName(ControlKind kind);

}  // namespace forms
