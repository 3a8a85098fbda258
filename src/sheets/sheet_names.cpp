// The names by which a caller chooses a sheet and a paper size.
#include <array>
#include <cctype>
#include <utility>

#include "sheets/sheets.h"

namespace sheets {
namespace {

// Both lookups read this table, so a kind added here gains its name in both directions. The names
// must be lower case, because the text sought is lowered before it is compared.
constexpr std::array<std::pair<std::string_view, SheetKind>, 4> kKindNames = {{
    {"groups", SheetKind::Groups},
    {"checkin", SheetKind::Checkin},
    {"classes", SheetKind::Classes},
    {"all", SheetKind::All},
}};

std::string Lowered(std::string_view text) {
    std::string out(text);
    // tolower is undefined for negative values, which a plain char may hold for bytes above 0x7F.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

std::optional<SheetKind> SheetKindNamed(std::string_view name) {
    const std::string lowered = Lowered(name);
    for (const auto& [text, kind] : kKindNames) {
        if (text == lowered) return kind;
    }
    return std::nullopt;
}

std::string_view SheetKindName(SheetKind kind) {
    for (const auto& [text, k] : kKindNames) {
        if (k == kind) return text;
    }
    // A value outside the table gives an empty view; the others point at literals and stay valid.
    return {};
}

std::optional<Paper> PaperNamed(std::string_view name) {
    const std::string lowered = Lowered(name);
    if (lowered == "a4") return Paper::A4;
    if (lowered == "letter") return Paper::Letter;
    return std::nullopt;
}

std::optional<SheetFormat> SheetFormatOf(const std::string& path) {
    const std::string lowered = Lowered(path);
    // Only the end of the path counts: "Grid.PDF" is a PDF and "grid.pdf.txt" is text.
    if (lowered.ends_with(".pdf")) return SheetFormat::Pdf;
    if (lowered.ends_with(".txt")) return SheetFormat::Text;
    return std::nullopt;
}

}  // namespace sheets
