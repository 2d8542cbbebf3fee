"""The main menu's field: the light behind the fighter and the shadows under him.

backdrops/shine   512 x 512: a glow with rays; everything fades out well inside the
                  canvas, so the sprite never shows its square edge however it is tinted.
backdrops/shadow  512 x 128: a contact shadow with a dense core and a short soft rim.
"""
from kit import Doc, burst, glow


def shine():
    d = Doc(512, 512)
    # Two ray sets of different lengths so the rays do not end on one circle.
    burst(d, 256, 256, 250, n=14, color="#ffffff", opacity=0.6, rot=-4, width=9)
    burst(d, 256, 256, 210, n=14, color="#ffffff", opacity=0.5, rot=360.0 / 28, width=6)
    glow(d, 256, 256, 240, "#ffffff", 0.7)
    glow(d, 256, 256, 110, "#ffffff", 0.8)
    d.write("backdrops/shine", "light behind the main menu's fighter; tinted by the backdrop colour")


def shadow():
    d = Doc(512, 128)
    d.ellipse(256, 64, 250, 60, d.rad([(0, "#1a120b", 0.34), (70, "#1a120b", 0.18), (100, "#1a120b", 0)]))
    d.ellipse(256, 64, 170, 34, d.rad([(0, "#1a120b", 0.5), (60, "#1a120b", 0.34), (100, "#1a120b", 0)]))
    d.write("backdrops/shadow", "contact shadow under a standing fighter")


def build():
    shine()
    shadow()
