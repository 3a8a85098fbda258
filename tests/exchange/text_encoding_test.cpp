#include "exchange/text_encoding.h"

#include <gtest/gtest.h>

#include "text/utf8.h"

namespace {

using zemlok::exchange::DecodeInputText;
using zemlok::exchange::InputEncoding;

TEST(DecodeInputText, FindsTheEncodingAndGivesUtf8) {
    const struct {
        const char* name;
        std::string bytes;
        std::string utf8;
        InputEncoding encoding;
    } cases[] = {
        {"ASCII", "Last Name\r\nLee\r\n", "Last Name\r\nLee\r\n", InputEncoding::Utf8},
        {"UTF-8", "M\xC3\xBCller", "M\xC3\xBCller", InputEncoding::Utf8},
        {"byte order mark dropped", "\xEF\xBB\xBFLast", "Last", InputEncoding::Utf8WithMark},
        {"marked UTF-8 with a broken byte", "\xEF\xBB\xBF" "a\xFF" "b", "a\xEF\xBF\xBD" "b",
         InputEncoding::Utf8WithMark},
        {"Windows-1252 letters", "M\xFCller Jos\xE9", "M\xC3\xBCller Jos\xC3\xA9", InputEncoding::Windows1252},
        {"Windows-1252 quotes and euro", "\x93" "a\x94 \x80", "\xE2\x80\x9C" "a\xE2\x80\x9D \xE2\x82\xAC",
         InputEncoding::Windows1252},
        {"Windows-1252 undefined code", "a\x81", "a\xEF\xBF\xBD", InputEncoding::Windows1252},
        {"UTF-16 little-endian", std::string("\xFF\xFE" "A\0\xFC\0", 6), "A\xC3\xBC", InputEncoding::Utf16LE},
        {"UTF-16 big-endian", std::string("\xFE\xFF\0A\0\xFC", 6), "A\xC3\xBC", InputEncoding::Utf16BE},
        {"UTF-16 surrogate pair", std::string("\xFF\xFE\x3D\xD8\x97\xDE", 6), "\xF0\x9F\x9A\x97",
         InputEncoding::Utf16LE},
        {"UTF-16 lone surrogate and odd byte", std::string("\xFF\xFE\x3D\xD8" "A", 5),
         "\xEF\xBF\xBD\xEF\xBF\xBD", InputEncoding::Utf16LE},
        {"empty", "", "", InputEncoding::Utf8},
    };
    for (const auto& c : cases) {
        const auto decoded = DecodeInputText(c.bytes);
        EXPECT_EQ(decoded.utf8, c.utf8) << c.name;
        EXPECT_EQ(decoded.encoding, c.encoding) << c.name;
        EXPECT_TRUE(text::IsValidUtf8(decoded.utf8)) << c.name;
    }
}

TEST(Quoted, ShowsControlCharactersAsQuestionMarks) {
    EXPECT_EQ(zemlok::exchange::Quoted("Ann"), "\"Ann\"");
    EXPECT_EQ(zemlok::exchange::Quoted("a\x1B[2Jb"), "\"a?[2Jb\"");
    EXPECT_EQ(zemlok::exchange::Quoted("\xC2\x9B" "1m\n"), "\"?1m?\"");
    EXPECT_EQ(zemlok::exchange::Quoted("Zo\xC3\xAB"), "\"Zo\xC3\xAB\"");
}

}  // namespace
