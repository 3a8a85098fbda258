/*
 * Finds a class by folding both the wanted name and each item to the same key before comparing.
 */
#include "exchange/class_matching.h"

#include "entrants/texts.h"

namespace zemlok::exchange {

std::string ClassKey(std::string_view name) {
    std::string key(SpacesTrimmed(name));
    // Bytes outside A-Z stay as they are, so accented letters must match exactly.
    for (char& c : key)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return key;
}

std::optional<int> ClassPosition(const std::vector<std::string>& items, std::string_view name) {
    const std::string key = ClassKey(name);
    for (std::size_t k = 0; k < items.size(); ++k)
        if (ClassKey(items[k]) == key) return static_cast<int>(k);
    return std::nullopt;
}

}  // namespace zemlok::exchange
