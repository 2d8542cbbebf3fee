"""Drawing kit for the screens' art: one SVG document, shapes and the shared looks.

Every sprite of assets/sprites/ui/<screen>/ and the inventory icons are laid out with
these pieces, so buttons, plates, stars and frames look alike on every screen.
Only what nanosvg (SDL_image) rasterizes is written: paths, rects, circles, ellipses,
groups with transforms and percentage gradients in <defs>.
"""
import math
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from svgkit import OUTLINE, document, num, shade, tint  # noqa: E402,F401

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", "..", ".."))
SPRITES = os.path.join(ROOT, "assets", "sprites")

GOLD = "#f4c22e"
CREAM = "#f7e6c3"
RIM = "#c79a5e"
WOOD = "#a0643a"
STEEL = "#9aa4b0"
SKY = "#6fb8f0"

# The rank colours of the item catalogue, as the frames show them.
RANKS = [("common", "#c8ced6"), ("uncommon", "#5fd068"), ("rare", "#4aa3ff"),
         ("mythic", "#b562ff"), ("legendary", "#ffa53a"), ("immortal", "#ff4b4b")]

written = []


class Doc:
    """One SVG file of w x h units; shapes go into the body in drawing order."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs, self.body = [], []
        self._ids = {}
        self._stack = []

    # ---- gradients
    def _gid(self, key, make):
        if key not in self._ids:
            gid = "g%d" % len(self._ids)
            self._ids[key] = gid
            self.defs.append(make(gid))
        return "url(#%s)" % self._ids[key]

    @staticmethod
    def _stops(stops):
        out = []
        for s in stops:
            off, col = s[0], s[1]
            op = s[2] if len(s) > 2 else None
            out.append('<stop offset="%s%%" stop-color="%s"%s/>'
                       % (num(off), col, "" if op is None else ' stop-opacity="%s"' % num_op(op)))
        return "".join(out)

    def lin(self, stops, x1=0, y1=0, x2=0, y2=100):
        """Linear gradient over the shape's box; coordinates in percent."""
        key = ("l", tuple(map(tuple, stops)), x1, y1, x2, y2)
        return self._gid(key, lambda gid: '<linearGradient id="%s" x1="%s%%" y1="%s%%" x2="%s%%" y2="%s%%">%s'
                         '</linearGradient>' % (gid, num(x1), num(y1), num(x2), num(y2), self._stops(stops)))

    def rad(self, stops, cx=50, cy=50, r=50):
        key = ("r", tuple(map(tuple, stops)), cx, cy, r)
        return self._gid(key, lambda gid: '<radialGradient id="%s" cx="%s%%" cy="%s%%" r="%s%%">%s'
                         '</radialGradient>' % (gid, num(cx), num(cy), num(r), self._stops(stops)))

    def mat(self, base, light=0.42, dark=0.62, vertical=False):
        """The house material: light from the top-left, base in the middle, warm shadow."""
        x2, y2 = (0, 100) if vertical else (100, 100)
        return self.lin([(0, tint(base, light)), (48, base), (100, shade(base, dark))], 0, 0, x2, y2)

    def vmat(self, base, light=0.45, dark=0.66):
        return self.mat(base, light, dark, vertical=True)

    # ---- shapes
    def add(self, s):
        (self._stack[-1] if self._stack else self.body).append(s)

    def _paint(self, fill, stroke, sw, opacity, extra, cap="round"):
        s = ' fill="%s"' % fill
        if stroke:
            s += ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="%s"' % (stroke, num(sw), cap)
        if opacity is not None and opacity < 1:
            s += ' opacity="%s"' % num_op(opacity)
        return s + extra

    def path(self, d, fill="none", stroke=None, sw=6, opacity=None, extra="", cap="round"):
        self.add('<path d="%s"%s/>' % (d, self._paint(fill, stroke, sw, opacity, extra, cap)))

    def line(self, d, color, sw=4, opacity=None):
        self.path(d, "none", color, sw, opacity)

    def rect(self, x, y, w, h, rx=0, fill="none", stroke=None, sw=6, opacity=None):
        r = ' rx="%s"' % num(rx) if rx else ""
        self.add('<rect x="%s" y="%s" width="%s" height="%s"%s%s/>'
                 % (num(x), num(y), num(w), num(h), r, self._paint(fill, stroke, sw, opacity, "")))

    def circle(self, cx, cy, r, fill="none", stroke=None, sw=6, opacity=None):
        self.add('<circle cx="%s" cy="%s" r="%s"%s/>' % (num(cx), num(cy), num(r),
                                                         self._paint(fill, stroke, sw, opacity, "")))

    def ellipse(self, cx, cy, rx, ry, fill="none", stroke=None, sw=6, opacity=None):
        self.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s"%s/>'
                 % (num(cx), num(cy), num(rx), num(ry), self._paint(fill, stroke, sw, opacity, "")))

    def group(self, transform="", opacity=None):
        return _Group(self, transform, opacity)

    # ---- output
    def svg(self, comment=None):
        return document(self.w, self.h, self.defs, self.body, comment)

    def write(self, rel, comment=None):
        """Writes assets/sprites/<rel>.svg."""
        path = os.path.join(SPRITES, rel + ".svg")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(self.svg(comment))
        written.append(rel)


class _Group:
    def __init__(self, doc, transform, opacity):
        self.doc, self.transform, self.opacity = doc, transform, opacity

    def __enter__(self):
        self.doc._stack.append([])
        return self.doc

    def __exit__(self, *exc):
        inner = self.doc._stack.pop()
        attrs = ' transform="%s"' % self.transform if self.transform else ""
        if self.opacity is not None:
            attrs += ' opacity="%s"' % num_op(self.opacity)
        self.doc.add("<g%s>%s</g>" % (attrs, "".join(inner)))


def num_op(v):
    return ("%.2f" % v).rstrip("0").rstrip(".")


# ------------------------------------------------------------------ path helpers

def rrect(x, y, w, h, r):
    r = min(r, w / 2.0, h / 2.0)
    return ("M%s,%s H%s A%s,%s 0 0 1 %s,%s V%s A%s,%s 0 0 1 %s,%s H%s A%s,%s 0 0 1 %s,%s V%s "
            "A%s,%s 0 0 1 %s,%s Z" % (
                num(x + r), num(y), num(x + w - r), num(r), num(r), num(x + w), num(y + r), num(y + h - r),
                num(r), num(r), num(x + w - r), num(y + h), num(x + r), num(r), num(r), num(x), num(y + h - r),
                num(y + r), num(r), num(r), num(x + r), num(y)))


def poly(points, close=True):
    d = "M" + " L".join("%s,%s" % (num(x), num(y)) for x, y in points)
    return d + (" Z" if close else "")


def up(cmds, cx, cy, s, sy=None):
    """A path written in unit coordinates, moved to (cx, cy) and scaled by s (sy: y scale).

    Every command takes x,y pairs, except A (rx ry rotation large sweep x y); no H or V.
    """
    sy = s if sy is None else sy
    tokens = re.findall(r"[A-Za-z]|-?\d*\.?\d+(?:e-?\d+)?", cmds)
    out, i, cmd = [], 0, None
    while i < len(tokens):
        t = tokens[i]
        if t.isalpha():
            cmd = t
            out.append(t)
            i += 1
            continue
        if cmd in "Aa":
            rx, ry, rot, large, sweep, x, y = tokens[i:i + 7]
            out.append("%s,%s %s %s %s %s,%s" % (num(float(rx) * s), num(float(ry) * sy), rot, large, sweep,
                                                 num(cx + float(x) * s), num(cy + float(y) * sy)))
            i += 7
        else:
            x, y = float(tokens[i]), float(tokens[i + 1])
            out.append("%s,%s" % (num(cx + x * s), num(cy + y * sy)))
            i += 2
    return " ".join(out)


def star_points(cx, cy, ro, ri, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        a = math.radians(rot + i * 180.0 / n)
        r = ro if i % 2 == 0 else ri
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def star(cx, cy, ro, ri=None, n=5, rot=-90):
    return poly(star_points(cx, cy, ro, ri if ri is not None else ro * 0.48, n, rot))


def ngon(cx, cy, r, n, rot=-90):
    return poly([(cx + r * math.cos(math.radians(rot + 360.0 * i / n)),
                  cy + r * math.sin(math.radians(rot + 360.0 * i / n))) for i in range(n)])


def arc_point(cx, cy, r, deg):
    a = math.radians(deg)
    return cx + r * math.cos(a), cy + r * math.sin(a)


def heart_path(cx, cy, s):
    """A heart about 2s wide, its dip at (cx, cy - 0.55 s), its tip at (cx, cy + s)."""
    return ("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
        num(cx), num(cy + s),
        num(cx - 0.35 * s), num(cy + 0.72 * s), num(cx - s), num(cy + 0.3 * s), num(cx - s), num(cy - 0.28 * s),
        num(cx - s), num(cy - 0.86 * s), num(cx - 0.3 * s), num(cy - 1.08 * s), num(cx), num(cy - 0.55 * s),
        num(cx + 0.3 * s), num(cy - 1.08 * s), num(cx + s), num(cy - 0.86 * s), num(cx + s), num(cy - 0.28 * s),
        num(cx + s), num(cy + 0.3 * s), num(cx + 0.35 * s), num(cy + 0.72 * s), num(cx), num(cy + s)))


def rays_path(cx, cy, r0, r1, n, width_deg, rot=0, widths=None, lengths=None):
    """n wedges from radius r0 out to r1 around (cx, cy), each width_deg wide at its end.

    widths and lengths (cycled) vary the rays by factors of width_deg and r1."""
    parts = []
    for i in range(n):
        a = rot + 360.0 * i / n
        w = width_deg * (widths[i % len(widths)] if widths else 1.0)
        r = r1 * (lengths[i % len(lengths)] if lengths else 1.0)
        p0 = arc_point(cx, cy, r0, a)
        p1 = arc_point(cx, cy, r, a - w / 2)
        p2 = arc_point(cx, cy, r, a + w / 2)
        parts.append(poly([p0, p1, p2]))
    return " ".join(parts)


# ------------------------------------------------------------------ shared looks

def drop(d, shape_d, dy=8, opacity=0.3):
    """The soft contact shadow every chunky element casts down-right."""
    with d.group("translate(2 %s)" % num(dy), opacity):
        d.path(shape_d, OUTLINE)


def plate(d, x, y, w, h, r, base, lip=9, sw=6, gloss=True, shadow=True, outline=OUTLINE):
    """A chunky button plate: drop shadow, a darker lip under the face, a lit face, gloss."""
    if shadow:
        drop(d, rrect(x, y + lip, w, h - lip, r), dy=5)
    if lip:
        d.path(rrect(x, y + lip, w, h - lip, r), shade(base, 0.55), outline, sw)
    face = rrect(x, y, w, h - lip, r)
    d.path(face, d.lin([(0, tint(base, 0.45)), (52, base), (100, shade(base, 0.78))]), outline, sw)
    if gloss:
        gh = max(6, (h - lip) * 0.24)
        d.path(rrect(x + r * 0.6, y + sw + 2, w - r * 1.2, gh, gh / 2), "#ffffff", opacity=0.34)
    d.line("M%s,%s H%s" % (num(x + r * 0.8), num(y + h - lip - sw - 3), num(x + w - r * 0.8)),
           shade(base, 0.7), 4, 0.5)


def panel(d, x, y, w, h, r, face=CREAM, rim=RIM, sw=7):
    """The cream window panel with its tan rim (the settings window's look)."""
    drop(d, rrect(x, y, w, h, r), dy=8)
    d.path(rrect(x, y, w, h, r), d.vmat(rim, 0.2, 0.8), OUTLINE, sw)
    inset = sw + 1
    d.path(rrect(x + inset, y + inset, w - 2 * inset, h - 2 * inset, r - inset * 0.8),
           d.lin([(0, tint(face, 0.6)), (50, face), (100, shade(face, 0.92))]))
    d.path(rrect(x + inset + 5, y + inset + 4, w - 2 * inset - 10, h - 2 * inset - 8, r - inset),
           "none", "#ffffff", 3, 0.7)


def dark_plate(d, x, y, w, h, r, opacity=0.72, rim="#f1dcae", gloss=True):
    """A dark translucent plate for texts and buttons over the field."""
    d.path(rrect(x, y + 4, w, h, r), OUTLINE, opacity=0.25)
    d.path(rrect(x, y, w, h, r), "#1c140f", opacity=opacity)
    d.path(rrect(x + 3, y + 3, w - 6, h - 6, r - 3), "none", rim, 3, 0.5)
    if gloss:
        d.path(rrect(x + r * 0.6, y + 6, w - r * 1.2, 8, 4), "#ffffff", opacity=0.12)


def gold_material(d):
    return d.mat(GOLD, 0.6, 0.6)


def star_shape(d, cx, cy, ro, filled=True, sw=None, rot=-90):
    """The reward star: gold with a lit facet, or an empty dark socket."""
    sw = sw if sw is not None else max(2, ro * 0.12)
    pts = star_points(cx, cy, ro, ro * 0.5, 5, rot)
    shape = poly(pts)
    if filled:
        drop(d, shape, dy=ro * 0.08, opacity=0.25)
        d.path(shape, d.mat("#ffcc22", 0.6, 0.72), OUTLINE, sw)
        # facets: the upper-left half lit, a line from the centre to each point
        inner = poly([(cx, cy)] + [pts[8], pts[9], pts[0]])
        d.path(inner, "#fff6c0", opacity=0.55)
        d.path(poly(star_points(cx, cy + ro * 0.04, ro * 0.55, ro * 0.27, 5, rot)), "#fff1a0", opacity=0.35)
        d.line("M%s,%s L%s,%s" % (num(cx - ro * 0.3), num(cy - ro * 0.22), num(cx - ro * 0.12), num(cy - ro * 0.62)),
               "#ffffff", max(1.5, ro * 0.09), 0.9)
    else:
        d.path(shape, d.lin([(0, "#3a2a20"), (100, "#5a4636")]), OUTLINE, sw)
        d.path(poly(star_points(cx, cy + ro * 0.06, ro * 0.7, ro * 0.35, 5, rot)), "#2a1c14", opacity=0.6)
    return shape


def coin(d, cx, cy, r, sw=None):
    sw = sw if sw is not None else max(2, r * 0.13)
    d.circle(cx, cy + r * 0.12, r, shade(GOLD, 0.5), OUTLINE, sw)
    d.circle(cx, cy, r, d.mat(GOLD, 0.6, 0.6), OUTLINE, sw)
    d.circle(cx, cy, r * 0.68, "none", shade(GOLD, 0.62), max(1.2, r * 0.1))
    d.path(star(cx, cy + r * 0.02, r * 0.42, r * 0.2), "#fff6c8", shade(GOLD, 0.62), max(1, r * 0.06))
    d.line("M%s,%s C%s,%s %s,%s %s,%s" % (num(cx - r * 0.62), num(cy - r * 0.35), num(cx - r * 0.5), num(cy - r * 0.62),
                                          num(cx - r * 0.3), num(cy - r * 0.75), num(cx - r * 0.08), num(cy - r * 0.8)),
           "#ffffff", max(1.2, r * 0.1))


def gem(d, cx, cy, s, base="#e8246e", sw=None):
    """A cut jewel about 2s wide (the jewels currency)."""
    sw = sw if sw is not None else max(2, s * 0.12)
    top, mid, bot = cy - s * 0.62, cy - s * 0.15, cy + s * 0.95
    outline = poly([(cx - s * 0.55, top), (cx + s * 0.55, top), (cx + s, mid), (cx, bot), (cx - s, mid)])
    drop(d, outline, dy=s * 0.1, opacity=0.25)
    d.path(outline, d.mat(base, 0.55, 0.5), OUTLINE, sw)
    facet = shade(base, 0.55)
    d.line(poly([(cx - s, mid), (cx + s, mid)], close=False), facet, sw * 0.5)
    d.line(poly([(cx - s * 0.55, top), (cx - s * 0.3, mid), (cx, bot), (cx + s * 0.3, mid), (cx + s * 0.55, top)],
                close=False), facet, sw * 0.45)
    d.line(poly([(cx - s * 0.3, mid), (cx, top), (cx + s * 0.3, mid)], close=False), facet, sw * 0.45)
    d.path(poly([(cx - s * 0.5, top + s * 0.1), (cx - s * 0.32, mid - s * 0.04), (cx - s * 0.82, mid - s * 0.04)]),
           "#ffffff", opacity=0.7)


def lightning(d, cx, cy, s, sw=None):
    sw = sw if sw is not None else max(2, s * 0.12)
    pts = [(0.2, -1), (-0.62, 0.12), (-0.05, 0.12), (-0.22, 1), (0.66, -0.18), (0.08, -0.18)]
    shape = poly([(cx + x * s, cy + y * s) for x, y in pts])
    drop(d, shape, dy=s * 0.08, opacity=0.25)
    d.path(shape, d.mat("#ffd22e", 0.65, 0.62), OUTLINE, sw)
    d.line("M%s,%s L%s,%s" % (num(cx + 0.06 * s), num(cy - 0.72 * s), num(cx - 0.34 * s), num(cy - 0.06 * s)),
           "#ffffff", sw * 0.7)


def padlock(d, cx, cy, s, body="#f4c22e"):
    """A padlock about 2s tall, centred on its body."""
    sw = max(2, s * 0.14)
    d.path("M%s,%s V%s A%s,%s 0 0 1 %s,%s V%s" % (
        num(cx - s * 0.5), num(cy), num(cy - s * 0.45), num(s * 0.5), num(s * 0.5), num(cx + s * 0.5),
        num(cy - s * 0.45), num(cy)), "none", OUTLINE, s * 0.42)
    d.path("M%s,%s V%s A%s,%s 0 0 1 %s,%s V%s" % (
        num(cx - s * 0.5), num(cy), num(cy - s * 0.45), num(s * 0.5), num(s * 0.5), num(cx + s * 0.5),
        num(cy - s * 0.45), num(cy)), "none", d.lin([(0, "#eef2f6"), (100, "#8a949e")], 0, 0, 100, 0), s * 0.2)
    box = rrect(cx - s * 0.8, cy - s * 0.1, s * 1.6, s * 1.15, s * 0.22)
    drop(d, box, dy=s * 0.1, opacity=0.25)
    d.path(box, d.mat(body, 0.55, 0.6), OUTLINE, sw)
    d.circle(cx, cy + s * 0.35, s * 0.17, OUTLINE)
    d.path(poly([(cx - s * 0.08, cy + s * 0.4), (cx + s * 0.08, cy + s * 0.4), (cx + s * 0.12, cy + s * 0.75),
                 (cx - s * 0.12, cy + s * 0.75)]), OUTLINE)
    d.line("M%s,%s H%s" % (num(cx - s * 0.55), num(cy + s * 0.06), num(cx - s * 0.1)), "#ffffff", sw * 0.6, 0.7)


def skull(d, cx, cy, s, sw=None):
    """A cartoon skull about 2s wide."""
    sw = sw if sw is not None else max(2, s * 0.12)
    head = up("M0,-1 C.6,-1 1,-.62 1,-.12 C1,.2 .85,.42 .55,.52 L.55,.78 C.55,.92 .45,1 .3,1 L-.3,1 "
              "C-.45,1 -.55,.92 -.55,.78 L-.55,.52 C-.85,.42 -1,.2 -1,-.12 C-1,-.62 -.6,-1 0,-1 Z", cx, cy, s)
    drop(d, head, dy=s * 0.08, opacity=0.25)
    d.path(head, d.mat("#eeeae0", 0.7, 0.72), OUTLINE, sw)
    d.ellipse(cx - s * 0.38, cy - s * 0.05, s * 0.24, s * 0.27, OUTLINE)
    d.ellipse(cx + s * 0.38, cy - s * 0.05, s * 0.24, s * 0.27, OUTLINE)
    d.path(up("M0,.22 L-.13,.45 L.13,.45 Z", cx, cy, s), OUTLINE)
    d.line(up("M-.22,.66 L-.22,.96 M0,.66 L0,.98 M.22,.66 L.22,.96", cx, cy, s), OUTLINE, sw * 0.6)
    d.line(up("M-.66,-.5 C-.55,-.75 -.35,-.86 -.12,-.88", cx, cy, s), "#ffffff", sw * 0.8)


def glow(d, cx, cy, r, color="#fff3b0", opacity=0.9):
    """A soft round glow that fades to nothing before its edge."""
    d.circle(cx, cy, r, d.rad([(0, color, opacity), (45, color, opacity * 0.45), (100, color, 0)]))


def ray(d, cx, cy, r, deg, width_deg, color, opacity, r0=0):
    """One light ray from (cx, cy) that fades to nothing at its tip."""
    pts = [arc_point(cx, cy, r0, deg), arc_point(cx, cy, r, deg - width_deg / 2),
           arc_point(cx, cy, r, deg + width_deg / 2)]
    xs, ys = [p[0] for p in pts], [p[1] for p in pts]
    bw, bh = max(max(xs) - min(xs), 1e-3), max(max(ys) - min(ys), 1e-3)
    tip = ((pts[1][0] + pts[2][0]) / 2, (pts[1][1] + pts[2][1]) / 2)

    def pct(p):
        return (p[0] - min(xs)) / bw * 100, (p[1] - min(ys)) / bh * 100
    (x1, y1), (x2, y2) = pct(pts[0]), pct(tip)
    d.path(poly(pts), d.lin([(0, color, opacity), (40, color, opacity * 0.5), (100, color, 0)], x1, y1, x2, y2))


def burst(d, cx, cy, r, n=16, color="#fff3b0", opacity=0.75, rot=0, width=None):
    """Light rays of uneven length and width, each fading out along its length."""
    width = width if width is not None else 360.0 / n * 0.45
    widths, lengths = [1.0, 0.62, 0.86, 0.55], [0.94, 0.72, 0.86, 0.64]
    for i in range(n):
        ray(d, cx, cy, r * lengths[i % 4], rot + 360.0 * i / n, width * widths[i % 4], color, opacity)


def sparkle(d, cx, cy, s, color="#ffffff"):
    d.path(star(cx, cy, s, s * 0.22, 4, -90), color)


_embeds = [0]


def embed(d, rel, transform=""):
    """Draws another sprite file (assets/sprites/<rel>.svg) into d, its ids renamed so
    they cannot clash, inside a group with the given transform."""
    with open(os.path.join(SPRITES, rel + ".svg")) as f:
        text = f.read()
    _embeds[0] += 1
    prefix = "e%d_" % _embeds[0]
    text = re.sub(r'id="([^"]+)"', lambda m: 'id="%s%s"' % (prefix, m.group(1)), text)
    text = re.sub(r"url\(#([^)]+)\)", lambda m: "url(#%s%s)" % (prefix, m.group(1)), text)
    text = re.sub(r"<!--.*?-->", "", text, flags=re.S)
    defs = re.findall(r"<defs>(.*?)</defs>", text, flags=re.S)
    body = re.sub(r"<defs>.*?</defs>", "", text, flags=re.S)
    body = re.sub(r"^.*?<svg[^>]*>", "", body, flags=re.S)
    body = re.sub(r"</svg>\s*$", "", body, flags=re.S)
    for block in defs:
        d.defs.append(block.strip())
    d.add('<g transform="%s">%s</g>' % (transform, " ".join(body.split())))


def chest(d, cx, cy, w, h, wood="#9a5a2e", metal=GOLD, gem=None, opened=False, inside="#fff3a0"):
    """A treasure chest about w wide and h tall, standing on y = cy + h / 2.

    opened: the lid stands back and the inside glows."""
    sw = max(3, w * 0.035)
    left, right = cx - w / 2, cx + w / 2
    seam = cy - h * 0.02          # where the lid meets the box
    bottom = cy + h / 2
    top = cy - h / 2
    d.ellipse(cx + w * 0.04, bottom, w * 0.55, h * 0.08, OUTLINE, opacity=0.28)
    band_x = (left + w * 0.2, right - w * 0.2)
    if opened:
        # the lid, seen from inside, leaning back above the box
        lid_top = top - h * 0.18
        lid = ("M%s,%s L%s,%s C%s,%s %s,%s %s,%s L%s,%s Z" % (
            num(left + w * 0.04), num(seam - h * 0.06), num(left - w * 0.02), num(lid_top + h * 0.2),
            num(left + w * 0.1), num(lid_top - h * 0.06), num(right - w * 0.1), num(lid_top - h * 0.06),
            num(right + w * 0.02), num(lid_top + h * 0.2), num(right - w * 0.04), num(seam - h * 0.06)))
        d.path(lid, d.mat(shade(wood, 0.7), 0.3, 0.6), OUTLINE, sw)
        for bx in band_x:
            d.line("M%s,%s L%s,%s" % (num(bx + (bx - cx) * 0.08), num(lid_top), num(bx), num(seam - h * 0.06)),
                   d.mat(metal, 0.5, 0.6), sw * 1.6)
        # glow pouring out
        glow(d, cx, seam - h * 0.05, w * 0.62, inside, 0.9)
        d.path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % (num(left + w * 0.06), num(seam), num(left + w * 0.14),
                                                  num(seam - h * 0.14), num(right - w * 0.14), num(seam - h * 0.14),
                                                  num(right - w * 0.06), num(seam)), shade(wood, 0.45), OUTLINE, sw)
        d.ellipse(cx, seam - h * 0.07, w * 0.34, h * 0.06, inside, opacity=0.95)
    else:
        lid = ("M%s,%s L%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s L%s,%s Z" % (
            num(left), num(seam), num(left), num(top + h * 0.16),
            num(left), num(top + h * 0.02), num(cx - w * 0.3), num(top), num(cx), num(top),
            num(cx + w * 0.3), num(top), num(right), num(top + h * 0.02), num(right), num(top + h * 0.16),
            num(right), num(seam)))
        drop(d, lid, dy=h * 0.04, opacity=0.2)
        d.path(lid, d.mat(wood, 0.4, 0.6), OUTLINE, sw)
        d.line("M%s,%s C%s,%s %s,%s %s,%s" % (num(left + w * 0.08), num(top + h * 0.14), num(left + w * 0.1),
                                              num(top + h * 0.05), num(cx - w * 0.25), num(top + h * 0.03),
                                              num(cx - w * 0.05), num(top + h * 0.03)), "#ffffff", sw * 0.8, 0.45)
        for bx in band_x:
            d.path(rrect(bx - w * 0.05, top + h * 0.005, w * 0.1, seam - top, w * 0.03), d.mat(metal, 0.55, 0.6),
                   OUTLINE, sw * 0.7)
    body = rrect(left, seam, w, bottom - seam, w * 0.04)
    d.path(body, d.mat(wood, 0.35, 0.6), OUTLINE, sw)
    for k in (1, 2):
        yy = seam + (bottom - seam) * k / 3
        d.line("M%s,%s L%s,%s" % (num(left + sw), num(yy), num(right - sw), num(yy)), shade(wood, 0.62), sw * 0.55)
    for bx in band_x:
        d.path(rrect(bx - w * 0.05, seam, w * 0.1, bottom - seam, w * 0.02), d.mat(metal, 0.55, 0.6), OUTLINE,
               sw * 0.7)
    d.path(rrect(left - w * 0.01, seam - h * 0.03, w * 1.02, h * 0.08, h * 0.03), d.mat(metal, 0.55, 0.6), OUTLINE,
           sw * 0.8)
    # the lock plate
    lp = rrect(cx - w * 0.1, seam - h * 0.04, w * 0.2, h * 0.24, w * 0.04)
    d.path(lp, d.mat(metal, 0.6, 0.6), OUTLINE, sw * 0.8)
    if gem:
        d.path(poly([(cx, seam + h * 0.0), (cx + w * 0.06, seam + h * 0.08), (cx, seam + h * 0.16),
                     (cx - w * 0.06, seam + h * 0.08)]), d.mat(gem, 0.6, 0.5), OUTLINE, sw * 0.5)
    else:
        d.circle(cx, seam + h * 0.06, w * 0.025, OUTLINE)
        d.path(poly([(cx - w * 0.012, seam + h * 0.07), (cx + w * 0.012, seam + h * 0.07),
                     (cx + w * 0.018, seam + h * 0.14), (cx - w * 0.018, seam + h * 0.14)]), OUTLINE)
    d.line("M%s,%s L%s,%s" % (num(left + w * 0.06), num(seam + h * 0.1), num(left + w * 0.06), num(bottom - h * 0.06)),
           "#ffffff", sw * 0.6, 0.3)


def gear(d, cx, cy, r, base=STEEL, teeth=8):
    sw = max(3, r * 0.1)
    pts = []
    for i in range(teeth * 4):
        a = math.radians(360.0 * i / (teeth * 4) - 90 + 360.0 / teeth / 8)
        rr = r if (i % 4) in (0, 1) else r * 0.78
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    shape = poly(pts)
    drop(d, shape, dy=r * 0.08, opacity=0.25)
    d.path(shape, d.mat(base, 0.5, 0.6), OUTLINE, sw)
    d.circle(cx, cy, r * 0.42, shade(base, 0.75), OUTLINE, sw * 0.8)
    d.circle(cx, cy, r * 0.2, "#3a3a3a", OUTLINE, sw * 0.6)
    d.line("M%s,%s A%s,%s 0 0 1 %s,%s" % (num(cx - r * 0.62), num(cy - r * 0.2), num(r * 0.65), num(r * 0.65),
                                          num(cx - r * 0.1), num(cy - r * 0.64)), "#ffffff", sw * 0.7, 0.6)


def shop_tile(d, w, h, base, header=90):
    """A shop's card: a coloured frame, a lit well for the picture, a header band."""
    card = rrect(6, 6, w - 12, h - 16, 32)
    drop(d, card, dy=8)
    d.path(card, d.vmat(shade(base, 0.75), 0.25, 0.6), OUTLINE, 7)
    well = rrect(18, header + 12, w - 36, h - header - 40, 22)
    d.path(well, d.lin([(0, tint(base, 0.7)), (60, tint(base, 0.4)), (100, tint(base, 0.15))]))
    d.ellipse(w / 2, header + (h - header) * 0.42, (w - 36) * 0.45, (h - header) * 0.36,
              d.rad([(0, "#ffffff", 0.6), (100, "#ffffff", 0)]))
    d.path(well, "none", shade(base, 0.5), 4)
    d.path(rrect(18, 16, w - 36, header - 10, 20), d.lin([(0, tint(base, 0.25)), (100, shade(base, 0.7))]),
           OUTLINE, 5)
    d.path(rrect(34, 22, w - 68, 12, 6), "#ffffff", opacity=0.3)


def shop_tiles(folder, base):
    """A shop's two cards, ui/<folder>/tile_big (320 x 440) and tile_mini (240 x 320)."""
    for name, w, h, header, sliced in (("tile_big", 320, 440, 96, "[50, 70, 50, 110]"),
                                       ("tile_mini", 240, 320, 80, "[44, 60, 44, 90]")):
        d = Doc(w, h)
        shop_tile(d, w, h, base, header)
        d.write("ui/%s/%s" % (folder, name), "slice %s; title in y 16..%d" % (sliced, header))
