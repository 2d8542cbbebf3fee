"""The donate (jewel) shop: its cards and the jewel packs' pictures (ShopConfig's donate items).

ui/donate_shop/tile_big   320 x 440 nine-slice [50, 70, 50, 110]: a set's card
ui/donate_shop/tile_mini  240 x 320 nine-slice [44, 60, 44, 90]: a jewel pack's card
ui/donate_shop/jewels_1 .. jewels_6  240 x 200: the six packs, from one jewel to a treasure
    (standing on y 186, centred at x 120)
ui/donate_shop/best_value 160 x 160: the sash across a card's top-right corner (no text)
"""
from kit import OUTLINE, Doc, chest, drop, gem, glow, poly, shop_tiles, sparkle

DONATE_TILE = "#9a5ae0"
COLORS = ["#e8246e", "#4ad8ff", "#5cd05a", "#ffcc22", "#b562ff"]

# (x, y, size) of each jewel of a pack, far ones first
PACKS = [
    [(120, 112, 52)],
    [(82, 132, 36), (158, 132, 36), (120, 100, 44)],
    [(60, 150, 30), (180, 152, 30), (96, 128, 34), (146, 126, 36), (120, 94, 42)],
]


def loose(d, places):
    for k, (x, y, s) in enumerate(places):
        gem(d, x, y, s, COLORS[k % len(COLORS)])


def pouch(d):
    bag = "M120,70 C70,80 44,120 50,156 C56,190 184,190 190,156 C196,120 170,80 120,70 Z"
    drop(d, bag, dy=6)
    d.path(bag, d.mat("#6a3aa8", 0.4, 0.6), OUTLINE, 6)
    d.path("M92,74 C104,62 136,62 148,74", "none", "#ffcc22", 8)
    d.path("M92,74 C104,62 136,62 148,74", "none", OUTLINE, 2)


def packs():
    for k, places in enumerate(PACKS):
        d = Doc(240, 200)
        glow(d, 120, 110, 90 + k * 10, "#ffd0f0", 0.5)
        loose(d, places)
        d.write("ui/donate_shop/jewels_%d" % (k + 1))
    d = Doc(240, 200)
    glow(d, 120, 110, 110, "#ffd0f0", 0.55)
    pouch(d)
    loose(d, [(86, 70, 26), (124, 56, 30), (158, 72, 24)])
    d.write("ui/donate_shop/jewels_4")
    d = Doc(240, 200)
    glow(d, 120, 110, 110, "#ffd0f0", 0.6)
    chest(d, 120, 128, 186, 140, "#6a3aa8", "#f4c22e", "#ff4ad8", opened=True, inside="#ffd0f8")
    loose(d, [(78, 96, 22), (120, 82, 28), (162, 96, 22), (100, 70, 18), (142, 66, 18)])
    d.write("ui/donate_shop/jewels_5")
    d = Doc(240, 200)
    glow(d, 120, 110, 116, "#ffd0f0", 0.65)
    heap = "M14,188 C26,118 70,78 120,74 C170,78 214,118 226,188 Z"
    drop(d, heap, dy=6)
    d.path(heap, d.mat("#c86ae8", 0.5, 0.6), OUTLINE, 6)
    loose(d, [(50, 168, 22), (96, 160, 26), (150, 162, 26), (196, 170, 22), (74, 128, 24), (124, 122, 28),
              (170, 130, 24), (100, 92, 26), (148, 90, 24), (124, 62, 32)])
    sparkle(d, 34, 70, 12)
    sparkle(d, 210, 64, 14)
    d.write("ui/donate_shop/jewels_6")


def best_value():
    d = Doc(160, 160)
    sash = poly([(40, 4), (100, 4), (156, 60), (156, 120)])
    drop(d, sash, dy=5)
    d.path(sash, d.mat("#e8453a", 0.4, 0.6), OUTLINE, 6)
    d.path(poly([(58, 14), (94, 14), (146, 66), (146, 102)], close=False), "none", "#ffcc22", 4)
    d.write("ui/donate_shop/best_value", "a card's corner sash; a short word fits along it, rotated 45 degrees")


def build():
    shop_tiles("donate_shop", DONATE_TILE)
    packs()
    best_value()
