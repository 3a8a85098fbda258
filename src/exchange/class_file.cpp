#include "exchange/class_file.h"

#include "entrants/class_table.h"
#include "entrants/texts.h"
#include "text/utf8.h"

namespace zemlok::exchange {
namespace {

// An item as list-style reading takes it back: in quotes when it holds a comma or starts with a
// quote or a blank.
std::string ItemText(const std::string& item) {
    const bool quote = item.find(',') != std::string::npos ||
                       (!item.empty() && (item.front() == '"' || item.front() == ' ' || item.front() == '\t'));
    return quote ? "\"" + item + "\"" : item;
}

}  // namespace

std::optional<std::string> ClassFileWithItems(std::string_view content, const std::vector<std::string>& items) {
    // A DOS editor's Ctrl+Z ends the text: new items go before it.
    const std::size_t z = content.find('\x1A');
    std::string head(content.substr(0, z));
    const std::string_view tail = z == std::string_view::npos ? std::string_view{} : content.substr(z);

    const bool utf8 = text::IsValidUtf8(content);
    const std::string lineEnd = head.find('\n') != std::string::npos && head.find("\r\n") == std::string::npos
                                    ? "\n" : "\r\n";
    if (!head.empty() && head.back() != '\n' && head.back() != '\r') head += lineEnd;
    for (const std::string& item : items) head += (utf8 ? ItemText(item) : Utf8ToCp437(ItemText(item))) + lineEnd;

    std::string updated = head + std::string(tail);
    std::vector<std::string> expected = ClassItemsOfContent(std::string(content));
    const std::size_t kept = expected.size();
    expected.insert(expected.end(), items.begin(), items.end());
    std::vector<std::string> got = ClassItemsOfContent(updated);
    // What cannot be written in the file's character set reads back as "?" and does not match.
    if (got != expected || got.size() < kept) return std::nullopt;
    return updated;
}

}  // namespace zemlok::exchange
