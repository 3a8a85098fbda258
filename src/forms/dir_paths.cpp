// Path text rules for the directory and file lists.
#include "forms/dir_paths.h"

#include <algorithm>
#include <cctype>

namespace forms {

// Runs of slashes count as one and those at the ends add nothing: "//a/b/" gives "a" and "b",
// while "/" or an empty path gives no parts.
std::vector<std::string> PathComponents(std::string_view path) {
    std::vector<std::string> parts;
    std::size_t i = 0;
    while (i < path.size()) {
        while (i < path.size() && path[i] == '/') ++i;
        std::size_t start = i;
        while (i < path.size() && path[i] != '/') ++i;
        if (i > start) parts.emplace_back(path.substr(start, i - start));
    }
    return parts;
}

// Works on the text alone, so a symbolic link before ".." is not followed. Base "/a/b" with path
// "../c" gives "/a/c"; a path starting with "/" ignores the base.
std::string NormaliseDirPath(std::string_view path, std::string_view base) {
    std::string full;
    if (!path.empty() && path.front() == '/')
        full = std::string(path);
    else
        full = std::string(base.empty() ? "/" : base) + "/" + std::string(path);
    std::vector<std::string> kept;
    for (auto& part : PathComponents(full)) {
        if (part == ".") continue;
        if (part == "..") {
            // At the root ".." has nothing to drop and stays there: "/../a" gives "/a".
            if (!kept.empty()) kept.pop_back();
            continue;
        }
        kept.push_back(std::move(part));
    }
    if (kept.empty()) return "/";
    std::string out;
    for (const auto& part : kept) out += "/" + part;
    return out;
}

bool NameLess(const std::string& a, const std::string& b) {
    // Taken as unsigned because std::tolower is undefined for negative values, which UTF-8 bytes
    // can be in a plain char.
    auto lower = [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); };
    bool less = std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                             [&](char x, char y) { return lower(static_cast<unsigned char>(x)) <
                                                                          lower(static_cast<unsigned char>(y)); });
    bool greater = std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(),
                                                [&](char x, char y) { return lower(static_cast<unsigned char>(x)) <
                                                                             lower(static_cast<unsigned char>(y)); });
    if (less || greater) return less;
    // Names equal but for case are ordered by their bytes, "A" before "a", so only identical names
    // tie.
    return a < b;
}

}  // namespace forms
