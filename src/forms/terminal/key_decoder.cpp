// The ESC-prefix decoding of Alt keys.
#include "forms/terminal/key_decoder.h"

namespace forms::terminal {

namespace {
bool IsEsc(RawKey raw) { return !raw.isKeyCode && raw.code == 27; }

KeyEvent Plain(KeyCode code) {
    KeyEvent k;
    k.code = code;
    return k;
}

// Counts from 1 and relies on F1 and its successors being consecutive enumerators: n = 5 gives F1
// + 4.
KeyCode FunctionKey(int n) { return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + n - 1); }

// The key of a whole sequence: its introducer ('[' or 'O'), parameters and final byte. Modifier
// parameters ("1;5") are ignored; unknown sequences give nothing.
std::optional<KeyEvent> SequenceKey(char kind, const std::string& params, char final) {
    switch (final) {
        case 'A': return Plain(KeyCode::Up);
        case 'B': return Plain(KeyCode::Down);
        case 'C': return Plain(KeyCode::Right);
        case 'D': return Plain(KeyCode::Left);
        case 'H': return Plain(KeyCode::Home);
        case 'F': return Plain(KeyCode::End);
        case 'Z': {
            KeyEvent k = Plain(KeyCode::BackTab);
            k.shift = true;
            return k;
        }
        default: break;
    }
    // After ESC O the bytes 'P' to 'S' are F1 to F4: 'R' - 'P' + 1 = 3, so F3.
    if (kind == 'O' && final >= 'P' && final <= 'S') return Plain(FunctionKey(final - 'P' + 1));
    if (kind != '[' || final != '~') return std::nullopt;
    int n = 0;
    for (char c : params) {
        if (c == ';') break;
        // The test on n comes before the multiplication, so n never exceeds 1009 and a long run of
        // digits cannot overflow it. Without digits n stays 0, which matches no case below.
        if (c < '0' || c > '9' || n > 100) return std::nullopt;
        n = n * 10 + (c - '0');
    }
    switch (n) {
        case 1: case 7: return Plain(KeyCode::Home);
        case 4: case 8: return Plain(KeyCode::End);
        case 2: return Plain(KeyCode::Insert);
        case 3: return Plain(KeyCode::Delete);
        case 5: return Plain(KeyCode::PgUp);
        case 6: return Plain(KeyCode::PgDn);
        // The numbering skips 16 and 22, so the offset grows by one after each gap: 15 - 10 is F5,
        // 17 - 11 is F6, 23 - 12 is F11.
        case 11: case 12: case 13: case 14: case 15: return Plain(FunctionKey(n - 10));
        case 17: case 18: case 19: case 20: case 21: return Plain(FunctionKey(n - 11));
        case 23: case 24: return Plain(FunctionKey(n - 12));
        default: return std::nullopt;
    }
}
}  // namespace

InputEvent KeyDecoder::KeyAt(KeyEvent key, std::int64_t t) {
    InputEvent e;
    e.type = EventType::Key;
    e.key = key;
    e.timeMs = t;
    return e;
}

std::vector<InputEvent> KeyDecoder::sequenceByte(RawKey raw, std::int64_t t) {
    std::vector<InputEvent> out;
    if (raw.isKeyCode || raw.code < 0x20 || raw.code > 0x7E) {
        // Not part of a sequence after all: what was gathered is dropped, this key counts.
        dropSequence();
        // Goes only one level deep: the sequence is closed and feed cleared escWaiting_ before
        // opening it, so this key is decoded without Alt, and an ESC starts a new wait.
        return feed(raw, t);
    }
    const char c = static_cast<char>(raw.code);
    // After ESC O the very next byte ends the sequence. After ESC [ parameters come first: in
    // "1;5A" the bytes "1;5" are gathered and 'A' is final.
    const bool final = sequenceKind_ == 'O' ? true : (c >= 0x40 && c <= 0x7E);
    if (!final) {
        // Bytes beyond 16 are consumed but not stored, so a long sequence stays bounded and still
        // does not come out as typed text.
        if (sequence_.size() < 16) sequence_ += c;
        return out;
    }
    if (auto key = SequenceKey(sequenceKind_, sequence_, c)) out.push_back(KeyAt(*key, t));
    dropSequence();
    return out;
}

std::vector<InputEvent> KeyDecoder::feed(RawKey raw, std::int64_t t) {
    std::vector<InputEvent> out;
    // A sequence arrives in one piece; one still open after the delay was Alt+[ or Alt+O.
    if (sequenceKind_ != 0 && t - escTime_ >= delayMs_) dropSequence();
    if (sequenceKind_ != 0) return sequenceByte(raw, t);
    // flush clears escWaiting_, so the key below is decoded without Alt and follows the Esc in the
    // same result. With a delay of 50, ESC at 100 and 'a' at 150 give Esc at 100, then a plain 'a'
    // at 150.
    if (escWaiting_ && t - escTime_ >= delayMs_) out = flush();
    if (escWaiting_) {
        escWaiting_ = false;
        if (!raw.isKeyCode && (raw.code == '[' || raw.code == 'O')) {
            // A key sequence the terminal description did not name.
            sequenceKind_ = static_cast<char>(raw.code);
            // escTime_ is left alone: the delay of the whole sequence counts from its ESC, not
            // from its latest byte.
            return out;
        }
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
    // At most one of the two states is open, because feed ends the wait for a key before it sets
    // sequenceKind_. An expired sequence yields no event.
    if (sequenceKind_ != 0 && now - escTime_ >= delayMs_) dropSequence();
    if (escWaiting_ && now - escTime_ >= delayMs_) return flush();
    return {};
}

void KeyDecoder::dropSequence() {
    sequenceKind_ = 0;
    sequence_.clear();
}

std::vector<InputEvent> KeyDecoder::flush() {
    dropSequence();
    std::vector<InputEvent> out;
    if (escWaiting_) {
        escWaiting_ = false;
        KeyEvent esc;
        esc.code = KeyCode::Esc;
        // Stamped with the arrival of the ESC, not with the moment the wait ended.
        out.push_back(KeyAt(esc, escTime_));
    }
    return out;
}

std::optional<std::int64_t> KeyDecoder::deadline() const {
    if (!escWaiting_ && sequenceKind_ == 0) return std::nullopt;
    // The first time at which the >= tests in expire hold, so a caller waking exactly then gets
    // the result. An open sequence has a deadline too.
    return escTime_ + delayMs_;
}

}  // namespace forms::terminal
