/*
 * Adds the station and role-need options to a subcommand and, once they are parsed, turns their
 * texts into the values the staffing works with, using one parser, GivenNeedOf, for both the check
 * and the values.
 */
#include "roster_cli/needs_options.h"

#include "roster_cli/command.h"
#include "roster_cli/page_options.h"

namespace zemlok::cli {
namespace {

bool KnownNeed(const std::string& text) { return workers::GivenNeedOf(text).has_value(); }

}  // namespace

workers::NeedsOptions NeedsOptionTexts::options() const {
    workers::NeedsOptions o;
    o.stations = stations;
    for (const std::string& text : needs) {
        // Dereferenced without a test because KnownNeed refuses the texts that give nothing here;
        // call options() only after the parsing.
        const workers::GivenNeed need = *workers::GivenNeedOf(text);
        // A role given twice keeps its last count: Timing=3 and then Timing=4 leaves 4.
        o.given[workers::RoleIndex(need.role)] = need.count;
    }
    return o;
}

void AddNeedsOptions(CLI::App& command, NeedsOptionTexts& texts) {
    texts.stationsOption = command.add_option("--stations", texts.stations, "the corner stations, a captain each (default 5)")
                               ->type_name("S")
                               ->transform(DecimalNumber())
                               ->check(CLI::Range(1, workers::MaxStations));
    texts.needsOption =
        command
            .add_option("--need", texts.needs,
                        "how many a turn needs of a role, instead of its rule (Timing=3); may be given for each role")
            ->type_name("ROLE=N")
            ->check(Accepted("not a role and a number from 0 to 200", KnownNeed));
}

}  // namespace zemlok::cli
