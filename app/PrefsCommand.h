#pragma once
#include <iostream>
#include <ostream>
#include <string>
#include <vector>

// `purrhaven prefs ...`: looks at and edits the preference store at PreferenceStore::DefaultPath().
//   list                      every key, one a line: KEY<TAB>text|integer<TAB>VALUE (texts as stored)
//   get KEY                   prints the value; exit 1 when the key is absent
//   set [--int] KEY VALUE     stores a text, or an integer with --int
//   set [--int] KEY -         the same with the value read from `in` up to its end (a record too
//                             long for an argument); one final line break is dropped
//   delete KEY                removes the key; exit 1 when it is absent
// Returns the exit code: 0 done, 1 key absent or store failure (message on err), 2 wrong usage.
int RunPrefsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                    std::istream& in = std::cin);

// The usage line of the prefs command, as it is typed.
const char* PrefsUsageLine();
