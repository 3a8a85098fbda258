#include "mainwin/entrant_fields.h"

#include "entrants/texts.h"
#include "screens/names.h"

namespace zemlok {

namespace ed = screens::entrant_dialog;

namespace {

std::string BoxBytes(forms::Toolkit& tk, const char* box, int index = -1) {
    return Utf8ToCp437(tk.text(ed::Window, box, index));
}

std::int16_t BoxWholeNumber(forms::Toolkit& tk, const char* box, int index = -1) {
    return RoundToInt16(NumberValue(tk.text(ed::Window, box, index)));
}

}  // namespace

void StoreDialogFields(forms::Toolkit& tk, EntrantRecord& record, float lapEst) {
    StoreText(record.NameFirst, BoxBytes(tk, ed::NameFirst));
    StoreText(record.NameLast, BoxBytes(tk, ed::NameLast));
    StoreText(record.ModCar, BoxBytes(tk, ed::ModCar));
    StoreText(record.CarColor, BoxBytes(tk, ed::CarColor));
    record.ClassIdx = static_cast<std::int16_t>(tk.listIndex(ed::Window, ed::List1));
    record.IDCar = DialogCarNumber(tk);
    record.LapEst = lapEst;
    for (int i = 0; i < 3; ++i) record.SN[i] = BoxWholeNumber(tk, ed::SN1, i);
}

std::int16_t DialogCarNumber(forms::Toolkit& tk) { return BoxWholeNumber(tk, ed::IDCar); }

namespace {

// A text field as the edit shows it: without the trailing fill spaces, which would put End after
// the fill and let the store cut off what is typed there; leading spaces are the entrant's own.
// The store fills the field again, so an unchanged edit writes the same bytes.
template <std::size_t N>
std::string BoxTextOfField(const std::array<char, N>& field) {
    return Cp437ToUtf8(TrailingSpacesTrimmed(FieldBytes(field)));
}

}  // namespace

void FillDialogFields(forms::Toolkit& tk, const EntrantRecord& record) {
    tk.setText(ed::Window, ed::NameFirst, BoxTextOfField(record.NameFirst));
    tk.setText(ed::Window, ed::NameLast, BoxTextOfField(record.NameLast));
    tk.setText(ed::Window, ed::CarColor, BoxTextOfField(record.CarColor));
    tk.setText(ed::Window, ed::IDCar, NumberText(record.IDCar));
    tk.setText(ed::Window, ed::LapEst, NumberText(record.LapEst));
    tk.setText(ed::Window, ed::ModCar, BoxTextOfField(record.ModCar));
    for (int i = 0; i < 3; ++i) tk.setText(ed::Window, ed::SN1, NumberText(record.SN[i]), i);
    // A class outside the list (none chosen, or a class file that has since shrunk) selects no row.
    const int rows = tk.itemCount(ed::Window, ed::List1);
    const bool listed = record.ClassIdx >= 0 && record.ClassIdx < rows;
    tk.setListIndex(ed::Window, ed::List1, listed ? record.ClassIdx : -1);
}

void EmptyDialogBoxes(forms::Toolkit& tk) {
    for (const char* box : {ed::NameFirst, ed::NameLast, ed::ModCar, ed::CarColor, ed::IDCar, ed::LapEst})
        tk.setText(ed::Window, box, "");
    for (int i = 0; i < 3; ++i) tk.setText(ed::Window, ed::SN1, "", i);
}

bool DialogLastNameBlank(forms::Toolkit& tk) {
    EntrantRecord probe;
    StoreText(probe.NameLast, BoxBytes(tk, ed::NameLast));
    return HasBlankLastName(probe);
}

}  // namespace zemlok
