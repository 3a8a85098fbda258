#pragma once
// The character encoding of a text file brought in from other programs, and its text as UTF-8.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zemlok::exchange {

enum class InputEncoding { Utf8, Utf8WithMark, Utf16LE, Utf16BE, Utf16LEUnmarked, Utf16BEUnmarked, Windows1252 };

struct DecodedText {
    std::string utf8;  // always valid UTF-8, without a byte order mark
    InputEncoding encoding = InputEncoding::Utf8;
};

// How a file's bytes are read: UTF-8 with or without a byte order mark; UTF-16 when its byte
// order mark says so (spreadsheets save "Unicode text" that way), or without one when its first
// line is plain ASCII in 16-bit units (a header line "F\0i\0r\0s\0t\0..."), which UTF-8 text never
// is; any other text that is not valid UTF-8 as Windows-1252.
InputEncoding InputEncodingOf(std::string_view bytes);

// The text of a file's bytes as UTF-8, a piece at a time, so that a large file is never held
// twice over: each piece is the UTF-8 of the next bytes (about 64 KiB of them), ends on a whole
// character and never between the CR and the LF of a line end. Bytes that stand for no
// character become U+FFFD.
class InputDecoder {
public:
    explicit InputDecoder(std::string_view bytes);
    InputEncoding encoding() const { return encoding_; }
    // The next piece, valid until the next call; nothing at the end of the text.
    std::optional<std::string_view> next();

private:
    std::string_view rest_;  // the bytes still to decode, without the byte order mark
    InputEncoding encoding_;
    std::string piece_;
};

// The whole text at once, as InputDecoder gives it.
DecodedText DecodeInputText(std::string_view bytes);

// "UTF-8", "Windows-1252", ...
std::string_view EncodingName(InputEncoding encoding);

// How many characters of a text a message quotes: enough to recognise the field by.
inline constexpr std::size_t QuotedCharacters = 60;

// A text as a message quotes it: in double quotes, control characters shown as "?", so that a
// field from a file can never steer the terminal; a text longer than QuotedCharacters is quoted
// by its start and "...", so that a field of any length gives a message of a line or two.
std::string Quoted(std::string_view utf8);

}  // namespace zemlok::exchange
