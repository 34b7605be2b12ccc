#pragma once
#include <ostream>
#include <string>
#include <vector>

// `purrhaven prefs ...`: looks at and edits the preference store at PreferenceStore::DefaultPath().
//   list                      every key, one a line: KEY<TAB>text|integer<TAB>VALUE (texts as stored)
//   get KEY                   prints the value; exit 1 when the key is absent
//   set [--int] KEY VALUE     stores a text, or an integer with --int
//   delete KEY                removes the key; exit 1 when it is absent
// Returns the exit code: 0 done, 1 key absent or store failure (message on err), 2 wrong usage.
int RunPrefsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
