#pragma once
// `hexorbit replay ...`: check, watch, list and share recorded runs. argv[0] is "replay".
//   replay verify CODE|FILE   plays it headless: "MODE seed S|DATE score N frames F", exit 0;
//                             exit 1 with the reason when it does not make what it claims
//   replay play CODE|FILE     watches it in a window
//   replay list               the kept recordings, one a line: ID MODE SCORE FRAMES WHEN
//   replay export ID          one recording's share code
//   --store PATH              another preferences file than the default one
// Exit codes: 0 done, 1 refused (see the message), 2 bad arguments.
#include <string>
#include <string_view>

namespace hx {

int runReplayCommand(int argc, char** argv);
// The text of CODE|FILE: the file's contents when it names one.
[[nodiscard]] bool readCodeArgument(std::string_view arg, std::string& code, std::string& error);

}  // namespace hx
