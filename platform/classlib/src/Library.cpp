#include "classlib/Library.h"

#include <dlfcn.h>

#include <string>

#include "Platform.h"
#include "PlatformExit.h"

HMODULE LoadLibrary(const char* name)
{
    if (name == nullptr || *name == '\0') {
        return nullptr;
    }
    const std::string file(name);
    void* handle = nullptr;
    if (file.find('/') == std::string::npos) {
        // The program's own folder first, then its installed library folder
        // (relative to it, so that a moved or DESTDIR install finds it too), then
        // the loader's search path. The program's own search, not a run path: the
        // loader takes a run path only for calls from the executable itself, which
        // an interposed dlopen (the sanitizers') is not.
        handle = dlopen((classlib::detail::ProgramFolder() + file).c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr && *CLASSLIB_LIBRARY_FOLDER != '\0') {
            const std::string installed = classlib::detail::ProgramRelativeFolder(CLASSLIB_LIBRARY_FOLDER) + file;
            handle = dlopen(installed.c_str(), RTLD_NOW | RTLD_LOCAL);
        }
    }
    if (handle == nullptr) {
        handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    }
    if (handle != nullptr) {
        classlib::detail::LibraryLoaded();
    }
    return reinterpret_cast<HMODULE>(handle);
}

void* GetProcAddress(HMODULE module, const char* name)
{
    if (module == nullptr || name == nullptr) {
        return nullptr;
    }
    return dlsym(reinterpret_cast<void*>(module), name);
}

BOOL FreeLibrary(HMODULE module)
{
    return module != nullptr && dlclose(reinterpret_cast<void*>(module)) == 0 ? TRUE : FALSE;
}
