#include "engine/store/wal_check.hpp"

#include <array>
#include <cstring>
#include <fstream>
#include <string>
#include <system_error>

#include "engine/store/store_file.hpp"

namespace hx {
namespace {

constexpr std::size_t kWalHeader = 32;
constexpr std::size_t kFrameHeader = 24;
constexpr std::uint32_t kMagicLittle = 0x377f0682;
constexpr std::uint32_t kMagicBig = 0x377f0683;
constexpr std::uint32_t kIndexVersion = 3007000;

std::uint32_t big32(const unsigned char* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | std::uint32_t{p[3]};
}

std::uint32_t native32(const unsigned char* p) {
  std::uint32_t v = 0;
  std::memcpy(&v, p, sizeof v);
  return v;
}

std::uint32_t swap32(std::uint32_t v) {
  return ((v & 0xffu) << 24) | ((v & 0xff00u) << 8) | ((v >> 8) & 0xff00u) | (v >> 24);
}

bool nativeIsBig() {
  const std::uint32_t one = 1;
  unsigned char first = 0;
  std::memcpy(&first, &one, 1);
  return first == 0;
}

// The log's running checksum over `n` bytes (a multiple of 8), words in the log's order.
void checksum(const unsigned char* data, std::size_t n, bool bigWords, std::uint32_t& s0, std::uint32_t& s1) {
  const bool swap = bigWords != nativeIsBig();
  for (std::size_t i = 0; i + 8 <= n; i += 8) {
    std::uint32_t a = native32(data + i);
    std::uint32_t b = native32(data + i + 4);
    if (swap) {
      a = swap32(a);
      b = swap32(b);
    }
    s0 += a + s1;
    s1 += b + s0;
  }
}

std::string readAll(const std::filesystem::path& p, bool& present) {
  std::error_code ec;
  present = std::filesystem::is_regular_file(p, ec);
  if (!present) return {};
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct IndexHeader {
  bool valid = false;
  std::uint32_t mxFrame = 0;
  std::uint32_t backfilled = 0;
  std::array<unsigned char, 8> salt{};
};

// The shared-memory index as the last writer left it: two equal copies of its header,
// then the checkpoint's progress.
IndexHeader readIndex(const std::string& shm) {
  IndexHeader h;
  if (shm.size() < 100) return h;
  const auto* b = reinterpret_cast<const unsigned char*>(shm.data());
  if (std::memcmp(b, b + 48, 48) != 0 || native32(b) != kIndexVersion || b[12] != 1) return h;
  h.mxFrame = native32(b + 16);
  std::memcpy(h.salt.data(), b + 32, 8);
  h.backfilled = native32(b + 96);
  h.valid = true;
  return h;
}

}  // namespace

LogCheck checkLog(const std::filesystem::path& file) {
  LogCheck out;
  bool walPresent = false;
  bool shmPresent = false;
  const std::string wal = readAll(withSuffix(file, "-wal"), walPresent);
  const IndexHeader index = readIndex(readAll(withSuffix(file, "-shm"), shmPresent));
  if (index.valid) out.committed = index.mxFrame;
  const bool unsavedInIndex = index.valid && index.mxFrame > index.backfilled;

  if (wal.size() < kWalHeader) {
    // No log (or one never written) while the index still counts frames not yet copied back.
    if (unsavedInIndex) out.verdict = LogCheck::Verdict::Lost;
    return out;
  }
  const auto* b = reinterpret_cast<const unsigned char*>(wal.data());
  const std::uint32_t magic = big32(b);
  const std::uint32_t pageSize = big32(b + 8);
  std::uint32_t s0 = 0;
  std::uint32_t s1 = 0;
  const bool bigWords = (magic & 1u) != 0;
  checksum(b, 24, bigWords, s0, s1);
  const bool headerOk = (magic == kMagicLittle || magic == kMagicBig) && pageSize >= 512 && pageSize <= 65536 &&
                        (pageSize & (pageSize - 1)) == 0 && s0 == big32(b + 24) && s1 == big32(b + 28);
  if (!headerOk) {
    // Frames behind a header nobody can read are all dropped.
    if (wal.size() >= kWalHeader + kFrameHeader || unsavedInIndex) out.verdict = LogCheck::Verdict::Damaged;
    return out;
  }
  const std::size_t frameSize = kFrameHeader + pageSize;
  const std::size_t frames = (wal.size() - kWalHeader) / frameSize;
  std::uint32_t lastCommit = 0;
  std::size_t i = 0;
  for (; i < frames; ++i) {
    const unsigned char* f = b + kWalHeader + i * frameSize;
    if (std::memcmp(f + 8, b + 16, 8) != 0) break;
    checksum(f, 8, bigWords, s0, s1);
    checksum(f + kFrameHeader, pageSize, bigWords, s0, s1);
    if (s0 != big32(f + 16) || s1 != big32(f + 20)) break;
    if (big32(f + 4) != 0) lastCommit = static_cast<std::uint32_t>(i + 1);
  }
  out.replayable = lastCommit;
  // A commit of this log's generation after the break was written and will be dropped.
  for (std::size_t j = i + 1; j < frames; ++j) {
    const unsigned char* f = b + kWalHeader + j * frameSize;
    if (std::memcmp(f + 8, b + 16, 8) == 0 && big32(f + 4) != 0) out.verdict = LogCheck::Verdict::Damaged;
  }
  // The index knew of more committed frames than survive in the log.
  if (index.valid && std::memcmp(index.salt.data(), b + 16, 8) == 0 && index.mxFrame > lastCommit &&
      index.mxFrame > index.backfilled) {
    out.verdict = LogCheck::Verdict::Damaged;
  }
  return out;
}

}  // namespace hx
