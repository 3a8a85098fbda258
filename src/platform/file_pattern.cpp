// File-list patterns matched the way the old DOS file services did it, on long names: without
// regard to case, "*" any run of characters, "?" one character, "*.*" every name.
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_pattern.h"
#include "text/utf8.h"

namespace platform {

namespace {

// Case folding for ASCII letters only: DOS upper-cased nothing else either, and names in other
// scripts compare exactly.
char32_t Fold(char32_t ch) { return (ch >= U'A' && ch <= U'Z') ? ch - U'A' + U'a' : ch; }

std::u32string Folded(std::string_view utf8) {
    std::u32string out = text::DecodeUtf8(utf8);
    for (char32_t& ch : out) ch = Fold(ch);
    return out;
}

// Whether the '?' at p is part of a run of '?' that ends the pattern or stands before a '.'.
bool InTrailingQuestionRun(std::u32string_view pat, std::size_t p) {
    while (p < pat.size() && pat[p] == U'?') ++p;
    return p == pat.size() || pat[p] == U'.';
}

class Matcher {
public:
    Matcher(std::u32string_view pat, std::u32string_view name)
        : pat_(pat), name_(name), seen_((pat.size() + 1) * (name.size() + 1), false) {}

    bool match(std::size_t p, std::size_t n) {
        // Memoised on (p, n): a pattern of many stars stays linear in practice.
        std::size_t key = p * (name_.size() + 1) + n;
        if (seen_[key]) return false;
        seen_[key] = true;
        if (p == pat_.size()) return n == name_.size();
        char32_t pc = pat_[p];
        if (pc == U'*') {
            for (std::size_t k = n; k <= name_.size(); ++k)
                if (match(p + 1, k)) return true;
            return false;
        }
        if (pc == U'?') {
            // A run of '?' before a dot or at the end of the pattern also covers missing
            // characters (DOS padded short names with blanks: "??.dat" finds "a.dat"), and never
            // a dot; any other '?' is one character, a dot inside a long name included.
            if (InTrailingQuestionRun(pat_, p) && (n == name_.size() || name_[n] == U'.'))
                return match(p + 1, n);
            return n < name_.size() && match(p + 1, n + 1);
        }
        return n < name_.size() && name_[n] == pc && match(p + 1, n + 1);
    }

private:
    std::u32string_view pat_;
    std::u32string_view name_;
    std::vector<bool> seen_;
};

bool Matches(std::u32string_view pat, std::u32string_view name) {
    return Matcher(pat, name).match(0, 0);
}

bool HasDot(std::u32string_view name) { return name.find(U'.') != std::u32string_view::npos; }

bool MatchesOne(std::u32string_view pat, std::u32string_view name) {
    if (pat.empty()) return false;
    if (Matches(pat, name)) return true;
    // "A.*": the extension may be missing altogether, so "x.*" finds "x" and "*.*" finds all.
    if (pat.size() >= 2 && pat.substr(pat.size() - 2) == U".*" &&
        Matches(pat.substr(0, pat.size() - 2), name))
        return true;
    // "A.": a name without an extension ("*." finds the names with no dot).
    if (pat.back() == U'.' && !(pat.size() >= 2 && pat[pat.size() - 2] == U'.') && !HasDot(name) &&
        Matches(pat.substr(0, pat.size() - 1), name))
        return true;
    return false;
}

std::u32string Trimmed(std::u32string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && s[b] == U' ') ++b;
    while (e > b && s[e - 1] == U' ') --e;
    return std::u32string(s.substr(b, e - b));
}

}  // namespace

bool MatchesPattern(const std::string& name, const std::string& pattern) {
    std::u32string folded = Folded(name);
    std::u32string pats = Folded(pattern);
    std::size_t start = 0;
    while (start <= pats.size()) {
        std::size_t end = pats.find(U';', start);
        if (end == std::u32string::npos) end = pats.size();
        if (MatchesOne(Trimmed(std::u32string_view(pats).substr(start, end - start)), folded))
            return true;
        start = end + 1;
    }
    return false;
}

}  // namespace platform
