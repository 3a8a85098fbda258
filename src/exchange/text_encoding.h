#pragma once
// The character encoding of a text file brought in from other programs, and its text as UTF-8.
#include <string>
#include <string_view>

namespace zemlok::exchange {

enum class InputEncoding { Utf8, Utf8WithMark, Utf16LE, Utf16BE, Windows1252 };

struct DecodedText {
    std::string utf8;  // always valid UTF-8, without a byte order mark
    InputEncoding encoding = InputEncoding::Utf8;
};

// UTF-8 with or without a byte order mark; UTF-16 when its byte order mark says so (spreadsheets
// save "Unicode text" that way); any other text that is not valid UTF-8 as Windows-1252. Bytes
// that stand for no character become U+FFFD.
DecodedText DecodeInputText(std::string_view bytes);

// "UTF-8", "Windows-1252", ...
std::string_view EncodingName(InputEncoding encoding);

// A text as a message quotes it: in double quotes, control characters shown as "?", so that a
// field from a file can never steer the terminal.
std::string Quoted(std::string_view utf8);

}  // namespace zemlok::exchange
