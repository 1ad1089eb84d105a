#!/usr/bin/env bash
# Builds the game's third-party libraries for WebAssembly from Debian's source
# packages and installs them into a prefix outside the build tree.
#
# Debian's emscripten ships a frozen cache, so its own ports (-sUSE_SDL=2 ...)
# cannot be fetched; we build the same versions the desktop build links.
#
#   scripts/build-web-deps.sh [--force]
#   HX_WEB_PREFIX   install prefix (default ${XDG_CACHE_HOME:-~/.cache}/hexorbit-web-prefix-6)
#   HX_WEB_WORK     scratch folder for sources and builds (default: a temp folder, removed after)
#   HX_WEB_JOBS     parallel compile jobs (default: nproc)
#
# A complete prefix is reused as it is: the stamp file records the recipe. The default
# prefix carries the recipe's number, so checkouts with different recipes do not
# rebuild one shared prefix in turn.
set -euo pipefail

recipe="hexorbit-web-deps 6: sdl2(trimmed) freetype(truetype, no gzip) sdl2_ttf sdl2_mixer(wave) box2d sqlite3(trimmed) zlib fmt tweeny; -Oz"

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
prefix="${HX_WEB_PREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/hexorbit-web-prefix-6}"
jobs="${HX_WEB_JOBS:-$(nproc)}"
stamp="$prefix/.hexorbit-web-deps.stamp"
force=0
for arg in "$@"; do
  case "$arg" in
    --force) force=1 ;;
    --prefix-path) echo "$prefix"; exit 0 ;;
    -h|--help) sed -n '2,13p' "${BASH_SOURCE[0]}"; exit 0 ;;
    *) echo "unknown argument: $arg" >&2; exit 2 ;;
  esac
done

if [[ $force -eq 0 && -f "$stamp" && "$(cat "$stamp")" == "$recipe" ]]; then
  echo "web deps: up to date in $prefix"
  exit 0
fi

sudo=""
[[ $(id -u) -eq 0 ]] || sudo="sudo"

# Host tools: the compiler, dpkg-source, tclsh (SQLite generates its amalgamation).
host_packages=(emscripten dpkg-dev tcl cmake ninja-build xz-utils make gcc)
missing=()
for p in "${host_packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "web deps: installing ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# Debian's emscripten finds its node modules (acorn) only here.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

if [[ -n "${HX_WEB_WORK:-}" ]]; then
  work="$HX_WEB_WORK"
  mkdir -p "$work"
  keep_work=1
else
  work="$(mktemp -d -t hexorbit-web-deps.XXXXXX)"
  keep_work=0
fi
mkdir -p "$work/logs"
log="$work/logs/main.log"
: >"$log"
started=$SECONDS

fail() {
  echo "web deps: FAILED at: $1 (log: $log)" >&2
  tail -n 30 "$log" >&2 || true
  exit 1
}
spawn() {  # spawn NAME FUNCTION: runs in the background with a log of its own
  local name="$1" fn="$2"
  ( log="$work/logs/$name.log"; : >"$log"; "$fn" ) &
  pids+=($!)
}
wait_all() {
  local pid bad=0
  for pid in "${pids[@]}"; do wait "$pid" || bad=1; done
  pids=()
  [[ $bad -eq 0 ]] || { echo "web deps: FAILED (logs: $work/logs)" >&2; exit 1; }
}
step() {  # step NAME CMD... : runs quietly, output to the log
  local name="$1"; shift
  echo "== $name" >>"$log"
  "$@" >>"$log" 2>&1 || fail "$name"
}

# --- Sources --------------------------------------------------------------
# A private apt state: the machine's own deb sources, also as deb-src, so the
# system's lists are left alone.
apt_dir="$work/apt"
mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
shopt -s nullglob
for f in /etc/apt/sources.list.d/*.sources; do
  sed -E 's/^Types:.*$/Types: deb deb-src/' "$f" >"$apt_dir/sources.list.d/$(basename "$f")"
done
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  [[ -f "$f" ]] || continue
  sed -nE 's/^[[:space:]]*deb(-src)?[[:space:]]+/deb /p' "$f" >"$apt_dir/sources.list.d/$(basename "$f").list"
  sed -nE 's/^[[:space:]]*deb(-src)?[[:space:]]+/deb-src /p' "$f" >>"$apt_dir/sources.list.d/$(basename "$f").list"
done
shopt -u nullglob
apt_opts=(
  -o "Dir::Etc::SourceList=/dev/null"
  -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
  -o "Dir::State::Lists=$apt_dir/lists"
  -o "Dir::Cache=$apt_dir/cache"
  -o "APT::Sandbox::User=root"
)
step "apt update (private lists)" apt-get "${apt_opts[@]}" update

src="$work/src"
mkdir -p "$src"
source_packages=(libsdl2 freetype libsdl2-ttf libsdl2-mixer box2d sqlite3 zlib fmtlib)
(cd "$src" && step "apt source" apt-get "${apt_opts[@]}" source --download-only "${source_packages[@]}")
for dsc in "$src"/*.dsc; do
  (cd "$src" && step "unpack $(basename "$dsc")" dpkg-source --no-check -x "$(basename "$dsc")")
done
# tweeny is header-only and architecture-independent: its binary package is the source.
(cd "$src" && step "apt download libtweeny-dev" apt-get "${apt_opts[@]}" download libtweeny-dev)
step "unpack tweeny" dpkg-deb -x "$(ls "$src"/libtweeny-dev_*.deb)" "$src/tweeny"

srcdir() { local d; d="$(ls -d "$src/$1"-[0-9]*/ | head -n1)"; echo "${d%/}"; }

# --- Builds ---------------------------------------------------------------
# Only a prefix this script made is ever wiped.
if [[ -d "$prefix" && -n "$(ls -A "$prefix")" && ! -e "$prefix/.hexorbit-web-deps.partial" && ! -e "$stamp" ]]; then
  echo "web deps: $prefix exists and is not ours; set HX_WEB_PREFIX elsewhere" >&2
  exit 1
fi
rm -rf "$prefix"
mkdir -p "$prefix"
touch "$prefix/.hexorbit-web-deps.partial"

common_cmake=(
  -G Ninja
  -DCMAKE_BUILD_TYPE=MinSizeRel
  "-DCMAKE_C_FLAGS_MINSIZEREL=-Oz -DNDEBUG"
  "-DCMAKE_CXX_FLAGS_MINSIZEREL=-Oz -DNDEBUG"
  "-DCMAKE_INSTALL_PREFIX=$prefix"
  "-DCMAKE_FIND_ROOT_PATH=$prefix"
  -DCMAKE_INSTALL_LIBDIR=lib
  -DBUILD_SHARED_LIBS=OFF
  -DCMAKE_POSITION_INDEPENDENT_CODE=OFF
)
cmake_lib() {  # cmake_lib NAME SOURCE_DIR [cmake args...]
  local name="$1" dir="$2"; shift 2
  local b="$work/build/$name"
  mkdir -p "$b"
  step "$name: configure" emcmake cmake -S "$dir" -B "$b" "${common_cmake[@]}" "$@"
  step "$name: build" cmake --build "$b" -j "$jobs"
  step "$name: install" cmake --install "$b"
}

build_sdl2() {
  # Without the parts a touch-screen game in a page never calls (joysticks, haptics,
  # sensors, battery, locale, loading libraries): less to download.
  cmake_lib sdl2 "$(srcdir libsdl2)" \
    -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_TESTS=OFF \
    -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF \
    -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_SENSOR=OFF -DSDL_HIDAPI=OFF \
    -DSDL_POWER=OFF -DSDL_LOCALE=OFF -DSDL_LOADSO=OFF
}
build_freetype() {
  # The one font is TrueType, drawn anti-aliased with its own hinting: the other font
  # formats, the auto-hinter and the other renderers are never asked for. Nor are
  # compressed fonts, which would need FreeType's own copy of zlib.
  sed -i 's|^#define FT_CONFIG_OPTION_USE_ZLIB$|/* #undef FT_CONFIG_OPTION_USE_ZLIB */|' \
    "$(srcdir freetype)/include/freetype/config/ftoption.h"
  cat >"$(srcdir freetype)/include/freetype/config/ftmodule.h" <<'EOF'
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
EOF
  cmake_lib freetype "$(srcdir freetype)" \
    -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}
build_box2d() {
  cmake_lib box2d "$(srcdir box2d)" \
    -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
}
build_fmt() {
  cmake_lib fmt "$(srcdir fmtlib)" -DFMT_TEST=OFF -DFMT_DOC=OFF -DFMT_FUZZ=OFF
}
build_sqlite() {
  local dir b
  dir="$(srcdir sqlite3)"
  b="$work/build/sqlite3"
  mkdir -p "$b"
  # The amalgamation is generated by host tools (tclsh, lemon), then cross-compiled.
  (cd "$b" && step "sqlite3: host configure" "$dir/configure" --disable-tcl --disable-readline)
  (cd "$b" && step "sqlite3: amalgamation" make -j "$jobs" sqlite3.c)
  # One page, one tab: no threads, no extensions, exclusive locking (no shared
  # memory for WAL on the browser's file system). The store keeps UTF-8 text and
  # calls no JSON, UTF-16, progress, trace or column-type functions.
  (cd "$b" && step "sqlite3: compile" emcc -Oz -DNDEBUG \
    -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_LOCKING_MODE=1 \
    -DSQLITE_DEFAULT_MEMSTATUS=0 -DSQLITE_OMIT_DEPRECATED -DSQLITE_OMIT_SHARED_CACHE \
    -DSQLITE_OMIT_JSON -DSQLITE_OMIT_UTF16 -DSQLITE_OMIT_PROGRESS_CALLBACK \
    -DSQLITE_OMIT_TRACE -DSQLITE_OMIT_DECLTYPE -DSQLITE_OMIT_COMPLETE -DSQLITE_OMIT_GET_TABLE \
    -DSQLITE_MAX_EXPR_DEPTH=0 \
    -c sqlite3.c -o sqlite3.o)
  (cd "$b" && step "sqlite3: archive" emar rcs libsqlite3.a sqlite3.o)
  mkdir -p "$prefix/lib/pkgconfig" "$prefix/include"
  cp "$b/libsqlite3.a" "$prefix/lib/"
  cp "$b/sqlite3.h" "$dir/src/sqlite3ext.h" "$prefix/include/"
  local version
  version="$(cat "$dir/VERSION")"
  cat >"$prefix/lib/pkgconfig/sqlite3.pc" <<EOF
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include
Name: SQLite
Description: SQL database engine (WebAssembly)
Version: $version
Libs: -L\${libdir} -lsqlite3
Cflags: -I\${includedir}
EOF
}
build_zlib() {
  # The few files that deflate and inflate (share codes of recorded runs). FreeType carries an
  # inflater of its own under the same names, so ours is built with zlib's z_ prefix (and its one
  # table the prefix leaves alone renamed), and its installed zconf.h asks for the prefix too.
  local dir b
  dir="$(srcdir zlib)"
  b="$work/build/zlib"
  mkdir -p "$b"
  local f objs=()
  for f in adler32 crc32 deflate inflate inftrees inffast trees zutil; do
    (cd "$b" && step "zlib: $f" emcc -Oz -DNDEBUG -DZ_PREFIX -Dz_errmsg=hx_z_errmsg -c "$dir/$f.c" -o "$f.o")
    objs+=("$f.o")
  done
  (cd "$b" && step "zlib: archive" emar rcs libz.a "${objs[@]}")
  mkdir -p "$prefix/lib" "$prefix/include"
  cp "$b/libz.a" "$prefix/lib/"
  cp "$dir/zlib.h" "$prefix/include/"
  sed '0,/#define ZCONF_H/s//#define ZCONF_H\n#define Z_PREFIX/' "$dir/zconf.h" >"$prefix/include/zconf.h"
}
build_tweeny() {
  mkdir -p "$prefix/include"
  cp -r "$src/tweeny/usr/include/." "$prefix/include/"
}

# Independent libraries build side by side (emscripten's configure checks are slow);
# SDL2_ttf and SDL2_mixer need SDL2 (and FreeType) installed first.
pids=()
for lib in sdl2 freetype box2d fmt sqlite zlib tweeny; do spawn "$lib" "build_$lib"; done
wait_all

build_ttf() {
  cmake_lib sdl2_ttf "$(srcdir libsdl2-ttf)" \
    -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF
}
build_mixer() {
  cmake_lib sdl2_mixer "$(srcdir libsdl2-mixer)" \
    -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF \
    -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON
}
for lib in ttf mixer; do spawn "$lib" "build_$lib"; done
wait_all

cat "$work"/logs/*.log >"$prefix/build.log"
echo "$recipe" >"$stamp"
rm -f "$prefix/.hexorbit-web-deps.partial"
[[ $keep_work -eq 1 ]] || rm -rf "$work"

echo "web deps: built in $((SECONDS - started)) s into $prefix"
for lib in "$prefix"/lib/*.a; do
  printf '  %-22s %6d KiB\n' "$(basename "$lib")" "$(( $(stat -c %s "$lib") / 1024 ))"
done
