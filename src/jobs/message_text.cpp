/*
 * Turns the jobs' messages into lines of text, in one style for the command line and another for
 * the window. AddForCommandLine appends to the output or error list it is given, and may add no
 * line where another message already says enough; WindowLines returns a list of its own. Both
 * choose the wording by the type of the message, through std::visit. The command line tells the
 * body before the head and the window the head before the body, so a text that leans on its
 * neighbours must read well in both orders. Nothing is remembered between calls.
 */
#include "jobs/message_text.h"

#include <cstdint>

#include "exchange/import_job.h"
#include "roster_check/roster_check.h"
#include "text/counted.h"

namespace zemlok::jobs {

namespace {

// Joins several lambdas into one object whose call operators form a single overload set, so that
// std::visit picks the one for the message's type. The using line is needed: without it the
// operators inherited from different bases would be ambiguous. A type of Message without a lambda
// fails to compile.
template <class... Kinds>
struct Overloaded : Kinds... {
    using Kinds::operator()...;
};

std::string Entrants(std::size_t n) { return text::Counted(static_cast<std::int64_t>(n), "entrant"); }

// A failure may have no file, as when memory runs out; an empty path then gives the text alone,
// without a leading ": ".
std::string WithPath(const std::string& path, const std::string& text) { return (path.empty() ? "" : path + ": ") + text; }

// The texts the two styles share.

std::string NotSureText(const NotSureOnDisk& m) {
    // The two arguments must agree in number, "the new groups" with "they are" and "the new sheet"
    // with "it is", since both go into one sentence.
    const auto holds = [&](const char* what, const char* safe) {
        return m.path + " holds " + what + ", but the system could not make sure that " + safe + " safe on disk.";
    };
    // There is no default, so a compiler that warns of unhandled enumerators can point out a new
    // Job here; the return after the switch serves values outside the enum.
    switch (m.job) {
        case Job::Import: return holds("the imported entrants", "they are");
        case Job::Groups: return holds("the new groups", "they are");
        case Job::Export: return holds("the exported entrants", "they are");
        case Job::Print:
        case Job::Check: return holds("the new sheet", "it is");
        case Job::Workers: return holds("the work assignments", "they are");
    }
    return "";
}

std::string NotReplacedText(const OutputNotReplaced& m) { return m.path + " is kept as it was.  Nothing was written."; }

// Used by the window both for groups that could not be written and for a plan that was not to be
// stored.
std::string GroupsNotWrittenSentence() { return "No groups were written; the data file is unchanged."; }

// "1 turn cannot be staffed: ...", with what the output does with its empty slots.
std::string NotStaffedText(const TurnsNotStaffed& m, bool sentence) {
    // One turn on a sheet gives "1 turn cannot be staffed: the sheet marks its empty slots NOT
    // STAFFED."; two turns in a CSV give "2 turns" and "their empty slots have no row". `sentence`
    // matters only for the CSV, where the window's text adds "in the CSV".
    const std::string its = m.turns == 1 ? "its" : "their";
    return text::Counted(static_cast<std::int64_t>(m.turns), "turn") + " cannot be staffed: " +
           (m.sheet ? "the sheet marks " + its + " empty slots NOT STAFFED." : its + " empty slots have no row" +
                                                                                (sentence ? " in the CSV." : "."));
}

// A clause without a closing mark: the command line sets it after the file name, the window makes
// a sentence of it. It must begin with a lower-case ASCII letter, because WindowLines raises the
// first character by arithmetic without testing it.
std::string NotStaffableText(const NotStaffable& m) {
    return "no grouping found lets every working turn staff its roles; the closest leaves " +
           text::Counted(m.missing, "slot") + " empty";
}

std::string WorkWrittenText(const WorkWritten& m) {
    return (m.sheet ? "Worker sheet of " : "Work of ") + Entrants(m.entrants) + " written to " + m.path;
}

// --- The command line ---------------------------------------------------------------------------

// Whether the command line tells that the data file (or the output) is unchanged: where the job
// was under way on it (a lock refused, a write failed, the roster refused); a file it could not
// read is told by its error alone, and the refusals that end in "Nothing was imported." say it
// themselves.
std::vector<std::string> UnchangedLines(const Unchanged& m) {
    // False for ReadFailed, WouldDrop, TooLarge and Declined.
    const bool underWay = m.cause == Cause::InUse || m.cause == Cause::WriteFailed || m.cause == Cause::Refused;
    switch (m.job) {
        case Job::Import:
            if (!underWay) return {};
            // A failed write to a data file that did not exist before ends in "was not written.",
            // as there is no old content to call unchanged.
            return {"nothing was imported; " + m.dataFile + (m.existed ? " is unchanged." : " was not written.")};
        case Job::Groups:
            // WouldDrop is let through for groups because their WouldDropRecords line does not say
            // that nothing was written; the import's line does, so telling it there would say it
            // twice.
            if (!underWay && m.cause != Cause::WouldDrop) return {};
            return {"no groups were written; " + m.dataFile + " is unchanged."};
        case Job::Export:
        case Job::Print:
        case Job::Workers:
            // After a file another program holds; any other error of an output says it all.
            if (m.cause != Cause::InUse) return {};
            return {"nothing was written."};
        case Job::Check: return {};
    }
    return {};
}

// Added to the check's text for a record, which tells that the roster does not take it, to say
// what else the job did not do with it. Only the command line adds it.
std::string NotTakenSuffix(Job job) {
    switch (job) {
        case Job::Groups: return " (nor grouped)";
        case Job::Export: return " (nor exported)";
        case Job::Print: return " (nor printed)";
        case Job::Workers: return " (nor given work)";
        case Job::Import:
        case Job::Check: return "";
    }
    return "";
}

// Handles one message, appending to what earlier messages left in `text`. Order is kept within
// each stream, but not between the two, as they are separate lists.
void AddForCommandLine(const Message& message, CommandLineText& text) {
    auto out = [&](std::string line) { text.out.push_back(std::move(line)); };
    auto err = [&](std::string line) { text.err.push_back(std::move(line)); };
    std::visit(
        Overloaded{
            [&](const Report& m) { text.out.insert(text.out.end(), m.lines.begin(), m.lines.end()); },
            [&](const Failure& m) {
                // For a file in use the failure's own message is replaced by these words, and
                // dataFile decides how the file is named; any other failure is told as it came.
                if (m.inUse)
                    err(m.path + (m.dataFile ? ": the data file" : ": the file") +
                        " is in use by another program (it may be open in zemlok)");
                else
                    err(WithPath(m.path, m.message));
            },
            [&](const Unchanged& m) {
                // The list may be empty, and then the message adds no line.
                for (std::string& line : UnchangedLines(m)) err(std::move(line));
            },
            [&](const NotSureOnDisk& m) { err(NotSureText(m)); },
            [&](const Closing& m) {
                // A closing line that is not sure is dropped, since it would report plain success
                // on standard output; NotSureOnDisk tells the result on standard error instead.
                if (m.sure) out(m.line);
            },
            [&](const RecordNotTaken& m) { err(m.dataFile + ": " + m.text + NotTakenSuffix(m.job)); },
            [&](const WouldDropRecords& m) {
                err(m.job == Job::Import ? "appending would drop those records.  Nothing was imported."
                                         : "writing the groups would drop those records.");
            },
            [&](const DataFileIsKept& m) {
                // The role is not used here: the text names every file that the data file must
                // differ from, where the window names the one it matched.
                err(m.dataFile + (m.job == Job::Import
                                      ? ": the data file must be another file than the CSV file and the class file"
                                      : ": the data file must be another file than the class file"));
            },
            [&](const DataFileExists& m) {
                err(m.dataFile + ": the data file already exists; give --append to add the entrants to it or "
                                 "--replace to replace it.  Nothing was imported.");
            },
            [&](const ImportOf&) {},  // every line names the file
            [&](const TooLargeToImport& m) { err(m.csvFile + ": " + exchange::TooLargeToImportText); },
            [&](const ImportErrors& m) {
                for (const std::string& line : m.lines) err(m.csvFile + ": " + line);
            },
            [&](const ClassesNotAdded&) {},  // each unknown class is an error line of its own
            [&](const DryRun&) { err("dry run: nothing was written."); },
            [&](const GroupingRefused& m) {
                for (const std::string& clause : m.clauses) err(m.dataFile + ": " + clause);
                // The advice names an option, so it stands here and not among the clauses, which
                // have a window form as well.
                if (m.reason == balanced::GroupingRefusal::Reason::NoEstimates) err("give --by count.");
            },
            [&](const ClubRulesRefused& m) { err(m.path + ": " + m.text); },
            [&](const OptionRefused& m) { err(m.option + ": " + m.text); },
            [&](const PlanNotStored& m) {
                err("nothing was written; give --write to store these groups in " + m.dataFile + ".");
            },
            [&](const OutputIsKept& m) {
                err(m.job == Job::Print ? m.path + ": the sheet would replace the " + m.role + ".  Nothing was printed."
                                        : m.path + ": the output would replace the " + m.role);
            },
            [&](const OutputNotReplaced& m) { err(NotReplacedText(m)); },
            [&](const ExportWarnings& m) {
                for (const std::string& line : m.lines) err(m.dataFile + ": " + line);
            },
            [&](const SheetPrinted& m) { out(Entrants(m.entrants) + " printed to " + m.path); },
            [&](const FindingsCount& m) { out(check::ClosingLine(m.findings)); },
            [&](const NoRolesFile& m) {
                err(m.path + ": File not found");
                // The naming rule helps only when the default file was looked for; a path given by
                // --roles needs no such hint.
                if (m.beside)
                    err("the roles file is looked for beside the data file (NAME-roles.csv for NAME.DAT) unless "
                        "--roles names it.");
                err("nothing was written.");
            },
            [&](const RolesFileErrors& m) {
                for (const std::string& line : m.lines) err(m.path + ": " + line);
                err("nothing was written.");
            },
            [&](const WorkRefused& m) {
                err(m.dataFile + ": " + m.clause);
                err("nothing was written.");
            },
            [&](const WorkWritten& m) { out(WorkWrittenText(m)); },
            [&](const TurnsNotStaffed& m) { err(NotStaffedText(m, false)); },
            [&](const NotStaffable& m) {
                // The clause comes first and the shortages after it, each line with the data
                // file's name so that it can be read alone.
                err(m.dataFile + ": " + NotStaffableText(m));
                for (const std::string& line : m.lines) err(m.dataFile + ": " + line);
            },
        },
        message);
}

// --- The window ---------------------------------------------------------------------------------

std::string UnchangedSentence(const Unchanged& m) {
    // Unlike UnchangedLines, this gives a sentence whatever the cause, so the window's list says
    // what became of the job even where the command line stays silent.
    switch (m.job) {
        case Job::Import: return "Nothing was imported; the data file is unchanged.";
        case Job::Groups: return GroupsNotWrittenSentence();
        case Job::Export:
        case Job::Print:
        case Job::Workers: return "Nothing was written.";
        case Job::Check: return "The roster was not checked.";
    }
    return "";
}

std::vector<std::string> WindowLines(const Message& message) {
    using Lines = std::vector<std::string>;
    // std::visit needs one return type from all the lambdas, here a vector of strings by value.
    // Those that return a member of the message copy it, so the lines do not depend on the
    // message's lifetime.
    return std::visit(
        Overloaded{
            [](const Report& m) { return m.isLong ? FirstLines(m.lines) : m.lines; },
            [](const Failure& m) { return Lines{WithPath(m.path, m.message)}; },
            [](const Unchanged& m) { return Lines{UnchangedSentence(m)}; },
            [](const NotSureOnDisk& m) { return Lines{NotSureText(m)}; },
            [](const Closing& m) { return Lines{m.line}; },
            [](const RecordNotTaken& m) { return Lines{m.text}; },
            [](const WouldDropRecords& m) {
                return Lines{m.job == Job::Import ? "Appending would drop those records."
                                                  : "Storing groups would drop those records."};
            },
            [](const DataFileIsKept& m) {
                const std::string nothing =
                    m.job == Job::Import ? "  Nothing was imported." : "  No groups were written.";
                // Compared with the exact role text that the job gave its kept file. With any
                // other wording the CSV file would get the general sentence below.
                if (m.role == "CSV file") return Lines{"That is the data file, not a CSV file." + nothing};
                return Lines{m.dataFile + " is the " + m.role + " itself, not a data file." + nothing};
            },
            [](const DataFileExists& m) { return Lines{m.dataFile + " already exists.  Nothing was imported."}; },
            [](const ImportOf& m) { return Lines{"Import of " + m.csvFile}; },
            [](const TooLargeToImport&) { return Lines{exchange::TooLargeToImportText}; },  // ImportOf names the file
            [](const ImportErrors& m) { return FirstLines(m.lines); },
            [](const ClassesNotAdded& m) {
                return Lines{"The classes come from " + m.classFile +
                             ", read at start-up: add them there and start ZEMLOK again, or import with zemlok-roster "
                             "import --append --add-classes."};
            },
            [](const DryRun&) { return Lines{"Dry run: nothing was written."}; },
            [](const GroupingRefused& m) { return m.sentences; },
            [](const ClubRulesRefused& m) { return Lines{m.path + ": " + m.text}; },
            [](const OptionRefused& m) { return Lines{m.text}; },
            [](const PlanNotStored&) { return Lines{GroupsNotWrittenSentence()}; },
            [](const OutputIsKept& m) { return Lines{m.path + " is the " + m.role + " itself.  Nothing was written."}; },
            [](const OutputNotReplaced& m) { return Lines{NotReplacedText(m)}; },
            [](const ExportWarnings& m) { return m.lines; },
            [](const SheetPrinted& m) {
                return Lines{std::string(sheets::SheetKindTitle(m.kind)) + " of " + Entrants(m.entrants) + " written to " + m.path};
            },
            [](const FindingsCount& m) {
                // A count of zero has its own words here; the command line leaves that case to
                // ClosingLine.
                return Lines{m.findings == 0 ? "No findings" : check::ClosingLine(m.findings)};
            },
            [](const NoRolesFile& m) {
                // Only the first sentence depends on `beside`; the description of the columns
                // follows for a named file too.
                return Lines{(m.beside ? "There is no roles file beside the data file: " : "There is no roles file ") +
                                 m.path + ".",
                             "The work is assigned from it: a row a member (First Name, Last Name, and Number where "
                             "two share a name), a column for each role (Instructor, Timing, Grid, Start, Captain) "
                             "holding Yes, or a Roles column naming them.  Nothing was written."};
            },
            [](const RolesFileErrors& m) {
                Lines lines;
                // The list is cut before the closing sentence is added, so "Nothing was written."
                // cannot fall among the lines left out. With 400 errors the result is 300 lines,
                // the "... and 100 more" line and the closing one.
                for (const std::string& line : FirstLines(m.lines)) lines.push_back(m.path + ": " + line);
                lines.push_back("Nothing was written.");
                return lines;
            },
            [](const WorkRefused& m) {
                std::string clause = m.clause;
                // Only a to z are raised, so an empty clause or one that begins with a digit
                // passes unchanged. "no groups" becomes "No groups.  Nothing was written."
                if (!clause.empty() && clause[0] >= 'a' && clause[0] <= 'z') clause[0] = static_cast<char>(clause[0] - 'a' + 'A');
                return Lines{clause + ".  Nothing was written."};
            },
            [](const WorkWritten& m) { return Lines{WorkWrittenText(m)}; },
            [](const TurnsNotStaffed& m) { return Lines{NotStaffedText(m, true)}; },
            [](const NotStaffable& m) {
                std::string first = NotStaffableText(m) + ":";
                // The first letter is the "n" of NotStaffableText: 110 - 97 + 65 is 78, "N".
                first[0] = static_cast<char>(first[0] - 'a' + 'A');
                Lines lines = {first};
                // The shortages are added without a cut by FirstLines.
                lines.insert(lines.end(), m.lines.begin(), m.lines.end());
                return lines;
            },
        },
        message);
}

}  // namespace

CommandLineText ForCommandLine(const Told& told) {
    CommandLineText text;
    // The body goes first so that a plan or a list of errors stands above the line that says how
    // the job ended, which a terminal then shows last.
    for (const Message& m : told.body) AddForCommandLine(m, text);
    for (const Message& m : told.head) AddForCommandLine(m, text);
    return text;
}

std::vector<std::string> ForWindow(const Message& message) { return WindowLines(message); }

std::vector<std::string> ForWindow(const Told& told) {
    std::vector<std::string> lines;
    // The head goes first here, so that the result is at the top of the list and a long body
    // cannot push it out of sight.
    for (const auto* part : {&told.head, &told.body})
        for (const Message& m : *part)
            for (std::string& line : WindowLines(m)) lines.push_back(std::move(line));
    return lines;
}

// Searches in the window's order, the head and then the body. The pointer leads into `told`, so it
// is valid only while that object lives and its messages stay in place; a temporary must not be
// passed if the result is kept.
const Failure* FirstFailure(const Told& told) {
    for (const auto* part : {&told.head, &told.body})
        for (const Message& m : *part)
            if (const auto* f = std::get_if<Failure>(&m)) return f;
    return nullptr;
}

std::vector<std::string> FirstLines(std::vector<std::string> lines, std::size_t shown) {
    if (lines.size() <= shown) return lines;
    // Counted before the resize, which would lose the number. For 302 lines and a limit of 300,
    // `more` is 2 and the result has 301 lines; a list of exactly 300 is returned as it is.
    const std::size_t more = lines.size() - shown;
    lines.resize(shown);
    lines.push_back("... and " + std::to_string(more) + " more");
    return lines;
}

}  // namespace zemlok::jobs
