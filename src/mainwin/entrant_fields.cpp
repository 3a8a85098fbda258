#include "mainwin/entrant_fields.h"

#include "entrants/texts.h"

namespace zemlok {

namespace {

constexpr const char* Dialog = "Dataentr";

std::string BoxBytes(forms::Toolkit& tk, const char* box, int index = -1) {
    return Utf8ToCp437(tk.text(Dialog, box, index));
}

std::int16_t BoxWholeNumber(forms::Toolkit& tk, const char* box, int index = -1) {
    return RoundToInt16(NumberValue(tk.text(Dialog, box, index)));
}

}  // namespace

void StoreDialogFields(forms::Toolkit& tk, EntrantRecord& record, float lapEst) {
    StoreText(record.NameFirst, BoxBytes(tk, "NameFirst"));
    StoreText(record.NameLast, BoxBytes(tk, "NameLast"));
    StoreText(record.ModCar, BoxBytes(tk, "ModCar"));
    StoreText(record.CarColor, BoxBytes(tk, "CarColor"));
    record.ClassIdx = static_cast<std::int16_t>(tk.listIndex(Dialog, "List1"));
    record.IDCar = BoxWholeNumber(tk, "IDCar");
    record.LapEst = lapEst;
    for (int i = 0; i < 3; ++i) record.SN[i] = BoxWholeNumber(tk, "SN1", i);
}

void FillDialogFields(forms::Toolkit& tk, const EntrantRecord& record) {
    tk.setText(Dialog, "NameFirst", Cp437ToUtf8(FieldBytes(record.NameFirst)));
    tk.setText(Dialog, "NameLast", Cp437ToUtf8(FieldBytes(record.NameLast)));
    tk.setText(Dialog, "CarColor", Cp437ToUtf8(FieldBytes(record.CarColor)));
    tk.setText(Dialog, "IDCar", NumberText(record.IDCar));
    tk.setText(Dialog, "LapEst", NumberText(record.LapEst));
    tk.setText(Dialog, "ModCar", Cp437ToUtf8(FieldBytes(record.ModCar)));
    for (int i = 0; i < 3; ++i) tk.setText(Dialog, "SN1", NumberText(record.SN[i]), i);
    // A class outside the list (none chosen, or a class file that has since shrunk) selects no row.
    const int rows = tk.itemCount(Dialog, "List1");
    const bool listed = record.ClassIdx >= 0 && record.ClassIdx < rows;
    tk.setListIndex(Dialog, "List1", listed ? record.ClassIdx : -1);
}

void EmptyDialogBoxes(forms::Toolkit& tk) {
    for (const char* box : {"NameFirst", "NameLast", "ModCar", "CarColor", "IDCar", "LapEst"})
        tk.setText(Dialog, box, "");
    for (int i = 0; i < 3; ++i) tk.setText(Dialog, "SN1", "", i);
}

bool DialogLastNameBlank(forms::Toolkit& tk) {
    EntrantRecord probe;
    StoreText(probe.NameLast, BoxBytes(tk, "NameLast"));
    return HasBlankLastName(probe);
}

}  // namespace zemlok
