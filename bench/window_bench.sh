#!/usr/bin/env bash
# Frames in a real window, beside the reference programs, all under one Xvfb and in one run.
#
#   bench/window_bench.sh [ROUNDS]          frame time, first frame, peak memory and processor time a frame;
#                                           ratios to the bare SDL2 program, round by round
#   bench/window_bench.sh paced [ROUNDS]    paced at 60 a second (vsync): seconds for FRAMES frames (default 1200)
#   bench/window_bench.sh memory [SECONDS]  memory of a long windowed survival run (default 600 s), sampled every 30 s
#
# Processor time is what repeats on a shared machine: user + system time of the whole process (the
# rasteriser's threads run inside it), of a run of FRAMES frames less that of a run of SHORT_FRAMES, over the
# difference, so start-up drops out. The programs run in a rotating order within each round, and each round's
# ratio is taken within that round.
#
# Env: HX_BIN (build/release/hexorbit), HX_BENCH (build/release/bench/hexorbit_bench), ANCHORS (the folder with
#      sdl-baseline/ and godot-ring/; default ../shared/perf-anchors next to the repository), FRAMES (600; paced
#      1200), SHORT_FRAMES (60), THREADS (the rasteriser's threads, LP_NUM_THREADS; paced 2, else Mesa's own),
#      HX_BASE (another build of the game, measured in the same rounds as rows base-survival, base-menu and
#      base-level: before and after a change in one run), LEVEL_SCENE (the level stage to measure, "Level 1"), GODOT (godot3-runner,
#      skipped when absent), LOGS (a temporary folder).
# Needs: xvfb, time, cmake, and for the general-engine row godot3-runner (not part of the game's packages).
set -euo pipefail

if [ -z "${HX_UNDER_XVFB:-}" ]; then
  export HX_UNDER_XVFB=1
  exec xvfb-run -a -s "-screen 0 1200x2000x24" bash "$0" "$@"
fi

HERE=$(cd "$(dirname "$0")" && pwd)
ROOT=$(cd "$HERE/.." && pwd)
MODE=frames
case "${1:-}" in memory | paced) MODE=$1; shift ;; esac
ROUNDS=${1:-7}
SECONDS_LONG=${1:-600}
if [ "$MODE" = paced ]; then FRAMES=${FRAMES:-1200}; THREADS=${THREADS:-2}; else FRAMES=${FRAMES:-600}; fi
SHORT_FRAMES=${SHORT_FRAMES:-60}
[ -n "${THREADS:-}" ] && export LP_NUM_THREADS=$THREADS
HX_BIN=${HX_BIN:-$ROOT/build/release/hexorbit}
HX_BENCH=${HX_BENCH:-$ROOT/build/release/bench/hexorbit_bench}
ANCHORS=${ANCHORS:-$ROOT/../shared/perf-anchors}
[ -d "$ANCHORS/sdl-baseline" ] || { echo "no reference programs in $ANCHORS (set ANCHORS)" >&2; exit 1; }
GODOT=${GODOT:-godot3-runner}
LEVEL_SCENE=${LEVEL_SCENE:-Level 1}

for tool in /usr/bin/time cmake "$HX_BIN"; do
  command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 1; }
done

WORK=${LOGS:-$(mktemp -d "${TMPDIR:-/tmp}/hx-window-bench.XXXXXX")}
mkdir -p "$WORK"
# The reference programs run from a copy: their folder may be read-only, and the engine writes into its project.
cp -r "$ANCHORS/sdl-baseline" "$ANCHORS/godot-ring" "$WORK/"
cmake -S "$WORK/sdl-baseline" -B "$WORK/probe-build" -DCMAKE_BUILD_TYPE=Release >"$WORK/probe-build.log" 2>&1 &&
  cmake --build "$WORK/probe-build" >>"$WORK/probe-build.log" 2>&1 ||
  { echo "probe build failed, see $WORK/probe-build.log" >&2; exit 1; }
PROBE=$WORK/probe-build/sdlprobe
HAVE_GODOT=0; command -v "$GODOT" >/dev/null && HAVE_GODOT=1

# Measuring: no vsync anywhere but in the paced runs; the machine's missing sound card is kept out of the figures.
export SDL_AUDIODRIVER=dummy
if [ "$MODE" = paced ]; then export SDL_RENDER_VSYNC=1; else export SDL_RENDER_VSYNC=0; fi

now_ms() { date +%s%3N; }
grab() { grep -o -m1 "^$1=[^ ]*" "$2" | cut -d= -f2 || true; }
grab_any() { grep -o -m1 "$1=[^ ]*" "$2" | cut -d= -f2 || true; }
median() { sort -g | awk '{a[NR]=$1} END {if (NR==0) print "-"; else print a[int((NR+1)/2)]}'; }
rss_of() { awk -F': ' '/Maximum resident set size/ {printf "%.1f\n", $2/1024}' "$1"; }
cpu_of() { awk -F': ' '/User time|System time/ {s += $2} END {printf "%.3f\n", s * 1000}' "$1"; }  # ms
wall_of() {  # seconds; time -v writes h:mm:ss or m:ss.ss
  awk -F': ' '/Elapsed \(wall clock\)/ {n = split($2, p, ":"); s = 0; for (i = 1; i <= n; i++) s = s * 60 + p[i]; printf "%.2f\n", s}' "$1"
}

# run NAME ROUND CMD... : one run, its figures appended to $WORK/NAME.tsv as
# "first frame p95 rss tick draw present cpu-ms wall-s".
run() {
  local name=$1 round=$2; shift 2
  local out="$WORK/$name.$round.out" tv="$WORK/$name.$round.time" t0 args=() a
  t0=$(now_ms)
  for a in "$@"; do args+=("${a//@T0@/$t0}"); done
  /usr/bin/time -v -o "$tv" "${args[@]}" >"$out" 2>&1 || { echo "run failed: $out" >&2; tail -5 "$out" >&2; exit 1; }
  local first med p95 tick="-" draw="-" present="-"
  case $name in
    sdl2*) first=$(grab_any first_present_wall_ms "$out"); med=$(grab_any median_ms "$out"); p95=$(grab_any p95_ms "$out") ;;
    godot*) first=$(grab_any first_frame_wall_ms "$out"); med=$(grab_any median_ms "$out"); p95=$(grab_any p95_ms "$out") ;;
    *)
      first=$(( $(grab first_frame_epoch_ms "$out") - t0 ))
      med=$(grab frame_median_ms "$out"); p95=$(grab frame_p95_ms "$out")
      tick=$(grab tick_median_ms "$out"); draw=$(grab draw_median_ms "$out"); present=$(grab present_median_ms "$out") ;;
  esac
  printf '%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\n' "$first" "$med" "$p95" "$(rss_of "$tv")" "$tick" "$draw" "$present" \
    "$(cpu_of "$tv")" "$(wall_of "$tv")" >>"$WORK/$name.tsv"
}

hexorbit() {  # hexorbit NAME ROUND SCENE [extra args]; N frames (FRAMES by default)
  local name=$1 round=$2 scene=$3; shift 3
  rm -f "$WORK/$name.db"*
  run "$name" "$round" "${BIN:-$HX_BIN}" --frames "${N:-$FRAMES}" --window 1080x1920 --stats --seed 1 --store "$WORK/$name.db" \
    --clock 2026-12-23T10:00:00Z --scene "$scene" "$@"
}

# One program's run of N frames, by its row's name (base-ROW: the same scene from HX_BASE).
program() {  # program ROW ROUND N [SUFFIX]
  local row=$1 round=$2 n=$3 name=$1${4:-} bin=$HX_BIN
  case $row in base-*) bin=$HX_BASE ;; esac
  case ${row#base-} in
    sdl2) run "$name" "$round" "$PROBE" --accel --w 1080 --h 1920 --rings 6 --bench "$n" --t0 @T0@ ;;
    godot) run "$name" "$round" "$GODOT" --path "$WORK/godot-ring" --video-driver GLES2 --audio-driver Dummy \
      --resolution 1080x1920 -- "--frames=$n" "--t0=@T0@" ;;
    survival) BIN=$bin N=$n hexorbit "$name" "$round" Survival --autoplay ;;
    menu) BIN=$bin N=$n hexorbit "$name" "$round" Menu ;;
    level) BIN=$bin N=$n hexorbit "$name" "$round" "$LEVEL_SCENE" --autoplay ;;
  esac
}

# A column of per-round ratios as its median and, in brackets, its lowest and highest.
spread() { sort -g | awk '{a[NR]=$1} END {if (NR==0) print "-"; else printf "%.2fx [%.2f-%.2f]", a[int((NR+1)/2)], a[1], a[NR]}'; }

if [ "$MODE" = memory ]; then
  frames=$(( SECONDS_LONG * 60 ))
  rm -f "$WORK/long.db"*
  echo "memory: ${SECONDS_LONG} s windowed survival run (${frames} frames at 60 a second), RSS every 30 s"
  unset SDL_RENDER_VSYNC
  "$HX_BIN" --frames "$frames" --window 1080x1920 --stats --seed 1 --store "$WORK/long.db" --scene Survival \
    --autoplay >"$WORK/long.out" 2>&1 &
  pid=$!
  echo "| s | rss MB |"; echo "|---|---|"
  t=0
  while kill -0 "$pid" 2>/dev/null; do
    sleep 30; t=$((t + 30))
    rss=$(awk '/VmRSS/ {printf "%.1f", $2/1024}' "/proc/$pid/status" 2>/dev/null || true)
    [ -n "$rss" ] && echo "| $t | $rss |"
  done
  wait "$pid" || true
  probe_rss=$( /usr/bin/time -v -o "$WORK/probe.time" "$PROBE" --accel --w 1080 --h 1920 --rings 6 --bench 600 >/dev/null 2>&1; rss_of "$WORK/probe.time")
  peak=$(grab peak_rss_mb "$WORK/long.out")
  echo
  echo "peak_rss_mb=$peak  bare SDL2 program peak_rss_mb=$probe_rss  ratio=$(awk -v a="$peak" -v b="$probe_rss" 'BEGIN {printf "%.2f", a/b}')"
  grep -E '^(frame|first)_' "$WORK/long.out" || true
  exit 0
fi

rows="sdl2"; [ "$HAVE_GODOT" = 1 ] && rows="$rows godot"; rows="$rows survival menu level"
[ -n "${HX_BASE:-}" ] && rows="$rows base-survival base-menu base-level"
read -r -a order <<<"$rows"
# The rows of round R, starting one further along each round.
rotated() { local i n=${#order[@]}; for ((i = 0; i < n; i++)); do echo "${order[(i + $1) % n]}"; done; }

if [ "$MODE" = paced ]; then
  echo "paced bench: $ROUNDS rounds of $FRAMES frames at 60 a second (vsync), llvmpipe on ${LP_NUM_THREADS:-all} threads, 1080x1920, logs in $WORK"
  for round in $(seq 1 "$ROUNDS"); do
    for row in $(rotated "$round"); do program "$row" "$round" "$FRAMES"; done
  done
  echo
  echo "| program | seconds for $FRAMES frames, round by round | median | frame p95 ms (median) |"
  echo "|---|---|---|---|"
  for r in $rows; do
    printf '| %s | %s | %s | %s |\n' "$r" "$(cut -f9 "$WORK/$r.tsv" | tr '\n' ' ')" "$(cut -f9 "$WORK/$r.tsv" | median)" \
      "$(cut -f3 "$WORK/$r.tsv" | median)"
  done
  exit 0
fi

echo "window bench: $ROUNDS interleaved rounds, $FRAMES and $SHORT_FRAMES frames a run, 1080x1920, vsync off," \
  "llvmpipe on ${LP_NUM_THREADS:-all} threads, $(nproc) cores, logs in $WORK"
echo "gl: $(glxinfo -B 2>/dev/null | grep -m1 'renderer string' | cut -d: -f2- || echo '?')"
[ "$HAVE_GODOT" = 1 ] || echo "note: $GODOT not found; the general-engine row is left out"
for round in $(seq 1 "$ROUNDS"); do
  for row in $(rotated "$round"); do
    program "$row" "$round" "$FRAMES"
    program "$row" "$round" "$SHORT_FRAMES" _short
  done
done

col() { cut -f"$2" "$WORK/$1.tsv" | grep -v '^-$' | median; }
# Processor ms a frame of each round, start-up removed.
cpu_rounds() { paste <(cut -f8 "$WORK/$1.tsv") <(cut -f8 "$WORK/$1_short.tsv") |
  awk -v d=$((FRAMES - SHORT_FRAMES)) '{printf "%.3f\n", ($1 - $2) / d}'; }
echo
echo "processor time a frame (user + system, every thread; ${FRAMES} less ${SHORT_FRAMES} frames), round by round:"
echo
echo "| program | CPU ms a frame, median [min-max] | ratio to the bare program, round by round | ratio median [min-max] |"
echo "|---|---|---|---|"
for r in $rows; do
  cpu=$(cpu_rounds "$r" | sort -g | awk '{a[NR]=$1} END {printf "%.2f [%.2f-%.2f]", a[int((NR+1)/2)], a[1], a[NR]}')
  per=$(paste <(cpu_rounds "$r") <(cpu_rounds sdl2) | awk '{printf "%.2f\n", $1 / $2}')
  printf '| %s | %s | %s | %s |\n' "$r" "$cpu" "$(echo "$per" | tr '\n' ' ')" "$(echo "$per" | spread)"
done
echo
echo "| program | first frame ms | frame median ms | frame p95 ms | peak RSS MB | tick / draw / present median ms |"
echo "|---|---|---|---|---|---|"
for r in $rows; do
  printf '| %s | %s | %s | %s | %s | %s / %s / %s |\n' "$r" "$(col "$r" 1)" "$(col "$r" 2)" "$(col "$r" 3)" "$(col "$r" 4)" \
    "$(col "$r" 5)" "$(col "$r" 6)" "$(col "$r" 7)"
done
echo
echo "ratios to the bare SDL2 program (medians of this run):"
for r in $rows; do
  [ "$r" = sdl2 ] && continue
  awk -v n="$r" -v f="$(col "$r" 1)" -v m="$(col "$r" 2)" -v s="$(col "$r" 4)" \
      -v F="$(col sdl2 1)" -v M="$(col sdl2 2)" -v S="$(col sdl2 4)" \
      'BEGIN {printf "  %-9s frame %.2fx  first frame %.2fx  peak RSS %.2fx\n", n, m/M, f/F, s/S}'
done
echo
echo "frame ratios round by round (median [min-max]):"
for r in $rows; do
  [ "$r" = sdl2 ] && continue
  printf '  %-9s %s\n' "$r" "$(paste <(cut -f2 "$WORK/$r.tsv") <(cut -f2 "$WORK/sdl2.tsv") | awk '{printf "%.2f\n", $1 / $2}' | spread)"
done

# The software renderer: a drawn survival frame against a frame that only clears, same window.
if [ -x "$HX_BENCH" ]; then
  "$HX_BENCH" --benchmark_filter='BM_(Clear|Draw)(Software|Surface)$' --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true --benchmark_format=csv >"$WORK/software.csv" 2>/dev/null || true
  ms() { grep "\"$1_median\"" "$WORK/software.csv" | cut -d, -f3; }
  echo
  for kind in Software Surface; do
    awk -v k="$kind" -v d="$(ms BM_Draw$kind)" -v c="$(ms BM_Clear$kind)" \
      'BEGIN {if (c > 0) printf "software renderer (%s): draw %.3f ms, clear only %.3f ms, ratio %.2fx\n", k, d, c, d/c}'
  done
fi
