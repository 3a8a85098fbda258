#pragma once
// Typed handles: a control resolved once by window and name (Toolkit::listBox and the like),
// offering the operations of its kind and no others. A list operation on a text box does not
// compile, and a name whose definition is of another kind fails where it is resolved. A handle is
// a pointer: cheap to copy, valid for the toolkit's life. Reading or setting a control never
// loads its window and never runs its load handler. Like a pointer, a const handle still changes
// its control: constness is the handle's own, not the control's.
#include <string>
#include <vector>

#include "forms/definitions.h"

namespace forms {

class Control;      // the toolkit's own state of one control (forms/control.h)
class ControlHost;  // the toolkit as a control's window sees it
struct WindowState;

// What every control does: being shown or hidden. A hidden control is neither drawn nor reached
// by keys or the mouse; hiding the focused control moves the focus on as Tab would, or to none
// when no other control of the window takes it.
class ControlHandle {
public:
    bool visible() const;
    void setVisible(bool visible) const;

protected:
    explicit ControlHandle(Control& control) : control_(&control) {}
    Control& control() const { return *control_; }

private:
    Control* control_;
};

// Left-aligned text; "&" is shown as written.
class Label : public ControlHandle {
public:
    static constexpr ControlKind Kind = ControlKind::Label;
    explicit Label(Control& control) : ControlHandle(control) {}
    std::string text() const;
    void setText(std::string text) const;
};

// A command button; its caption's "&" marks the access key.
class Button : public ControlHandle {
public:
    static constexpr ControlKind Kind = ControlKind::Button;
    explicit Button(Control& control) : ControlHandle(control) {}
    std::string text() const;
    void setText(std::string caption) const;
};

// A single-line text box. Setting a text that differs fires its change event.
class TextBox : public ControlHandle {
public:
    static constexpr ControlKind Kind = ControlKind::TextBox;
    explicit TextBox(Control& control) : ControlHandle(control) {}
    std::string text() const;
    void setText(std::string text) const;
};

// The rows every list shows, read only: list boxes, file lists, directory lists (whose rows
// stand for full paths) and the drive list (the drives).
class ListRows : public ControlHandle {
public:
    explicit ListRows(Control& control) : ControlHandle(control) {}
    int count() const;
    std::string item(int at) const;  // "" out of range
    int index() const;               // the selected (highlighted) row; -1 for none
};

// Rows kept in the order added.
class ListBox : public ListRows {
public:
    static constexpr ControlKind Kind = ControlKind::ListBox;
    explicit ListBox(Control& control) : ListRows(control) {}
    // At a row (moving the rows from there down), or at the end for -1 or a row past it.
    void addItem(std::string text, int at = -1) const;
    void removeItem(int at) const;  // a row out of range: nothing
    // Every row replaced in one step, leaving what appending each new row and then removing the
    // first row while old rows remain would: no row selected if rows were there, the view kept
    // where the new rows still reach it.
    void replaceItems(std::vector<std::string> rows) const;
    void clear() const;             // every row in one step
    // Selects a row (-1 for none; a row out of range leaves none) and scrolls it into view. Fires
    // no event: the program's own selection is not a click.
    void setIndex(int row) const;
};

// Setting the drive fires the change event when it differs; a drive that cannot be read is
// reported in a message box and not taken.
class DriveList : public ListRows {
public:
    static constexpr ControlKind Kind = ControlKind::DriveList;
    explicit DriveList(Control& control) : ListRows(control) {}
    std::string drive() const;
    void setDrive(std::string drive) const;
};

// Setting the path (relative to the one shown) fires the change event when it differs; a
// directory that cannot be read is reported in a message box and the list stays as it was.
class DirList : public ListRows {
public:
    static constexpr ControlKind Kind = ControlKind::DirList;
    explicit DirList(Control& control) : ListRows(control) {}
    std::string path() const;
    void setPath(std::string path) const;
};

// The files of a directory that match the pattern and pass the attribute filter. Setting the path
// lists the new directory with nothing selected and fires nothing; one that cannot be read is
// reported in a message box and the list stays as it was.
class FileList : public ListRows {
public:
    static constexpr ControlKind Kind = ControlKind::FileList;
    explicit FileList(Control& control) : ListRows(control) {}
    std::string path() const;
    void setPath(std::string path) const;
    std::string fileName() const;  // the selected file; "" when none
    // Reads the directory again (files made or removed meanwhile), keeping the selected file when
    // it is still there. Fires nothing; a directory that cannot be read is left shown.
    void refresh() const;
    // The pattern ("*.*"; several separated by ';'). Another one lists the directory again by it,
    // as refresh() does. Fires nothing.
    std::string pattern() const;
    void setPattern(std::string pattern) const;
    void setIndex(int row) const;  // as a list box's
};

// A menu of the menu bar or an item of one. Hiding one closes its window's open drop-down.
class MenuItem {
public:
    MenuItem(ControlHost& host, WindowState& window, MenuDef& menu)
        : host_(&host), window_(&window), menu_(&menu) {}
    std::string text() const;  // the caption, "&" and the tab of a shortcut included
    void setText(std::string caption) const;
    bool visible() const;
    void setVisible(bool visible) const;

private:
    ControlHost* host_;
    WindowState* window_;
    MenuDef* menu_;
};

// A control's window and name together with the handle it resolves to, so that the kind is part
// of the name: the code that reaches the control (Toolkit::control) and the definition that
// declares it take the kind from here and never state it again. Handle is one of the handles
// above, or MenuItem for a menu or menu item.
template <class Handle>
struct ControlId {
    const char* window;
    const char* name;
};

}  // namespace forms
