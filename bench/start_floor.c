/* The harness's own cost of a start: a program that writes one byte to its terminal at once and
   waits for a key. Linked statically, so that it loads nothing. */
#include <unistd.h>

int main(void) {
    char c;
    if (write(1, "x", 1) != 1) return 1;
    return read(0, &c, 1) < 0;
}
