// UTF-8 decoding and encoding, and which code points fill exactly one screen cell.
#include <algorithm>
#include <iterator>

#include "forms/cell_screen.h"

namespace forms {

namespace {

// Converts between UTF-8 bytes and code points, and tells whether a code point fills exactly one
// cell. Bad input is no error in either direction: the decoder puts this character in place of a
// byte it can't use, and the encoder puts it in place of a value that has no UTF-8 form. The width
// test looks a code point up in two range tables by binary search, so both must stay sorted by
// first value and free of overlaps.
constexpr char32_t Replacement = 0xFFFD;

// Length of a sequence from its lead byte; 0 for a byte that cannot start one.
int SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    // 0xC0 and 0xC1 could only start overlong forms of values below 0x80. Leaving them out here is
    // why DecodeUtf8 needs no overlong check for two-byte sequences.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// Both ends belong to the range, so a single code point has first equal to last.
struct Range {
    char32_t first, last;
};

// Code points that take no cell: combining marks, zero-width and format characters.
constexpr Range ZeroWidth[] = {
    {0x0300, 0x036F}, {0x0483, 0x0489}, {0x0591, 0x05BD}, {0x0610, 0x061A}, {0x064B, 0x065F},
    {0x0E31, 0x0E31}, {0x0E34, 0x0E3A}, {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF}, {0x200B, 0x200F},
    {0x2028, 0x202E}, {0x2060, 0x2064}, {0x20D0, 0x20FF}, {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F},
    {0xFEFF, 0xFEFF}, {0xE0100, 0xE01EF},
};

// Code points that take two cells: East Asian wide and fullwidth forms, emoji.
constexpr Range DoubleWidth[] = {
    {0x1100, 0x115F},   {0x231A, 0x231B},   {0x2329, 0x232A},   {0x23E9, 0x23EC},
    {0x2614, 0x2615},   {0x2648, 0x2653},   {0x26AA, 0x26AB},   {0x26BD, 0x26BE},
    {0x26C4, 0x26C5},   {0x26F5, 0x26F5},   {0x26FA, 0x26FA},   {0x26FD, 0x26FD},
    {0x2705, 0x2705},   {0x270A, 0x270B},   {0x2728, 0x2728},   {0x274C, 0x274C},
    {0x2753, 0x2755},   {0x2795, 0x2797},   {0x2B1B, 0x2B1C},   {0x2B50, 0x2B50},
    {0x2E80, 0x303E},   {0x3041, 0x33FF},   {0x3400, 0x4DBF},   {0x4E00, 0x9FFF},
    {0xA000, 0xA4CF},   {0xA960, 0xA97F},   {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},
    {0xFE10, 0xFE19},   {0xFE30, 0xFE6F},   {0xFF00, 0xFF60},   {0xFFE0, 0xFFE6},
    {0x16FE0, 0x18AFF}, {0x1B000, 0x1B2FF}, {0x1F004, 0x1F004}, {0x1F0CF, 0x1F0CF},
    {0x1F18E, 0x1F18E}, {0x1F191, 0x1F19A}, {0x1F200, 0x1F2FF}, {0x1F300, 0x1F64F},
    {0x1F680, 0x1F6FF}, {0x1F7E0, 0x1F7EB}, {0x1F900, 0x1F9FF}, {0x1FA70, 0x1FAFF},
    {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD},
};

template <std::size_t N>
bool InRanges(const Range (&ranges)[N], char32_t ch) {
    // Finds the first range that starts after ch; only the one before it can hold ch. For 0x0301
    // in ZeroWidth that search stops at 0x0483, and the range before, 0x0300 to 0x036F, contains
    // it. For 0x0400 the same range ends too early and the answer is false.
    auto it = std::upper_bound(std::begin(ranges), std::end(ranges), ch,
                               [](char32_t c, const Range& r) { return c < r.first; });
    // When ch lies below the first range there is no previous one, so this test must come before
    // std::prev.
    return it != std::begin(ranges) && ch <= std::prev(it)->last;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view utf8) {
    std::u32string out;
    // Each pass uses at least one byte and adds one code point, so the byte count is an upper
    // bound.
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        auto lead = static_cast<unsigned char>(utf8[i]);
        int len = SequenceLength(lead);
        if (len == 1) {
            out.push_back(lead);
            ++i;
            continue;
        }
        // A sequence cut off by the end of the text fails here, which also keeps the loop below
        // from reading past it.
        bool ok = len > 0 && i + len <= utf8.size();
        // Keeps the payload bits of the lead byte; each continuation byte then adds six. E2 82 AC
        // gives 0x2, then 0x82, then 0x20AC.
        char32_t cp = len == 2 ? (lead & 0x1F) : len == 3 ? (lead & 0x0F) : (lead & 0x07);
        for (int k = 1; ok && k < len; ++k) {
            auto b = static_cast<unsigned char>(utf8[i + k]);
            if ((b & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (b & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not valid UTF-8.
        if (ok && ((len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000) || cp > 0x10FFFF ||
                   (cp >= 0xD800 && cp <= 0xDFFF)))
            ok = false;
        if (ok) {
            out.push_back(cp);
            i += len;
        } else {
            out.push_back(Replacement);
            // Only one byte is skipped, so a valid character after a broken lead survives: E2 41
            // gives a replacement and then 'A'.
            ++i;
        }
    }
    return out;
}

std::string EncodeUtf8(char32_t ch) {
    std::string out;
    if (ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) ch = Replacement;
    if (ch < 0x80) {
        out.push_back(static_cast<char>(ch));
    } else if (ch < 0x800) {
        // The lead byte carries the high bits and the next one the low six: 0xE9 becomes C3 A9.
        out.push_back(static_cast<char>(0xC0 | (ch >> 6)));
        out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
    } else if (ch < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (ch >> 12)));
        out.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (ch >> 18)));
        out.push_back(static_cast<char>(0x80 | ((ch >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
    }
    return out;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t ch : text) out += EncodeUtf8(ch);
    return out;
}

bool IsSingleWidth(char32_t ch) {
    if (ch < 0x20 || (ch >= 0x7F && ch < 0xA0)) return false;  // control characters
    if (ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) return false;
    // False covers both no cell and two cells, so a caller can't tell from it which of them
    // applies.
    return !InRanges(ZeroWidth, ch) && !InRanges(DoubleWidth, ch);
}

}  // namespace forms
