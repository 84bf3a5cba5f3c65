#!/usr/bin/env python3
"""Packs the program's icon, drawn at 16 to 256 pixels in packaging/icons/<n>x<n>/kolvera.png,
into the Windows icon packaging/windows/kolvera.ico (the program's file icon, the start-menu
entry's and the record files'). Each size is kept as its PNG, which Windows takes in an icon
since Vista; Explorer picks the size it shows.

    make_ico.py ICONS_DIR OUT.ico
"""
import struct
import sys
from pathlib import Path

SIZES = (16, 32, 48, 64, 128, 256)


def png_size(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        raise SystemExit("not a PNG file")
    return struct.unpack(">II", data[16:24])


def main():
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    icons, out = Path(sys.argv[1]), Path(sys.argv[2])
    images = []
    for n in SIZES:
        path = icons / f"{n}x{n}" / "kolvera.png"
        data = path.read_bytes()
        if png_size(data) != (n, n):
            raise SystemExit(f"{path}: not {n}x{n}")
        images.append((n, data))
    # ICONDIR, then one 16-byte ICONDIRENTRY per image (a width or height of 256 is 0),
    # then the images.
    header = struct.pack("<HHH", 0, 1, len(images))
    offset = len(header) + 16 * len(images)
    entries, blobs = b"", b""
    for n, data in images:
        side = 0 if n == 256 else n
        entries += struct.pack("<BBBBHHII", side, side, 0, 0, 1, 32, len(data), offset)
        blobs += data
        offset += len(data)
    tmp = out.with_suffix(".tmp")
    tmp.write_bytes(header + entries + blobs)
    tmp.replace(out)


if __name__ == "__main__":
    main()
