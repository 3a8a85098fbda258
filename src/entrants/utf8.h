#pragma once
// Decoding UTF-8 one character at a time, strictly (no overlong forms, no surrogates).
#include <cstddef>
#include <string>
#include <string_view>

namespace zemlok {

// Decodes the character at text[pos]; returns its code point and advances pos past it, or returns
// -1 and advances pos by one byte when the bytes there are not a valid character.
long DecodeUtf8At(std::string_view text, std::size_t& pos);

bool IsValidUtf8(std::string_view text);

void AppendUtf8(std::string& out, char32_t code);

}  // namespace zemlok
