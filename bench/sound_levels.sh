#!/bin/sh
# Loudness of every sound the game makes, measured by ffmpeg's EBU R128 meter from the samples
# the game plays: integrated loudness (LUFS) and true peak (dBTP) of each music track, and the
# loudest 400 ms (momentary, LUFS) and true peak of each effect. A mono clip is heard on both
# speakers, so it is measured as dual mono (3 LU above the same clip measured as one channel).
#   bench/sound_levels.sh [BUILD_DIR]     (default build/release; needs ffmpeg)
set -eu
build=${1:-build/release}
command -v ffmpeg >/dev/null || { echo "sound_levels: needs ffmpeg (apt-get install ffmpeg)" >&2; exit 2; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$build/bench/hexorbit_sound_dump" "$out"

measure() {  # FILE -> "I M_max TP"
  ffmpeg -hide_banner -nostats -v verbose -i "$1" \
    -filter_complex ebur128=peak=true:dualmono=true:framelog=verbose -f null - 2>&1 | awk '
      BEGIN { m = -200 }
      /TARGET:/ { line = $0; sub(/.* M: */, "", line); split(line, f, " "); if (f[1] + 0 > m) m = f[1] + 0 }
      /Integrated loudness:/ { sect = "I" }
      /True peak:/ { sect = "TP" }
      sect == "I" && $1 == "I:" { I = $2 }
      sect == "TP" && $1 == "Peak:" { TP = $2 }
      END { printf "%s %.1f %s\n", I, m, TP }'
}

printf '%-12s %8s %8s %8s\n' sound "I LUFS" "M max" "TP dBTP"
for f in "$out"/track*.wav "$out"/[A-Z]*.wav; do
  name=$(basename "$f" .wav)
  set -- $(measure "$f")
  printf '%-12s %8s %8s %8s\n' "$name" "$1" "$2" "$3"
done
