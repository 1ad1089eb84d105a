#pragma once
// `hexorbit prefs ...`: look at or edit the preferences store from a shell, also
// while the game runs. argv[0] is "prefs".
//   prefs dump                     all keys as JSON, sorted, each with its kind
//   prefs get KEY                  the bare value; nothing and exit 1 if absent
//   prefs set KEY int|float|text VALUE
//   prefs delete KEY               exit 1 if absent
//   --store PATH                   another file than the default one
// Exit codes: 0 done, 1 no such key, 2 bad arguments, 3 the store cannot be used.
// A running game does not re-read the file: its next flush of the same key wins.
namespace hx {

int runPrefsCommand(int argc, char** argv);

}  // namespace hx
