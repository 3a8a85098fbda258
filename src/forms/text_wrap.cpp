// Word wrapping for message and input boxes.
#include "forms/text_wrap.h"
#include "text/utf8.h"

#include "forms/cell_screen.h"

namespace forms {

namespace {
void WrapParagraph(const std::u32string& para, std::size_t width, std::vector<std::string>& out) {
    // Lets the end tell whether this paragraph added a line: an empty one, or one of spaces only,
    // still yields one empty line.
    std::size_t linesBefore = out.size();
    std::u32string line;
    bool started = false;
    std::size_t i = 0;
    while (i < para.size()) {
        std::size_t spaceStart = i;
        while (i < para.size() && para[i] == U' ') ++i;
        std::u32string spaces = para.substr(spaceStart, i - spaceStart);
        std::size_t wordStart = i;
        while (i < para.size() && para[i] != U' ') ++i;
        std::u32string word = para.substr(wordStart, i - wordStart);
        if (word.empty()) break;  // spaces at the end
        // The first line keeps its leading spaces; a wrapped line starts with its word.
        std::u32string candidate = !started ? spaces + word : line.empty() ? word : line + spaces + word;
        started = true;
        // With width 5, "ab cd ef" first grows to "ab cd", which fits; adding "ef" makes 8, so "ab
        // cd" is written out and "ef" starts the next line.
        if (candidate.size() <= width) {
            line = candidate;
            continue;
        }
        if (!line.empty()) out.push_back(text::EncodeUtf8(line));
        // A word wider than a line is cut: at width 4 "abcdefghij" gives "abcd" and "efgh", and
        // "ij" stays open for the words that follow.
        while (word.size() > width) {
            out.push_back(text::EncodeUtf8(word.substr(0, width)));
            word.erase(0, width);
        }
        line = word;
    }
    if (!line.empty() || out.size() == linesBefore) out.push_back(text::EncodeUtf8(line));
}
}  // namespace

std::vector<std::string> WrapText(std::string_view text, int width) {
    std::vector<std::string> out;
    // A width of 0 would keep the cutting loop from ever shortening its word.
    if (width < 1) width = 1;
    // Decoded first so that widths count code points and no cut splits a UTF-8 sequence.
    std::u32string all = text::DecodeUtf8(text);
    std::size_t start = 0;
    while (true) {
        std::size_t nl = all.find(U'\n', start);
        std::u32string para = all.substr(start, nl == std::u32string::npos ? std::u32string::npos : nl - start);
        if (!para.empty() && para.back() == U'\r') para.pop_back();
        WrapParagraph(para, static_cast<std::size_t>(width), out);
        // Checked after wrapping, so text ending in a newline gives a last empty line.
        if (nl == std::u32string::npos) break;
        start = nl + 1;
    }
    return out;
}

}  // namespace forms
