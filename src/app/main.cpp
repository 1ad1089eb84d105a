/*
 * Chooses what the program does from its first argument. Four words are tools of their own and get
 * the rest of the command line, with their own name as argv[0]. Anything else is parsed as options
 * for the App, which is built, checked and run.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/app.hpp"
#include "app/icon_cli.hpp"
#include "app/notifications_cli.hpp"
#include "app/prefs_cli.hpp"
#include "app/replay_cli.hpp"

int main(int argc, char** argv) {
  if (argc >= 2 && std::string(argv[1]) == "prefs") return hx::runPrefsCommand(argc - 1, argv + 1);
  if (argc >= 2 && std::string(argv[1]) == "replay") return hx::runReplayCommand(argc - 1, argv + 1);
  if (argc >= 2 && std::string(argv[1]) == "icon") return hx::runIconCommand(argc - 1, argv + 1);
  if (argc >= 2 && std::string(argv[1]) == "notifications") return hx::runNotificationsCommand(argc - 1, argv + 1);
  const std::vector<std::string> args(argv + 1, argv + argc);
  auto parsed = hx::parseOptions(args);
  if (auto* err = std::get_if<hx::UsageError>(&parsed)) {
    std::fprintf(stderr, "hexorbit: %s\n%s", err->message.c_str(), hx::usageText());
    return 2;
  }
  auto& options = std::get<hx::AppOptions>(parsed);
  if (options.help) {
    std::fputs(hx::usageText(), stdout);
    return 0;
  }
  // Read before the move below, which hands the options over to the App.
  const bool headless = options.headless;
  hx::App app(std::move(options));
  if (!app.ok()) {
    std::fprintf(stderr, "hexorbit: %s\n", app.error().c_str());
    // A failed start exits with 2 in these three cases and with 1 otherwise.
    return headless || app.badArguments() || app.storeHeld() ? 2 : 1;
  }
  return app.run();
}
