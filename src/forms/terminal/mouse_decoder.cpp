// Mouse report decoding.
#include "forms/terminal/mouse_decoder.h"

#include "forms/terminal/curses_api.h"

namespace forms::terminal {

std::vector<MouseEvent> DecodeMouse(std::uint64_t state, int row, int col) {
    std::vector<MouseEvent> out;
    auto add = [&](MouseKind kind) { out.push_back(MouseEvent{kind, row, col}); };
    auto has = [&](mmask_t bit) { return (state & bit) != 0; };
    // The highest count wins, so a report is expanded once: a triple click becomes three press and
    // release pairs.
    int clicks = has(BUTTON1_TRIPLE_CLICKED) ? 3 : has(BUTTON1_DOUBLE_CLICKED) ? 2 : has(BUTTON1_CLICKED) ? 1 : 0;
    for (int i = 0; i < clicks; ++i) {
        add(MouseKind::Press);
        add(MouseKind::Release);
    }
    // When one report carries both bits, the press has to come before its release.
    if (has(BUTTON1_PRESSED)) add(MouseKind::Press);
    if (has(BUTTON1_RELEASED)) add(MouseKind::Release);
    // The wheel arrives as presses of buttons 4 and 5.
    if (has(BUTTON4_PRESSED)) add(MouseKind::WheelUp);
    if (has(BUTTON5_PRESSED)) add(MouseKind::WheelDown);
    return out;
}

}  // namespace forms::terminal
