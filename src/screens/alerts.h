#pragma once
// Questions that the handlers of more than one window ask, in one place so that they stay the same
// words wherever they come up.
namespace zemlok::screens {

// Asked before an entrant whose car number another entrant holds is stored (the entrant dialog)
// and before an import that brings such entrants (the sheets window); No is the default.
inline constexpr const char* DuplicateCarNumberQuestion = "Duplicate Car Number.  Accept?";
inline constexpr const char* ProblemAlertTitle = "Problem Alert";

// The title of a file's question or error: New, Open and Save As, and the sheets window's jobs.
inline constexpr const char* FileAlertTitle = "File Alert";

}  // namespace zemlok::screens
