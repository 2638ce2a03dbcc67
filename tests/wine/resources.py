#!/usr/bin/env python3
"""Prints the Windows resources of a 64-bit .exe as plain lines, for the tests to compare with literal text.

    manifest ID: the manifest with its white space between tags dropped and runs of spaces made one
    icon-group ID: WIDTHxHEIGHT/BITS ... (the sizes the group offers, in its own order)
    icon-data ID: a digest of the group's pictures, as resources.py --ico FILE.ico prints it for an icon file
    fixed-version: FILE PRODUCT (from the binary part of the version information)
    version KEY: VALUE (the strings of the version information, with the table's language and code page)

Usage: resources.py FILE.exe | --ico FILE.ico
"""
import hashlib
import re
import struct
import sys

RT_ICON = 3
RT_ICON_GROUP = 14
RT_VERSION = 16
RT_MANIFEST = 24


class Image:
    def __init__(self, data):
        self.data = data
        pe = struct.unpack_from("<I", data, 0x3C)[0]
        if data[pe:pe + 4] != b"PE\0\0":
            raise SystemExit("not a PE file")
        sections, optional_size = struct.unpack_from("<H12xH", data, pe + 6)
        optional = pe + 24
        if struct.unpack_from("<H", data, optional)[0] != 0x20B:
            raise SystemExit("not a 64-bit PE file")
        # Data directory 2 is the resource table.
        self.resource_rva = struct.unpack_from("<I", data, optional + 112 + 2 * 8)[0]
        self.sections = []
        for i in range(sections):
            at = optional + optional_size + i * 40
            size, rva, raw_size, raw = struct.unpack_from("<IIII", data, at + 8)
            self.sections.append((rva, max(size, raw_size), raw))

    def offset(self, rva):
        for start, size, raw in self.sections:
            if start <= rva < start + size:
                return raw + rva - start
        raise SystemExit("address 0x%x lies in no section" % rva)

    def resources(self):
        """(type, name, language, bytes) of every resource; string names come as strings."""
        if not self.resource_rva:
            return []
        base = self.offset(self.resource_rva)
        found = []

        def name_of(value):
            if value & 0x80000000:
                at = base + (value & 0x7FFFFFFF)
                length = struct.unpack_from("<H", self.data, at)[0]
                return self.data[at + 2:at + 2 + 2 * length].decode("utf-16-le")
            return value

        def walk(at, path):
            named, numbered = struct.unpack_from("<HH", self.data, at + 12)
            for i in range(named + numbered):
                name, target = struct.unpack_from("<II", self.data, at + 16 + 8 * i)
                if target & 0x80000000:
                    walk(base + (target & 0x7FFFFFFF), path + [name_of(name)])
                else:
                    rva, size = struct.unpack_from("<II", self.data, base + target)
                    start = self.offset(rva)
                    found.append((*path, name_of(name), self.data[start:start + size]))

        walk(base, [])
        return found


def version_blocks(data, at=0):
    """Walks a version-information block: yields (path of keys, value) for each string."""
    def block(at, path):
        length, value_length, kind = struct.unpack_from("<HHH", data, at)
        end = at + length
        key_end = at + 6
        while data[key_end:key_end + 2] != b"\0\0":
            key_end += 2
        key = data[at + 6:key_end].decode("utf-16-le")
        value_at = (key_end + 2 + 3) & ~3
        if kind == 1 and value_length:
            value = data[value_at:value_at + 2 * value_length].decode("utf-16-le").rstrip("\0")
            yield path + [key], value
        children = (value_at + (value_length * 2 if kind == 1 else value_length) + 3) & ~3
        while children < end:
            child_length = struct.unpack_from("<H", data, children)[0]
            if child_length == 0:
                break
            yield from block(children, path + [key])
            children = (children + child_length + 3) & ~3
    yield from block(at, [])


def fixed_version(data):
    at = data.find(struct.pack("<I", 0xFEEF04BD))
    if at < 0:
        return None
    ms, ls, pms, pls = struct.unpack_from("<IIII", data, at + 8)
    return "%d.%d.%d.%d %d.%d.%d.%d" % (ms >> 16, ms & 0xFFFF, ls >> 16, ls & 0xFFFF,
                                        pms >> 16, pms & 0xFFFF, pls >> 16, pls & 0xFFFF)


def digest(pictures):
    return hashlib.sha256(b"".join(hashlib.sha256(p).digest() for p in pictures)).hexdigest()


def ico_digest(data):
    count = struct.unpack_from("<H", data, 4)[0]
    pictures = []
    for i in range(count):
        size, offset = struct.unpack_from("<II", data, 6 + 16 * i + 8)
        pictures.append(data[offset:offset + size])
    return digest(pictures)


def main():
    if sys.argv[1] == "--ico":
        print(ico_digest(open(sys.argv[2], "rb").read()))
        return
    image = Image(open(sys.argv[1], "rb").read())
    icons = {name: data for kind, name, _language, data in image.resources() if kind == RT_ICON}
    for kind, name, _language, data in sorted(image.resources(), key=lambda r: (str(r[0]), str(r[1]))):
        if kind == RT_MANIFEST:
            text = data.decode("utf-8-sig")
            text = re.sub(r"<!--.*?-->", "", text, flags=re.S)
            text = re.sub(r">\s+<", "><", text.strip())
            print("manifest %s: %s" % (name, re.sub(r"\s+", " ", text)))
        elif kind == RT_ICON_GROUP:
            count = struct.unpack_from("<H", data, 4)[0]
            sizes = []
            for i in range(count):
                width, height, _colours, _reserved, _planes, bits = struct.unpack_from("<BBBBHH", data, 6 + 14 * i)
                sizes.append("%dx%d/%d" % (width or 256, height or 256, bits))
            print("icon-group %s: %s" % (name, " ".join(sizes)))
            ids = [struct.unpack_from("<H", data, 6 + 14 * i + 12)[0] for i in range(count)]
            print("icon-data %s: %s" % (name, digest(icons.get(i, b"") for i in ids)))
        elif kind == RT_VERSION:
            print("fixed-version: %s" % fixed_version(data))
            for path, value in version_blocks(data):
                if len(path) == 4 and path[1] == "StringFileInfo":
                    print("version %s %s: %s" % (path[2], path[3], value))


if __name__ == "__main__":
    main()
