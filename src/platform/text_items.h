#pragma once
// Reading a text file item by item, as list-style input reads it: items separated by commas and
// line ends, double-quoted items that may hold commas, an empty line giving one empty item.
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"

namespace platform {

// The items of a file's content, in order.
std::vector<std::string> ParseTextItems(std::string_view content);

// Reads the file's items; "File not found" when it does not exist.
std::vector<std::string> ReadTextItems(FileSystem& files, const std::string& path);

}  // namespace platform
