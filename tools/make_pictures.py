#!/usr/bin/env python3
"""Draws the program's own pictures (no outside artwork): the promotional
placeholder shown beside the case lists and the two browser arrows.
Run from the repository root; writes PNG files under data/images/."""
import math
import struct
import zlib


def write_png(path, width, height, pixel):
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(pixel(x, y))
    def chunk(kind, data):
        c = struct.pack(">I", len(data)) + kind + data
        return c + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(rows), 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def promo(x, y, size=154):
    # A taiji emblem on a warm gradient.
    cx = cy = size / 2
    r = size * 0.38
    dx, dy = x - cx, y - cy
    d = math.hypot(dx, dy)
    bg = (int(250 - y * 0.3), int(236 - y * 0.4), int(200 - y * 0.5), 255)
    if d > r:
        if d < r + 3:
            return (120, 40, 30, 255)
        return bg
    upper = math.hypot(dx, dy + r / 2)
    lower = math.hypot(dx, dy - r / 2)
    dark = dx < 0
    if upper < r / 2:
        dark = False
    if lower < r / 2:
        dark = True
    if upper < r / 8:
        dark = True
    if lower < r / 8:
        dark = False
    return (40, 30, 30, 255) if dark else (250, 248, 240, 255)


def arrow(direction):
    def px(x, y, size=23):
        cx, cy = size / 2, size / 2
        ax = x - cx if direction > 0 else cx - x
        ay = abs(y - cy)
        inside = (ax >= -1 and ax <= 8 and ay <= 8 - ax) or (ax >= -8 and ax < 0 and ay <= 2.5)
        return (40, 90, 160, 255) if inside else (0, 0, 0, 0)
    return px


if __name__ == "__main__":
    write_png("data/images/promo.png", 154, 154, promo)
    write_png("data/images/back.png", 23, 23, arrow(-1))
    write_png("data/images/forward.png", 23, 23, arrow(1))
