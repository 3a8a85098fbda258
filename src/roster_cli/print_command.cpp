// print SHEET DATAFILE -o OUT: the paddock's sheets of a roster, as PDF or plain text.
#include <memory>
#include <ostream>

#include "jobs/print_job.h"
#include "roster_cli/command.h"
#include "roster_cli/page_options.h"
#include "sheets/sheets.h"

namespace zemlok::cli {
namespace {

constexpr const char* kPrintName = "print";

struct PrintOptions {
    std::string sheet, dataFile, output, classes;
    PageOptions page;
};

bool KnownSheet(const std::string& name) { return sheets::SheetKindNamed(name).has_value(); }

// The sheets by name for the SHEET argument ("groups, checkin, classes, or all (the three in one
// file)"), and what each holds for the help's list.
std::string SheetNames() {
    // Names other than All's end in a comma and All's begins with "or", so the sentence comes out
    // right only while All is last in SheetKinds().
    std::string names;
    for (const sheets::SheetKindText& k : sheets::SheetKinds()) {
        if (k.kind == sheets::SheetKind::All) {
            names += "or " + std::string(k.name) + " (" + std::string(k.holds) + ")";
        } else {
            names += std::string(k.name) + ", ";
        }
    }
    return names;
}
std::string SheetList() {
    constexpr std::size_t indent = 11;  // "  groups   ": the name, then what it holds
    std::string list = "Sheets:\n";
    for (const sheets::SheetKindText& k : sheets::SheetKinds()) {
        // All gets no entry in the list; the SHEET argument's text from SheetNames already says
        // what it holds.
        if (k.kind == sheets::SheetKind::All) continue;
        std::string entry = "  " + std::string(k.name);
        // Pads the name to the indent: "  groups" is 8 characters and gets 3 spaces. resize also
        // cuts, so a name of more than 9 characters would lose its end.
        entry.resize(indent, ' ');
        entry += k.holds;
        // Text of several lines is lined up under its first: 11 spaces go in after each newline,
        // and the search goes on from the character behind that newline, over the spaces just put
        // in, so no newline is met twice.
        for (std::size_t at = entry.find('\n'); at != std::string::npos; at = entry.find('\n', at + 1))
            entry.insert(at + 1, indent, ' ');
        list += entry + "\n";
    }
    return list;
}
bool KnownFormat(const std::string& path) { return sheets::SheetFormatOf(path).has_value(); }

int RunPrint(const PrintOptions& o, Run& run) {
    jobs::DataFileStore store(run.files(), o.dataFile, o.classes);
    // The sheet's lookup is dereferenced without a test, as KnownSheet has made the same lookup
    // during parsing. The fields are named in the order PrintRequest declares them, which
    // designated initializers require.
    const jobs::PrintRequest request{
        .kind = *sheets::SheetKindNamed(o.sheet),
        .output = o.output,
        .paper = o.page.chosenPaper(),
        .title = o.page.title,
        .pdf = run.pdf,
    };
    return Show(run, jobs::Run(request, store));
}

void AddPrint(CLI::App& program, Run& run) {
    auto o = std::make_shared<PrintOptions>();
    CLI::App* c = program.add_subcommand(kPrintName, "write printable sheets of the roster as PDF or plain text");
    c->add_option("SHEET", o->sheet, SheetNames())
        ->required()
        ->type_name("NAME")
        ->check(Accepted("unknown sheet", KnownSheet));
    c->add_option("DATAFILE", o->dataFile, "the data file to read")->required()->type_name("FILE");
    // The format comes from the name's ending, so an ending that SheetFormatOf does not know is
    // refused before the job starts.
    c->add_option("-o,--output", o->output, "the sheet file, written whole: .pdf for PDF, .txt for plain text")
        ->required()
        ->type_name("FILE")
        ->check(Accepted("the sheet file's name must end in .pdf or .txt", KnownFormat));
    AddPageOptions(*c, o->page);
    AddClassesOption(*c, o->classes);
    c->footer(SheetList() +
        "Every page carries the title, the sheet's name, the date and \"page x of y\". The text form\n"
        "is 80 columns with pages separated by form feeds, ready for lp. With SOURCE_DATE_EPOCH set,\n"
        "the date comes from it and the same roster gives the same bytes.");
    c->callback([o, &run] { run.status = RunPrint(*o, run); });
}

}  // namespace

extern const Subcommand PrintSubcommand{kPrintName, AddPrint};

}  // namespace zemlok::cli
