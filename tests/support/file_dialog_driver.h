#pragma once
// Driving the File menu and the file dialog in headless scenarios, by keyboard and mouse, with
// script phases for steps that depend on what the program shows when they are reached.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "forms/headless.h"
#include "forms/toolkit.h"

namespace testing_support {

// A script in phases: each phase runs when everything queued before it has been delivered, so
// it may look at the program's state and queue the input that follows from it.
class PhasedScript {
public:
    explicit PhasedScript(forms::HeadlessBackend& backend);
    // Queues the phase behind every phase given before it.
    PhasedScript& then(std::function<void()> phase);
    // Queues the first phase on the backend; call once, after the fixed start-up steps.
    void start();

private:
    struct Chain;
    std::shared_ptr<Chain> chain_;
};

// Script steps: Enter closes the About box of start-up.
void CloseAboutBox(forms::HeadlessBackend& backend);
// Alt+F, then the item's access key.
void ChooseNew(forms::HeadlessBackend& backend);     // "&New..."
void ChooseOpen(forms::HeadlessBackend& backend);    // "&Open..."
void ChooseSaveAs(forms::HeadlessBackend& backend);  // "Save &As..."

// Mouse clicks on the dialog's buttons.
void ClickOK(forms::HeadlessBackend& backend);
void ClickCancel(forms::HeadlessBackend& backend);

// Within a phase while the dialog is shown (they read what File1 lists): the row of a file name
// (-1 if none), and a click or double click on that row, queued next.
int FileRow(forms::Toolkit& tk, const std::string& name);
void ClickFile(forms::HeadlessBackend& backend, forms::Toolkit& tk, const std::string& name);
void DoubleClickFile(forms::HeadlessBackend& backend, forms::Toolkit& tk, const std::string& name);

// The file names File1 lists, in its order.
std::vector<std::string> FileListRows(forms::Toolkit& tk);

// Clicks into the name box, moves to the end of its text and erases it; then types the text.
void ReplaceNameBoxText(forms::HeadlessBackend& backend, const std::string& text);
// Clicks into the name box and types at the end of its text.
void TypeIntoNameBox(forms::HeadlessBackend& backend, const std::string& text);

// The dialog's directory changed as a choice in Dir1 would (the change event fires).
void ChooseDirectory(forms::HeadlessBackend& backend, forms::Toolkit& tk, const std::string& dir);

// Whether the screen shows a text, on one row or wrapped at spaces over rows that follow each
// other (as a message box wraps its message).
bool ScreenShowsText(const forms::CellScreen& screen, const std::string& text);

}  // namespace testing_support
