#pragma once
// The one UTF-8 codec of the program, strict (no overlong forms, no surrogates, nothing past
// U+10FFFF): the toolkit's screen and text boxes and the stored-text conversions of the entrant
// layer all use it.
#include <cstddef>
#include <string>
#include <string_view>

namespace text {

// What stands for a byte that starts no valid character, and for a code point that has no
// UTF-8 form.
inline constexpr char32_t ReplacementCharacter = 0xFFFD;

// Decodes the character at text[pos]; returns its code point and advances pos past it, or returns
// -1 and advances pos by one byte when the bytes there are not a valid character.
long DecodeUtf8At(std::string_view text, std::size_t& pos);

// The code points of a text; each byte that starts no valid character becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view utf8);

bool IsValidUtf8(std::string_view text);

// Appends one code point; a surrogate or a value past U+10FFFF is appended as U+FFFD.
void AppendUtf8(std::string& out, char32_t code);
std::string EncodeUtf8(char32_t code);
std::string EncodeUtf8(std::u32string_view codes);

}  // namespace text
