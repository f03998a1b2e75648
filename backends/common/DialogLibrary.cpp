// Loading the dialogs library on demand.
#include "DialogLibrary.h"

#include <dlfcn.h>

#include "BackendFrame.h"

namespace backend {

void* dialogEntryPoint(const char* name)
{
    // Loaded once and kept: the window system it brings is not unloaded safely.
    static void* handle = ::dlopen((libraryDirectory() + "libOrbilDialogs.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    return handle ? ::dlsym(handle, name) : nullptr;
}

} // namespace backend
