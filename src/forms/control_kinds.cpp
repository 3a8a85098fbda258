// Which type each kind of control is built as: a new kind is its controls_*.cpp and a line here.
#include "forms/control.h"

#include <stdexcept>

namespace forms {

std::unique_ptr<Control> MakeLabel(ControlDef def, WindowState& window, ControlHost& host);
std::unique_ptr<Control> MakeTextBox(ControlDef def, WindowState& window, ControlHost& host);
std::unique_ptr<Control> MakeListBox(ControlDef def, WindowState& window, ControlHost& host);
std::unique_ptr<Control> MakeButton(ControlDef def, WindowState& window, ControlHost& host);
std::unique_ptr<Control> MakeDriveList(ControlDef def, WindowState& window, ControlHost& host);
std::unique_ptr<Control> MakeDirList(ControlDef def, WindowState& window, ControlHost& host);
std::unique_ptr<Control> MakeFileList(ControlDef def, WindowState& window, ControlHost& host);

namespace {
struct KindEntry {
    const char* name;
    std::unique_ptr<Control> (*make)(ControlDef, WindowState&, ControlHost&);
};

// The one switch over the kinds; the compiler names a kind that is missing here.
KindEntry EntryOf(ControlKind kind) {
    switch (kind) {
        case ControlKind::Label: return {"a label", MakeLabel};
        case ControlKind::TextBox: return {"a text box", MakeTextBox};
        case ControlKind::ListBox: return {"a list box", MakeListBox};
        case ControlKind::Button: return {"a button", MakeButton};
        case ControlKind::DriveList: return {"a drive list", MakeDriveList};
        case ControlKind::DirList: return {"a directory list", MakeDirList};
        case ControlKind::FileList: return {"a file list", MakeFileList};
    }
    throw std::logic_error("a control of no known kind");
}
}  // namespace

std::unique_ptr<Control> MakeControl(ControlDef def, WindowState& window, ControlHost& host) {
    const ControlKind kind = def.kind;
    return EntryOf(kind).make(std::move(def), window, host);
}

const char* KindName(ControlKind kind) { return EntryOf(kind).name; }

}  // namespace forms
