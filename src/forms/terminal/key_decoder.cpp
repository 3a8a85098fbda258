// The ESC-prefix decoding of Alt keys.
#include "forms/terminal/key_decoder.h"

namespace forms::terminal {

namespace {
bool IsEsc(RawKey raw) { return !raw.isKeyCode && raw.code == 27; }
}  // namespace

InputEvent KeyDecoder::KeyAt(KeyEvent key, std::int64_t t) {
    InputEvent e;
    e.type = EventType::Key;
    e.key = key;
    e.timeMs = t;
    return e;
}

std::vector<InputEvent> KeyDecoder::feed(RawKey raw, std::int64_t t) {
    std::vector<InputEvent> out;
    if (escWaiting_ && t - escTime_ >= delayMs_) out = flush();
    if (escWaiting_) {
        escWaiting_ = false;
        if (auto key = TranslateKey(raw)) {
            key->alt = true;  // Alt+Esc too: ESC ESC
            out.push_back(KeyAt(*key, t));
        }
        return out;
    }
    if (IsEsc(raw)) {
        escWaiting_ = true;
        escTime_ = t;
        return out;
    }
    if (auto key = TranslateKey(raw)) out.push_back(KeyAt(*key, t));
    return out;
}

std::vector<InputEvent> KeyDecoder::expire(std::int64_t now) {
    if (escWaiting_ && now - escTime_ >= delayMs_) return flush();
    return {};
}

std::vector<InputEvent> KeyDecoder::flush() {
    std::vector<InputEvent> out;
    if (escWaiting_) {
        escWaiting_ = false;
        KeyEvent esc;
        esc.code = KeyCode::Esc;
        out.push_back(KeyAt(esc, escTime_));
    }
    return out;
}

std::optional<std::int64_t> KeyDecoder::deadline() const {
    if (!escWaiting_) return std::nullopt;
    return escTime_ + delayMs_;
}

}  // namespace forms::terminal
