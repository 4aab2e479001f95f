#!/usr/bin/env python3
"""Makes the game's surface textures as small PNG files from noise and stripes.

Run from the repository root: python3 tools/make_textures.py  (writes assets/textures/<name>.png).
The renderer lays an image's top half on the faces a mesh turns up or down and its bottom half on the
sides, so a block texture is a top (grass, water, sand, snow) over a wooden side.
The output is deterministic, so rerunning it changes nothing unless this script changes.
"""
import math
import os
import random
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "textures")
SIZE = 128
HALF = SIZE // 2


def write_png(path, width, height, pixels):
    """pixels: rows top to bottom of (r, g, b) tuples."""
    raw = bytearray()
    for row in pixels:
        raw.append(0)
        for r, g, b in row:
            raw += bytes((r, g, b))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def value_noise(seed, cells):
    """A tiling smooth noise over [0, 1)^2 with `cells` lattice cells a side, values 0..1."""
    rnd = random.Random(seed)
    grid = [[rnd.random() for _ in range(cells)] for _ in range(cells)]

    def at(u, v):
        x, y = u * cells, v * cells
        x0, y0 = int(x) % cells, int(y) % cells
        x1, y1 = (x0 + 1) % cells, (y0 + 1) % cells
        fx, fy = x - int(x), y - int(y)
        fx, fy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
        top = grid[y0][x0] * (1 - fx) + grid[y0][x1] * fx
        bottom = grid[y1][x0] * (1 - fx) + grid[y1][x1] * fx
        return top * (1 - fy) + bottom * fy

    return at


def clamp(c):
    return max(0, min(255, int(round(c))))


def mix(a, b, t):
    return tuple(clamp(a[i] + (b[i] - a[i]) * t) for i in range(3))


def surface(seed, low, high, cells=8, speckle=0.0, speckle_colour=None, ripple=0.0):
    coarse = value_noise(seed, cells)
    fine = value_noise(seed + 1, cells * 4)
    rnd = random.Random(seed + 2)

    def fn(u, v):
        t = 0.65 * coarse(u, v) + 0.35 * fine(u, v)
        if ripple:
            t = 0.5 + 0.5 * math.sin((v * 6 + coarse(u, v) * 1.5) * 2 * math.pi) * ripple + (t - 0.5) * 0.5
        c = mix(low, high, min(1.0, max(0.0, t)))
        if speckle and rnd.random() < speckle:
            c = speckle_colour
        return c

    return fn


def wood(seed, light, dark):
    """Grain along u: rings that wobble a little, as on the side of a wooden block."""
    wobble = value_noise(seed, 4)
    fine = value_noise(seed + 1, 32)

    def fn(u, v):
        ring = 0.5 + 0.5 * math.sin((v * 7 + wobble(u, v) * 1.2) * 2 * math.pi)
        t = 0.7 * ring ** 3 + 0.3 * fine(u, v * 0.2)
        return mix(light, dark, t)

    return fn


def stripes(light, dark):
    def fn(u, v):
        return light if int((u + v) * 8) % 2 == 0 else dark

    return fn


def image(top, side):
    rows = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            if y < HALF:
                row.append(top(x / SIZE, y / HALF))
            else:
                row.append(side(x / SIZE, (y - HALF) / HALF))
        rows.append(row)
    return rows


SIDE = ((214, 170, 112), (168, 118, 66))


def block(seed, top):
    return image(top, wood(seed + 50, *SIDE))


TEXTURES = {
    "tex_grass_0": lambda: block(10, surface(10, (88, 150, 56), (128, 188, 78), speckle=0.02,
                                             speckle_colour=(236, 228, 120))),
    "tex_grass_1": lambda: block(11, surface(11, (80, 140, 60), (120, 176, 70), speckle=0.015,
                                             speckle_colour=(240, 240, 240))),
    "tex_grass_2": lambda: block(12, surface(12, (96, 156, 50), (140, 196, 84))),
    "tex_water_0": lambda: block(20, surface(20, (48, 122, 196), (110, 180, 230), ripple=0.35)),
    "tex_water_1": lambda: block(21, surface(21, (40, 112, 186), (96, 168, 224), ripple=0.4)),
    "tex_sand_0": lambda: block(30, surface(30, (218, 190, 128), (240, 218, 160), speckle=0.03,
                                            speckle_colour=(196, 164, 110))),
    "tex_sand_1": lambda: block(31, surface(31, (210, 180, 118), (236, 210, 150))),
    "tex_sand_2": lambda: block(32, surface(32, (224, 196, 136), (246, 226, 170), speckle=0.02,
                                            speckle_colour=(190, 158, 104))),
    "tex_snow_0": lambda: block(40, surface(40, (222, 230, 240), (252, 253, 255))),
    "tex_snow_1": lambda: block(41, surface(41, (214, 224, 236), (248, 250, 255), speckle=0.01,
                                            speckle_colour=(200, 214, 232))),
    "tex_snow_2": lambda: block(42, surface(42, (228, 234, 242), (255, 255, 255))),
    "tex_wood": lambda: image(wood(60, (226, 184, 126), (176, 124, 70)), wood(61, (226, 184, 126), (176, 124, 70))),
    "tex_locked": lambda: image(stripes((150, 150, 150), (110, 110, 110)), stripes((150, 150, 150), (110, 110, 110))),
    "tex_default_thumbnail": lambda: image(surface(70, (120, 180, 230), (170, 210, 240)),
                                           surface(71, (96, 160, 70), (136, 190, 90))),
}


def main():
    os.makedirs(ROOT, exist_ok=True)
    for name, make in TEXTURES.items():
        write_png(os.path.join(ROOT, name + ".png"), SIZE, SIZE, make())


if __name__ == "__main__":
    main()
