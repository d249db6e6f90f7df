#!/usr/bin/env python3
"""Writes the program's icon (quillory.ico) and busy cursor (crload.cur) from the pictures below."""
import struct
from pathlib import Path

HERE = Path(__file__).resolve().parent

# The busy cursor: an arrow with an hourglass beside it. '#' black, '.' white, ' ' transparent.
CURSOR = """
#
##
#.#
#..#
#...#
#....#
#.....#
#......#
#.......#
#........#
#.....#####
#..#..#
#.# #..#
##  #..#   ##########
#    #..#  #........#
     #..#   #......#
      ##    #......#
             #....#
              #..#
              #..#
             #....#
            #..##..#
            #.####.#
           #########
""".strip("\n").split("\n")


def cursor_bytes():
    size = 32
    xor_rows, and_rows = [], []
    for y in range(size):
        row = CURSOR[y] if y < len(CURSOR) else ""
        xor_bits = and_bits = 0
        for x in range(size):
            ch = row[x] if x < len(row) else " "
            xor_bit = 1 if ch == "." else 0
            and_bit = 1 if ch == " " else 0
            xor_bits = (xor_bits << 1) | xor_bit
            and_bits = (and_bits << 1) | and_bit
        xor_rows.append(struct.pack(">I", xor_bits))
        and_rows.append(struct.pack(">I", and_bits))
    # Bitmaps are stored bottom-up.
    xor_data = b"".join(reversed(xor_rows))
    and_data = b"".join(reversed(and_rows))
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 1, 0, 0, 0, 0, 2, 0)
    palette = struct.pack("<II", 0x000000, 0xFFFFFF)
    image = header + palette + xor_data + and_data
    hotspot = (0, 0)
    directory = struct.pack("<HHH", 0, 2, 1)
    entry = struct.pack("<BBBBHHII", size, size, 2, 0, hotspot[0], hotspot[1], len(image), 6 + 16)
    return directory + entry + image


def icon_image(size):
    """A page with a folded corner, a blue band and a dark quill stroke, in 32-bit colour."""
    pixels = [[(0, 0, 0, 0)] * size for _ in range(size)]
    s = size / 32.0
    left, right, top, bottom, fold = int(5 * s), int(26 * s), int(2 * s), int(30 * s), int(7 * s)
    for y in range(top, bottom):
        for x in range(left, right):
            if x > right - fold + (y - top) - 1 and y < top + fold:
                continue
            edge = x in (left, right - 1) or y in (top, bottom - 1)
            edge = edge or (y < top + fold and x == right - fold + (y - top))
            pixels[y][x] = (80, 80, 80, 255) if edge else (255, 255, 255, 255)
    for y in range(int(20 * s), bottom - 1):
        for x in range(left + 1, right - 1):
            pixels[y][x] = (200, 110, 40, 255)  # BGRA: a blue band
    for i in range(int(4 * s), int(19 * s)):
        x, y = int(9 * s) + i, int(23 * s) - i
        for dx in range(max(1, int(2 * s))):
            if 0 <= x + dx < size and 0 <= y < size:
                pixels[y][x + dx] = (30, 30, 30, 255)
    xor_data = b"".join(bytes(p) for row in reversed(pixels) for p in row)
    mask_row = ((size + 31) // 32) * 4
    and_data = bytearray()
    for row in reversed(pixels):
        bits = bytearray(mask_row)
        for x, p in enumerate(row):
            if p[3] == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        and_data += bits
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    return header + xor_data + bytes(and_data)


def icon_bytes():
    images = [icon_image(32), icon_image(16)]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, image in zip((32, 16), images):
        out += struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    return out + b"".join(images)


if __name__ == "__main__":
    (HERE / "crload.cur").write_bytes(cursor_bytes())
    (HERE / "quillory.ico").write_bytes(icon_bytes())
