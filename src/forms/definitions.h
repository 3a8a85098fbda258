#pragma once
// Window definitions held as data: the screens folder declares every window with these, each
// field named (designated initialisers), the rest left at the value most take.
#include <string>
#include <vector>

#include "forms/palette.h"

namespace forms {

enum class ControlKind {
    Label,      // left-aligned text, no border, never takes the focus
    TextBox,    // single-line text box
    ListBox,    // rows kept in the order added
    Button,     // command button
    DriveList,  // one-row drive selector that drops down
    DirList,    // directory list
    FileList,   // file list with a pattern and an attribute filter
};

// Window border: 1 fixed single (cannot be resized), 2 sizable.
enum class BorderStyle { None = 0, FixedSingle = 1, Sizable = 2 };

struct MenuDef {
    std::string name;      // e.g. "FileNewmnu"
    std::string caption;   // "&" marks the access key; a tab sets off the shortcut text ("&Help\tF1")
    bool separator = false;
    std::string shortcut;  // "F1" or empty
    bool visible = true;
    std::vector<MenuDef> items;  // a top-level menu's drop-down items
};

struct ControlDef {
    std::string name;
    ControlKind kind = ControlKind::Label;
    int index = -1;  // element index within a control array; -1 for a plain control
    // Position within the window's inner area; the size includes the control's own frame.
    int top = 0, left = 0, height = 1, width = 1;
    Palette colours = Palette::Field;
    std::string text;    // caption of a label or button, text of a text box (UTF-8)
    // A label that names a field: the control its "&" letter gives the focus to (Alt+letter),
    // as a button's letter presses it. Empty: the label's text shows as written, "&" included.
    std::string accessFor;
    int tabIndex = -1;   // focus order; -1 for controls that never take the focus
    bool visible = true;
    // A button pressed by Enter while it is shown, unless the focused control takes Enter itself
    // (a button, a directory or drive list).
    bool isDefault = false;
    int borderStyle = 0;     // text box: 1 single border
    // File list filter.
    std::string pattern = "*.*";  // several patterns separated by ';'
    bool normal = true, readOnly = true, archive = true, hidden = false, system = false;
};

struct WindowDef {
    std::string name;
    std::string caption;
    int top = 0, left = 0, height = 3, width = 10;  // screen cell of the frame's top-left; size with frame
    BorderStyle border = BorderStyle::Sizable;
    bool controlBox = true;
    bool minButton = false;
    bool maxButton = false;
    Palette colours = Palette::Window;
    std::vector<MenuDef> menus;  // empty: no menu bar
    std::vector<ControlDef> controls;
};

}  // namespace forms
