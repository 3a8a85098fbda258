#pragma once
// Splitting and joining paths, with "/" as the separator, as text (nothing is looked up on disk):
// the one home of these rules for the file services, the toolkit's directory lists and the file
// commands.
#include <string>
#include <string_view>

namespace platform {

// The directory part of a path: "." for a bare name, "/" for a name in the root.
std::string ParentDirectory(const std::string& path);
// The last name of a path: what follows its last "/", the whole text when it holds none (empty
// when the path ends with "/").
std::string BaseName(const std::string& path);
// A directory and a name in it, with one "/" between them unless the directory already ends in
// one: "/home/ann" + "R.DAT" -> "/home/ann/R.DAT", "/" + "R.DAT" -> "/R.DAT", "/home/ann" + ""
// -> "/home/ann/".
std::string JoinPath(std::string_view directory, std::string_view name);

}  // namespace platform
