/*
 * Words counts and lists for sentences by plain appending.
 */
#include "text/counted.h"

namespace text {

std::string Counted(std::int64_t count, std::string_view singular, std::string_view plural) {
    std::string out = std::to_string(count) + ' ';
    if (count == 1) out += singular;
    else if (plural.empty()) (out += singular) += 's';
    else out += plural;
    return out;
}

std::string Series(const std::vector<std::string>& items) {
    std::string out;
    for (std::size_t k = 0; k < items.size(); ++k) {
        // Of three items, k = 1 gets a comma and k = 2, the last, gets "and"; a single item gets
        // neither.
        if (k > 0) out += k + 1 == items.size() ? " and " : ", ";
        out += items[k];
    }
    return out;
}

}  // namespace text
