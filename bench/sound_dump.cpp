// Writes every sound as the game makes it into WAV files, for measuring by ear and by meter
// (bench/sound_levels.sh): the ten music tracks one loop each, and each effect once, with half a
// second of silence on either side so a loudness meter's windows hold all of it.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "content/sound/sounds.hpp"
#include "content/sound/tracks.hpp"

namespace {

void put32(std::ofstream& f, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) f.put(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void put16(std::ofstream& f, std::uint16_t v) {
  f.put(static_cast<char>(v & 0xFF));
  f.put(static_cast<char>(v >> 8));
}

bool writeWav(const std::string& path, const std::vector<std::int16_t>& pcm, int rate) {
  std::ofstream f(path, std::ios::binary);
  const auto bytes = static_cast<std::uint32_t>(pcm.size() * 2);
  f.write("RIFF", 4);
  put32(f, 36 + bytes);
  f.write("WAVEfmt ", 8);
  put32(f, 16);
  put16(f, 1);  // PCM
  put16(f, 1);  // mono
  put32(f, static_cast<std::uint32_t>(rate));
  put32(f, static_cast<std::uint32_t>(rate * 2));
  put16(f, 2);
  put16(f, 16);
  f.write("data", 4);
  put32(f, bytes);
  for (const std::int16_t s : pcm) put16(f, static_cast<std::uint16_t>(s));
  return static_cast<bool>(f);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
    return 2;
  }
  const std::string dir = argv[1];
  bool ok = true;
  for (int n = 1; n <= hx::music::kTrackCount; ++n) {
    const hx::Clip clip = hx::music::trackClip(n);
    ok &= writeWav(dir + "/track" + std::to_string(n) + ".wav", clip.pcm, clip.sampleRate);
  }
  for (const hx::Sound s : hx::kAllSounds) {
    if (s == hx::Sound::Music) continue;  // track 1
    const hx::Clip clip = hx::synthesize(s);
    std::vector<std::int16_t> padded(static_cast<std::size_t>(clip.sampleRate), 0);
    padded.insert(padded.begin() + clip.sampleRate / 2, clip.pcm.begin(), clip.pcm.end());
    ok &= writeWav(dir + "/" + std::string(hx::soundName(s)) + ".wav", padded, clip.sampleRate);
  }
  return ok ? 0 : 1;
}
