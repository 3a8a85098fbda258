/*
 * Turns entrant records into delimited text, a header and then one line per entrant, each ended by
 * CR LF. Stored texts pass through ExportedText to become UTF-8 and then through CsvTextField,
 * which guards and quotes them; lap times pass through ExactNumberText. A value that cannot be
 * carried over exactly adds a warning to the result and does not stop the export.
 */
#include "exchange/export_writer.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>

#include "entrants/lap_reading.h"
#include "entrants/texts.h"
#include "exchange/class_matching.h"
#include "exchange/formula_guard.h"
#include "exchange/import_job.h"

namespace zemlok::exchange {
namespace {

template <typename T>
std::string ShortestText(T value) {
    // Without a precision, to_chars gives the shortest text that reads back to the same value,
    // whatever the locale; 64 bytes hold any float or double so written.
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

// In quotes, a quote inside written twice.
std::string QuotedField(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

}  // namespace

std::string CsvField(std::string_view text, char delimiter) {
    // Spaces at either end need quotes because ReadCsv drops them around an unquoted field. Only
    // the delimiter in use counts: a comma stays bare in tabbed text.
    const bool quote = text.find_first_of(std::string{delimiter, '"', '\r', '\n'}) != std::string_view::npos ||
                       (!text.empty() && (text.front() == ' ' || text.back() == ' '));
    if (!quote) return std::string(text);
    return QuotedField(text);
}

std::string CsvTextField(std::string_view text, char delimiter) {
    if (!NeedsFormulaGuard(text)) return CsvField(text, delimiter);
    // The guard goes on before the quotes, so that it ends up inside them as part of the field.
    return QuotedField(WithFormulaGuard(text));
}

std::optional<std::string> ExactNumberText(float value) {
    if (!std::isfinite(value)) return std::nullopt;
    // The shortest text for the float is the usual one; read through double precision it can
    // in rare cases land on another float, and then the double's own shortest text, which names
    // the float's exact value, is used.
    std::string text = ShortestText(value);
    // Bits are compared, not values, since -0 and 0 are equal as floats but must stay apart here.
    if (std::bit_cast<std::uint32_t>(LapEstimateReading(text)) != std::bit_cast<std::uint32_t>(value))
        text = ShortestText(static_cast<double>(value));
    return text;
}

std::string ExportedText(std::string_view stored) {
    // Only trailing spaces go, as the field's padding; a field of spaces alone gives an empty
    // text.
    const std::size_t end = stored.find_last_not_of(' ');
    stored = end == std::string_view::npos ? std::string_view{} : stored.substr(0, end + 1);
    std::string out;
    // Code 0 is copied as it is and only the stretches between are converted: "A", 0, "B" takes
    // two passes. The <= lets a text ending in code 0 finish on an empty stretch.
    for (std::size_t from = 0; from <= stored.size();) {
        const std::size_t nul = std::min(stored.find('\0', from), stored.size());
        out += Cp437ToUtf8(stored.substr(from, nul - from));
        if (nul == stored.size()) break;
        out += '\0';
        from = nul + 1;
    }
    return out;
}

ExportResult ExportRoster(const std::vector<EntrantRecord>& entrants,
                          const std::vector<std::string>& classItems, const ExportOptions& options) {
    ExportResult result;
    const char d = options.tabs ? '\t' : ',';
    std::string& out = result.text;
    if (options.byteMark) out += "\xEF\xBB\xBF";
    std::string header = ExportHeader;
    if (options.tabs) std::replace(header.begin(), header.end(), ',', '\t');
    out += header + "\r\n";

    for (std::size_t i = 0; i < entrants.size(); ++i) {
        const EntrantRecord& r = entrants[i];
        const std::string who = "entrant " + std::to_string(i + 1) + " (" + EntrantLabel(r) + ")";
        auto real = [&](float v, const char* what) {
            const std::optional<std::string> text = ExactNumberText(v);
            if (!text) result.warnings.push_back(who + ": " + what + " holds no number; written empty");
            return text.value_or("");
        };

        std::string className;
        // An index of -1 is an entrant without a class and gives no warning; any other index
        // outside the list does.
        if (r.ClassIdx >= 0 && static_cast<std::size_t>(r.ClassIdx) < classItems.size()) {
            className = classItems[static_cast<std::size_t>(r.ClassIdx)];
            if (ClassPosition(classItems, className) != r.ClassIdx)
                result.warnings.push_back(who + ": class " + std::to_string(r.ClassIdx + 1) +
                                          " of the class file has the name of an earlier class; it "
                                          "imports as that one");
        } else if (r.ClassIdx != -1) {
            result.warnings.push_back(who + ": class index " + std::to_string(r.ClassIdx) +
                                      " lies outside the class file; written without a class");
        }

        // The order here must match the columns of ExportHeader. A braced list is evaluated left
        // to right, so warnings from real come in column order.
        const std::string fields[] = {
            CsvTextField(ExportedText(FieldBytes(r.NameFirst)), d), CsvTextField(ExportedText(FieldBytes(r.NameLast)), d),
            CsvField(std::to_string(r.IDCar), d), CsvTextField(className, d),
            CsvTextField(ExportedText(FieldBytes(r.ModCar)), d), CsvTextField(ExportedText(FieldBytes(r.CarColor)), d),
            CsvField(real(r.LapEst, "Est Lap"), d), CsvField(std::to_string(r.GroupNo), d),
            CsvField(std::to_string(r.SN[0]), d), CsvField(std::to_string(r.SN[1]), d), CsvField(std::to_string(r.SN[2]), d),
            CsvField(real(r.Lap[0], "Lap 1"), d), CsvField(real(r.Lap[1], "Lap 2"), d), CsvField(real(r.Lap[2], "Lap 3"), d),
        };
        for (std::size_t k = 0; k < std::size(fields); ++k) out += (k ? std::string(1, d) : "") + fields[k];
        out += "\r\n";
    }
    return result;
}

}  // namespace zemlok::exchange
