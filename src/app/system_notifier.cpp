// The platform's notifier. On the desktop: the freedesktop notification interface over the
// session bus, spoken directly through libdbus (no helper program is ever started; the bus is
// only reached when its address is known, so nothing gets auto-launched). In the browser: the
// page's Notification, once the player has allowed it.
#include "services/notifications/system_notifier.hpp"

#include <string>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <dbus/dbus.h>

#include <cstdio>

#include "app/session_bus.hpp"
#endif

namespace hx {

#ifdef __EMSCRIPTEN__

namespace {

// clang-format off
EM_JS(int, hx_notify, (const char* title, const char* body), {
  if (typeof Notification === 'undefined' || Notification.permission !== 'granted') return 0;
  try {
    new Notification(UTF8ToString(title), {body: UTF8ToString(body)});
    return 1;
  } catch (e) {
    return 0;
  }
});
EM_JS(void, hx_ask_notify, (), {
  if (typeof Notification !== 'undefined' && Notification.permission === 'default') {
    try { Notification.requestPermission(); } catch (e) {}
  }
});
// clang-format on

class PageNotifier final : public SystemNotifier {
 public:
  bool notify(std::string_view title, std::string_view text) override {
    return hx_notify(std::string(title).c_str(), std::string(text).c_str()) != 0;
  }
  void prepare() override { hx_ask_notify(); }
};

}  // namespace

std::unique_ptr<SystemNotifier> makeSystemNotifier(std::string_view) { return std::make_unique<PageNotifier>(); }

#else

namespace {

class BusNotifier final : public SystemNotifier {
 public:
  explicit BusNotifier(std::string appName) : appName_(std::move(appName)) {}
  BusNotifier(const BusNotifier&) = delete;
  BusNotifier& operator=(const BusNotifier&) = delete;
  ~BusNotifier() override { disconnect(); }

  bool notify(std::string_view title, std::string_view text) override {
    const std::string summary(title);
    const std::string body(text);
    // libdbus aborts on text that is not UTF-8; such a reminder goes to the banner instead.
    if (!dbus_validate_utf8(summary.c_str(), nullptr) || !dbus_validate_utf8(body.c_str(), nullptr)) return false;
    if (!connect()) return false;
    DBusMessage* msg = dbus_message_new_method_call("org.freedesktop.Notifications", "/org/freedesktop/Notifications",
                                                    "org.freedesktop.Notifications", "Notify");
    if (!msg) return false;
    const char* app = appName_.c_str();
    const char* icon = "";
    const char* s = summary.c_str();
    const char* b = body.c_str();
    const dbus_uint32_t replaces = 0;
    const dbus_int32_t expire = -1;
    DBusMessageIter args;
    DBusMessageIter inner;
    dbus_message_iter_init_append(msg, &args);
    bool ok = dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &app) &&
              dbus_message_iter_append_basic(&args, DBUS_TYPE_UINT32, &replaces) &&
              dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &icon) &&
              dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &s) &&
              dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &b);
    ok = ok && dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "s", &inner) &&
         dbus_message_iter_close_container(&args, &inner);
    ok = ok && dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "{sv}", &inner) &&
         dbus_message_iter_close_container(&args, &inner);
    ok = ok && dbus_message_iter_append_basic(&args, DBUS_TYPE_INT32, &expire);
    bool delivered = false;
    if (ok) {
      DBusError err;
      dbus_error_init(&err);
      // A short wait: this runs between frames, and a daemon that is there answers at once.
      DBusMessage* reply = dbus_connection_send_with_reply_and_block(conn_, msg, 500, &err);
      if (reply) {
        delivered = true;
        dbus_message_unref(reply);
      } else {
        dbus_error_free(&err);
        if (!dbus_connection_get_is_connected(conn_)) disconnect();
      }
    }
    dbus_message_unref(msg);
    return delivered;
  }

 private:
  bool connect() {
    if (conn_) return true;
    const std::string address = sessionBusAddress();
    if (address.empty() || address == "disabled:") return false;
    DBusError err;
    dbus_error_init(&err);
    DBusConnection* c = dbus_connection_open_private(address.c_str(), &err);
    if (!c) {
      dbus_error_free(&err);
      return false;
    }
    dbus_connection_set_exit_on_disconnect(c, FALSE);
    if (!dbus_bus_register(c, &err)) {
      dbus_error_free(&err);
      dbus_connection_close(c);
      dbus_connection_unref(c);
      return false;
    }
    conn_ = c;
    return true;
  }
  void disconnect() {
    if (!conn_) return;
    dbus_connection_close(conn_);
    dbus_connection_unref(conn_);
    conn_ = nullptr;
  }

  std::string appName_;
  DBusConnection* conn_ = nullptr;
};

}  // namespace

std::unique_ptr<SystemNotifier> makeSystemNotifier(std::string_view appName) {
  return std::make_unique<BusNotifier>(std::string(appName));
}

#endif

}  // namespace hx
