#pragma once
// Entrants for the sheet tests: a small roster whose every order can be checked by eye, and a
// field of 200 that spans pages.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "entrants/entrant_record.h"
#include "sheets/sheets.h"

namespace sheetfix {

struct Entry {
    std::string first;  // stored bytes (PC character set)
    std::string last;
    std::int16_t number = 0;
    std::int16_t classIdx = 0;
    std::int16_t group = 0;
    float lap = 0;
    std::string car = "";
    std::string colour = "";
    std::array<std::int16_t, 3> shared{};
};

inline zemlok::EntrantRecord Make(const Entry& e) {
    zemlok::EntrantRecord r = zemlok::ClearedRecord();
    zemlok::StoreText(r.NameFirst, e.first);
    zemlok::StoreText(r.NameLast, e.last);
    zemlok::StoreText(r.ModCar, e.car);
    zemlok::StoreText(r.CarColor, e.colour);
    r.IDCar = e.number;
    r.ClassIdx = e.classIdx;
    r.GroupNo = e.group;
    r.LapEst = e.lap;
    r.SN = e.shared;
    return r;
}

inline std::vector<zemlok::EntrantRecord> Roster(const std::vector<Entry>& entries) {
    std::vector<zemlok::EntrantRecord> out;
    for (const Entry& e : entries) out.push_back(Make(e));
    return out;
}

inline const std::vector<std::string>& Classes() {
    static const std::vector<std::string> classes = {"CS", "Street Touring", "DSP", "NOVCS"};
    return classes;
}

// Eight entrants in three groups and none, two of them sharing a car (12 and 112), one with an
// accented name, one without a first name, one in no known class.
inline std::vector<zemlok::EntrantRecord> SmallRoster() {
    return Roster({
        {"Ann", "Lee", 12, 0, 1, 75.5f, "Mazda Miata", "Red", {112, 0, 0}},
        {"Bob", "Lee", 112, 0, 2, 76.25f, "Mazda Miata", "Red", {12, 0, 0}},
        {"J\x81rgen", "M\x81ller", 7, 2, 1, 71.0f, "Porsche 911", "Silver"},
        {"Carla", "abbott", 33, 1, 2, 80.125f, "Honda Civic", "Blue"},
        {"", "Zhang", 5, 3, 3, 69.9f, "BMW M3", "Black"},
        {"Eve", "Garcia", 48, 2, 1, 75.5f, "Subaru WRX", "White"},
        {"Dmitri", "Novak", 9, 7, 0, 0.0f, "Lada Niva", "Green"},
        {"Franz", "\x99sterberg", 21, 1, 3, 90.0f, "VW Golf", "Yellow"},
    });
}

// 200 entrants over five groups (the fifth ungrouped), four classes and a fifth index outside the
// class file, every seventh sharing its car with the entrant 100 numbers on.
inline std::vector<zemlok::EntrantRecord> Field200() {
    static const char* firsts[] = {"Ann", "Bob", "Carla", "Dmitri", "Eve", "Franz", "Gia", "Hal"};
    static const char* lasts[] = {"Smith", "Jones", "Lee", "van Dyke", "O'Neil", "Zhang", "Novak"};
    std::vector<Entry> entries;
    for (int i = 0; i < 200; ++i) {
        Entry e;
        e.first = firsts[i % 8];
        e.last = std::string(lasts[i % 7]) + " " + std::to_string(1000 + i);
        e.number = static_cast<std::int16_t>(1 + i);
        e.classIdx = static_cast<std::int16_t>(i % 5);
        e.group = static_cast<std::int16_t>(i % 5);
        e.lap = 60.0f + static_cast<float>((i * 7919) % 600) / 10.0f;
        e.car = "Model " + std::to_string(i % 50);
        e.colour = "Red";
        if (i % 7 == 0 && i + 100 < 200) e.shared = {static_cast<std::int16_t>(i + 101), 0, 0};
        entries.push_back(e);
    }
    return Roster(entries);
}

// 126 entrants in three groups of 42, balanced by their cars because only two of them gave an
// estimated lap: one in group 1 (65 s), one in group 2 (58 s).
inline std::vector<zemlok::EntrantRecord> FewEstimates() {
    std::vector<Entry> entries;
    for (int i = 0; i < 126; ++i) {
        const float lap = i == 0 ? 65.0f : i == 1 ? 58.0f : 0.0f;
        entries.push_back({"Ann", "Driver " + std::to_string(i), static_cast<std::int16_t>(i + 1), 0,
                           static_cast<std::int16_t>(1 + i % 3), lap});
    }
    return Roster(entries);
}

inline sheets::SheetRequest Request(sheets::SheetKind kind,
                                    sheets::Paper paper = sheets::Paper::A4) {
    return {kind, paper, "Spring Sprint", "18 May 2024"};
}

// An environment variable as a test sets it (nullptr: unset), restored afterwards.
class EnvSetting {
public:
    EnvSetting(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) saved_ = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~EnvSetting() {
        if (saved_)
            ::setenv(name_, saved_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    EnvSetting(const EnvSetting&) = delete;
    EnvSetting& operator=(const EnvSetting&) = delete;

private:
    const char* name_;
    std::optional<std::string> saved_;
};

// SOURCE_DATE_EPOCH as a test sets it (nullptr: unset), restored afterwards.
class SourceDateEpoch : public EnvSetting {
public:
    explicit SourceDateEpoch(const char* value) : EnvSetting("SOURCE_DATE_EPOCH", value) {}
};

}  // namespace sheetfix
