#!/usr/bin/env python3
"""The catalogs in translations/ are current, complete and keep what the program puts into their texts.

Usage: check_catalogs.py SOURCE_DIR LUPDATE

- lupdate, run on a scratch copy of the catalogs, finds nothing to add, change or drop;
- every language but English has a finished translation for every text, and no vanished or obsolete entry;
  English, the source language, has none at all;
- each translation keeps the source's placeholders (%1 to %9), its one access key marker ("&" before a
  letter) where the source has one, its doubled "&&", its line breaks and carriage returns, the spaces it
  starts and ends with, and its file patterns ("*.zod").
"""
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

source_dir, lupdate = sys.argv[1], sys.argv[2]
catalog_dir = os.path.join(source_dir, "translations")
sys.path.insert(0, os.path.join(source_dir, "tools"))
from catalog_text import text_of  # noqa: E402


def messages(path):
    """(context, source, comment, extracomment, translation, type) of every message, in file order."""
    rows = []
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            rows.append((name, text_of(message.find("source")), text_of(message.find("comment")),
                         text_of(message.find("extracomment")), text_of(translation),
                         translation.get("type", "") if translation is not None else ""))
    return rows


def access_keys(text):
    """The letters marked as access keys: "&" before a letter or digit ("& " is an ampersand)."""
    return re.findall(r"(?<!&)(?:&&)*&(\w)", text)


def edges(text):
    return re.match(r"^\s*", text).group(0), re.search(r"\s*$", text).group(0)


def problems_of(source, translation):
    found = []
    if sorted(re.findall(r"%[1-9]", source)) != sorted(re.findall(r"%[1-9]", translation)):
        found.append("placeholders %s, translation has %s" % (re.findall(r"%[1-9]", source),
                                                              re.findall(r"%[1-9]", translation)))
    if len(access_keys(source)) != len(access_keys(translation)):
        found.append("%d access key marker(s), translation has %d" % (len(access_keys(source)),
                                                                       len(access_keys(translation))))
    if source.count("&&") != translation.count("&&"):
        found.append('"&&" %d time(s), translation %d' % (source.count("&&"), translation.count("&&")))
    for mark, name in (("\n", "line breaks"), ("\r", "carriage returns")):
        if source.count(mark) != translation.count(mark):
            found.append("%d %s, translation has %d" % (source.count(mark), name, translation.count(mark)))
    if edges(source) != edges(translation):
        found.append("starts and ends with %r, translation with %r" % (edges(source), edges(translation)))
    for pattern in re.findall(r"\*\.\w+", source):
        if pattern not in translation:
            found.append("file pattern %s missing" % pattern)
    return found


failures = []
with tempfile.TemporaryDirectory() as scratch:
    run = subprocess.run([os.path.join(source_dir, "tools", "update-translations.sh"), "--into", scratch],
                         env=dict(os.environ, LUPDATE=lupdate), cwd=source_dir,
                         stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    if run.returncode != 0:
        print(run.stdout)
        sys.exit("FAIL: lupdate did not run (status %d)" % run.returncode)
    for name in sorted(os.listdir(catalog_dir)):
        if not name.endswith(".ts"):
            continue
        committed = messages(os.path.join(catalog_dir, name))
        current = messages(os.path.join(scratch, name))
        if committed != current:
            gone = [m[:2] for m in committed if m not in current]
            new = [m[:2] for m in current if m not in committed]
            failures.append("%s is not current (run tools/update-translations.sh): lupdate drops or changes %s "
                            "and adds or changes %s" % (name, gone[:3], new[:3]))
        language = name[len("kestrav_"):-len(".ts")]
        if language == "en":
            if committed:
                failures.append("%s: the source language's catalog holds %d text(s)" % (name, len(committed)))
            continue
        for context, source, _comment, _extra, translation, kind in committed:
            where = "%s [%s] %r" % (name, context, source[:60])
            if kind:
                failures.append("%s: %s" % (where, kind))
                continue
            if not translation:
                failures.append("%s: no translation" % where)
                continue
            for problem in problems_of(source, translation):
                failures.append("%s: %s" % (where, problem))

for failure in failures:
    print("FAIL:", failure)
if failures:
    sys.exit(1)
print("every catalog is current, complete and keeps its placeholders, access keys and line breaks")
