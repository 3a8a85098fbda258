#pragma once
// The names of the windows and of the controls and menus in them, next to the definitions
// that declare them: the definitions and every handler take a name from here, so that a
// misspelt name is a compile error rather than a menu item that silently does nothing. A name
// belongs to its window: NameList, List1, OKcmd, Cancelcmd, Sortmnu and others stand in more
// than one window as different controls. The captions and labels that no code reaches keep
// their names in the definitions alone.
namespace zemlok::screens {

// "Main": the entrant list, the detail panel and six menus.
namespace main_window {
inline constexpr const char* Window = "Main";

inline constexpr const char* NameList = "NameList";
inline constexpr const char* LabelSort = "LabelSort";
// The detail panel's value labels; LapLbl is an array of three.
inline constexpr const char* Classlbl = "Classlbl";
inline constexpr const char* Grouplbl = "Grouplbl";
inline constexpr const char* EstLbl = "EstLbl";
inline constexpr const char* CarIDLbl = "CarIDLbl";
inline constexpr const char* CarColorlbl = "CarColorlbl";
inline constexpr const char* CarModLbl = "CarModLbl";
inline constexpr const char* Share1Lbl = "Share1Lbl";
inline constexpr const char* Share2Lbl = "Share2Lbl";
inline constexpr const char* Share3Lbl = "Share3Lbl";
inline constexpr const char* LapLbl = "LapLbl";

inline constexpr const char* Filemnu = "Filemnu";
inline constexpr const char* FileNewmnu = "FileNewmnu";
inline constexpr const char* FileOpenmnu = "FileOpenmnu";
inline constexpr const char* FileAsmnu = "FileAsmnu";
inline constexpr const char* FileExitmnu = "FileExitmnu";
inline constexpr const char* Editmnu = "Editmnu";
inline constexpr const char* EditDispmnu = "EditDispmnu";
inline constexpr const char* EditAddmnu = "EditAddmnu";
inline constexpr const char* EditDelmnu = "EditDelmnu";
inline constexpr const char* Sortmnu = "Sortmnu";
inline constexpr const char* SortGroupmnu = "SortGroupmnu";
inline constexpr const char* SortClassmnu = "SortClassmnu";
inline constexpr const char* SortNamemnu = "SortNamemnu";
inline constexpr const char* SortCarIDmnu = "SortCarIDmnu";
inline constexpr const char* SortEstmnu = "SortEstmnu";
inline constexpr const char* Groupmnu = "Groupmnu";
inline constexpr const char* GroupDetmnu = "GroupDetmnu";
inline constexpr const char* GroupForcemnu = "GroupForcemnu";
inline constexpr const char* GroupClearmnu = "GroupClearmnu";
inline constexpr const char* Printmnu = "Printmnu";
inline constexpr const char* PrintClassmnu = "PrintClassmnu";
inline constexpr const char* PrintGroupmnu = "PrintGroupmnu";
inline constexpr const char* PrintAllmnu = "PrintAllmnu";
inline constexpr const char* Helpmnu = "Helpmnu";
inline constexpr const char* HelpHelpmnu = "HelpHelpmnu";
inline constexpr const char* HelpAboutmnu = "HelpAboutmnu";

// The menus that only make sense once a data file is in use: hidden at start-up, shown by the
// first New or Open.
inline constexpr const char* WorkingMenus[] = {FileAsmnu, Editmnu, Sortmnu, Groupmnu, Printmnu};
}  // namespace main_window

// "Dataentr": one entrant typed in or changed.
namespace entrant_dialog {
inline constexpr const char* Window = "Dataentr";

inline constexpr const char* NameFirst = "NameFirst";
inline constexpr const char* NameLast = "NameLast";
inline constexpr const char* List1 = "List1";  // the class list
inline constexpr const char* LapEst = "LapEst";
inline constexpr const char* ModCar = "ModCar";
inline constexpr const char* CarColor = "CarColor";
inline constexpr const char* IDCar = "IDCar";
inline constexpr const char* SN1 = "SN1";  // an array of three: the shared numbers
inline constexpr const char* OKcmd = "OKcmd";
inline constexpr const char* Cancelcmd = "Cancelcmd";
}  // namespace entrant_dialog

// "Fileio": the drive, directory and file lists and the complete-path box.
namespace file_dialog {
inline constexpr const char* Window = "Fileio";

inline constexpr const char* Drive1 = "Drive1";
inline constexpr const char* Dir1 = "Dir1";
inline constexpr const char* File1 = "File1";
inline constexpr const char* Text1 = "Text1";
inline constexpr const char* OKcmd = "OKcmd";
inline constexpr const char* Cancelcmd = "Cancelcmd";
}  // namespace file_dialog

// "About": six lines and the OK button.
namespace about_box {
inline constexpr const char* Window = "About";

inline constexpr const char* Command1 = "Command1";
}  // namespace about_box

// "Sorted": the class view.
namespace sorted_view {
inline constexpr const char* Window = "Sorted";

inline constexpr const char* List1 = "List1";  // the class list
inline constexpr const char* NameList = "NameList";
inline constexpr const char* NameListlbl = "NameListlbl";
inline constexpr const char* Sortcmd = "Sortcmd";
inline constexpr const char* Closecmd = "Closecmd";
inline constexpr const char* Sortmnu = "Sortmnu";
inline constexpr const char* SortClassmnu = "SortClassmnu";
inline constexpr const char* SortGroupmnu = "SortGroupmnu";
inline constexpr const char* Printmnu = "Printmnu";
}  // namespace sorted_view

// "Sheets": the printed sheets, the CSV export and import and the roster check, with a list of
// what the last of them did.
namespace sheets_window {
inline constexpr const char* Window = "Sheets";

inline constexpr const char* PrintGroupscmd = "PrintGroupscmd";
inline constexpr const char* PrintCheckincmd = "PrintCheckincmd";
inline constexpr const char* PrintClassescmd = "PrintClassescmd";
inline constexpr const char* PrintAllcmd = "PrintAllcmd";
inline constexpr const char* Exportcmd = "Exportcmd";
inline constexpr const char* Importcmd = "Importcmd";
inline constexpr const char* Checkcmd = "Checkcmd";
inline constexpr const char* Closecmd = "Closecmd";
inline constexpr const char* EventTitle = "EventTitle";  // the title atop every printed page
inline constexpr const char* PaperList = "PaperList";    // A4 or Letter, the printed sheets' paper
inline constexpr const char* ResultList = "ResultList";  // the last job's result
}  // namespace sheets_window

}  // namespace zemlok::screens
