// The names by which a caller chooses a sheet, a paper size and a format.
#include <cctype>

#include "sheets/sheets.h"

namespace sheets {
namespace {

std::string Lowered(std::string_view text) {
    std::string out(text);
    // tolower is undefined for a negative char other than EOF, hence the cast.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

std::optional<SheetKind> SheetKindNamed(std::string_view name) {
    const std::string lowered = Lowered(name);
    for (const SheetKindText& kind : SheetKinds()) {
        // Only the caller's name is lowered, so a kind's name in the table must be lower case to
        // be found.
        if (kind.name == lowered) return kind.kind;
    }
    return std::nullopt;
}

std::optional<Paper> PaperNamed(std::string_view name) {
    const std::string lowered = Lowered(name);
    if (lowered == "a4") return Paper::A4;
    if (lowered == "letter") return Paper::Letter;
    return std::nullopt;
}

std::optional<SheetFormat> SheetFormatOf(const std::string& path) {
    const std::string lowered = Lowered(path);
    // Only the ending counts: "Groups.PDF" is a PDF, "a.pdf.txt" is text.
    if (lowered.ends_with(".pdf")) return SheetFormat::Pdf;
    if (lowered.ends_with(".txt")) return SheetFormat::Text;
    return std::nullopt;
}

}  // namespace sheets
