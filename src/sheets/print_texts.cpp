/*
 * Turns stored fields and outside texts into the strings that sheets show, with a blank or a dash
 * where there is no value.
 */
#include "sheets/print_texts.h"

#include <cmath>

namespace sheets {

std::string PrintableText(std::string_view utf8) {
    std::string out(utf8);
    for (char& c : out) {
        const auto byte = static_cast<unsigned char>(c);
        // The bytes of a multi-byte UTF-8 character are all 0x80 or above, so none is touched
        // here. Without the unsigned cast they could be negative and count as below 0x20.
        if (byte < 0x20 || byte == 0x7F) c = ' ';
    }
    return zemlok::TrimSpaces(out);
}

std::string DriverName(const zemlok::EntrantRecord& entrant) {
    return zemlok::NameText(entrant);
}

std::string NameLastFirst(const zemlok::EntrantRecord& entrant) {
    const std::string first = FieldText(entrant.NameFirst);
    const std::string last = FieldText(entrant.NameLast);
    if (first.empty()) return last;
    if (last.empty()) return first;
    return last + ", " + first;
}

std::string NumberPrint(std::int16_t value) {
    return zemlok::TrimSpaces(zemlok::NumberText(value));
}


std::string LapEstimatePrint(float seconds) { return seconds == 0 ? "" : zemlok::LapTimeText(seconds); }

std::string GroupPrint(std::int16_t group) { return group == 0 ? "-" : NumberPrint(group); }

std::string ClassPrint(const std::vector<std::string>& classItems, int classIdx) {
    // The negative test comes first, since -1 cast to size_t would be huge.
    if (classIdx < 0 || static_cast<std::size_t>(classIdx) >= classItems.size()) return "";
    return PrintableText(classItems[static_cast<std::size_t>(classIdx)]);
}

}  // namespace sheets
