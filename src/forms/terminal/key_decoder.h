#pragma once
// Turns what ncurses reads (characters and key codes, each with the time it arrived) into the
// toolkit's key events. Terminals send Alt+key as ESC followed by the key, so an ESC waits for a
// short delay: a key arriving within it is that key with Alt, else the ESC was the Esc key.
// A terminal key sequence that ncurses did not know (tmux's ESC [ 1 ~ for Home, say) is decoded
// here, or dropped when unknown, so that its tail never reaches a text box as typed text.
// Pure: time is an input, so the decoding is tested with tables of (key, time).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "forms/events.h"

namespace forms::terminal {

// One read of wget_wch: a character, or (isKeyCode) one of ncurses' KEY_ codes.
struct RawKey {
    int code = 0;
    bool isKeyCode = false;
};

// The key event of one raw key on its own; nothing for a key the toolkit has no use for.
std::optional<KeyEvent> TranslateKey(RawKey raw);

class KeyDecoder {
public:
    explicit KeyDecoder(int escDelayMs) : delayMs_(escDelayMs) {}

    // A raw key read at time t; returns the key events it completes (none while an ESC waits).
    std::vector<InputEvent> feed(RawKey raw, std::int64_t t);
    // No input came until now: a waiting ESC whose delay has passed becomes the Esc key.
    std::vector<InputEvent> expire(std::int64_t now);
    // Something other than a key came (a mouse event, a resize): a waiting ESC is the Esc key.
    std::vector<InputEvent> flush();
    // When a waiting ESC resolves, if one waits.
    std::optional<std::int64_t> deadline() const;

private:
    static InputEvent KeyAt(KeyEvent key, std::int64_t t);
    std::vector<InputEvent> sequenceByte(RawKey raw, std::int64_t t);
    void dropSequence();
    int delayMs_;
    bool escWaiting_ = false;
    std::int64_t escTime_ = 0;
    // Inside ESC [ ... or ESC O ...: the introducer and the bytes so far.
    char sequenceKind_ = 0;
    std::string sequence_;
};

}  // namespace forms::terminal
