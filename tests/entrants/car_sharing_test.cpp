#include "entrants/car_sharing.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using zemlok::EntrantRecord;

EntrantRecord Car(std::int16_t number, std::array<std::int16_t, 3> shared = {}) {
    EntrantRecord r = zemlok::ClearedRecord();
    r.IDCar = number;
    r.SN = shared;
    return r;
}

struct SharingCase {
    std::string what;
    EntrantRecord a, b;
    bool share;
};

TEST(CarSharing, OneNamingTheOthersNumberIsASharedCar) {
    const SharingCase cases[] = {
        {"a names b", Car(12, {112, 0, 0}), Car(112), true},
        {"b names a", Car(12), Car(112, {0, 0, 12}), true},
        {"both name each other", Car(12, {112, 0, 0}), Car(112, {12, 0, 0}), true},
        {"a names b among others", Car(30, {130, 230, 330}), Car(230), true},
        {"a names a number b does not hold", Car(7, {207, 0, 0}), Car(8), false},
        {"shared numbers of 0 are none, even for car number 0", Car(0), Car(0), false},
        {"one car number, nothing shared", Car(5), Car(5), false},
        {"negative numbers count as any other", Car(-4, {-104, 0, 0}), Car(-104), true},
        {"b's shared number is b's own", Car(9), Car(10, {10, 0, 0}), false},
    };
    for (const SharingCase& c : cases) {
        EXPECT_EQ(zemlok::ShareACar(c.a, c.b), c.share) << c.what;
        EXPECT_EQ(zemlok::ShareACar(c.b, c.a), c.share) << c.what << " (turned round)";
    }
}

TEST(CarSharing, ListedNumbers) {
    const EntrantRecord e = Car(3, {0, 44, -2});
    EXPECT_TRUE(zemlok::ListsSharedNumber(e, 44));
    EXPECT_TRUE(zemlok::ListsSharedNumber(e, -2));
    EXPECT_FALSE(zemlok::ListsSharedNumber(e, 0));
    EXPECT_FALSE(zemlok::ListsSharedNumber(e, 3));
}

}  // namespace
