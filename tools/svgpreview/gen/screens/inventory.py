"""The inventory: tabs, the item grid's cells, the item window, the fighter panel.

ui/inventory/tab, tab_active      220 x 104 nine-slice [44, 36, 44, 30]: a tab selector
    (its picture on the left, 80 across at (56, 48), the label after it)
ui/inventory/tab_weapons, tab_armor, tab_spells  96 x 96: the tabs' pictures
ui/inventory/icon_forge           128 x 128: the forge button
ui/inventory/background_weapons, background_armor, background_spells
    400 x 400 nine-slice [60, 60, 60, 60]: the grid's backing by tab (0, 1 and forge, 2)
ui/inventory/cell_weapons, cell_armor, cell_spells, cell_item   144 x 144: a cell's
    background by tab (Weapons 0, Armors and others 1, Spells 2, Item 3)
ui/inventory/cell_<rank>          144 x 144: a cell's background by rank (common,
    uncommon, rare, mythic, legendary, immortal), in the rank colours of ArmorConfig
ui/inventory/cell_locked, cell_selected  144 x 144: the overlays (0 locked, 1 selected)
ui/inventory/slot_head, slot_body, slot_legs, slot_boots, slot_neck, slot_ring, slot_spell
    144 x 144: an empty fighter slot's picture (a ghost of what goes there)
    A cell's icon goes in the middle 104 x 104; the level label along the bottom
    (y 110..136), the cost label over the middle.
ui/inventory/window_weapon, window_armor, window_spell  480 x 600 nine-slice
    [60, 60, 60, 150]: the item window's backing (picture 0, 1, 2); the title in the
    header band y 20..120
ui/inventory/lock_cover           300 x 200 nine-slice [40, 40, 40, 40]: the veil over
    locked stats (widgets/lock on top)
ui/inventory/stat_row             360 x 60 nine-slice [30, 20, 30, 20]: a stat line's plate
ui/inventory/fighter_stage        420 x 600: the fighter panel's stage behind the fighter
    (he stands on the pedestal's top, y 520)
"""
from kit import (OUTLINE, RANKS, Doc, drop, embed, glow, padlock, poly, rrect, shade, tint, up)

# The tabs' own colours, muted so that no tab cell reads as a rank's frame.
TABS = {"weapons": "#b08a60", "armor": "#8a9aae", "spells": "#7a6a9a", "item": "#c8b48a"}
# The windows' and grid backings' colours by tab.
BRIGHT = {"weapons": "#e8a030", "armor": "#3a8ee8", "spells": "#9a5ae0"}


def tab(name, base, active):
    d = Doc(220, 104)
    shape = "M6,98 L6,30 C6,14 16,6 32,6 H188 C204,6 214,14 214,30 L214,98 Z"
    d.path(shape, d.vmat(base if active else shade(base, 0.65), 0.35, 0.7), OUTLINE, 6)
    d.path("M22,20 H198", "none", "#ffffff", 8, 0.35 if active else 0.15)
    if active:
        d.path("M14,92 L14,32 C14,20 22,14 34,14 H186 C198,14 206,20 206,32 L206,92", "none", "#ffe066", 3.5)
    d.write("ui/inventory/" + name, "tab selector; slice [44, 36, 44, 30]")


def tab_weapons():
    d = Doc(96, 96)
    embed(d, "weapons/spear", "translate(48 44) rotate(-45) scale(0.15) translate(-300 -30)")
    embed(d, "weapons/anvil", "translate(50 64) scale(0.27) translate(-120 -80)")
    d.write("ui/inventory/tab_weapons")


def tab_armor():
    d = Doc(96, 96)
    embed(d, "icons/armor", "translate(48 48) scale(3.4) translate(-12 -12)")
    d.write("ui/inventory/tab_armor")


def tab_spells():
    d = Doc(96, 96)
    book = "M14,22 C28,16 40,18 48,26 C56,18 68,16 82,22 L82,78 C68,72 56,74 48,82 C40,74 28,72 14,78 Z"
    drop(d, book, dy=4)
    d.path(book, d.mat("#9a5ae0", 0.45, 0.6), OUTLINE, 5)
    d.path("M20,28 C30,24 40,26 46,32 L46,74 C40,68 30,66 20,70 Z M50,32 C56,26 66,24 76,28 L76,70 "
           "C66,66 56,68 50,74 Z", "#f7eedc")
    d.line("M48,28 L48,80", OUTLINE, 4)
    d.path(up("M0,-1 L.25,-.3 L1,-.25 L.4,.2 L.6,.95 L0,.5 L-.6,.95 L-.4,.2 L-1,-.25 L-.25,-.3 Z", 62, 48, 10),
           "#ffcc22", OUTLINE, 2.5)
    d.line("M24,40 L40,38 M24,48 L40,47 M24,56 L38,56", "#b8a890", 3)
    d.write("ui/inventory/tab_spells")


def icon_forge():
    d = Doc(128, 128)
    glow(d, 64, 70, 60, "#ffb040", 0.45)
    embed(d, "weapons/anvil", "translate(60 90) scale(0.38) translate(-120 -80)")
    embed(d, "melee/hammer", "translate(78 46) rotate(-40) scale(0.32) translate(-134 -81)")
    for x, y in ((30, 50), (98, 62), (40, 34)):
        d.path(up("M0,-1 L.25,-.25 L1,0 L.25,.25 L0,1 L-.25,.25 L-1,0 L-.25,-.25 Z", x, y, 7), "#ffe066")
    d.write("ui/inventory/icon_forge")


def background(name, base):
    d = Doc(400, 400)
    d.path(rrect(4, 4, 392, 392, 40), d.lin([(0, tint(base, 0.78)), (100, tint(base, 0.6))]), shade(base, 0.6), 6)
    for k in range(-6, 7):
        x = 200 + k * 56
        d.line("M%d,8 L%d,392" % (x - 160, x + 160), "#ffffff", 14, 0.12)
    d.path(rrect(4, 4, 392, 392, 40), "none", shade(base, 0.55), 6)
    d.write("ui/inventory/background_" + name, "slice [60, 60, 60, 60]")


def cell(rel, base, rim=None, shine=True):
    d = Doc(144, 144)
    box = rrect(6, 6, 132, 132, 24)
    d.path(rrect(6, 10, 132, 132, 24), OUTLINE, opacity=0.25)
    d.path(box, d.lin([(0, tint(base, 0.5)), (55, base), (100, shade(base, 0.62))], 0, 0, 0, 100), OUTLINE, 6)
    d.ellipse(72, 64, 52, 44, d.rad([(0, "#ffffff", 0.42), (100, "#ffffff", 0)]))
    d.path(rrect(14, 14, 116, 116, 18), "none", rim or tint(base, 0.55), 4, 0.9)
    if shine:
        d.path(rrect(24, 16, 96, 10, 5), "#ffffff", opacity=0.35)
    d.path(rrect(14, 108, 116, 24, 12), shade(base, 0.45), opacity=0.5)
    d.write("ui/inventory/" + rel, "icon in the middle 104 x 104; the level label in y 110..136")


def overlays():
    d = Doc(144, 144)
    d.path(rrect(6, 6, 132, 132, 24), "#140c10", opacity=0.6)
    padlock(d, 72, 78, 26)
    d.write("ui/inventory/cell_locked")
    d = Doc(144, 144)
    d.path(rrect(4, 4, 136, 136, 26), "none", "#7cf05a", 8)
    d.path(rrect(4, 4, 136, 136, 26), "none", "#ffffff", 3, 0.8)
    d.circle(120, 26, 18, d.mat("#5cc236", 0.5, 0.6), OUTLINE, 4)
    d.line("M111,26 L117,32 L129,19", OUTLINE, 8)
    d.line("M111,26 L117,32 L129,19", "#ffffff", 4)
    d.write("ui/inventory/cell_selected")


GHOSTS = {
    "head": "M0,-.75 C.5,-.75 .72,-.35 .72,.05 C.72,.3 .62,.45 .5,.5 L.5,.72 L-.5,.72 L-.5,.5 C-.62,.45 -.72,.3 "
            "-.72,.05 C-.72,-.35 -.5,-.75 0,-.75 Z",
    "body": "M-.35,-.75 L.35,-.75 L.85,-.45 L.7,-.05 L.45,-.15 L.45,.75 L-.45,.75 L-.45,-.15 L-.7,-.05 "
            "L-.85,-.45 Z",
    "legs": "M-.55,-.75 L.55,-.75 L.6,.75 L.12,.75 L0,-.1 L-.12,.75 L-.6,.75 Z",
    "boots": "M-.7,-.6 L-.15,-.6 L-.1,.2 L.55,.3 C.75,.35 .8,.55 .75,.7 L-.75,.7 Z",
    "neck": "M-.6,-.75 C-.55,-.1 -.25,.2 0,.25 C.25,.2 .55,-.1 .6,-.75 M0,.25 L.28,.5 L0,.8 L-.28,.5 Z",
    "ring": "M0,-.2 C.5,-.2 .75,.1 .75,.35 C.75,.62 .45,.8 0,.8 C-.45,.8 -.75,.62 -.75,.35 C-.75,.1 -.5,-.2 0,-.2 Z "
            "M-.22,-.28 L0,-.7 L.22,-.28 Z",
    "spell": "M0,-.8 L.22,-.25 L.8,-.2 L.35,.15 L.5,.75 L0,.42 L-.5,.75 L-.35,.15 L-.8,-.2 L-.22,-.25 Z",
}


def slots():
    for name, shape in GHOSTS.items():
        d = Doc(144, 144)
        d.path(rrect(6, 6, 132, 132, 24), d.lin([(0, "#3a2a20", 0.85), (100, "#22170f", 0.85)]), OUTLINE, 6)
        d.path(rrect(14, 14, 116, 116, 18), "none", "#8a7060", 3, 0.7)
        g = up(shape, 72, 72, 40)
        if name in ("neck", "ring"):
            d.path(g, "none", "#c8b8a8", 7, 0.45)
        else:
            d.path(g, "#c8b8a8", "#c8b8a8", 3, 0.38, extra=' fill-rule="evenodd"')
        d.write("ui/inventory/slot_" + name, "an empty %s slot of the fighter panel" % name)


def window(name, base):
    d = Doc(480, 600)
    body = rrect(6, 6, 468, 580, 40)
    drop(d, body, dy=8)
    d.path(body, d.vmat("#c79a5e", 0.2, 0.8), OUTLINE, 7)
    d.path(rrect(16, 130, 448, 444, 30), d.lin([(0, "#fff7e4"), (60, "#f7e6c3"), (100, "#e9cd9b")]))
    d.path(rrect(16, 130, 448, 444, 30), "none", "#ffffff", 3, 0.6)
    header = rrect(16, 16, 448, 104, 30)
    d.path(header, d.lin([(0, tint(base, 0.3)), (55, base), (100, shade(base, 0.7))]), OUTLINE, 5)
    d.path(rrect(40, 24, 400, 16, 8), "#ffffff", opacity=0.3)
    d.write("ui/inventory/window_" + name, "item window; slice [60, 60, 60, 150]; title in y 20..120")


def lock_cover():
    d = Doc(300, 200)
    d.path(rrect(4, 4, 292, 192, 28), "#1a1018", opacity=0.7)
    d.path(rrect(10, 10, 280, 180, 22), "none", "#a89080", 3, 0.6)
    for k in range(-3, 6):
        d.line("M%d,12 L%d,188" % (k * 50, k * 50 + 110), "#ffffff", 10, 0.05)
    d.write("ui/inventory/lock_cover", "slice [40, 40, 40, 40]; widgets/lock over the middle")


def stat_row():
    d = Doc(360, 60)
    d.path(rrect(4, 6, 352, 50, 22), "#8a6238", opacity=0.3)
    d.path(rrect(4, 4, 352, 48, 22), d.lin([(0, "#fffdf6"), (100, "#f0dcb6")]), "#a57a48", 3)
    d.write("ui/inventory/stat_row", "slice [30, 20, 30, 20]; the stat's icon on the left, its text after")


def fighter_stage():
    d = Doc(420, 600)
    d.path(rrect(6, 6, 408, 588, 40), d.lin([(0, "#3a5a8a"), (60, "#2a3a5a"), (100, "#1a2236")]), OUTLINE, 6)
    # a spotlight cone from above
    d.path(poly([(170, 8), (250, 8), (360, 520), (60, 520)]),
           d.lin([(0, "#fff6c8", 0.45), (100, "#fff6c8", 0.05)], 0, 0, 0, 100))
    d.ellipse(210, 520, 150, 40, d.rad([(0, "#fff6c8", 0.5), (100, "#fff6c8", 0)]))
    # pedestal
    d.path("M70,520 C70,500 350,500 350,520 L336,566 C336,580 84,580 84,566 Z", d.mat("#a9a49a", 0.4, 0.6), OUTLINE,
           6)
    d.ellipse(210, 520, 140, 22, d.mat("#d8d2c8", 0.4, 0.7), OUTLINE, 5)
    d.path("M120,548 H300", "none", "#6e6a64", 4, 0.7)
    d.path(rrect(6, 6, 408, 588, 40), "none", OUTLINE, 6)
    d.write("ui/inventory/fighter_stage", "the fighter stands on y 520, centred at x 210")


def build():
    tab("tab", "#c79a5e", False)
    tab("tab_active", "#ffb040", True)
    tab_weapons()
    tab_armor()
    tab_spells()
    icon_forge()
    for name in ("weapons", "armor", "spells"):
        background(name, BRIGHT[name])
    for name, base in TABS.items():
        cell("cell_" + name, base)
    for rank, color in RANKS:
        cell("cell_" + rank, color, rim="#ffffff" if rank == "immortal" else None)
    overlays()
    slots()
    for name, base in (("weapon", BRIGHT["weapons"]), ("armor", BRIGHT["armor"]), ("spell", BRIGHT["spells"])):
        window(name, base)
    lock_cover()
    stat_row()
    fighter_stage()
