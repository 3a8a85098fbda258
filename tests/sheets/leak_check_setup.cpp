// fontconfig keeps font patterns in caches for the life of the process, reached from places
// LeakSanitizer cannot see (pango's font-loading thread among them), so they show as leaks at
// exit in every program that sets text. They are told apart by their allocation inside
// fontconfig; a leak of the sheets' own code still fails the test.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
