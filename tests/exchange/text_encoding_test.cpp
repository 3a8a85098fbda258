/*
 * Feeds raw bytes in UTF-8, Windows-1252 and UTF-16 to the decoding code and compares the UTF-8
 * that comes out. Whole texts go through one call that also reports the encoding it found, and
 * large ones go through a decoder that is asked for piece after piece until it has no more.
 * Between the two, quoting for messages is tested on control characters and on long texts.
 */
#include "exchange/text_encoding.h"

#include <gtest/gtest.h>

#include "text/utf8.h"

namespace {

using zemlok::exchange::DecodeInputText;
using zemlok::exchange::InputEncoding;

TEST(DecodeInputText, FindsTheEncodingAndGivesUtf8) {
    const struct {
        const char* name;
        // Cases with zero bytes pass an explicit length, because a std::string built from a plain
        // literal would stop at the first zero.
        std::string bytes;
        std::string utf8;
        // Marked and unmarked forms of one encoding are separate values, so a case fails if the
        // text is right but the mark was misjudged.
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
        // Without a byte order mark, told by a first line of ASCII in 16-bit units.
        {"UTF-16 little-endian without a mark", std::string("L\0a\0s\0t\0\n\0S\0m\0\xFC\0", 16), "Last\nSm\xC3\xBC",
         InputEncoding::Utf16LEUnmarked},
        {"UTF-16 big-endian without a mark", std::string("\0L\0a\0\n\0\xFC", 8), "La\n\xC3\xBC",
         InputEncoding::Utf16BEUnmarked},
        {"one unit is too little to tell", std::string("A\0", 2), std::string("A\0", 2), InputEncoding::Utf8},
        {"code 0 in UTF-8 text is no UTF-16", std::string("Last\nA\0B\0", 10), std::string("Last\nA\0B\0", 10),
         InputEncoding::Utf8},
    };
    for (const auto& c : cases) {
        const auto decoded = DecodeInputText(c.bytes);
        EXPECT_EQ(decoded.utf8, c.utf8) << c.name;
        EXPECT_EQ(decoded.encoding, c.encoding) << c.name;
        // Checked even for broken input: a lone surrogate and a leftover odd byte must each become
        // U+FFFD, not be passed on raw.
        EXPECT_TRUE(text::IsValidUtf8(decoded.utf8)) << c.name;
    }
}

TEST(Quoted, ShowsControlCharactersAsQuestionMarks) {
    EXPECT_EQ(zemlok::exchange::Quoted("Ann"), "\"Ann\"");
    EXPECT_EQ(zemlok::exchange::Quoted("a\x1B[2Jb"), "\"a?[2Jb\"");
    // U+009B takes two bytes but gives a single question mark, so replacement goes by character.
    EXPECT_EQ(zemlok::exchange::Quoted("\xC2\x9B" "1m\n"), "\"?1m?\"");
    EXPECT_EQ(zemlok::exchange::Quoted("Zo\xC3\xAB"), "\"Zo\xC3\xAB\"");
}

// A field of any length gives a message of a line or two: its first characters (whole ones,
// counted as characters, not bytes) and "...".
TEST(Quoted, QuotesALongTextByItsStart) {
    using zemlok::exchange::QuotedCharacters;
    std::string accents;
    // Two bytes per character, so the expected cut is at 2 * QuotedCharacters bytes; a limit
    // counted in bytes would stop halfway.
    for (std::size_t k = 0; k < 1000; ++k) accents += "\xC3\xA9";
    const struct {
        std::string text, quoted;
    } cases[] = {
        {std::string(QuotedCharacters, 'x'), "\"" + std::string(QuotedCharacters, 'x') + "\""},
        {std::string(QuotedCharacters + 1, 'x'), "\"" + std::string(QuotedCharacters, 'x') + "...\""},
        {std::string(1 << 20, 'y'), "\"" + std::string(QuotedCharacters, 'y') + "...\""},
        {accents, "\"" + accents.substr(0, 2 * QuotedCharacters) + "...\""},
    };
    // Only the size is printed on failure, as one text is a megabyte long.
    for (const auto& c : cases) EXPECT_EQ(zemlok::exchange::Quoted(c.text), c.quoted) << c.text.size();
}

// A large text in any encoding, a piece at a time: together the pieces are the whole text, and
// none ends inside a character or between the CR and the LF of a line end.
TEST(InputDecoder, GivesTheTextInPiecesOfWholeCharactersAndLineEnds) {
    std::string line;
    // Characters of one, two and four bytes are mixed so that a cut at a fixed byte count can land
    // inside one. A line is 30 * 10 + 2 = 302 bytes.
    for (int k = 0; k < 30; ++k) line += "Z\xC3\xB6" "e \xF0\x9F\x9A\x97,";
    line += "\r\n";
    std::string utf8;
    while (utf8.size() < 300000) utf8 += line;
    std::string utf16le = "\xFF\xFE", windows1252;
    for (char32_t c : text::DecodeUtf8(utf8)) {
        if (c >= 0x10000) {
            // U+1F697 leaves 0xF697 here, which gives the units D83D and DE97, stored low byte
            // first as 3D D8 97 DE.
            const char32_t v = c - 0x10000;
            for (char32_t u : {0xD800 + (v >> 10), 0xDC00 + (v & 0x3FF)}) utf16le += {static_cast<char>(u & 0xFF), static_cast<char>(u >> 8)};
        } else {
            utf16le += {static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
        }
    }
    std::string windows1252Text;
    for (int k = 0; k < 40000; ++k) {
        // E9 would open a three-byte UTF-8 sequence, but the letter after 80 breaks it, so these
        // bytes are not valid UTF-8.
        windows1252 += "ab\r\n\xE9\x80";
        windows1252Text += "ab\r\n\xC3\xA9\xE2\x82\xAC";
    }
    const struct {
        const char* name;
        std::string bytes;
        std::string text;
    } cases[] = {
        {"UTF-8", utf8, utf8},
        {"UTF-8 with a mark", "\xEF\xBB\xBF" + utf8, utf8},
        {"UTF-16", utf16le, utf8},
        {"Windows-1252", windows1252, windows1252Text},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        zemlok::exchange::InputDecoder decoder(c.bytes);
        std::string joined;
        int pieces = 0;
        while (const auto piece = decoder.next()) {
            ++pieces;
            EXPECT_TRUE(text::IsValidUtf8(*piece));
            // True for every piece but the last. Each CR in these texts has an LF after it, so a
            // piece ending in CR has split a pair.
            if (joined.size() + piece->size() < c.text.size()) {
                EXPECT_NE(piece->back(), '\r');
            }
            joined += *piece;
        }
        // With a single piece the boundary checks above would prove nothing.
        EXPECT_GT(pieces, 1);
        // A plain comparison keeps a failure from printing hundreds of thousands of bytes.
        EXPECT_TRUE(joined == c.text);
    }
}

}  // namespace
