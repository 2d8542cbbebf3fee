"""The campaign map: its recycled tiles, the level flags and the level selector's art.

A map tile is 1920 scroll units (19.2 world units) wide and shows three backdrop
pieces side by side; each piece is its own sprite, 640 x 1400 SVG units (1 SVG unit =
0.01 world unit = 1 scroll unit), so no single texture is wider than about 700 px on
a 2400 x 1080 screen. Level j of a tile (10 a tile) stands on the path at x = 192 j
from the tile's left edge; the path's height there is FLAG_Y[kind][j] (SVG y, down
from the top, 700 is the tile's middle).

Every tile starts and ends on the same seam: plain grass, the path at y 700 running
level, nothing else within SEAM of the tile's edge. So any kind of tile can follow
any other, and the three pieces of one tile share everything that crosses them.
"""
import math
import random

from kit import OUTLINE, Doc, drop, glow, poly, rrect, shade, skull, star, tint, up

PIECE_W, PIECE_H = 640, 1400
TILE_W = 3 * PIECE_W
STEP = 192            # scroll units between two levels
SEAM = 70             # kept free on both sides of a tile's edge
MID = 700

GRASS_TOP, GRASS_BOTTOM = "#7cc45a", "#5aa648"
DIRT = "#e2b978"
DIRT_EDGE = "#9a6a3a"

# The path's height under each of the ten flags and at the next tile's first one.
FLAG_Y = {
    "common": [700, 610, 560, 600, 700, 790, 840, 790, 690, 640, 700],
    "water": [700, 780, 830, 770, 660, 580, 560, 630, 740, 790, 700],
    "rocks": [700, 620, 580, 650, 760, 820, 780, 680, 600, 620, 700],
}


# ------------------------------------------------------------------ the path

def path_y(kind, x):
    """Height of the path at tile x: a Hermite spline through the flags, level at seams."""
    ys = FLAG_Y[kind]
    x = max(0.0, min(float(TILE_W), x))
    j = min(int(x // STEP), 9)
    t = (x - j * STEP) / STEP

    def slope(k):
        if k <= 0 or k >= 10:
            return 0.0
        return (ys[k + 1] - ys[k - 1]) / 2.0

    p0, p1, m0, m1 = ys[j], ys[j + 1], slope(j), slope(j + 1)
    t2, t3 = t * t, t * t * t
    return (2 * t3 - 3 * t2 + 1) * p0 + (t3 - 2 * t2 + t) * m0 + (-2 * t3 + 3 * t2) * p1 + (t3 - t2) * m1


def path_points(kind, x0, x1, step=12):
    pts, x = [], x0
    while x <= x1:
        pts.append((x, path_y(kind, x) if 0 <= x <= TILE_W else MID))
        x += step
    return pts


def clear_of_path(kind, x, y, half_w, height, margin):
    """True when the box [x - half_w, x + half_w] x [y - height, y] keeps margin away
    from the path and from every flag with its banner."""
    left, right, top, bottom = x - half_w - margin, x + half_w + margin, y - height - margin, y + margin
    for k in range(11):
        fx, fy = k * STEP, FLAG_Y[kind][k]
        if left < fx + 150 and right > fx - 50 and top < fy + 20 and bottom > fy - 230:
            return False
    for px in range(int(left) - 40, int(right) + 41, 8):
        if 0 <= px <= TILE_W:
            py = path_y(kind, px)
            if top - 40 < py < bottom + 40 and left - 40 < px < right + 40:
                return False
    return True


# ------------------------------------------------------------------ decorations
# Each decoration is (kind of drawing, x, y, size, radius it covers); drawn in tile
# coordinates by every piece it overlaps.

def tree(d, x, y, s, rnd_tone):
    """A round leafy tree standing at (x, y)."""
    leaf = ["#4f9a3a", "#5aa83e", "#468f36"][rnd_tone % 3]
    d.ellipse(x + s * 0.1, y + 2, s * 0.62, s * 0.2, "#1a3a10", opacity=0.28)
    d.path(rrect(x - s * 0.1, y - s * 0.7, s * 0.2, s * 0.72, s * 0.06), d.mat("#8a5a32"), OUTLINE, 5)
    crown = up("M0,-2.3 C.55,-2.3 .95,-1.95 .95,-1.5 C1.2,-1.35 1.25,-.95 1,-.72 C.9,-.45 .55,-.35 .25,-.45 "
               "C0,-.3 -.35,-.32 -.55,-.48 C-.9,-.4 -1.2,-.65 -1.12,-1 C-1.3,-1.3 -1.05,-1.7 -.75,-1.72 "
               "C-.7,-2.1 -.35,-2.3 0,-2.3 Z", x, y, s * 0.62)
    d.path(crown, d.mat(leaf, 0.35, 0.65), OUTLINE, 6)
    d.path(up("M-.65,-1.55 C-.6,-1.95 -.2,-2.1 .15,-2.05", x, y, s * 0.62), "none", tint(leaf, 0.5), 7, 0.8)
    d.circle(x + s * 0.28, y - s * 0.55, s * 0.07, "#e84a3a", OUTLINE, 3)


def pine(d, x, y, s, rnd_tone):
    leaf = ["#2f7a44", "#37874c", "#2a6e3e"][rnd_tone % 3]
    d.ellipse(x + s * 0.08, y + 2, s * 0.45, s * 0.14, "#1a3a10", opacity=0.28)
    d.path(rrect(x - s * 0.07, y - s * 0.35, s * 0.14, s * 0.37, 4), d.mat("#7a4a2a"), OUTLINE, 5)
    for k, (w, top, bot) in enumerate(((0.5, -0.95, -0.3), (0.4, -1.35, -0.75), (0.28, -1.7, -1.15))):
        tri = poly([(x, y + top * s), (x + w * s, y + bot * s), (x - w * s, y + bot * s)])
        d.path(tri, d.mat(leaf, 0.3, 0.6), OUTLINE, 5)
    d.line("M%s,%s L%s,%s" % (x - s * 0.05, y - s * 1.62, x - s * 0.22, y - s * 1.25), tint(leaf, 0.45), 5, 0.8)


def bush(d, x, y, s, rnd_tone):
    leaf = ["#5aa83e", "#4f9a3a", "#62b246"][rnd_tone % 3]
    d.ellipse(x, y + 2, s * 0.9, s * 0.2, "#1a3a10", opacity=0.25)
    shape = up("M-1,0 C-1.15,-.45 -.75,-.8 -.4,-.65 C-.3,-1 .25,-1.05 .4,-.7 C.8,-.85 1.15,-.45 1,0 Z", x, y, s)
    d.path(shape, d.mat(leaf, 0.35, 0.65), OUTLINE, 5)
    d.circle(x - s * 0.35, y - s * 0.4, s * 0.08, "#ffffff", opacity=0.9)
    d.circle(x + s * 0.3, y - s * 0.3, s * 0.08, "#ffd84a", opacity=0.9)


def faceted(d, x, y, s, base, outline, lit, dark, creases, sw=5):
    """A stone of flat faces: the outline filled, its lit and its shaded faces, creases."""
    body = up(outline, x, y, s)
    d.path(body, d.mat(base, 0.3, 0.62), OUTLINE, sw)
    d.path(up(lit, x, y, s), tint(base, 0.35))
    d.path(up(dark, x, y, s), shade(base, 0.8))
    d.path(body, "none", OUTLINE, sw)
    d.line(up(creases, x, y, s), shade(base, 0.55), sw * 0.75)


def rock(d, x, y, s, rnd_tone):
    """A faceted boulder: lit top face, shaded front, a patch of moss."""
    base = ["#aaa59b", "#9d978c", "#b5afa4"][rnd_tone % 3]
    d.ellipse(x + s * 0.1, y + 2, s * 0.95, s * 0.22, "#1a2a10", opacity=0.3)
    faceted(d, x, y, s, base, "M-.95,0 L-.9,-.45 L-.55,-.8 L.05,-.92 L.6,-.72 L.95,-.3 L.92,0 Z",
            "M-.9,-.45 L-.55,-.8 L.05,-.92 L.6,-.72 L.25,-.5 L-.35,-.48 Z", "M.25,-.5 L.6,-.72 L.95,-.3 L.92,0 L.35,0 Z",
            "M-.35,-.48 L.25,-.5 L.35,0")
    if rnd_tone % 2:
        d.path(up("M-.55,-.8 L.05,-.92 L.3,-.8 C.1,-.7 -.2,-.72 -.55,-.8 Z", x, y, s), "#6cb24a", OUTLINE, 3)


def pebbles(d, x, y, s, rnd_tone):
    """Two or three small stones together."""
    for k, (dx, dy, f) in enumerate(((-0.55, 0, 0.55), (0.35, 0.08, 0.75), (0.05, -0.35, 0.45))):
        if k == 2 and rnd_tone % 2:
            continue
        rock(d, x + dx * s, y + dy * s, s * f, rnd_tone + k)


def spire(d, x, y, s, rnd_tone):
    """A tall standing rock."""
    base = ["#9d978c", "#aaa59b", "#948e84"][rnd_tone % 3]
    d.ellipse(x + s * 0.12, y + 3, s * 0.7, s * 0.18, "#1a2a10", opacity=0.3)
    faceted(d, x, y, s, base, "M-.55,0 L-.5,-.9 L-.3,-1.7 L.05,-2.05 L.35,-1.6 L.5,-.8 L.58,0 Z",
            "M-.5,-.9 L-.3,-1.7 L.05,-2.05 L-.05,-1.3 L-.2,-.6 Z", "M.05,-2.05 L.35,-1.6 L.5,-.8 L.58,0 L.2,0 L.15,-1.1 Z",
            "M-.2,-.6 L.15,-.2 M-.05,-1.3 L.15,-1.1", sw=6)


def mushrooms(d, x, y, s, rnd_tone):
    for dx, f in ((-0.45, 0.8), (0.35, 1.0)):
        cx = x + dx * s
        d.path(rrect(cx - s * 0.1 * f, y - s * 0.5 * f, s * 0.2 * f, s * 0.5 * f, 4), "#f7eedc", OUTLINE, 3.5)
        d.path(up("M-.45,0 C-.45,-.4 -.2,-.55 0,-.55 C.2,-.55 .45,-.4 .45,0 Z", cx, y - s * 0.42 * f, s * f),
               d.mat("#e8453a", 0.35, 0.6), OUTLINE, 4)
        d.circle(cx - s * 0.15 * f, y - s * 0.66 * f, s * 0.07 * f, "#ffffff")
        d.circle(cx + s * 0.14 * f, y - s * 0.55 * f, s * 0.06 * f, "#ffffff")


def fence(d, x, y, s, rnd_tone):
    wood = "#b07a48"
    for dx in (-0.9, 0, 0.9):
        d.path(rrect(x + dx * s - s * 0.1, y - s * 0.85, s * 0.2, s * 0.85, 4), d.mat(wood, 0.35, 0.6), OUTLINE, 4)
    for yy in (-0.62, -0.32):
        d.path(rrect(x - s * 1.05, y + yy * s - s * 0.07, s * 2.1, s * 0.14, 3), d.mat(wood, 0.35, 0.6), OUTLINE, 4)


def reeds(d, x, y, s, rnd_tone):
    for k, dx in enumerate((-0.4, -0.1, 0.2, 0.45)):
        h = (0.9 + 0.25 * ((k + rnd_tone) % 3)) * s
        d.line("M%s,%s Q%s,%s %s,%s" % (x + dx * s, y, x + dx * s - 4, y - h * 0.6, x + dx * s + 3, y - h),
               "#3f7a2a", 4.5)
        if k % 2 == 0:
            d.path(rrect(x + dx * s - 5, y - h - 2, 10, s * 0.32, 5), d.mat("#8a5a32"), OUTLINE, 3)


def flowers(d, x, y, s, rnd_tone):
    cols = ["#ffffff", "#ffd84a", "#ff8ab0", "#b38cff"]
    for i, (dx, dy) in enumerate(((-0.6, 0), (0, -0.35), (0.55, 0.1))):
        cx, cy = x + dx * s, y + dy * s
        d.line("M%s,%s L%s,%s" % (cx, cy, cx, cy + s * 0.35), "#3f8a30", 3)
        d.circle(cx, cy, s * 0.16, cols[(rnd_tone + i) % 4], OUTLINE, 2.5)
        d.circle(cx, cy, s * 0.06, "#f4a020")


def patch(d, x, y, s, kind):
    """A soft ground patch under everything: meadow light, marsh, or gravel."""
    shape = up("M-1,0 C-1.1,-.5 -.55,-.8 -.1,-.7 C.35,-.95 1,-.7 1.05,-.2 C1.2,.3 .6,.65 .05,.55 "
               "C-.45,.75 -1.05,.45 -1,0 Z", x, y, s, s * 0.55)
    if kind == "rocks":
        d.path(shape, "#c8b894", opacity=0.55)
        d.path(shape, "none", "#8a7a5a", 4, 0.35)
    elif kind == "water":
        d.path(shape, "#4f9a4a", opacity=0.45)
    else:
        d.path(shape, "#a8e07a", opacity=0.4)


def tuft(d, x, y, s, rnd_tone):
    col = shade(GRASS_BOTTOM, 0.72)
    d.line(up("M-.5,0 L-.3,-.7 M0,0 L.05,-1 M.45,0 L.35,-.65", x, y, s), col, max(3, s * 0.12))


def stump(d, x, y, s, rnd_tone):
    d.ellipse(x, y + 2, s * 0.7, s * 0.2, "#1a3a10", opacity=0.25)
    d.path(up("M-.5,0 L-.45,-.55 L.45,-.55 L.5,0 Z", x, y, s), d.mat("#8a5a32"), OUTLINE, 5)
    d.ellipse(x, y - s * 0.55, s * 0.45, s * 0.16, "#e8c08a", OUTLINE, 4)
    d.ellipse(x, y - s * 0.55, s * 0.2, s * 0.07, "none", "#b08050", 2.5)


def pond(d, x, y, s, rnd_tone):
    d.ellipse(x, y, s * 1.25, s * 0.62, "#4a8a3a", OUTLINE, 6)
    d.ellipse(x, y + s * 0.04, s * 1.12, s * 0.52, d.lin([(0, "#8fd8f8"), (60, "#4aa8e0"), (100, "#2a78c0")]))
    d.line(up("M-.6,-.05 C-.3,-.15 .1,-.15 .3,-.05 M-.1,.2 C.1,.12 .4,.12 .6,.2", x, y, s), "#ffffff", 5, 0.6)
    d.ellipse(x + s * 0.6, y + s * 0.12, s * 0.22, s * 0.08, "#5cc236", OUTLINE, 3)


def cliff(d, x, y, s, rnd_tone):
    """A rocky outcrop: stacked slabs with a grassy top."""
    base = ["#a39c90", "#978f84", "#aea79b"][rnd_tone % 3]
    d.ellipse(x + s * 0.15, y + 4, s * 1.3, s * 0.26, "#1a2a10", opacity=0.3)
    body = up("M-1.2,0 L-1.1,-.8 C-1,-1.1 -.7,-1.3 -.35,-1.25 L-.1,-1.6 C.2,-1.75 .6,-1.6 .75,-1.3 "
              "L1.05,-1 C1.25,-.7 1.25,-.3 1.2,0 Z", x, y, s)
    d.path(body, d.mat(base, 0.4, 0.6), OUTLINE, 6)
    d.path(up("M-1.1,-.8 C-1,-1.1 -.7,-1.3 -.35,-1.25 L-.1,-1.6 C.2,-1.75 .6,-1.6 .75,-1.3 L1.05,-1 "
              "C.7,-1.12 .4,-1.3 .1,-1.3 C-.3,-1.05 -.7,-1 -1.1,-.8 Z", x, y, s), "#6cb24a", OUTLINE, 4)
    d.line(up("M-.6,-.9 L-.4,-.3 M.2,-1.05 L.35,-.5 L.7,-.25 M-1,-.35 L-.7,-.2", x, y, s), shade(base, 0.55), 4)
    d.line(up("M-1,-.7 C-.9,-.95 -.65,-1.1 -.4,-1.1", x, y, s), "#ffffff", 5, 0.45)


def house(d, x, y, s, rnd_tone):
    """A small timber cottage with a red roof."""
    roof = ["#d8453a", "#c8502e", "#b84a8a"][rnd_tone % 3]
    d.ellipse(x + s * 0.1, y + 3, s * 1.0, s * 0.22, "#1a3a10", opacity=0.28)
    d.path(up("M-.8,0 L-.8,-.85 L.8,-.85 L.8,0 Z", x, y, s), d.mat("#f1dcae", 0.4, 0.8), OUTLINE, 5)
    d.path(up("M-.25,0 L-.25,-.5 C-.25,-.62 .25,-.62 .25,-.5 L.25,0 Z", x, y, s), d.mat("#8a5a32"), OUTLINE, 4)
    d.path(rrect(x + s * 0.38, y - s * 0.68, s * 0.28, s * 0.26, 4), "#7ac8f0", OUTLINE, 4)
    d.path(up("M-1,-.8 L0,-1.6 L1,-.8 Z", x, y, s), d.mat(roof, 0.4, 0.6), OUTLINE, 6)
    d.path(rrect(x + s * 0.42, y - s * 1.55, s * 0.2, s * 0.42, 3), d.mat("#b0a090"), OUTLINE, 4)
    d.line(up("M-.7,-.88 L-.05,-1.42", x, y, s), tint(roof, 0.5), 5, 0.7)


def river(d, x0, x1):
    """A river that runs across the tile from top to bottom between x0 and x1."""
    pts_l = [(x0 + 28 * math.sin(k * 0.9) + (k - 7) * 6, k * 100) for k in range(15)]
    pts_r = [(x1 + 24 * math.sin(k * 0.9 + 1) + (k - 7) * 6, k * 100) for k in range(15)]
    d.path(poly(pts_l + list(reversed(pts_r))), "#4a8a3a", OUTLINE, 6)
    inner_l = [(px + 10, py) for px, py in pts_l]
    inner_r = [(px - 10, py) for px, py in pts_r]
    d.path(poly(inner_l + list(reversed(inner_r))), d.lin([(0, "#6cc4f0"), (100, "#3a90d8")], 0, 0, 100, 0))
    for k in range(1, 14, 2):
        yy = k * 100 + 30
        cx = (pts_l[k][0] + pts_r[k][0]) / 2
        d.line("M%s,%s C%s,%s %s,%s %s,%s" % (cx - 40, yy, cx - 15, yy - 10, cx + 15, yy - 10, cx + 40, yy),
               "#ffffff", 5, 0.55)


WOOD_PLANK = "#c88a52"

DRAW = {"tree": tree, "pine": pine, "bush": bush, "rock": rock, "flowers": flowers, "tuft": tuft,
        "stump": stump, "pond": pond, "cliff": cliff, "house": house, "pebbles": pebbles, "spire": spire,
        "mushrooms": mushrooms, "fence": fence, "reeds": reeds}
# half width and height of each drawing, as factors of its size
EXTENT = {"tree": (0.78, 1.45), "pine": (0.52, 1.75), "bush": (1.05, 0.75), "rock": (1.0, 0.9),
          "flowers": (0.8, 0.5), "tuft": (0.55, 1.0), "stump": (0.7, 0.75), "pond": (1.3, 0.7),
          "cliff": (1.3, 1.75), "house": (1.05, 1.65), "pebbles": (1.05, 0.8), "spire": (0.6, 2.1),
          "mushrooms": (0.85, 0.75), "fence": (1.1, 0.9), "reeds": (0.6, 1.5)}

# what grows on each kind of tile, with weights
FLORA = {
    "common": [("tree", 5), ("pine", 2), ("bush", 3), ("flowers", 4), ("rock", 1), ("stump", 1), ("house", 1),
               ("mushrooms", 2), ("fence", 1)],
    "water": [("tree", 4), ("bush", 3), ("flowers", 2), ("pond", 2), ("reeds", 3), ("rock", 1), ("pine", 1)],
    "rocks": [("rock", 4), ("pebbles", 3), ("cliff", 3), ("spire", 2), ("pine", 3), ("bush", 1), ("stump", 1)],
}
SIZES = {"tree": (70, 95), "pine": (80, 110), "bush": (30, 42), "rock": (26, 48), "flowers": (22, 30),
         "tuft": (18, 26), "stump": (24, 30), "pond": (70, 95), "cliff": (70, 100), "house": (52, 62),
         "pebbles": (26, 36), "spire": (55, 75), "mushrooms": (20, 26), "fence": (40, 50), "reeds": (30, 40)}
RIVER = {"water": (1130, 1270)}     # the water tile's river, in tile x


def place(kind, seed):
    """Decorations of one tile: (name, x, y, size, half width, tone), far ones first."""
    rnd = random.Random(seed)
    items = []
    names = [n for n, w in FLORA[kind] for _ in range(w)]
    tries = 0
    while len(items) < 64 and tries < 5000:
        tries += 1
        name = rnd.choice(names)
        s = rnd.uniform(*SIZES[name])
        hw, h = EXTENT[name][0] * s, EXTENT[name][1] * s
        x = rnd.uniform(SEAM + hw, TILE_W - SEAM - hw)
        y = rnd.uniform(60 + h, PIECE_H - 30)
        if kind in RIVER and RIVER[kind][0] - hw - 50 < x < RIVER[kind][1] + hw + 50:
            continue
        if not clear_of_path(kind, x, y, hw, h, 14):
            continue
        if any(abs(x - ix) < hw + ihw + 6 and y - h - 6 < iy and iy - ih - 6 < y
               for _, ix, iy, _, ihw, ih, _ in items):
            continue
        items.append((name, x, y, s, hw, h, rnd.randrange(9)))
    for _ in range(110):      # grass tufts fill the gaps
        s = rnd.uniform(16, 24)
        x = rnd.uniform(SEAM + 20, TILE_W - SEAM - 20)
        y = rnd.uniform(40, PIECE_H - 10)
        if clear_of_path(kind, x, y, s * 0.6, s, 4) and not (kind in RIVER and RIVER[kind][0] - 60 < x < RIVER[kind][1] + 60):
            items.append(("tuft", x, y, s, s * 0.6, s, rnd.randrange(9)))
    items.sort(key=lambda it: it[2])       # far (top) first
    return items


def place_patches(kind, seed):
    rnd = random.Random(seed * 31)
    out = []
    for _ in range(14):
        s = rnd.uniform(90, 170)
        x = rnd.uniform(SEAM + s * 1.15, TILE_W - SEAM - s * 1.15)
        out.append((x, rnd.uniform(40, PIECE_H - 40), s))
    return out


# ------------------------------------------------------------------ a piece

def ground(d):
    d.rect(-2, -2, PIECE_W + 4, PIECE_H + 4, 0, d.lin([(0, GRASS_TOP), (100, GRASS_BOTTOM)]))
    # soft lighter patches in even bands so they continue across every seam
    for k, y in enumerate((260, 720, 1160)):
        d.rect(-2, y, PIECE_W + 4, 90, 0, d.lin([(0, "#ffffff", 0), (50, "#ffffff", 0.06), (100, "#ffffff", 0)]))


def draw_path(d, kind, ox):
    # butt ends just past the canvas: the neighbour draws the same strip on, so the
    # pieces meet without a cap showing
    pts = [(x - ox, y) for x, y in path_points(kind, ox - 60, ox + PIECE_W + 60)]
    line = poly(pts, close=False)
    d.path(line, "none", "#2e5a22", 84, 0.25, cap="butt")
    d.path(line, "none", OUTLINE, 70, cap="butt")
    d.path(line, "none", DIRT_EDGE, 62, cap="butt")
    d.path(line, "none", DIRT, 48, cap="butt")
    d.path(poly([(x, y - 8) for x, y in pts], close=False), "none", tint(DIRT, 0.45), 14, 0.6, cap="butt")
    # pebbles along the path, at fixed tile x so neighbours agree
    for tx in range(int(ox) - 120, int(ox) + PIECE_W + 120, 46):
        if tx % 92:
            continue
        if not (20 < tx < TILE_W - 20):
            continue
        y = path_y(kind, tx)
        d.ellipse(tx - ox + 8, y + 12 * (1 if (tx // 92) % 2 else -1), 7, 5, shade(DIRT, 0.8), OUTLINE, 2.5)


def piece(kind, index, items, patches):
    d = Doc(PIECE_W, PIECE_H)
    ox = index * PIECE_W
    ground(d)
    with d.group("translate(%s 0)" % -ox):
        for x, y, s in patches:
            if x + s * 1.2 > ox and x - s * 1.2 < ox + PIECE_W:
                patch(d, x, y, s, kind)
        if kind in RIVER:
            river(d, *RIVER[kind])
        # decorations behind the path (above it on screen) first
        for name, x, y, s, hw, h, tone in items:
            if x + hw + 20 < ox or x - hw - 20 > ox + PIECE_W or y > path_y(kind, x):
                continue
            DRAW[name](d, x, y, s, tone)
    draw_path(d, kind, ox)
    if kind in RIVER:
        with d.group("translate(%s 0)" % -ox):
            bridge(d, kind, *RIVER[kind])
    with d.group("translate(%s 0)" % -ox):
        for name, x, y, s, hw, h, tone in items:
            if x + hw + 20 < ox or x - hw - 20 > ox + PIECE_W or y <= path_y(kind, x):
                continue
            DRAW[name](d, x, y, s, tone)
    name = {"common": "WoodlandsCommon", "water": "WoodlandsWater", "rocks": "WoodlandsRocks"}[kind]
    d.write("ui/campaign_map/tiles/%s_%d" % (kind, index),
            "%s_%d: piece %d of 3 of a map tile, 6.4 x 14 world units" % (name, index, index))


def bridge(d, kind, x0, x1):
    """The bridge that carries the path over the river, drawn over the path."""
    cx = (x0 + x1) / 2
    y = path_y(kind, cx)
    span = (x1 - x0) + 70
    d.path(rrect(cx - span / 2, y - 40, span, 80, 14), shade(WOOD_PLANK, 0.55), OUTLINE, 6)
    for k in range(int(span // 34)):
        px = cx - span / 2 + 6 + k * 34
        d.path(rrect(px, y - 36, 28, 72, 6), d.mat(WOOD_PLANK, 0.4, 0.7), OUTLINE, 3.5)
    for side in (-1, 1):
        yy = y + side * 44
        d.line("M%s,%s L%s,%s" % (cx - span / 2 - 6, yy, cx + span / 2 + 6, yy), OUTLINE, 13)
        d.line("M%s,%s L%s,%s" % (cx - span / 2 - 6, yy, cx + span / 2 + 6, yy), "#a0643a", 6)
        for px in (cx - span / 2, cx, cx + span / 2):
            d.circle(px, yy, 11, d.mat("#a0643a"), OUTLINE, 4)


def tiles():
    for seed, kind in enumerate(("common", "water", "rocks")):
        items = place(kind, 11 + seed * 7)
        patches = place_patches(kind, 11 + seed * 7)
        for index in range(3):
            piece(kind, index, items, patches)


# ------------------------------------------------------------------ flags
# 220 x 280; the pole's foot (the flag's pivot) at (70, 262): pivot (0.318, 0.064).
# The level number goes on the banner, centred at (138, 96), in a box 92 x 64.

FLAG_STATES = {
    "completed": ("#3a8ee8", "#f4c22e", "#8a5a32"),
    "active": ("#e8453a", "#ffe066", "#8a5a32"),
    "locked": ("#9a9690", "#c8c2b8", "#6e655c"),
}
BOSS_STATES = {
    "completed": ("#8a4ad8", "#f4c22e", "#4a3428"),
    "active": ("#c81e28", "#ffcf3a", "#3a2a22"),
    "locked": ("#6e6a66", "#a8a29a", "#4a4440"),
}


def flag(name, cloth, trim, pole, boss=False):
    d = Doc(220, 280)
    fx, fy = 70, 262
    d.ellipse(fx + 12, fy, 52, 13, "#1a3a10", opacity=0.3)
    # stone base
    d.path(up("M-.9,0 C-.95,-.35 -.6,-.55 0,-.55 C.6,-.55 .95,-.35 .9,0 C.6,.2 -.6,.2 -.9,0 Z", fx, fy - 4, 40),
           d.mat("#b3ada2", 0.45, 0.62), OUTLINE, 5)
    d.line(up("M-.6,-.32 C-.3,-.45 .1,-.46 .35,-.4", fx, fy - 4, 40), "#ffffff", 4, 0.55)
    # pole
    d.path(rrect(fx - 8, 30, 16, fy - 44, 7), d.mat(pole, 0.45, 0.6), OUTLINE, 5)
    d.line("M%s,%s L%s,%s" % (fx - 3, 44, fx - 3, fy - 40), "#ffffff", 3, 0.4)
    # banner: a swallow-tailed cloth with a wave
    top, bottom, right = 40, 158, 206
    banner = ("M%s,%s C%s,%s %s,%s %s,%s L%s,%s L%s,%s C%s,%s %s,%s %s,%s Z" % (
        fx + 6, top, fx + 50, top - 12, right - 50, top + 14, right, top + 2,
        right - 26, (top + bottom) / 2 + 4, right, bottom + 4,
        right - 50, bottom + 16, fx + 50, bottom - 10, fx + 6, bottom))
    drop(d, banner, dy=6, opacity=0.25)
    d.path(banner, d.mat(cloth, 0.4, 0.62), OUTLINE, 6)
    inner = ("M%s,%s C%s,%s %s,%s %s,%s L%s,%s L%s,%s C%s,%s %s,%s %s,%s Z" % (
        fx + 16, top + 12, fx + 54, top + 2, right - 60, top + 24, right - 28, top + 16,
        right - 48, (top + bottom) / 2 + 4, right - 28, bottom - 8,
        right - 60, bottom + 2, fx + 54, bottom - 20, fx + 16, bottom - 12))
    d.path(inner, "none", trim, 5, 0.95)
    d.line("M%s,%s C%s,%s %s,%s %s,%s" % (fx + 14, top + 6, fx + 50, top - 4, right - 60, top + 18, right - 20,
                                          top + 8), "#ffffff", 4, 0.45)
    # the number's medallion
    d.circle(138, 98, 38, shade(cloth, 0.62), OUTLINE, 5)
    d.circle(138, 96, 34, d.mat(shade(cloth, 0.8), 0.3, 0.7), trim, 4)
    # pole top
    if boss:
        for sx in (-1, 1):
            d.path(up("M0,0 C.4,-.2 .8,-.7 .7,-1.4 C.55,-.95 .3,-.65 -.05,-.55 Z", fx + sx * 6, 34, 19 * sx, 19),
                   d.mat("#f1e6d0", 0.5, 0.6), OUTLINE, 4)
        skull(d, fx, 32, 15, sw=3.5)
    else:
        d.circle(fx, 28, 12, d.mat(trim, 0.5, 0.6), OUTLINE, 4.5)
    d.write("ui/campaign_map/flag_%s%s" % ("boss_" if boss else "", name),
            "level flag; pivot (0.318, 0.064) at the pole's foot; number centred at (138, 96) in 92 x 64")


def active_marker():
    d = Doc(120, 140)
    glow(d, 60, 58, 56, "#fff3a0", 0.6)
    arrow = up("M-.38,-.9 L.38,-.9 L.38,-.15 L.78,-.15 L0,.8 L-.78,-.15 L-.38,-.15 Z", 60, 66, 54)
    drop(d, arrow, dy=6, opacity=0.3)
    d.path(arrow, d.mat("#ffcc22", 0.6, 0.62), OUTLINE, 6)
    d.line(up("M-.2,-.75 L-.2,-.2", 60, 66, 54), "#ffffff", 5, 0.8)
    d.write("ui/campaign_map/active_marker", "bobs above the active flag; pivot (0.5, 0.0) at the arrow's tip")


def active_ring():
    d = Doc(240, 96)
    d.ellipse(120, 48, 114, 42, d.rad([(0, "#fff3a0", 0), (55, "#fff3a0", 0.1), (78, "#ffe066", 0.75),
                                       (92, "#ffb020", 0.4), (100, "#ffb020", 0)]))
    d.write("ui/campaign_map/active_ring", "glow on the ground around the active flag's foot; pivot (0.5, 0.5)")


def boss_plate():
    d = Doc(240, 80)
    shape = rrect(8, 6, 224, 62, 22)
    drop(d, shape, dy=6)
    d.path(shape, d.mat("#c81e28", 0.35, 0.6), OUTLINE, 6)
    d.path(rrect(16, 12, 208, 50, 17), "none", "#ffcf3a", 4, 0.9)
    d.path(rrect(30, 15, 180, 10, 5), "#ffffff", opacity=0.25)
    d.write("ui/campaign_map/boss_plate", "the boss label under a boss flag; text box 200 x 44 at the middle")


# ------------------------------------------------------------------ level selector, menu

def swords():
    d = Doc(240, 240)
    glow(d, 120, 120, 112, "#fff3b0", 0.55)
    for flip in (1, -1):
        with d.group("translate(120 120) scale(%s 1) rotate(-45)" % flip):
            blade = "M-9,-100 L0,-116 L9,-100 L9,34 L-9,34 Z"
            drop(d, blade, dy=5, opacity=0.25)
            d.path(blade, d.lin([(0, "#ffffff"), (45, "#c8d2dc"), (100, "#7a8694")], 0, 0, 100, 0), OUTLINE, 5)
            d.line("M0,-104 L0,28", "#8a96a4", 3)
            d.path(rrect(-34, 32, 68, 16, 7), d.mat("#f4c22e", 0.55, 0.6), OUTLINE, 5)
            d.path(rrect(-8, 46, 16, 46, 5), d.mat("#8a4a2a", 0.4, 0.6), OUTLINE, 5)
            d.circle(0, 100, 12, d.mat("#f4c22e", 0.55, 0.6), OUTLINE, 5)
    d.write("ui/campaign_map/selector_swords", "level selector of a common level")


def boss_emblem():
    d = Doc(240, 240)
    glow(d, 120, 124, 114, "#ff8a5a", 0.55)
    for sx in (-1, 1):
        d.path(up("M0,0 C.55,-.1 1.1,-.6 1.05,-1.5 C.8,-.95 .45,-.7 -.05,-.62 Z", 120 + sx * 50, 100, 50 * sx, 50),
               d.mat("#f1e6d0", 0.5, 0.6), OUTLINE, 6)
    skull(d, 120, 130, 66, sw=7)
    # a crown on top
    crown = up("M-1,0 L-1,-.75 L-.5,-.35 L0,-1 L.5,-.35 L1,-.75 L1,0 Z", 120, 70, 46)
    d.path(crown, d.mat("#ffcc22", 0.55, 0.6), OUTLINE, 6)
    for dx in (-46, 0, 46):
        d.circle(120 + dx, 70 - (46 if dx == 0 else 35), 7, "#e8246e", OUTLINE, 3.5)
    d.ellipse(96, 128, 14, 16, "#ff4a2a")
    d.ellipse(144, 128, 14, 16, "#ff4a2a")
    d.circle(100, 124, 4, "#fff3a0")
    d.circle(148, 124, 4, "#fff3a0")
    d.write("ui/campaign_map/selector_boss", "level selector of a boss level")


def world_map_icon():
    d = Doc(128, 128)
    shape = up("M-.9,-.7 L-.3,-.9 L.3,-.7 L.9,-.9 L.9,.7 L.3,.9 L-.3,.7 L-.9,.9 Z", 64, 64, 52)
    drop(d, shape, dy=6)
    d.path(shape, d.mat("#f7e6c3", 0.5, 0.75), OUTLINE, 6)
    d.path(up("M-.3,-.9 L-.3,.7 L.3,.9 L.3,-.7 Z", 64, 64, 52), "#e0c08a", OUTLINE, 4)
    d.path(up("M-.8,.1 C-.55,-.2 -.4,-.45 -.55,-.6 M.05,-.45 C.3,-.55 .5,-.35 .75,-.5", 64, 64, 52), "none",
           "#5aa648", 6)
    d.line(up("M-.65,.5 C-.35,.2 -.05,.45 .15,.15 C.3,-.05 .45,.1 .6,-.1", 64, 64, 52), "#c8453a", 4.5)
    d.path(star(64 + 0.62 * 52, 64 - 0.16 * 52, 10, 4.5), "#ffcc22", OUTLINE, 3)
    d.write("ui/campaign_map/icon_world_map", "the campaign menu's world-map button")


def build():
    tiles()
    for name, (cloth, trim, pole) in FLAG_STATES.items():
        flag(name, cloth, trim, pole)
    for name, (cloth, trim, pole) in BOSS_STATES.items():
        flag(name, cloth, trim, pole, boss=True)
    active_marker()
    active_ring()
    boss_plate()
    swords()
    boss_emblem()
    world_map_icon()
