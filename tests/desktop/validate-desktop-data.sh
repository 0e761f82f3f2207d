#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop entry, the AppStream data and the manual page as the desktop's
# own tools read them: any error or warning fails.
# Both carry the name and summary in every language the program ships a
# translation file for (English, the source, is their untranslated text).
# Usage: validate-desktop-data.sh DESKTOP-FILE METAINFO-FILE MANUAL-PAGE TRANSLATIONS-FOLDER
set -euo pipefail
desktop=$1 metainfo=$2 manual=$3 translations=$4

for ts in "$translations"/taulescorvil_*.ts; do
  code=$(basename "$ts" .ts)
  code=${code#taulescorvil_}
  [ "$code" = en ] && continue
  for key in GenericName Comment; do
    grep -q "^$key\[$code\]=." "$desktop" || { echo "desktop entry: no $key[$code]"; exit 1; }
  done
  for element in name summary; do
    grep -q "<$element xml:lang=\"$code\">" "$metainfo" ||
      { echo "AppStream data: no <$element> in $code"; exit 1; }
  done
done

out=$(desktop-file-validate "$desktop" 2>&1) || true
if [ -n "$out" ]; then
  echo "desktop entry: $out"
  exit 1
fi
# --pedantic: the informational hints count too.
appstreamcli validate --no-net --pedantic --no-color "$metainfo"
out=$(LC_ALL=C.UTF-8 MANROFFSEQ='' man --warnings -E UTF-8 -l -Tutf8 -Z "$manual" 2>&1 >/dev/null)
if [ -n "$out" ]; then
  echo "manual page: $out"
  exit 1
fi
echo "desktop entry, AppStream data and manual page are valid"
