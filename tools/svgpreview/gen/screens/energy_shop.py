"""The energy shop window and the infinity entry window (EnergyCostWindow).

ui/energy_shop/energy_small  220 x 220: the video offer (a flask of lightning, x10)
ui/energy_shop/energy_big    220 x 220: the jewel offer (a crate of flasks, x35)
ui/energy_shop/energy_empty  220 x 220: the window's picture when a battle asked for more
    energy than there is: an empty battery
The infinity entry window shows main_menu/icon_infinity (it holds up to 320 across).
"""
from kit import OUTLINE, Doc, drop, glow, lightning, rrect, shade, sparkle, tint


def flask(d, cx, bottom, s):
    body = "M%s,%s C%s,%s %s,%s %s,%s L%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s L%s,%s C%s,%s %s,%s %s,%s Z" % (
        cx - 0.18 * s, bottom - 1.2 * s, cx - 0.18 * s, bottom - 0.95 * s, cx - 0.62 * s, bottom - 0.8 * s,
        cx - 0.62 * s, bottom - 0.42 * s, cx - 0.62 * s, bottom - 0.1 * s, cx - 0.62 * s, bottom - 0.02 * s,
        cx - 0.5 * s, bottom, cx - 0.2 * s, bottom + 0.02 * s, cx + 0.2 * s, bottom + 0.02 * s, cx + 0.5 * s, bottom,
        cx + 0.62 * s, bottom - 0.1 * s, cx + 0.62 * s, bottom - 0.42 * s, cx + 0.62 * s, bottom - 0.8 * s,
        cx + 0.18 * s, bottom - 0.95 * s, cx + 0.18 * s, bottom - 1.2 * s)
    drop(d, body, dy=5)
    d.path(body, d.lin([(0, "#e8f8ff", 0.85), (100, "#9ad0f0", 0.85)], 0, 0, 100, 0), OUTLINE, 5)
    d.path(rrect(cx - 0.5 * s, bottom - 0.6 * s, s, 0.55 * s, 0.2 * s), d.mat("#ffd22e", 0.5, 0.6))
    lightning(d, cx, bottom - 0.38 * s, 0.34 * s)
    d.path(rrect(cx - 0.26 * s, bottom - 1.38 * s, 0.52 * s, 0.22 * s, 0.06 * s), d.mat("#a0643a", 0.4, 0.6),
           OUTLINE, 4)
    d.path(body, "none", OUTLINE, 5)
    d.line("M%s,%s C%s,%s %s,%s %s,%s" % (cx - 0.46 * s, bottom - 0.5 * s, cx - 0.48 * s, bottom - 0.68 * s,
                                          cx - 0.36 * s, bottom - 0.8 * s, cx - 0.2 * s, bottom - 0.86 * s),
           "#ffffff", 5, 0.8)


def energy_small():
    d = Doc(220, 220)
    glow(d, 110, 120, 100, "#fff3a0", 0.6)
    flask(d, 110, 196, 120)
    sparkle(d, 44, 60, 12)
    sparkle(d, 182, 90, 10)
    d.write("ui/energy_shop/energy_small")


def energy_big():
    d = Doc(220, 220)
    glow(d, 110, 120, 104, "#fff3a0", 0.6)
    for x, b, s in ((64, 140, 70), (110, 128, 76), (156, 140, 70)):
        flask(d, x, b, s)
    crate = rrect(26, 132, 168, 74, 10)
    drop(d, crate, dy=6)
    d.path(crate, d.mat("#c8905a", 0.4, 0.6), OUTLINE, 6)
    for y in (156, 180):
        d.line("M30,%d H190" % y, shade("#c8905a", 0.6), 4)
    d.path("M30,136 L190,202 M190,136 L30,202", "none", shade("#c8905a", 0.7), 6)
    d.path(crate, "none", OUTLINE, 6)
    d.write("ui/energy_shop/energy_big")


def energy_empty():
    d = Doc(220, 220)
    body = rrect(30, 58, 150, 110, 18)
    drop(d, body, dy=6)
    d.path(body, d.mat("#6e7884", 0.4, 0.6), OUTLINE, 7)
    d.path(rrect(180, 88, 18, 50, 6), d.mat("#6e7884", 0.4, 0.6), OUTLINE, 6)
    d.path(rrect(44, 72, 122, 82, 10), "#1a1418")
    d.path(rrect(50, 78, 24, 70, 6), d.mat("#e8453a", 0.4, 0.6), OUTLINE, 3)
    d.line("M40,62 C60,56 90,56 110,60", tint("#6e7884", 0.6), 5, 0.7)
    d.write("ui/energy_shop/energy_empty")


def build():
    energy_small()
    energy_big()
    energy_empty()
