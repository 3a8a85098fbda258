// The starts, side by side in interleaved rounds, each on a pseudo-terminal of 80 x 25 of its own
// (TERM=xterm-256color, a UTF-8 locale) started with posix_spawn:
//   - zemlok to its first screen (the About box), Debian's `dialog --msgbox hi 10 30`, a minimal
//     ncurses program (bench/minimal_curses.c), and the harness's own cost of a start, a static
//     program that writes one byte (bench/start_floor.c), which is taken off the others' times;
//   - `zemlok FILE` to its list: to the About box, then from an Enter to the list of the file's
//     entrants;
// with the bytes of each first screen and the peak resident memory then; and, as processes
// without a terminal, `zemlok-roster check` beside a C program that reads the data file
// (bench/read_roster.c) and a C++ one linked as the programs are (bench/read_file.cpp), and `zemlok-roster groups --write` beside a C program that writes the
// file back crash-safely (bench/write_roster.c). Each figure is the median of the rounds with its
// range, the ratios those of each round's own runs.
//
//   terminal_starts FOLDER DATA-FILE BUILD-DIR ROUNDS [OTHER-ZEMLOK-ROSTER]
//
// FOLDER holds Class.txt and DATA-FILE; BUILD-DIR the programs and bench/ the yardsticks. With
// OTHER-ZEMLOK-ROSTER, another build's program (one before a change, say) runs the two jobs in the
// same rounds, beside the same yardsticks.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "pty_harness.h"

namespace {

using bench::Burst;
using bench::PtyProgram;
using bench::Spread;
using bench::SpreadOf;

constexpr double QuietMs = 150;

struct Start {
    double ms = 0;
    double bytes = 0;
    double peakKb = 0;
};

const std::vector<std::string> Environment = {"TERM=xterm-256color", "LANG=C.UTF-8", "PATH=/usr/bin:/bin",
                                              "HOME=/nonexistent"};

// To the first screen, whose output holds `awaited`.
Start FirstScreen(const std::vector<std::string>& argv, const std::string& folder, const std::string& awaited) {
    PtyProgram p(argv, folder, Environment);
    const Burst b = p.burst(QuietMs, awaited);
    Start s{b.endMs, static_cast<double>(b.bytes), static_cast<double>(p.peakKb())};
    p.end();
    return s;
}

// To the About box, then from an Enter to the list of the file, the last argument. Its backup
// copy goes first, so that every run opens it as the first run does, without the question of
// an existing backup.
Start ToTheList(const std::vector<std::string>& argv, const std::string& folder) {
    const std::string& data = argv.back();
    std::remove((data.substr(0, data.rfind('.')) + ".bak").c_str());
    PtyProgram p(argv, folder, Environment);
    const Burst about = p.burst(QuietMs, "About");
    p.send("\r");
    const Burst list = p.burst(QuietMs, "Filename is");
    Start s{about.endMs + list.endMs, static_cast<double>(about.bytes + list.bytes), static_cast<double>(p.peakKb())};
    if (list.output.find("Filename is") == std::string::npos) {
        std::fprintf(stderr, "zemlok FILE did not show the file's list: %zu bytes after the Enter\n", list.bytes);
        std::exit(2);
    }
    p.end();
    return s;
}

void Line(const char* what, const Spread& s, const char* unit) {
    std::printf("%-58s %9.2f %s (%.2f-%.2f)\n", what, s.median, unit, s.min, s.max);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5 && argc != 6) {
        std::fprintf(stderr, "usage: terminal_starts FOLDER DATA-FILE BUILD-DIR ROUNDS [OTHER-ZEMLOK-ROSTER]\n");
        return 2;
    }
    const std::string folder = argv[1], data = argv[2], build = argv[3];
    const int rounds = std::atoi(argv[4]);
    const std::string zemlok = build + "/zemlok", roster = build + "/zemlok-roster";
    const std::string other = argc == 6 ? argv[5] : "";

    // name -> the work of one run
    std::map<std::string, std::function<Start()>> starts = {
        {"floor", [&] { return FirstScreen({build + "/bench/start_floor"}, folder, "x"); }},
        {"zemlok", [&] { return FirstScreen({zemlok}, folder, "About"); }},
        {"dialog", [&] { return FirstScreen({"dialog", "--msgbox", "hi", "10", "30"}, folder, "hi"); }},
        {"minimal", [&] { return FirstScreen({build + "/bench/minimal_curses"}, folder, "hi"); }},
        {"zemlok FILE", [&] { return ToTheList({zemlok, data}, folder); }},
        {"read", [&] { return Start{bench::TimeProcess({build + "/bench/read_roster", data}, folder)}; }},
        {"read C++", [&] { return Start{bench::TimeProcess({build + "/bench/read_file", data}, folder)}; }},
        {"check", [&] { return Start{bench::TimeProcess({roster, "check", data}, folder, 1)}; }},
        {"write", [&] { return Start{bench::TimeProcess({build + "/bench/write_roster", data}, folder)}; }},
        {"groups", [&] { return Start{bench::TimeProcess({roster, "groups", data, "--groups", "4", "--write"}, folder)}; }},
    };
    if (!other.empty()) {
        starts["check (other)"] = [&] { return Start{bench::TimeProcess({other, "check", data}, folder, 1)}; };
        starts["groups (other)"] = [&] {
            return Start{bench::TimeProcess({other, "groups", data, "--groups", "4", "--write"}, folder)};
        };
    }
    std::vector<std::string> order;
    for (const auto& [name, run] : starts) order.push_back(name);
    std::map<std::string, std::vector<Start>> seen;
    std::mt19937 random(35);
    for (int r = 0; r < rounds; ++r) {
        std::shuffle(order.begin(), order.end(), random);
        for (const std::string& name : order) seen[name].push_back(starts[name]());
    }

    const auto each = [&](const std::string& name, const std::function<double(const Start&, int)>& f) {
        std::vector<double> v;
        for (int r = 0; r < rounds; ++r) v.push_back(f(seen[name][static_cast<std::size_t>(r)], r));
        return SpreadOf(v);
    };
    const auto floorOf = [&](int r) { return seen["floor"][static_cast<std::size_t>(r)].ms; };
    const auto time = [&](const std::string& name) {
        return each(name, [&](const Start& s, int r) { return s.ms - floorOf(r); });
    };
    const auto ratio = [&](const std::string& a, const std::string& b, bool lessFloor) {
        return each(a, [&](const Start& s, int r) {
            const double f = lessFloor ? floorOf(r) : 0;
            return (s.ms - f) / (seen[b][static_cast<std::size_t>(r)].ms - f);
        });
    };
    const auto field = [&](const std::string& name, double Start::*m) {
        return each(name, [&](const Start& s, int) { return s.*m; });
    };
    const auto fieldRatio = [&](const std::string& a, const std::string& b, double Start::*m) {
        return each(a, [&](const Start& s, int r) { return s.*m / (seen[b][static_cast<std::size_t>(r)].*m); });
    };

    std::printf("%d interleaved rounds; medians, the range over the rounds in brackets\n", rounds);
    Line("the harness's own start (start_floor, spawn to its byte)", field("floor", &Start::ms), "ms");
    Line("first screen, less the harness: zemlok", time("zemlok"), "ms");
    Line("                                dialog --msgbox hi 10 30", time("dialog"), "ms");
    Line("                                minimal ncurses program", time("minimal"), "ms");
    Line("                                zemlok FILE (200), to its list", time("zemlok FILE"), "ms");
    Line("zemlok / dialog", ratio("zemlok", "dialog", true), "x");
    Line("zemlok / minimal ncurses program", ratio("zemlok", "minimal", true), "x");
    Line("zemlok FILE to its list / dialog's first screen", ratio("zemlok FILE", "dialog", true), "x");
    Line("first screen's bytes: zemlok", field("zemlok", &Start::bytes), "B");
    Line("                      dialog", field("dialog", &Start::bytes), "B");
    Line("                      minimal ncurses program", field("minimal", &Start::bytes), "B");
    Line("peak resident memory at the first screen: zemlok", field("zemlok", &Start::peakKb), "kB");
    Line("                                          dialog", field("dialog", &Start::peakKb), "kB");
    Line("                                          minimal", field("minimal", &Start::peakKb), "kB");
    Line("zemlok / dialog, peak memory", fieldRatio("zemlok", "dialog", &Start::peakKb), "x");
    Line("zemlok FILE, peak memory with its list", field("zemlok FILE", &Start::peakKb), "kB");
    Line("zemlok-roster check (200), spawn to end", field("check", &Start::ms), "ms");
    Line("read_roster (C, reads the file)", field("read", &Start::ms), "ms");
    Line("check / read_roster", ratio("check", "read", false), "x");
    Line("read_file (C++, reads the file)", field("read C++", &Start::ms), "ms");
    Line("check / read_file", ratio("check", "read C++", false), "x");
    Line("read_file / read_roster", ratio("read C++", "read", false), "x");
    Line("zemlok-roster groups --groups 4 --write (200)", field("groups", &Start::ms), "ms");
    Line("write_roster (C: write, fsync, rename, folder fsync)", field("write", &Start::ms), "ms");
    Line("groups --write / write_roster", ratio("groups", "write", false), "x");
    if (!other.empty()) {
        Line("the other zemlok-roster: check", field("check (other)", &Start::ms), "ms");
        Line("                         check / read_roster", ratio("check (other)", "read", false), "x");
        Line("                         check / read_file", ratio("check (other)", "read C++", false), "x");
        Line("                         groups --write", field("groups (other)", &Start::ms), "ms");
        Line("                         groups --write / write_roster", ratio("groups (other)", "write", false), "x");
    }
    return 0;
}
