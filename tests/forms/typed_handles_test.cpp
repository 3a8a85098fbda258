// Typed handles: resolved once by name, checked against the definition's kind where they are
// resolved, valid for the toolkit's life; reading or setting a control never loads its window.
#include <functional>
#include <string>

#include "test_window.h"

namespace forms_test {
namespace {

using forms::Event;
using forms::KeyCode;

// A handle offers its own kind's operations only: a list operation on a text box, or a text on a
// list box, does not compile.
template <class H>
concept HasAddItem = requires(H h) { h.addItem(std::string()); };
template <class H>
concept HasText = requires(H h) { h.text(); };
template <class H>
concept HasPath = requires(H h) { h.path(); };
static_assert(HasAddItem<forms::ListBox> && !HasAddItem<forms::TextBox> && !HasAddItem<forms::FileList>);
static_assert(HasText<forms::TextBox> && HasText<forms::Label> && !HasText<forms::ListBox>);
static_assert(HasPath<forms::DirList> && HasPath<forms::FileList> && !HasPath<forms::DriveList>);

class TypedHandles : public ToolkitFixture {};

TEST_F(TypedHandles, ANameOfAnotherKindOrNoneFailsWhereItIsResolved) {
    enum class Fails { No, Name, Kind };
    struct Case {
        const char* what;
        std::function<void(forms::Toolkit&)> resolve;
        Fails fails;
    };
    const Case cases[] = {
        {"a list box", [](auto& t) { t.listBox("Form", "Items"); }, Fails::No},
        {"a text box of an array", [](auto& t) { t.textBox("Form", "Code", 1); }, Fails::No},
        {"a menu", [](auto& t) { t.menuItem("Form", "Viewmnu"); }, Fails::No},
        {"a menu item", [](auto& t) { t.menuItem("Form", "FileExitmnu"); }, Fails::No},
        {"a file list as a list box", [](auto& t) { t.listBox("Form", "File1"); }, Fails::Kind},
        {"a text box as a label", [](auto& t) { t.label("Form", "Name"); }, Fails::Kind},
        {"a directory list as a file list", [](auto& t) { t.fileList("Form", "Dir1"); }, Fails::Kind},
        {"a button as a menu item", [](auto& t) { t.menuItem("Form", "OKcmd"); }, Fails::Kind},
        {"a label as a button", [](auto& t) { t.button("Form", "Caption"); }, Fails::Kind},
        {"an array without its index", [](auto& t) { t.textBox("Form", "Code"); }, Fails::Name},
        {"an index past the array", [](auto& t) { t.textBox("Form", "Code", 2); }, Fails::Name},
        {"a control of another window", [](auto& t) { t.textBox("Child", "Name"); }, Fails::Name},
        {"a misspelt window", [](auto& t) { t.listBox("Frm", "Items"); }, Fails::Name},
        {"a misspelt menu item", [](auto& t) { t.menuItem("Form", "FileExitmenu"); }, Fails::Name},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        switch (c.fails) {
            case Fails::No:
                EXPECT_NO_THROW(c.resolve(tk));
                break;
            case Fails::Name:
                EXPECT_THROW(c.resolve(tk), forms::UnknownControl);
                break;
            case Fails::Kind:
                EXPECT_THROW(c.resolve(tk), forms::WrongKind);
                break;
        }
    }
}

// Handles resolved before the window exists on the screen reach the very controls that the
// keys, the mouse and handles resolved later reach, for as long as the toolkit lives.
TEST_F(TypedHandles, AHandleResolvedOnceReachesItsControlForTheToolkitsLife) {
    forms::ListBox items = tk.listBox("Form", "Items");
    forms::TextBox code1 = tk.textBox("Form", "Code", 1);
    forms::Label status = tk.label("Form", "Status");
    forms::MenuItem secret = tk.menuItem("Form", "FileSecretmnu");
    recordAll();
    items.addItem("b");
    items.addItem("a", 0);
    secret.setVisible(false);
    backend.key(KeyCode::Tab).key(KeyCode::Tab).type("7");  // into Code(1)
    backend.key(KeyCode::Tab).key(KeyCode::Down).key(KeyCode::Down);  // Items: a, then b
    backend.then([&] {
        EXPECT_EQ(code1.text(), "7");
        EXPECT_EQ(items.index(), 1);
        status.setText("seen " + items.item(items.index()));
    });
    backend.check([&](const forms::CellScreen& s) { EXPECT_TRUE(Shows(s, "seen b")); });
    backend.alt(U'f').type("s");  // the hidden item's letter chooses nothing
    backend.key(KeyCode::Esc);
    runScript();
    EXPECT_EQ(tk.textBox("Form", "Code", 1).text(), "7");
    EXPECT_EQ(tk.label("Form", "Status").text(), "seen b");
    EXPECT_FALSE(tk.menuItem("Form", "FileSecretmnu").visible());
    EXPECT_EQ(joined(), "Code(1).Change Items.Click Items.Click");
}

// Reading or setting a control leaves its window unloaded: only
// load() and a showing run the load handler.
TEST_F(TypedHandles, ReadingOrSettingAControlNeverLoadsItsWindow) {
    int loads = 0;
    tk.on("Form", "", Event::Load, [&] { ++loads; });
    const struct {
        const char* what;
        std::function<void(forms::Toolkit&)> touch;
    } touches[] = {
        {"a text box's text", [](auto& t) { t.textBox("Form", "Name").text(); }},
        {"a text box set", [](auto& t) { t.textBox("Form", "Name").setText("x"); }},
        {"a label set", [](auto& t) { t.label("Form", "Status").setText("y"); }},
        {"a button's caption", [](auto& t) { t.button("Form", "OKcmd").text(); }},
        {"a list box's rows", [](auto& t) { t.listBox("Form", "Items").addItem("r"); }},
        {"a list box's selection", [](auto& t) { t.listBox("Form", "Items").setIndex(0); }},
        {"a drive", [](auto& t) { t.driveList("Form", "Drive1").drive(); }},
        {"a directory", [](auto& t) { t.dirList("Form", "Dir1").setPath("/home/reg/events"); }},
        {"a file list", [](auto& t) { t.fileList("Form", "File1").refresh(); }},
        {"a menu item hidden", [](auto& t) { t.menuItem("Form", "FileSecretmnu").setVisible(false); }},
        {"a control hidden", [](auto& t) { t.button("Form", "Zapcmd").setVisible(true); }},
        {"a list's rows", [](auto& t) { t.fileList("Form", "File1").count(); }},
        {"the caption set", [](auto& t) { t.setCaption("Form", "Renamed"); }},
    };
    for (const auto& t : touches) {
        t.touch(tk);
        EXPECT_FALSE(tk.isLoaded("Form")) << t.what;
    }
    EXPECT_EQ(loads, 0);
    // What was set before the load is there when the window is shown.
    backend.check([&](const forms::CellScreen& s) {
        EXPECT_TRUE(Shows(s, " Renamed "));
        EXPECT_EQ(tk.textBox("Form", "Name").text(), "x");
        EXPECT_EQ(tk.dirList("Form", "Dir1").path(), "/home/reg/events");
    });
    runScript();
    EXPECT_EQ(loads, 1);
}

// The drive, directory and file lists read the machine when their window loads, not when it is
// defined: what changed in between is listed, and a drive or directory the program set before
// the load stays set.
TEST_F(TypedHandles, TheDirectoryListsReadTheMachineWhenTheirWindowLoads) {
    for (bool setBefore : {false, true}) {
        SCOPED_TRACE(setBefore ? "a directory set before the load" : "the current directory");
        FakeDirectories machine;
        forms::HeadlessBackend b;
        forms::Toolkit t(b, machine);
        t.define(TestForm());
        forms::FileList files = t.fileList("Form", "File1");
        forms::DirList folders = t.dirList("Form", "Dir1");
        forms::DriveList drives = t.driveList("Form", "Drive1");
        EXPECT_EQ(files.count(), 0);
        EXPECT_EQ(folders.path(), "");
        if (setBefore) {
            drives.setDrive("/");
            folders.setPath("/home/reg/events");
            files.setPath("/home/reg/events");
        }
        // Meanwhile a file is saved in each folder, the registrar moves to the stick, and a
        // second stick is put in.
        machine.dirs["/home/reg"].push_back(File("new.dat"));
        machine.dirs["/home/reg/events"].push_back(File("new.dat"));
        machine.addDir("/mnt/usb/events");
        machine.dirs["/mnt/usb"].push_back(Dir("events"));
        machine.current = "/mnt/usb/events";
        machine.driveList.push_back("/mnt/card");
        t.load("Form");
        const std::string shown = setBefore ? "/home/reg/events" : "/mnt/usb/events";
        EXPECT_EQ(folders.path(), shown);
        EXPECT_EQ(folders.item(folders.count() - 1), shown);
        EXPECT_EQ(files.path(), shown);
        bool listsNew = false;
        for (int k = 0; k < files.count(); ++k) listsNew = listsNew || files.item(k) == "new.dat";
        EXPECT_EQ(listsNew, setBefore);  // the stick's new folder is empty
        EXPECT_EQ(drives.drive(), setBefore ? "/" : "/mnt/usb");
        EXPECT_EQ(drives.count(), 3);
    }
}

}  // namespace
}  // namespace forms_test
