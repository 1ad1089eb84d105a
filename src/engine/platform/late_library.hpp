#pragma once
// A system library opened when the program first calls it, not by the loader before main: the
// sound mixer and the image library (with the codecs they pull in) cost start-up time that the
// first frame would otherwise wait for.
#include <string>

namespace hx {

class LateLibrary {
 public:
  explicit LateLibrary(const char* soname);
  // Kept open for the life of the process: the mixer's callbacks may run until it ends.
  LateLibrary(const LateLibrary&) = delete;
  LateLibrary& operator=(const LateLibrary&) = delete;
  ~LateLibrary() = default;

  [[nodiscard]] bool ok() const noexcept { return handle_ != nullptr; }
  // Why it is missing, for the caller's own error.
  [[nodiscard]] const std::string& error() const noexcept { return error_; }

  // One of its functions, or null when the library or the name is missing.
  template <class F>
  [[nodiscard]] F* function(const char* name) const noexcept {
    return reinterpret_cast<F*>(symbol(name));
  }

 private:
  [[nodiscard]] void* symbol(const char* name) const noexcept;

  void* handle_ = nullptr;  // never closed, see above
  std::string error_;
};

}  // namespace hx
