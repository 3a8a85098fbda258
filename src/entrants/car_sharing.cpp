#include "entrants/car_sharing.h"

#include <algorithm>

namespace zemlok {

bool ListsSharedNumber(const EntrantRecord& entrant, std::int16_t number) {
    return number != 0 && std::find(entrant.SN.begin(), entrant.SN.end(), number) != entrant.SN.end();
}

bool ShareACar(const EntrantRecord& a, const EntrantRecord& b) {
    return ListsSharedNumber(a, b.IDCar) || ListsSharedNumber(b, a.IDCar);
}

}  // namespace zemlok
