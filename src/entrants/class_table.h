#pragma once
// The class table: the class names of "Class.txt", in file order. An entrant stores only the
// position of its class.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_system.h"

namespace zemlok {

// A class as messages name it, from the class file's items: the item without spaces around it;
// "no class" for an index outside them (-1 among them); "class 3 (no name)" for an empty item.
std::string ClassItemText(const std::vector<std::string>& classItems, int classIdx);

// Name of the class list file, read from the working folder at start-up.
inline constexpr const char* ClassFileName = "Class.txt";

// The classes of a class file, in file order: the items as read (UTF-8, whole and uncut), which
// the entrant dialog lists and the jobs take, and the stored 15-byte entries (PC character set)
// by which an entrant's class is shown. Positions 0..20 behave as a fixed table of 21, and later
// items get positions of their own. Read once and never changed: a program holds one.
class ClassTable {
public:
    ClassTable() = default;  // no classes
    explicit ClassTable(std::vector<std::string> items);

    const std::vector<std::string>& Items() const { return items_; }
    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    // The class of a ClassIdx: all 15 stored bytes; empty for -1 or a position past the last class.
    std::string ClassName(int classIdx) const;

private:
    std::vector<std::string> items_;
    std::vector<std::string> entries_;  // each item cut or filled to 15 stored bytes
};

// No class list comes near this size; a larger file is refused instead of being read into memory.
constexpr std::size_t ClassFileMaxBytes = 1024 * 1024;
inline constexpr const char* ClassFileTooLargeMessage = "File too large for a class list (over 1 MB)";

// The one reading of a class file, for the program and for every job: its bytes, at most
// ClassFileMaxBytes (past them ClassFileTooLargeMessage, with no more read), from a plain file
// only ("Bad file name" for a FIFO, a device, a socket or a folder, which are left as they are).
// "File not found" when the file is missing.
std::string ReadClassFile(platform::FileSystem& files, const std::string& path);
// The same, but nothing when no file of that name exists (a class file still to be made).
std::optional<std::string> ReadClassFileIfPresent(platform::FileSystem& files, const std::string& path);

// Reads the class items of a file (ReadClassFile): UTF-8 when the file is valid UTF-8, else the
// PC character set; returned as UTF-8, whole and uncut.
std::vector<std::string> ReadClassItems(platform::FileSystem& files, const std::string& path);
// The same for a class file's content.
std::vector<std::string> ClassItemsOfContent(std::string content);

// The class table of a class file (ReadClassItems).
ClassTable ReadClassTable(platform::FileSystem& files, const std::string& path);

}  // namespace zemlok
