/* The yardstick of the groups job's figure: reads the data file, writes it whole beside itself,
   flushes it, renames it over the file and flushes the folder, as a crash-safe replacement does
   at the least. */
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

int main(int argc, char** argv) {
    static char buffer[1 << 16];
    char temp[4096];
    if (argc != 2 || strlen(argv[1]) + 8 > sizeof temp) return 2;
    int in = open(argv[1], O_RDONLY);
    ssize_t n = in < 0 ? -1 : read(in, buffer, sizeof buffer);
    if (n <= 0) return 1;
    close(in);
    snprintf(temp, sizeof temp, "%s.new", argv[1]);
    int out = open(temp, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (out < 0 || write(out, buffer, (size_t)n) != n || fsync(out) != 0 || close(out) != 0) return 1;
    if (rename(temp, argv[1]) != 0) return 1;
    int dir = open(".", O_RDONLY | O_DIRECTORY);
    return dir < 0 || fsync(dir) != 0;
}
