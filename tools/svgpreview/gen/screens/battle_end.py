"""The end panels (win and defeat) and the safe screen that offers the one continue.

ui/battle_end/victory_banner  720 x 240: gold-trimmed ribbon with laurels and a crest; the
    end label goes in the band x 150..570, y 108..176
ui/battle_end/defeat_banner   720 x 240: the same place in slate blue, torn, a cracked shield
ui/battle_end/level_badge     112 x 112: the experience bar's level disc (from / to level)
ui/battle_end/star_sparkle    160 x 160: the burst shown behind a star as it lands
ui/battle_end/winner_star     240 x 240: the two-player winner's star; the digit fits the
    disc centred at (120, 128), 76 across
The stars are widgets/star_full and star_empty, the bars widgets/slider_track with
bar_fill_blue (the old experience, dimmed) and bar_fill_purple (the new).
ui/safe_screen/revive_heart   320 x 300: the heart with wings over the continue offer
"""
import math

from kit import OUTLINE, Doc, drop, glow, heart_path, poly, shade, sparkle, star_shape, tint, up


def laurel(d, cx, cy, flip, size=100, leaf="#5cc236"):
    """A laurel branch curving up and outward from (cx, cy); flip = 1 for the right side."""
    stem = up("M0,0 C.3,-.2 .75,-.55 .95,-1.15", cx, cy, size * flip, size)
    d.path(stem, "none", OUTLINE, 9)
    d.path(stem, "none", "#6a8a2a", 4)
    for k in range(6):
        t = 0.1 + k * 0.16
        x = cx + flip * size * (0.3 * 3 * t * (1 - t) ** 2 + 0.75 * 3 * t * t * (1 - t) + 0.95 * t ** 3)
        y = cy + size * (-0.2 * 3 * t * (1 - t) ** 2 - 0.55 * 3 * t * t * (1 - t) - 1.15 * t ** 3)
        for side in (-1, 1):
            ang = -60 + side * 50 if flip > 0 else -120 - side * 50
            with d.group("translate(%.1f %.1f) rotate(%.1f)" % (x, y, ang)):
                d.path("M0,0 C8,-8 22,-8 30,0 C22,8 8,8 0,0 Z", d.mat(leaf, 0.45, 0.6), OUTLINE, 4)


def banner(name, cloth, trim, torn=False):
    d = Doc(720, 240)
    if not torn:
        d.ellipse(360, 124, 340, 104, d.rad([(0, "#fff3b0", 0.55), (45, "#fff3b0", 0.2), (85, "#fff3b0", 0)]))
        laurel(d, 322, 118, -1, 104)
        laurel(d, 398, 118, 1, 104)
    # tails
    for flip in (1, -1):
        def x(v):
            return 360 + flip * (v - 360)
        tail = poly([(x(60), 118), (x(180), 118), (x(180), 200), (x(60), 200), (x(96), 159)])
        if torn:
            tail = poly([(x(70), 122), (x(180), 118), (x(180), 204), (x(120), 200), (x(104), 212), (x(88), 190),
                         (x(70), 196), (x(92), 160)])
        d.path(tail, d.vmat(shade(cloth, 0.78)), OUTLINE, 7)
        d.path(poly([(x(150), 180), (x(180), 204), (x(180), 180)]), shade(cloth, 0.45), OUTLINE, 6)
    band = "M150,96 C270,80 450,80 570,96 L570,184 C450,168 270,168 150,184 Z"
    drop(d, band, dy=8, opacity=0.3)
    d.path(band, d.lin([(0, tint(cloth, 0.35)), (50, cloth), (100, shade(cloth, 0.6))]), OUTLINE, 7)
    d.line("M162,108 C270,93 450,93 558,108", trim, 6, 0.95)
    d.line("M162,172 C270,157 450,157 558,172", trim, 5, 0.85)
    if torn:
        d.line("M300,90 L312,110 L300,124 M470,88 L462,104", shade(cloth, 0.55), 4)
    # crest over the band
    if torn:
        shield = up("M0,-1 L.85,-.7 C.85,.1 .55,.65 0,.95 C-.55,.65 -.85,.1 -.85,-.7 Z", 360, 70, 54)
        drop(d, shield, dy=6)
        d.path(shield, d.mat("#8a96a4", 0.45, 0.6), OUTLINE, 7)
        d.line(up("M-.1,-.95 L.12,-.4 L-.15,.05 L.1,.5 L0,.9", 360, 70, 54), OUTLINE, 7)
        d.line(up("M-.1,-.95 L.12,-.4 L-.15,.05 L.1,.5 L0,.9", 360, 70, 54), "#4a525c", 3)
    else:
        medal = 360, 66
        d.circle(medal[0], medal[1] + 5, 56, OUTLINE, opacity=0.3)
        d.circle(medal[0], medal[1], 56, d.mat("#ffcc22", 0.6, 0.6), OUTLINE, 7)
        d.circle(medal[0], medal[1], 42, d.mat("#e8453a", 0.35, 0.6), OUTLINE, 5)
        star_shape(d, medal[0], medal[1] + 2, 30, True, sw=4.5)
    d.write("ui/battle_end/" + name, "end label band x 150..570, y 108..176")


def level_badge():
    d = Doc(112, 112)
    burst = poly([(56 + (49 if i % 2 == 0 else 42) * math.cos(math.radians(i * 15)),
                   54 + (49 if i % 2 == 0 else 42) * math.sin(math.radians(i * 15))) for i in range(24)])
    drop(d, burst, dy=5)
    d.path(burst, d.mat("#ffcc22", 0.55, 0.6), OUTLINE, 5)
    d.circle(56, 54, 34, d.mat("#3a8ee8", 0.4, 0.6), OUTLINE, 5)
    d.path("M31,44 A27,27 0 0 1 56,25", "none", "#ffffff", 5, 0.5)
    d.write("ui/battle_end/level_badge", "the level number sits in the middle disc (60 across)")


def star_sparkle():
    d = Doc(160, 160)
    glow(d, 80, 80, 78, "#fff3b0", 0.7)
    for x, y, s in ((80, 26, 18), (134, 70, 14), (110, 132, 12), (34, 118, 15), (24, 56, 11), (80, 80, 26)):
        sparkle(d, x, y, s, "#ffffff")
    d.write("ui/battle_end/star_sparkle")


def winner_star():
    d = Doc(240, 240)
    glow(d, 120, 124, 118, "#fff3b0", 0.6)
    star_shape(d, 120, 128, 110, True, sw=8)
    d.circle(120, 128, 40, d.mat("#e8453a", 0.4, 0.6), OUTLINE, 6)
    d.write("ui/battle_end/winner_star", "the winner's digit in the disc at (120, 128), 76 across")


def revive_heart():
    d = Doc(320, 300)
    glow(d, 160, 150, 146, "#ffe0e8", 0.75)
    for flip in (1, -1):
        wing = up("M0,0 C.3,-.55 .9,-.85 1.45,-.75 C1.3,-.6 1.25,-.5 1.3,-.4 C1.1,-.35 1.05,-.25 1.12,-.12 "
                  "C.95,-.1 .9,0 .95,.12 C.7,.15 .35,.12 0,.25 Z", 160 + flip * 56, 132, 68 * flip, 68)
        drop(d, wing, dy=6)
        d.path(wing, d.mat("#ffffff", 0.2, 0.85), OUTLINE, 6)
        d.line(up("M.3,-.3 C.6,-.5 .9,-.6 1.2,-.6 M.3,-.05 C.55,-.2 .8,-.28 1,-.28", 160 + flip * 56, 132,
                  68 * flip, 68), "#c8d2e0", 4)
    heart = heart_path(160, 150, 96)
    drop(d, heart, dy=8)
    d.path(heart, d.mat("#ff4a5a", 0.5, 0.6), OUTLINE, 8)
    cross = up("M-.5,-.16 L-.16,-.16 L-.16,-.5 L.16,-.5 L.16,-.16 L.5,-.16 L.5,.16 L.16,.16 L.16,.5 "
               "L-.16,.5 L-.16,.16 L-.5,.16 Z", 160, 150, 96)
    d.path(cross, "#ffffff", OUTLINE, 6)
    d.path("M96,104 C100,82 118,70 138,76", "none", "#ffffff", 9, 0.7)
    for x, y, s in ((64, 228, 12), (262, 222, 10), (280, 70, 9)):
        sparkle(d, x, y, s, "#fff3b0")
    d.write("ui/safe_screen/revive_heart")


def build():
    banner("victory_banner", "#dc3528", "#ffcc22")
    banner("defeat_banner", "#4a6a8a", "#a8b8c8", torn=True)
    level_badge()
    star_sparkle()
    winner_star()
    revive_heart()
