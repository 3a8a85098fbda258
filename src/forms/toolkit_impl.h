#pragma once
// The toolkit's inner state, shared by the files that each implement one part of it (lookup and
// loading, the modal loop, key and mouse routing, each control kind, menus, drawing, boxes).
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "forms/cell_screen.h"
#include "forms/painter.h"
#include "forms/toolkit.h"

namespace forms {

struct ControlState {
    ControlDef def;  // text, visibility and colours live here and change at run time

    // Text box: the caret and the first shown character, both in code points.
    int caret = 0;
    int scroll = 0;
    bool overwrite = false;

    // List box rows; for drive, directory and file lists the rows they show.
    std::vector<std::string> items;
    int index = -1;  // selected row; the highlighted row of a directory or drive list
    int top = 0;     // first visible row

    // Directory list: the full path of each row and the row of the directory itself.
    std::vector<std::string> rowPaths;
    int currentRow = -1;
    std::string path;   // directory of a directory or file list
    std::string drive;  // drive list
    bool dropped = false;  // drive list opened over the window

    // Internal windows (message and input boxes) act through this instead of a handler.
    std::function<void()> action;
};

struct WindowState {
    WindowDef def;
    std::vector<ControlState> controls;
    bool internal = false;
    bool loaded = false;
    bool shown = false;
    int focus = -1;  // index into controls, -1 for none
    // Internal windows: keys they take before the usual routing (Y and N, Esc).
    std::function<bool(const KeyEvent&)> keyHook;
};

// --- geometry (screen coordinates) -----------------------------------------------------------
inline bool HasMenuBar(const WindowState& w) { return !w.def.menus.empty(); }
inline int InnerTop(const WindowState& w) { return w.def.top + (HasMenuBar(w) ? 2 : 1); }
inline int InnerLeft(const WindowState& w) { return w.def.left + 1; }
inline Rect WindowRect(const WindowState& w) { return {w.def.top, w.def.left, w.def.height, w.def.width}; }
inline Rect InnerRect(const WindowState& w) {
    int top = InnerTop(w);
    return {top, InnerLeft(w), w.def.top + w.def.height - 1 - top, w.def.width - 2};
}
inline Rect ControlRect(const WindowState& w, const ControlState& c) {
    return {InnerTop(w) + c.def.top, InnerLeft(w) + c.def.left, c.def.height, c.def.width};
}
// Rows of a framed list that hold entries.
inline int ListRows(const ControlState& c) { return c.def.height > 2 ? c.def.height - 2 : 1; }

// The row that a movement key (Up, Down, PgUp, PgDn by `page` rows, Home, End) leads to in a
// list of `count` rows from row `current`; from no row (-1) every one of them but End leads to
// the first row. Nothing for any other key, or in an empty list. One rule for the list boxes,
// the file lists, the directory lists and the dropped drive list.
std::optional<int> RowAfterKey(KeyCode key, int current, int count, int page);
// Scrolls a list showing `rows` rows so that its selected row is in view.
void ScrollIntoView(ControlState& c, int rows);
// The list row under a screen row of a framed list (a list box, a file or directory list), or
// -1 for its frame and the empty rows below its last entry.
int RowAtScreenRow(const WindowState& w, const ControlState& c, int screenRow);

struct Toolkit::Impl {
    Impl(Backend& b, DirectorySource& d) : backend(b), directories(d) {}

    Backend& backend;
    DirectorySource& directories;
    std::map<std::string, std::unique_ptr<WindowState>, std::less<>> windows;
    std::map<std::tuple<std::string, std::string, Event>, Handler> handlers;
    std::map<std::pair<std::string, KeyCode>, Handler> keyHandlers;
    std::map<int, std::string> desktopHints;
    std::vector<WindowState*> stack;  // windows in the order shown; the modal top last
    CellScreen screen;
    int eventIndex = -1;

    // The open drop-down menu, if any.
    WindowState* menuWindow = nullptr;
    int menuIndex = -1;  // in def.menus
    int menuItem = -1;   // in that menu's items; -1 for none

    // The mouse: where the last press went and when, for releases and double clicks.
    WindowState* pressWindow = nullptr;
    int pressControl = -1;     // a button pressed, waiting for its release
    bool pressOnControlBox = false;
    int lastPressRow = -1, lastPressCol = -1;
    std::int64_t lastPressTime = 0;
    bool lastPressWasDouble = false;

    // --- lookup and loading (window_registry.cpp) --------------------------------------------
    WindowState& windowNoLoad(std::string_view name);
    WindowState& window(std::string_view name);  // loads it first
    ControlState* findControl(WindowState& w, std::string_view name, int index);
    ControlState& control(WindowState& w, std::string_view name, int index);
    MenuDef* findMenu(WindowState& w, std::string_view name);
    // Throws UnknownControl or UnknownEvent unless the window delivers this event to a handler
    // registered for the control ("" for the window itself).
    void checkHandlerTarget(WindowState& w, std::string_view control, Event event);
    void ensureLoaded(WindowState& w);
    void initialiseControls(WindowState& w);
    void fire(WindowState& w, const ControlState& c, Event event);
    void fireNamed(WindowState& w, const std::string& control, int index, Event event);

    // --- the modal loop (event_loop.cpp) -----------------------------------------------------
    // Shows w modally; the focus starts on tab order 0, or on `firstFocus` when given.
    void showModal(WindowState& w, int firstFocus = -1);
    void hideWindow(WindowState& w);
    void turn();
    void dispatch(const InputEvent& e);
    WindowState* active() const;

    // --- focus (focus.cpp) -------------------------------------------------------------------
    static bool CanFocus(const ControlState& c);
    std::vector<int> tabOrder(const WindowState& w) const;
    void focusFirst(WindowState& w);
    void setFocus(WindowState& w, int controlIndex);
    void moveFocus(WindowState& w, bool forward);
    void focusLost(WindowState& w, int controlIndex);
    ControlState* focused(WindowState& w);

    // --- keys (key_routing.cpp) --------------------------------------------------------------
    void handleKey(const KeyEvent& k);
    bool pressButtonByLetter(WindowState& w, char32_t letter);
    void controlKey(WindowState& w, ControlState& c, const KeyEvent& k);
    ControlState* defaultButton(WindowState& w);

    // --- mouse (mouse_routing.cpp) -----------------------------------------------------------
    void handleMouse(const MouseEvent& m, std::int64_t timeMs);
    int controlAt(WindowState& w, int row, int col);

    // --- control kinds (controls_*.cpp) ------------------------------------------------------
    void pressButton(WindowState& w, ControlState& c);

    void textBoxSet(WindowState& w, ControlState& c, std::string text);
    void textBoxKey(WindowState& w, ControlState& c, const KeyEvent& k);
    // col: the screen column clicked; shownFrom: the first character the box showed when it was
    // clicked (a box that only now got the focus has just scrolled).
    void textBoxClick(WindowState& w, ControlState& c, int col, int shownFrom);
    static void textBoxFocused(ControlState& c);
    static void textBoxUnfocused(ControlState& c);

    void listKey(WindowState& w, ControlState& c, const KeyEvent& k);
    void listPress(WindowState& w, ControlState& c, int row, bool doubleClick);
    static void listWheel(ControlState& c, bool up);
    static void listScrollIntoView(ControlState& c);
    static void listAdd(ControlState& c, std::string text, int at);
    static void listRemove(ControlState& c, int at);
    static void listClear(ControlState& c);
    static void listSetIndex(ControlState& c, int row);

    void driveInit(ControlState& c);
    void driveSet(WindowState& w, ControlState& c, std::string drive);
    void driveKey(WindowState& w, ControlState& c, const KeyEvent& k);
    bool droppedKey(WindowState& w, ControlState& c, const KeyEvent& k);  // true when taken
    void drivePress(WindowState& w, ControlState& c);
    Rect dropRect(WindowState& w, ControlState& c) const;
    bool dropPress(WindowState& w, ControlState& c, int row, int col);  // true when inside

    // Reading a directory: throws DirectoryError and then leaves the list as it was.
    void dirRead(ControlState& c, const std::string& path);
    void dirSet(WindowState& w, ControlState& c, std::string path);
    void dirKey(WindowState& w, ControlState& c, const KeyEvent& k);
    void dirPress(WindowState& w, ControlState& c, int row, bool doubleClick);

    void fileRead(ControlState& c, const std::string& path);
    void fileSet(WindowState& w, ControlState& c, std::string path);
    void fileRefresh(ControlState& c);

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

    // --- drawing (drawing.cpp and the control files) -----------------------------------------
    void draw();
    void drawWindow(WindowState& w, bool isActive);
    void drawControl(WindowState& w, ControlState& c, bool hasFocus);
    void drawMenuBar(WindowState& w);
    void drawOpenMenu();
    void drawDropList(WindowState& w, ControlState& c);
    void placeCursor();

    // --- boxes (message_box.cpp, input_box.cpp) ----------------------------------------------
    MsgResult messageBox(const std::string& text, const std::string& title, MsgButtons buttons,
                         MsgResult defaultButton);
    std::string inputBox(const std::string& prompt, const std::string& title);
};

// Drawing of one control kind into its rectangle.
void DrawLabel(Painter& p, const Rect& r, const ControlState& c);
void DrawButton(Painter& p, const Rect& r, const ControlState& c, bool hasFocus);
void DrawTextBox(Painter& p, const Rect& r, const ControlState& c);
// A framed list of rows; `selected` drawn inverted (or in the focus colours), `marked` inverted.
void DrawListRows(Painter& p, const Rect& r, const ControlState& c, const std::vector<std::string>& rows,
                  int selected, bool hasFocus, int marked = -1);
void DrawDriveList(Painter& p, const Rect& r, const ControlState& c, bool hasFocus);

// The text area of a text box: its first column within the box and its width.
int TextBoxTextLeft(const ControlState& c);
int TextBoxTextWidth(const ControlState& c);
// Where the terminal cursor stands for a focused text box.
void TextBoxCursor(const WindowState& w, const ControlState& c, int& row, int& col);

}  // namespace forms
