#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks a speech-dispatcher log (level 5) for the program's first text: the
spoken form of a multiplication-table question, in the interface language,
with the voice's language set to that language before it. The texts the
log held before the program started (SKIP of them) are passed over.
Usage: check-voice-log.py LOG LANGUAGE SKIP   (LANGUAGE: the settings value,
1 Catalan, 2 Spanish, else the language's code)"""
import re
import sys

log, language, skip = sys.argv[1], sys.argv[2], int(sys.argv[3])
word, code = {"1": ("per", "ca"), "2": ("por", "es"), "de": ("mal", "de"),
              "en": ("times", "en"), "eu": ("bider", "eu"), "fr": ("fois", "fr"),
              "it": ("per", "it"), "pt": ("vezes", "pt")}[language]

lines = open(log, encoding="utf-8", errors="replace").read().splitlines()
set_language = None
for line in lines:
    m = re.search(r"\d+:DATA:\|SET SELF LANGUAGE (\S+)", line)
    if m:
        set_language = m.group(1)
        continue
    m = re.search(r"Incoming text: \|(?:<speak>)?(.*?)(?:</speak>)?\|", line)
    if m and skip > 0:
        skip -= 1
        continue
    if m:
        text = m.group(1)
        ok = re.fullmatch(r"[0-9] %s [0-9]" % word, text) is not None
        ok_language = set_language is not None and set_language.split("-")[0] == code
        print("language %s: first text %r, voice language %s" % (language, text, set_language))
        if not ok:
            print("  expected the spoken form of a question, 'N %s M'" % word)
        if not ok_language:
            print("  expected the voice's language to be %s" % code)
        sys.exit(0 if ok and ok_language else 1)
print("language %s: no text in the log" % language)
sys.exit(1)
