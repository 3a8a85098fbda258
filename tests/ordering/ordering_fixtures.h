#pragma once
// Fixtures of the ordering tests: entrants told apart by a tag in SN[0] (a field no ordering
// looks at), and a roster with its data file in a temporary folder.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "entrants/entrant_record.h"
#include "entrants/roster.h"
#include "platform/faulty_files.h"
#include "support/app_harness.h"

namespace ordering_test {

using zemlok::EntrantRecord;

inline int Tag(const EntrantRecord& e) { return e.SN[0]; }

// An entrant with every field set and distinct from the other tags' entrants.
inline EntrantRecord Entrant(int tag, const std::string& last, int groupNo = 0, float lapEst = 60,
                             int classIdx = 0, int idCar = 0) {
    EntrantRecord e = testing_support::MakeEntrant("F" + std::to_string(tag), last, idCar, classIdx,
                                                   groupNo, lapEst);
    zemlok::StoreText(e.ModCar, "Model " + std::to_string(tag));
    zemlok::StoreText(e.CarColor, "Col " + std::to_string(tag));
    e.SN = {static_cast<std::int16_t>(tag), static_cast<std::int16_t>(1000 + tag),
            static_cast<std::int16_t>(-tag)};
    e.Lap = {tag + 0.25f, tag + 0.5f, tag + 0.75f};
    return e;
}

inline std::vector<int> Tags(const std::vector<EntrantRecord>& records) {
    std::vector<int> tags;
    for (const auto& r : records) tags.push_back(Tag(r));
    return tags;
}

inline std::vector<int> Groups(const std::vector<EntrantRecord>& records) {
    std::vector<int> groups;
    for (const auto& r : records) groups.push_back(r.GroupNo);
    return groups;
}

// The entrant of a tag in a list (a copy), failing the test when it is not there exactly once.
inline EntrantRecord FindTag(const std::vector<EntrantRecord>& records, int tag) {
    int found = 0;
    EntrantRecord hit{};
    for (const auto& r : records) {
        if (Tag(r) == tag) {
            ++found;
            hit = r;
        }
    }
    EXPECT_EQ(found, 1) << "tag " << tag;
    return hit;
}

// A roster loaded with entrants, and a data file holding them, in a temporary folder that is
// the working folder of its file system.
class RosterTest : public ::testing::Test {
protected:
    void Load(const std::vector<EntrantRecord>& entrants, const std::vector<EntrantRecord>& extraOnDisk = {}) {
        roster = zemlok::EntrantRoster(files);
        for (std::size_t i = 0; i < entrants.size(); ++i) roster.SetSlot(static_cast<int>(i) + 1, entrants[i]);
        roster.SetRosterCount(static_cast<int>(entrants.size()));
        roster.SetDataFileName(dir.file("event.dat"));
        std::vector<EntrantRecord> onDisk = entrants;
        onDisk.insert(onDisk.end(), extraOnDisk.begin(), extraOnDisk.end());
        testing_support::WriteDataFile(roster.DataFileName(), onDisk);
    }

    std::vector<EntrantRecord> Slots() const {
        const auto held = roster.Entrants();
        return {held.begin(), held.end()};
    }
    std::vector<EntrantRecord> DataFile() const {
        return testing_support::ReadDataFile(files.placed(roster.DataFileName()));
    }
    std::string DataBytes() const { return testing_support::ReadFile(files.placed(roster.DataFileName())); }

    testing_support::TempDir dir;
    testfiles::FaultyFiles files{dir.path().string()};
    zemlok::EntrantRoster roster{files};
};

}  // namespace ordering_test
