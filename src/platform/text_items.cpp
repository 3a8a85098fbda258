#include "platform/text_items.h"


namespace platform {
namespace {

// Reads items one at a time from the content, the way list-style input reads a file.
class ItemReader {
public:
    explicit ItemReader(std::string_view text) : text_(EndAtControlZ(text)) {}

    bool atEnd() const { return pos_ >= text_.size(); }

    std::string next() {
        skipBlanks();
        if (!atEnd() && text_[pos_] == '"') return quoted();
        return unquoted();
    }

    // Whether the last item ended at a comma: a comma just before the end of the file still
    // promises one more, empty, item, as it would with a line end after it.
    bool endedAtComma() const { return endedAtComma_; }

private:
    // A DOS editor may mark the end of a text file with Ctrl+Z; nothing after it is text.
    static std::string_view EndAtControlZ(std::string_view text) {
        std::size_t z = text.find('\x1A');
        return z == std::string_view::npos ? text : text.substr(0, z);
    }

    static bool isBlank(char c) { return c == ' ' || c == '\t'; }
    bool atLineEnd() const { return text_[pos_] == '\r' || text_[pos_] == '\n'; }

    void skipBlanks() {
        while (!atEnd() && isBlank(text_[pos_])) ++pos_;
    }

    // CR LF, a lone LF or a lone CR.
    void takeLineEnd() {
        if (text_[pos_] == '\r') {
            ++pos_;
            if (!atEnd() && text_[pos_] == '\n') ++pos_;
        } else {
            ++pos_;
        }
    }

    std::string unquoted() {
        std::size_t start = pos_;
        while (!atEnd() && text_[pos_] != ',' && !atLineEnd()) ++pos_;
        std::size_t end = pos_;
        while (end > start && isBlank(text_[end - 1])) --end;
        endedAtComma_ = false;
        if (!atEnd()) {
            endedAtComma_ = text_[pos_] == ',';
            if (endedAtComma_) ++pos_;
            else takeLineEnd();
        }
        return std::string(text_.substr(start, end - start));
    }

    std::string quoted() {
        ++pos_;  // the opening quote
        std::size_t start = pos_;
        // A quote left open ends with its line, so that one stray quote cannot swallow the
        // rest of the file.
        while (!atEnd() && text_[pos_] != '"' && !atLineEnd()) ++pos_;
        std::string item(text_.substr(start, pos_ - start));
        endedAtComma_ = false;
        if (atEnd()) return item;
        if (text_[pos_] == '"') {
            ++pos_;
            skipBlanks();
            if (atEnd()) return item;
        }
        if (text_[pos_] == ',') {
            endedAtComma_ = true;
            ++pos_;
        } else if (atLineEnd()) {
            takeLineEnd();
        }
        // Any other character begins the next item.
        return item;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    bool endedAtComma_ = false;
};

}  // namespace

std::vector<std::string> ParseTextItems(std::string_view content) {
    std::vector<std::string> items;
    ItemReader reader(content);
    while (!reader.atEnd()) items.push_back(reader.next());
    if (!items.empty() && reader.endedAtComma()) items.emplace_back();
    return items;
}

std::vector<std::string> ReadTextItems(FileSystem& files, const std::string& path) {
    return ParseTextItems(files.readWholeFile(path));
}

}  // namespace platform
