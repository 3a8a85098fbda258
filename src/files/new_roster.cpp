// File/New: an empty roster under a new name.
#include <filesystem>
#include <system_error>

#include "files/file_operations.h"
#include "files/file_paths.h"
#include "mainlist/main_list.h"
#include "platform/file_lock.h"
#include "platform/files.h"
#include "platform/path_parts.h"
#include "screens/names.h"

namespace zemlok {

namespace mw = screens::main_window;
namespace fd = screens::file_dialog;

namespace {

// A name that could never receive an entrant: wildcards, a trailing "/", or something on disk
// that is not a plain file (a directory, a device).
bool IsBadNewName(const std::string& text) {
    if (NamesNoSingleFile(text)) return true;
    std::error_code ec;
    const auto status = std::filesystem::status(text, ec);
    return std::filesystem::exists(status) && !std::filesystem::is_regular_file(status);
}

}  // namespace

void NewRoster(forms::Toolkit& tk, EntrantRoster& roster) {
    const std::string name = tk.text(fd::Window, fd::Text1);
    if (IsBadNewName(name)) {
        tk.messageBox(BadFileNameMessage, FileAlertTitle);
        return;
    }
    // A file that another copy of the program has in use is neither asked about nor deleted
    // ("Permission denied"). A name with no file yet is locked by the first write.
    platform::FileLock lock(name);
    // Records left in an old file of that name would come back at the next Open, mixed with the
    // new entrants, so the file goes first, and only with the registrar's consent. No is the
    // default: the box starts with the path of the file in use, and an Enter typed ahead must
    // not delete it.
    if (platform::FileExists(name)) {
        if (tk.messageBox(FileExistsQuestion, FileAlertTitle, forms::MsgButtons::YesNo,
                          forms::MsgResult::No) != forms::MsgResult::Yes)
            return;
        platform::DeleteFile(name);
    }

    while (tk.itemCount(mw::Window, mw::NameList) > 0) tk.removeItem(mw::Window, mw::NameList, 0);
    ClearDetailPanel(tk);
    roster.SetDataFileName(name);
    roster.KeepDataFileLock(std::move(lock));
    tk.setCaption(mw::Window, "Filename is " + platform::BaseName(name));
    roster.CreateRoster();
    roster.SetRosterCount(0);
    ShowWorkingMenus(tk, roster);
}

}  // namespace zemlok
