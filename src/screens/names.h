#pragma once
// The names of the windows and of the controls and menus in them, next to the definitions
// that declare them: the definitions and every handler take a name from here, so that a
// misspelt name is a compile error rather than a menu item that silently does nothing. Each
// control's name carries its window and the kind of handle it resolves to (forms::ControlId):
// the definition takes its kind from it, and code that uses it as another kind does not compile.
// NameList, List1, OKcmd, Cancelcmd, Sortmnu and others stand in more than one window as
// different controls. The captions and labels that no code reaches keep their names in the
// definitions alone.
#include "forms/handles.h"

namespace zemlok::screens {

// "Main": the entrant list, the detail panel and six menus.
namespace main_window {
inline constexpr const char* Window = "Main";

inline constexpr forms::ControlId<forms::ListBox> NameList{Window, "NameList"};
inline constexpr forms::ControlId<forms::Label> LabelSort{Window, "LabelSort"};
// The detail panel's value labels; LapLbl is an array of three.
inline constexpr forms::ControlId<forms::Label> Classlbl{Window, "Classlbl"};
inline constexpr forms::ControlId<forms::Label> Grouplbl{Window, "Grouplbl"};
inline constexpr forms::ControlId<forms::Label> EstLbl{Window, "EstLbl"};
inline constexpr forms::ControlId<forms::Label> CarIDLbl{Window, "CarIDLbl"};
inline constexpr forms::ControlId<forms::Label> CarColorlbl{Window, "CarColorlbl"};
inline constexpr forms::ControlId<forms::Label> CarModLbl{Window, "CarModLbl"};
inline constexpr forms::ControlId<forms::Label> Share1Lbl{Window, "Share1Lbl"};
inline constexpr forms::ControlId<forms::Label> Share2Lbl{Window, "Share2Lbl"};
inline constexpr forms::ControlId<forms::Label> Share3Lbl{Window, "Share3Lbl"};
inline constexpr forms::ControlId<forms::Label> LapLbl{Window, "LapLbl"};

inline constexpr forms::ControlId<forms::MenuItem> Filemnu{Window, "Filemnu"};
inline constexpr forms::ControlId<forms::MenuItem> FileNewmnu{Window, "FileNewmnu"};
inline constexpr forms::ControlId<forms::MenuItem> FileOpenmnu{Window, "FileOpenmnu"};
inline constexpr forms::ControlId<forms::MenuItem> FileAsmnu{Window, "FileAsmnu"};
inline constexpr forms::ControlId<forms::MenuItem> FileExitmnu{Window, "FileExitmnu"};
inline constexpr forms::ControlId<forms::MenuItem> Editmnu{Window, "Editmnu"};
inline constexpr forms::ControlId<forms::MenuItem> EditDispmnu{Window, "EditDispmnu"};
inline constexpr forms::ControlId<forms::MenuItem> EditAddmnu{Window, "EditAddmnu"};
inline constexpr forms::ControlId<forms::MenuItem> EditDelmnu{Window, "EditDelmnu"};
inline constexpr forms::ControlId<forms::MenuItem> Sortmnu{Window, "Sortmnu"};
inline constexpr forms::ControlId<forms::MenuItem> SortGroupmnu{Window, "SortGroupmnu"};
inline constexpr forms::ControlId<forms::MenuItem> SortClassmnu{Window, "SortClassmnu"};
inline constexpr forms::ControlId<forms::MenuItem> SortNamemnu{Window, "SortNamemnu"};
inline constexpr forms::ControlId<forms::MenuItem> SortCarIDmnu{Window, "SortCarIDmnu"};
inline constexpr forms::ControlId<forms::MenuItem> SortEstmnu{Window, "SortEstmnu"};
inline constexpr forms::ControlId<forms::MenuItem> Groupmnu{Window, "Groupmnu"};
inline constexpr forms::ControlId<forms::MenuItem> GroupDetmnu{Window, "GroupDetmnu"};
inline constexpr forms::ControlId<forms::MenuItem> GroupForcemnu{Window, "GroupForcemnu"};
inline constexpr forms::ControlId<forms::MenuItem> GroupClearmnu{Window, "GroupClearmnu"};
inline constexpr forms::ControlId<forms::MenuItem> Printmnu{Window, "Printmnu"};
inline constexpr forms::ControlId<forms::MenuItem> PrintClassmnu{Window, "PrintClassmnu"};
inline constexpr forms::ControlId<forms::MenuItem> PrintGroupmnu{Window, "PrintGroupmnu"};
inline constexpr forms::ControlId<forms::MenuItem> PrintAllmnu{Window, "PrintAllmnu"};
inline constexpr forms::ControlId<forms::MenuItem> Helpmnu{Window, "Helpmnu"};
inline constexpr forms::ControlId<forms::MenuItem> HelpHelpmnu{Window, "HelpHelpmnu"};
inline constexpr forms::ControlId<forms::MenuItem> HelpAboutmnu{Window, "HelpAboutmnu"};

// The menus that only make sense once a data file is in use: hidden at start-up, shown by the
// first New or Open.
inline constexpr forms::ControlId<forms::MenuItem> WorkingMenus[] = {FileAsmnu, Editmnu, Sortmnu, Groupmnu, Printmnu};
}  // namespace main_window

// "Dataentr": one entrant typed in or changed.
namespace entrant_dialog {
inline constexpr const char* Window = "Dataentr";

inline constexpr forms::ControlId<forms::TextBox> NameFirst{Window, "NameFirst"};
inline constexpr forms::ControlId<forms::TextBox> NameLast{Window, "NameLast"};
inline constexpr forms::ControlId<forms::ListBox> List1{Window, "List1"};  // the class list
inline constexpr forms::ControlId<forms::TextBox> LapEst{Window, "LapEst"};
inline constexpr forms::ControlId<forms::TextBox> ModCar{Window, "ModCar"};
inline constexpr forms::ControlId<forms::TextBox> CarColor{Window, "CarColor"};
inline constexpr forms::ControlId<forms::TextBox> IDCar{Window, "IDCar"};
inline constexpr forms::ControlId<forms::TextBox> SN1{Window, "SN1"};  // an array of three: the shared numbers
inline constexpr forms::ControlId<forms::Button> OKcmd{Window, "OKcmd"};
inline constexpr forms::ControlId<forms::Button> Cancelcmd{Window, "Cancelcmd"};
}  // namespace entrant_dialog

// "Fileio": the drive, directory and file lists and the complete-path box.
namespace file_dialog {
inline constexpr const char* Window = "Fileio";

inline constexpr forms::ControlId<forms::DriveList> Drive1{Window, "Drive1"};
inline constexpr forms::ControlId<forms::DirList> Dir1{Window, "Dir1"};
inline constexpr forms::ControlId<forms::FileList> File1{Window, "File1"};
inline constexpr forms::ControlId<forms::TextBox> Text1{Window, "Text1"};
inline constexpr forms::ControlId<forms::Button> OKcmd{Window, "OKcmd"};
inline constexpr forms::ControlId<forms::Button> Cancelcmd{Window, "Cancelcmd"};
}  // namespace file_dialog

// "About": six lines and the OK button.
namespace about_box {
inline constexpr const char* Window = "About";

inline constexpr forms::ControlId<forms::Button> Command1{Window, "Command1"};
}  // namespace about_box

// "Sorted": the class view.
namespace sorted_view {
inline constexpr const char* Window = "Sorted";

inline constexpr forms::ControlId<forms::ListBox> List1{Window, "List1"};  // the class list
inline constexpr forms::ControlId<forms::ListBox> NameList{Window, "NameList"};
inline constexpr forms::ControlId<forms::Label> NameListlbl{Window, "NameListlbl"};
inline constexpr forms::ControlId<forms::Button> Sortcmd{Window, "Sortcmd"};
inline constexpr forms::ControlId<forms::Button> Closecmd{Window, "Closecmd"};
inline constexpr forms::ControlId<forms::MenuItem> Sortmnu{Window, "Sortmnu"};
inline constexpr forms::ControlId<forms::MenuItem> SortClassmnu{Window, "SortClassmnu"};
inline constexpr forms::ControlId<forms::MenuItem> SortGroupmnu{Window, "SortGroupmnu"};
inline constexpr forms::ControlId<forms::MenuItem> Printmnu{Window, "Printmnu"};
}  // namespace sorted_view

// "Sheets": the printed sheets, the CSV export and import, the roster check and balanced run
// groups, with a list of what the last of them did.
namespace sheets_window {
inline constexpr const char* Window = "Sheets";

inline constexpr forms::ControlId<forms::Button> PrintGroupscmd{Window, "PrintGroupscmd"};
inline constexpr forms::ControlId<forms::Button> PrintCheckincmd{Window, "PrintCheckincmd"};
inline constexpr forms::ControlId<forms::Button> PrintClassescmd{Window, "PrintClassescmd"};
inline constexpr forms::ControlId<forms::Button> PrintAllcmd{Window, "PrintAllcmd"};
inline constexpr forms::ControlId<forms::Button> Exportcmd{Window, "Exportcmd"};
inline constexpr forms::ControlId<forms::Button> Importcmd{Window, "Importcmd"};
inline constexpr forms::ControlId<forms::Button> Checkcmd{Window, "Checkcmd"};
inline constexpr forms::ControlId<forms::Button> Closecmd{Window, "Closecmd"};
inline constexpr forms::ControlId<forms::Button> BalanceGroupscmd{Window, "BalanceGroupscmd"};  // balanced run groups
inline constexpr forms::ControlId<forms::Button> PrintWorkerscmd{Window, "PrintWorkerscmd"};    // the worker sheet
inline constexpr forms::ControlId<forms::TextBox> EventTitle{Window, "EventTitle"};  // the title atop every printed page
inline constexpr forms::ControlId<forms::ListBox> PaperList{Window, "PaperList"};    // A4 or Letter, the printed sheets' paper
inline constexpr forms::ControlId<forms::ListBox> ResultList{Window, "ResultList"};  // the last job's result
}  // namespace sheets_window

}  // namespace zemlok::screens
