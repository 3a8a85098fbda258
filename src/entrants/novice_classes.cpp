/*
 * Flags the classes whose trimmed name starts with a given prefix, one flag per item in the same
 * order.
 */
#include "entrants/novice_classes.h"

#include "entrants/texts.h"

namespace zemlok {
namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool BeginsIgnoringCase(std::string_view text, std::string_view prefix) {
    // Keeps the loop within the text: "NO" against "NOV" would otherwise be read past its end.
    if (text.size() < prefix.size()) return false;
    for (std::size_t k = 0; k < prefix.size(); ++k) {
        if (Lower(text[k]) != Lower(prefix[k])) return false;
    }
    return true;
}

}  // namespace

std::vector<bool> NoviceClasses(const std::vector<std::string>& classItems, std::string_view prefix) {
    std::vector<bool> novice;
    for (const std::string& item : classItems)
        novice.push_back(!prefix.empty() && BeginsIgnoringCase(TrimSpaces(item), prefix));
    return novice;
}

}  // namespace zemlok
