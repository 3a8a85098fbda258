#pragma once
// The toolkit's shared machinery: the windows by name, handlers, the modal loop, the focus, key
// and mouse routing, menus, drawing the windows, the message and input boxes. What a control of
// one kind does is its own type's (controls_*.cpp); this state reaches it through Control.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "forms/cell_screen.h"
#include "forms/control.h"
#include "forms/toolkit.h"
#include "forms/window_state.h"

namespace forms {

struct Toolkit::Impl final : ControlHost {
    Impl(Backend& b, DirectorySource& d) : backend(b), directorySource(d) {}

    Backend& backend;
    DirectorySource& directorySource;
    std::map<std::string, std::unique_ptr<WindowState>, std::less<>> windows;
    std::map<std::tuple<std::string, std::string, Event>, Handler> handlers;
    std::map<std::pair<std::string, KeyCode>, Handler> keyHandlers;
    std::map<int, std::string> desktopHints;
    std::vector<Handler> posted;  // run by the next turns of the loop, first posted first
    bool runningPosted = false;   // a posted handler is running: the next waits for its end
    std::vector<Handler> idle;    // run by the first turn that would wait for input (whenIdle)
    std::vector<WindowState*> stack;  // windows in the order shown; the modal top last
    CellScreen screen;
    int eventIndex = -1;

    // The open drop-down menu, if any.
    WindowState* menuWindow = nullptr;
    int menuIndex = -1;  // in def.menus
    int menuItem = -1;   // in that menu's items; -1 for none

    // The mouse: where the last press went and when, for releases and double clicks.
    WindowState* pressWindow = nullptr;
    int pressControl = -1;  // a button pressed, waiting for its release
    bool pressOnControlBox = false;
    int lastPressRow = -1, lastPressCol = -1;
    std::int64_t lastPressTime = 0;
    bool lastPressWasDouble = false;

    // --- what the controls ask for (ControlHost) ---------------------------------------------
    void deliver(Control& control, Event event) override;
    void showMessage(const std::string& text, const std::string& title) override;
    DirectorySource& directories() override { return directorySource; }
    void hiding(Control& control) override;
    void menusChanged(WindowState& w) override;

    // --- names, loading and handlers (window_registry.cpp) -----------------------------------
    // Throw UnknownControl for a name the definitions do not hold.
    WindowState& window(std::string_view name);
    Control& control(WindowState& w, std::string_view name, int index);
    Control* findControl(WindowState& w, std::string_view name, int index);
    MenuDef* findMenu(WindowState& w, std::string_view name);
    // Throws UnknownControl or UnknownEvent unless the window delivers this event to a handler
    // registered for the control ("" for the window itself).
    void checkHandlerTarget(WindowState& w, std::string_view control, Event event);
    // Once: the controls read what they show of the machine, then the load handler runs.
    void load(WindowState& w);
    void fireNamed(WindowState& w, const std::string& control, int index, Event event);

    // --- the modal loop (event_loop.cpp) -----------------------------------------------------
    // Shows w modally; the focus starts on tab order 0, or on `firstFocus` when given.
    void showModal(WindowState& w, int firstFocus = -1);
    void hideWindow(WindowState& w);
    void turn();
    void dispatch(const InputEvent& e);
    WindowState* active() const;

    // --- focus (focus.cpp) -------------------------------------------------------------------
    std::vector<int> tabOrder(const WindowState& w) const;
    void focusFirst(WindowState& w);
    // byPress: the focus comes with a mouse press on the control.
    void setFocus(WindowState& w, int controlIndex, bool byPress = false);
    void moveFocus(WindowState& w, bool forward);

    // --- keys (key_routing.cpp) --------------------------------------------------------------
    void handleKey(const KeyEvent& k);
    bool pressButtonByLetter(WindowState& w, char32_t letter);
    Control* defaultButton(WindowState& w);

    // --- mouse (mouse_routing.cpp) -----------------------------------------------------------
    void handleMouse(const MouseEvent& m, std::int64_t timeMs);
    int controlAt(WindowState& w, int row, int col);

    // --- menus (menu_bar.cpp) ----------------------------------------------------------------
    bool menuOpen() const { return menuWindow != nullptr; }
    void openMenu(WindowState& w, int menu);
    void closeMenu();
    bool openMenuByLetter(WindowState& w, char32_t letter);
    bool openFirstMenu(WindowState& w);
    void menuKey(const KeyEvent& k);
    bool menuShortcut(WindowState& w, const KeyEvent& k);
    bool menuPress(WindowState& w, int row, int col);  // true when the menu took the press
    void chooseMenuItem(int item);
    void drawMenuBar(WindowState& w);
    void drawOpenMenu();

    // --- drawing (drawing.cpp) ---------------------------------------------------------------
    void draw();
    void drawWindow(WindowState& w, bool isActive);
    void placeCursor();

    // --- boxes (message_box.cpp, input_box.cpp) ----------------------------------------------
    MsgResult messageBox(const std::string& text, const std::string& title, MsgButtons buttons,
                         MsgResult defaultButton);
    std::string inputBox(const std::string& prompt, const std::string& title);
};

// Whether a control takes the focus now: visible and of a kind that takes it.
inline bool CanFocus(const Control& c) { return c.def.visible && c.focusable(); }

}  // namespace forms
