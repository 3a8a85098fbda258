#pragma once
// What the subcommands of zemlok-roster share: where their output goes, how each one joins the
// program, and the options and messages several of them use.
#include <CLI/CLI.hpp>

#include <iosfwd>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "jobs/outcome.h"
#include "platform/file_system.h"
#include "roster_cli/program.h"
#include "sheets/pdf_module.h"

namespace zemlok::cli {

// One run of the program: results go to out, messages to err, every file read and written
// through the run's own file system.
struct Run {
    std::ostream& out;
    std::ostream& err;
    std::unique_ptr<platform::FileSystem> machine;  // the machine's own, unless a test gives one
    int status = Succeeded;  // set by the subcommand that ran
    sheets::PdfModule pdf;   // what a PDF is made by, loaded by the first, let go at the end

    platform::FileSystem& files() const { return *machine; }
};

// Adds a subcommand and its options to the program; its callback does the job and sets the
// run's status. A file error may leave the callback: the program reports it.
using CommandSetup = void (*)(CLI::App& program, Run& run);

// A subcommand: the name its setup gives it, and the setup. Each is defined in a file of its own
// (import_command.cpp, ...) as `extern const Subcommand ImportSubcommand{kImportName, AddImport};`
// and listed in the table of subcommands.cpp: a new subcommand is its file and a line there. The
// files are compiled as one unit (CMakeLists.txt says why), so each keeps names of its own.
struct Subcommand {
    const char* name;
    CommandSetup setup;
};
// Every subcommand, in the order the help lists them.
std::span<const Subcommand* const> Subcommands();

// "--classes FILE", the class file, "Class.txt" in the current directory unless given.
void AddClassesOption(CLI::App& command, std::string& path);

// The reading of every number on the command line, as a transform of its option: decimal digits
// only, so that 010 is ten and 08 eight (CLI11 alone reads 010 as octal and 0x3 as hexadecimal,
// and refuses 08). Anything else (a sign, a space, a point, a letter) is a usage error naming the
// text. The digits go on without their leading zeros, for the option's own range check.
CLI::Validator DecimalNumber();

// "zemlok-roster: text" on the message stream.
void Message(Run& run, std::string_view text);

// A job's outcome as the command line tells it (jobs/message_text.h): an export's text and the
// report on the output stream, the messages after "zemlok-roster: " on the message stream.
// Returns the exit status: 0 done, 1 the job refused or failed or the check found problems, 2 a
// setting as wrong as a bad option.
int Show(Run& run, const jobs::Outcome& outcome);

}  // namespace zemlok::cli
