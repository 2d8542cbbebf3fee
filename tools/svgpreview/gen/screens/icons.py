"""Inventory icons of every armour piece and spell, and the text icons the stat lines need.

icons/armor/<armour name, lower case>  160 x 160, one per catalogue piece: the helmet,
    the shirt, the trousers or the boots of a set, laid out from the very parts the
    fighter wears (so the icon always matches the fighter), or a ring or an amulet
icons/spells/<spell>                   160 x 160: time_lord, magic_dome, healing_totem,
    strongman, berserk
icons/experience, damage_heavy, damage_light, damage_magic  24 x 24 inline text icons
    (the experience line, the heavy / light / magic damage stat lines)
"""
import math

from kit import GOLD, OUTLINE, Doc, drop, embed, gem, glow, poly, rrect, shade, sparkle, star, tint, up

SETS = ["adik", "pubg", "biker", "military", "knight", "squid", "squid_guard"]


def helmet_icon(s):
    d = Doc(160, 160)
    embed(d, "helmets/" + s, "translate(80 82) scale(0.56) translate(-140 -130)")
    d.write("icons/armor/helmet_" + s)


def body_icon(s):
    """The shirt: the torso with both sleeves splayed, as it would hang on display."""
    d = Doc(160, 160)
    with d.group("translate(80 86) scale(0.58) translate(-72 -112)"):
        embed(d, "characters/%s/l_arm_1" % s, "translate(54 54) rotate(12) translate(-38 -34)")
        embed(d, "characters/%s/body" % s)
        embed(d, "characters/%s/r_arm_1" % s, "translate(82 54) rotate(-10) translate(-38 -34)")
    d.write("icons/armor/body_" + s)


def legs_icon(s):
    """The trousers: both legs, thigh and shin, standing slightly apart."""
    d = Doc(160, 160)
    with d.group("translate(80 18) scale(0.5)"):
        for part, x, ang in (("l", -26, 7), ("r", 26, -7)):
            with d.group("translate(%s 0) rotate(%s)" % (x, ang)):
                embed(d, "characters/%s/%s_leg_2" % (s, part), "translate(0 100) translate(-34 -36)")
                embed(d, "characters/%s/%s_leg_1" % (s, part), "translate(-40 -40)")
    d.write("icons/armor/legs_" + s)


def boots_icon(s):
    """The pair of boots, the far one behind and up."""
    d = Doc(160, 160)
    with d.group("translate(80 80) scale(0.8)"):
        embed(d, "characters/%s/l_boot" % s, "translate(-56 -52)")
        embed(d, "characters/%s/r_boot" % s, "translate(-76 -30)")
    d.write("icons/armor/boots_" + s)


METALS = {"silver": ("#d8dee6", "#3a8ee8"), "gold": (GOLD, "#e8246e")}


def ring_icon(metal):
    base, stone = METALS[metal]
    d = Doc(160, 160)
    glow(d, 80, 90, 74, tint(base, 0.4), 0.45)
    band = "M80,52 C116,52 136,76 136,100 C136,126 112,144 80,144 C48,144 24,126 24,100 C24,76 44,52 80,52 Z " \
           "M80,70 C58,70 42,84 42,100 C42,116 58,128 80,128 C102,128 118,116 118,100 C118,84 102,70 80,70 Z"
    drop(d, band, dy=6)
    d.path(band, d.mat(base, 0.55, 0.55), OUTLINE, 6, extra=' fill-rule="evenodd"')
    d.path("M36,90 C40,74 56,62 74,60", "none", "#ffffff", 6, 0.7)
    d.path(rrect(56, 32, 48, 34, 10), d.mat(base, 0.5, 0.6), OUTLINE, 5)
    gem(d, 80, 38, 26, stone, sw=5)
    d.write("icons/armor/ring_" + metal)


def amulet_icon(metal):
    base, stone = METALS[metal]
    d = Doc(160, 160)
    chain = "M28,24 C32,62 52,86 80,90 C108,86 128,62 132,24"
    d.path(chain, "none", OUTLINE, 11)
    d.path(chain, "none", shade(base, 0.8), 5)
    for k in range(9):
        t = k / 8.0
        x = (1 - t) ** 3 * 28 + 3 * (1 - t) ** 2 * t * 32 + 3 * (1 - t) * t * t * 52 + t ** 3 * 80
        y = (1 - t) ** 3 * 24 + 3 * (1 - t) ** 2 * t * 62 + 3 * (1 - t) * t * t * 86 + t ** 3 * 90
        for xx in (x, 160 - x):
            d.circle(xx, y, 4, tint(base, 0.5), OUTLINE, 2.5)
    medal = up("M0,-1 C.55,-1 1,-.55 1,0 C1,.55 .55,1 0,1.2 C-.55,1 -1,.55 -1,0 C-1,-.55 -.55,-1 0,-1 Z",
               80, 114, 34)
    drop(d, medal, dy=6)
    d.path(medal, d.mat(base, 0.55, 0.55), OUTLINE, 6)
    gem(d, 80, 112, 18, stone, sw=4)
    d.circle(80, 84, 8, d.mat(base, 0.5, 0.6), OUTLINE, 4)
    d.write("icons/armor/amulet_" + metal)


# ------------------------------------------------------------------ spells

def spell_doc(color):
    d = Doc(160, 160)
    glow(d, 80, 80, 76, color, 0.5)
    return d


def time_lord():
    d = spell_doc("#a0c8ff")
    frame = "#8a5a32"
    d.path(rrect(34, 18, 92, 16, 6), d.mat(frame, 0.4, 0.6), OUTLINE, 5)
    d.path(rrect(34, 126, 92, 16, 6), d.mat(frame, 0.4, 0.6), OUTLINE, 5)
    glass = "M46,34 H114 C114,62 92,70 86,80 C92,90 114,98 114,126 H46 C46,98 68,90 74,80 C68,70 46,62 46,34 Z"
    d.path(glass, d.lin([(0, "#e8f6ff", 0.9), (100, "#9ad0f0", 0.9)], 0, 0, 100, 0), OUTLINE, 5)
    d.path("M56,46 H104 C102,58 88,66 80,74 C72,66 58,58 56,46 Z", d.mat("#ffcc22", 0.5, 0.6))
    d.path("M62,122 C68,108 92,108 98,122 Z", d.mat("#ffcc22", 0.5, 0.6))
    d.line("M80,82 L80,112", "#ffcc22", 4)
    d.line("M54,42 C56,56 64,62 70,68", "#ffffff", 4, 0.8)
    for x in (40, 120):
        d.path(rrect(x - 5, 30, 10, 100, 4), d.mat(frame, 0.4, 0.6), OUTLINE, 4)
    # a clock hand sweeping around it
    d.path("M132,40 A62,62 0 0 1 140,92", "none", "#5a8aff", 6)
    d.path(poly([(140, 104), (132, 88), (148, 88)]), "#5a8aff", OUTLINE, 3)
    sparkle(d, 24, 30, 9, "#ffffff")
    sparkle(d, 140, 136, 7, "#ffffff")
    d.write("icons/spells/time_lord")


def magic_dome():
    d = spell_doc("#9ad8ff")
    d.ellipse(80, 128, 62, 14, d.mat("#6cc24a", 0.4, 0.6), OUTLINE, 5)
    dome = "M18,128 C18,60 50,28 80,28 C110,28 142,60 142,128 Z"
    d.path(dome, d.lin([(0, "#e8f8ff", 0.75), (60, "#7ac8ff", 0.55), (100, "#3a8ee8", 0.7)], 0, 0, 100, 100))
    d.path(dome, "none", OUTLINE, 6)
    d.path("M30,110 C30,70 50,44 76,38", "none", "#ffffff", 7, 0.8)
    d.path("M48,126 C52,92 64,70 80,60 C96,70 108,92 112,126", "none", "#ffffff", 3, 0.45)
    d.line("M18,128 C50,138 110,138 142,128", OUTLINE, 5)
    for x, y, s in ((104, 50, 9), (120, 80, 6), (60, 84, 7)):
        sparkle(d, x, y, s, "#ffffff")
    d.write("icons/spells/magic_dome")


def healing_totem():
    d = spell_doc("#a8f0a0")
    wood = "#a0643a"
    d.ellipse(80, 146, 40, 9, OUTLINE, opacity=0.3)
    d.path(rrect(56, 120, 48, 26, 8), d.mat("#a9a49a", 0.4, 0.6), OUTLINE, 5)
    pole = rrect(62, 40, 36, 86, 10)
    d.path(pole, d.mat(wood, 0.4, 0.6), OUTLINE, 5)
    for y in (72, 100):
        d.line("M64,%d H96" % y, shade(wood, 0.55), 4)
    d.ellipse(72, 56, 5, 6, OUTLINE)
    d.ellipse(88, 56, 5, 6, OUTLINE)
    d.path("M70,64 C76,70 84,70 90,64", "none", OUTLINE, 4)
    for flip in (1, -1):
        wing = up("M0,0 C.4,-.5 .9,-.6 1.2,-.5 C1,-.3 .9,-.1 .95,.1 C.6,.05 .3,.1 0,.25 Z", 80 + flip * 18, 50,
                  40 * flip, 40)
        d.path(wing, d.mat("#5cc236", 0.45, 0.6), OUTLINE, 4.5)
    cross = up("M-.5,-.16 L-.16,-.16 L-.16,-.5 L.16,-.5 L.16,-.16 L.5,-.16 L.5,.16 L.16,.16 L.16,.5 "
               "L-.16,.5 L-.16,.16 L-.5,.16 Z", 80, 24, 30)
    d.path(cross, d.mat("#5cc236", 0.5, 0.6), OUTLINE, 4)
    for x, y in ((32, 60), (128, 76), (120, 120)):
        d.path(up("M-.5,-.16 L-.16,-.16 L-.16,-.5 L.16,-.5 L.16,-.16 L.5,-.16 L.5,.16 L.16,.16 L.16,.5 "
                  "L-.16,.5 L-.16,.16 L-.5,.16 Z", x, y, 18), "#9af07a", OUTLINE, 3)
    d.write("icons/spells/healing_totem")


def strongman():
    """A flexed arm: the upper arm level, the forearm up, the bicep bulging."""
    d = spell_doc("#ffd080")
    skin = "#f2c094"
    arm = ("M18,132 L18,96 C18,84 26,78 38,78 C46,62 70,58 84,72 C88,64 90,54 90,46 L116,40 "
           "C120,58 118,82 112,100 C108,118 96,128 80,130 L40,132 Z")
    drop(d, arm, dy=6)
    d.path(arm, d.mat(skin, 0.4, 0.7), OUTLINE, 6)
    d.path("M40,82 C50,68 70,66 80,76 C72,84 56,88 40,82 Z", tint(skin, 0.45), opacity=0.9)
    d.path("M84,100 C92,96 100,88 104,78", "none", shade(skin, 0.7), 4)
    fist = up("M-1,-.3 C-1,-.9 -.4,-1.1 .1,-1.05 C.7,-1 1.05,-.65 1,-.1 C.95,.45 .55,.7 0,.65 "
              "C-.55,.6 -1,.3 -1,-.3 Z", 104, 36, 24)
    d.path(fist, d.mat(skin, 0.4, 0.7), OUTLINE, 6)
    d.line(up("M-.45,-.6 C-.2,-.4 -.2,-.1 -.45,.1 M.1,-.75 C.35,-.55 .35,-.2 .1,0", 104, 36, 24), shade(skin, 0.65), 3.5)
    d.path(rrect(8, 90, 22, 48, 6), d.mat("#e8453a", 0.4, 0.6), OUTLINE, 5)
    for a in (-160, -130, -100):
        x0, y0 = 66 + 50 * math.cos(math.radians(a)), 60 + 50 * math.sin(math.radians(a))
        x1, y1 = 66 + 64 * math.cos(math.radians(a)), 60 + 64 * math.sin(math.radians(a))
        d.line("M%.1f,%.1f L%.1f,%.1f" % (x0, y0, x1, y1), OUTLINE, 9)
        d.line("M%.1f,%.1f L%.1f,%.1f" % (x0, y0, x1, y1), "#ffcc22", 4)
    d.write("icons/spells/strongman")


def berserk():
    d = spell_doc("#ff9a60")
    flame = ("M80,150 C44,150 24,124 30,94 C34,76 46,66 50,48 C60,62 62,74 60,84 C70,70 74,46 70,20 "
             "C96,36 112,62 108,86 C116,78 118,66 116,56 C132,74 138,98 130,118 C122,138 104,150 80,150 Z")
    drop(d, flame, dy=6)
    d.path(flame, d.lin([(0, "#ffe066"), (45, "#ff8a2a"), (100, "#d8241e")], 0, 0, 0, 100), OUTLINE, 6)
    d.path("M80,144 C60,144 48,128 52,112 C56,100 66,94 70,82 C80,96 84,108 82,118 C90,110 94,100 92,92 "
           "C104,104 108,120 100,132 C94,140 88,144 80,144 Z", d.mat("#ffe066", 0.6, 0.8))
    # angry eyes in the fire
    d.path("M62,112 L76,118 L74,124 L62,120 Z", OUTLINE)
    d.path("M98,112 L84,118 L86,124 L98,120 Z", OUTLINE)
    d.path("M70,134 C76,130 84,130 90,134", "none", OUTLINE, 4)
    d.write("icons/spells/berserk")


# ------------------------------------------------------------------ text icons (24 x 24)

def experience():
    d = Doc(24, 24)
    shape = star(12, 12.6, 10.6, 5.6, 5)
    d.path(shape, d.mat("#4ac8ff", 0.6, 0.55), OUTLINE, 1.5)
    arrow = "M12,6.2 L16.2,11 L13.6,11 L13.6,16.4 L10.4,16.4 L10.4,11 L7.8,11 Z"
    d.path(arrow, "#ffffff", OUTLINE, 1.1)
    d.write("icons/experience")


def damage_heavy():
    d = Doc(24, 24)
    weight = "M6,9 H18 L21.5,21 C21.6,21.6 21.2,22 20.6,22 H3.4 C2.8,22 2.4,21.6 2.5,21 Z"
    d.path("M8.5,9 C8.5,3.5 15.5,3.5 15.5,9", "none", OUTLINE, 3.6)
    d.path("M8.5,9 C8.5,3.5 15.5,3.5 15.5,9", "none", "#9aa4b0", 1.6)
    d.path(weight, d.mat("#6e7884", 0.55, 0.55), OUTLINE, 1.5)
    d.path("M6.5,12 L5,19", "none", "#ffffff", 1.2, 0.7)
    d.write("icons/damage_heavy")


def damage_light():
    d = Doc(24, 24)
    feather = "M20.5,3 C13,3.5 6.5,9 5,18 L6.8,18.6 C9,12 13,8 20.5,3 Z"
    vane = "M20.5,3 C21,10 16,17 7.5,18.5 C9.5,12.5 13.5,7.5 20.5,3 Z"
    d.path(vane, d.mat("#e8f4ff", 0.6, 0.75), OUTLINE, 1.4)
    d.path(feather, d.mat("#7ad0ff", 0.5, 0.6), OUTLINE, 1.2)
    d.path("M19.5,4.2 L3,21", "none", OUTLINE, 1.5)
    d.path("M12,12 L16,13 M14.5,9.5 L18,10", "none", "#7a8aa0", 0.9)
    d.write("icons/damage_light")


def damage_magic():
    d = Doc(24, 24)
    d.path("M4,21 L14,11", "none", OUTLINE, 4)
    d.path("M4,21 L14,11", "none", "#8a5a32", 2)
    d.path(star(16.5, 8, 6.6, 2.8, 5), d.mat("#c88aff", 0.6, 0.55), OUTLINE, 1.3)
    sparkle(d, 6, 5.5, 2.6, "#c88aff")
    sparkle(d, 20.5, 17.5, 2.2, "#c88aff")
    d.write("icons/damage_magic")


def build():
    for s in SETS:
        if s != "squid":
            helmet_icon(s)
        body_icon(s)
        legs_icon(s)
        boots_icon(s)
    for metal in METALS:
        ring_icon(metal)
        amulet_icon(metal)
    time_lord()
    magic_dome()
    healing_totem()
    strongman()
    berserk()
    experience()
    damage_heavy()
    damage_light()
    damage_magic()
