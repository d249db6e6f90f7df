#!/usr/bin/env python3
"""Writes the program's icon (quillory.ico), busy cursor (crload.cur) and the image lists' strips.

The strips (main_images.bmp and html_images.bmp) are 32-bit bitmaps
with alpha, 16 x 16 pixels a picture, taken from the Tango icon theme (Debian's tango-icon-theme,
installed by scripts/setup.sh) where Tango has the meaning, and drawn here from shapes where it has
not. images.rc, included by quillory.rc, names the strips. All of them are committed: run this script
again after changing a table below.
"""
import math
import struct
import zlib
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


# ---- Image-list strips -------------------------------------------------------------------------

TANGO = Path("/usr/share/icons/Tango/16x16")
SIZE = 16


def blank():
    """A picture: SIZE rows of [r, g, b, a], straight alpha, 0 to 255."""
    return [[[0.0, 0.0, 0.0, 0.0] for _ in range(SIZE)] for _ in range(SIZE)]


def read_png(path):
    """Decodes an 8-bit, non-interlaced PNG (grey, RGB, palette, grey+alpha or RGBA)."""
    data = path.read_bytes()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG")
    pos, idat, palette, trns = 8, b"", [], b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, color, _, _, interlace = struct.unpack(">IIBBBBB", body)
        elif kind == b"PLTE":
            palette = [tuple(body[i:i + 3]) for i in range(0, len(body), 3)]
        elif kind == b"tRNS":
            trns = body
        elif kind == b"IDAT":
            idat += body
    if depth != 8 or interlace:
        raise ValueError(f"{path}: only 8-bit non-interlaced PNGs are read")
    channels = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}[color]
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev, at = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = prev[i]
            c = prev[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[i] = (line[i] + pred) & 255
        rows.append(line)
        prev = line
    picture = blank()
    for y in range(min(height, SIZE)):
        for x in range(min(width, SIZE)):
            px = rows[y][x * channels:(x + 1) * channels]
            if color == 6:
                rgba = tuple(px)
            elif color == 2:
                rgba = (*px, 255)
            elif color == 4:
                rgba = (px[0], px[0], px[0], px[1])
            elif color == 0:
                rgba = (px[0], px[0], px[0], 255)
            else:
                index = px[0]
                rgba = (*palette[index], trns[index] if index < len(trns) else 255)
            picture[y][x] = [float(v) for v in rgba]
    return picture


def tango(name):
    """A picture of the Tango theme, e.g. "actions/edit-copy"."""
    path = TANGO / f"{name}.png"
    if not path.exists():
        raise SystemExit(f"make_images: {path} is missing (scripts/setup.sh installs tango-icon-theme)")
    return read_png(path)


# Shapes are tests of a point in pixel coordinates (pixel (x, y) covers x..x+1, y..y+1); painting
# samples each pixel 4 x 4 times, so edges come out smooth as Tango's do.
def paint(picture, inside, color, opacity=1.0):
    n = 4
    for y in range(SIZE):
        for x in range(SIZE):
            hits = sum(inside(x + (i + 0.5) / n, y + (j + 0.5) / n) for i in range(n) for j in range(n))
            if not hits:
                continue
            shade = color(x + 0.5, y + 0.5) if callable(color) else color
            alpha = shade[3] if len(shade) > 3 else 255.0
            src_a = alpha / 255.0 * hits / (n * n) * opacity
            dst = picture[y][x]
            dst_a = dst[3] / 255.0
            out_a = src_a + dst_a * (1 - src_a)
            for k in range(3):
                dst[k] = (shade[k] * src_a + dst[k] * dst_a * (1 - src_a)) / out_a
            dst[3] = out_a * 255.0
    return picture


def polygon(points):
    def inside(px, py):
        hit = False
        for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
            if (y0 > py) != (y1 > py) and px < x0 + (py - y0) * (x1 - x0) / (y1 - y0):
                hit = not hit
        return hit
    return inside


def rect(x0, y0, x1, y1):
    return lambda px, py: x0 <= px < x1 and y0 <= py < y1


def disc(cx, cy, r):
    return lambda px, py: (px - cx) ** 2 + (py - cy) ** 2 <= r * r


def segment(x0, y0, x1, y1, width):
    def inside(px, py):
        dx, dy = x1 - x0, y1 - y0
        t = max(0.0, min(1.0, ((px - x0) * dx + (py - y0) * dy) / (dx * dx + dy * dy or 1)))
        return (px - x0 - t * dx) ** 2 + (py - y0 - t * dy) ** 2 <= (width / 2) ** 2
    return inside


def arc(cx, cy, r, start, end, width):
    """A stroke along a circle from angle `start` to `end`, in degrees, clockwise on the screen."""
    def inside(px, py):
        if abs(math.hypot(px - cx, py - cy) - r) > width / 2:
            return False
        angle = math.degrees(math.atan2(py - cy, px - cx)) % 360
        return (angle - start) % 360 <= (end - start) % 360
    return inside


def union(*shapes):
    return lambda px, py: any(s(px, py) for s in shapes)


def outlined(picture, shape, fill, halo, line=(40, 40, 40)):
    """Paints `shape` grown by one pixel in `line`, then the shape in `fill`; a white `halo` first
    separates a badge from the picture under it."""
    if halo:
        paint(picture, grow(shape, 2.0), (255, 255, 255))
    paint(picture, grow(shape, 1.0), line)
    paint(picture, shape, fill)
    return picture


def grow(shape, by):
    offsets = [(by * math.cos(a * math.pi / 8), by * math.sin(a * math.pi / 8)) for a in range(16)]
    return lambda px, py: shape(px, py) or any(shape(px + dx, py + dy) for dx, dy in offsets)


# Badges: small signs in the lower right corner over a Tango picture.
def cross_badge(picture):
    paint(picture, disc(11.5, 11.5, 5.0), (255, 255, 255))
    paint(picture, disc(11.5, 11.5, 4.2), (164, 0, 0))
    paint(picture, disc(11.5, 11.5, 3.4), (239, 41, 41))
    x = union(segment(9.8, 9.8, 13.2, 13.2, 1.4), segment(13.2, 9.8, 9.8, 13.2, 1.4))
    return paint(picture, x, (255, 255, 255))


def plus_badge(picture):
    paint(picture, disc(11.5, 11.5, 5.0), (255, 255, 255))
    paint(picture, disc(11.5, 11.5, 4.2), (78, 154, 6))
    paint(picture, disc(11.5, 11.5, 3.4), (115, 210, 22))
    plus = union(rect(10.8, 9.2, 12.2, 13.8), rect(9.2, 10.8, 13.8, 12.2))
    return paint(picture, plus, (255, 255, 255))


def next_badge(picture):
    paint(picture, disc(11.5, 11.5, 5.0), (255, 255, 255))
    paint(picture, disc(11.5, 11.5, 4.2), (78, 154, 6))
    paint(picture, disc(11.5, 11.5, 3.4), (115, 210, 22))
    return paint(picture, polygon([(10.0, 9.0), (14.0, 11.5), (10.0, 14.0)]), (255, 255, 255))


def lightning_badge(picture):
    bolt = polygon([(12.5, 6.5), (8.5, 12.0), (11.0, 12.0), (10.0, 16.0), (15.0, 10.0), (12.3, 10.0),
                    (14.5, 6.5)])
    return outlined(picture, bolt, (252, 233, 79), halo=True, line=(196, 160, 0))


def clock_badge(picture):
    paint(picture, disc(11.5, 11.5, 5.0), (255, 255, 255))
    paint(picture, disc(11.5, 11.5, 4.3), (85, 87, 83))
    paint(picture, disc(11.5, 11.5, 3.5), (255, 255, 255))
    hands = union(segment(11.5, 11.5, 11.5, 9.0, 1.0), segment(11.5, 11.5, 13.3, 11.5, 1.0))
    return paint(picture, hands, (46, 52, 54))


# Generated pictures, for meanings that Tango has no picture for.
def word_wrap():
    """A line of text whose end bends down and back to the start of the next line."""
    p = blank()
    grey, blue = (136, 138, 133), (32, 74, 135)
    paint(p, union(rect(1, 2, 9, 3.5), rect(1, 13.5, 8, 15)), grey)
    path = union(segment(9.0, 2.75, 11.0, 2.75, 1.6), arc(11.0, 6.5, 3.75, 270, 90, 1.6),
                 segment(11.0, 10.25, 6.0, 10.25, 1.6))
    paint(p, path, blue)
    return paint(p, polygon([(2.0, 10.25), (6.5, 7.0), (6.5, 13.5)]), blue)


def swatch(x0, y0, x1, y1, color, picture):
    paint(picture, rect(x0, y0, x1, y1), (46, 52, 54))
    return paint(picture, rect(x0 + 1, y0 + 1, x1 - 1, y1 - 1), color)


def palette():
    p = blank()
    swatch(1, 1, 8, 8, (239, 41, 41), p)
    swatch(8, 1, 15, 8, (252, 233, 79), p)
    swatch(1, 8, 8, 15, (114, 159, 207), p)
    return swatch(8, 8, 15, 15, (138, 226, 52), p)


def spectrum():
    def hue(x, y):
        h = (x - 2) / 12.0 * 6.0
        i, f = int(h) % 6, h - int(h)
        q, t = 1 - f, f
        rgb = [(1, t, 0), (q, 1, 0), (0, 1, t), (0, q, 1), (t, 0, 1), (1, 0, q)][i]
        light = (y - 2) / 12.0  # lighter towards the top, darker towards the bottom
        return tuple(255 * (c * (1 - abs(light - 0.5)) + (0.5 - light if light < 0.5 else 0)) for c in rgb)
    p = blank()
    paint(p, rect(1, 1, 15, 15), (46, 52, 54))
    return paint(p, rect(2, 2, 14, 14), hue)


def reverse_colors():
    """The text and background colours as two squares, with an arrow that swaps them."""
    p = blank()
    blue = (32, 74, 135)
    swatch(5, 7, 14, 16, (255, 255, 255), p)
    swatch(0, 2, 9, 11, (46, 52, 54), p)
    paint(p, arc(11.0, 5.5, 3.3, 270, 0, 1.3), blue)
    paint(p, polygon([(9.0, 2.2), (11.8, 0.0), (11.8, 4.4)]), blue)
    return paint(p, polygon([(14.3, 8.3), (12.1, 5.5), (16.5, 5.5)]), blue)


def lamp(light, dark):
    p = blank()
    paint(p, disc(8, 8, 6.0), (46, 52, 54))
    paint(p, disc(8, 8, 5.0), dark)
    paint(p, disc(8, 8, 4.0), light)
    return paint(p, disc(6.5, 6.5, 1.6), (255, 255, 255), opacity=0.8)


# Letters for the source-file pages, as strokes on a 4 x 5 cell whose top left is (x, y).
def letter(ch, x, y):
    w = 1.3
    if ch == "C":
        return arc(x + 2.2, y + 2.5, 2.0, 45, 315, w)
    if ch == "H":
        return union(segment(x, y, x, y + 5, w), segment(x + 4, y, x + 4, y + 5, w),
                     segment(x, y + 2.5, x + 4, y + 2.5, w))
    if ch == "P":
        return union(segment(x + 0.5, y, x + 0.5, y + 5, w), segment(x + 0.5, y + 0.2, x + 2.2, y + 0.2, w),
                     segment(x + 0.5, y + 2.8, x + 2.2, y + 2.8, w), arc(x + 2.2, y + 1.5, 1.3, 270, 90, w))
    if ch == "#":
        return union(segment(x + 1.3, y, x + 1.3, y + 5, 1.0), segment(x + 3.3, y, x + 3.3, y + 5, 1.0),
                     segment(x, y + 1.6, x + 4.6, y + 1.6, 1.0), segment(x, y + 3.6, x + 4.6, y + 3.6, 1.0))
    raise ValueError(ch)


def source_page(color, ch):
    """Tango's text page with a coloured band naming the kind of source."""
    p = tango("mimetypes/text-x-generic")
    paint(p, rect(3, 8, 13, 15), color)
    return paint(p, letter(ch, 6.0, 9.0), (255, 255, 255))


def with_badge(base, badge):
    return lambda: badge(tango(base))


# The main image list. The index of each picture is fixed: the program and its tests use these
# numbers (tab icons, tool buttons, menu items, the status bar's input-method lamp). Indices with no
# row stay empty.
MAIN_COUNT = 48
MAIN_PICTURES = {
    0: ("New", lambda: tango("actions/document-new")),
    1: ("Open; the Folders page", lambda: tango("actions/document-open")),
    2: ("Save", lambda: tango("actions/document-save")),
    3: ("Close", with_badge("mimetypes/text-x-generic", cross_badge)),
    5: ("text file", lambda: tango("mimetypes/text-x-generic")),
    6: ("Undo", lambda: tango("actions/edit-undo")),
    7: ("Copy", lambda: tango("actions/edit-copy")),
    8: ("Cut", lambda: tango("actions/edit-cut")),
    9: ("Paste", lambda: tango("actions/edit-paste")),
    10: ("Delete", lambda: tango("actions/edit-delete")),
    11: ("Find", lambda: tango("actions/edit-find")),
    12: ("Replace", lambda: tango("actions/edit-find-replace")),
    13: ("Find Again", with_badge("actions/edit-find", next_badge)),
    14: ("Indent", lambda: tango("actions/format-indent-more")),
    15: ("Word Wrap", word_wrap),
    16: ("Reload", lambda: tango("actions/view-refresh")),
    17: ("Exit", lambda: tango("actions/system-log-out")),
    18: ("Delete File to the Recycle Bin", lambda: tango("places/user-trash")),
    21: ("Back Color", palette),
    22: ("HTML color", spectrum),
    23: ("Reverse Colors", reverse_colors),
    24: ("Clip Box", lambda: tango("mimetypes/package-x-generic")),
    25: ("HTML Bar", lambda: tango("apps/internet-web-browser")),
    26: ("Quick Open", with_badge("actions/document-open", clock_badge)),
    27: ("Auto-paste", with_badge("actions/edit-paste", lightning_badge)),
    28: ("Delete File for good", with_badge("places/user-trash", cross_badge)),
    29: ("Always on Top", lambda: tango("apps/preferences-system-windows")),
    30: ("Help Topics", lambda: tango("apps/help-browser")),
    31: ("rich-text file", lambda: tango("mimetypes/x-office-document")),
    33: ("HTML file", lambda: tango("mimetypes/text-html")),
    34: ("C/C++ source", lambda: source_page((78, 154, 6), "C")),
    35: ("C/C++ header", lambda: source_page((117, 80, 123), "H")),
    36: ("style sheet", lambda: source_page((6, 152, 154), "#")),
    37: ("script", lambda: tango("mimetypes/text-x-script")),
    38: ("Insert File", with_badge("mimetypes/text-x-generic", plus_badge)),
    40: ("Recent Files", with_badge("mimetypes/text-x-generic", clock_badge)),
    41: ("Pascal source", lambda: source_page((164, 0, 0), "P")),
    43: ("input method off", lambda: lamp((186, 189, 182), (136, 138, 133))),
    44: ("input method on", lambda: lamp((138, 226, 52), (78, 154, 6))),
    45: ("Folders", lambda: tango("places/folder")),
}

# Pictures of the HTML bar drawn from shapes.
INK, GREY, BLUE = (46, 52, 54), (136, 138, 133), (32, 74, 135)


def text_lines(p, rows, x0=2, x1=14, color=GREY):
    for y in rows:
        paint(p, rect(x0, y, x1, y + 1.2), color)
    return p


def pixels(p, rows, x, y, color=INK):
    """Paints the '#' of the rows, one pixel each, with (x, y) the top left."""
    for j, row in enumerate(rows):
        for i, ch in enumerate(row):
            if ch == "#":
                paint(p, rect(x + i, y + j, x + i + 1, y + j + 1), color)
    return p


def heading():
    p = text_lines(blank(), [12, 14.5], x0=1, x1=15)
    return paint(p, union(rect(3, 1, 5, 10), rect(11, 1, 13, 10), rect(3, 4.5, 13, 6.5)), BLUE)


def paragraph():
    p = blank()
    paint(p, disc(6.0, 5.0, 3.6), INK)
    paint(p, union(rect(7.2, 1.5, 8.7, 15), rect(10.3, 1.5, 11.8, 15), rect(6, 1.5, 13, 3)), INK)
    return p


def line_break():
    p = text_lines(blank(), [2, 5], x1=13)
    paint(p, union(segment(13, 6, 13, 11.5, 1.6), segment(13, 11.5, 6, 11.5, 1.6)), BLUE)
    return paint(p, polygon([(2.5, 11.5), (7, 8), (7, 15)]), BLUE)


def space():
    p = blank()
    paint(p, union(rect(2, 9, 3.5, 13), rect(2, 11.5, 14, 13), rect(12.5, 9, 14, 13)), BLUE)
    return text_lines(p, [3, 6], color=GREY)


def anchor():
    p = blank()
    shape = union(arc(8, 3.2, 1.8, 0, 360, 1.3), segment(8, 5, 8, 14.5, 1.6),
                  segment(4.5, 7, 11.5, 7, 1.4), arc(8, 8.5, 6, 20, 160, 1.6))
    return paint(p, shape, BLUE)


def horizontal_rule():
    p = text_lines(blank(), [2, 4.5, 11, 13.5])
    paint(p, rect(1, 7, 15, 9), INK)
    return paint(p, rect(1, 7, 15, 7.6), (186, 189, 182))


def comment():
    p = blank()
    balloon = union(lambda px, py: ((px - 8) / 7.0) ** 2 + ((py - 6.5) / 5.2) ** 2 <= 1,
                    polygon([(4, 10), (3, 15), (8, 11)]))
    outlined(p, balloon, (238, 238, 236), halo=False, line=GREY)
    return paint(p, union(disc(5, 6.5, 1.2), disc(8, 6.5, 1.2), disc(11, 6.5, 1.2)), BLUE)


def frames():
    p = blank()
    paint(p, rect(1, 1, 15, 15), INK)
    paint(p, rect(2, 2, 14, 14), (255, 255, 255))
    paint(p, union(rect(6, 2, 7, 14), rect(7, 6, 14, 7)), INK)
    paint(p, rect(2, 2, 6, 14), (114, 159, 207))
    return text_lines(p, [9, 11.5], x0=8, x1=13)


def bullets():
    p = blank()
    for y in (3, 8, 13):
        paint(p, disc(3, y, 1.6), BLUE)
        paint(p, rect(6, y - 0.7, 14.5, y + 0.7), GREY)
    return p


def form():
    p = blank()
    paint(p, rect(0.5, 1, 15.5, 15), GREY)
    paint(p, rect(1.5, 2, 14.5, 14), (238, 238, 236))
    for y in (3, 7):
        paint(p, rect(3, y, 13, y + 3), GREY)
        paint(p, rect(3.8, y + 0.8, 12.2, y + 2.2), (255, 255, 255))
    return paint(p, rect(8, 11, 13, 13.5), BLUE)


def form_element():
    p = blank()
    paint(p, rect(1, 1, 10, 10), INK)
    paint(p, rect(2, 2, 9, 9), (255, 255, 255))
    paint(p, union(segment(3.5, 5.5, 5, 7.5, 1.5), segment(5, 7.5, 8, 3, 1.5)), (78, 154, 6))
    paint(p, rect(4, 11, 15, 15), GREY)
    return paint(p, rect(5, 12, 14, 14), (255, 255, 255))


def image_map():
    p = tango("mimetypes/image-x-generic")
    paint(p, arc(10.5, 10.5, 3.5, 0, 360, 1.4), (255, 255, 255))
    return paint(p, arc(10.5, 10.5, 3.5, 0, 360, 0.8), (204, 0, 0))


def division():
    p = blank()
    for box in ((1, 1, 15, 5), (1, 6, 7, 15), (8, 6, 15, 15)):
        paint(p, rect(*box), BLUE)
        paint(p, rect(box[0] + 1, box[1] + 1, box[2] - 1, box[3] - 1), (220, 230, 242))
    return p


def span():
    p = text_lines(blank(), [3, 12])
    paint(p, rect(1, 6, 15, 10), (252, 233, 79))
    return paint(p, union(rect(2, 7.5, 6, 8.7), rect(7, 7.5, 14, 8.7)), INK)


def php():
    p = tango("mimetypes/text-x-generic")
    paint(p, rect(3, 8, 13, 15), (117, 80, 123))
    return pixels(p, ["## # # ##", "# ## ### #", "## # # ##", "#  # # # ", "#  # # # "],
                  3.5, 9, (255, 255, 255))


def new_page():
    return plus_badge(tango("mimetypes/text-html"))


def source_location():
    return next_badge(tango("places/folder"))


# The special characters of the SChars menu, as '#' pixels of a 7 x 9 cell.
ENTITIES = [
    ("copyright", [" ##### ", "#     #", "#  ## #", "# #   #", "# #   #", "#  ## #", "#     #",
                   " ##### "]),
    ("registered", [" ##### ", "# ##  #", "# # # #", "# ##  #", "# # # #", "# # # #", "#     #",
                    " ##### "]),
    ("trade mark", ["### # #", " # ###", " # # #", " # # #"]),
    ("ampersand", [" ##   ", "#  #  ", "#  #  ", " ##   ", "#  # #", "#   # ", "#  # #",
                   " ## # "]),
    ("quotation mark", ["## ##", "## ##", "#  # "]),
    ("less-than", ["    #", "   # ", "  #  ", " #   ", "#    ", " #   ", "  #  ", "   # ",
                   "    #"]),
    ("greater-than", ["#    ", " #   ", "  #  ", "   # ", "    #", "   # ", "  #  ", " #   ",
                      "#    "]),
    ("cent", ["  #  ", " ### ", "# # #", "# #  ", "# #  ", "# # #", " ### ", "  #  "]),
    ("pound", ["  ## ", " #  #", " #   ", "#### ", " #   ", " #   ", "#####"]),
    ("yen", ["#   #", " # # ", "  #  ", "#####", "  #  ", "#####", "  #  "]),
    ("middle dot", ["##", "##"]),
    ("plus-minus", ["  #  ", "  #  ", "#####", "  #  ", "  #  ", "     ", "#####"]),
    ("division", ["  #  ", "     ", "#####", "     ", "  #  "]),
    ("one quarter", ["#     ", "#   # ", "#  #  ", "  #  #", " #  ##", "#  ###", "     #"]),
    ("one half", ["#     ", "#   # ", "#  #  ", "  # ##", " #    ", "#   # ", "    ##"]),
    ("three quarters", ["##    ", " #  # ", "## #  ", "  #  #", " #  ##", "#  ###", "     #"]),
]


def entity(rows):
    """A special character, dark on a light key."""
    def make():
        p = blank()
        paint(p, rect(0.5, 0.5, 15.5, 15.5), GREY)
        paint(p, rect(1.5, 1.5, 14.5, 14.5), (255, 255, 255))
        width = max(len(r) for r in rows)
        x = (16 - width) // 2
        y = (16 - len(rows)) // 2
        return pixels(p, rows, x, y)
    return make


# The HTML bar's image list. Indices 31 to 38 and 55 to 62 hold the pictures of the table and
# colour popup; the HTML bar's buttons use 0 to 30 and 63, the SChars menu 39 to 54.
HTML_COUNT = 64
HTML_PICTURES = {
    0: ("Browser", lambda: tango("apps/internet-web-browser")),
    1: ("Font", lambda: tango("apps/preferences-desktop-font")),
    2: ("Bold", lambda: tango("actions/format-text-bold")),
    3: ("Italic", lambda: tango("actions/format-text-italic")),
    4: ("Underline", lambda: tango("actions/format-text-underline")),
    5: ("Headings", heading),
    6: ("Font size and styles", with_badge("apps/preferences-desktop-font", plus_badge)),
    7: ("Paragraph", paragraph),
    8: ("Line break", line_break),
    9: ("Non-breaking space", space),
    10: ("Anchor", anchor),
    11: ("Image", lambda: tango("mimetypes/image-x-generic")),
    12: ("Source location", source_location),
    13: ("Style sheet", lambda: source_page((6, 152, 154), "#")),
    14: ("Horizontal rule", horizontal_rule),
    15: ("Comment", comment),
    16: ("Special characters", lambda: tango("apps/accessories-character-map")),
    17: ("Frames", frames),
    18: ("Table", lambda: tango("mimetypes/x-office-spreadsheet")),
    19: ("Center", lambda: tango("actions/format-justify-center")),
    20: ("Align right", lambda: tango("actions/format-justify-right")),
    21: ("Lists", bullets),
    22: ("HTML color", spectrum),
    23: ("Form", form),
    24: ("Form elements", form_element),
    25: ("Java Script", lambda: tango("mimetypes/text-x-script")),
    26: ("Java applet", lambda: tango("categories/applications-development")),
    27: ("Image map", image_map),
    28: ("Division", division),
    29: ("Span", span),
    30: ("PHP", php),
    63: ("New web page", new_page),
}
for _i, (_name, _rows) in enumerate(ENTITIES):
    HTML_PICTURES[39 + _i] = (_name, entity(_rows))


def strip_bytes(pictures):
    """A bottom-up 32-bit BMP file with the pictures side by side, alpha kept (not premultiplied)."""
    width = SIZE * len(pictures)
    pixels = bytearray()
    for y in reversed(range(SIZE)):
        for picture in pictures:
            for r, g, b, a in picture[y]:
                if a < 1:
                    r = g = b = a = 0
                pixels += bytes((round(b), round(g), round(r), round(a)))
    info = struct.pack("<IiiHHIIiiII", 40, width, SIZE, 1, 32, 0, len(pixels), 2835, 2835, 0, 0)
    header = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(pixels), 0, 0, 14 + len(info))
    return header + info + bytes(pixels)


def main_strip():
    return [MAIN_PICTURES[i][1]() if i in MAIN_PICTURES else blank() for i in range(MAIN_COUNT)]


def write_strips():
    (HERE / "main_images.bmp").write_bytes(strip_bytes(main_strip()))
    lines = ["// Written by make_images.py: the image lists' strips.", 'IMLMAIN BITMAP "main_images.bmp"']
    html = [HTML_PICTURES[i][1]() if i in HTML_PICTURES else blank() for i in range(HTML_COUNT)]
    (HERE / "html_images.bmp").write_bytes(strip_bytes(html))
    lines.append('IMLHTML BITMAP "html_images.bmp"')
    (HERE / "images.rc").write_text("\n".join(lines) + "\n")


if __name__ == "__main__":
    (HERE / "crload.cur").write_bytes(cursor_bytes())
    (HERE / "quillory.ico").write_bytes(icon_bytes())
    write_strips()
