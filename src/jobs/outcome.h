#pragma once
// What a job gives back, and the questions it may ask on its way. Every job is a function from
// its request and the roster store (roster_store.h) to an Outcome; it prints nothing and shows
// nothing, and throws nothing a front end must catch: a failure is a Failure message of the
// outcome. The front ends only read their input, answer the questions and show the outcome
// (message_text.h lays it out in each one's style).
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "jobs/messages.h"

namespace zemlok::jobs {

// What a front end shows: `head`, what became of the job (the window's first rows, so that no one
// scrolls to learn whether it worked), then `body`, what it found and did. The command line writes
// the body's lines, then the head's, each on its stream.
struct Told {
    std::vector<Message> head;
    std::vector<Message> body;
};

enum class Status {
    Done,           // the job did what it was asked (a dry run, a plan not stored included)
    Found,          // the check found something to fix
    Refused,        // the job refused (nothing written), or the write failed, or is not sure on disk
    AnswerRefused,  // the number asked for (or the roster before any was asked) leaves nothing to do:
                    // a front end that asked says so where it asked, and changes nothing else
    BadSetting,     // a setting of the caller's that is as wrong as a bad option (SOURCE_DATE_EPOCH)
    Cancelled,      // a question was left unanswered: nothing to show
};

struct Outcome : Told {
    Status status = Status::Done;
    bool written = false;    // the data file or an output holds what the job wrote
    bool uncertain = false;  // ... but the system could not make sure that it is safe on disk
    std::string text;        // an export asked for on standard output: its text

    // Told after what the head holds already, or after what the body does.
    void tellInHead(Message m) { head.push_back(std::move(m)); }
    void tellInBody(Message m) { body.push_back(std::move(m)); }
};

// A question a job asks when it comes to it, with what the registrar should see while deciding.
// The command line answers from its options (most often Yes, as its options asked for the job);
// the window asks in a box, the lines to see in its list.
struct Question {
    enum class Kind {
        ReplaceOutput,   // the output exists: replace it?
        AcceptDuplicates,  // imported car numbers that others hold too: import all the same?
        MovePosted,      // some entrants already have one of the groups asked for: may they move?
        StoreGroups,     // the plan shown: store its groups?
        LeaveOutNotCheckedIn,  // a Checkin column says some are not checked in: leave them out?
        GroupWithoutRoles,     // no grouping lets every working turn staff its roles: group all the same?
    };
    Kind kind;
    std::string path;       // the file it is about
    Told shown;
    std::size_t count = 0;  // the entrants it is about (LeaveOutNotCheckedIn)
};
using Ask = std::function<bool(const Question&)>;

// The answers of a front end that asks nothing, whose request says all: go on as asked (replace
// the output named, import duplicate numbers as warnings, group everyone afresh unless told to
// keep the posted groups, store the groups asked to be written), and leave out no one the request
// did not (its checkedInOnly), and make no groups that leave a role unstaffed when the request
// names a roles file.
inline bool AsRequested(const Question& q) {
    return q.kind != Question::Kind::LeaveOutNotCheckedIn && q.kind != Question::Kind::GroupWithoutRoles;
}

}  // namespace zemlok::jobs
