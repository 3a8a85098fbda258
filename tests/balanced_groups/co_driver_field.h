#pragma once
// A small field for the front ends of balanced groups (zemlok-roster groups and the sheets
// window): six entrants in classes 0, 1 and 2, of whom the two in class 0 drive one car, so that
// class must be split; two hold groups of an older grouping. Every entrant has an estimate.
#include <cstdint>
#include <string>
#include <vector>

#include "entrants/entrant_record.h"

namespace groupfix {

inline zemlok::EntrantRecord FieldDriver(const std::string& first, const std::string& last, std::int16_t car,
                                         std::int16_t cls, float lap, std::int16_t shared = 0,
                                         std::int16_t group = 0) {
    zemlok::EntrantRecord r = zemlok::ClearedRecord();
    zemlok::StoreText(r.NameFirst, first);
    zemlok::StoreText(r.NameLast, last);
    r.IDCar = car;
    r.ClassIdx = cls;
    r.GroupNo = group;
    r.LapEst = lap;
    r.SN[1] = shared;
    zemlok::StoreText(r.ModCar, "Miata");
    r.Lap = {61.25f, 0, 59.5f};
    return r;
}

// Ann names Bob's car as shared.
inline std::vector<zemlok::EntrantRecord> CoDriverField() {
    return {FieldDriver("Ann", "Lee", 12, 0, 60, 112), FieldDriver("Bob", "Lee", 112, 0, 61),
            FieldDriver("Cy", "Moss", 5, 1, 70, 0, 3),  FieldDriver("Di", "Ng", 6, 2, 65),
            FieldDriver("Ed", "Ox", 7, 1, 50),          FieldDriver("Fay", "Ox", 8, 2, 66, 0, 4)};
}

}  // namespace groupfix
