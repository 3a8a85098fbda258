#include "exchange/entrant_fitting.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "entrants/lap_reading.h"
#include "entrants/texts.h"
#include "text/counted.h"
#include "text/utf8.h"
#include "exchange/formula_guard.h"
#include "exchange/text_encoding.h"

namespace zemlok::exchange {
namespace {

// Line breaks, tabs and other control characters of a field become spaces: in the record they
// would show as PC graphics. Code 0 stays, as an unused field of a fresh roster slot holds it.
std::string ControlsAsSpaces(std::string_view utf8, int& replaced) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const std::size_t start = pos;
        const long code = text::DecodeUtf8At(utf8, pos);
        if ((code > 0 && code < 0x20) || code == 0x7F || (code >= 0x80 && code < 0xA0)) {
            out += ' ';
            ++replaced;
        } else {
            out.append(utf8.substr(start, pos - start));
        }
    }
    return out;
}

class Fitter {
public:
    Fitter(const CsvRow& row, const ColumnMap& columns) : row_(row), columns_(columns) {
        out_.line = row.line;
        out_.record = ClearedRecord();
    }

    std::string_view field(Column c) const {
        const std::optional<std::size_t> at = columns_.at(c);
        if (!at || *at >= row_.fields.size()) return {};
        return row_.fields[*at];
    }
    // A text field as the export wrote it: without the apostrophe that keeps a spreadsheet from
    // taking it for a formula.
    std::string_view textField(Column c) const { return WithoutFormulaGuard(field(c)); }
    // Whether the file's field was longer than what the reading keeps of it.
    bool cut(Column c) const {
        const std::optional<std::size_t> at = columns_.at(c);
        return at && row_.isCut(*at);
    }

    template <std::size_t N>
    void text(Column c, std::string_view value, std::array<char, N>& field, bool longer = false) {
        int controls = 0;
        const std::string utf8 = ControlsAsSpaces(value, controls);
        const std::string bytes = Utf8ToCp437(utf8);
        const auto marks = [](std::string_view s) { return std::count(s.begin(), s.end(), '?'); };
        const auto replaced = marks(bytes) - marks(utf8);
        const std::string title(ColumnTitle(c));
        if (controls > 0)
            finding(title + ": " + text::Counted(controls, "control character") +
                    " (line breaks, tabs) stored as spaces");
        if (replaced > 0)
            finding(title + " " + Quoted(utf8) + ": " + text::Counted(static_cast<std::int64_t>(replaced), "character") +
                    " without a code page 437 form stored as \"?\"");
        StoreText(field, bytes);
        if (longer || (bytes.size() > N && bytes.find_first_not_of(' ', N) != std::string::npos))
            finding(title + " " + Quoted(utf8) + " cut to " + std::to_string(N) +
                    " characters: " + Quoted(Cp437ToUtf8(FieldBytes(field))));
    }

    // A whole number; an empty field gives 0, as an empty box does.
    std::int16_t whole(Column c) {
        const std::string_view t = SpacesTrimmed(field(c));
        if (t.empty()) return 0;
        if (tooLongForANumber(c, t)) return 0;
        const std::optional<double> value = WholeNumberValue(t);
        if (!value) {
            error(std::string(ColumnTitle(c)) + " " + Quoted(t) + " does not read as a number");
            return 0;
        }
        const std::int16_t stored = RoundToInt16(*value);
        // Rounded to the even neighbour first: only what lies beyond the range is clamped.
        if (*value >= 32767.5 || *value < -32768.5)
            finding(std::string(ColumnTitle(c)) + " " + std::string(t) + " clamped to " +
                    std::to_string(stored));
        return stored;
    }

    // Seconds, or minutes and seconds around a colon.
    float seconds(Column c) {
        const std::string_view t = SpacesTrimmed(field(c));
        if (t.empty()) return 0;
        if (tooLongForANumber(c, t)) return 0;
        const std::optional<float> value = WholeLapEstimateReading(t);
        if (!value || std::isnan(*value)) {
            error(std::string(ColumnTitle(c)) + " " + Quoted(t) +
                  " does not read as seconds or as minutes:seconds");
            return 0;
        }
        if (std::isinf(*value)) {
            const float kept = std::copysign(std::numeric_limits<float>::max(), *value);
            finding(std::string(ColumnTitle(c)) + " " + std::string(t) + " clamped to " +
                    NumberText(kept).substr(NumberText(kept)[0] == ' ' ? 1 : 0));
            return kept;
        }
        return *value;
    }

    // A field longer than the reading keeps holds no number that could be read whole.
    bool tooLongForANumber(Column c, std::string_view t) {
        if (!cut(c)) return false;
        error(std::string(ColumnTitle(c)) + " " + Quoted(t) + " is too long for a number");
        return true;
    }

    void finding(std::string text) { out_.findings.push_back({out_.line, std::move(text)}); }
    void error(std::string text) { out_.errors.push_back({out_.line, std::move(text)}); }

    FittedEntrant& out() { return out_; }

private:
    const CsvRow& row_;
    const ColumnMap& columns_;
    FittedEntrant out_;
};

// Spaces and code 0 both show as nothing: a last name of them only is no last name.
bool ShowsNothing(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\0'; });
}

}  // namespace

SplitName SplitWholeName(std::string_view whole) {
    const std::string_view t = SpacesTrimmed(whole);
    if (const std::size_t comma = t.find(','); comma != std::string_view::npos)
        return {std::string(SpacesTrimmed(t.substr(comma + 1))), std::string(SpacesTrimmed(t.substr(0, comma)))};
    const std::size_t space = t.rfind(' ');
    if (space == std::string_view::npos) return {"", std::string(t)};
    return {std::string(SpacesTrimmed(t.substr(0, space))), std::string(t.substr(space + 1))};
}

FittedEntrant FitRow(const CsvRow& row, const ColumnMap& columns) {
    Fitter f(row, columns);
    EntrantRecord& r = f.out().record;

    SplitName name{std::string(f.textField(Column::FirstName)), std::string(f.textField(Column::LastName))};
    Column first = Column::FirstName, last = Column::LastName;
    if (!columns.has(Column::LastName)) {
        name = SplitWholeName(f.textField(Column::WholeName));
        first = last = Column::WholeName;
    }
    f.text(Column::FirstName, name.first, r.NameFirst, f.cut(first));
    f.text(Column::LastName, name.last, r.NameLast, f.cut(last));
    // A last name of spaces only would end the roster when the file is next opened; one of code
    // 0 shows as blank everywhere and the check finds it empty.
    if (ShowsNothing(name.last)) f.error("no last name");
    else if (ShowsNothing(FieldBytes(r.NameLast))) f.error("the last name's first 20 characters are spaces");
    f.text(Column::CarModel, f.textField(Column::CarModel), r.ModCar, f.cut(Column::CarModel));
    f.text(Column::CarColor, f.textField(Column::CarColor), r.CarColor, f.cut(Column::CarColor));

    r.IDCar = f.whole(Column::CarNumber);
    r.GroupNo = f.whole(Column::Group);
    r.SN[0] = f.whole(Column::Shared1);
    r.SN[1] = f.whole(Column::Shared2);
    r.SN[2] = f.whole(Column::Shared3);
    r.LapEst = f.seconds(Column::EstLap);
    r.Lap[0] = f.seconds(Column::Lap1);
    r.Lap[1] = f.seconds(Column::Lap2);
    r.Lap[2] = f.seconds(Column::Lap3);

    // Timing tools fold the modifier into the class with no space: NOV and CS give NOVCS.
    int controls = 0;
    f.out().className = ControlsAsSpaces(std::string(SpacesTrimmed(f.textField(Column::Modifier))) +
                                             std::string(SpacesTrimmed(f.textField(Column::Class))),
                                         controls);
    f.out().className = std::string(SpacesTrimmed(f.out().className));

    if (columns.has(Column::CheckedIn)) {
        const std::string_view t = SpacesTrimmed(f.field(Column::CheckedIn));
        f.out().checkedIn = CheckinValue(t);
        // Kept, as without the column: only a plain No leaves anyone out.
        if (!f.out().checkedIn) {
            f.finding(std::string(ColumnTitle(Column::CheckedIn)) + " " + Quoted(t) +
                      " is neither Yes nor No: taken as checked in");
            f.out().checkedIn = true;
        }
    }
    return std::move(f.out());
}

std::optional<bool> CheckinValue(std::string_view field) {
    std::string t;
    for (char c : SpacesTrimmed(field)) t += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    for (const char* yes : {"yes", "y", "true", "1", "x"})
        if (t == yes) return true;
    for (const char* no : {"no", "n", "false", "0", ""})
        if (t == no) return false;
    return std::nullopt;
}

}  // namespace zemlok::exchange
