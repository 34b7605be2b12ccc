#include "DriverLibraries.h"

#include <dlfcn.h>
#include <link.h>

namespace engine {

std::set<std::string> LoadedLibraries() {
    std::set<std::string> paths;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out) {
            if (info->dlpi_name && *info->dlpi_name) static_cast<std::set<std::string>*>(out)->insert(info->dlpi_name);
            return 0;
        },
        &paths);
    return paths;
}

void KeepLoadedUntilExit(const std::set<std::string>& before) {
    for (const std::string& path : LoadedLibraries()) {
        if (before.count(path)) continue;
        // RTLD_NOLOAD only finds the library already there; RTLD_NODELETE stays with it after dlclose.
        if (void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE)) dlclose(handle);
    }
}

}  // namespace engine
