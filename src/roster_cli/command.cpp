/*
 * Holds what the subcommands share: an option, the check on their numbers, and the way a finished
 * job is told. Show writes the outcome's text, then the report lines, then the messages through
 * Message. Last, it turns the outcome's status into an exit status.
 */
#include "roster_cli/command.h"

#include <algorithm>
#include <ostream>

#include "jobs/message_text.h"

namespace zemlok::cli {

void AddClassesOption(CLI::App& command, std::string& path) {
    // Set before add_option's chain, as capture_default_str takes the value the variable holds at
    // that moment for the help.
    path = "Class.txt";
    command.add_option("--classes", path, "the class file, one class name a line, as zemlok reads it")
        ->type_name("FILE")
        ->capture_default_str();
}

CLI::Validator DecimalNumber() {
    return CLI::Validator(
        [](std::string& text) {
            const bool digits = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
            if (!digits) return text + " is not a number in decimal digits";
            // The min keeps one digit of a text that is all zeros: "000" finds no other digit, so
            // size - 1 = 2 characters go and "0" is left. "010" loses one character and becomes
            // "10".
            text.erase(0, std::min(text.find_first_not_of('0'), text.size() - 1));
            return std::string();
        },
        "");
}

void Message(Run& run, std::string_view text) { run.err << ProgramName << ": " << text << '\n'; }

int Show(Run& run, const jobs::Outcome& outcome) {
    run.out << outcome.text;
    const jobs::CommandLineText text = jobs::ForCommandLine(outcome);
    for (const std::string& line : text.out) run.out << line << '\n';
    for (const std::string& line : text.err) Message(run, line);
    switch (outcome.status) {
        case jobs::Status::Done: return Succeeded;
        case jobs::Status::BadSetting: return UsageError;
        case jobs::Status::Found:
        case jobs::Status::Refused:
        case jobs::Status::AnswerRefused:
        case jobs::Status::Cancelled: return Failed;
    }
    return Failed;
}

}  // namespace zemlok::cli
