"""The gold shop: its cards and the pictures of its offers (ShopConfig's gold items).

ui/gold_shop/tile_big   320 x 440 nine-slice [50, 70, 50, 110]: a big offer's card; the
    title in the header band y 16..96, the picture in the well, the buy button below
ui/gold_shop/tile_mini  240 x 320 nine-slice [44, 60, 44, 90]: a small offer's card
ui/gold_shop/gold_stack, gold_pile, gold_heap  240 x 200: the small offers, growing
ui/gold_shop/gold_sack, gold_chest             240 x 200: the big offers
ui/gold_shop/gold_video                        240 x 200: the video offer (coins and a play button)
    An offer's picture stands on y 186 and is centred at x 120.
"""
from kit import OUTLINE, Doc, chest, coin, drop, glow, shop_tiles, sparkle, up

GOLD_TILE = "#e8a030"


def coins(d, places):
    for x, y, r in places:
        coin(d, x, y, r)


def stack(d, x, bottom, n, r=26):
    """A column of coins seen from the side, the top one face up."""
    for k in range(n):
        y = bottom - k * r * 0.42
        d.ellipse(x, y, r, r * 0.42, d.mat("#f4c22e", 0.4, 0.6), OUTLINE, 4)
        d.ellipse(x, y - r * 0.08, r * 0.8, r * 0.26, "none", "#b07a12", 2, 0.7)


def gold_stack():
    d = Doc(240, 200)
    glow(d, 120, 120, 90, "#fff3a0", 0.5)
    stack(d, 96, 180, 4)
    stack(d, 150, 182, 3)
    coin(d, 120, 96, 30)
    d.write("ui/gold_shop/gold_stack")


def gold_pile():
    d = Doc(240, 200)
    glow(d, 120, 120, 100, "#fff3a0", 0.5)
    stack(d, 60, 182, 3)
    stack(d, 180, 184, 4)
    coins(d, ((96, 150, 30), (144, 146, 30), (120, 112, 32), (84, 100, 24), (160, 96, 22)))
    d.write("ui/gold_shop/gold_pile")


def gold_heap():
    d = Doc(240, 200)
    glow(d, 120, 110, 110, "#fff3a0", 0.55)
    heap = "M18,186 C30,120 70,80 120,76 C170,80 210,120 222,186 Z"
    drop(d, heap, dy=6)
    d.path(heap, d.mat("#f4c22e", 0.55, 0.6), OUTLINE, 6)
    coins(d, ((60, 150, 22), (110, 160, 24), (170, 150, 22), (90, 118, 22), (144, 110, 24), (120, 84, 26),
              (196, 176, 18), (40, 178, 18)))
    sparkle(d, 50, 70, 10)
    sparkle(d, 198, 80, 12)
    d.write("ui/gold_shop/gold_heap")


def gold_sack():
    d = Doc(240, 200)
    glow(d, 120, 110, 110, "#fff3a0", 0.5)
    sack = ("M120,64 C88,64 78,52 84,40 C92,28 104,34 110,26 C116,34 124,34 130,26 C136,34 148,28 156,40 "
            "C162,52 152,64 120,64 Z M86,66 C40,86 30,132 38,162 C46,190 194,190 202,162 C210,132 200,86 154,66 Z")
    drop(d, sack, dy=6)
    d.path(sack, d.mat("#c8905a", 0.4, 0.6), OUTLINE, 6)
    d.path("M86,66 C110,74 130,74 154,66", "none", "#8a5a32", 8)
    d.path(up("M-.3,-.5 C-.1,-.62 .1,-.62 .3,-.5 L.3,.5 C.1,.62 -.1,.62 -.3,.5 Z", 120, 126, 48), "#f4c22e",
           OUTLINE, 4)
    d.path("M108,110 L132,110 M108,124 L128,124 M108,138 L132,138", "none", "#b07a12", 4)
    coins(d, ((54, 176, 20), (186, 178, 22), (210, 158, 16)))
    d.write("ui/gold_shop/gold_sack")


def gold_chest():
    d = Doc(240, 200)
    chest(d, 120, 128, 186, 140, opened=True)
    coins(d, ((76, 96, 20), (120, 86, 24), (164, 98, 20), (98, 74, 18), (146, 72, 18)))
    coins(d, ((36, 184, 16), (206, 182, 18)))
    d.write("ui/gold_shop/gold_chest")


def gold_video():
    d = Doc(240, 200)
    glow(d, 120, 110, 100, "#d8c8ff", 0.5)
    stack(d, 70, 182, 3)
    coins(d, ((170, 160, 26),))
    play = "M120,38 C158,38 186,66 186,100 C186,134 158,162 120,162 C82,162 54,134 54,100 C54,66 82,38 120,38 Z"
    drop(d, play, dy=6)
    d.path(play, d.mat("#8a4ae0", 0.45, 0.6), OUTLINE, 6)
    d.path("M106,74 L148,100 L106,126 Z", "#ffffff", OUTLINE, 5)
    d.path("M72,84 C76,64 92,50 112,46", "none", "#ffffff", 6, 0.5)
    d.write("ui/gold_shop/gold_video")


def build():
    shop_tiles("gold_shop", GOLD_TILE)
    gold_stack()
    gold_pile()
    gold_heap()
    gold_sack()
    gold_chest()
    gold_video()
