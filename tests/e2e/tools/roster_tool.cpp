// Writes and prints data files for the end-to-end tests, one entrant per line:
//   first|last|car|class|group|lap|sn0 sn1 sn2|lap0 lap1 lap2|model|color
// "write FILE" reads such lines (the first six fields at least) and writes the records;
// "dump FILE" prints every record of the file, text fields trimmed of their fill spaces.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "entrants/entrant_record.h"

namespace {

using zemlok::EntrantRecord;

// Starts with one empty field, so n separators give n + 1 fields and empty ones keep their place:
// a||b gives a, nothing, b. Write depends on this, as it tells fields apart by position.
std::vector<std::string> Split(const std::string& line, char sep) {
    std::vector<std::string> out(1);
    for (char c : line) {
        if (c == sep)
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}

template <std::size_t N>
std::string Trimmed(const std::array<char, N>& field) {
    // Takes the full width of the array, which need not hold a terminating zero. Spaces inside the
    // text stay.
    std::string s(field.data(), N);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.pop_back();
    return s;
}

std::string Number(float v) {
    char buf[32];
    // %g keeps six significant digits: 61.5 prints as 61.5, but 1234.567 as 1234.57.
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

int Write(const std::string& path) {
    // The file is emptied before the first line is read, so a short line later on leaves at most
    // the records before it.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    std::string line;
    while (std::getline(std::cin, line)) {
        if (line.empty()) continue;
        const auto f = Split(line, '|');
        if (f.size() < 6) {
            std::cerr << "roster_tool: short line: " << line << '\n';
            return 2;
        }
        EntrantRecord r = zemlok::ClearedRecord();
        zemlok::StoreText(r.NameFirst, f[0]);
        zemlok::StoreText(r.NameLast, f[1]);
        r.IDCar = static_cast<std::int16_t>(std::stoi(f[2]));
        r.ClassIdx = static_cast<std::int16_t>(std::stoi(f[3]));
        r.GroupNo = static_cast<std::int16_t>(std::stoi(f[4]));
        r.LapEst = std::stof(f[5]);
        if (f.size() > 6) {
            // Numbers missing at the end leave their slots as ClearedRecord set them: a read that
            // starts at the end of the text does not touch its target.
            std::istringstream sn(f[6]);
            for (auto& v : r.SN) sn >> v;
        }
        if (f.size() > 7) {
            std::istringstream lap(f[7]);
            for (auto& v : r.Lap) lap >> v;
        }
        if (f.size() > 8) zemlok::StoreText(r.ModCar, f[8]);
        if (f.size() > 9) zemlok::StoreText(r.CarColor, f[9]);
        // Records follow one another with no header or separator; Dump relies on that when it
        // checks the length and steps through the file.
        const auto bytes = zemlok::EncodeRecord(r);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // A file that could not be opened shows up here, as the stream stays failed and ignores the
    // writes.
    return out ? 0 : 1;
}

int Dump(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << "roster_tool: cannot read " << path << '\n';
        return 1;
    }
    // The inner parentheses keep this line from being parsed as the declaration of a function.
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // An empty file passes this check, prints nothing and counts as success.
    if (bytes.size() % zemlok::RecordLength != 0) {
        std::cerr << "roster_tool: " << bytes.size() << " bytes is no whole number of records\n";
        return 1;
    }
    for (std::size_t at = 0; at < bytes.size(); at += zemlok::RecordLength) {
        zemlok::RecordBytes b{};
        for (int i = 0; i < zemlok::RecordLength; ++i) b[i] = static_cast<std::uint8_t>(bytes[at + i]);
        const EntrantRecord r = zemlok::DecodeRecord(b);
        std::cout << Trimmed(r.NameFirst) << '|' << Trimmed(r.NameLast) << '|' << r.IDCar << '|' << r.ClassIdx
                  << '|' << r.GroupNo << '|' << Number(r.LapEst) << '|' << r.SN[0] << ' ' << r.SN[1] << ' '
                  << r.SN[2] << '|' << Number(r.Lap[0]) << ' ' << Number(r.Lap[1]) << ' ' << Number(r.Lap[2])
                  << '|' << Trimmed(r.ModCar) << '|' << Trimmed(r.CarColor) << '\n';
    }
    return 0;
}

}  // namespace

// Exit status 2 means a wrong call or a short input line; 1 means a file that could not be read or
// written, or whose length does not fit whole records.
int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "write") return Write(argv[2]);
    if (argc == 3 && std::string(argv[1]) == "dump") return Dump(argv[2]);
    std::cerr << "usage: roster_tool write|dump FILE\n";
    return 2;
}
