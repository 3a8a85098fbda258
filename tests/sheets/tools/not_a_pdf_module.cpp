// A library that loads but is no PDF module: it has no entry point of the sheets.
extern "C" __attribute__((visibility("default"))) int zemlok_something_else() { return 1; }
