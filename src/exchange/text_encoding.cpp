#include "exchange/text_encoding.h"

#include <array>

#include "text/utf8.h"

namespace zemlok::exchange {
namespace {

constexpr char32_t Replacement = text::ReplacementCharacter;
constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";

// Windows-1252 codes 0x80..0x9F; the five it leaves undefined stand for no character.
constexpr std::array<char16_t, 32> kWindows1252High = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178,
};

std::string FromWindows1252(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 4);
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        text::AppendUtf8(out, b >= 0x80 && b < 0xA0 ? kWindows1252High[b - 0x80] : char32_t{b});
    }
    return out;
}

std::string FromUtf16(std::string_view bytes, bool littleEndian) {
    auto unit = [&](std::size_t at) {
        const auto lo = static_cast<unsigned char>(bytes[littleEndian ? at : at + 1]);
        const auto hi = static_cast<unsigned char>(bytes[littleEndian ? at + 1 : at]);
        return static_cast<char32_t>(hi << 8 | lo);
    };
    std::string out;
    out.reserve(bytes.size());
    std::size_t at = 0;
    for (; at + 1 < bytes.size(); at += 2) {
        const char32_t u = unit(at);
        if (u >= 0xD800 && u < 0xDC00 && at + 3 < bytes.size()) {
            const char32_t low = unit(at + 2);
            if (low >= 0xDC00 && low < 0xE000) {
                text::AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
                at += 2;
                continue;
            }
        }
        text::AppendUtf8(out, u >= 0xD800 && u < 0xE000 ? Replacement : u);
    }
    if (at < bytes.size()) text::AppendUtf8(out, Replacement);  // half a unit at the end
    return out;
}

}  // namespace

DecodedText DecodeInputText(std::string_view bytes) {
    if (bytes.starts_with(Utf8Mark))
        return {text::EncodeUtf8(text::DecodeUtf8(bytes.substr(Utf8Mark.size()))), InputEncoding::Utf8WithMark};
    if (bytes.starts_with("\xFF\xFE")) return {FromUtf16(bytes.substr(2), true), InputEncoding::Utf16LE};
    if (bytes.starts_with("\xFE\xFF")) return {FromUtf16(bytes.substr(2), false), InputEncoding::Utf16BE};
    if (text::IsValidUtf8(bytes)) return {std::string(bytes), InputEncoding::Utf8};
    return {FromWindows1252(bytes), InputEncoding::Windows1252};
}

std::string_view EncodingName(InputEncoding encoding) {
    switch (encoding) {
        case InputEncoding::Utf8: return "UTF-8";
        case InputEncoding::Utf8WithMark: return "UTF-8 with a byte order mark";
        case InputEncoding::Utf16LE: return "UTF-16 (little-endian)";
        case InputEncoding::Utf16BE: return "UTF-16 (big-endian)";
        case InputEncoding::Windows1252: return "Windows-1252";
    }
    return "";
}

std::string Quoted(std::string_view utf8) {
    std::string out = "\"";
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const std::size_t start = pos;
        const long code = text::DecodeUtf8At(utf8, pos);
        const bool control = code < 0x20 || code == 0x7F || (code >= 0x80 && code < 0xA0);
        if (control) out += '?';
        else out.append(utf8.substr(start, pos - start));
    }
    return out + "\"";
}

}  // namespace zemlok::exchange
