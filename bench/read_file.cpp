// The yardstick of bench/process_figures.sh: a program of this project's language, linked as its
// programs are, that only reads a file, whole, and ends.
#include <fstream>
#include <iterator>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    std::ifstream in(argv[1], std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return in.bad() || bytes.empty() ? 1 : 0;
}
