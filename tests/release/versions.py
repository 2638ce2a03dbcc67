#!/usr/bin/env python3
"""The version every place a user reads it from, compared with each other: they must all be one.

Each argument is PLACE=FILE, where FILE may be a pattern (*) for the files a build made, whatever version
they carry:
    program    the built program (ELF or .exe): the version in the caption its About window shows
    exe        the built .exe: its version information (the fixed part and the strings)
    setup      the Windows setup: its file name and its version information
    zip        the portable zip: its file name and the one folder it holds
    changelog  debian/changelog: the version of its newest entry
    metainfo   the built AppStream file: its newest release
    manpage    the built manual page: its header line

Prints each place's version; fails when a place shows none or when they are not all the same.
Usage: versions.py PLACE=FILE...
"""
import glob
import os
import re
import subprocess
import sys
import zipfile

RESOURCES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "wine", "resources.py")
VERSION = r"([0-9]+(?:\.[0-9]+)*)"


def program(path):
    # The caption is a UTF-16 literal in the program's data.
    prefix = "Kestrav Financial Astrology v".encode("utf-16-le")
    data = open(path, "rb").read()
    found = set(m.group(1).decode("utf-16-le")
                for m in re.finditer(re.escape(prefix) + rb"((?:[0-9.]\x00)+)", data))
    return [("About window caption", v) for v in sorted(found)]


def resources(path):
    return subprocess.run([sys.executable, RESOURCES, path], check=True, capture_output=True, text=True).stdout


def version_information(path):
    found = []
    for line in resources(path).splitlines():
        fixed = re.fullmatch(r"fixed-version: ([0-9.]+) ([0-9.]+)", line)
        if fixed:
            # Windows keeps four numbers; ours has two, and the last two are 0.
            for what, value in zip(("file", "product"), fixed.groups()):
                found.append(("fixed %s version" % what, re.sub(r"(\.0)*$", "", value)))
        text = re.fullmatch(r"version \S+ (FileVersion|ProductVersion): (.*)", line)
        if text:
            found.append(text.groups())
    return found


def exe(path):
    return version_information(path)


def setup(path):
    name = re.fullmatch(r"KestravFinancialAstrology-%s-setup\.exe" % VERSION, os.path.basename(path))
    return [("file name", name.group(1) if name else None)] + version_information(path)


def zip_(path):
    name = re.fullmatch(r"KestravFinancialAstrology-%s-portable\.zip" % VERSION, os.path.basename(path))
    folders = set(n.split("/")[0] for n in zipfile.ZipFile(path).namelist())
    found = [("file name", name.group(1) if name else None)]
    for folder in sorted(folders):
        inside = re.fullmatch(r"Kestrav Financial Astrology %s" % VERSION, folder)
        found.append(("folder inside", inside.group(1) if inside else None))
    return found


def changelog(path):
    first = open(path, encoding="utf-8").readline()
    entry = re.match(r"\S+ \(%s\) " % VERSION, first)
    return [("newest entry", entry.group(1) if entry else None)]


def metainfo(path):
    release = re.search(r"<release\b[^>]*\bversion=\"([^\"]*)\"", open(path, encoding="utf-8").read())
    return [("newest release", release.group(1) if release else None)]


def manpage(path):
    header = re.search(r"^\.TH .*\"Kestrav Financial Astrology %s\"" % VERSION, open(path, encoding="utf-8").read(),
                       re.M)
    return [("header", header.group(1) if header else None)]


PLACES = {"program": program, "exe": exe, "setup": setup, "zip": zip_, "changelog": changelog,
          "metainfo": metainfo, "manpage": manpage}


def main():
    if len(sys.argv) < 3:
        raise SystemExit(__doc__)
    versions = set()
    missing = False
    for argument in sys.argv[1:]:
        place, _, path = argument.partition("=")
        if place not in PLACES or not path:
            raise SystemExit("unknown place in \"%s\"\n%s" % (argument, __doc__))
        # A pattern names the files a build made, whichever version they carry.
        for file in sorted(glob.glob(path)) or [path]:
            found = PLACES[place](file) if os.path.exists(file) else []
            for what, version in found or [("anything", None)]:
                print("%-9s %-22s %-10s (%s)" % (place, what, version or "NONE FOUND", os.path.basename(file)))
                missing |= version is None
                versions.add(version)
    versions.discard(None)
    if missing:
        print("FAIL: a place above shows no version", file=sys.stderr)
        return 1
    if len(versions) != 1:
        print("FAIL: the places above show different versions: %s" % ", ".join(sorted(versions)), file=sys.stderr)
        return 1
    print("all places show %s" % versions.pop())
    return 0


if __name__ == "__main__":
    sys.exit(main())
