#include "exchange/text_encoding.h"

#include <array>

#include "text/utf8.h"

namespace zemlok::exchange {
namespace {

constexpr char32_t Replacement = text::ReplacementCharacter;
constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";

// The bytes decoded at a time (about: a piece ends on a whole character).
constexpr std::size_t PieceBytes = 64 * 1024;
// How far the first line is looked at to tell UTF-16 without a byte order mark.
constexpr std::size_t UnmarkedUnitsLooked = 256;

// Windows-1252 codes 0x80..0x9F; the five it leaves undefined stand for no character.
constexpr std::array<char16_t, 32> kWindows1252High = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178,
};

void AppendWindows1252(std::string& out, std::string_view bytes) {
    out.reserve(out.size() + bytes.size() + bytes.size() / 4);
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        text::AppendUtf8(out, b >= 0x80 && b < 0xA0 ? kWindows1252High[b - 0x80] : char32_t{b});
    }
}

char32_t Utf16Unit(std::string_view bytes, std::size_t at, bool littleEndian) {
    const auto lo = static_cast<unsigned char>(bytes[littleEndian ? at : at + 1]);
    const auto hi = static_cast<unsigned char>(bytes[littleEndian ? at + 1 : at]);
    return static_cast<char32_t>(hi << 8 | lo);
}

void AppendUtf16(std::string& out, std::string_view bytes, bool littleEndian) {
    out.reserve(out.size() + bytes.size());
    std::size_t at = 0;
    for (; at + 1 < bytes.size(); at += 2) {
        const char32_t u = Utf16Unit(bytes, at, littleEndian);
        if (u >= 0xD800 && u < 0xDC00 && at + 3 < bytes.size()) {
            const char32_t low = Utf16Unit(bytes, at + 2, littleEndian);
            if (low >= 0xDC00 && low < 0xE000) {
                text::AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
                at += 2;
                continue;
            }
        }
        text::AppendUtf8(out, u >= 0xD800 && u < 0xE000 ? Replacement : u);
    }
    if (at < bytes.size()) text::AppendUtf8(out, Replacement);  // half a unit at the end
}

// Whether the text begins with a line of ASCII in 16-bit units of that byte order: every unit up
// to the first line feed (or the first few hundred) a byte of zero beside one that is not.
bool AsciiLineInUnits(std::string_view bytes, bool littleEndian) {
    std::size_t units = 0;
    for (std::size_t at = 0; at + 1 < bytes.size() && units < UnmarkedUnitsLooked; at += 2) {
        const auto low = static_cast<unsigned char>(bytes[littleEndian ? at : at + 1]);
        const auto high = static_cast<unsigned char>(bytes[littleEndian ? at + 1 : at]);
        if (high != 0 || low == 0 || low >= 0x80) return false;
        ++units;
        if (low == '\n') break;
    }
    return units >= 2;
}

bool IsUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

bool IsUtf16(InputEncoding e) {
    return e == InputEncoding::Utf16LE || e == InputEncoding::Utf16BE || e == InputEncoding::Utf16LEUnmarked ||
           e == InputEncoding::Utf16BEUnmarked;
}

bool IsLittleEndian(InputEncoding e) { return e == InputEncoding::Utf16LE || e == InputEncoding::Utf16LEUnmarked; }

// Where the piece that begins at the start of the bytes ends: about PieceBytes in, on a whole
// character (in UTF-16 a whole unit, a surrogate pair kept together), and past the LF of a CR LF
// whose CR would end it.
std::size_t PieceEnd(std::string_view bytes, InputEncoding encoding) {
    if (bytes.size() <= PieceBytes) return bytes.size();
    std::size_t end = PieceBytes;
    if (IsUtf16(encoding)) {
        const bool le = IsLittleEndian(encoding);
        const char32_t last = Utf16Unit(bytes, end - 2, le);
        if (last >= 0xD800 && last < 0xDC00 && end + 2 <= bytes.size()) end += 2;
        if (end + 2 <= bytes.size() && Utf16Unit(bytes, end - 2, le) == '\r' && Utf16Unit(bytes, end, le) == '\n')
            end += 2;
        return end;
    }
    if (encoding != InputEncoding::Windows1252) {
        // A byte that continues a character never begins a piece (more than three in a row are
        // no character, and may be parted anywhere).
        for (int back = 0; back < 3 && IsUtf8Continuation(bytes[end]); ++back) --end;
    }
    if (bytes[end - 1] == '\r' && bytes[end] == '\n') ++end;
    return end;
}

}  // namespace

InputEncoding InputEncodingOf(std::string_view bytes) {
    if (bytes.starts_with(Utf8Mark)) return InputEncoding::Utf8WithMark;
    if (bytes.starts_with("\xFF\xFE")) return InputEncoding::Utf16LE;
    if (bytes.starts_with("\xFE\xFF")) return InputEncoding::Utf16BE;
    if (AsciiLineInUnits(bytes, true)) return InputEncoding::Utf16LEUnmarked;
    if (AsciiLineInUnits(bytes, false)) return InputEncoding::Utf16BEUnmarked;
    if (text::IsValidUtf8(bytes)) return InputEncoding::Utf8;
    return InputEncoding::Windows1252;
}

InputDecoder::InputDecoder(std::string_view bytes) : rest_(bytes), encoding_(InputEncodingOf(bytes)) {
    if (encoding_ == InputEncoding::Utf8WithMark) rest_.remove_prefix(Utf8Mark.size());
    if (encoding_ == InputEncoding::Utf16LE || encoding_ == InputEncoding::Utf16BE) rest_.remove_prefix(2);
}

std::optional<std::string_view> InputDecoder::next() {
    if (rest_.empty()) return std::nullopt;
    const std::string_view bytes = rest_.substr(0, PieceEnd(rest_, encoding_));
    rest_.remove_prefix(bytes.size());
    // Valid UTF-8 is its own text.
    if (encoding_ == InputEncoding::Utf8) return bytes;
    piece_.clear();
    if (encoding_ == InputEncoding::Utf8WithMark) piece_ = text::EncodeUtf8(text::DecodeUtf8(bytes));
    else if (encoding_ == InputEncoding::Windows1252) AppendWindows1252(piece_, bytes);
    else AppendUtf16(piece_, bytes, IsLittleEndian(encoding_));
    return std::string_view(piece_);
}

DecodedText DecodeInputText(std::string_view bytes) {
    InputDecoder decoder(bytes);
    DecodedText out{{}, decoder.encoding()};
    while (const std::optional<std::string_view> piece = decoder.next()) out.utf8 += *piece;
    return out;
}

std::string_view EncodingName(InputEncoding encoding) {
    switch (encoding) {
        case InputEncoding::Utf8: return "UTF-8";
        case InputEncoding::Utf8WithMark: return "UTF-8 with a byte order mark";
        case InputEncoding::Utf16LE: return "UTF-16 (little-endian)";
        case InputEncoding::Utf16BE: return "UTF-16 (big-endian)";
        case InputEncoding::Utf16LEUnmarked: return "UTF-16 (little-endian) without a byte order mark";
        case InputEncoding::Utf16BEUnmarked: return "UTF-16 (big-endian) without a byte order mark";
        case InputEncoding::Windows1252: return "Windows-1252";
    }
    return "";
}

std::string Quoted(std::string_view utf8) {
    std::string out = "\"";
    std::size_t pos = 0;
    for (std::size_t shown = 0; pos < utf8.size(); ++shown) {
        if (shown == QuotedCharacters) return out + "...\"";
        const std::size_t start = pos;
        const long code = text::DecodeUtf8At(utf8, pos);
        const bool control = code < 0x20 || code == 0x7F || (code >= 0x80 && code < 0xA0);
        if (control) out += '?';
        else out.append(utf8.substr(start, pos - start));
    }
    return out + "\"";
}

}  // namespace zemlok::exchange
