#!/usr/bin/env python3
"""Lays pictures side by side in one PNG, each shrunk by a whole factor: the README's picture, or a sheet to look at.

Usage: sheet.py OUT.png [--shrink N] [--columns C] [--gap G] IN.png...

Reads and writes 8-bit RGB and RGBA PNGs with nothing but the standard library. The gaps take the colour of the bars.
"""

import argparse
import struct
import sys
import zlib

BAR = (0x07, 0x17, 0x1C)


def read_png(path):
    """(width, height, rows): rows is a list of bytes objects, three bytes a pixel."""
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise SystemExit(f"{path}: not a PNG")
    position, idat, header = 8, [], None
    while position < len(data):
        length, kind = struct.unpack(">I4s", data[position : position + 8])
        body = data[position + 8 : position + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat.append(body)
        elif kind == b"IEND":
            break
        position += 12 + length
    if header is None:
        raise SystemExit(f"{path}: no header")
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise SystemExit(f"{path}: only 8-bit RGB or RGBA without interlacing")
    channels = 3 if colour == 2 else 4
    raw = zlib.decompress(b"".join(idat))
    stride = width * channels
    rows, previous = [], bytes(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1 : start + 1 + stride])
        if kind == 1:
            for i in range(channels, stride):
                line[i] = (line[i] + line[i - channels]) & 255
        elif kind == 2:
            line = bytearray((a + b) & 255 for a, b in zip(line, previous))
        elif kind == 3:
            for i in range(stride):
                left = line[i - channels] if i >= channels else 0
                line[i] = (line[i] + ((left + previous[i]) >> 1)) & 255
        elif kind == 4:
            for i in range(stride):
                a = line[i - channels] if i >= channels else 0
                b = previous[i]
                c = previous[i - channels] if i >= channels else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        elif kind != 0:
            raise SystemExit(f"{path}: bad filter {kind}")
        previous = bytes(line)
        if channels == 4:
            # Over the bars' colour, so that a transparent edge looks as it would on the sheet.
            line = bytearray(
                (line[i + k] * line[i + 3] + BAR[k] * (255 - line[i + 3])) // 255
                for i in range(0, stride, 4)
                for k in range(3)
            )
        rows.append(bytes(line))
    return width, height, rows


def shrink(width, height, rows, factor):
    """Averages each factor × factor block into one pixel."""
    if factor == 1:
        return width, height, rows
    out_width, out_height, area = width // factor, height // factor, factor * factor
    out = []
    for y in range(out_height):
        sums = [0] * (out_width * 3)
        for row in rows[y * factor : (y + 1) * factor]:
            for x in range(out_width):
                base = x * factor * 3
                for k in range(3):
                    sums[x * 3 + k] += sum(row[base + k : base + factor * 3 : 3])
        out.append(bytes((s + area // 2) // area for s in sums))
    return out_width, out_height, out


def write_png(path, width, height, rows):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    raw = bytearray()
    previous = bytes(width * 3)
    for row in rows:
        # The Up filter: the felt's vertical gradient packs far better for it.
        raw.append(2)
        raw += bytes((a - b) & 255 for a, b in zip(row, previous))
        previous = row
    with open(path, "wb") as file:
        file.write(b"\x89PNG\r\n\x1a\n")
        file.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        file.write(chunk(b"IDAT", zlib.compress(bytes(raw), 9)))
        file.write(chunk(b"IEND", b""))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("out")
    parser.add_argument("pictures", nargs="+")
    parser.add_argument("--shrink", type=int, default=1)
    parser.add_argument("--columns", type=int, default=0, help="0 for all in one row")
    parser.add_argument("--gap", type=int, default=16)
    options = parser.parse_args()
    if options.shrink < 1 or options.gap < 0 or options.columns < 0:
        parser.error("the shrink factor must be 1 or more, the gap and the columns 0 or more")

    tiles = [shrink(*read_png(path), options.shrink) for path in options.pictures]
    columns = options.columns or len(tiles)
    lines = [tiles[i : i + columns] for i in range(0, len(tiles), columns)]
    cell_width = max(tile[0] for tile in tiles)
    cell_height = max(tile[1] for tile in tiles)
    gap = options.gap
    width = gap + columns * (cell_width + gap)
    height = gap + len(lines) * (cell_height + gap)

    background = bytes(BAR) * width
    rows = [background] * gap
    for line in lines:
        for y in range(cell_height):
            row = bytearray(bytes(BAR) * gap)
            for tile_width, tile_height, tile_rows in line:
                row += tile_rows[y] if y < tile_height else bytes(BAR) * tile_width
                row += bytes(BAR) * (cell_width - tile_width + gap)
            row += bytes(BAR) * (width - len(row) // 3)
            rows.append(bytes(row))
        rows += [background] * gap
    write_png(options.out, width, height, rows)
    return 0


if __name__ == "__main__":
    sys.exit(main())
