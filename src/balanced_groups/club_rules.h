#pragma once
// A club's own rules for its run groups, by class name: the event's groups file ("groups.txt"
// beside the data file), the class names a command line gives, and the novice classes. Pure but
// for ReadClubRulesBeside, which reads the groups file.
//
// The groups file holds a rule a line, "Keyword: value", the keyword in any case; blank lines
// and lines beginning with # are left aside; a byte order mark and CRLF line ends are taken.
//   Together: CAM-C, CAM-T, CAM-S    classes that run in one group (a line a set)
//   Co-drivers: together             the drivers of one car in one group (or: apart)
// Text that is not UTF-8 is read in the PC character set, as the class file is.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "balanced_groups/grouping_terms.h"
#include "entrants/novice_classes.h"
#include "platform/file_system.h"

namespace zemlok::balanced {

inline constexpr const char* ClubRulesFileName = "groups.txt";
// No groups file comes near this; a larger one is refused rather than read.
inline constexpr std::size_t ClubRulesFileMaxBytes = 64 * 1024;

struct ClubRules {
    std::vector<std::vector<int>> together;  // each set's classes (class file positions), as named
    std::optional<CoDrivers> coDrivers;      // none: not said
    bool operator==(const ClubRules&) const = default;
};

// The class file positions of class names separated by commas ("CAM-C, CAM-T"): each name with
// its spaces trimmed, matched as written or else ignoring the case of ASCII letters. A name the
// class file lacks, or an empty one, is an error naming it.
std::variant<std::vector<int>, std::string> ClassesNamed(std::string_view names,
                                                         const std::vector<std::string>& classItems);

// The rules of a groups file's text; an error names the line ("line 3: ...").
std::variant<ClubRules, std::string> ParseClubRules(std::string_view text, const std::vector<std::string>& classItems);

// The groups file of the event whose data file this is: beside it.
std::string ClubRulesFileBeside(const std::string& dataFile);

// The rules of the groups file beside the data file (none when there is no such file), or why
// they cannot be taken (as ParseClubRules says). A file that cannot be read, or is larger than
// ClubRulesFileMaxBytes, throws platform::FileError.
std::variant<ClubRules, std::string> ReadClubRulesBeside(platform::FileSystem& files, const std::string& dataFile,
                                                         const std::vector<std::string>& classItems);

// For each class whether it is a novice class (entrants/novice_classes.h).
using zemlok::NoviceClasses;

}  // namespace zemlok::balanced
