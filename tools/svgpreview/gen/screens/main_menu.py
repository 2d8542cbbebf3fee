"""The main menu's buttons and the top panels around it.

ui/main_menu/icon_campaign, icon_infinity, icon_pvp, icon_two_players
    160 x 160 pictures for the four mode buttons (set on a widgets button plate)
ui/main_menu/icon_inventory, icon_chests, icon_gift   160 x 160 side buttons' pictures
ui/main_menu/name_plate    320 x 88 nine-slice [40, 40, 40, 40]: the nickname's plate
ui/main_menu/level_plate   320 x 88 nine-slice [40, 40, 40, 40]: the player level's plate
ui/top_panels/currency_plate  260 x 84 nine-slice [76, 30, 40, 30]: a counter with its
    icon on the left end (the icon's disc is 66 across, centred at (40, 40))
ui/top_panels/icon_settings   128 x 128 gear for the settings button
"""
from kit import (OUTLINE, Doc, chest, dark_plate, drop, gear, glow, rrect, shade, skull, star, tint, up)


def icon_campaign():
    d = Doc(160, 160)
    hill = "M8,142 C20,92 52,66 84,66 C118,66 146,96 154,142 Z"
    drop(d, hill, dy=5)
    d.path(hill, d.mat("#6cc24a", 0.4, 0.62), OUTLINE, 6)
    d.path("M40,142 C52,124 80,126 86,112 C92,98 70,92 82,80", "none", OUTLINE, 15)
    d.path("M40,142 C52,124 80,126 86,112 C92,98 70,92 82,80", "none", "#e2b978", 9)
    d.path("M22,120 C30,100 44,86 60,80", "none", "#ffffff", 5, 0.4)
    d.path(rrect(80, 14, 8, 70, 3), d.mat("#8a5a32"), OUTLINE, 4.5)
    cloth = "M88,18 C104,12 118,24 136,16 L128,36 L138,54 C120,60 104,48 88,54 Z"
    drop(d, cloth, dy=4, opacity=0.25)
    d.path(cloth, d.mat("#e8453a", 0.4, 0.62), OUTLINE, 5)
    d.path(star(108, 36, 9, 4), "#ffe066", OUTLINE, 2.5)
    d.circle(84, 12, 6, "#ffcc22", OUTLINE, 3.5)
    d.write("ui/main_menu/icon_campaign")


def icon_infinity():
    d = Doc(160, 160)
    glow(d, 80, 82, 76, "#ff9a3a", 0.45)
    loop = "M80,82 C60,52 18,52 18,82 C18,112 60,112 80,82 C100,52 142,52 142,82 C142,112 100,112 80,82 Z"
    d.path(loop, "none", OUTLINE, 34)
    d.path(loop, "none", d.lin([(0, "#ffe066"), (50, "#ff8a2a"), (100, "#e8342a")], 0, 0, 100, 0), 22)
    d.path("M28,74 C34,62 50,60 62,66", "none", "#ffffff", 6, 0.6)
    d.path("M98,66 C110,58 126,60 132,72", "none", "#ffffff", 6, 0.6)
    skull(d, 80, 80, 22, sw=4.5)
    d.write("ui/main_menu/icon_infinity")


def icon_pvp():
    d = Doc(160, 160)
    shield = "M80,22 L132,38 C132,86 116,122 80,142 C44,122 28,86 28,38 Z"
    drop(d, shield, dy=6)
    d.path(shield, d.mat("#3a8ee8", 0.4, 0.62), OUTLINE, 6)
    d.path("M80,22 L132,38 C132,86 116,122 80,142 Z", d.mat("#e8453a", 0.35, 0.62))
    d.path(shield, "none", OUTLINE, 6)
    d.path("M80,34 L120,46 C120,84 108,112 80,128 C52,112 40,84 40,46 Z", "none", "#ffe066", 4, 0.9)
    for flip in (1, -1):
        with d.group("translate(80 80) scale(%s 1) rotate(-40)" % flip):
            blade = "M-6,-66 L0,-78 L6,-66 L6,22 L-6,22 Z"
            d.path(blade, d.lin([(0, "#ffffff"), (45, "#c8d2dc"), (100, "#7a8694")], 0, 0, 100, 0), OUTLINE, 4.5)
            d.path(rrect(-24, 20, 48, 11, 5), d.mat("#f4c22e", 0.55, 0.6), OUTLINE, 4)
            d.path(rrect(-6, 30, 12, 30, 4), d.mat("#8a4a2a", 0.4, 0.6), OUTLINE, 4)
            d.circle(0, 64, 8, d.mat("#f4c22e", 0.55, 0.6), OUTLINE, 4)
    d.write("ui/main_menu/icon_pvp")


def head(d, cx, cy, r, band, facing):
    """A round cartoon head with a headband, looking left or right."""
    d.circle(cx + 2, cy + 5, r, OUTLINE, opacity=0.25)
    d.circle(cx, cy, r, d.mat("#f2c094", 0.35, 0.72), OUTLINE, 5)
    d.path("M%s,%s C%s,%s %s,%s %s,%s L%s,%s C%s,%s %s,%s %s,%s Z" % (
        cx - r * 0.98, cy - r * 0.3, cx - r * 0.5, cy - r * 0.62, cx + r * 0.5, cy - r * 0.62, cx + r * 0.98,
        cy - r * 0.3, cx + r * 0.94, cy - r * 0.02, cx + r * 0.5, cy - r * 0.32, cx - r * 0.5, cy - r * 0.32,
        cx - r * 0.94, cy - r * 0.02), d.mat(band, 0.4, 0.6), OUTLINE, 4)
    d.path("M%s,%s C%s,%s %s,%s %s,%s" % (cx - r * 0.9, cy - r * 0.55, cx - r * 0.6, cy - r * 1.05, cx + r * 0.6,
                                          cy - r * 1.05, cx + r * 0.9, cy - r * 0.55), "#6a3a1e", OUTLINE, 4)
    ex = cx + facing * r * 0.38
    d.ellipse(ex, cy + r * 0.12, r * 0.16, r * 0.2, "#ffffff", OUTLINE, 3)
    d.circle(ex + facing * r * 0.06, cy + r * 0.14, r * 0.08, OUTLINE)
    d.line("M%s,%s L%s,%s" % (ex - facing * r * 0.2, cy - r * 0.12, ex + facing * r * 0.22, cy - r * 0.02),
           OUTLINE, 4)
    d.path("M%s,%s Q%s,%s %s,%s" % (cx + facing * r * 0.2, cy + r * 0.55, cx + facing * r * 0.42, cy + r * 0.68,
                                    cx + facing * r * 0.6, cy + r * 0.5), "none", "#6a2a1e", 4)


def icon_two_players():
    d = Doc(160, 160)
    head(d, 48, 88, 38, "#3a8ee8", 1)
    head(d, 112, 88, 38, "#e8453a", -1)
    d.path(star(80, 40, 22, 9), d.mat("#ffcc22", 0.6, 0.6), OUTLINE, 4.5)
    d.write("ui/main_menu/icon_two_players")


def icon_inventory():
    d = Doc(160, 160)
    leather = "#b0703e"
    body = "M34,50 C34,36 48,28 80,28 C112,28 126,36 126,50 L132,134 C132,144 124,150 114,150 L46,150 "\
           "C36,150 28,144 28,134 Z"
    d.path("M56,30 C56,10 104,10 104,30", "none", OUTLINE, 14)
    d.path("M56,30 C56,10 104,10 104,30", "none", shade(leather, 0.7), 7)
    drop(d, body, dy=6)
    d.path(body, d.mat(leather, 0.4, 0.6), OUTLINE, 6)
    flap = "M34,52 C34,40 48,34 80,34 C112,34 126,40 126,52 L124,86 C110,96 50,96 36,86 Z"
    d.path(flap, d.mat(tint(leather, 0.1), 0.45, 0.62), OUTLINE, 5)
    pocket = rrect(46, 102, 68, 38, 10)
    d.path(pocket, d.mat(shade(leather, 0.85), 0.35, 0.6), OUTLINE, 4.5)
    for bx in (62, 98):
        d.path(rrect(bx - 7, 76, 14, 34, 4), d.mat("#6a3a1e", 0.3, 0.6), OUTLINE, 4)
        d.path(rrect(bx - 10, 98, 20, 14, 3), d.mat("#f4c22e", 0.55, 0.6), OUTLINE, 3.5)
    d.line("M42,56 C46,44 60,40 76,40", "#ffffff", 5, 0.45)
    d.write("ui/main_menu/icon_inventory")


def icon_chests():
    d = Doc(160, 160)
    chest(d, 80, 86, 132, 112)
    d.write("ui/main_menu/icon_chests")


def icon_gift():
    d = Doc(160, 160)
    box = rrect(26, 68, 108, 80, 10)
    drop(d, box, dy=6)
    d.path(box, d.mat("#e8453a", 0.4, 0.62), OUTLINE, 6)
    d.path(rrect(18, 50, 124, 28, 8), d.mat("#f05a4a", 0.45, 0.62), OUTLINE, 6)
    d.path(rrect(68, 50, 24, 98, 4), d.mat("#ffcc22", 0.55, 0.6), OUTLINE, 5)
    for flip in (1, -1):
        d.path(up("M0,0 C-.3,-.6 -1,-.9 -1.1,-.45 C-1.2,-.05 -.6,.05 0,0 Z", 80, 50, 40 * flip, 40),
               d.mat("#ffcc22", 0.55, 0.6), OUTLINE, 5)
    d.circle(80, 48, 10, d.mat("#ffcc22", 0.55, 0.6), OUTLINE, 5)
    d.line("M34,84 L34,136", "#ffffff", 5, 0.35)
    d.write("ui/main_menu/icon_gift")


def plate(name, face, rim):
    d = Doc(320, 88)
    shape = rrect(6, 6, 308, 72, 34)
    drop(d, shape, dy=6)
    d.path(shape, d.vmat(rim, 0.3, 0.7), OUTLINE, 6)
    d.path(rrect(14, 13, 292, 58, 27), d.lin([(0, shade(face, 0.8)), (100, face)]))
    d.path(rrect(14, 13, 292, 58, 27), "none", shade(rim, 0.6), 3)
    d.path(rrect(40, 16, 240, 8, 4), "#ffffff", opacity=0.12)
    d.write("ui/main_menu/" + name, "text plate; slice [40, 40, 40, 40]")


def currency_plate():
    d = Doc(260, 84)
    dark_plate(d, 30, 12, 224, 56, 26, opacity=0.74, gloss=False)
    d.circle(41, 43, 33, OUTLINE, opacity=0.3)
    d.circle(40, 40, 33, d.mat("#fff1d0", 0.4, 0.8), OUTLINE, 5)
    d.circle(40, 40, 26, "none", "#d6b47a", 3)
    d.write("ui/top_panels/currency_plate", "counter plate; the currency icon sits on the left disc")


def icon_settings():
    d = Doc(128, 128)
    gear(d, 64, 62, 54)
    d.write("ui/top_panels/icon_settings")


def build():
    icon_campaign()
    icon_infinity()
    icon_pvp()
    icon_two_players()
    icon_inventory()
    icon_chests()
    icon_gift()
    plate("name_plate", "#3a281d", "#c79a5e")
    plate("level_plate", "#1d3a5a", "#6fb8f0")
    currency_plate()
    icon_settings()
