#pragma once
// Adding classes at the end of a class file, leaving every existing item as it is so that every
// stored class index keeps naming its class.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zemlok::exchange {

// The class file's content with the items (UTF-8) added after its last item, one a line, in the
// file's own character set and line ends. Nothing when the result would not read back as the
// old items followed by the new ones (an item that list-style reading cannot hold, such as one
// with both a comma and a double quote).
std::optional<std::string> ClassFileWithItems(std::string_view content, const std::vector<std::string>& items);

}  // namespace zemlok::exchange
