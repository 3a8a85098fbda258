#pragma once
// Shared set-up of the add, edit and delete scenarios: a program on the headless backend with a
// data file in use, and expected record bytes spelled out by hand.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "entrants/roster.h"
#include "entrants/texts.h"
#include "mainlist/main_list.h"
#include "screens/names.h"
#include "support/app_harness.h"
#include "support/entrant_dialog_driver.h"

namespace entrant_scenario {

namespace mw = zemlok::screens::main_window;
namespace ed = zemlok::screens::entrant_dialog;

using testing_support::AppHarness;
using testing_support::EntrantInput;

// A text field as stored: the bytes given, filled with spaces to the width.
inline std::string Text(std::string bytes, std::size_t width) {
    bytes.resize(width, ' ');
    return bytes;
}
inline std::string Int16(int value) {
    const auto u = static_cast<std::uint16_t>(value);
    return {static_cast<char>(u & 0xff), static_cast<char>(u >> 8)};
}
inline std::string Float(float value) {
    const auto u = std::bit_cast<std::uint32_t>(value);
    std::string out;
    for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((u >> shift) & 0xff);
    return out;
}

// The 88 bytes of a record from its fields, built without the record encoder.
struct Bytes {
    std::string first, last, model, color;  // stored bytes, unfilled
    int car = 0, classIdx = 0, group = 0;
    float lapEst = 0;
    int sn[3] = {0, 0, 0};
    float lap[3] = {0, 0, 0};

    std::string str() const {
        std::string out = Text(first, 15) + Text(last, 20) + Text(model, 15) + Text(color, 10) +
                          Int16(car) + Int16(classIdx) + Int16(group) + Float(lapEst);
        for (int v : sn) out += Int16(v);
        for (float v : lap) out += Float(v);
        return out;
    }
};

// An entrant with every field set, so that a moved or kept record shows each of its own fields.
inline zemlok::EntrantRecord Entrant(const std::string& first, const std::string& last, int car,
                                     int classIdx, int group, float lapEst, const std::string& model,
                                     const std::string& color, int sn0 = 0, float lap0 = 0) {
    zemlok::EntrantRecord r =
        testing_support::MakeEntrant(first, last, car, classIdx, group, lapEst);
    zemlok::StoreText(r.ModCar, model);
    zemlok::StoreText(r.CarColor, color);
    r.SN = {static_cast<std::int16_t>(sn0), static_cast<std::int16_t>(sn0 + 1),
            static_cast<std::int16_t>(sn0 + 2)};
    r.Lap = {lap0, lap0 + 1.25f, lap0 + 2.5f};
    return r;
}

inline std::string Encoded(const zemlok::EntrantRecord& r) {
    const auto b = zemlok::EncodeRecord(r);
    return std::string(reinterpret_cast<const char*>(b.data()), b.size());
}

// Every box of the entrant dialog empty, as an OK or a Cancel leaves them.
inline void ExpectDialogBoxesEmpty(forms::Toolkit& tk) {
    for (const auto& id : {ed::NameFirst, ed::NameLast, ed::ModCar, ed::CarColor, ed::IDCar, ed::LapEst})
        EXPECT_EQ(tk.control(id).text(), "") << id.name;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(tk.control(ed::SN1, i).text(), "") << "SN1 " << i;
}

class Scenario : public ::testing::Test {
protected:
    Scenario() : data(h.dir.file("EVENT.DAT")) {}

    forms::HeadlessBackend& script() { return h.backend; }
    forms::Toolkit& tk() { return h.tk; }
    zemlok::EntrantRoster& roster() { return h.roster; }
    zemlok::ProgramState& state() { return h.state; }
    void start(const std::vector<zemlok::EntrantRecord>& records) {
        testing_support::StartWithDataFile(h.backend, h.tk, h.state, data, records);
    }
    // Script step: runs the checks when the script reaches it.
    void at(std::function<void()> checks) { h.backend.then(std::move(checks)); }
    // Runs the script; every step must have been reached, or checks scripted after an early
    // end would pass unseen.
    void run() { h.runScript(); }
    std::string fileBytes() const { return testing_support::ReadFile(data); }
    std::vector<std::string> rows() { return testing_support::RowsOf(h.tk, mw::NameList); }
    bool screenShows(const std::string& text) const {
        for (int r = 0; r < forms::ScreenRows; ++r)
            if (h.line(r).find(text) != std::string::npos) return true;
        return false;
    }
    // The text of one of the dialog's boxes (index: one of the shared numbers SN1).
    std::string box(forms::ControlId<forms::TextBox> id, int index = -1) { return h.tk.control(id, index).text(); }

    AppHarness h;
    std::string data;
};

}  // namespace entrant_scenario
