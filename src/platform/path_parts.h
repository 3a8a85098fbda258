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
// A file named after another in its folder: the path with its last name replaced by that name's
// stem (without its last extension) and the ending: "/e/ROSTER.DAT" + "-roles.csv" ->
// "/e/ROSTER-roles.csv", "ROSTER" + ".csv" -> "ROSTER.csv"; a hidden name is all stem.
std::string BesideFile(const std::string& path, std::string_view ending);

}  // namespace platform
