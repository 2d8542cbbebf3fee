"""The stand-in advert of our own, shown full screen by the desktop's ad network.

ui/advert/poster          1560 x 720: the advert's picture (fill the screen, keep the
    aspect, centre it): the castle at dusk, the ten-chest bundle bursting open, weapons
    flying. The headline goes on the ribbon, text band x 420..1140, y 84..152; the call
    to action on the button plate, x 600..960, y 560..640
ui/advert/countdown_ring  120 x 120: the ring the seconds are counted down in (the digit
    in the middle 64 across); the close button is widgets/button_round_red
"""
from kit import OUTLINE, Doc, burst, coin, embed, glow, plate


def poster():
    d = Doc(1560, 720)
    embed(d, "backdrops/castle", "scale(0.7189)")
    d.rect(0, 0, 1560, 720, 0, d.lin([(0, "#1a1030", 0.35), (55, "#1a1030", 0.1), (100, "#1a1030", 0.55)]))
    burst(d, 1100, 380, 520, n=22, color="#fff1a0", opacity=0.55, width=9)
    glow(d, 1100, 400, 300, "#ffd0f8", 0.6)
    embed(d, "ui/chests/diamond_x10_open", "translate(1100 430) scale(1.45) translate(-160 -150)")
    embed(d, "weapons/anvil", "translate(330 330) rotate(-16) scale(1.35) translate(-120 -80)")
    embed(d, "weapons/spear", "translate(420 520) rotate(-12) scale(0.9) translate(-300 -30)")
    for x, y, r in ((1300, 640, 34), (1372, 612, 28), (880, 660, 26), (1440, 660, 22)):
        coin(d, x, y, r)
    embed(d, "ui/widgets/ribbon", "translate(780 118) scale(2.2 1.6) translate(-240 -65)")
    plate(d, 590, 548, 380, 110, 40, "#5cc236")
    d.write("ui/advert/poster", "headline band x 420..1140, y 84..152; button x 600..960, y 560..640")


def countdown_ring():
    d = Doc(120, 120)
    d.circle(61, 63, 52, OUTLINE, opacity=0.3)
    d.circle(60, 60, 52, "#1c140f", opacity=0.8)
    d.circle(60, 60, 46, "none", "#ffffff", 6, 0.9)
    d.circle(60, 60, 52, "none", OUTLINE, 4)
    d.write("ui/advert/countdown_ring", "the countdown's digit in the middle, 64 across")


def build():
    poster()
    countdown_ring()
