/* The yardstick of the check's figure: a plain C program that reads the data file whole and ends. */
#include <fcntl.h>
#include <unistd.h>

int main(int argc, char** argv) {
    static char buffer[1 << 16];
    int fd = argc == 2 ? open(argv[1], O_RDONLY) : -1;
    ssize_t n, total = 0;
    while (fd >= 0 && (n = read(fd, buffer, sizeof buffer)) > 0) total += n;
    return fd < 0 || total == 0;
}
