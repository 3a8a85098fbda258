#pragma once
// The toolkit's directory source: the drive, directory and file lists read the machine through
// platform::DirectorySource (the program's file system, which its owner hands the toolkit, or a
// test's fake) and match file names by the platform's file-list patterns.
#include "platform/directory_source.h"
#include "platform/file_pattern.h"

namespace forms {

using platform::DirectoryError;
using platform::DirectorySource;
using platform::DirEntry;
using platform::MatchesPattern;

}  // namespace forms
