#pragma once
// The words of the jobs' messages in the two styles the front ends tell them in, side by side so
// that they stay one message: each text of a refusal or a recovery is here once for each style.
//
// The command line: a message is lines for standard output (the job's report, its closing line)
// or standard error ("FILE: text", in lower case after the file, before which zemlok-roster puts
// its name), and says what a front end with options must say (give --write, --by count). The
// window: a message is sentences of its list, long lists cut so that a registrar can read them.
#include <cstddef>
#include <string>
#include <vector>

#include "jobs/outcome.h"

namespace zemlok::jobs {

struct CommandLineText {
    std::vector<std::string> out;  // standard output
    std::vector<std::string> err;  // standard error, each line after "zemlok-roster: "
};

// The body's lines and then the head's, each on its stream: the report first, the closing line
// and what became of the job last.
CommandLineText ForCommandLine(const Told& told);

// The lines of the window's list: the head (what became of the job) first, then the body.
std::vector<std::string> ForWindow(const Told& told);
std::vector<std::string> ForWindow(const Message& message);

// The failure a window shows in its box, the first one told; nothing when none is.
const Failure* FirstFailure(const Told& told);

// How much of a long list the window shows (findings, an import's errors).
inline constexpr std::size_t MaxShownFindings = 300;
// The first `shown` lines, and then "... and N more" for the rest.
std::vector<std::string> FirstLines(std::vector<std::string> lines, std::size_t shown = MaxShownFindings);

}  // namespace zemlok::jobs
