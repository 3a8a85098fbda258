/*
 * Converts between UTF-8 bytes and code points. DecodeUtf8At does all the reading: DecodeUtf8 and
 * IsValidUtf8 step through a text with it, the one replacing what fails, the other stopping there.
 * AppendUtf8 does all the writing for both forms of EncodeUtf8.
 */
#include "text/utf8.h"

namespace text {

// pos must be below text.size(), as the lead byte is read without a check. Each return moves pos
// on, which is what ends the callers' loops.
long DecodeUtf8At(std::string_view text, std::size_t& pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(pos);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    int extra;
    long code;
    long minimum;
    // C0 and C1 are left out because they could only begin overlong forms.
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1, code = lead & 0x1F, minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2, code = lead & 0x0F, minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3, code = lead & 0x07, minimum = 0x10000;
    } else {
        ++pos;
        return -1;
    }
    if (text.size() - pos <= static_cast<std::size_t>(extra)) {  // cut off at the end
        ++pos;
        return -1;
    }
    for (int i = 1; i <= extra; ++i) {
        unsigned char c = byte(pos + i);
        if ((c & 0xC0) != 0x80) {
            ++pos;
            return -1;
        }
        code = (code << 6) | (c & 0x3F);
    }
    // Some bad values pass the checks above: E0 80 80 gives 0, below 0x800, and ED A0 80 gives the
    // surrogate D800.
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        ++pos;
        return -1;
    }
    pos += static_cast<std::size_t>(extra) + 1;
    return code;
}

std::u32string DecodeUtf8(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const long code = DecodeUtf8At(utf8, pos);
        // Only one byte is skipped on failure, so E2 82 41 becomes two replacement characters and
        // then "A".
        out.push_back(code < 0 ? ReplacementCharacter : static_cast<char32_t>(code));
    }
    return out;
}

bool IsValidUtf8(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (DecodeUtf8At(text, pos) < 0) return false;
    }
    return true;
}

void AppendUtf8(std::string& out, char32_t code) {
    // Replaced before the length is chosen, so the substitute takes the three-byte branch.
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = ReplacementCharacter;
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

std::string EncodeUtf8(char32_t code) {
    std::string out;
    AppendUtf8(out, code);
    return out;
}

std::string EncodeUtf8(std::u32string_view codes) {
    std::string out;
    out.reserve(codes.size());
    for (char32_t code : codes) AppendUtf8(out, code);
    return out;
}

}  // namespace text
