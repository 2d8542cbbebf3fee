"""Writes the battle's screen templates to assets/templates/ui/: the campaign and the
infinity heads-up screens, the pause panel, the safe screen, the end panel and the tutorial screen.

    python3 tools/uitemplates/battle.py

Change the layout here (shared pieces in kit.py), not in the JSON it writes. Units are
canvas units (reference 1560 x 720); the canvas is 1413 to 1580 units wide and 711 to
794 high on the phones the game is tried on, so every screen keeps to 1400 x 700.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))

from kit import (CREAM, GOLD, INK, WHITE, button, dim_backdrop, image, label, node,  # noqa: E402
                 plate_button, rect, safe_area, stretch, text, write)

PANEL_BORDER = (46, 50, 46, 46)
BUTTON_BORDER = (34, 38, 34, 30)
OPEN_CLOSE = {"type": "PanelAnimator", "clips": {
    "open": {"effect": "scale-pop", "duration": 0.25},
    "close": {"effect": "scale-pop", "duration": 0.18, "closing": True}}}


def screen(name, *children, veil=False):
    """A screen over the whole canvas; a veil dims the field and keeps taps off it."""
    comps = [stretch()]
    if veil:
        comps.append(image(color="#0a0c12a0"))
    return node(name, *comps, children=list(children))


def header(title_name="Title", width=460, y=-6):
    """The red title plate along the top of a window."""
    return node("Header", rect("top", pos=(0, y), size=(width, 78), pivot=(0.5, 0.5)),
                image("ui/widgets/header", border=(36, 36, 36, 30)),
                children=[node(title_name, stretch(30, 20, 30, 10), text(32, bold=True, min_size=14))])


def icon_button(name, r, plate, icon, label_size=32):
    """A plate button with a glyph on its left and a label beside it."""
    w, h = r["size"]
    glyph = h - 28
    return node(name, r, image(plate, border=BUTTON_BORDER), button(), children=[
        node("Icon", rect("left", pos=(22 + glyph / 2, 2), size=(glyph, glyph)),
             image(icon, preserve=True, raycast=False)),
        label("Label", label_size, inset=(34 + glyph, 16, 22, 12), bold=True)])


def close_button(name="Close", pos=(-8, -8)):
    """The round red X in a window's top-right corner."""
    return node(name, rect("top-right", pos=pos, size=(84, 84), pivot=(0.5, 0.5)),
                image("ui/widgets/button_round_red", preserve=True), button())


def health_bar(name, r, fill="ui/widgets/bar_fill_green"):
    """health_frame with a heart; the fill sits in x 60..428, y 20..52 of 440 x 72."""
    return node(name, r,
                image("ui/battle_hud/health_frame", border=(72, 20, 24, 20), raycast=False),
                {"type": "Slider", "interactable": False, "transition": "none", "fill": "FillArea/Fill",
                 "direction": "left-to-right", "value": 1},
                {"type": "SliderTop", "fill": "FillArea/Fill"},
                children=[
                    node("FillArea", stretch(60, 18, 12, 18), children=[
                        node("Fill", stretch(), image(fill, border=(18, 18, 18, 18), raycast=False))]),
                    node("Text", stretch(64, 12, 16, 12), text(30, bold=True, min_size=16))])


def counter(name, r, icon):
    """A counter on top_panels/currency_plate: its icon on the left disc, the number after."""
    return node(name, r, image("ui/top_panels/currency_plate", border=(76, 30, 40, 30), raycast=False),
                children=[
                    node("Icon", rect("left", pos=(40, 0), size=(54, 54)), image(icon, preserve=True, raycast=False)),
                    node("Text", stretch(76, 10, 22, 10), text(34, bold=True, min_size=14))])


# --- the heads-up screen of the battles scored by kills (campaign, infinity)

# The safe area splits a cut-out between both sides (half of it stays under the cut
# on its own side): what sits at the edges keeps this much inside it.
EDGE = 44


def kills_hud(name):
    return screen(name, safe_area([
        node("Pause", rect("top-left", pos=(EDGE + 48, -62), size=(96, 104)),
             image("ui/battle_hud/pause_button", preserve=True), button()),
        health_bar("Health", rect("top-left", pos=(EDGE + 108, -22), size=(440, 66), pivot=(0, 1))),
        counter("Kills", rect("top-right", pos=(-EDGE, -22), size=(230, 74), pivot=(1, 1)), "icons/skull"),
        # Left of the middle: the spell buttons take the bottom-right corner.
        node("WeaponBar", rect("bottom", pos=(-90, 12), size=(600, 160), pivot=(0.5, 0))),
    ]))


# --- the pause panel and its PvP exit dialogue

def pause_panel():
    buttons = node("Buttons", rect("center", pos=(0, -40), size=(440, 330)), children=[
        icon_button("Resume", rect("top", pos=(0, -50), size=(420, 100)), "ui/widgets/button_green",
                    "ui/pause/icon_resume"),
        icon_button("Restart", rect("center", pos=(0, 0), size=(420, 100)), "ui/widgets/button_blue",
                    "ui/pause/icon_restart"),
        icon_button("Exit", rect("bottom", pos=(0, 50), size=(420, 100)), "ui/widgets/button_red",
                    "ui/pause/icon_exit"),
        # In a duel the restart and exit give way to the warning and the exit that asks first.
        node("Warning", rect("center", pos=(0, 0), size=(420, 100)), children=[
            node("Icon", rect("left", pos=(40, 0), size=(72, 72)),
                 image("ui/pause/icon_warning", preserve=True, raycast=False)),
            node("Text", stretch(88, 0, 0, 0), text(26, color=INK, wrap=True, min_size=12))]),
        icon_button("ExitPvP", rect("bottom", pos=(0, 50), size=(420, 100)), "ui/widgets/button_red",
                    "ui/pause/icon_exit"),
    ])
    window = node("Window", rect("center", pos=(0, -10), size=(560, 500)),
                  image("ui/widgets/panel", border=PANEL_BORDER), OPEN_CLOSE,
                  children=[header(), buttons])
    dialogue_window = node("Window", rect("center", size=(760, 440)),
                           image("ui/widgets/panel", border=PANEL_BORDER), OPEN_CLOSE, children=[
        header(),
        close_button(),
        node("Description", stretch(50, 140, 50, 96), text(30, color=INK, wrap=True, min_size=12)),
        plate_button("GiveUp", rect("bottom", pos=(-170, 70), size=(300, 96)), "ui/widgets/button_red",
                     label_size=32),
        plate_button("Resume", rect("bottom", pos=(170, 70), size=(300, 96)), "ui/widgets/button_green",
                     label_size=32),
    ])
    dialogue = node("ExitDialogue", stretch(), image(color="#0a0c1260"), children=[dialogue_window],
                    active=False)
    return screen("BattlePausePanel", window, dialogue, veil=True)


# --- the safe screen: the one continue

def safe_screen():
    window = node("Window", rect("center", pos=(0, -20), size=(720, 560)),
                  image("ui/widgets/panel", border=PANEL_BORDER), OPEN_CLOSE, children=[
        node("Heart", rect("top", pos=(0, 36), size=(260, 244), pivot=(0.5, 1)),
             image("ui/safe_screen/revive_heart", preserve=True, raycast=False)),
        node("TitleRibbon", rect("top", pos=(0, -150), size=(520, 120), pivot=(0.5, 1)),
             image("ui/widgets/ribbon", border=(120, 0, 120, 0), raycast=False),
             children=[node("Title", stretch(110, 38, 110, 34), text(40, bold=True, min_size=14))]),
        node("Description", stretch(60, 150, 60, 284), text(30, color=INK, wrap=True, min_size=12)),
        plate_button("Jewels", rect("bottom", pos=(-160, 72), size=(280, 100)), "ui/widgets/button_purple",
                     label_size=38),
        plate_button("Video", rect("bottom", pos=(160, 72), size=(280, 100)), "ui/widgets/button_green",
                     label_size=38),
        close_button("Exit", pos=(-14, -14)),
    ])
    return screen("BattleSafeScreen", window, veil=True)


# --- the end panel (one template, two instances: BattleEndPanelWin, BattleEndPanelDefeat)

def star(i, x, y, size):
    return node(f"Star{i}", rect("center", pos=(x, y), size=(size, size)), children=[
        node("Socket", stretch(), image("ui/widgets/star_empty", preserve=True, raycast=False)),
        node("Sparkle", rect("center", size=(size * 1.5, size * 1.5)),
             image("ui/battle_end/star_sparkle", preserve=True, raycast=False), active=False),
        node("Full", stretch(), image("ui/widgets/star_full", preserve=True, raycast=False)),
    ])


def level_badge(name, x):
    return node(name, rect("center", pos=(x, 0), size=(76, 76)),
                image("ui/battle_end/level_badge", preserve=True, raycast=False),
                children=[node("Text", stretch(14, 14, 14, 14), text(30, bold=True, min_size=12))])


def exp_bar():
    def fill(name, sprite, alpha=None):
        extra = {"alpha": alpha} if alpha is not None else {}
        return node(name, stretch(4, 4, 4, 4),
                    {"type": "Slider", "interactable": False, "transition": "none", "fill": "Fill",
                     "direction": "left-to-right", "value": 0},
                    {"type": "SliderTop", "fill": "Fill"},
                    children=[node("Fill", stretch(), image(sprite, border=(18, 18, 18, 18), raycast=False,
                                                            **extra))])
    return node("Bar", rect("center", size=(400, 40)),
                image("ui/widgets/slider_track", border=(20, 20, 20, 20), raycast=False),
                children=[fill("Old", "ui/widgets/bar_fill_blue", alpha=0.55), fill("New", "ui/widgets/bar_fill_purple")])


def end_panel():
    stars = node("Stars", rect("center", pos=(0, 62), size=(440, 140)), children=[
        star(0, -136, -8, 104), star(1, 0, 6, 124), star(2, 136, -8, 104)])
    two_players = node("TwoPlayers", rect("center", pos=(0, 62), size=(600, 140)), children=[
        node("Star", rect("left", pos=(90, 0), size=(140, 140)),
             image("ui/battle_end/winner_star", preserve=True, raycast=False),
             children=[node("Number", rect("center", pos=(0, -4), size=(54, 54)), text(48, color=INK, bold=True))]),
        node("Description", stretch(180, 10, 10, 10), text(36, color=INK, bold=True, wrap=True, min_size=14)),
    ])
    exp = node("Exp", rect("center", pos=(0, -50), size=(600, 92)), children=[
        node("Title", rect("top", pos=(0, 0), size=(400, 40), pivot=(0.5, 1)),
             text(28, color="#5b3ab0", bold=True, min_size=12)),
        node("Row", rect("bottom", pos=(0, 0), size=(600, 72), pivot=(0.5, 0)), children=[
            level_badge("FromLevel", -250), exp_bar(), level_badge("ToLevel", 250)]),
    ])
    rewards = node("Rewards", rect("center", pos=(0, -142), size=(600, 76)), children=[
        node("Title", rect("left", pos=(70, 0), size=(140, 60)), text(28, color=INK, bold=True, min_size=12)),
        node("Line", rect("right", pos=(-220, 0), size=(440, 70)),
             image("ui/widgets/panel_inset", border=(30, 30, 30, 30), raycast=False),
             children=[node("Text", stretch(16, 8, 16, 8), text(30, color=INK, bold=True, min_size=12))]),
    ])
    buttons = node("Buttons", rect("bottom", pos=(0, 22), size=(600, 96), pivot=(0.5, 0)), children=[
        plate_button("Retry", rect("left", pos=(145, 0), size=(280, 96)), "ui/widgets/button_orange", label_size=32),
        plate_button("Continue", rect("right", pos=(-145, 0), size=(280, 96)), "ui/widgets/button_green",
                     label_size=32),
        plate_button("ContinueInfinity", rect("center", size=(320, 96)), "ui/widgets/button_green", label_size=32),
    ])
    banner = node("Banner", rect("top", pos=(0, 60), size=(600, 200), pivot=(0.5, 1)), children=[
        node("Rays", rect("center", pos=(0, 10), size=(420, 420)),
             image("ui/widgets/rays", preserve=True, alpha=0.55, raycast=False)),
        node("Plate", stretch(), image("ui/battle_end/victory_banner", preserve=True, raycast=False)),
        # The text band of the banner art: x 150..570, y 108..176 of 720 x 240.
        node("EndLabel", stretch(132, 53, 132, 88), text(46, bold=True, min_size=16)),
    ])
    window = node("Window", rect("center", pos=(0, -28), size=(760, 620)),
                  image("ui/widgets/panel", border=PANEL_BORDER),
                  {"type": "PanelAnimator", "clips": {"open": {"effect": "scale-pop", "duration": 0.35}}},
                  children=[
                      banner,
                      node("LevelText", rect("top", pos=(0, -134), size=(480, 44), pivot=(0.5, 1)),
                           text(34, color=INK, bold=True, min_size=14)),
                      stars,
                      node("ResultTitle", rect("center", pos=(0, 62), size=(460, 140)),
                           image("ui/widgets/plate_dark", border=(30, 30, 30, 30), raycast=False),
                           children=[node("Text", stretch(20, 10, 20, 10),
                                          text(40, bold=True, wrap=True, min_size=14))]),
                      two_players, exp, rewards, buttons])
    return screen("BattleEndPanel", window, veil=True)


# --- the tutorial's screen: the kills, the skip button, the weapon bar and a hint per
# lesson (a hand that shows the gesture over a pulsing ring, and a bubble saying it)

# Where the hints press: left of the middle, in the half of the screen that aims.
HINT_AT = (-250, -10)


def hint(name, bubble_at, gesture=None):
    """A hint: the ring at the press point, the hand's fingertip on it, the bubble above."""
    # The hand's fingertip is (62, 16) of its 180 x 220: its centre sits off the touch.
    hand = node("Hand", rect("center", pos=(90 - 62, -(110 - 16)), size=(180, 220)),
                image("ui/tutorial/hand", preserve=True, raycast=False))
    return node(name, rect("center", pos=HINT_AT, size=(10, 10)), children=[
        gesture,
        node("Ring", rect("center", size=(160, 160)), image("ui/tutorial/press_ring", preserve=True, raycast=False)),
        node("Finger", rect("center", size=(10, 10)), children=[hand]),
        node("Bubble", rect("center", pos=bubble_at, size=(420, 190), pivot=(0, 0)),
             image("ui/tutorial/hint_bubble", border=(120, 70, 60, 40), raycast=False),
             children=[node("Text", stretch(34, 56, 30, 22), text(28, color=INK, bold=True, wrap=True, min_size=12))]),
    ])


def tutorial_ui():
    swing = hint("Swing", bubble_at=(60, 90))
    # The aim's drag: down and back from the press; the arc's first dot (228, 44 of its
    # 320 x 220) sits on the press point.
    arc = node("Arc", rect("center", pos=(-(228 - 160), -(110 - 44)), size=(320, 220)),
               image("ui/tutorial/swipe_arc", preserve=True, raycast=False))
    angle = hint("Angle", bubble_at=(60, 90), gesture=arc)
    return screen("TutorialUI", safe_area([
        plate_button("Skip", rect("top-left", pos=(EDGE + 110, -62), size=(220, 92)), "ui/widgets/button_orange",
                     label_size=32),
        counter("Kills", rect("top-right", pos=(-EDGE, -22), size=(230, 74), pivot=(1, 1)), "icons/skull"),
        node("Hints", stretch(), children=[swing, angle]),
        node("WeaponBar", rect("bottom", pos=(-90, 12), size=(600, 160), pivot=(0.5, 0))),
    ]))


def build():
    return [write("CampaignBattleSceneMainUI", kills_hud("CampaignBattleSceneMainUI")),
            write("InfinityBattleSceneMainUI", kills_hud("InfinityBattleSceneMainUI")),
            write("TutorialUI", tutorial_ui()),
            write("BattlePausePanel", pause_panel()),
            write("BattleSafeScreen", safe_screen()),
            write("BattleEndPanel", end_panel())]


if __name__ == "__main__":
    for path in build():
        print(os.path.relpath(path))
