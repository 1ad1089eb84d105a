#pragma once
// Platform services behind small interfaces: each has a desktop form and a scripted one for tests.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hx {

// How far the video on screen has played, for whatever draws it.
struct VideoProgress {
  float played = 0.0f;   // seconds of real time
  float length = 0.0f;   // seconds
  bool closable = false; // played through: the player may close it now
};

// Rewarded videos.
class AdService {
 public:
  virtual ~AdService() = default;
  [[nodiscard]] virtual bool isSupported() const = 0;
  virtual void initialize(std::string_view gameId, bool testMode) = 0;
  // About the service's default placement.
  [[nodiscard]] virtual bool isReady() const = 0;
  virtual void show(std::string_view placement) = 0;
  // The engine calls this every frame with the real frame length (loading, playing).
  virtual void update(float /*realSeconds*/) {}
  // True while a video covers the screen.
  [[nodiscard]] virtual bool showing() const { return false; }
  // While a video that the game must draw covers the screen: how far it has played.
  [[nodiscard]] virtual std::optional<VideoProgress> video() const { return std::nullopt; }
  // The player closed the video; ignored until it is closable.
  virtual void close() {}
};

class DeviceService {
 public:
  virtual ~DeviceService() = default;
  virtual void keepScreenOn(bool on) = 0;
  virtual void openLink(std::string_view url) = 0;
  // A phone's vibration motor: whether there is one, and one pulse of `ms` milliseconds.
  [[nodiscard]] virtual bool canVibrate() const { return false; }
  virtual void vibrate(int /*ms*/) {}
  // Hands a text to the player to pass on: the page's share sheet where there is one, else the
  // clipboard.
  virtual void share(std::string_view /*text*/) {}
};

// Does nothing; used when a platform lacks the service.
class NoAds final : public AdService {
 public:
  [[nodiscard]] bool isSupported() const override { return false; }
  void initialize(std::string_view, bool) override {}
  [[nodiscard]] bool isReady() const override { return false; }
  void show(std::string_view) override {}
};

class NullDevice final : public DeviceService {
 public:
  void keepScreenOn(bool on) override { screenOn = on; }
  void openLink(std::string_view url) override { lastLink = std::string(url); }
  void share(std::string_view text) override { shared = std::string(text); }
  [[nodiscard]] bool canVibrate() const override { return vibrates; }
  void vibrate(int ms) override {
    if (vibrates) pulses.push_back(ms);
  }
  bool screenOn = false;
  std::string lastLink;
  std::string shared;
  bool vibrates = false;    // a test's phone
  std::vector<int> pulses;  // what it felt, in milliseconds
};

}  // namespace hx
