/*
 * Sorts roster positions by name while leaving the entrants where they are. ByName builds a key
 * per position through KeyOf, which folds both names with FoldedName and adds their trimmed bytes
 * to settle ties. FoldedName looks each byte up in a table that is built once and then only read.
 */
#include "sheets/name_order.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "sheets/print_texts.h"

namespace sheets {
namespace {

// The letters of the PC character set with accents, by their plain letters.
constexpr std::array<std::pair<unsigned char, std::string_view>, 34> kAccented = {{
    {0x80, "c"}, {0x81, "u"}, {0x82, "e"}, {0x83, "a"},  {0x84, "a"},  {0x85, "a"},  {0x86, "a"},
    {0x87, "c"}, {0x88, "e"}, {0x89, "e"}, {0x8A, "e"},  {0x8B, "i"},  {0x8C, "i"},  {0x8D, "i"},
    {0x8E, "a"}, {0x8F, "a"}, {0x90, "e"}, {0x91, "ae"}, {0x92, "ae"}, {0x93, "o"},  {0x94, "o"},
    {0x95, "o"}, {0x96, "u"}, {0x97, "u"}, {0x98, "y"},  {0x99, "o"},  {0x9A, "u"},  {0xA0, "a"},
    {0xA1, "i"}, {0xA2, "o"}, {0xA3, "u"}, {0xA4, "n"},  {0xA5, "n"},  {0xE1, "ss"},
}};

// Each byte first maps to itself; the capitals and accented letters then overwrite their entries,
// so the order of these steps matters.
struct FoldTable {
    std::array<std::string, 256> folds;
    FoldTable() {
        for (int b = 0; b < 256; ++b) folds[b] = std::string(1, static_cast<char>(b));
        for (int b = 'A'; b <= 'Z'; ++b) {
            folds[b] = std::string(1, static_cast<char>(b - 'A' + 'a'));
        }
        for (const auto& [code, plain] : kAccented) folds[code] = plain;
        folds[0] = " ";  // a never-written field holds code 0, shown as a space
    }
};

// Zero bytes become spaces before the trim, so that zero fill at the ends is removed like space
// fill.
std::string Unfilled(std::string_view bytes) {
    std::string out(bytes);
    std::replace(out.begin(), out.end(), '\0', ' ');
    return zemlok::TrimSpaces(out);
}

// Folded last, folded first, then the exact bytes, so that the order is total.
using NameKey = std::tuple<std::string, std::string, std::string, std::string>;

// The folded first name is compared before the exact last name, so Müller Anna comes before Muller
// Bert; with the exact bytes second, the accent would decide.
NameKey KeyOf(const zemlok::EntrantRecord& e) {
    const std::string last = zemlok::FieldBytes(e.NameLast);
    const std::string first = zemlok::FieldBytes(e.NameFirst);
    return {FoldedName(last), FoldedName(first), Unfilled(last), Unfilled(first)};
}

}  // namespace

std::string FoldedName(std::string_view storedBytes) {
    static const FoldTable table;
    std::string out;
    // The cast keeps codes from 0x80 up from becoming negative indexes where char is signed. A
    // fold may be longer than its byte: 0xE1 adds "ss".
    for (char c : Unfilled(storedBytes)) out += table.folds[static_cast<unsigned char>(c)];
    return out;
}

// Each position must be a valid index into entrants. Keys are made once per position, not at each
// comparison, and equal keys keep the order in which positions were passed.
std::vector<std::size_t> ByName(const std::vector<zemlok::EntrantRecord>& entrants,
                                const std::vector<std::size_t>& positions) {
    std::vector<std::pair<NameKey, std::size_t>> keyed;
    keyed.reserve(positions.size());
    for (std::size_t p : positions) keyed.emplace_back(KeyOf(entrants[p]), p);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    std::vector<std::size_t> out;
    out.reserve(keyed.size());
    for (const auto& k : keyed) out.push_back(k.second);
    return out;
}

}  // namespace sheets
