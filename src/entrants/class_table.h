#pragma once
// The class table: the class names of "Class.txt", in file order. An entrant stores only the
// position of its class.
#include <string>
#include <vector>

namespace zemlok {

constexpr int ClassTableSize = 21;

// Stored 15-byte entries (PC character set), one per item read; positions 0..20 behave as a fixed
// table of 21, and later items get positions of their own.
extern std::vector<std::string> ClassTable;

// Reads the class items of a file: UTF-8 when the file is valid UTF-8, else the PC character
// set; returned as UTF-8, whole and uncut. "File not found" when the file is missing.
std::vector<std::string> ReadClassItems(const std::string& path);
// The same for a class file's content.
std::vector<std::string> ClassItemsOfContent(std::string content);

// Fills ClassTable from the items (each cut or filled to 15 stored bytes).
void FillClassTable(const std::vector<std::string>& items);

// The class of a ClassIdx: all 15 stored bytes; empty for -1 or a position past the last class.
std::string ClassName(int classIdx);

}  // namespace zemlok
