"""The world map's cards (CampaignWorldMap's items).

ui/world_map/world_woodlands, world_desert, world_castle  420 x 260: a world's picture,
    cut from the world's battle backdrop so the card shows where its battles are fought
ui/world_map/card_frame   440 x 280 nine-slice [40, 40, 40, 40]: the wooden frame over a card
ui/world_map/locked_cover 420 x 260: the veil with chains over a locked world
"""
import math

from kit import OUTLINE, Doc, embed, glow, padlock, rrect


def world_card(name, backdrop):
    d = Doc(420, 260)
    # the world's battle backdrop, filling the card by height (the canvas crops the sides)
    scale = 260 / 1000.0
    embed(d, "backdrops/" + backdrop, "translate(%.1f 0) scale(%.4f)" % ((420 - 2170 * scale) / 2, scale))
    d.rect(0, 0, 420, 260, 0, d.lin([(0, "#ffffff", 0.12), (40, "#ffffff", 0), (100, "#000000", 0.18)]))
    d.write("ui/world_map/world_" + name)


def card_frame():
    d = Doc(440, 280)
    outer, inner = rrect(4, 4, 432, 272, 30), rrect(26, 26, 388, 228, 14)
    d.path(outer + " " + inner, d.mat("#a0643a", 0.4, 0.6), OUTLINE, 6, extra=' fill-rule="evenodd"')
    d.path(inner, "none", OUTLINE, 5)
    d.path(rrect(12, 11, 416, 258, 24), "none", "#d8a070", 3, 0.7)
    for x, y in ((16, 16), (424, 16), (16, 264), (424, 264)):
        d.circle(x, y, 7, d.mat("#f4c22e", 0.55, 0.6), OUTLINE, 3)
    d.write("ui/world_map/card_frame", "slice [40, 40, 40, 40]; the middle is open")


def locked_cover():
    d = Doc(420, 260)
    d.rect(0, 0, 420, 260, 0, "#1a1420", opacity=0.62)
    for sx in (1, -1):
        pts = [(210 + sx * (-200 + k * 36), 30 + k * 19) for k in range(12)]
        for k, (x, y) in enumerate(pts):
            ang = math.degrees(math.atan2(19, 36 * sx))
            with d.group("translate(%.1f %.1f) rotate(%.1f)" % (x, y, ang)):
                if k % 2:
                    d.path(rrect(-14, -5, 28, 10, 5), "none", OUTLINE, 9)
                    d.path(rrect(-14, -5, 28, 10, 5), "none", "#b8c0c8", 4)
                else:
                    d.ellipse(0, 0, 18, 10, "none", OUTLINE, 9)
                    d.ellipse(0, 0, 18, 10, "none", "#d8e0e8", 4)
    glow(d, 210, 128, 70, "#000000", 0.4)
    padlock(d, 210, 138, 44)
    d.write("ui/world_map/locked_cover")


def build():
    world_card("woodlands", "meadow")
    world_card("desert", "desert")
    world_card("castle", "castle")
    card_frame()
    locked_cover()
