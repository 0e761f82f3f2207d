#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real binary answers --help, --version and the class report (as CSV
# or as a PDF file) with no display at all, and
# says so when it cannot write the answer; without a display, or with an
# argument it does not take, it says so in one line instead of starting.
# Usage: program-command-line.sh BINARY VERSION
set -uo pipefail
binary=$1 version=$2
failures=0 passes=0
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# No X server, no Wayland compositor, no platform chosen: a window could not open.
# Variables in $extra (NAME=VALUE) are set on top, and $limit bounds the run.
extra=()
limit=20
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
  XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data" "${extra[@]}" \
  timeout "$limit" "$binary" "$@"; }

check() { # NAME EXPECTED-STATUS EXPECTED-FIRST-LINE ARGS...
  local name=$1 want_status=$2 want_line=$3
  shift 3
  run "$@" >"$tmp/out" 2>"$tmp/err"
  local status=$? line
  line=$(head -n 1 "$tmp/out")
  if [ "$status" -ne "$want_status" ] || [[ "$line" != $want_line ]] ||
    { [ "$want_status" -eq 0 ] && [ -s "$tmp/err" ]; }; then
    echo "FAIL $name: status $status (want $want_status), first line '$line' (want '$want_line')"
    sed 's/^/  stderr: /' "$tmp/err"
    failures=$((failures + 1))
  else
    passes=$((passes + 1))
  fi
}

# check_refused NAME EXPECTED-STATUS EXPECTED-LINE ARGS...: one line on
# standard error, nothing on standard output.
check_refused() {
  local name=$1 want_status=$2 want_line=$3
  shift 3
  run "$@" >"$tmp/out" 2>"$tmp/err"
  local status=$?
  if [ "$status" -ne "$want_status" ] || [ -s "$tmp/out" ] ||
    [ "$(wc -l <"$tmp/err")" -ne 1 ] || [[ "$(cat "$tmp/err")" != $want_line ]]; then
    echo "FAIL $name: status $status (want $want_status), stderr (want one line '$want_line'):"
    sed 's/^/  stderr: /' "$tmp/err"
    failures=$((failures + 1))
  else
    passes=$((passes + 1))
  fi
}

check version 0 "taulescorvil $version" --version
check help 0 "Usage: $binary *" --help
check "help wins over version" 0 "Usage: *" --version --help
check "Qt option before the request" 0 "taulescorvil $version" -platform xcb --version
# A class's report needs no display either: the summary on standard output,
# and status 2 with a message when the folder cannot be read.
mkdir -p "$tmp/class/aula-1"
printf 'time,child,machine,mode,question,fact,answer,verdict,seconds\r\n%s\r\n' \
  '2026-12-17T10:19:19+01:00,Anna,aula-1,TM1X,7 x 8,7 x 8,56,right,2.5' \
  >"$tmp/class/aula-1/2026-12-17_10-19-10_Anna_aula-1.csv"
check report 0 "child,mode,fact,asked,right,wrong,gave_up,median_seconds*" --report "$tmp/class"
if [ "$(sed -n 2p "$tmp/out")" != "$(printf 'Anna,TM1X,7 x 8,1,1,0,0,2.5,1\r')" ]; then
  echo "FAIL report: second line '$(sed -n 2p "$tmp/out")'"
  failures=$((failures + 1))
fi
check "report of a missing folder" 2 "" --report "$tmp/nowhere"
grep -q "no such folder" "$tmp/err" || { echo "FAIL no message for a missing folder"; failures=$((failures + 1)); }
check "report without a folder" 2 "" --report

# The same as pages to print, in a PDF file, still with no display: the
# class first, then a page per child, read back by a PDF reader's text
# extraction: names, facts, the legend.
printf 'time,child,machine,mode,question,fact,answer,verdict,seconds\r\n%s\r\n%s\r\n' \
  '2026-12-18T10:19:19+01:00,Núria,aula-1,TD1X,56 / 8,56 / 8,6,wrong,9.1' \
  '2026-12-18T10:19:29+01:00,Núria,aula-1,TD1X,56 / 8,56 / 8,7,right,3.1' \
  >"$tmp/class/aula-1/2026-12-18_10-19-10_Nuria_aula-1.csv"
check pdf 0 "" --report "$tmp/class" --pdf "$tmp/class.pdf"
if ! pdftotext -enc UTF-8 "$tmp/class.pdf" "$tmp/class.txt"; then
  echo "FAIL pdf: not a PDF a reader reads"
  failures=$((failures + 1))
else
  for text in "Progrés de la classe" "Anna" "Núria" "56 / 8" "Bé i ràpid" "Bé però lent" \
    "A vegades bé" "Quasi sempre malament" "Cap resposta" "Fets més febles" "Dividir"; do
    if ! grep -qF "$text" "$tmp/class.txt"; then
      echo "FAIL pdf: '$text' not found in its text"
      failures=$((failures + 1))
    fi
  done
  # A page for the class, then one per child.
  pages=$(pdfinfo "$tmp/class.pdf" | awk '/^Pages:/ { print $2 }')
  [ "$pages" = 3 ] || { echo "FAIL pdf: $pages pages (want 3)"; failures=$((failures + 1)); }
  # Each child's page names its weakest fact: Núria's division, right only after 3 s.
  grep -qF "56 / 8 (Taules de dividir. 1 xifra): 1 de 2 bé, 0 ràpides" "$tmp/class.txt" ||
    { echo "FAIL pdf: Núria's weakest fact"; failures=$((failures + 1)); }
fi
check "pdf of a missing folder" 2 "" --report "$tmp/nowhere" --pdf "$tmp/nowhere.pdf"
[ ! -e "$tmp/nowhere.pdf" ] || { echo "FAIL pdf of a missing folder was written"; failures=$((failures + 1)); }
check "pdf that cannot be written" 1 "" --report "$tmp/class" --pdf "$tmp/no-such-folder/class.pdf"
grep -q "could not be written" "$tmp/err" || { echo "FAIL no message for an unwritable pdf"; failures=$((failures + 1)); }
check_refused "pdf without a report" 2 "taulescorvil: --pdf goes with --report FOLDER*" --pdf "$tmp/x.pdf"
check_refused "pdf without a file" 2 "taulescorvil: --pdf needs a file*" --report "$tmp/class" --pdf

# The settings folder is never created for these.
if [ -e "$tmp/config" ]; then
  echo "FAIL the settings folder was created"
  failures=$((failures + 1))
else
  passes=$((passes + 1))
fi

# A full or closed output is a failure, not a silent success.
for out in /dev/full closed; do
  if [ "$out" = closed ]; then
    run --version >&- 2>/dev/null
  else
    run --help >"$out" 2>/dev/null
  fi
  status=$?
  if [ "$status" -eq 0 ]; then
    echo "FAIL writing to $out reported success"
    failures=$((failures + 1))
  else
    passes=$((passes + 1))
  fi
done

# Without the two requests the program wants its window: with no display it
# says which one it tried, instead of letting Qt abort.
check_refused "no display" 1 "taulescorvil: cannot open the window: *DISPLAY is not set*" \
  -platform xcb
extra=(DISPLAY=:4711)
check_refused "a display nobody serves" 1 "taulescorvil: cannot open the window: *\":4711\"*"
extra=()
check_refused "-display names the display" 1 "taulescorvil: *\":4712\"*" -display :4712
check_refused "a display name that is not one" 1 "taulescorvil: *\"no such display\"*" \
  -display "no such display"
extra=(XDG_SESSION_TYPE=wayland XDG_RUNTIME_DIR="$tmp")
check_refused "Wayland session, then X11" 1 \
  "taulescorvil: cannot open the window: *Wayland display \"wayland-0\"*; *DISPLAY is not set*"
extra=()

# Options neither the program nor Qt knows, display or not.
check_refused "unknown option" 2 "taulescorvil: unknown option \"--bogus\"*" --bogus
check_refused "single-dash help" 2 "taulescorvil: unknown option \"-help\"*" -help
check_refused "unknown option after a request" 2 "*\"-x\"*" --version -x
check_refused "an argument the program does not take" 2 \
  "taulescorvil: unexpected argument \"lesson.txt\"*" lesson.txt
# Qt's own options, with their values, are no such thing.
check "Qt options with values" 0 "taulescorvil $version" -style fusion --stylesheet=x.qss \
  -reverse -qwindowtitle "--bogus" --version

# With a platform that needs no display the options are Qt's again: the
# window opens, and the program is still running when its time is up.
extra=(QT_QPA_PLATFORM=offscreen)
limit=3
run -style fusion -reverse -qwindowtitle Taules >"$tmp/out" 2>"$tmp/err"
status=$?
if [ "$status" -eq 124 ]; then
  passes=$((passes + 1))
else
  echo "FAIL with Qt's options on the offscreen platform the program ended, status $status"
  sed 's/^/  stderr: /' "$tmp/err"
  failures=$((failures + 1))
fi
extra=()
limit=20

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
