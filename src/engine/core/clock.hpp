#pragma once
// Wall-clock source, injectable so that runs and tests are repeatable.
#include <chrono>
#include <cstdint>

namespace hx {

using SysTime = std::chrono::sys_time<std::chrono::microseconds>;

class Clock {
 public:
  virtual ~Clock() = default;
  [[nodiscard]] virtual SysTime utcNow() const = 0;
  // Offset of the device's local time from UTC.
  [[nodiscard]] virtual std::chrono::seconds localOffset() const { return std::chrono::seconds{0}; }
  [[nodiscard]] SysTime localNow() const { return utcNow() + localOffset(); }
  // 100-nanosecond ticks since 0001-01-01 00:00:00 of the local clock.
  [[nodiscard]] std::uint64_t localTicks() const;
  // Called by the engine every frame with the real frame length.
  virtual void advance(std::chrono::microseconds) {}
};

class SystemClock final : public Clock {
 public:
  [[nodiscard]] SysTime utcNow() const override;
  [[nodiscard]] std::chrono::seconds localOffset() const override;
};

// Starts at a given instant and moves only as the frames say (headless runs, tests).
class ManualClock final : public Clock {
 public:
  explicit ManualClock(SysTime start) : now_(start) {}
  [[nodiscard]] SysTime utcNow() const override { return now_; }
  void advance(std::chrono::microseconds d) override { now_ += d; }
  void set(SysTime t) { now_ = t; }

 private:
  SysTime now_;
};

}  // namespace hx
