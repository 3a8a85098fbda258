#pragma once
// An entrant record for tests that only need names, a car number, a class and a group: every
// other field as a fresh record holds it.
#include <cstdint>
#include <string>

#include "entrants/entrant_record.h"

namespace recordfix {

inline zemlok::EntrantRecord Entrant(const std::string& first, const std::string& last, std::int16_t car,
                                     std::int16_t cls = 0, std::int16_t group = 0) {
    zemlok::EntrantRecord r = zemlok::ClearedRecord();
    zemlok::StoreText(r.NameFirst, first);
    zemlok::StoreText(r.NameLast, last);
    r.IDCar = car;
    r.ClassIdx = cls;
    r.GroupNo = group;
    return r;
}

}  // namespace recordfix
