#include "mainwin/entrant_fields.h"

#include "entrants/texts.h"
#include "screens/names.h"

namespace zemlok {

namespace ed = screens::entrant_dialog;

EntrantDialog::EntrantDialog(forms::Toolkit& toolkit, ProgramState& programState, MainList mainList)
    : tk(toolkit),
      state(programState),
      list(mainList),
      nameFirst(tk.control(ed::NameFirst)),
      nameLast(tk.control(ed::NameLast)),
      lapEst(tk.control(ed::LapEst)),
      modCar(tk.control(ed::ModCar)),
      carColor(tk.control(ed::CarColor)),
      idCar(tk.control(ed::IDCar)),
      shared{tk.control(ed::SN1, 0), tk.control(ed::SN1, 1), tk.control(ed::SN1, 2)},
      classes(tk.control(ed::List1)) {}

namespace {

std::string BoxBytes(const forms::TextBox& box) { return Utf8ToCp437(box.text()); }

std::int16_t BoxWholeNumber(const forms::TextBox& box) { return RoundToInt16(NumberValue(box.text())); }

}  // namespace

void StoreDialogFields(const EntrantDialog& dialog, EntrantRecord& record, float lapEst,
                       std::int16_t classWhenNoneChosen) {
    StoreText(record.NameFirst, BoxBytes(dialog.nameFirst));
    StoreText(record.NameLast, BoxBytes(dialog.nameLast));
    StoreText(record.ModCar, BoxBytes(dialog.modCar));
    StoreText(record.CarColor, BoxBytes(dialog.carColor));
    const int chosen = dialog.classes.index();
    record.ClassIdx = chosen >= 0 ? static_cast<std::int16_t>(chosen) : classWhenNoneChosen;
    record.IDCar = DialogCarNumber(dialog);
    record.LapEst = lapEst;
    for (int i = 0; i < 3; ++i) record.SN[i] = BoxWholeNumber(dialog.shared[static_cast<std::size_t>(i)]);
}

std::int16_t DialogCarNumber(const EntrantDialog& dialog) { return BoxWholeNumber(dialog.idCar); }

namespace {

// A text field as the edit shows it: without the trailing fill spaces, which would put End after
// the fill and let the store cut off what is typed there; leading spaces are the entrant's own.
// The store fills the field again, so an unchanged edit writes the same bytes.
template <std::size_t N>
std::string BoxTextOfField(const std::array<char, N>& field) {
    return Cp437ToUtf8(TrailingSpacesTrimmed(FieldBytes(field)));
}

}  // namespace

void FillDialogFields(const EntrantDialog& dialog, const EntrantRecord& record) {
    dialog.nameFirst.setText(BoxTextOfField(record.NameFirst));
    dialog.nameLast.setText(BoxTextOfField(record.NameLast));
    dialog.carColor.setText(BoxTextOfField(record.CarColor));
    dialog.idCar.setText(NumberText(record.IDCar));
    dialog.lapEst.setText(NumberText(record.LapEst));
    dialog.modCar.setText(BoxTextOfField(record.ModCar));
    for (int i = 0; i < 3; ++i) dialog.shared[static_cast<std::size_t>(i)].setText(NumberText(record.SN[i]));
    // A class outside the list (none chosen, or a class file that has since shrunk) selects no row.
    const bool listed = record.ClassIdx >= 0 && record.ClassIdx < dialog.classes.count();
    dialog.classes.setIndex(listed ? record.ClassIdx : -1);
}

void EmptyDialogBoxes(const EntrantDialog& dialog) {
    for (const forms::TextBox& box :
         {dialog.nameFirst, dialog.nameLast, dialog.modCar, dialog.carColor, dialog.idCar, dialog.lapEst})
        box.setText("");
    for (const forms::TextBox& box : dialog.shared) box.setText("");
}

bool DialogLastNameBlank(const EntrantDialog& dialog) {
    EntrantRecord probe;
    StoreText(probe.NameLast, BoxBytes(dialog.nameLast));
    return HasBlankLastName(probe);
}

}  // namespace zemlok
