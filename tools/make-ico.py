#!/usr/bin/env python3
"""Packs PNG pictures into one Windows icon (.ico), each picture stored as PNG, as Windows Vista and later read.

Usage: make-ico.py OUT.ico IN-16.png IN-32.png ...   (square pictures, 256 x 256 at most)
The program's icons are made with it from the pictures in src/content/icons and packaging/icons.
"""
import struct
import sys


def png_size(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        raise SystemExit("not a PNG picture")
    return struct.unpack(">II", data[16:24])


def main(out, pictures):
    images = []
    for name in pictures:
        with open(name, "rb") as f:
            data = f.read()
        width, height = png_size(data)
        if width != height or width > 256:
            raise SystemExit(f"{name}: {width} x {height}, want a square of at most 256")
        images.append((width, data))
    images.sort(key=lambda image: image[0])
    header = struct.pack("<HHH", 0, 1, len(images))  # reserved, type 1 = icon, count
    offset = len(header) + 16 * len(images)
    entries, blobs = b"", b""
    for width, data in images:
        # A width of 256 is written as 0; colour count 0, reserved 0, one plane, 32 bits per pixel.
        entries += struct.pack("<BBBBHHII", width % 256, width % 256, 0, 0, 1, 32, len(data), offset)
        blobs += data
        offset += len(data)
    with open(out, "wb") as f:
        f.write(header + entries + blobs)


if __name__ == "__main__":
    if len(sys.argv) < 3:
        raise SystemExit(__doc__)
    main(sys.argv[1], sys.argv[2:])
