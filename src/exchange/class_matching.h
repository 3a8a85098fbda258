#pragma once
// How a class named in a file is found among the class file's items.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zemlok::exchange {

// A class name as it is compared: spaces around it removed, letters A-Z in lower case.
std::string ClassKey(std::string_view name);

// The position of the first class item that the text names, compared as ClassKey compares them;
// it is the ClassIdx an entrant of that class stores.
std::optional<int> ClassPosition(const std::vector<std::string>& items, std::string_view name);

}  // namespace zemlok::exchange
