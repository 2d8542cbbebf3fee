"""The PvP menu: the league table, the portraits, the search.

ui/pvp/portrait_0 .. portrait_7  160 x 160: PvPConfig's PlayersIcons, by index: 0 no helmet,
    1 knight, 2 military, 3 pubg, 4 adik, 5 biker, 6 squid, 7 squid guard
    (the fighter's own head of that set, in a round frame)
ui/pvp/row, row_player   640 x 100 nine-slice [112, 40, 60, 40]: a league row, and the
    player's own (the portrait at the left end, 80 across centred at (64, 48))
ui/pvp/medal_1, medal_2, medal_3  80 x 96: the top three places' ribbons (the number on the disc)
ui/pvp/trophy            220 x 240: the rating's cup
ui/pvp/league_badge      220 x 240: the league's shield with laurels (the league's name beside it)
ui/pvp/search            260 x 260: the opponent search: a magnifier over a sweep (spin the sweep)
"""
import math

from kit import OUTLINE, Doc, drop, embed, glow, poly, rrect, shade, star, star_shape, tint
from battle_end import laurel

PORTRAITS = [("default", "#6fb8f0"), ("knight", "#3a6ab8"), ("military", "#7a8a4a"), ("pubg", "#c8a060"),
             ("adik", "#2f7fd8"), ("biker", "#c84a3a"), ("squid", "#3ab8a0"), ("squid_guard", "#e05a9a")]


def portrait(index, outfit, back):
    d = Doc(160, 160)
    d.circle(81, 84, 72, OUTLINE, opacity=0.3)
    d.circle(80, 80, 72, d.mat("#f4c22e", 0.55, 0.6), OUTLINE, 5)
    d.circle(80, 80, 60, d.lin([(0, tint(back, 0.45)), (100, shade(back, 0.7))]), OUTLINE, 4)
    # the head, its neck at the disc's lower edge
    embed(d, "characters/%s/head" % outfit, "translate(76 136) scale(0.46) translate(-128 -240)")
    d.path("M80,8 A72,72 0 0 1 152,80 A72,72 0 0 1 80,152 A72,72 0 0 1 8,80 A72,72 0 0 1 80,8 Z "
           "M80,20 A60,60 0 0 0 20,80 A60,60 0 0 0 80,140 A60,60 0 0 0 140,80 A60,60 0 0 0 80,20 Z",
           d.mat("#f4c22e", 0.55, 0.6), OUTLINE, 4, extra=' fill-rule="evenodd"')
    d.path("M26,56 A58,58 0 0 1 62,24", "none", "#ffffff", 5, 0.6)
    d.write("ui/pvp/portrait_%d" % index, "league portrait %d: %s" % (index, outfit))


def row(name, face, rim):
    d = Doc(640, 100)
    shape = rrect(6, 6, 628, 84, 30)
    d.path(rrect(6, 10, 628, 84, 30), OUTLINE, opacity=0.25)
    d.path(shape, d.lin([(0, tint(face, 0.3)), (100, face)]), rim, 4)
    d.path(rrect(20, 12, 600, 12, 6), "#ffffff", opacity=0.25)
    d.circle(64, 48, 42, shade(face, 0.75), opacity=0.6)
    d.write("ui/pvp/" + name, "league row; slice [112, 40, 60, 40]")


def medal(place, metal):
    d = Doc(80, 96)
    for flip in (1, -1):
        d.path(poly([(40 + flip * 6, 40), (40 + flip * 26, 40), (40 + flip * 30, 92), (40 + flip * 18, 82),
                     (40 + flip * 8, 92)]), "#e8453a" if flip > 0 else "#3a8ee8", OUTLINE, 4)
    d.circle(41, 38, 32, OUTLINE, opacity=0.3)
    d.circle(40, 35, 32, d.mat(metal, 0.55, 0.6), OUTLINE, 5)
    d.circle(40, 35, 23, "none", shade(metal, 0.7), 3)
    d.write("ui/pvp/medal_%d" % place, "place %d; the number on the disc (40 across at (40, 35))" % place)


def trophy():
    d = Doc(220, 240)
    glow(d, 110, 110, 104, "#fff3a0", 0.55)
    cup = "M50,30 H170 C170,100 150,138 110,146 C70,138 50,100 50,30 Z"
    for flip in (1, -1):
        handle = "M%d,46 C%d,46 %d,96 %d,108" % (110 + flip * 58, 110 + flip * 96, 110 + flip * 92, 110 + flip * 46)
        d.path(handle, "none", OUTLINE, 18)
        d.path(handle, "none", "#f4c22e", 9)
    drop(d, cup, dy=6)
    d.path(cup, d.mat("#ffcc22", 0.6, 0.6), OUTLINE, 6)
    d.path(rrect(96, 140, 28, 40, 6), d.mat("#f4c22e", 0.5, 0.6), OUTLINE, 5)
    d.path(rrect(62, 176, 96, 22, 8), d.mat("#f4c22e", 0.5, 0.6), OUTLINE, 5)
    d.path(rrect(48, 196, 124, 30, 10), d.mat("#8a5a32", 0.4, 0.6), OUTLINE, 5)
    star_shape(d, 110, 78, 30, True, sw=4)
    d.path("M66,42 C66,80 76,106 94,122", "none", "#ffffff", 7, 0.55)
    d.write("ui/pvp/trophy")


def league_badge():
    d = Doc(220, 240)
    glow(d, 110, 120, 104, "#bfe0ff", 0.5)
    laurel(d, 96, 208, -1, 86)
    laurel(d, 124, 208, 1, 86)
    shield = "M110,30 L172,50 C172,118 150,168 110,196 C70,168 48,118 48,50 Z"
    drop(d, shield, dy=6)
    d.path(shield, d.mat("#3a6ab8", 0.45, 0.6), OUTLINE, 6)
    d.path("M110,44 L160,60 C160,116 142,156 110,180 C78,156 60,116 60,60 Z", "none", "#f4c22e", 4)
    d.path(star(110, 108, 34, 15), d.mat("#ffcc22", 0.6, 0.6), OUTLINE, 4)
    d.write("ui/pvp/league_badge")


def search():
    d = Doc(260, 260)
    d.circle(130, 130, 112, d.lin([(0, "#1a3a2a"), (100, "#0a2218")]), OUTLINE, 6)
    for r in (36, 72, 104):
        d.circle(130, 130, r, "none", "#5cf08a", 3, 0.45)
    d.line("M130,22 L130,238 M22,130 L238,130", "#5cf08a", 2.5, 0.35)
    sweep = poly([(130, 130)] + [(130 + 106 * math.cos(math.radians(a)), 130 + 106 * math.sin(math.radians(a)))
                                 for a in range(-90, -29, 6)])
    d.path(sweep, d.lin([(0, "#5cf08a", 0.15), (100, "#5cf08a", 0.75)], 0, 100, 100, 0))
    for x, y in ((170, 82), (92, 170), (190, 160)):
        d.circle(x, y, 7, "#c8ffd8", OUTLINE, 2.5)
    d.path("M60,80 A82,82 0 0 1 110,44", "none", "#ffffff", 6, 0.35)
    d.write("ui/pvp/search", "the opponent search; spin the picture or lay a turning copy over it")


def build():
    for i, (outfit, back) in enumerate(PORTRAITS):
        portrait(i, outfit, back)
    row("row", "#f7e6c3", "#a57a48")
    row("row_player", "#c8f0a0", "#5aa648")
    for place, metal in ((1, "#ffcc22"), (2, "#d8dee6"), (3, "#d88a4a")):
        medal(place, metal)
    trophy()
    league_badge()
    search()
