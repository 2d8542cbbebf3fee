"""Reads the driver's screenshots (8-bit RGB or RGBA PNG, non-interlaced) into rows of
pixels, so that a check can look at what a player sees without an imaging library."""
import struct
import zlib


def read_png(path):
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", f"{path}: not a PNG"
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    w, h, depth, colour, _, _, interlace = header
    assert depth == 8 and colour in (2, 6) and interlace == 0, f"{path}: PNG kind {header}"
    bpp = 3 if colour == 2 else 4
    raw, stride = zlib.decompress(idat), w * bpp
    rows, prev = [], bytearray(stride)
    for y in range(h):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    return w, h, bpp, rows


def seam_columns(path, top, bottom, step=90, share=0.6):
    """The x of every column that is much darker than both its neighbours between rows
    top and bottom, along most of it: the clear colour showing through a gap
    between two drawn pieces."""
    w, h, bpp, rows = read_png(path)
    span = rows[top:h - bottom]
    light = lambda r, x: r[x * bpp] + r[x * bpp + 1] + r[x * bpp + 2]
    found = []
    for x in range(1, w - 1):
        dark = sum(1 for r in span if light(r, x) + step < min(light(r, x - 1), light(r, x + 1)))
        if dark >= share * len(span):
            found.append(x)
    return found


if __name__ == "__main__":
    import sys
    print(seam_columns(sys.argv[1], 120, 120))
