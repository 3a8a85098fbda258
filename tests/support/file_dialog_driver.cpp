/*
 * Drives the file dialog and the File menu by queued keys and mouse clicks, with positions worked
 * out from the dialog's own definition so that they follow its layout. PhasedScript serves steps
 * that depend on what the running program shows: a phase can look up a file's row and queue the
 * click for it before the next phase is queued. ScreenShowsText checks the outcome, even for a
 * message wrapped over several rows.
 */
#include "support/file_dialog_driver.h"

#include <stdexcept>

#include "screens/names.h"
#include "screens/screen_expect.h"
#include "screens/windows.h"
#include "support/app_harness.h"

namespace fd = zemlok::screens::file_dialog;

namespace testing_support {

struct PhasedScript::Chain {
    forms::HeadlessBackend* backend = nullptr;
    std::vector<std::function<void()>> phases;

    // Runs one phase, then queues the next behind whatever input that phase added. Queuing all
    // phases up front would let a later one run before the earlier one's keys were handled.
    static void Run(const std::shared_ptr<Chain>& chain, std::size_t at) {
        chain->phases[at]();
        if (at + 1 < chain->phases.size())
            chain->backend->then([chain, at] { Run(chain, at + 1); });
    }
};

PhasedScript::PhasedScript(forms::HeadlessBackend& backend) : chain_(std::make_shared<Chain>()) {
    chain_->backend = &backend;
}

PhasedScript& PhasedScript::then(std::function<void()> phase) {
    chain_->phases.push_back(std::move(phase));
    return *this;
}

void PhasedScript::start() {
    if (chain_->phases.empty()) return;
    // The queued steps share ownership of the chain, so it lives on even if the PhasedScript
    // object is gone before they run.
    auto chain = chain_;
    chain_->backend->then([chain] { Chain::Run(chain, 0); });
}

namespace {

// Screen cells of the dialog's controls, from its definition.
struct Cell {
    int row, col;
};

// Built once and kept for the whole process, so references to its controls stay valid between
// calls.
const forms::WindowDef& Dialog() {
    static const forms::WindowDef def = zemlok::screens::FileDialog();
    return def;
}

template <class Handle>
const forms::ControlDef& DialogControl(forms::ControlId<Handle> id) {
    return screen_expect::ControlOf(Dialog(), id);
}

template <class Handle>
Cell ControlOrigin(forms::ControlId<Handle> id) {
    const forms::ControlDef& c = DialogControl(id);
    return {screen_expect::ScreenRow(Dialog(), c), screen_expect::ScreenCol(Dialog(), c)};
}

// Halves are rounded down: a button 3 rows high and 10 wide at row 5, column 20 is clicked at row
// 6, column 25.
Cell ButtonCentre(forms::ControlId<forms::Button> id) {
    const forms::ControlDef& c = DialogControl(id);
    Cell at = ControlOrigin(id);
    return {at.row + c.height / 2, at.col + c.width / 2};
}

// Row k of a framed list, when the list is scrolled to its top.
Cell FileListRow(int k) {
    const forms::ControlDef& c = DialogControl(fd::File1);
    // The frame takes the top and bottom rows, so a list 8 high shows rows 0 to 5. Row 0 lies one
    // below the control's origin.
    if (k < 0 || k >= c.height - 2) throw std::logic_error("file row not in view without scrolling");
    Cell at = ControlOrigin(fd::File1);
    return {at.row + 1 + k, at.col + 2};
}

Cell NameBox() {
    Cell at = ControlOrigin(fd::Text1);
    return {at.row, at.col + 1};
}

// Turns a missing name into an exception, so that no click goes to a wrong place.
int RowOrThrow(forms::Toolkit& tk, const std::string& name) {
    int row = FileRow(tk, name);
    if (row < 0) throw std::logic_error("File1 does not list " + name);
    return row;
}

}  // namespace

void CloseAboutBox(forms::HeadlessBackend& backend) { backend.key(forms::KeyCode::Enter); }
void ChooseNew(forms::HeadlessBackend& backend) { backend.alt('f').type("n"); }
void ChooseOpen(forms::HeadlessBackend& backend) { backend.alt('f').type("o"); }
void ChooseSaveAs(forms::HeadlessBackend& backend) { backend.alt('f').type("a"); }

void ClickOK(forms::HeadlessBackend& backend) {
    Cell at = ButtonCentre(fd::OKcmd);
    backend.click(at.row, at.col);
}

void ClickCancel(forms::HeadlessBackend& backend) {
    Cell at = ButtonCentre(fd::Cancelcmd);
    backend.click(at.row, at.col);
}

std::vector<std::string> FileListRows(forms::Toolkit& tk) { return RowsOf(tk, fd::File1); }

// Gives the 0-based row of the first exact match, or -1 when the name is not listed.
int FileRow(forms::Toolkit& tk, const std::string& name) {
    const std::vector<std::string> rows = FileListRows(tk);
    for (std::size_t k = 0; k < rows.size(); ++k)
        if (rows[k] == name) return static_cast<int>(k);
    return -1;
}

// The row is looked up at the time of this call, not when the click is played, so call it from a
// phase that runs once the dialog is open and its list filled. The list must be scrolled to its
// top.
void ClickFile(forms::HeadlessBackend& backend, forms::Toolkit& tk, const std::string& name) {
    Cell at = FileListRow(RowOrThrow(tk, name));
    backend.click(at.row, at.col);
}

void DoubleClickFile(forms::HeadlessBackend& backend, forms::Toolkit& tk, const std::string& name) {
    Cell at = FileListRow(RowOrThrow(tk, name));
    backend.doubleClick(at.row, at.col);
}

void ReplaceNameBoxText(forms::HeadlessBackend& backend, const std::string& text) {
    Cell at = NameBox();
    // End puts the caret behind the last character, wherever the click left it, so the Backspaces
    // below reach the whole text.
    backend.click(at.row, at.col).key(forms::KeyCode::End);
    // Longer than any path a test folder gives.
    for (int i = 0; i < 160; ++i) backend.key(forms::KeyCode::Backspace);
    backend.type(text);
}

void TypeIntoNameBox(forms::HeadlessBackend& backend, const std::string& text) {
    Cell at = NameBox();
    backend.click(at.row, at.col).key(forms::KeyCode::End).type(text);
}

// Tries each screen row as the start of the text and follows it down through consecutive rows. An
// empty text counts as shown.
bool ScreenShowsText(const forms::CellScreen& screen, const std::string& text) {
    // A rest of spaces alone becomes empty, since erase then runs to the end of the string.
    auto stripSpaces = [](std::string s) { return s.erase(0, s.find_first_not_of(' ')); };
    for (int start = 0; start < forms::ScreenRows; ++start) {
        std::string rest = text;
        int row = start;
        while (!rest.empty() && row < forms::ScreenRows) {
            const std::string line = screen.rowText(row);
            // The longest piece of the rest, whole or cut before a space, that this row shows.
            std::size_t cut = rest.size();
            // Shortens the piece one word at a time. For "Disk full now" on a row showing "Disk
            // full", the cut goes from 13 to 9, and "now" is then sought on the next row.
            while (cut > 0 && line.find(rest.substr(0, cut)) == std::string::npos) {
                cut = rest.rfind(' ', cut - 1);
                if (cut == std::string::npos) cut = 0;
            }
            // Not even the first word is on this row, so the match from this start fails and the
            // next start begins again with the full text.
            if (cut == 0) break;
            rest = stripSpaces(rest.substr(cut));
            ++row;
        }
        if (rest.empty()) return true;
    }
    return false;
}

void ChooseDirectory(forms::HeadlessBackend& backend, forms::Toolkit& tk, const std::string& dir) {
    // Sets the path on the control directly instead of by keys; the control is looked up only when
    // the step runs, and dir is copied for that.
    backend.then([&tk, dir] { tk.control(fd::Dir1).setPath(dir); });
}

}  // namespace testing_support
