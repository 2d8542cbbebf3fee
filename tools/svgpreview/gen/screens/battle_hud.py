"""The heads-up screens of a battle (campaign, infinity, PvP, two players) and the
pause panel's pictures.

ui/battle_hud/health_frame   440 x 72 nine-slice [72, 20, 24, 20]: the health trough with
    a heart on its left end; the fill (widgets/bar_fill_green, _red for the opponent)
    goes in x 60..428, y 20..52
ui/battle_hud/pause_button   112 x 120 round button with the pause bars
ui/battle_hud/weapon_slot, weapon_slot_active  128 x 128 a weapon bar's cell, idle and
    the weapon in hand (gold rim); the weapon sprite sits in the middle 88 x 88
ui/battle_hud/weapon_bar     400 x 160 nine-slice [48, 48, 48, 48] the bar's backing
ui/battle_hud/spell_button   136 x 136 a spell's round frame (the spell icon inside, 92 across)
ui/battle_hud/spell_cooldown 136 x 136 dark disc laid over it as a radial fill
ui/battle_hud/spell_ready    136 x 136 glow ring shown while a spell can be cast
ui/battle_hud/life_full, life_empty  72 x 72 a PvP / two-player life
ui/battle_hud/vs_badge       200 x 160 "VS" between the two names
ui/pause/icon_resume, icon_restart, icon_exit, icon_warning  112 x 112 the pause panel's glyphs
"""
import math

from kit import (OUTLINE, Doc, dark_plate, drop, glow, heart_path, poly, rrect, up)
from widgets import round_plate


def health_frame():
    d = Doc(440, 72)
    trough = rrect(40, 12, 394, 48, 24)
    d.path(rrect(40, 16, 394, 48, 24), OUTLINE, opacity=0.25)
    d.path(trough, d.lin([(0, "#1a100b"), (100, "#3a281d")]), OUTLINE, 6)
    d.path(rrect(56, 20, 372, 10, 5), "#000000", opacity=0.35)
    heart = heart_path(36, 35, 27)
    drop(d, heart, dy=3)
    d.path(heart, d.mat("#ff4a4a", 0.5, 0.6), OUTLINE, 5.5)
    d.path("M18,25 C20,17 27,13 33,17", "none", "#ffffff", 5, 0.75)
    d.write("ui/battle_hud/health_frame", "fill area x 60..428, y 20..52")


def pause_button():
    d = Doc(112, 120)
    round_plate(d, 56, 52, 46, "#3a8ee8")
    for x in (42, 70):
        d.path(rrect(x - 8, 32, 16, 40, 5), "#ffffff", OUTLINE, 5)
    d.write("ui/battle_hud/pause_button")


def weapon_slots():
    for name, rim, glow_col in (("weapon_slot", "#f1dcae", None), ("weapon_slot_active", "#ffcc22", "#fff3a0")):
        d = Doc(128, 128)
        if glow_col:
            glow(d, 64, 64, 64, glow_col, 0.7)
        cell = rrect(10, 10, 108, 108, 26)
        d.path(rrect(10, 14, 108, 108, 26), OUTLINE, opacity=0.25)
        d.path(cell, d.lin([(0, "#2a1d15", 0.78), (100, "#4a3526", 0.78)]), OUTLINE, 6)
        d.path(rrect(15, 15, 98, 98, 21), "none", rim, 5 if glow_col else 3.5, 0.95 if glow_col else 0.6)
        d.path(rrect(26, 18, 76, 10, 5), "#ffffff", opacity=0.12)
        d.write("ui/battle_hud/" + name)


def weapon_bar():
    d = Doc(400, 160)
    dark_plate(d, 6, 6, 388, 140, 44, opacity=0.55, gloss=False)
    d.write("ui/battle_hud/weapon_bar", "slice [48, 48, 48, 48]")


def spell_frames():
    d = Doc(136, 136)
    d.circle(69, 72, 60, OUTLINE, opacity=0.3)
    d.circle(68, 68, 60, d.mat("#9a5ae0", 0.45, 0.6), OUTLINE, 6)
    d.circle(68, 68, 48, d.lin([(0, "#2a1a3a"), (100, "#4a2a66")]), OUTLINE, 4)
    d.path("M26,52 A44,44 0 0 1 62,16", "none", "#ffffff", 6, 0.45)
    for k in range(8):
        a = math.radians(k * 45 + 22.5)
        d.circle(68 + 54 * math.cos(a), 68 + 54 * math.sin(a), 3.2, "#ffe6ff", opacity=0.8)
    d.write("ui/battle_hud/spell_button", "the spell's icon sits in the middle, 92 across")
    d = Doc(136, 136)
    d.circle(68, 68, 49, "#0c0610", opacity=0.68)
    d.write("ui/battle_hud/spell_cooldown", "radial fill over spell_button while it cools down")
    d = Doc(136, 136)
    d.circle(68, 68, 66, d.rad([(0, "#ffe6ff", 0), (70, "#ffe6ff", 0), (82, "#e0a0ff", 0.85), (92, "#b562ff", 0.5),
                                (100, "#b562ff", 0)]))
    d.write("ui/battle_hud/spell_ready", "pulse it around a spell that can be cast")


def lives():
    d = Doc(72, 72)
    heart = heart_path(36, 38, 28)
    drop(d, heart, dy=4)
    d.path(heart, d.mat("#ff4a4a", 0.5, 0.6), OUTLINE, 5)
    d.path("M16,26 C18,18 26,14 32,18", "none", "#ffffff", 5, 0.75)
    d.write("ui/battle_hud/life_full")
    d = Doc(72, 72)
    d.path(heart, d.lin([(0, "#4a3a34"), (100, "#2a1d18")]), OUTLINE, 5)
    d.path("M36,22 L30,34 L40,42 L33,58", "none", "#8a7a70", 3.5)
    d.write("ui/battle_hud/life_empty")


def vs_badge():
    d = Doc(200, 160)
    glow(d, 100, 80, 80, "#ffb040", 0.6)
    burst = poly([(100 + (78 if i % 2 == 0 else 52) * math.cos(math.radians(i * 22.5)),
                   80 + (66 if i % 2 == 0 else 44) * math.sin(math.radians(i * 22.5))) for i in range(16)])
    drop(d, burst, dy=6)
    d.path(burst, d.mat("#e8453a", 0.4, 0.6), OUTLINE, 6)
    v = "M44,48 L62,48 L74,92 L86,48 L104,48 L82,116 L66,116 Z"
    s = ("M150,60 C146,50 132,46 122,50 C110,55 110,70 122,76 L134,82 C142,86 140,100 130,100 "
         "C122,101 116,96 114,90")
    d.path(v, OUTLINE, OUTLINE, 10)
    d.path(v, d.mat("#ffe066", 0.6, 0.62))
    d.path(s, "none", OUTLINE, 22)
    d.path(s, "none", "#ffe066", 12)
    d.path("M52,52 L64,52", "none", "#ffffff", 3, 0.8)
    d.write("ui/battle_hud/vs_badge")


# ------------------------------------------------------------------ pause panel glyphs

def glyph_doc():
    return Doc(112, 112)


def icon_resume():
    d = glyph_doc()
    tri = "M36,22 L90,56 L36,90 Z"
    drop(d, tri, dy=5)
    d.path(tri, d.mat("#5cc236", 0.5, 0.6), OUTLINE, 7)
    d.path("M44,38 L44,58", "none", "#ffffff", 5, 0.7)
    d.write("ui/pause/icon_resume")


def icon_restart():
    d = glyph_doc()
    cx, cy, r = 54, 58, 30
    a0, a1 = 50.0, 320.0          # clockwise from a0 round to a1, leaving a gap on the right
    p0 = (cx + r * math.cos(math.radians(a0)), cy + r * math.sin(math.radians(a0)))
    p1 = (cx + r * math.cos(math.radians(a1)), cy + r * math.sin(math.radians(a1)))
    arc = "M%.1f,%.1f A%s,%s 0 1 1 %.1f,%.1f" % (p0[0], p0[1], r, r, p1[0], p1[1])
    d.path(arc, "none", OUTLINE, 22, cap="butt")
    d.path(arc, "none", d.lin([(0, "#7ac0ff"), (100, "#2a78d0")], 0, 0, 100, 100), 12, cap="butt")
    t = math.radians(a1)
    tx, ty = -math.sin(t), math.cos(t)              # the way the arc runs at its end
    nx, ny = math.cos(t), math.sin(t)
    head = poly([(p1[0] + tx * 30, p1[1] + ty * 30), (p1[0] + nx * 19 - tx * 6, p1[1] + ny * 19 - ty * 6),
                 (p1[0] - nx * 19 - tx * 6, p1[1] - ny * 19 - ty * 6)])
    d.path(head, d.mat("#3a8ee8", 0.5, 0.6), OUTLINE, 6)
    d.write("ui/pause/icon_restart")


def icon_exit():
    d = glyph_doc()
    door = rrect(18, 14, 50, 84, 8)
    drop(d, door, dy=5)
    d.path(door, d.mat("#a0643a", 0.4, 0.6), OUTLINE, 6)
    d.path(rrect(26, 22, 34, 68, 5), d.lin([(0, "#2a1d15"), (100, "#4a3526")]))
    d.circle(54, 58, 4, "#ffcc22", OUTLINE, 2.5)
    arrow = "M52,46 L74,46 L74,32 L100,56 L74,80 L74,66 L52,66 Z"
    d.path(arrow, d.mat("#ff9a2a", 0.5, 0.6), OUTLINE, 6)
    d.write("ui/pause/icon_exit")


def icon_warning():
    d = glyph_doc()
    tri = up("M0,-.9 L.95,.75 L-.95,.75 Z", 56, 56, 52)
    drop(d, tri, dy=5)
    d.path(tri, d.mat("#ffcc22", 0.55, 0.6), OUTLINE, 7)
    d.path(rrect(50, 32, 12, 34, 5), OUTLINE)
    d.circle(56, 78, 7, OUTLINE)
    d.write("ui/pause/icon_warning")


def build():
    health_frame()
    pause_button()
    weapon_slots()
    weapon_bar()
    spell_frames()
    lives()
    vs_badge()
    icon_resume()
    icon_restart()
    icon_exit()
    icon_warning()
