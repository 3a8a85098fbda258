// The class list file as start-up reads it: any bytes become class items, the class table and
// the class names the detail panel shows, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "entrants/class_table.h"
#include "entrants/texts.h"
#include "text/utf8.h"
#include "fuzz_input_file.h"
#include "platform/machine_files.h"
#include "platform/text_items.h"

using fuzzing::Require;

namespace {

void CheckItems(std::string_view content, const std::vector<std::string>& items) {
    // Every item ends at a comma, a line end or a closing quote: none may hold a line end, and
    // there can never be more items than such ends plus one.
    std::size_t separators = 0;
    for (char c : content) separators += (c == ',' || c == '\r' || c == '\n' || c == '"');
    Require(items.size() <= separators + 1);
    for (const std::string& item : items) {
        Require(item.find('\r') == std::string::npos && item.find('\n') == std::string::npos);
        Require(item.size() <= content.size());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzzing::InputFile file;
    static platform::MachineFiles files;
    const std::string_view content(reinterpret_cast<const char*>(data), size);

    CheckItems(content, platform::ParseTextItems(content));

    file.hold(data, size);
    const std::vector<std::string> items = zemlok::ReadClassItems(files, file.path());
    // Whatever the file's character set, the items come back as text the screen can show.
    for (const std::string& item : items) Require(text::IsValidUtf8(item));

    const zemlok::ClassTable table(items);
    Require(table.size() == items.size());
    const int count = static_cast<int>(items.size());
    for (int k : {-32768, -2, -1, 0, 1, 20, 21, count - 1, count, count + 1, 32767}) {
        const std::string name = table.ClassName(k);
        if (k >= 0 && k < count) {
            Require(name.size() == 15);
            // The stored entry is the item itself, cut to 15 bytes or filled with spaces.
            const std::string stored = zemlok::Utf8ToCp437(items[static_cast<std::size_t>(k)]);
            Require(name.compare(0, std::min<std::size_t>(15, stored.size()), stored, 0,
                                 std::min<std::size_t>(15, stored.size())) == 0);
        } else {
            Require(name.empty());
        }
        Require(text::IsValidUtf8(zemlok::Cp437ToUtf8(name)));
    }
    return 0;
}
