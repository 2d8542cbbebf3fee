"""The recycle window.

ui/recycle/furnace   260 x 260: the window's picture: a piece melting into coins
"""
from kit import OUTLINE, Doc, coin, drop, embed, glow, rrect, shade


def furnace():
    d = Doc(260, 260)
    glow(d, 130, 150, 120, "#ff8a3a", 0.5)
    body = "M40,236 L40,110 C40,60 80,30 130,30 C180,30 220,60 220,110 L220,236 Z"
    drop(d, body, dy=8)
    d.path(body, d.mat("#8a8278", 0.35, 0.6), OUTLINE, 7)
    for y in (70, 120, 170, 210):
        d.line("M46,%d H214" % y, shade("#8a8278", 0.6), 3.5, 0.7)
    mouth = "M78,220 L78,140 C78,112 100,96 130,96 C160,96 182,112 182,140 L182,220 Z"
    d.path(mouth, d.lin([(0, "#ffe066"), (50, "#ff7a1a"), (100, "#c8241a")], 0, 0, 0, 100), OUTLINE, 6)
    embed(d, "icons/armor/helmet_knight", "translate(130 146) rotate(-20) scale(0.42) translate(-80 -80)")
    d.path("M84,184 C100,170 112,196 130,180 C148,164 160,192 176,180 L176,216 L84,216 Z", "#ffcf3a", opacity=0.9)
    for x, y, r in ((60, 238, 18), (200, 236, 20), (232, 214, 15)):
        coin(d, x, y - 8, r)
    d.path(rrect(22, 228, 216, 22, 8), d.mat("#5a544e", 0.3, 0.6), OUTLINE, 5)
    coin(d, 42, 222, 17)
    d.write("ui/recycle/furnace")


def build():
    furnace()
