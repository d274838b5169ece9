#!/usr/bin/env bash
# Installs a finished build into a staging prefix and drives the installed programs as a new
# user would: a fresh HOME and XDG folders, never the real user's files.
#
#   installation.sh CMAKE BUILD_DIR WITH_WINDOWS(0|1)
#
# Checks: the layout under the prefix; the first start of eurovek-cli creates the history
# from the shipped draws in the per-user data folder (not in bin/); tips and a statistic run
# on it; the desktop entry and metainfo pass their validators; the window program comes up
# offscreen and creates its history on its own first start.
set -euo pipefail

cmake_programm=$1
build=$2
mit_fenster=$3

tmp=$(mktemp -d)
fenster_pid=
aufraeumen() {
  if [ -n "$fenster_pid" ] && kill -0 "$fenster_pid" 2>/dev/null; then
    kill "$fenster_pid" 2>/dev/null || true
    wait "$fenster_pid" 2>/dev/null || true
  fi
  rm -rf "$tmp"
}
trap aufraeumen EXIT

fehler() {
  echo "FAIL: $*" >&2
  exit 1
}

prefix=$tmp/prefix
"$cmake_programm" --install "$build" --prefix "$prefix" >"$tmp/install.log" ||
  { cat "$tmp/install.log" >&2; fehler "cmake --install failed"; }

# A fresh user for each program, so each meets its own very first start.
neuer_benutzer() {
  local home=$tmp/$1
  mkdir -p "$home/run"
  chmod 700 "$home/run"
  export HOME=$home
  export XDG_DATA_HOME=$home/.local/share
  export XDG_CONFIG_HOME=$home/.config
  export XDG_CACHE_HOME=$home/.cache
  export XDG_RUNTIME_DIR=$home/run
  # Only the staging prefix: a system-wide install must not stand in for a missing file.
  export XDG_DATA_DIRS=$prefix/share
  daten=$XDG_DATA_HOME/Zandvorm/EuroVek
}

# The layout.
erwartet=(
  bin/eurovek-cli
  share/eurovek/land/EuroVek.txt
  share/eurovek/land/meldungen.txt.en
  share/eurovek/land/Radio.txt.de
  share/eurovek/Script/Beispiel.zks
  share/eurovek/yippee.wav
  share/eurovek/data/euromillions.csv
  share/eurovek/data/euromillions_prizes_uk.csv
  share/man/man1/eurovek-cli.1
)
if [ "$mit_fenster" = 1 ]; then
  erwartet+=(
    bin/eurovek
    share/applications/de.zandvorm.eurovek.desktop
    share/metainfo/de.zandvorm.eurovek.metainfo.xml
    share/icons/hicolor/scalable/apps/de.zandvorm.eurovek.svg
  )
fi
for datei in "${erwartet[@]}"; do
  [ -s "$prefix/$datei" ] || fehler "$datei is not installed"
done
programme=$(cd "$prefix/bin" && ls -A | tr '\n' ' ')
if [ "$mit_fenster" = 1 ]; then
  [ "$programme" = "eurovek eurovek-cli " ] || fehler "bin/ holds more than the two programs: $programme"
else
  [ "$programme" = "eurovek-cli " ] || fehler "bin/ holds more than the companion: $programme"
fi

# The companion's very first start: the history comes from the shipped draws.
neuer_benutzer konsole
cli=$prefix/bin/eurovek-cli
"$cli" stats numbers --from 2004-02-13 >"$tmp/stats.txt" 2>"$tmp/stats.err" ||
  { cat "$tmp/stats.err" >&2; fehler "eurovek-cli stats numbers failed on the first start"; }
[ -s "$daten/ZahlenEU.dat" ] || fehler "the first start created no history in $daten"
ziehungen=$(sed -n 's/.*Ziehungen : *\([0-9]*\).*/\1/p' "$tmp/stats.txt" | head -n 1)
[ -n "$ziehungen" ] || { cat "$tmp/stats.txt" >&2; fehler "stats numbers printed no draw count"; }
[ "$ziehungen" -ge 1980 ] || fehler "stats numbers counted $ziehungen draws, expected 1980 or more"
[ "$(wc -l <"$tmp/stats.txt")" -ge 52 ] || fehler "stats numbers printed fewer than 50 bars"

"$cli" tips --lucky 42 >"$tmp/tips.txt" 2>"$tmp/tips.err" ||
  { cat "$tmp/tips.err" >&2; fehler "eurovek-cli tips --lucky 42 failed"; }
# A computed row: five numbers and two stars.
grep -Eq '^row +1: +([0-9]+ +){6}[0-9]+' "$tmp/tips.txt" || { cat "$tmp/tips.txt" >&2; fehler "tips printed no row"; }

# Nothing of the player's lands in the prefix.
programme=$(cd "$prefix/bin" && ls -A | tr '\n' ' ')
case "$programme" in
  *ZahlenEU* | *.eurovek-probe*) fehler "the installed companion wrote into bin/: $programme" ;;
esac

if [ "$mit_fenster" = 1 ]; then
  desktop-file-validate "$prefix/share/applications/de.zandvorm.eurovek.desktop" ||
    fehler "desktop-file-validate refuses the desktop entry"
  appstreamcli validate --no-net "$prefix/share/metainfo/de.zandvorm.eurovek.metainfo.xml" >"$tmp/appstream.txt" ||
    { cat "$tmp/appstream.txt" >&2; fehler "appstreamcli refuses the metainfo"; }

  # The window program's first start: it creates the history, then waits on the message box
  # that says so. It has come up when the history is there and it still runs.
  neuer_benutzer fenster
  QT_QPA_PLATFORM=offscreen "$prefix/bin/eurovek" >"$tmp/fenster.log" 2>&1 &
  fenster_pid=$!
  for _ in $(seq 1 300); do
    [ -s "$daten/ZahlenEU.dat" ] && break
    kill -0 "$fenster_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$fenster_pid" 2>/dev/null || { cat "$tmp/fenster.log" >&2; fehler "the installed eurovek ended on its start"; }
  [ -s "$daten/ZahlenEU.dat" ] || { cat "$tmp/fenster.log" >&2; fehler "the installed eurovek created no history in $daten"; }
  [ ! -e "$prefix/bin/ZahlenEU.dat" ] || fehler "the installed eurovek wrote its history into bin/"
  sleep 0.5
  kill -0 "$fenster_pid" 2>/dev/null || { cat "$tmp/fenster.log" >&2; fehler "the installed eurovek ended after its start"; }
fi
echo "installed into a staging prefix; both programs start from it"
