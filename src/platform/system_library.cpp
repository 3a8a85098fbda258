#include "platform/system_library.h"

#include <dlfcn.h>

namespace platform {
namespace {

// The loader's message with the library's name in front, once (dlopen's own message may name
// it already).
LibraryUnavailable Unavailable(const std::string& name, const char* message) {
    std::string text = message != nullptr ? message : "cannot be loaded";
    if (text.starts_with(name + ": ")) text.erase(0, name.size() + 2);
    return LibraryUnavailable(name + ": " + text);
}

}  // namespace

SystemLibrary SystemLibrary::Load(const std::string& name) {
    void* handle = ::dlopen(name.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (handle == nullptr) throw Unavailable(name, ::dlerror());
    return SystemLibrary(name, handle);
}

void* SystemLibrary::function(const char* name) const {
    void* address = handle_ != nullptr ? ::dlsym(handle_, name) : nullptr;
    // dlsym's own message names the file the library was found as, which may not be its name.
    if (address == nullptr) throw LibraryUnavailable(name_ + ": undefined symbol: " + name);
    return address;
}

void SystemLibrary::unload() {
    if (handle_ != nullptr) ::dlclose(handle_);
    handle_ = nullptr;
}

}  // namespace platform
