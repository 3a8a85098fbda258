#pragma once
// Libraries loaded with dlopen when a job first needs them, not as the program starts. Every
// library a program is linked with is mapped and bound on each start, yet most runs never read
// a CSV file, ask the system's paper size or print a PDF; those libraries are loaded by their
// users through this. A library stays loaded for the life of the process unless its user lets it
// go (the PDF module's owner does, sheets::PdfModule).
#include <stdexcept>
#include <string>

namespace platform {

// A library that cannot be loaded, or lacks a function: what() names the library, then says why
// ("libcsv.so.3: cannot open shared object file: No such file or directory").
class LibraryUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SystemLibrary {
public:
    // The library of that name: a path, or a file name (a soname) that the system's loader looks
    // up as it looks up a program's own libraries. Its functions are bound on their first call,
    // as a linked library's are. Throws LibraryUnavailable.
    static SystemLibrary Load(const std::string& name);

    // The address of the function of that name. Throws LibraryUnavailable.
    void* function(const char* name) const;

    // The same, as a pointer to the function's type, which the library's header declares:
    // `lib.function<decltype(csv_init)>("csv_init")`.
    template <class Function>
    Function* function(const char* name) const {
        return reinterpret_cast<Function*>(function(name));
    }

    // Lets the library go (dlclose): one that turned out not to fit (it lacks what the caller
    // needs), or that its user is done with, so that a later Load of the same path loads the
    // file anew (unless the library is marked to stay). Nothing of it may be used afterwards.
    void unload();

    const std::string& name() const { return name_; }

private:
    SystemLibrary(std::string name, void* handle) : name_(std::move(name)), handle_(handle) {}

    std::string name_;
    void* handle_ = nullptr;
};

}  // namespace platform
