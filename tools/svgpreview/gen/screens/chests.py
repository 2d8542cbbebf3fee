"""The chest menu, the chest opener and the chests' pictures (ChestsConfig's sprites).

ui/chests/gold_closed, gold_open            320 x 280 the gold chest, shut and opened
ui/chests/diamond_closed, diamond_open      320 x 280 the diamond chest
ui/chests/diamond_x10_closed, _open         320 x 280 the ten-chest bundle (a stack)
    A chest stands on y 262 and is centred at x 160; the opened ones glow from inside.
ui/chests/tile_gold, tile_diamond, tile_x10 300 x 440 nine-slice [50, 60, 50, 110]: the
    chest menu's cards; the title in the header band y 16..84, the chest below it
ui/chests/opener_glow                       600 x 600 the light behind a chest as it opens
"""
from kit import OUTLINE, Doc, burst, chest, coin, drop, gem, glow, rrect, shade, sparkle, tint

KINDS = {
    "gold": ("#9a5a2e", "#f4c22e", None, "#fff3a0"),
    "diamond": ("#3a5aa8", "#d8e6f4", "#4ad8ff", "#c8f4ff"),
}


def loot(d, cx, rim, name):
    """What shows over an opened chest's rim: coins, or jewels."""
    for dx, dy, r in ((-52, 0, 20), (48, -4, 18), (-6, -16, 22)):
        if name == "gold":
            coin(d, cx + dx, rim + dy, r)
        else:
            gem(d, cx + dx, rim + dy, r, "#4ad8ff" if dx else "#ff4ad8")


def single(name, wood, metal, gem_color, inside, opened):
    d = Doc(320, 280)
    if opened:
        burst(d, 160, 150, 150, n=14, color=inside, opacity=0.7, width=10)
    chest(d, 160, 172, 236, 180, wood, metal, gem_color, opened, inside)
    if opened:
        loot(d, 160, 150, name)
        for x, y, s in ((70, 60, 12), (250, 48, 10), (278, 120, 8), (40, 130, 9)):
            sparkle(d, x, y, s, "#ffffff")
    d.write("ui/chests/%s_%s" % (name, "open" if opened else "closed"))


def stack(opened):
    """The ten-chest bundle: two chests behind, one in front, a ribbon round them."""
    wood, metal, gem, inside = "#6a3aa8", "#f4c22e", "#ff4ad8", "#ffd0f8"
    d = Doc(320, 280)
    if opened:
        burst(d, 160, 150, 150, n=14, color=inside, opacity=0.7, width=10)
    chest(d, 96, 108, 150, 116, wood, metal, gem)
    chest(d, 226, 108, 150, 116, wood, metal, gem)
    chest(d, 160, 184, 220, 168, wood, metal, gem, opened, inside)
    if opened:
        loot(d, 160, 166, "diamond")
        for x, y, s in ((60, 40, 12), (270, 44, 10), (296, 150, 8), (24, 170, 9)):
            sparkle(d, x, y, s, "#ffffff")
    d.write("ui/chests/diamond_x10_%s" % ("open" if opened else "closed"))


def tile(name, base):
    d = Doc(300, 440)
    card = rrect(6, 6, 288, 420, 34)
    drop(d, card, dy=8)
    d.path(card, d.vmat(shade(base, 0.7), 0.25, 0.6), OUTLINE, 7)
    d.path(rrect(16, 92, 268, 322, 24), d.lin([(0, tint(base, 0.55)), (60, tint(base, 0.25)), (100, base)]))
    d.ellipse(150, 250, 120, 110, d.rad([(0, "#ffffff", 0.55), (100, "#ffffff", 0)]))
    d.path(rrect(16, 92, 268, 322, 24), "none", shade(base, 0.5), 4)
    header = rrect(16, 16, 268, 68, 22)
    d.path(header, d.lin([(0, tint(base, 0.3)), (100, shade(base, 0.75))]), OUTLINE, 5)
    d.path(rrect(32, 22, 236, 14, 7), "#ffffff", opacity=0.3)
    for x, y in ((26, 104), (274, 104), (26, 402), (274, 402)):
        d.circle(x, y, 6, d.mat("#f4c22e", 0.55, 0.6), OUTLINE, 3)
    d.write("ui/chests/" + name, "slice [50, 60, 50, 110]; title in y 16..84")


def opener_glow():
    d = Doc(600, 600)
    burst(d, 300, 300, 296, n=20, color="#fff1a0", opacity=0.75, width=10)
    glow(d, 300, 300, 260, "#fff6c8", 0.8)
    glow(d, 300, 300, 120, "#ffffff", 0.7)
    d.write("ui/chests/opener_glow", "behind the chest in the opener; spin and pulse it")


def build():
    for name, (wood, metal, gem, inside) in KINDS.items():
        single(name, wood, metal, gem, inside, False)
        single(name, wood, metal, gem, inside, True)
    stack(False)
    stack(True)
    tile("tile_gold", "#e8a030")
    tile("tile_diamond", "#3a8ee8")
    tile("tile_x10", "#9a5ae0")
    opener_glow()
