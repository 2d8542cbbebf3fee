"""Small helpers for laying out the game's SVG sprites.

Everything here writes plain SVG that SDL_image's nanosvg rasterizer handles:
paths, circles, ellipses, rects, groups with transforms and gradients in <defs>.
Gradient coordinates are always percentages: nanosvg ignores plain 0..1 numbers
for objectBoundingBox gradients.
"""

OUTLINE = "#2b1d16"


def _hex(c):
    c = c.lstrip("#")
    if len(c) == 3:
        c = "".join(ch * 2 for ch in c)
    return [int(c[i:i + 2], 16) for i in (0, 2, 4)]


def _fmt(rgb):
    return "#" + "".join("%02x" % max(0, min(255, int(round(v)))) for v in rgb)


def shade(c, f):
    """Darken a colour (f < 1) toward a warm shadow rather than plain black."""
    r, g, b = _hex(c)
    return _fmt((r * f, g * f, b * (f * 0.92 + 0.08)))


def tint(c, f):
    """Lighten a colour toward a warm white by fraction f."""
    r, g, b = _hex(c)
    return _fmt((r + (255 - r) * f, g + (252 - g) * f, b + (240 - b) * f))


def num(v):
    s = ("%.1f" % v).rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


def document(w, h, defs, body, comment=None):
    """The text of one SVG file: its canvas, a comment, the gradients, the shapes."""
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">'
           % (num(w), num(h), num(w), num(h))]
    if comment:
        out.append("  <!-- %s -->" % comment)
    if defs:
        out += ["  <defs>"] + ["    " + d for d in defs] + ["  </defs>"]
    out += ["  " + b for b in body]
    out.append("</svg>")
    return "\n".join(out) + "\n"


class Sprite:
    """One SVG file: a canvas w x h, an origin (the joint / pivot) and a depth shade.

    shade_factor < 1 darkens every material (used for the far-side limbs).
    """

    def __init__(self, w, h, ox, oy, shade_factor=1.0):
        self.w, self.h, self.ox, self.oy = w, h, ox, oy
        self.k = shade_factor
        self.defs, self.body, self._grads = [], [], {}

    def col(self, c):
        return shade(c, self.k) if self.k != 1.0 and c.startswith("#") else c

    def grad(self, base, direction="lr", light=0.38, dark=0.68):
        """A 3-tone material gradient, light from the top-left."""
        base = self.col(base)
        key = (base, direction, light, dark)
        if key in self._grads:
            return "url(#%s)" % self._grads[key]
        gid = "m%d" % len(self._grads)
        self._grads[key] = gid
        x1, y1, x2, y2 = {"lr": ("0%", "10%", "100%", "0%"), "tb": ("10%", "0%", "0%", "100%"),
                          "diag": ("0%", "0%", "100%", "100%")}[direction]
        self.defs.append(
            '<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">'
            '<stop offset="0%%" stop-color="%s"/><stop offset="45%%" stop-color="%s"/>'
            '<stop offset="100%%" stop-color="%s"/></linearGradient>'
            % (gid, x1, y1, x2, y2, tint(base, light), base, shade(base, dark)))
        return "url(#%s)" % gid

    def radial(self, stops, cx="50%", cy="50%", r="50%"):
        gid = "m%d" % len(self._grads)
        self._grads[("r", gid)] = gid
        st = "".join('<stop offset="%s" stop-color="%s"%s/>'
                     % (o, self.col(c), "" if a is None else ' stop-opacity="%s"' % a)
                     for o, c, a in [(s + (None,))[:3] for s in stops])
        self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s">%s</radialGradient>'
                         % (gid, cx, cy, r, st))
        return "url(#%s)" % gid

    def add(self, s):
        self.body.append(s)

    def path(self, d, fill="none", stroke=None, sw=7, extra=""):
        f = fill if fill.startswith("url") or fill == "none" else self.col(fill)
        s = '<path d="%s" fill="%s"' % (d, f)
        if stroke:
            s += ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (
                stroke if stroke == OUTLINE else self.col(stroke), num(sw))
        self.add(s + extra + "/>")

    def line(self, d, color, sw=4, extra=""):
        self.add('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" '
                 'stroke-linejoin="round"%s/>' % (d, self.col(color), num(sw), extra))

    def circle(self, cx, cy, r, fill, stroke=None, sw=4, extra=""):
        f = fill if fill.startswith("url") or fill == "none" else self.col(fill)
        s = '<circle cx="%s" cy="%s" r="%s" fill="%s"' % (num(cx), num(cy), num(r), f)
        if stroke:
            s += ' stroke="%s" stroke-width="%s"' % (stroke if stroke == OUTLINE else self.col(stroke), num(sw))
        self.add(s + extra + "/>")

    def ellipse(self, cx, cy, rx, ry, fill, stroke=None, sw=4, extra=""):
        f = fill if fill.startswith("url") or fill == "none" else self.col(fill)
        s = '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"' % (num(cx), num(cy), num(rx), num(ry), f)
        if stroke:
            s += ' stroke="%s" stroke-width="%s"' % (stroke if stroke == OUTLINE else self.col(stroke), num(sw))
        self.add(s + extra + "/>")

    def svg(self, comment=None):
        body = ['<g transform="translate(%s %s)">' % (num(self.ox), num(self.oy))]
        body += ["  " + b for b in self.body]
        body.append("</g>")
        return document(self.w, self.h, self.defs, body, comment)

    def write(self, path, comment=None):
        import os
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(self.svg(comment))


# ---- capsule geometry (limbs): a segment from (0,y0) radius r0 to (0,y1) radius r1

def capsule(y0, r0, y1, r1, x=0):
    return ("M%s,%s L%s,%s A%s,%s 0 0 0 %s,%s L%s,%s A%s,%s 0 0 0 %s,%s Z"
            % (num(x - r0), num(y0), num(x - r1), num(y1), num(r1), num(r1), num(x + r1), num(y1),
               num(x + r0), num(y0), num(r0), num(r0), num(x - r0), num(y0)))


def _r_at(y, y0, r0, y1, r1):
    t = (y - y0) / float(y1 - y0)
    return r0 + (r1 - r0) * t


def band_top(y0, r0, y1, r1, b, x=0, hem=0):
    """Capsule region from the top cap down to y=b (a sleeve). hem bulges the lower edge."""
    rb = _r_at(b, y0, r0, y1, r1)
    return ("M%s,%s L%s,%s Q%s,%s %s,%s L%s,%s A%s,%s 0 0 0 %s,%s Z"
            % (num(x - r0), num(y0), num(x - rb), num(b), num(x), num(b + hem), num(x + rb), num(b),
               num(x + r0), num(y0), num(r0), num(r0), num(x - r0), num(y0)))


def band_bottom(y0, r0, y1, r1, a, x=0, hem=0):
    """Capsule region from y=a down through the bottom cap (a glove, a sock)."""
    ra = _r_at(a, y0, r0, y1, r1)
    return ("M%s,%s Q%s,%s %s,%s L%s,%s A%s,%s 0 0 1 %s,%s Z"
            % (num(x - ra), num(a), num(x), num(a + hem), num(x + ra), num(a), num(x + r1), num(y1),
               num(r1), num(r1), num(x - r1), num(y1)))


def band_mid(y0, r0, y1, r1, a, b, x=0, hem=0):
    ra, rb = _r_at(a, y0, r0, y1, r1), _r_at(b, y0, r0, y1, r1)
    return ("M%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s Z"
            % (num(x - ra), num(a), num(x), num(a + hem), num(x + ra), num(a), num(x + rb), num(b),
               num(x), num(b + hem), num(x - rb), num(b)))


def side_stripe(y0, r0, y1, r1, a, b, frac0, frac1, x=0):
    """A lengthwise stripe between fractions of the half-width (-1 = back edge, +1 = front)."""
    ra, rb = _r_at(a, y0, r0, y1, r1), _r_at(b, y0, r0, y1, r1)
    return ("M%s,%s L%s,%s L%s,%s L%s,%s Z"
            % (num(x + ra * frac0), num(a), num(x + ra * frac1), num(a), num(x + rb * frac1), num(b),
               num(x + rb * frac0), num(b)))
