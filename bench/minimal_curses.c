/* The smallest full-screen ncurses program: one word on a cleared screen, then it waits for a key. */
#include <curses.h>
#include <locale.h>

int main(void) {
    setlocale(LC_ALL, "");
    initscr();
    mvaddstr(12, 38, "hi");
    refresh();
    getch();
    endwin();
    return 0;
}
