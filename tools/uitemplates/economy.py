"""The economy's screens: the inventory (with the item, recycle and forge windows and the
fighter panel), the chest menu and opener, the gold shop, the message window and the
item cell they all share.

Canvas units, reference 1560 x 720; the narrowest screens (1334 x 750) give 1413 units
across, the widest (2400 x 1080) 1580, so every screen's content fits in 1400.
"""

from kit import (CREAM, DIM, GOLD, INK, WHITE, box, button, dim_backdrop, image, label, node, plate_button,
                 rect, ribbon_title, round_button, safe_area, slot, stretch, text, window, write)


def frac(x0, y0, x1, y1):
    """A rect spanning a share of the parent, so it scales with a cell of any size."""
    return {"type": "RectTransform", "anchorMin": [x0, y0], "anchorMax": [x1, y1], "size": [0, 0]}


def back_button():
    return plate_button("Back", rect("top-left", pos=(24, -18), size=(210, 84), pivot=(0, 1)),
                        "ui/widgets/button_blue", label_size=30)


def currency(name, icon, x):
    return node(name, box(x, 0, 196, 70), image("ui/top_panels/currency_plate", border=(76, 30, 40, 30)),
                children=[node("Icon", box(8, 7, 56, 56), image("icons/" + icon, preserve=True, raycast=False)),
                          node("Count", box(70, 6, 116, 58), text(30, bold=True, align="left"))])


def currencies():
    """Gold, jewels and honour in the top-right corner."""
    return node("Currencies", rect("top-right", pos=(-24, -24), size=(612, 70), pivot=(1, 1)),
                children=[currency("Gold", "gold", 0), currency("Jewels", "jewels", 208),
                          currency("Honor", "honor", 416)])


# --- the item cell -------------------------------------------------------------------

def inventory_item():
    return node("InventoryItem", stretch(), image("ui/inventory/cell_armor"),
                button(disabledColor="#ffffff"),
                children=[
                    node("Icon", frac(0.14, 0.16, 0.86, 0.88), image(preserve=True, raycast=False)),
                    node("Overlay", stretch(), image(raycast=False)),
                    node("Level", frac(0.04, 0.02, 0.96, 0.28), text(26, bold=True, min_size=9)),
                    node("CostHolder", frac(0.06, 0.34, 0.94, 0.66),
                         image("ui/widgets/plate_dark", border=(30, 30, 30, 30), raycast=False),
                         children=[label("Cost", 26, inset=(8, 4, 8, 4), bold=True)]),
                ])


# --- the message window --------------------------------------------------------------

def info_window():
    win = window("Window", (780, 460), children=[
        ribbon_title(width=520, y=40),
        round_button("Exit", rect("top-right", pos=(-24, -24), size=(72, 76))),
        node("Picture", box(40, 120, 200, 200), image("ui/dialogs/info_scroll", preserve=True, raycast=False)),
        node("Description", box(262, 112, 480, 240), text(28, color=INK, align="left", wrap=True, min_size=16)),
        plate_button("Accept", box(270, 22, 240, 84), "ui/widgets/button_green", label_size=32),
    ])
    return node("InfoWindow", stretch(), children=[dim_backdrop(), win])


# --- the inventory -------------------------------------------------------------------

CELL = 92
STEP = 100


PANEL = 700  # the fighter panel's width; the fighter stands at about 460 in it


def fighter_panel():
    """The summed stats down the left, armour left of the fighter, neck, ring and
    spells right of him. The fighter himself stands in the gap (the camera glides him
    there)."""
    left = [("Head", 460), ("Body", 360), ("Legs", 260), ("Boots", 160)]
    right = [("Neck", 500), ("Ring", 400), ("Spell0", 300), ("Spell1", 200), ("Spell2", 100)]
    slots = [slot(n, box(262, y, CELL, CELL)) for n, y in left] + [slot(n, box(590, y, CELL, CELL)) for n, y in right]
    stats = ["Health", "Armor", "MagicCooldown", "Regeneration", "TotalDamage", "MagicDamage", "LightDamage",
             "HeavyDamage"]
    stat_nodes = [node(n, box(14, 372 - i * 48, 200, 44), text(26, bold=True, align="left")) for i, n in enumerate(stats)]
    return node("FighterPanel", {"type": "RectTransform", "anchors": "stretch-left", "pivot": [0, 0.5],
                                 "anchoredPosition": [0, 0], "size": [PANEL, 0]},
                children=[node("Slots", stretch(), children=slots),
                          node("Stats", box(16, 120, 228, 432), image("ui/widgets/plate_dark", border=(30, 30, 30, 30)),
                               children=stat_nodes)])


def tab(name, picture, x):
    return node(name, rect("center", pos=(x, 0), size=(176, 84)), image("ui/inventory/tab", border=(44, 36, 44, 30)),
                button(), children=[
                    node("Picture", box(10, 10, 64, 64), image("ui/inventory/" + picture, preserve=True, raycast=False)),
                    node("Label", box(74, 10, 90, 64), text(26, bold=True))])


def bar(name, x, w):
    return node(name, box(x, 2, w, 10), image("ui/widgets/slider_track", border=(20, 20, 20, 20), raycast=False),
                children=[node("Fill", stretch(), image("ui/widgets/bar_fill_green", raycast=False, imageType="filled",
                                                         fillMethod="horizontal", fillOrigin="left", fillAmount=0))])


def forge_window():
    sockets = node("Sockets", stretch(), children=[
        node("Slot0Frame", box(10, 16, 92, 92), image("ui/forge/slot", raycast=False)),
        node("Slot1Frame", box(110, 16, 92, 92), image("ui/forge/slot", raycast=False)),
        node("Slot2Frame", box(210, 16, 92, 92), image("ui/forge/slot", raycast=False)),
        slot("Slot0", box(16, 22, 80, 80)), slot("Slot1", box(116, 22, 80, 80)), slot("Slot2", box(216, 22, 80, 80)),
        node("Arrow", box(308, 40, 54, 38), image("ui/forge/arrow", preserve=True, raycast=False)),
        node("Pointer", box(306, 80, 58, 50), image("ui/forge/anvil", preserve=True, raycast=False), children=[
            node("Rays", rect("center", size=(110, 110)), image("ui/widgets/rays", raycast=False), active=False)]),
        node("ResultRays", box(350, -6, 140, 140), image("ui/widgets/rays", raycast=False), active=False),
        node("ResultFrame", box(370, 14, 100, 100), image("ui/forge/result", raycast=False)),
        slot("Result", box(378, 22, 84, 84)),
        node("Sparks", box(360, 4, 120, 120), image("ui/forge/sparks", raycast=False), active=False),
    ])
    stat_lines = [node("Line%d" % i, box(10, 74 - 24 * i, 272, 24), text(20, bold=True, align="left", min_size=10))
                  for i in range(4)]
    return node("Forge", stretch(), image("ui/forge/panel", border=(70, 50, 70, 50)), children=[
        node("Title", box(14, 108, 280, 28), text(24, color=GOLD, bold=True, align="left")),
        sockets,
        node("Bars", stretch(), children=[bar("Bar0", 12, 190), bar("Bar1", 212, 150), bar("Bar2", 372, 96)]),
        plate_button("ForgeButton", box(482, 26, 148, 72), "ui/widgets/button_yellow", label_size=28,
                     label_inset=(12, 12, 12, 10), color=INK),
        node("Info", box(536, 100, 40, 40), image("ui/widgets/info", preserve=True), button()),
        round_button("Exit", box(584, 98, 42, 44)),
        # The comparison of the best input with the forged piece, where the inputs were.
        node("Stats", box(10, 12, 292, 102), image("ui/widgets/plate_dark", border=(30, 30, 30, 30), raycast=False),
             children=stat_lines, active=False),
    ])


def forge_intro():
    return node("Intro", stretch(), image("ui/forge/panel", border=(70, 50, 70, 50)), children=[
        node("Anvil", box(22, 14, 130, 110), image("ui/forge/anvil", preserve=True, raycast=False)),
        plate_button("ForgeButton", box(200, 28, 250, 84), "ui/widgets/button_yellow", label_size=34, color=INK),
        node("Info", box(480, 44, 56, 56), image("ui/widgets/info", preserve=True), button()),
    ])


def grid():
    rows = {"type": "RecyclingList", "columns": 3, "cellSize": [178, 178], "spacing": [10, 10], "padding": 8}
    return node("Grid", {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0.76], "size": [0, 0]},
                image("ui/inventory/background_armor", border=(60, 60, 60, 60)), children=[
                    node("List", stretch(12, 12, 12, 12), {"type": "ScrollView", "vertical": True, "horizontal": False},
                         rows, children=[node("Viewport", stretch(), {"type": "RectMask"}, image(color="#00000000"),
                                              children=[node("Content", rect("top-stretch", pivot=(0.5, 1),
                                                                             size=(0, 0)))])])])


def items():
    tabs = node("Tabs", {"type": "RectTransform", "anchors": "top-stretch", "pivot": [0.5, 1],
                         "anchoredPosition": [0, 0], "size": [0, 96]},
                children=[tab("Weapons", "tab_weapons", -214), tab("Armors", "tab_armor", 0),
                          tab("Spells", "tab_spells", 214)])
    body = node("Body", stretch(0, 0, 0, 104), children=[
        grid(),
        node("ForgeArea", {"type": "RectTransform", "anchorMin": [0, 0.76], "anchorMax": [1, 1], "size": [0, -8],
                           "anchoredPosition": [0, 4]}, children=[forge_intro(), forge_window()]),
    ])
    # The column stands in the middle of what the fighter panel leaves: half its width
    # right of the screen's centre, whatever the screen's width.
    return node("Items", {"type": "RectTransform", "anchors": "stretch-center", "anchoredPosition": [PANEL / 2, 0],
                          "size": [640, -32]}, children=[tabs, body])


def item_window():
    stats_lines = [node("Line%d" % i, box(0, 206 - 62 * i, 420, 56),
                        image("ui/inventory/stat_row", border=(30, 20, 30, 20), raycast=False),
                        children=[label("Text", 24, inset=(16, 4, 16, 4), color=INK, align="left")])
                   for i in range(4)]
    stats = node("Stats", box(450, 124, 420, 316), children=[
        node("Heading", box(0, 270, 420, 44), text(30, color=INK, bold=True)),
        *stats_lines,
        node("SpellText", box(0, 0, 420, 262), text(28, color=INK, wrap=True, min_size=16)),
        # Over the stats of a locked item: they show only as a texture behind the condition.
        node("LockCover", stretch(), image("ui/inventory/lock_cover", border=(40, 40, 40, 40)), children=[
            node("Shade", stretch(6, 6, 6, 6), image(color="#2a1d14e0", raycast=False)),
            node("Lock", box(162, 178, 96, 112), image("ui/widgets/lock", preserve=True, raycast=False)),
            node("Condition", box(20, 24, 380, 140), text(28, bold=True, wrap=True, min_size=16)),
        ], active=False),
    ])

    def action(name, x, sprite):
        return plate_button(name, box(x, 0, 200, 96), sprite, label_size=26, label_inset=(12, 12, 12, 10))

    win = node("Window", rect("center", size=(900, 570)),
               image("ui/inventory/window_armor", border=(60, 60, 60, 150)), children=[
                   node("Title", {"type": "RectTransform", "anchors": "top-stretch", "pivot": [0.5, 1],
                                  "anchoredPosition": [0, -18], "size": [-190, 78]}, text(40, bold=True)),
                   round_button("Exit", rect("top-right", pos=(-20, -20), size=(72, 76))),
                   node("CellFrame", box(30, 300, 160, 160), image("ui/inventory/cell_item", raycast=False)),
                   slot("CellSlot", box(36, 306, 148, 148)),
                   node("Rank", box(206, 398, 230, 44), text(30, bold=True, align="left")),
                   node("Level", box(206, 334, 230, 44), text(28, color=INK, bold=True, align="left")),
                   node("Description", box(30, 126, 400, 162), text(24, color=INK, align="left", valign="top",
                                                                    wrap=True, min_size=14)),
                   stats,
                   node("Buttons", box(30, 18, 840, 96), children=[
                       action("Wear", 0, "ui/widgets/button_blue"), action("Recycle", 213, "ui/widgets/button_red"),
                       action("Upgrade", 426, "ui/widgets/button_green"),
                       action("RankUp", 640, "ui/widgets/button_purple")]),
               ])
    return node("ItemWindow", stretch(), children=[dim_backdrop(), win])


def recycle_window():
    win = window("Window", (740, 500), children=[
        ribbon_title(width=480, y=40),
        round_button("Exit", rect("top-right", pos=(-24, -24), size=(72, 76))),
        node("Furnace", box(56, 192, 200, 200), image("ui/recycle/furnace", preserve=True, raycast=False)),
        node("CellFrame", box(300, 214, 160, 160), image("ui/inventory/cell_item", raycast=False)),
        slot("CellSlot", box(306, 220, 148, 148)),
        node("Income", box(476, 244, 230, 100), text(40, color=INK, bold=True)),
        node("Warning", box(40, 122, 660, 64), text(26, color=INK, wrap=True, min_size=14)),
        node("Progress", box(120, 100, 500, 18), image("ui/widgets/slider_track", border=(20, 20, 20, 20),
                                                        raycast=False),
             children=[node("Fill", stretch(), image("ui/widgets/bar_fill_red", raycast=False, imageType="filled",
                                                     fillMethod="horizontal", fillOrigin="left", fillAmount=0))]),
        plate_button("Accept", box(250, 14, 240, 80), "ui/widgets/button_red", label_size=32),
    ])
    return node("RecycleWindow", stretch(), children=[dim_backdrop(), win])


def inventory_window():
    return node("InventoryWindow", stretch(),
                {"type": "PanelAnimator", "clips": {
                    "StartInventoryState": {"effect": "slide-right", "duration": 0.3},
                    "OffInventoryState": {"effect": "slide-right", "duration": 0.25, "closing": True}}},
                children=[safe_area([back_button(), fighter_panel(), items()]), item_window(), recycle_window()])


# --- the chests ----------------------------------------------------------------------

def chest_card(name, x):
    return node(name, rect("bottom", pos=(x, 24), size=(290, 420), pivot=(0.5, 0)),
                image("ui/chests/tile_gold", border=(50, 60, 50, 110)), children=[
                    node("Title", {"type": "RectTransform", "anchors": "top-stretch", "pivot": [0.5, 1],
                                   "anchoredPosition": [0, -14], "size": [-50, 58]}, text(32, bold=True)),
                    node("Picture", box(35, 214, 220, 140), image(preserve=True, raycast=False)),
                    node("Stock", box(222, 300, 58, 58), image("ui/widgets/badge_count", preserve=True, raycast=False),
                         children=[label("Count", 28, inset=(8, 10, 8, 10), bold=True)]),
                    node("Description", box(20, 150, 250, 62), text(20, color=INK, wrap=True, min_size=12)),
                    node("TimerPlate", box(30, 112, 230, 38), image("ui/widgets/plate_dark", border=(30, 30, 30, 30),
                                                                   raycast=False),
                         children=[label("Timer", 22, inset=(10, 2, 10, 2), bold=True)]),
                    plate_button("Open", box(25, 14, 240, 94), "ui/widgets/button_green", label_size=28,
                                 label_inset=(14, 10, 14, 8)),
                    plate_button("SmallOpen", box(25, 14, 146, 94), "ui/widgets/button_green", label_size=24,
                                 label_inset=(12, 10, 12, 8)),
                    plate_button("Video", box(179, 14, 86, 94), "ui/widgets/button_purple", label_size=20,
                                 label_inset=(8, 10, 8, 8)),
                ])


def chests_menu():
    cards = node("Cards", stretch(), children=[chest_card("Card0", -320), chest_card("Card1", 0),
                                               chest_card("Card2", 320)])
    title = node("TitleRibbon", rect("top", pos=(0, -104), size=(480, 120), pivot=(0.5, 1)),
                 image("ui/widgets/ribbon", border=(120, 0, 120, 0)),
                 children=[node("Title", stretch(110, 36, 110, 34), text(40, bold=True))])
    return node("ChestsMenu", stretch(), children=[safe_area([back_button(), currencies(), title, cards])])


def chest_opener():
    stage = node("Stage", rect("center", pos=(-250, 40), size=(520, 520)), children=[
        node("Glow", stretch(), image("ui/chests/opener_glow", raycast=False), active=False),
        node("Chest", rect("center", size=(320, 280)), image(preserve=True, raycast=False)),
    ])
    reward = node("Reward", rect("center", pos=(260, 90), size=(480, 320)),
                  {"type": "PanelAnimator"}, children=[
                      node("Rays", rect("center", pos=(0, 60), size=(300, 300)), image("ui/widgets/rays",
                                                                                          raycast=False)),
                      slot("CellSlot", rect("center", pos=(0, 60), size=(150, 150))),
                      node("Rank", box(0, 70, 480, 44), text(32, bold=True)),
                      node("Name", box(0, 0, 480, 64), text(40, bold=True, wrap=True, min_size=20)),
                  ], active=False)
    again_title = node("AgainTitle", rect("center", pos=(260, -138), size=(480, 50)), text(36, color=GOLD, bold=True),
                       active=False)
    again = plate_button("Again", rect("center", pos=(260, -226), size=(320, 112)), "ui/widgets/button_green",
                         label_size=30, label_inset=(16, 14, 16, 10))
    again["active"] = False
    return node("ChestOpener", stretch(), image(color="#0a0c12e6"),
                children=[safe_area([stage, reward, again_title, again, back_button()])])


# --- the gold shop -------------------------------------------------------------------

def big_tile(name, x):
    return node(name, box(x, 30, 280, 410), image("ui/gold_shop/tile_big", border=(50, 70, 50, 110)), children=[
        node("Title", {"type": "RectTransform", "anchors": "top-stretch", "pivot": [0.5, 1],
                       "anchoredPosition": [0, -14], "size": [-50, 64]}, text(32, bold=True)),
        node("Icon", box(30, 150, 220, 175), image(preserve=True, raycast=False)),
        node("Price", box(20, 106, 240, 44), text(34, color=INK, bold=True)),
        plate_button("Buy", box(30, 18, 220, 82), "ui/widgets/button_green", label_size=32),
    ])


def mini_tile(name, x, y, buy_sprite="ui/widgets/button_green"):
    return node(name, box(x, y, 240, 230), image("ui/gold_shop/tile_mini", border=(44, 60, 44, 90)), children=[
        node("Title", {"type": "RectTransform", "anchors": "top-stretch", "pivot": [0.5, 1],
                       "anchoredPosition": [0, -18], "size": [-40, 42]}, text(26, bold=True)),
        node("Icon", box(55, 96, 130, 80), image(preserve=True, raycast=False)),
        node("Price", box(12, 66, 216, 30), text(26, color=INK, bold=True)),
        plate_button("Buy", box(22, 8, 196, 58), buy_sprite, label_size=26, label_inset=(12, 10, 12, 8)),
    ])


def gold_shop():
    minis = node("Minis", box(610, 0, 500, 480), children=[
        mini_tile("Video", 0, 250, "ui/widgets/button_purple"), mini_tile("Mini2", 260, 250),
        mini_tile("Mini3", 0, 0), mini_tile("Mini4", 260, 0)])
    # The board keeps the menu's fighter, who stands behind the shop, out of the gaps between the tiles.
    board = node("Board", stretch(-28, -24, -28, -40), image("ui/widgets/panel", border=(46, 50, 46, 46), raycast=False))
    offers = node("Offers", rect("center", pos=(0, -96), size=(1110, 480)),
                  children=[board, big_tile("Big1", 0), big_tile("Big2", 300), minis])
    title = node("TitleRibbon", rect("top", pos=(0, -98), size=(440, 100), pivot=(0.5, 1)),
                 image("ui/widgets/ribbon", border=(120, 0, 120, 0)),
                 children=[node("Title", stretch(110, 32, 110, 30), text(38, bold=True))])
    return node("GoldShop", stretch(), image(color="#0a0c12b4"),
                children=[safe_area([back_button(), currencies(), offers, title])])


def build():
    written = [write("InventoryItem", inventory_item()), write("InfoWindow", info_window()),
               write("InventoryWindow", inventory_window()), write("ChestsMenu", chests_menu()),
               write("ChestOpener", chest_opener()), write("GoldShop", gold_shop())]
    return written
