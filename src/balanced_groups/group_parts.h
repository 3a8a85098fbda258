#pragma once
// What the search places: the cars of a roster (drivers joined by sharing) and the parts that go
// whole into one group each (a class, a share of a class, or one entrant).
#include <cstddef>
#include <string>
#include <vector>

#include "entrants/entrant_record.h"

namespace zemlok::balanced {

// For each entrant the number of its car, 0, 1, ... in the roster order of the cars' first
// drivers. Entrants who share a car by the rule of entrants/car_sharing.h (against the class
// file's items), directly or through other drivers of it (12 names 112, 112 names 212), drive
// one car.
std::vector<int> CarsOfEntrants(const std::vector<EntrantRecord>& entrants, const std::vector<std::string>& classItems);

// The number of drivers of each car, the cars in the order of their numbers.
std::vector<int> DriversPerCar(const std::vector<int>& carOf);

// The drivers of each car, in roster order; the cars in the order of their numbers.
std::vector<std::vector<std::size_t>> DriversOfCars(const std::vector<int>& carOf);

// The entrant's class as the grouping counts it: its index, or NoClass for -1 and an index
// outside the class file.
int ClassOf(const EntrantRecord& entrant, std::size_t classCount);

struct Part {
    std::vector<std::size_t> entrants;  // in roster order
    int classIdx = 0;                   // the class of all of them, or NoClass
};

// Classes that run together: for each class of the class file the class that stands for its
// set (the first of the set in class file order), itself when it is in none. Sets that share a
// class are one set; class indices outside the class file are left aside.
std::vector<int> TogetherUnits(std::size_t classCount, const std::vector<std::vector<int>>& together);

// The unit an entrant's class runs in: its class's entry of TogetherUnits, NoClass for none.
int UnitOf(const EntrantRecord& entrant, const std::vector<int>& units);

// Classes whole: each class (or set of classes that run together, `units` as TogetherUnits
// gives) one part, unless drivers of one car run in it; then it is split into as many parts as
// the most drivers of one car in it, the n-th driver of each such car (in roster order) in part n
// and every other entrant in the first. Entrants of no class are a part each. The parts in the
// roster order of their first entrants, each with the class of its set.
std::vector<Part> WholeClassParts(const std::vector<EntrantRecord>& entrants, const std::vector<int>& units,
                                  const std::vector<int>& carOf);

// One part for each entrant, in roster order, but the entrants of a set of classes that run
// together (of two classes or more) one part, split for the drivers of one car as
// WholeClassParts splits a class.
std::vector<Part> EntrantParts(const std::vector<EntrantRecord>& entrants, const std::vector<int>& units,
                               const std::vector<int>& carOf);

// The parts with those that hold drivers of one car, directly or through other parts, made one
// (the drivers of a car run in one group). In the roster order of first entrants, each part's
// entrants in roster order.
std::vector<Part> JoinSharedCars(const std::vector<Part>& parts, const std::vector<int>& carOf);

// The parts with every driver of a shared car in the chosen ones (ascending positions) taken out
// into a part of its own; what stays of a chosen part stays one part. Afterwards the chosen
// parts need be apart only as their cars' drivers are. In the roster order of first entrants.
std::vector<Part> LoosenCoDrivers(const std::vector<Part>& parts, const std::vector<int>& chosen,
                                  const std::vector<int>& carOf);

// For each part, the parts it may not share a group with: those holding another driver of one
// of its cars. Ascending, each once.
std::vector<std::vector<int>> PartsApart(const std::vector<Part>& parts, const std::vector<int>& carOf);

}  // namespace zemlok::balanced
