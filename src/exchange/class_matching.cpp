#include "exchange/class_matching.h"

namespace zemlok::exchange {

std::string ClassKey(std::string_view name) {
    const std::size_t first = name.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    name = name.substr(first, name.find_last_not_of(' ') - first + 1);
    std::string key(name);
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
