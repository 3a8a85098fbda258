// Path text rules for the directory and file lists.
#include "platform/dir_paths.h"

#include <locale.h>
#include <wctype.h>

#include <algorithm>

#include "text/utf8.h"

namespace platform {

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

namespace {

// The C.UTF-8 locale's lower case of every letter, not only of A to Z; without that locale
// (never on Debian, where the C library carries it) only A to Z are folded.
char32_t LowerCase(char32_t ch) {
    static const locale_t utf8 = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    if (utf8) return static_cast<char32_t>(::towlower_l(static_cast<wint_t>(ch), utf8));
    return (ch >= U'A' && ch <= U'Z') ? ch - U'A' + U'a' : ch;
}

std::u32string CaseFolded(std::string_view name) {
    std::u32string codes = text::DecodeUtf8(name);
    for (char32_t& ch : codes) ch = LowerCase(ch);
    return codes;
}

}  // namespace

bool NameLess(const std::string& a, const std::string& b) {
    // By character, not by byte: the bytes of a letter beyond ASCII are no signed numbers that
    // put it before the digits.
    const std::u32string fa = CaseFolded(a);
    const std::u32string fb = CaseFolded(b);
    if (fa != fb) return fa < fb;
    return a < b;
}

}  // namespace platform
