/*
 * Pins the 88-byte layout of an entrant record and the rules for its text fields. Text takes bytes
 * 0 to 59 and numbers bytes 60 to 87, low byte first. Encoding and decoding must be exact inverses
 * for whatever bytes a file holds, and equality goes by those bytes rather than by the values of
 * the floats. The later tests cover filling and cutting of text, the cleared record, the blank
 * last name and the order of last names, which all work on stored bytes.
 */
#include "entrants/entrant_record.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

namespace {

using zemlok::DecodeRecord;
using zemlok::EncodeRecord;
using zemlok::EntrantRecord;
using zemlok::RecordBytes;

// The caller keeps at + len within the 88 bytes, since the iterators are not checked here.
std::string Range(const RecordBytes& b, std::size_t at, std::size_t len) {
    return std::string(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at + len));
}

std::string Le16(std::uint16_t v) { return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }

// Works on the bit pattern of the float; each cast to char keeps the low 8 bits of its shifted
// value. It is the expected value for floats whose bytes are not written out by hand.
std::string Le32(float f) {
    auto v = std::bit_cast<std::uint32_t>(f);
    return {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
            static_cast<char>(v >> 24)};
}

// The texts fill their fields exactly (15, 20, 15 and 10 bytes) and the numbers differ from one
// another, so a swapped field or a wrong byte order shows up in the encoded bytes.
EntrantRecord Distinct() {
    EntrantRecord r;
    zemlok::StoreText(r.NameFirst, "ABCDEFGHIJKLMNO");
    zemlok::StoreText(r.NameLast, "abcdefghijklmnopqrst");
    zemlok::StoreText(r.ModCar, "0123456789!#$%&");
    zemlok::StoreText(r.CarColor, "Burgundy\x81\xE1");
    r.IDCar = 0x1234;
    r.ClassIdx = -2;
    r.GroupNo = 0x0507;
    r.LapEst = 75.5f;
    r.SN = {-32768, 32767, 0x0A0B};
    r.Lap = {1.25f, -3.5e7f, 0.1f};
    return r;
}

TEST(EntrantRecord, EveryFieldLiesAtItsOffsetLittleEndian) {
    const RecordBytes b = EncodeRecord(Distinct());
    EXPECT_EQ(Range(b, 0, 15), "ABCDEFGHIJKLMNO");
    EXPECT_EQ(Range(b, 15, 20), "abcdefghijklmnopqrst");
    EXPECT_EQ(Range(b, 35, 15), "0123456789!#$%&");
    EXPECT_EQ(Range(b, 50, 10), "Burgundy\x81\xE1");
    EXPECT_EQ(Range(b, 60, 2), "\x34\x12");
    // -2 as 16 bits is 0xFFFE, so FE is stored before FF.
    EXPECT_EQ(Range(b, 62, 2), "\xFE\xFF");
    EXPECT_EQ(Range(b, 64, 2), "\x07\x05");
    // The length is passed because the literal starts with NULs, which would otherwise end the
    // string at once. 75.5f has the bit pattern 0x42970000.
    EXPECT_EQ(Range(b, 66, 4), std::string("\x00\x00\x97\x42", 4));  // 75.5f
    EXPECT_EQ(Range(b, 66, 4), Le32(75.5f));
    EXPECT_EQ(Range(b, 70, 2), Le16(0x8000));
    EXPECT_EQ(Range(b, 72, 2), Le16(0x7FFF));
    EXPECT_EQ(Range(b, 74, 2), "\x0B\x0A");
    EXPECT_EQ(Range(b, 76, 4), std::string("\x00\x00\xA0\x3F", 4));  // 1.25f
    EXPECT_EQ(Range(b, 80, 4), Le32(-3.5e7f));
    EXPECT_EQ(Range(b, 84, 4), Le32(0.1f));
}

TEST(EntrantRecord, DecodingGivesBackEveryField) {
    const EntrantRecord r = Distinct();
    const EntrantRecord d = DecodeRecord(EncodeRecord(r));
    EXPECT_EQ(zemlok::FieldBytes(d.NameFirst), "ABCDEFGHIJKLMNO");
    EXPECT_EQ(zemlok::FieldBytes(d.CarColor), "Burgundy\x81\xE1");
    EXPECT_EQ(d.IDCar, 0x1234);
    EXPECT_EQ(d.ClassIdx, -2);
    EXPECT_EQ(d.GroupNo, 0x0507);
    EXPECT_EQ(d.LapEst, 75.5f);
    EXPECT_EQ(d.SN, (std::array<std::int16_t, 3>{-32768, 32767, 0x0A0B}));
    EXPECT_EQ(d.Lap, (std::array<float, 3>{1.25f, -3.5e7f, 0.1f}));
    EXPECT_EQ(d, r);
}

TEST(EntrantRecord, AnyEightyEightBytesSurviveDecodingAndEncoding) {
    RecordBytes b;
    for (int seed : {0, 1, 2}) {
        // The cast keeps the value modulo 256. As 37 is odd, the 88 bytes of one record all
        // differ, so a byte that moved or was lost would be noticed.
        for (int i = 0; i < 88; ++i) b[i] = static_cast<std::uint8_t>(i * 37 + seed * 101 + 0xF0);
        EXPECT_EQ(EncodeRecord(DecodeRecord(b)), b);
    }
    b.fill(0xFF);  // every float a NaN
    EXPECT_EQ(EncodeRecord(DecodeRecord(b)), b);
    EXPECT_EQ(DecodeRecord(b), DecodeRecord(b));  // compared by bytes, so a NaN equals itself
}

TEST(EntrantRecord, EqualityComparesEveryByte) {
    EntrantRecord a = Distinct();
    EntrantRecord b = a;
    // One representable step is the smallest change a float can have, so an equality with a
    // tolerance would fail here.
    b.Lap[2] = std::nextafter(b.Lap[2], 1.0f);
    EXPECT_FALSE(a == b);
    b = a;
    b.LapEst = -0.0f;
    a.LapEst = 0.0f;
    EXPECT_FALSE(a == b);  // a negative zero is stored differently
    b = a;
    // The last byte of the text part, which held 0xE1. Copying a again first makes this the only
    // difference.
    b.CarColor[9] = ' ';
    EXPECT_FALSE(a == b);
}

TEST(StoreText, FillsWithSpacesAndCutsToTheField) {
    struct Case {
        std::string typed;
        std::string stored;
    };
    const Case cases[] = {
        {"Al", "Al             "},
        {"", "               "},
        {"Exactly15Chars!", "Exactly15Chars!"},
        {"Sixteen Letters!", "Sixteen Letters"},
        {"A much longer first name than fits", "A much longer f"},
        {std::string("\0\0", 2), std::string("\0\0", 2) + std::string(13, ' ')},
    };
    for (const Case& c : cases) {
        EntrantRecord r;
        // Filled with x beforehand, so a byte that StoreText left alone would show in the
        // comparison.
        r.NameFirst.fill('x');
        zemlok::StoreText(r.NameFirst, c.typed);
        EXPECT_EQ(zemlok::FieldBytes(r.NameFirst), c.stored) << c.typed;
    }
}

TEST(ClearedRecord, HoldsSpacesInTheTextAndZerosInTheNumbers) {
    const RecordBytes b = EncodeRecord(zemlok::ClearedRecord());
    // The zeros reach over integers and floats alike, because 0.0f is stored as four zero bytes.
    EXPECT_EQ(Range(b, 0, 60), std::string(60, ' '));
    EXPECT_EQ(Range(b, 60, 28), std::string(28, '\0'));
    // A default record is all zero bytes, as a newly created roster slot.
    EXPECT_EQ(EncodeRecord(EntrantRecord{}), RecordBytes{});
}

TEST(HasBlankLastName, OnlyTwentySpacesCount) {
    struct Case {
        std::string last;
        bool blank;
    };
    const Case cases[] = {
        {"", true},             // stored as 20 spaces
        {"                    ", true},
        {" ", true},
        {"Smith", false},
        {std::string(19, ' ') + "x", false},
        {std::string(20, '\0'), false},  // a zero slot is no stored blank name
    };
    for (const Case& c : cases) {
        EntrantRecord r = zemlok::ClearedRecord();
        zemlok::StoreText(r.NameLast, c.last);
        EXPECT_EQ(zemlok::HasBlankLastName(r), c.blank) << "\"" << c.last << "\"";
    }
}

// Smith against Smithson is decided at the sixth byte, the fill space (32) against s (115). The
// code 0x81 is 129 when unsigned and sorts after Z (90); as a signed char it would be -127 and
// come first.
TEST(LastNameLess, ComparesTheStoredBytesUnsigned) {
    const auto named = [](const std::string& last) {
        EntrantRecord r = zemlok::ClearedRecord();
        zemlok::StoreText(r.NameLast, last);
        return r;
    };
    struct Case {
        std::string a, b;
        bool less;
    };
    const Case cases[] = {
        {"Smith", "Smithson", true},    // the fill space comes before any letter
        {"Smithson", "Smith", false},
        {"Zhang", "abbott", true},      // capitals before small letters
        {"Smith", "Smith", false},      // equal names: neither is less
        {"Zoe", "\x81ller", true},      // a code above 127 after every ASCII letter
    };
    for (const Case& c : cases) EXPECT_EQ(zemlok::LastNameLess(named(c.a), named(c.b)), c.less) << c.a << " < " << c.b;
}

}  // namespace
