#pragma once
#include <set>
#include <string>

namespace engine {

// The shared libraries loaded into the process right now, by path.
std::set<std::string> LoadedLibraries();

// Keeps every library loaded since `before` in the process until exit. Closing a GL context or SDL's
// video unloads the driver (Mesa, the X libraries); a later context loads it again, and whatever the
// driver keeps for the process would end up in code that is no longer mapped, where the leak check
// at exit can neither name nor follow it.
void KeepLoadedUntilExit(const std::set<std::string>& before);

}  // namespace engine
