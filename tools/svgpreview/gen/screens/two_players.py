"""The two-players menu: the scenarios' pictures and rows, the players' badges.

ui/two_players/scenario_stone_age, scenario_heavy, scenario_blacksmiths,
    scenario_battlefield, scenario_magicians, scenario_spearmens   160 x 160: each
    scenario's picture (TwoPlayersScenariosConfig's Icon), made of the weapons it hands out
ui/two_players/row, row_selected  520 x 130 nine-slice [150, 40, 40, 40]: a scenario's row
    (its picture in the left square, 110 across at (70, 62)), idle and picked
ui/two_players/badge_p1, badge_p2  96 x 96: player one's and player two's badges (the digit
    in the middle)
"""
from kit import OUTLINE, Doc, embed, glow, rrect, shade, tint

# scenario -> backing colour and the weapons laid in it: (sprite, centre x, y, rotation, scale)
SCENARIOS = {
    "stone_age": ("#c8a060", [("melee/club", 86, 70, -40, 0.5, (122, 42)), ("weapons/stone", 60, 110, 0, 0.6, (60, 50)),
                               ("weapons/stone", 112, 116, 20, 0.45, (60, 50))]),
    "heavy": ("#8a96a4", [("weapons/piano", 98, 76, 6, 0.46, (110, 110)),
                          ("weapons/anvil", 62, 118, 0, 0.36, (120, 80))]),
    "blacksmiths": ("#e8743a", [("weapons/anvil", 78, 108, 0, 0.46, (120, 80)),
                                ("melee/hammer", 96, 56, -30, 0.4, (134, 81))]),
    "battlefield": ("#6cb24a", [("weapons/bow", 62, 80, -20, 0.45, (50, 140)),
                                ("weapons/arrow", 100, 70, -40, 0.42, (150, 22)),
                                ("weapons/arrow", 108, 96, -40, 0.42, (150, 22))]),
    "magicians": ("#8a5ae0", [("weapons/fireball", 60, 70, 0, 0.5, (80, 80)),
                              ("weapons/frostball", 104, 100, 0, 0.5, (80, 80))]),
    "spearmens": ("#3a8ee8", [("weapons/spear", 80, 80, -45, 0.22, (300, 30)),
                              ("weapons/spear", 80, 80, 45, 0.22, (300, 30))]),
}


def scenario(name, back, weapons):
    d = Doc(160, 160)
    d.path(rrect(10, 14, 140, 140, 32), OUTLINE, opacity=0.3)
    d.path(rrect(10, 10, 140, 140, 32), d.lin([(0, tint(back, 0.5)), (100, shade(back, 0.7))]), OUTLINE, 6)
    glow(d, 80, 80, 64, "#ffffff", 0.45)
    for sprite, x, y, rot, scale, (cx, cy) in weapons:
        embed(d, sprite, "translate(%s %s) rotate(%s) scale(%s) translate(%s %s)" % (x, y, rot, scale, -cx, -cy))
    d.path(rrect(24, 16, 112, 12, 6), "#ffffff", opacity=0.3)
    d.write("ui/two_players/scenario_" + name)


def row(name, face, rim, width):
    d = Doc(520, 130)
    shape = rrect(6, 6, 508, 112, 30)
    d.path(rrect(6, 10, 508, 112, 30), OUTLINE, opacity=0.25)
    d.path(shape, d.lin([(0, tint(face, 0.35)), (100, face)]), rim, width)
    d.path(rrect(14, 14, 112, 96, 22), shade(face, 0.8), opacity=0.5)
    d.path(rrect(140, 14, 360, 12, 6), "#ffffff", opacity=0.3)
    d.write("ui/two_players/" + name, "scenario row; slice [150, 40, 40, 40]")


def badge(n, base):
    d = Doc(96, 96)
    d.circle(49, 51, 42, OUTLINE, opacity=0.3)
    d.circle(48, 47, 42, d.mat(base, 0.45, 0.6), OUTLINE, 5)
    d.circle(48, 47, 32, "none", "#ffffff", 3, 0.7)
    d.path("M20,36 A30,30 0 0 1 42,16", "none", "#ffffff", 5, 0.5)
    d.write("ui/two_players/badge_p%d" % n, "player %d; the digit in the middle" % n)


def build():
    for name, (back, weapons) in SCENARIOS.items():
        scenario(name, back, weapons)
    row("row", "#f7e6c3", "#a57a48", 4)
    row("row_selected", "#ffe9a0", "#ffb020", 7)
    badge(1, "#3a8ee8")
    badge(2, "#e8453a")
