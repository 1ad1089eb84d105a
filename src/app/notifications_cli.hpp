#pragma once
// `hexorbit notifications [--store PATH]`: the scheduled reminders, one a line, earliest first:
//   channel <TAB> title <TAB> text <TAB> due (UTC, ISO 8601) <TAB> delivered|scheduled
// argv[0] is "notifications". Exit codes: 0 done (a missing store holds none), 2 bad arguments,
// 3 the store cannot be used (not a store of ours, damaged, newer, out of reach).
namespace hx {

int runNotificationsCommand(int argc, char** argv);

}  // namespace hx
