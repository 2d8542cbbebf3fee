"""The shared dialogs: name entry, the new-item notice, the gift window, message windows.

ui/dialogs/quill          200 x 200: the name entry's picture, a quill in an ink pot
ui/dialogs/new_burst      200 x 200: the starburst badge behind "new" on the new-item notice
                          (its word fits the middle 120 x 60)
ui/dialogs/gift_open      300 x 260: the gift window's picture, an opened present
ui/dialogs/coming_soon    200 x 200: the "coming soon" message's picture: a builder's sign
ui/dialogs/info_scroll    200 x 200: the information window's picture, a rolled note
The windows themselves are widgets/panel with widgets/ribbon for the title; the OK
buttons widgets/button_green; the item cell ui/inventory/cell_*; the light widgets/rays.
"""
import math

from kit import OUTLINE, Doc, drop, glow, poly, rrect, sparkle, star, up


def quill():
    d = Doc(200, 200)
    pot = "M56,130 C56,116 70,110 100,110 C130,110 144,116 144,130 L150,176 C150,186 140,190 100,190 " \
          "C60,190 50,186 50,176 Z"
    drop(d, pot, dy=6)
    d.path(pot, d.mat("#3a4a6a", 0.4, 0.6), OUTLINE, 6)
    d.ellipse(100, 118, 36, 9, "#0a0a14", OUTLINE, 4)
    d.path("M64,140 C66,128 80,122 96,122", "none", "#ffffff", 5, 0.45)
    feather = "M96,116 C104,80 128,40 176,14 C170,50 150,92 108,120 Z"
    d.path(feather, d.mat("#ffffff", 0.2, 0.8), OUTLINE, 5)
    d.path("M100,118 C120,84 144,52 172,20", "none", "#b8c0d0", 3)
    for k in range(5):
        t = 0.25 + k * 0.14
        x, y = 100 + (172 - 100) * t, 118 + (20 - 118) * t
        d.line("M%.1f,%.1f L%.1f,%.1f" % (x, y, x + 14, y + 8), "#c8d0e0", 2.5)
    d.write("ui/dialogs/quill")


def new_burst():
    d = Doc(200, 200)
    pts = [(100 + (92 if i % 2 == 0 else 74) * math.cos(math.radians(i * 15)),
            100 + (92 if i % 2 == 0 else 74) * math.sin(math.radians(i * 15))) for i in range(24)]
    shape = poly(pts)
    drop(d, shape, dy=6)
    d.path(shape, d.mat("#e8453a", 0.45, 0.6), OUTLINE, 6)
    d.circle(100, 100, 62, "none", "#ffe066", 4)
    d.path("M50,70 A56,56 0 0 1 90,42", "none", "#ffffff", 6, 0.5)
    d.write("ui/dialogs/new_burst", "the word fits the middle 120 x 60")


def gift_open():
    d = Doc(300, 260)
    glow(d, 150, 120, 120, "#fff3b0", 0.7)
    for k in range(7):
        a = math.radians(-150 + k * 20)
        d.line("M%.1f,%.1f L%.1f,%.1f" % (150 + 40 * math.cos(a), 130 + 40 * math.sin(a), 150 + 110 * math.cos(a),
                                          130 + 110 * math.sin(a)), "#fff3a0", 8, 0.6)
    box = rrect(70, 140, 160, 104, 12)
    drop(d, box, dy=6)
    d.path(box, d.mat("#e8453a", 0.4, 0.62), OUTLINE, 6)
    d.path(rrect(136, 140, 28, 104, 4), d.mat("#ffcc22", 0.55, 0.6), OUTLINE, 5)
    lid = rrect(56, 86, 150, 34, 8)
    with d.group("rotate(-18 60 120)"):
        d.path(lid, d.mat("#f05a4a", 0.45, 0.62), OUTLINE, 6)
        d.path(rrect(116, 86, 28, 34, 4), d.mat("#ffcc22", 0.55, 0.6), OUTLINE, 5)
    for x, y, s in ((90, 60, 12), (214, 70, 14), (250, 150, 10), (40, 170, 9), (150, 40, 11)):
        sparkle(d, x, y, s, "#ffffff")
    d.path(star(150, 104, 20, 9), d.mat("#ffcc22", 0.6, 0.6), OUTLINE, 4)
    d.write("ui/dialogs/gift_open")


def coming_soon():
    d = Doc(200, 200)
    for x in (62, 138):
        d.path(rrect(x - 7, 90, 14, 100, 5), d.mat("#8a5a32", 0.4, 0.6), OUTLINE, 5)
    sign = rrect(20, 40, 160, 84, 12)
    drop(d, sign, dy=6)
    d.path(sign, d.mat("#ffcc22", 0.5, 0.6), OUTLINE, 6)
    for k in range(5):
        x = 30 + k * 34
        d.path(poly([(x, 52), (x + 18, 52), (x + 6, 112), (x - 12, 112)]), OUTLINE, opacity=0.85)
    d.path(rrect(20, 40, 160, 84, 12), "none", OUTLINE, 6)
    # a little hammer leaning on the post
    d.path("M148,188 L170,122", "none", OUTLINE, 12)
    d.path("M148,188 L170,122", "none", "#c8905a", 6)
    d.path(rrect(152, 108, 38, 20, 5), d.mat("#9aa4b0", 0.5, 0.6), OUTLINE, 5)
    d.write("ui/dialogs/coming_soon")


def info_scroll():
    d = Doc(200, 200)
    paper = "M50,40 H150 V160 H50 Z"
    drop(d, paper, dy=6)
    d.path(paper, d.lin([(0, "#fff7e4"), (100, "#e9cd9b")]), OUTLINE, 5)
    for y in (40, 160):
        d.path(rrect(36, y - 14, 128, 28, 14), d.mat("#c8905a", 0.4, 0.6), OUTLINE, 5)
    for k, w in enumerate((80, 70, 84, 56)):
        d.line("M60,%d H%d" % (70 + k * 20, 60 + w), "#b8a07a", 5)
    d.circle(150, 150, 26, d.mat("#3a8ee8", 0.45, 0.6), OUTLINE, 5)
    d.circle(150, 140, 4.5, "#ffffff")
    d.path(rrect(146, 147, 8, 16, 3), "#ffffff")
    d.write("ui/dialogs/info_scroll")


def build():
    quill()
    new_burst()
    gift_open()
    coming_soon()
    info_scroll()
