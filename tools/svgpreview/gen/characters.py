#!/usr/bin/env python3
"""Lays out the fighter cutout parts: assets/sprites/characters/<set>/<category>.svg.

Every outfit set shares one silhouette per body part so all sets fit the skeleton in
assets/sprites/characters/skeleton.json. Scale: 200 SVG units = 1 world unit; each part's
SVG origin (after the translate) is the bone's joint, which is the sprite's pivot.

Running this rewrites the character sprites (and skeleton.json); hand edits to those
files are lost, so make lasting changes here.

    python3 tools/svgpreview/gen/characters.py [REPO_ROOT]
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from svgkit import OUTLINE, Sprite, band_bottom, band_mid, band_top, capsule, num, shade, side_stripe, tint  # noqa: E402

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "..")
OUT = os.path.join(ROOT, "assets", "sprites", "characters")
UNITS = 200.0   # SVG units per world unit
FAR = 0.80      # far-side limbs are drawn darker
OL = 7          # outline width
DL = 4          # detail line width

# category -> (canvas w, h, joint x, joint y) in SVG units
BOX = {
    "head": (256, 256, 128, 240),
    "body": (144, 244, 72, 204),
    "arm_1": (76, 152, 38, 34),
    "arm_2": (72, 168, 36, 28),
    "leg_1": (80, 176, 40, 40),
    "leg_2": (68, 164, 34, 36),
    "boot": (140, 112, 48, 50),
}

# segment geometry (relative to the joint)
UA = (0, 23, 92, 20)      # upper arm capsule: y0, r0, y1, r1
FA = (0, 20, 80, 17)      # forearm
FIST = (2, 104, 25, 27)   # cx, cy, rx, ry
TH = (0, 31, 100, 26)     # thigh
SH = (0, 26, 96, 20)      # shin
TORSO = ("M-38,-188 C8,-198 50,-184 56,-146 C62,-108 56,-60 54,-24 L54,22 "
         "Q2,40 -50,22 L-50,-24 C-56,-80 -64,-150 -38,-188 Z")
HEAD = ("M4,-186 C56,-186 88,-152 88,-108 C88,-76 80,-46 58,-30 C40,-18 -10,-14 -36,-26 "
        "C-66,-40 -80,-70 -80,-104 C-80,-152 -48,-186 4,-186 Z")
SNEAKER = ("M-32,-16 C-20,-24 12,-24 22,-14 C34,-2 56,4 70,10 C84,16 86,36 76,44 "
           "L-30,44 C-40,44 -42,30 -38,18 Z")
TALLBOOT = ("M-30,-38 H22 L24,-4 C40,2 60,6 72,12 C86,18 86,38 76,44 L-30,44 "
            "C-40,44 -40,30 -36,20 Z")
SOLE = "M-38,32 H84 C84,40 80,44 76,44 L-30,44 C-38,44 -39,38 -38,32 Z"

SKIN = "#f2c094"


def new(cat, far=False):
    w, h, ox, oy = BOX[cat]
    return Sprite(w, h, ox, oy, FAR if far else 1.0)


# ------------------------------------------------------------------ faces

def face(p, skin=SKIN, eye=True, brow="#4a2c1a", mouth=True, ear=True, nose=True, beard=None):
    p.path("M-22,-40 L-20,8 H26 L24,-40 Z", p.grad(skin), OUTLINE, OL)      # neck stub
    p.path(HEAD, p.grad(skin, "diag", 0.3, 0.78))
    p.path("M64,-40 C78,-56 86,-80 88,-106 C90,-70 80,-44 58,-30 Z", shade(skin, 0.8))   # jaw shadow
    if beard:
        p.path("M86,-80 C84,-50 70,-30 50,-24 C20,-14 -10,-16 -36,-26 C-20,-40 -6,-58 8,-60 "
               "C30,-50 50,-52 70,-64 Z", p.grad(beard, "diag"))
    p.path(HEAD, "none", OUTLINE, OL)
    if ear:
        p.ellipse(-12, -98, 15, 19, p.grad(skin), OUTLINE, DL)
        p.line("M-10,-108 C-18,-104 -18,-92 -10,-88", shade(skin, 0.65), 3.5)
    p.ellipse(40, -76, 13, 8, "#ff7d7d", extra=' opacity="0.35"')           # cheek
    if nose:
        p.path("M84,-104 C100,-104 106,-90 98,-82 C92,-76 82,-78 78,-82 Z", p.grad(skin), OUTLINE, DL)
    if eye:
        p.ellipse(52, -114, 12, 15, "#ffffff", OUTLINE, 3.5)
        p.circle(58, -112, 7, "#1d1410")
        p.circle(60, -116, 2.5, "#ffffff")
    if brow:
        p.line("M32,-138 L68,-128", brow, 8)
    if mouth:
        p.line("M56,-56 Q66,-52 76,-60", "#6a2a1e", 4.5)


def hair_short(p, color, spiky=True):
    g = p.grad(color, "diag", 0.35, 0.7)
    p.path("M70,-150 C62,-186 22,-200 -20,-194 C-72,-184 -96,-130 -86,-80 C-82,-60 -72,-48 -60,-44 "
           "C-56,-72 -46,-92 -30,-112 C0,-128 44,-126 70,-150 Z", g, OUTLINE, OL)
    if spiky:
        p.path("M40,-176 L62,-190 L58,-166 Z M0,-192 L16,-214 L26,-188 Z M-40,-184 L-48,-208 L-22,-192 Z",
               g, OUTLINE, DL)
    p.line("M-40,-170 C-20,-184 10,-188 36,-180", tint(color, 0.45), 6)


def headband(p, color, tails=True):
    g = p.grad(color, "tb")
    p.path("M-84,-130 C-60,-150 40,-156 88,-138 L90,-118 C40,-136 -56,-132 -82,-110 Z", g, OUTLINE, DL)
    if tails:
        p.path("M-78,-124 C-100,-126 -112,-110 -118,-96 C-104,-100 -96,-104 -86,-110 Z "
               "M-80,-118 C-96,-108 -104,-90 -104,-76 C-92,-88 -86,-98 -78,-108 Z", g, OUTLINE, DL)
    p.line("M-60,-132 C-20,-146 30,-146 70,-136", tint(color, 0.5), 3.5)


# ------------------------------------------------------------------ generic parts

def torso_base(p, top, bottom=None, belt=None, collar=True):
    p.path(TORSO, p.grad(top, "lr", 0.35, 0.7))
    p.path("M56,-146 C62,-108 56,-60 54,-24 L54,10 C40,-20 38,-110 30,-170 C44,-166 52,-158 56,-146 Z",
           shade(top, 0.78))                                                        # front shadow
    if bottom:
        p.path("M-50,-14 H54 L54,22 Q2,40 -50,22 Z", p.grad(bottom, "lr", 0.3, 0.7))
    if belt:
        p.path("M-51,-22 H55 V-6 H-51 Z", p.grad(belt, "tb"), OUTLINE, DL)
    if collar:
        p.line("M-22,-186 C-6,-172 18,-172 36,-184", shade(top, 0.6), DL)


def torso_outline(p):
    p.path(TORSO, "none", OUTLINE, OL)


def upper_arm(p, skin, sleeve=None, sleeve_to=48, extra=None):
    y0, r0, y1, r1 = UA
    p.path(capsule(*UA), p.grad(skin))
    if sleeve:
        if sleeve_to >= y1:
            p.path(capsule(*UA), p.grad(sleeve))
        else:
            p.path(band_top(*UA, sleeve_to, hem=4), p.grad(sleeve))
            p.line("M%s,%s Q0,%s %s,%s" % (num(-r0 + 2), sleeve_to, sleeve_to + 4, num(r0 - 2), sleeve_to),
                   shade(sleeve, 0.55), DL)
    if extra:
        extra(p)
    p.path(capsule(*UA), "none", OUTLINE, OL)
    p.line("M-12,14 L-10,%d" % (y1 - 14), "#ffffff", 4, ' opacity="0.35"')


def fist(p, color):
    cx, cy, rx, ry = FIST
    g = p.grad(color, "diag", 0.35, 0.72)
    p.ellipse(cx, cy, rx, ry, g, OUTLINE, OL)
    p.ellipse(cx + 19, cy - 8, 10, 14, g, OUTLINE, DL)                      # thumb
    p.line("M%s,%s Q%s,%s %s,%s" % (cx - 14, cy + 14, cx, cy + 24, cx + 14, cy + 16), shade(color, 0.6), 3.5)


def forearm(p, skin, sleeve=None, cuff=None, glove=None, extra=None):
    p.path(capsule(*FA), p.grad(skin))
    if sleeve:
        p.path(band_top(*FA, 62, hem=3), p.grad(sleeve))
        p.line("M-17,62 Q0,65 17,62", shade(sleeve, 0.55), DL)
    if cuff:
        p.path(band_mid(*FA, 50, 66), p.grad(cuff))
    if extra:
        extra(p)
    p.path(capsule(*FA), "none", OUTLINE, OL)
    fist(p, glove or skin)


def thigh(p, skin, pants, pants_to=None, extra=None):
    y0, r0, y1, r1 = TH
    p.path(capsule(*TH), p.grad(skin))
    if pants_to is None or pants_to >= y1:
        p.path(capsule(*TH), p.grad(pants))
    else:
        p.path(band_top(*TH, pants_to, hem=5), p.grad(pants))
        p.line("M-28,%s Q0,%s 28,%s" % (pants_to, pants_to + 5, pants_to), shade(pants, 0.55), DL)
    if extra:
        extra(p)
    p.path(capsule(*TH), "none", OUTLINE, OL)
    p.line("M-16,16 L-14,84", "#ffffff", 4, ' opacity="0.3"')


def shin(p, skin, pants=None, sock=None, extra=None):
    p.path(capsule(*SH), p.grad(skin))
    if pants:
        p.path(capsule(*SH), p.grad(pants))
    if sock:
        p.path(band_bottom(*SH, 70, hem=-3), p.grad(sock))
    if extra:
        extra(p)
    p.path(capsule(*SH), "none", OUTLINE, OL)
    p.line("M-12,14 L-10,80", "#ffffff", 4, ' opacity="0.3"')


def sneaker(p, upper, sole="#f4f4f0", accent=None, laces="#ffffff"):
    p.path(SNEAKER, p.grad(upper, "diag"))
    p.path(SOLE, p.grad(sole, "tb", 0.2, 0.8))
    if accent:
        p.path("M-20,24 C0,4 30,4 52,20 L46,28 C26,16 4,16 -14,30 Z", accent)
    p.line("M20,-6 L30,2 M30,-2 L40,6 M40,2 L50,10", laces, 4.5)
    p.path(SNEAKER, "none", OUTLINE, OL)
    p.line("M-30,32 H80", OUTLINE, 3)
    p.line("M-24,-10 C-10,-16 6,-16 14,-12", "#ffffff", 4, ' opacity="0.45"')


def tall_boot(p, leather, sole="#2a2420", buckle=None, laces=None):
    p.path(TALLBOOT, p.grad(leather, "diag", 0.32, 0.65))
    p.path(SOLE, p.grad(sole, "tb", 0.2, 0.8))
    p.path("M-32,-38 H22 V-24 H-31 Z", shade(leather, 0.75))               # boot top cuff
    if buckle:
        p.path("M-31,-6 H24 V4 H-33 Z", shade(leather, 0.55))
        p.add('<rect x="-6" y="-9" width="16" height="16" rx="2" fill="none" stroke="%s" stroke-width="4"/>'
              % p.col(buckle))
    if laces:
        p.line("M6,-30 L20,-24 M6,-20 L20,-14 M6,-10 L22,-4 M24,0 L36,6", laces, 4)
    p.path(TALLBOOT, "none", OUTLINE, OL)
    p.line("M-30,32 H80", OUTLINE, 3)
    p.line("M-22,-20 V16", "#ffffff", 4, ' opacity="0.3"')


# ------------------------------------------------------------------ the sets
# Each set: dict category -> function(p, far) drawing the part.

def camo_spots(p, spots, colors):
    for i, (x, y, rx, ry) in enumerate(spots):
        p.ellipse(x, y, rx, ry, colors[i % len(colors)])


def camo_blob(p, x, y, s, color):
    p.path("M%s,%s c%s,%s %s,%s %s,%s c%s,%s %s,%s %s,%s c%s,%s %s,%s %s,%s z" % (
        num(x), num(y), num(6 * s), num(-8 * s), num(18 * s), num(-6 * s), num(20 * s), num(2 * s),
        num(3 * s), num(8 * s), num(-6 * s), num(14 * s), num(-14 * s), num(12 * s),
        num(-8 * s), num(-1 * s), num(-12 * s), num(-6 * s), num(-6 * s), num(-14 * s)), color)


CAMO = ["#4b5a2a", "#8e8a52", "#34351f"]


def set_default():
    shirt, shorts, hair = "#e8553e", "#35508a", "#6b3e22"

    def head(p):
        face(p)
        hair_short(p, hair)

    def body(p):
        torso_base(p, shirt, shorts, belt=None)
        p.line("M-50,-14 H54", shade(shorts, 0.5), DL)
        p.path("M-56,-128 C-20,-120 20,-120 59,-130 L60,-110 C20,-100 -20,-100 -57,-108 Z", "#ffffff")   # chest stripe
        p.line("M-56,-128 C-20,-120 20,-120 59,-130 M60,-110 C20,-100 -20,-100 -57,-108", shade(shirt, 0.6), 3)
        torso_outline(p)

    return {
        "head": head, "body": body,
        "arm_1": lambda p: upper_arm(p, SKIN, shirt, 46),
        "arm_2": lambda p: forearm(p, SKIN, cuff="#ffffff"),
        "leg_1": lambda p: thigh(p, SKIN, shorts, 58),
        "leg_2": lambda p: shin(p, SKIN, sock="#f4f4f0"),
        "boot": lambda p: sneaker(p, "#7a4a2a", accent="#e8553e"),
    }


def set_knight():
    steel, dark, tabard, plume = "#a9b4c2", "#5d6878", "#2f5bb8", "#d8302c"

    def helmet(p, loose=False):
        if loose:
            p.ellipse(20, -26, 62, 12, "#15151b", OUTLINE, DL)                    # neck opening
        # plume trailing back
        p.path("M0,-196 C-30,-236 -90,-224 -118,-170 C-96,-180 -80,-178 -70,-170 C-90,-160 -104,-140 -110,-118 "
               "C-86,-140 -60,-160 -20,-176 Z", p.grad(plume, "diag"), OUTLINE, DL)
        g = p.grad(steel, "diag", 0.45, 0.62)
        helm = ("M4,-198 C64,-198 98,-156 98,-104 C98,-70 92,-44 80,-26 L-40,-22 C-70,-36 -88,-70 -88,-108 "
                "C-88,-160 -52,-198 4,-198 Z")
        p.path(helm, g)
        p.path("M80,-26 C92,-44 98,-70 98,-104 C98,-130 92,-150 80,-166 C86,-130 86,-70 66,-24 Z", shade(steel, 0.7))
        p.path(helm, "none", OUTLINE, OL)
        # visor with eye slit and breaths
        p.path("M20,-150 C50,-152 82,-144 98,-128 L98,-96 C76,-104 48,-106 20,-104 Z", p.grad(steel, "tb", 0.5, 0.7),
               OUTLINE, DL)
        p.path("M34,-126 C56,-128 80,-124 96,-116 L96,-108 C78,-114 56,-116 34,-114 Z", "#1a1a22")
        p.line("M60,-80 V-60 M72,-80 V-60 M84,-78 V-62", "#2a3040", 4)
        p.circle(-6, -110, 8, tint(steel, 0.3), OUTLINE, 3.5)
        p.line("M-6,-196 V-130", shade(steel, 0.65), 5)                     # crest ridge
        p.line("M-50,-170 C-30,-186 -6,-190 14,-188", "#ffffff", 6, ' opacity="0.7"')

    def head(p):
        p.path("M-22,-40 L-20,8 H26 L24,-40 Z", p.grad(dark), OUTLINE, OL)
        helmet(p)

    def body(p):
        torso_base(p, steel, tabard, belt="#6a4a2a", collar=False)
        p.path("M-50,-14 H54 L54,22 Q2,40 -50,22 Z", p.grad(tabard, "lr"))
        p.line("M2,-12 V30", "#f2c84a", 5)
        p.path("M-40,-178 C0,-190 40,-176 50,-150 C56,-120 50,-90 40,-70 C10,-60 -20,-64 -44,-76 "
               "C-52,-110 -54,-150 -40,-178 Z", p.grad(steel, "diag", 0.5, 0.6), OUTLINE, DL)   # breastplate
        p.line("M-30,-160 C-10,-172 16,-172 34,-160", "#ffffff", 5, ' opacity="0.7"')
        p.line("M-46,-60 C-10,-48 30,-50 52,-60 M-48,-44 C-10,-32 30,-34 53,-44", dark, DL)
        p.path("M-51,-22 H55 V-6 H-51 Z", p.grad("#6a4a2a", "tb"), OUTLINE, DL)
        p.add('<rect x="-4" y="-24" width="16" height="20" rx="3" fill="%s" stroke="%s" stroke-width="3"/>'
              % (p.col("#f2c84a"), OUTLINE))
        torso_outline(p)

    def pauldron(p):
        g = p.grad(steel, "diag", 0.5, 0.62)
        p.path("M-30,6 C-34,-24 30,-30 32,4 C34,22 26,40 20,44 C8,36 -16,36 -28,42 C-32,30 -32,18 -30,6 Z",
               g, OUTLINE, DL)
        p.line("M-26,28 C-10,22 10,22 26,30", dark, 3.5)
        p.line("M-20,-6 C-10,-16 8,-18 18,-10", "#ffffff", 4, ' opacity="0.7"')

    def arm1(p):
        upper_arm(p, steel, steel, 100)
        pauldron(p)

    def arm2(p):
        forearm(p, steel, glove=steel,
                extra=lambda q: (q.path(band_bottom(*FA, 30, hem=-6), q.grad(steel, "lr", 0.5, 0.6)),
                                 q.line("M-18,30 Q0,24 18,30", dark, 3.5)))
        p.line("M-2,114 Q12,124 24,114", dark, 3)

    def leg1(p):
        thigh(p, dark, steel, extra=lambda q: (
            q.line("M-28,34 Q0,28 28,34 M-27,62 Q0,56 27,62", dark, 3.5),
            q.ellipse(0, 100, 26, 22, q.grad(steel, "diag", 0.5, 0.6), OUTLINE, DL),     # knee cop
            q.circle(4, 98, 7, tint(steel, 0.4))))

    def leg2(p):
        shin(p, dark, steel, extra=lambda q: (q.line("M8,10 C14,40 14,70 8,100", shade(steel, 0.7), 4),
                                              q.line("M-12,14 V80", "#ffffff", 5, ' opacity="0.5"')))

    def boot(p):
        g = p.grad(steel, "diag", 0.45, 0.62)
        p.path(SNEAKER, g)
        p.path(SOLE, p.grad("#3c3a40", "tb"))
        p.line("M4,-14 C10,4 8,26 4,32 M26,-6 C32,8 34,22 30,32 M48,6 C56,14 58,24 56,32", dark, 3.5)
        p.path(SNEAKER, "none", OUTLINE, OL)
        p.line("M-24,-10 C-10,-16 6,-16 14,-12", "#ffffff", 4, ' opacity="0.6"')

    return {"head": head, "body": body, "arm_1": arm1, "arm_2": arm2, "leg_1": leg1, "leg_2": leg2, "boot": boot,
            "helmet": helmet}


def set_military():
    olive = "#6b7a3c"

    def helmet(p, loose=False):
        if loose:
            p.ellipse(6, -108, 98, 22, "#1c1e14", OUTLINE, DL)                   # the inside of the shell
            p.line("M-60,-104 C-40,-60 40,-60 70,-106", "#3a3220", 5)           # dangling chin strap
        else:
            p.line("M-6,-112 C10,-80 30,-50 52,-30", "#3a3220", 5)             # chin strap
        g = p.grad(olive, "diag", 0.35, 0.65)
        helm = "M-92,-106 C-96,-172 -40,-206 14,-204 C70,-202 104,-166 102,-116 L108,-108 C60,-116 -40,-114 -98,-100 Z"
        p.path(helm, g)
        camo_blob(p, -60, -150, 1.4, CAMO[0])
        camo_blob(p, 10, -186, 1.2, CAMO[2])
        camo_blob(p, 40, -150, 1.3, CAMO[1])
        camo_blob(p, -30, -180, 0.9, CAMO[1])
        p.path(helm, "none", OUTLINE, OL)
        p.line("M-96,-104 C-40,-118 60,-120 106,-110", shade(olive, 0.5), 4)
        p.line("M-60,-170 C-40,-188 -10,-196 16,-196", "#ffffff", 5, ' opacity="0.4"')

    def head(p):
        face(p, brow="#3a2a1a")
        helmet(p)

    def body(p):
        torso_base(p, olive, olive, belt="#3d3424")
        camo_spots(p, [(-30, -150, 14, 10), (20, -120, 16, 11), (-20, -90, 13, 9), (30, -60, 12, 9),
                       (-34, -40, 10, 8), (0, 10, 14, 8), (34, 14, 9, 7)], CAMO)
        p.path("M8,-150 H44 V-118 H8 Z", p.grad(shade(olive, 0.9), "tb"), OUTLINE, DL)   # chest pocket
        p.line("M8,-140 H44", OUTLINE, 3)
        p.add('<rect x="-6" y="-24" width="18" height="20" rx="3" fill="%s" stroke="%s" stroke-width="3"/>'
              % (p.col("#b9a66a"), OUTLINE))
        torso_outline(p)

    def camo_arm(q):
        camo_spots(q, [(-6, 20, 10, 8), (8, 50, 9, 7), (-8, 78, 8, 6)], CAMO)

    return {
        "head": head, "body": body,
        "arm_1": lambda p: upper_arm(p, olive, olive, 100, extra=camo_arm),
        "arm_2": lambda p: forearm(p, SKIN, sleeve=olive, extra=lambda q: camo_spots(
            q, [(-4, 20, 9, 7), (8, 44, 8, 6)], CAMO)),
        "leg_1": lambda p: thigh(p, olive, olive, extra=lambda q: (
            camo_spots(q, [(-10, 20, 12, 9), (12, 50, 11, 8), (-8, 82, 10, 8)], CAMO),
            q.path("M6,40 H28 V70 H6 Z", q.grad(shade(olive, 0.9)), OUTLINE, 3.5))),
        "leg_2": lambda p: shin(p, olive, olive, extra=lambda q: camo_spots(
            q, [(6, 20, 10, 8), (-8, 50, 9, 7)], CAMO)),
        "boot": lambda p: tall_boot(p, "#2e2a26", laces="#8a8070"),
        "helmet": helmet,
    }


def set_pubg():
    shirt, vest, pants, tan = "#b8a67c", "#4c5246", "#5f6350", "#c2a572"

    def helmet(p, loose=False):
        if loose:
            p.ellipse(4, -104, 96, 20, "#1c1e18", OUTLINE, DL)
            p.line("M-50,-100 C-30,-56 30,-58 56,-110", "#2a2a24", 5)
        else:
            p.line("M-2,-108 C12,-80 30,-54 50,-34", "#2a2a24", 5)
        g = p.grad("#5a6048", "diag", 0.35, 0.65)
        # rounded tactical helmet with ear cut-outs and side rails
        helm = ("M-94,-100 C-100,-170 -44,-208 12,-206 C72,-204 106,-166 104,-114 L100,-110 C80,-116 70,-118 62,-126 "
                "C40,-128 22,-118 12,-104 C-4,-96 -30,-94 -50,-98 C-64,-94 -80,-96 -94,-100 Z")
        p.path(helm, g)
        p.path("M-70,-150 H40 V-134 H-70 Z", shade("#5a6048", 0.7))               # side rail
        p.line("M-60,-142 H30", "#8a8e78", 3)
        p.path("M50,-204 C62,-210 80,-206 86,-192 L70,-180 C64,-190 56,-194 50,-192 Z", "#2c2e28", OUTLINE, DL)  # NV mount
        p.path(helm, "none", OUTLINE, OL)
        p.line("M-64,-172 C-40,-192 -10,-198 14,-198", "#ffffff", 5, ' opacity="0.35"')
        p.ellipse(-20, -120, 12, 10, "#3a3e32", OUTLINE, 3)                  # ear cup

    def head(p):
        face(p, brow="#3a2a1a")
        helmet(p)

    def body(p):
        torso_base(p, shirt, pants, belt="#2e2e28")
        vestp = "M-46,-170 C-10,-180 36,-176 52,-152 C58,-120 56,-80 54,-36 L-50,-34 C-54,-80 -56,-140 -46,-170 Z"
        p.path(vestp, p.grad(vest, "lr", 0.3, 0.65), OUTLINE, DL)
        for x in (-34, -4, 26):                                              # magazine pouches
            p.add('<rect x="%d" y="-96" width="24" height="46" rx="4" fill="%s" stroke="%s" stroke-width="3.5"/>'
                  % (x, p.col(shade(vest, 0.85)), OUTLINE))
            p.line("M%d,-86 H%d" % (x + 2, x + 22), shade(vest, 0.55), 3)
        p.line("M-40,-150 H48 M-42,-132 H50", "#6e7466", 3)                  # webbing
        p.path("M4,-168 H34 V-150 H4 Z", "#7a8068", OUTLINE, 3)               # patch (plain)
        p.line("M-40,-164 C-20,-172 0,-172 20,-170", "#ffffff", 4, ' opacity="0.3"')
        torso_outline(p)

    def leg1(p):
        thigh(p, pants, pants, extra=lambda q: (
            q.path("M8,34 H30 V74 H8 Z", q.grad(shade(pants, 0.88)), OUTLINE, 3.5),
            q.line("M8,44 H30", OUTLINE, 3)))

    def leg2(p):
        shin(p, pants, pants, extra=lambda q: (
            q.path("M-22,-2 C-20,-22 22,-22 24,-2 L24,26 C10,32 -10,32 -24,26 Z", q.grad("#2e302a", "diag"),
                   OUTLINE, DL),                                                 # knee pad
            q.line("M-14,-10 C-6,-14 4,-14 10,-12", "#ffffff", 3, ' opacity="0.4"')))

    return {
        "head": head, "body": body,
        "arm_1": lambda p: upper_arm(p, shirt, shirt, 100, extra=lambda q: q.path(
            "M-18,10 H18 V40 H-18 Z", q.grad("#6a6e5a"), OUTLINE, 3)),
        "arm_2": lambda p: forearm(p, shirt, glove="#3a3a34", cuff="#3a3a34"),
        "leg_1": leg1, "leg_2": leg2,
        "boot": lambda p: tall_boot(p, tan, sole="#3a3028", laces="#5a4a34"),
        "helmet": helmet,
    }


def set_adik():
    suit, pipe, pipe2, hair = "#2446b0", "#ffffff", "#ffcc33", "#2a1c14"

    def piping(p, y0, r0, y1, r1, a, b):
        # our tracksuit piping: one broad white band with a yellow zig-zag core
        p.path(side_stripe(y0, r0, y1, r1, a, b, 0.05, 0.55), pipe)
        n = 5
        pts = []
        for i in range(n + 1):
            y = a + (b - a) * i / n
            pts.append("%s,%s" % (num(r0 * (0.18 if i % 2 else 0.42)), num(y)))
        p.line("M" + " L".join(pts), pipe2, 3.5)

    def helmet(p, loose=False):
        if loose:                                                              # the headband as a loop
            p.ellipse(0, -130, 86, 26, "none", OUTLINE, 22)
            p.ellipse(0, -130, 86, 26, "none", "#e23b3b", 13)
            p.path("M-80,-124 C-100,-126 -112,-110 -118,-96 C-104,-100 -96,-104 -86,-110 Z "
                   "M-80,-118 C-96,-108 -104,-90 -104,-76 C-92,-88 -86,-98 -78,-108 Z", p.grad("#e23b3b", "tb"),
                   OUTLINE, DL)
            p.line("M-50,-150 C-10,-160 30,-158 60,-150", "#ff9a8a", 4)
        else:
            headband(p, "#e23b3b")

    def head(p):
        face(p, brow="#2a1c14")
        hair_short(p, hair, spiky=False)
        helmet(p)

    def body(p):
        torso_base(p, suit, suit, belt=None, collar=False)
        p.path("M-30,-190 C-4,-176 24,-176 42,-188 L40,-172 C22,-160 -6,-160 -28,-174 Z", pipe, OUTLINE, 3)  # collar
        p.line("M32,-172 C40,-120 44,-60 44,-14", "#c8ccd8", 4)                # zip
        p.line("M-50,-14 H54", shade(suit, 0.5), DL)
        p.path("M-48,-150 L-38,-150 L-38,-20 L-50,-20 Z", pipe)                 # back piping
        p.line("M-44,-140 L-40,-120 L-46,-100 L-40,-80 L-46,-60 L-40,-40", pipe2, 3)
        p.path("M-10,-130 L4,-144 L18,-130 L4,-116 Z", pipe2, OUTLINE, 3)       # our diamond emblem
        torso_outline(p)

    def arm1(p):
        upper_arm(p, suit, suit, 100, extra=lambda q: piping(q, *UA, 6, 96))

    def arm2(p):
        forearm(p, SKIN, sleeve=suit, extra=lambda q: (piping(q, *FA, 4, 56),
                                                       q.path(band_mid(*FA, 52, 64), q.grad(pipe))))

    return {
        "head": head, "body": body, "arm_1": arm1, "arm_2": arm2,
        "leg_1": lambda p: thigh(p, suit, suit, extra=lambda q: piping(q, *TH, 4, 112)),
        "leg_2": lambda p: shin(p, suit, suit, extra=lambda q: (piping(q, *SH, 0, 80),
                                                              q.path(band_bottom(*SH, 84), q.grad(pipe)))),
        "boot": lambda p: sneaker(p, "#f4f4f0", sole="#2446b0", accent="#ffcc33", laces="#2446b0"),
        "helmet": helmet,
    }


def set_biker():
    leather, jeans, helmet = "#2c2b31", "#3b5c8c", "#c8302a"

    def gear(p, loose=False):
        if loose:
            p.path("M-70,-80 C-80,-140 -40,-180 10,-182 C60,-182 86,-156 90,-140 C60,-144 30,-140 14,-126 "
                   "C-2,-110 -10,-90 -30,-70 Z", "#1c1a1e", OUTLINE, DL)            # padded inside
            p.line("M-70,-76 C-50,-30 10,-30 40,-70", "#1c1c20", 5)
        else:
            p.line("M-10,-108 C4,-80 24,-52 44,-34", "#1c1c20", 5)
        g = p.grad(helmet, "diag", 0.4, 0.6)
        # open-face shell: covers crown, back and ears; face stays open
        shell = ("M-90,-70 C-104,-150 -52,-206 10,-206 C70,-206 100,-168 100,-138 C80,-144 50,-146 30,-140 "
                 "C10,-134 -2,-120 -4,-100 C-6,-80 -16,-60 -30,-50 C-50,-48 -74,-56 -90,-70 Z")
        p.path(shell, g)
        p.path("M-60,-196 C-30,-210 10,-210 40,-198 L34,-184 C10,-194 -26,-194 -52,-182 Z", "#ffffff")   # stripe
        p.path(shell, "none", OUTLINE, OL)
        # goggles pushed up on the shell
        p.path("M24,-168 C44,-176 76,-172 92,-160 L88,-144 C70,-156 46,-158 28,-152 Z", "#3a3a40", OUTLINE, DL)
        p.ellipse(62, -160, 16, 9, p.grad("#8ed0ff", "diag", 0.5, 0.6), OUTLINE, 3)
        p.line("M-60,-176 C-40,-192 -16,-198 6,-198", "#ffffff", 5, ' opacity="0.45"')

    def head(p):
        face(p, brow="#2a1c14", beard="#5a3a24")
        gear(p)

    def body(p):
        torso_base(p, leather, jeans, belt="#1c1b20", collar=False)
        p.path("M-30,-190 L-4,-166 L30,-186 L44,-176 L20,-150 L-8,-150 L-40,-176 Z", p.grad(leather, "tb", 0.5, 0.5),
               OUTLINE, 3.5)                                                     # lapels
        p.line("M20,-150 C34,-110 44,-60 46,-20", "#c9ced8", 4.5)               # diagonal zip
        for x, y in ((-34, -120), (-36, -96), (-36, -72)):
            p.circle(x, y, 4, "#d8dce4", OUTLINE, 2)                             # studs
        p.line("M-40,-160 C-44,-120 -44,-80 -40,-40", "#6a6a78", 4, ' opacity="0.6"')
        p.add('<rect x="-6" y="-26" width="22" height="24" rx="4" fill="%s" stroke="%s" stroke-width="3"/>'
              % (p.col("#c9ced8"), OUTLINE))
        torso_outline(p)

    return {
        "head": head, "body": body,
        "arm_1": lambda p: upper_arm(p, leather, leather, 100, extra=lambda q: (
            q.line("M6,8 V84", "#6a6a78", 3.5, ' opacity="0.7"'), q.circle(-8, 30, 3.5, "#d8dce4"))),
        "arm_2": lambda p: forearm(p, leather, glove="#1c1b20", cuff="#1c1b20"),
        "leg_1": lambda p: thigh(p, jeans, jeans, extra=lambda q: (
            q.line("M14,6 C16,40 16,80 14,120", tint(jeans, 0.35), 3),
            q.path("M-4,20 H22 V40 H-4 Z", shade(jeans, 0.85), OUTLINE, 3))),
        "leg_2": lambda p: shin(p, jeans, jeans, extra=lambda q: q.line("M12,4 V104", tint(jeans, 0.35), 3)),
        "boot": lambda p: tall_boot(p, "#262228", buckle="#d8dce4"),
        "helmet": gear,
    }


DIGITS = {  # 3-wide x 5-tall stroke digits, drawn as polylines
    "0": "M0,0 H3 V5 H0 Z", "1": "M1,1 L2,0 V5", "2": "M0,0 H3 V2.5 H0 V5 H3", "4": "M0,0 V3 H3 M2.2,0 V5",
    "5": "M3,0 H0 V2.5 H3 V5 H0", "6": "M3,0 H0 V5 H3 V2.5 H0", "7": "M0,0 H3 L1,5", "8": "M0,0 H3 V5 H0 Z M0,2.5 H3",
}


def number_patch(p, x, y, digits, w=44, h=30):
    p.add('<rect x="%s" y="%s" width="%s" height="%s" rx="4" fill="%s" stroke="%s" stroke-width="3"/>'
          % (x, y, w, h, p.col("#f7f7f2"), OUTLINE))
    s = 3.0
    for i, d in enumerate(digits):
        dx = x + 5 + i * 10.5
        p.add('<g transform="translate(%s %s) scale(%s)"><path d="%s" fill="none" stroke="%s" stroke-width="%s" '
              'stroke-linejoin="round" stroke-linecap="round"/></g>'
              % (num(dx), num(y + 4.5), num(s), DIGITS[d], p.col("#1a1a1a"), num(3.0 / s)))


def set_squid():
    suit, hair = "#1f8f80", "#1c1410"

    def head(p):
        face(p, brow="#1c1410")
        hair_short(p, hair, spiky=False)

    def cap(p, loose=True):
        # a plain teal cap that can fly off when the fighter is hit
        p.path("M-80,-120 C-80,-150 -60,-186 -4,-190 C50,-190 80,-160 84,-126 C40,-134 -40,-134 -80,-120 Z",
               p.grad(suit, "diag", 0.35, 0.65), OUTLINE, OL)
        p.path("M78,-132 C110,-136 136,-128 148,-116 C120,-112 100,-114 80,-118 Z", p.grad(shade(suit, 0.8), "tb"),
               OUTLINE, DL)                                                       # brim
        p.line("M-4,-188 C-4,-170 -6,-150 -8,-132", shade(suit, 0.6), 3.5)
        p.circle(-4, -190, 7, tint(suit, 0.3), OUTLINE, 3)
        p.line("M-56,-156 C-40,-172 -20,-180 0,-182", "#ffffff", 5, ' opacity="0.45"')
        p.line("M-78,-122 C-40,-136 40,-136 82,-128", "#f7f7f2", 5)              # band

    def body(p):
        torso_base(p, suit, suit, collar=False)
        p.path("M-24,-188 L6,-170 L36,-186 L28,-176 L6,-160 L-16,-176 Z", tint(suit, 0.25), OUTLINE, 3)   # collar
        p.line("M8,-160 V-10", shade(suit, 0.55), 4)                         # front zip line
        p.line("M-50,-14 H54", shade(suit, 0.6), 3)
        number_patch(p, 22, -146, "207", w=36, h=24)
        p.line("M-40,-60 H0", tint(suit, 0.3), 3, ' opacity="0.6"')
        torso_outline(p)

    return {
        "head": head, "body": body,
        "arm_1": lambda p: upper_arm(p, suit, suit, 100),
        "arm_2": lambda p: forearm(p, SKIN, sleeve=suit),
        "leg_1": lambda p: thigh(p, suit, suit, extra=lambda q: q.line("M-6,40 Q0,50 8,40", shade(suit, 0.6), 3)),
        "leg_2": lambda p: shin(p, suit, suit, extra=lambda q: q.path(band_bottom(*SH, 86), q.grad(shade(suit, 0.8)))),
        "boot": lambda p: sneaker(p, "#f6f6f2", sole="#e8e8e2", laces="#f6f6f2", accent="#d8dad6"),
        "helmet": cap,
    }


def set_squid_guard():
    suit, mask = "#e0457a", "#1b1b1f"

    def head(p):
        p.path("M-22,-40 L-20,8 H26 L24,-40 Z", p.grad(suit), OUTLINE, OL)
        hood = ("M4,-200 C64,-200 100,-156 100,-104 C100,-64 86,-30 56,-16 C20,-4 -26,-8 -50,-22 "
                "C-80,-40 -94,-72 -94,-110 C-94,-160 -56,-200 4,-200 Z")
        p.path(hood, p.grad(suit, "diag", 0.35, 0.62))
        p.path(hood, "none", OUTLINE, OL)
        p.line("M-30,-190 C-60,-170 -76,-130 -74,-90", shade(suit, 0.7), 4)    # hood seam
        mask_(p)

    def mask_(p, loose=False):
        if loose:
            p.line("M20,-150 C-40,-170 -60,-60 14,-50", "#3a3a40", 5)           # elastic strap
        # black mask, front of the face, with a geometric symbol
        m = "M24,-176 C64,-176 92,-148 94,-106 C94,-66 80,-36 50,-28 C30,-26 14,-36 8,-56 C0,-90 2,-150 24,-176 Z"
        p.path(m, p.grad(mask, "diag", 0.28, 0.7), OUTLINE, DL)
        p.circle(54, -104, 22, "none", "#f2f2f2", 6)
        p.line("M24,-160 C40,-170 62,-168 76,-158", "#ffffff", 4, ' opacity="0.3"')

    def body(p):
        torso_base(p, suit, suit, belt="#1b1b1f", collar=False)
        p.path("M-38,-188 C-10,-200 30,-194 44,-176 C30,-168 -10,-170 -36,-176 Z", shade(suit, 0.75))  # hood fold
        p.line("M10,-170 V-24", shade(suit, 0.6), 4)
        p.line("M-30,-110 C-20,-100 0,-98 20,-104", shade(suit, 0.7), 3)
        p.add('<rect x="-8" y="-26" width="20" height="22" rx="3" fill="%s" stroke="%s" stroke-width="3"/>'
              % (p.col("#8a8a90"), OUTLINE))
        p.path("M-50,-6 L-28,-6 L-30,20 L-48,16 Z", "#1b1b1f", OUTLINE, 3)     # holster
        torso_outline(p)

    return {
        "head": head, "body": body,
        "arm_1": lambda p: upper_arm(p, suit, suit, 100),
        "arm_2": lambda p: forearm(p, suit, glove="#1b1b1f", cuff="#1b1b1f"),
        "leg_1": lambda p: thigh(p, suit, suit),
        "leg_2": lambda p: shin(p, suit, suit),
        "boot": lambda p: tall_boot(p, "#1b1b1f", sole="#101012"),
        "helmet": mask_,
    }


SETS = {
    "default": set_default, "knight": set_knight, "military": set_military, "pubg": set_pubg,
    "adik": set_adik, "biker": set_biker, "squid": set_squid, "squid_guard": set_squid_guard,
}

# ------------------------------------------------------------------ enemy heads


def enemy_grunt(p):
    skin = "#8cc060"
    face(p, skin=skin, brow="#2a3a14", ear=False)
    p.path("M-2,-86 C-20,-84 -40,-120 -62,-150 C-30,-136 -6,-124 4,-110 Z", p.grad(skin), OUTLINE, DL)  # pointy ear
    p.line("M-6,-98 C-18,-106 -30,-122 -40,-134", shade(skin, 0.6), 3.5)
    p.path("M-84,-130 C-60,-184 20,-204 72,-160 C40,-170 0,-168 -30,-150 C-50,-140 -70,-130 -84,-120 Z",
           p.grad("#7a3a2a", "diag"), OUTLINE, DL)                                 # bandana
    p.path("M-80,-132 C-100,-130 -112,-116 -116,-100 C-102,-106 -92,-114 -82,-120 Z", "#7a3a2a", OUTLINE, DL)
    p.path("M62,-50 L66,-36 L72,-50 Z", "#fffbe8", OUTLINE, 2.5)                  # tusk


def enemy_brute(p):
    skin = "#a38ab0"
    p.path("M-22,-40 L-20,8 H26 L24,-40 Z", p.grad(skin), OUTLINE, OL)
    big = ("M0,-190 C60,-192 96,-150 96,-100 C96,-60 90,-30 60,-16 C30,-4 -20,-6 -50,-20 C-80,-36 -92,-70 -92,-106 "
           "C-92,-156 -56,-190 0,-190 Z")
    p.path(big, p.grad(skin, "diag", 0.3, 0.72))
    p.path("M50,-60 C70,-50 90,-44 96,-70 C96,-40 88,-24 60,-16 C40,-10 30,-30 50,-60 Z", shade(skin, 0.78))
    p.path(big, "none", OUTLINE, OL)
    p.ellipse(-14, -96, 16, 20, p.grad(skin), OUTLINE, DL)
    # iron skull cap with rivets
    cap = "M-86,-124 C-80,-180 -30,-204 14,-202 C62,-200 94,-170 96,-132 C50,-146 -30,-146 -86,-124 Z"
    p.path(cap, p.grad("#7d8696", "diag", 0.45, 0.6), OUTLINE, OL)
    for x, y in ((-60, -140), (-20, -150), (24, -150), (64, -144)):
        p.circle(x, y, 5, "#c8d0da", OUTLINE, 2)
    p.ellipse(56, -112, 10, 8, "#fff6d8", OUTLINE, 3)
    p.circle(60, -112, 5, "#b01a1a")
    p.line("M30,-132 L76,-122", "#2a1a20", 10)                                      # heavy brow
    p.path("M88,-106 C108,-100 110,-80 96,-74 C88,-72 84,-80 84,-86 Z", p.grad(skin), OUTLINE, DL)
    p.line("M40,-64 L56,-60 L70,-64 L84,-58", "#3a1a22", 5)                         # jagged mouth
    p.path("M46,-62 L50,-74 L56,-61 Z M72,-62 L76,-76 L80,-60 Z", "#fffbe8", OUTLINE, 2.5)
    p.line("M10,-100 L30,-80 M14,-84 L26,-96", "#6a3a4a", 4)                        # scar


def enemy_boss(p):
    skin = "#d4553a"
    face(p, skin=skin, brow="#2a0a08", beard="#3a1a14")
    # horns sweeping up and forward
    p.path("M-40,-168 C-70,-190 -80,-226 -60,-236 C-64,-214 -48,-196 -16,-184 Z", p.grad("#f4ead0", "diag"),
           OUTLINE, DL)
    p.path("M40,-174 C60,-200 90,-206 100,-224 C106,-196 86,-176 62,-160 Z", p.grad("#f4ead0", "diag"), OUTLINE, DL)
    # gold crown
    crown = "M-56,-160 L-50,-212 L-24,-186 L0,-222 L24,-188 L50,-214 L58,-164 C20,-176 -20,-176 -56,-160 Z"
    p.path(crown, p.grad("#f2c12e", "diag", 0.55, 0.6), OUTLINE, DL)
    p.line("M-54,-170 C-20,-184 20,-184 56,-172", "#b07a12", 4)
    p.circle(0, -190, 8, "#2fb8ff", OUTLINE, 3)
    p.circle(-36, -180, 6, "#e0245e", OUTLINE, 2.5)
    p.circle(36, -182, 6, "#3fd06a", OUTLINE, 2.5)
    p.circle(-50, -212, 5, "#fff1a0", OUTLINE, 2.5)
    p.circle(0, -222, 5, "#fff1a0", OUTLINE, 2.5)
    p.circle(50, -214, 5, "#fff1a0", OUTLINE, 2.5)
    p.ellipse(52, -114, 12, 15, "#ffe45c", OUTLINE, 3.5)                         # glowing eye over the face's
    p.circle(58, -112, 6, "#1a0a08")


# ------------------------------------------------------------------ skeleton

def pivot(cat):
    w, h, ox, oy = BOX[cat]
    return [round(ox / w, 4), round(1 - oy / h, 4)]


def size(cat):
    w, h, _, _ = BOX[cat]
    return [w / UNITS, h / UNITS]


BONES = [
    # name, parent, joint (x, y) in the parent's frame, category sprite, draw order
    ("hip", "", (0.0, 1.22), None, None),
    ("torso", "hip", (0.0, 0.0), "body", 8),
    ("head", "torso", (0.04, 0.87), "head", 9),
    ("r_upper_arm", "torso", (0.02, 0.76), "r_arm_1", 11),
    ("r_forearm", "r_upper_arm", (0.0, -0.46), "r_arm_2", 10),
    ("l_upper_arm", "torso", (-0.08, 0.76), "l_arm_1", 1),
    ("l_forearm", "l_upper_arm", (0.0, -0.46), "l_arm_2", 0),
    ("bone_7", "hip", (0.04, -0.02), "r_leg_1", 7),
    ("r_shin", "bone_7", (0.0, -0.50), "r_leg_2", 5),
    ("r_foot", "r_shin", (0.0, -0.48), "r_boot", 6),
    ("bone_12", "hip", (-0.10, -0.02), "l_leg_1", 4),
    ("l_shin", "bone_12", (0.0, -0.50), "l_leg_2", 2),
    ("l_foot", "l_shin", (0.0, -0.48), "l_boot", 3),
]

POSES = {
    "rest": {},
    "idle": {"bone_7": 12, "r_shin": -8, "r_foot": -4, "bone_12": -14, "l_shin": -6, "l_foot": 20,
             "r_upper_arm": 18, "r_forearm": 40, "l_upper_arm": -12, "l_forearm": 30, "root_offset": [0, -0.03]},
    "windup": {"torso": 10, "head": -8, "r_upper_arm": -115, "r_forearm": -35, "l_upper_arm": 60, "l_forearm": 30,
               "bone_7": 24, "r_shin": -20, "r_foot": -4, "bone_12": -22, "l_shin": -10, "l_foot": 32,
               "root_offset": [0, -0.06]},
    "throw": {"torso": -14, "head": 10, "r_upper_arm": 110, "r_forearm": 10, "l_upper_arm": -40, "l_forearm": 50,
              "bone_7": 34, "r_shin": -34, "r_foot": 0, "bone_12": -26, "l_shin": -4, "l_foot": 26,
              "root_offset": [0.05, -0.08]},
    "walk": {"bone_7": 28, "r_shin": -10, "r_foot": -18, "bone_12": -24, "l_shin": -30, "l_foot": 24,
             "r_upper_arm": -20, "r_forearm": 30, "l_upper_arm": 22, "l_forearm": 30, "root_offset": [0, -0.04]},
}


def skeleton_json():
    cat_of = {"body": "body", "head": "head"}
    bones = []
    for name, parent, joint, sprite, order in BONES:
        b = {"name": name, "parent": parent, "joint": [joint[0], joint[1]], "angle": 0}
        if sprite:
            cat = cat_of.get(sprite, sprite[2:])   # r_arm_1 -> arm_1
            b.update({"sprite": sprite, "order": order, "size": size(cat), "pivot": pivot(cat)})
        bones.append(b)
    doc = {
        "units": "world units; y up; angles in degrees, counter-clockwise; facing right",
        "origin": "between the feet on the ground; the root bone 'hip' sits 1.22 above it",
        "height": 3.2,
        "hand_point": {"bone": "r_forearm", "local": [0.01, -0.52],
                       "note": "centre of the fist, where a held or thrown object sits (same for l_forearm)"},
        "sprites": "characters/<set>/<sprite>.svg",
        "sets": list(SETS),
        "bones": bones,
        "poses_note": "sample poses: degrees added to each bone's angle; root_offset moves the hip",
        "poses": POSES,
    }
    return doc


def dump(doc):
    """JSON with one bone / pose per line, so diffs stay readable."""
    lines = ["{"]
    keys = list(doc)
    for i, k in enumerate(keys):
        comma = "," if i < len(keys) - 1 else ""
        v = doc[k]
        if isinstance(v, list) and v and isinstance(v[0], dict):
            lines.append('  "%s": [' % k)
            lines += ["    %s%s" % (json.dumps(b), "," if j < len(v) - 1 else "") for j, b in enumerate(v)]
            lines.append("  ]" + comma)
        elif isinstance(v, dict) and k == "poses":
            lines.append('  "%s": {' % k)
            items = list(v.items())
            lines += ['    "%s": %s%s' % (n, json.dumps(pv), "," if j < len(items) - 1 else "")
                      for j, (n, pv) in enumerate(items)]
            lines.append("  }" + comma)
        else:
            lines.append('  "%s": %s%s' % (k, json.dumps(v), comma))
    lines.append("}")
    return "\n".join(lines) + "\n"


def write_loose_helmet(set_name, fn):
    """The helmet alone, knocked off and tumbling: centred, tilted back."""
    p = Sprite(280, 260, 0, 0)
    fn(p, loose=True)
    inner = p.body
    # centre each helmet on its own shape: these offsets move the head-space drawing to the box middle
    cx, cy = {"adik": (0, -118), "squid_guard": (50, -102), "squid": (30, -150)}.get(set_name, (4, -130))
    p.body = ['<g transform="translate(140 130) rotate(-22) translate(%s %s)">' % (num(-cx), num(-cy))] + \
        ["  " + b for b in inner] + ["</g>"]
    p.write(os.path.join(ROOT, "assets", "sprites", "helmets", set_name + ".svg"))


def main():
    for set_name, make in SETS.items():
        parts = make()
        for cat, fn in parts.items():
            if cat == "helmet":
                write_loose_helmet(set_name, fn)
                continue
            if cat in ("head", "body"):
                p = new(cat)
                fn(p)
                p.write(os.path.join(OUT, set_name, cat + ".svg"))
                continue
            for side, far in (("r", False), ("l", True)):
                p = new(cat, far)
                fn(p)
                name = side + "_" + cat if cat != "boot" else side + "_boot"
                p.write(os.path.join(OUT, set_name, name + ".svg"))
    for name, fn in (("grunt", enemy_grunt), ("brute", enemy_brute), ("boss", enemy_boss)):
        p = new("head")
        fn(p)
        p.write(os.path.join(OUT, "enemy_heads", name + ".svg"))
    with open(os.path.join(OUT, "skeleton.json"), "w") as f:
        f.write(dump(skeleton_json()))


if __name__ == "__main__":
    main()
