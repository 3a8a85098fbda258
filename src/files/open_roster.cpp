// File/Open: back the file up, then load it into the roster and the list.
#include <algorithm>

#include "entrants/roster.h"
#include "files/file_operations.h"
#include "files/file_paths.h"
#include "mainwin/main_list.h"
#include "platform/file_error.h"
#include "platform/files.h"
#include "platform/record_file.h"

namespace zemlok {

namespace {

bool HasBlankLastName(const EntrantRecord& record) {
    return std::all_of(record.NameLast.begin(), record.NameLast.end(), [](char c) { return c == ' '; });
}

// The backup comes before anything is read, and an existing one is replaced only after a Yes.
// A copy that fails leaves no new backup and the open goes on.
void MakeBackup(forms::Toolkit& tk, const std::string& dataFile, const std::string& backup) {
    if (platform::FileExists(backup)) {
        // A file named like its own backup (ROSTER.bak) must never be copied onto itself.
        if (platform::SameFile(dataFile, backup)) return;
        if (tk.messageBox(BackupExistsQuestion, BackupAlertTitle, forms::MsgButtons::YesNo,
                          forms::MsgResult::Yes) != forms::MsgResult::Yes)
            return;
    }
    try {
        platform::CopyFile(dataFile, backup);
    } catch (const platform::FileError&) {
        // As with a refused copy command: no backup, and the open goes on.
    }
}

}  // namespace

void OpenRoster(forms::Toolkit& tk) {
    const int oldRows = tk.itemCount("Main", "NameList");
    CreateRoster();
    const std::string directory = tk.path("Fileio", "Dir1");
    const std::string fileName = tk.fileName("Fileio", "File1");
    DataFileName = ComposedPath(directory, fileName);

    if (std::optional<std::string> backup = BackupPath(directory, fileName))
        MakeBackup(tk, DataFileName, *backup);

    bool overLimit = false;
    {
        platform::RecordFile file(DataFileName);
        const std::int64_t records = RecordCountForLength(file.lengthBytes());
        const int readable = static_cast<int>(std::min<std::int64_t>(records, RosterCapacity));
        int taken = 0;
        for (int n = 1; n <= readable; ++n) {
            Roster[n] = DecodeRecord(file.read(n));
            if (HasBlankLastName(Roster[n])) {
                Roster[n] = EntrantRecord{};
                break;
            }
            AppendRosterRow(tk, n);
            taken = n;
        }
        // Slots end at 200; a record 201 that would only end the roster loses nothing.
        if (taken == RosterCapacity && records > RosterCapacity)
            overLimit = !HasBlankLastName(DecodeRecord(file.read(RosterCapacity + 1)));
        RosterCount = static_cast<std::int16_t>(taken);
        ++RosterVersion;
        file.close();
    }
    // Work files a killed run left beside this file would lie there for ever.
    platform::RemoveLeftoverReplacements(DataFileName);

    for (int k = 0; k < oldRows; ++k) tk.removeItem("Main", "NameList", 0);
    tk.setCaption("Main", "Filename is " + fileName);
    ShowWorkingMenus(tk);
    SelectNameListRow(tk, 0);
    if (overLimit) tk.messageBox(RosterLimitMessage, FileAlertTitle);
}

}  // namespace zemlok
