"""Pieces every screen shares, beside the settings window's widgets (ui/widgets/).

button_red, button_purple, button_yellow  160 x 112, nine-slice [34, 38, 34, 30]
                                          (the same plate as button_blue / _green / ...)
round_blue, round_green, round_orange     128 x 136 round icon-button plates (not sliced)
plus                                      72 x 76   small green "+" (top panels' shortcuts)
info                                      80 x 84   round "i" button
arrow_left, arrow_right                   112 x 112 round arrow buttons (pagers, the map's return arrows)
badge_count                               64 x 64   red notification disc; the count sits in the middle
bar_fill_green, _blue, _red, _purple      120 x 40  nine-slice [20, 20, 20, 20], over slider_track
plate_dark                                120 x 80  nine-slice [30, 30, 30, 30], dark translucent plate
                                                    for counters over the field
ribbon                                    480 x 136 nine-slice [120, 0, 120, 0], red title ribbon
                                                    (text band y 34..96)
ribbon_blue                               same, blue (friendly / neutral titles)
star_full, star_empty                     128 x 128 reward star and its empty socket
rays                                      512 x 512 golden light burst behind rewards (spin it)
lock                                      96 x 112  padlock
check_badge                               72 x 72   green disc with a tick (done / worn)
"""
from kit import (OUTLINE, Doc, burst, dark_plate, drop, glow, padlock, plate, poly, rrect, shade, star_shape, tint,
                 up)

BUTTONS = {"red": "#e8453a", "purple": "#9a5ae0", "yellow": "#ffc62e"}
FILLS = {"green": "#5cc236", "blue": "#3aa0f0", "red": "#e8453a", "purple": "#a55ff0"}
ROUNDS = {"blue": "#3a8ee8", "green": "#5cc236", "orange": "#ff9a2a"}


def button(name, base):
    d = Doc(160, 112)
    plate(d, 5, 5, 150, 100, 26, base)
    d.write("ui/widgets/button_" + name)


def round_plate(d, cx, cy, r, base, lip=8):
    """A round button plate like button_round_red, in any colour."""
    d.circle(cx + 1, cy + lip + 4, r, OUTLINE, opacity=0.3)
    d.circle(cx, cy + lip, r, shade(base, 0.55), OUTLINE, 6)
    d.circle(cx, cy, r, d.lin([(0, tint(base, 0.45)), (55, base), (100, shade(base, 0.75))], 0, 0, 100, 100),
             OUTLINE, 6)
    d.path("M%s,%s A%s,%s 0 0 1 %s,%s" % (cx - r * 0.62, cy - r * 0.3, r * 0.66, r * 0.6, cx + r * 0.3,
                                         cy - r * 0.7), "none", "#ffffff", r * 0.16, 0.4)


def rounds():
    for name, base in ROUNDS.items():
        d = Doc(128, 136)
        round_plate(d, 64, 60, 54, base)
        d.write("ui/widgets/round_" + name)


def plus():
    d = Doc(72, 76)
    round_plate(d, 36, 33, 28, "#5cc236", lip=6)
    cross = up("M-.5,-.16 L-.16,-.16 L-.16,-.5 L.16,-.5 L.16,-.16 L.5,-.16 L.5,.16 L.16,.16 L.16,.5 "
               "L-.16,.5 L-.16,.16 L-.5,.16 Z", 36, 33, 36)
    d.path(cross, "#ffffff", OUTLINE, 4.5)
    d.write("ui/widgets/plus")


def info():
    d = Doc(80, 84)
    round_plate(d, 40, 37, 32, "#3a8ee8", lip=6)
    d.circle(40, 22, 6.5, "#ffffff", OUTLINE, 4)
    d.path(rrect(34, 32, 12, 26, 4), "#ffffff", OUTLINE, 4)
    d.write("ui/widgets/info")


def arrows():
    for name, flip in (("arrow_right", 1), ("arrow_left", -1)):
        d = Doc(112, 112)
        round_plate(d, 56, 50, 44, "#ff9a2a", lip=8)
        shape = up("M-.42,-.26 L.02,-.26 L.02,-.6 L.62,0 L.02,.6 L.02,.26 L-.42,.26 Z", 56 + 3 * flip, 50, 44 * flip,
                   44)
        d.path(shape, "#ffffff", OUTLINE, 6)
        d.write("ui/widgets/" + name)


def badge_count():
    d = Doc(64, 64)
    d.circle(33, 35, 27, OUTLINE, opacity=0.3)
    d.circle(32, 31, 27, d.mat("#ff4a3a", 0.5, 0.65), OUTLINE, 5)
    d.circle(32, 31, 21, "none", "#ffffff", 3, 0.85)
    d.path("M16,24 A17,15 0 0 1 36,13", "none", "#ffffff", 4, 0.5)
    d.write("ui/widgets/badge_count", "the count is drawn over the middle (48 x 36 free)")


def bar_fills():
    for name, base in FILLS.items():
        d = Doc(120, 40)
        d.path(rrect(3, 3, 114, 34, 17), d.lin([(0, tint(base, 0.55)), (50, base), (100, shade(base, 0.75))]),
               OUTLINE, 5)
        d.path(rrect(14, 9, 92, 7, 3.5), "#ffffff", opacity=0.5)
        d.write("ui/widgets/bar_fill_" + name)


def plate_dark():
    d = Doc(120, 80)
    dark_plate(d, 4, 4, 112, 68, 26)
    d.write("ui/widgets/plate_dark")


def ribbon(name, base):
    d = Doc(480, 136)
    dark = shade(base, 0.5)
    # tails behind, folded under the band
    for flip in (1, -1):
        def x(v):
            return 240 + flip * (v - 240)
        d.path(poly([(x(6), 52), (x(104), 52), (x(104), 124), (x(6), 124), (x(34), 88)]), d.vmat(shade(base, 0.8)),
               OUTLINE, 6)
        d.path(poly([(x(80), 108), (x(104), 124), (x(104), 108)]), dark, OUTLINE, 5)
    band = "M80,28 C180,18 300,18 400,28 L400,108 C300,98 180,98 80,108 Z"
    drop(d, band, dy=6, opacity=0.25)
    d.path(band, d.lin([(0, tint(base, 0.35)), (50, base), (100, shade(base, 0.62))]), OUTLINE, 6)
    d.line("M90,40 C180,31 300,31 390,40", tint(base, 0.6), 5, 0.8)
    d.line("M90,96 C180,87 300,87 390,96", shade(base, 0.6), 4, 0.7)
    d.write("ui/widgets/" + name, "title band y 34..96; slice [120, 0, 120, 0]")


def stars():
    d = Doc(128, 128)
    star_shape(d, 64, 66, 58, True, sw=6)
    d.write("ui/widgets/star_full")
    d = Doc(128, 128)
    star_shape(d, 64, 66, 58, False, sw=6)
    d.write("ui/widgets/star_empty")


def rays():
    d = Doc(512, 512)
    burst(d, 256, 256, 250, n=18, color="#fff1a0", opacity=0.8, width=11)
    glow(d, 256, 256, 200, "#fff6c8", 0.75)
    d.write("ui/widgets/rays", "reward light; spin it slowly behind the prize")


def lock():
    d = Doc(96, 112)
    padlock(d, 48, 62, 34)
    d.write("ui/widgets/lock")


def check_badge():
    d = Doc(72, 72)
    d.circle(37, 39, 30, OUTLINE, opacity=0.3)
    d.circle(36, 35, 30, d.mat("#5cc236", 0.5, 0.6), OUTLINE, 5)
    tick = "M20,36 L31,47 L53,24"
    d.line(tick, OUTLINE, 15)
    d.line(tick, "#ffffff", 8)
    d.write("ui/widgets/check_badge")


def build():
    for name, base in BUTTONS.items():
        button(name, base)
    rounds()
    plus()
    info()
    arrows()
    badge_count()
    bar_fills()
    plate_dark()
    ribbon("ribbon", "#dc3528")
    ribbon("ribbon_blue", "#2f7fd8")
    stars()
    rays()
    lock()
    check_badge()
