/*
 * Turns a recording into shareable text and back. Going out, the encoded bytes are deflated, a
 * version byte is put in front and a checksum behind, and the whole is written in base64url after
 * the prefix. Coming in, the steps run in reverse, each able to refuse: prefix, letters and
 * length, checksum, version, inflation, and at last decode. Deflating and inflating must agree on
 * the raw stream format, since nothing in the code describes it.
 */
#include "replay/share_code.hpp"

#include <zlib.h>

#include <array>
#include <cstdint>

namespace hx::replay {
namespace {

constexpr std::uint8_t kCodeVersion = 1;
// A recording inflates to no more than this; a code that claims more is not ours.
constexpr std::size_t kMaxRecording = 4u << 20;
// A letter's position is its six-bit value, A being 0 and _ being 63, so reordering would change
// the meaning of codes already shared.
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

std::uint32_t crcOf(std::string_view bytes) {
  return static_cast<std::uint32_t>(
      crc32(0L, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

std::string deflateRaw(std::string_view in) {
  z_stream z{};
  // The negative window size, -15, selects raw deflate with a 32 KB window: no zlib header or
  // trailer, which keeps the code short. The CRC around the payload does the checking instead.
  if (deflateInit2(&z, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY) != Z_OK) return {};
  // deflateBound gives room for the worst case, so a single Z_FINISH call can complete the stream;
  // the string is then cut to the bytes really written.
  std::string out(deflateBound(&z, static_cast<uLong>(in.size())), '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
  z.avail_in = static_cast<uInt>(in.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  const int rc = deflate(&z, Z_FINISH);
  out.resize(z.total_out);
  deflateEnd(&z);
  return rc == Z_STREAM_END ? out : std::string{};
}

// Inflates in pieces of up to 16384 bytes, appending each to out. The size limit is tested after
// each piece, so out passes it by one piece at most before the loop stops. On failure out may hold
// a partial result, which counts only when true is returned.
bool inflateRaw(std::string_view in, std::string& out) {
  z_stream z{};
  if (inflateInit2(&z, -15) != Z_OK) return false;
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
  z.avail_in = static_cast<uInt>(in.size());
  std::array<char, 16384> buf{};
  int rc = Z_OK;
  while (rc == Z_OK) {
    z.next_out = reinterpret_cast<Bytef*>(buf.data());
    z.avail_out = static_cast<uInt>(buf.size());
    rc = inflate(&z, Z_NO_FLUSH);
    if (rc != Z_OK && rc != Z_STREAM_END) break;
    out.append(buf.data(), buf.size() - z.avail_out);
    if (out.size() > kMaxRecording) rc = Z_MEM_ERROR;
    // No progress with input left means the stream is cut short.
    if (rc == Z_OK && z.avail_in == 0 && z.avail_out != 0) rc = Z_DATA_ERROR;
  }
  // Input left over after the stream's end is refused too, so nothing can trail the recording
  // unnoticed.
  const bool whole = rc == Z_STREAM_END && z.avail_in == 0;
  inflateEnd(&z);
  return whole;
}

DecodeError damaged() { return {DecodeError::Kind::Damaged, "the code is damaged: its checksum does not match"}; }

}  // namespace

// Three bytes become four letters. A remainder of one byte gives two letters and of two bytes
// three, with no = padding. The single byte 0x4D splits into 19 and 16 and is written TQ.
std::string base64url(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    const std::uint32_t v = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << 16 |
                            static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8 |
                            static_cast<unsigned char>(bytes[i + 2]);
    for (int k = 3; k >= 0; --k) out.push_back(kAlphabet[(v >> (6 * k)) & 63]);
  }
  const std::size_t rest = bytes.size() - i;
  if (rest > 0) {
    std::uint32_t v = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << 16;
    if (rest == 2) v |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8;
    out.push_back(kAlphabet[(v >> 18) & 63]);
    out.push_back(kAlphabet[(v >> 12) & 63]);
    if (rest == 2) out.push_back(kAlphabet[(v >> 6) & 63]);
  }
  return out;
}

bool fromBase64url(std::string_view text, std::string& out) {
  out.clear();
  // A lone last letter carries six bits, too few for a byte, so no encoded text has this length.
  if (text.size() % 4 == 1) return false;
  std::uint32_t acc = 0;
  int bits = 0;
  for (char c : text) {
    const auto at = kAlphabet.find(c);
    if (at == std::string_view::npos) return false;
    // Older bits may shift out of the top of acc, which is harmless: before each letter fewer than
    // eight are still waiting. TQ yields 0x4D and leaves four zero bits, while TR leaves 0001 and
    // is refused at the end.
    acc = (acc << 6) | static_cast<std::uint32_t>(at);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out.push_back(static_cast<char>((acc >> bits) & 0xFF));
    }
  }
  // The unused low bits of the last letter must be zero: one text per code.
  return (acc & ((1u << bits) - 1)) == 0;
}

std::string shareCode(const Recording& r) {
  std::string payload(1, static_cast<char>(kCodeVersion));
  payload += deflateRaw(encode(r));
  // The checksum covers the version byte and the deflated data, and is appended lowest byte first,
  // the order unpackCode reads it in.
  const std::uint32_t crc = crcOf(payload);
  for (int i = 0; i < 4; ++i) payload.push_back(static_cast<char>(crc >> (8 * i)));
  return std::string(kCodePrefix) + base64url(payload);
}

std::variant<std::string, DecodeError> unpackCode(std::string_view code) {
  while (!code.empty() && (code.back() == '\n' || code.back() == '\r' || code.back() == ' ' || code.back() == '\t'))
    code.remove_suffix(1);
  while (!code.empty() && (code.front() == ' ' || code.front() == '\t' || code.front() == '\n')) code.remove_prefix(1);
  if (code.substr(0, kCodePrefix.size()) != kCodePrefix)
    return DecodeError{DecodeError::Kind::Unreadable, "not a replay code (it starts with " + std::string(kCodePrefix) + ")"};
  std::string payload;
  // Six bytes is the least that holds a version byte, one byte of data and the four of the
  // checksum; it also keeps the subtraction below from wrapping.
  if (!fromBase64url(code.substr(kCodePrefix.size()), payload) || payload.size() < 6)
    return DecodeError{DecodeError::Kind::Unreadable, "not a replay code (letters outside its alphabet, or too short)"};
  const std::string_view body(payload.data(), payload.size() - 4);
  std::uint32_t crc = 0;
  for (int i = 0; i < 4; ++i) crc |= static_cast<std::uint32_t>(static_cast<unsigned char>(payload[body.size() + static_cast<std::size_t>(i)])) << (8 * i);
  // Checked before the version is read, so a garbled version byte is reported as damage and not as
  // a newer game's code.
  if (crc != crcOf(body)) return damaged();
  const auto version = static_cast<std::uint8_t>(body[0]);
  if (version > kCodeVersion)
    return DecodeError{DecodeError::Kind::Newer, "made by a newer version of the game (code version " +
                                                     std::to_string(version) + "; this one reads up to " +
                                                     std::to_string(kCodeVersion) + ")"};
  if (version == 0) return DecodeError{DecodeError::Kind::Unreadable, "not a replay code (version 0)"};
  std::string bytes;
  if (!inflateRaw(body.substr(1), bytes)) return damaged();
  return bytes;
}

std::variant<Recording, DecodeError> fromCode(std::string_view code) {
  auto bytes = unpackCode(code);
  if (auto* e = std::get_if<DecodeError>(&bytes)) return *e;
  return decode(std::get<std::string>(bytes));
}

}  // namespace hx::replay
