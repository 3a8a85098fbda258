// Access keys and menu captions.
#include "forms/captions.h"
#include "text/utf8.h"

#include "forms/cell_screen.h"

namespace forms {

namespace {
// Covers ASCII and Latin-1, where a capital stands 32 below its small letter. 0xD7 is left out
// because it is the multiplication sign, and adding 32 would turn it into the division sign.
char32_t Lower(char32_t c) {
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 32;
    return c;
}
}  // namespace

std::string StripAccess(std::string_view caption) {
    std::u32string in = text::DecodeUtf8(caption), out;
    for (std::size_t i = 0; i < in.size(); ++i) {
        // An "&" at the very end has nothing to mark, so it stays in the text as itself.
        if (in[i] == U'&' && i + 1 < in.size()) ++i;  // "&x" shows x, "&&" shows "&"
        out.push_back(in[i]);
    }
    return text::EncodeUtf8(out);
}

int AccessPosition(std::string_view caption) {
    std::u32string in = text::DecodeUtf8(caption);
    int shown = 0;
    // The shown position advances once per turn while i may advance twice, so a pair counts as
    // one: "A&&B&C" gives 3, the place of C in "A&B&C" minus its mark.
    for (std::size_t i = 0; i < in.size(); ++i, ++shown) {
        if (in[i] == U'&' && i + 1 < in.size()) {
            ++i;
            if (in[i] != U'&') return shown;
        }
    }
    return -1;
}

char32_t AccessKey(std::string_view caption) {
    int pos = AccessPosition(caption);
    if (pos < 0) return 0;
    // The position indexes the stripped text, which holds because both functions skip "&" by the
    // same rule.
    return Lower(text::DecodeUtf8(StripAccess(caption))[static_cast<std::size_t>(pos)]);
}

// Zero means no access key, so two captions without one never match.
bool SameLetter(char32_t a, char32_t b) { return a != 0 && Lower(a) == Lower(b); }

std::pair<std::string, std::string> SplitMenuCaption(std::string_view caption) {
    auto tab = caption.find('\t');
    if (tab == std::string_view::npos) return {std::string(caption), {}};
    return {std::string(caption.substr(0, tab)), std::string(caption.substr(tab + 1))};
}

KeyCode KeyForName(std::string_view name) {
    static constexpr KeyCode keys[] = {KeyCode::F1, KeyCode::F2,  KeyCode::F3,  KeyCode::F4,
                                       KeyCode::F5, KeyCode::F6,  KeyCode::F7,  KeyCode::F8,
                                       KeyCode::F9, KeyCode::F10, KeyCode::F11, KeyCode::F12};
    // At most two digits follow the F, so n cannot overflow; "F01" passes as F1.
    if (name.size() < 2 || name.size() > 3 || (name[0] != 'F' && name[0] != 'f')) return KeyCode::None;
    int n = 0;
    for (char c : name.substr(1)) {
        if (c < '0' || c > '9') return KeyCode::None;
        n = n * 10 + (c - '0');
    }
    return n >= 1 && n <= 12 ? keys[n - 1] : KeyCode::None;
}

int CellWidth(std::string_view utf8) { return static_cast<int>(text::DecodeUtf8(utf8).size()); }

}  // namespace forms
