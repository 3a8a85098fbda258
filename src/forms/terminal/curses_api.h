#pragma once
// The one place that includes ncurses, in its wide-character form and without the function-like
// macros (erase(), move(), timeout() ...) that would clash with C++ names. OK is a macro there
// and a button name in the toolkit, so it is replaced by CursesOk.
#ifndef _XOPEN_SOURCE_EXTENDED
#define _XOPEN_SOURCE_EXTENDED 1
#endif
#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#define NCURSES_NOMACROS 1

#if __has_include(<ncursesw/curses.h>)
#include <ncursesw/curses.h>
#else
#include <curses.h>
#endif

#undef OK
constexpr int CursesOk = 0;
