/*
 * Turns a class file into class names: the bytes are read under a size limit, split into items and
 * brought to UTF-8. ClassTable then keeps each item twice, as read and as a fixed-width PC entry.
 * A missing file is an error for ReadClassFile but an empty result for ReadClassFileIfPresent.
 */
#include "entrants/class_table.h"

#include <cerrno>

#include "entrants/entrant_record.h"
#include "entrants/texts.h"
#include "platform/file_error.h"
#include "text/utf8.h"
#include "platform/text_items.h"

namespace zemlok {

namespace {

constexpr std::size_t ClassNameWidth = 15;
constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";

}  // namespace

std::optional<std::string> ReadClassFileIfPresent(platform::FileSystem& files, const std::string& path) {
    std::optional<platform::FileStart> read = files.readFileStartIfPresent(path, ClassFileMaxBytes);
    if (!read) return std::nullopt;
    // A start that is not whole means the file goes on past the limit; using it would silently
    // lose the classes at its end.
    if (!read->whole) throw platform::FileError(ClassFileTooLargeMessage, path);
    return std::move(read->bytes);
}

std::string ReadClassFile(platform::FileSystem& files, const std::string& path) {
    std::optional<std::string> content = ReadClassFileIfPresent(files, path);
    if (!content) files.fail(ENOENT, path);
    return std::move(*content);
}

std::vector<std::string> ReadClassItems(platform::FileSystem& files, const std::string& path) {
    return ClassItemsOfContent(ReadClassFile(files, path));
}

std::vector<std::string> ClassItemsOfContent(std::string content) {
    // Decided once for the whole content, so a single invalid sequence makes every item read as
    // code page 437.
    const bool utf8 = text::IsValidUtf8(content);
    // An editor's byte order mark is not part of the first class name.
    if (utf8 && content.starts_with(Utf8Bom)) content.erase(0, Utf8Bom.size());
    // Items are split on the raw bytes: commas, quotes, blanks and line ends are the same bytes in
    // both character sets, and converting first would turn the line ends into PC graphics.
    std::vector<std::string> items = platform::ParseTextItems(content);
    if (!utf8) {
        for (std::string& item : items) item = Cp437ToUtf8(item);
    }
    return items;
}

ClassTable::ClassTable(std::vector<std::string> items) : items_(std::move(items)) {
    entries_.reserve(items_.size());
    for (const std::string& item : items_) {
        std::array<char, ClassNameWidth> entry{};
        // Converted before the cut, so that the 15 bytes count PC characters; cutting UTF-8 could
        // split a letter.
        StoreText(entry, Utf8ToCp437(item));
        entries_.push_back(FieldBytes(entry));
    }
}

std::string ClassTable::ClassName(int classIdx) const {
    if (classIdx < 0 || static_cast<std::size_t>(classIdx) >= entries_.size()) return "";
    return entries_[static_cast<std::size_t>(classIdx)];
}

ClassTable ReadClassTable(platform::FileSystem& files, const std::string& path) {
    return ClassTable(ReadClassItems(files, path));
}

std::string ClassItemText(const std::vector<std::string>& classItems, int classIdx) {
    if (classIdx < 0 || static_cast<std::size_t>(classIdx) >= classItems.size()) return "no class";
    const std::string name = TrimSpaces(classItems[static_cast<std::size_t>(classIdx)]);
    // Indexes start at 0 but messages count from 1: a blank item at index 2 gives "class 3 (no
    // name)".
    return name.empty() ? "class " + std::to_string(classIdx + 1) + " (no name)" : name;
}

}  // namespace zemlok
