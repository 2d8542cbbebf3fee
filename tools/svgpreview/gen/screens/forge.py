"""The forge window.

ui/forge/panel       640 x 200 nine-slice [70, 50, 70, 50]: the forge panel above the grid
                     (a stone hearth with embers along its bottom)
ui/forge/slot        144 x 144: one of the three input sockets (an item cell sits in it)
ui/forge/result      176 x 176: the result socket, glowing
ui/forge/arrow       120 x 80:  the arrow from the inputs to the result
ui/forge/anvil       260 x 220: the forge's picture, anvil, hammer and sparks
ui/forge/sparks      200 x 200: the burst when three pieces merge
"""
from kit import OUTLINE, Doc, burst, drop, embed, glow, rrect, shade, sparkle, up


def panel():
    d = Doc(640, 200)
    body = rrect(6, 6, 628, 184, 36)
    drop(d, body, dy=8)
    d.path(body, d.lin([(0, "#8a8278"), (60, "#6e675e"), (100, "#4a443e")]), OUTLINE, 7)
    for row, y in enumerate((30, 72, 114)):
        off = 40 if row % 2 else 0
        for x in range(20 + off, 620, 80):
            d.path(rrect(x, y, 72, 36, 8), d.mat("#9a9288", 0.3, 0.7), shade("#6e675e", 0.6), 3, 0.7)
    d.path(rrect(16, 148, 608, 34, 16), d.lin([(0, "#ffcf3a"), (50, "#ff7a1a"), (100, "#c8241a")]), OUTLINE, 4)
    for x in range(40, 620, 46):
        d.circle(x, 166, 7, "#fff3a0", opacity=0.7)
    d.path(rrect(6, 6, 628, 184, 36), "none", OUTLINE, 7)
    d.write("ui/forge/panel", "slice [70, 50, 70, 50]")


def slot(name, size, glowing):
    d = Doc(size, size)
    c = size / 2.0
    if glowing:
        glow(d, c, c, c, "#ffb040", 0.8)
    d.path(rrect(c - 64, c - 62, 128, 128, 26), OUTLINE, opacity=0.3)
    d.path(rrect(c - 64, c - 66, 128, 128, 26), d.lin([(0, "#3a322c"), (100, "#5a5048")]), OUTLINE, 6)
    d.path(rrect(c - 56, c - 58, 112, 112, 20), "none", "#ffcf3a" if glowing else "#a89a8a", 4, 0.9)
    d.write("ui/forge/" + name, "an item cell (144 x 144) sits in the middle")


def arrow():
    d = Doc(120, 80)
    shape = "M8,28 H64 V10 L112,40 L64,70 V52 H8 Z"
    drop(d, shape, dy=5)
    d.path(shape, d.lin([(0, "#ffe066"), (100, "#ff7a1a")], 0, 0, 100, 0), OUTLINE, 6)
    d.path("M16,34 H62", "none", "#ffffff", 4, 0.6)
    d.write("ui/forge/arrow")


def anvil():
    d = Doc(260, 220)
    glow(d, 130, 130, 110, "#ff9a3a", 0.55)
    embed(d, "weapons/anvil", "translate(124 150) scale(0.85) translate(-120 -80)")
    embed(d, "melee/hammer", "translate(158 76) rotate(-35) scale(0.56) translate(-134 -81)")
    for x, y, s in ((60, 70, 10), (200, 120, 8), (96, 40, 7), (230, 60, 9), (40, 120, 6)):
        d.path(up("M0,-1 L.25,-.25 L1,0 L.25,.25 L0,1 L-.25,.25 L-1,0 L-.25,-.25 Z", x, y, s), "#ffe066")
    d.write("ui/forge/anvil")


def sparks():
    d = Doc(200, 200)
    burst(d, 100, 100, 96, n=16, color="#ffe066", opacity=0.9, width=8)
    glow(d, 100, 100, 60, "#fff6c8", 0.9)
    for x, y, s in ((40, 40, 10), (160, 48, 12), (150, 160, 9), (46, 150, 8)):
        sparkle(d, x, y, s, "#ffffff")
    d.write("ui/forge/sparks")


def build():
    panel()
    slot("slot", 144, False)
    slot("result", 176, True)
    arrow()
    anvil()
    sparks()
