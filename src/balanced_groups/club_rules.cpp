/*
 * Finds the groups file beside a data file, reads it up to a size limit and turns its lines into
 * rules that hold class positions instead of names. The reader hands the bytes to the parser,
 * which cuts them into lines and passes the value of each Together line to the name lookup, which
 * also serves callers directly. Bad text comes back as a message in the variant, while a file over
 * the limit throws. Nothing is kept between calls.
 */
#include "balanced_groups/club_rules.h"

#include <algorithm>

#include "entrants/texts.h"
#include "platform/file_error.h"
#include "platform/file_system.h"
#include "platform/path_parts.h"
#include "text/utf8.h"

namespace zemlok::balanced {
namespace {

// Only A to Z change, so the bytes of letters outside ASCII must match exactly.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal reads as many characters of b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

std::optional<int> ClassNamed(const std::string& name, const std::vector<std::string>& classItems) {
    // An exact spelling wins over an earlier one that differs in case: with the items "cs" and
    // "CS" the name "CS" gives 1, while "Cs" gives 0 in the second pass.
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t c = 0; c < classItems.size(); ++c) {
            const std::string item = TrimSpaces(classItems[c]);
            if (pass == 0 ? item == name : SameIgnoringCase(item, name)) return static_cast<int>(c);
        }
    }
    return std::nullopt;
}

}  // namespace

std::variant<std::vector<int>, std::string> ClassesNamed(std::string_view names, const std::vector<std::string>& classItems) {
    std::vector<int> classes;
    for (std::size_t start = 0;;) {
        const std::size_t comma = names.find(',', start);
        const std::string name = TrimSpaces(names.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        // An empty value, a doubled comma and a comma at the end all come here, so "CAM-C," is
        // refused.
        if (name.empty()) return std::string("an empty class name in \"") + std::string(names) + "\"";
        const std::optional<int> cls = ClassNamed(name, classItems);
        if (!cls) return "no class " + name + " in the class file";
        classes.push_back(*cls);
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return classes;
}

std::variant<ClubRules, std::string> ParseClubRules(std::string_view bytes, const std::vector<std::string>& classItems) {
    const std::string content = text::IsValidUtf8(bytes) ? std::string(bytes) : Cp437ToUtf8(bytes);
    // This view and the lines cut from it point into content, which must stay unchanged while they
    // are used.
    std::string_view text = content;
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    ClubRules rules;
    int number = 0;
    // A text ending in a line feed gives one more, empty line, which is skipped; start then passes
    // the size and ends the loop.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Counted before blank lines and remarks are skipped, so that errors give the line's place
        // in the file.
        ++number;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::string trimmed = TrimSpaces(line);
        if (trimmed.empty() || trimmed.front() == '#') continue;
        const std::string where = "line " + std::to_string(number) + ": ";
        const std::size_t colon = trimmed.find(':');
        const std::string keyword = TrimSpaces(std::string_view(trimmed).substr(0, colon));
        const std::string value = colon == std::string::npos ? "" : TrimSpaces(std::string_view(trimmed).substr(colon + 1));
        if (colon != std::string::npos && SameIgnoringCase(keyword, "together")) {
            auto classes = ClassesNamed(value, classItems);
            if (const auto* error = std::get_if<std::string>(&classes)) return where + *error;
            rules.together.push_back(std::get<std::vector<int>>(std::move(classes)));
        } else if (colon != std::string::npos && SameIgnoringCase(keyword, "co-drivers")) {
            // A later Co-drivers line replaces an earlier one, while Together lines add up.
            if (SameIgnoringCase(value, "together")) rules.coDrivers = CoDrivers::Together;
            else if (SameIgnoringCase(value, "apart")) rules.coDrivers = CoDrivers::Apart;
            else return where + "co-drivers run \"apart\" or \"together\", not \"" + value + "\"";
        } else {
            return where + "not a rule of the groups (Together: CLASSES or Co-drivers: apart|together): " + trimmed;
        }
    }
    return rules;
}

std::string ClubRulesFileBeside(const std::string& dataFile) {
    return platform::JoinPath(platform::ParentDirectory(dataFile), ClubRulesFileName);
}

std::variant<ClubRules, std::string> ReadClubRulesBeside(platform::FileSystem& files, const std::string& dataFile,
                                                         const std::vector<std::string>& classItems) {
    const std::string path = ClubRulesFileBeside(dataFile);
    const std::optional<platform::FileStart> read = files.readFileStartIfPresent(path, ClubRulesFileMaxBytes);
    if (!read) return ClubRules{};
    // The start of a longer file could parse as fewer rules, so a partial read is refused.
    if (!read->whole) throw platform::FileError("File too large for a groups file (over 64 KB)", path);
    return ParseClubRules(read->bytes, classItems);
}

}  // namespace zemlok::balanced
