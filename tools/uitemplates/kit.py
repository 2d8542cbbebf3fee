"""Shared pieces for the screen templates under assets/templates/ui/.

A template is the JSON tree the engine builds a screen from (see
src/engine/ui/UiComponents.h for every component's fields). The screens of the
economy are laid out here, one module per screen group, so a layout change is
one edit in Python instead of many in JSON; build.py writes them.

Units are canvas units (reference 1560 x 720), y up, rects [x, y, w, h] from the
parent's bottom-left unless an anchor preset says otherwise.
"""

import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
TEMPLATES = os.path.join(ROOT, "assets", "templates", "ui")

WHITE = "#ffffff"
CREAM = "#fff6e2"
INK = "#3a2416"
GOLD = "#ffd54a"
DIM = "#0a0c12b4"


def node(name, *components, children=(), active=True):
    n = {"name": name, "components": [c for c in components if c]}
    if not active:
        n["active"] = False
    kids = [c for c in children if c]
    if kids:
        n["children"] = kids
    return n


def rect(anchors="center", pos=(0, 0), size=(100, 100), pivot=None, inset=None):
    r = {"type": "RectTransform", "anchors": anchors}
    if inset is not None:
        r["inset"] = list(inset)
        return r
    r["anchoredPosition"] = list(pos)
    r["size"] = list(size)
    if pivot is not None:
        r["pivot"] = list(pivot)
    return r


def box(x, y, w, h):
    """A rect placed by its bottom-left corner inside the parent's bottom-left."""
    return {"type": "RectTransform", "anchors": "bottom-left", "pivot": [0, 0],
            "anchoredPosition": [x, y], "size": [w, h]}


def stretch(left=0, bottom=0, right=0, top=0):
    return {"type": "RectTransform", "anchors": "stretch", "inset": [left, bottom, right, top]}


def image(sprite=None, color=None, border=None, preserve=False, raycast=None, **extra):
    i = {"type": "Image"}
    if sprite:
        i["sprite"] = sprite
    if color:
        i["color"] = color
    if border:
        i["border"] = list(border)
    if preserve:
        i["preserveAspect"] = True
    if raycast is not None:
        i["raycastTarget"] = raycast
    i.update(extra)
    return i


def text(size, color=WHITE, align="center", valign="middle", bold=False, wrap=False, min_size=None):
    t = {"type": "Text", "text": "", "size": size, "color": color, "align": align, "valign": valign,
         "bold": bold, "wrap": wrap, "bestFit": True, "minSize": min_size or max(10, round(size * 0.5)),
         "maxSize": size}
    return t


def button(**extra):
    b = {"type": "Button", "pressedColor": "#c8c8c8"}
    b.update(extra)
    return b


def label(name, size, inset=(8, 6, 8, 6), **style):
    """A text stretched over its parent with margins."""
    return node(name, stretch(*inset), text(size, **style))


def plate_button(name, r, sprite, label_size=28, label_inset=(14, 14, 14, 12), **label_style):
    """A button on a coloured plate (widgets/button_*) with a label on it."""
    return node(name, r, image(sprite, border=(34, 38, 34, 30)), button(),
                children=[label("Label", label_size, label_inset, bold=True, **label_style)])


def round_button(name, r, sprite="ui/widgets/button_round_red"):
    return node(name, r, image(sprite, preserve=True), button())


def window(name, size, sprite="ui/widgets/panel", border=(46, 50, 46, 46), children=()):
    """A centred window that pops open and closed."""
    return node(name, rect("center", size=size), image(sprite, border=border),
                {"type": "PanelAnimator", "clips": {
                    "open": {"effect": "scale-pop", "duration": 0.25},
                    "close": {"effect": "scale-pop", "duration": 0.18, "closing": True}}},
                children=children)


def ribbon_title(name="Title", width=480, y=-8, sprite="ui/widgets/ribbon"):
    """A title ribbon along the top of its parent; its text band is y 34..96 of 136."""
    return node(name + "Ribbon", rect("top", pos=(0, y), size=(width, 136), pivot=(0.5, 1)),
                image(sprite, border=(120, 0, 120, 0)),
                children=[node(name, stretch(110, 40, 110, 40), text(40, bold=True))])


def dim_backdrop():
    """A full-screen veil that also keeps taps from reaching what is behind."""
    return node("Veil", stretch(), image(color=DIM))


def safe_area(children):
    return node("SafeArea", stretch(),
                {"type": "SafeAreaManager", "updateTimming": ["Created", "EveryFrame"], "safeTypes": ["X"]},
                children=children)


def slot(name, r):
    """An empty rect that the screen fills with an inventory cell in code."""
    return node(name, r)


def write(name, tree):
    path = os.path.join(TEMPLATES, name + ".json")
    with open(path, "w", encoding="utf-8") as f:
        json.dump(tree, f, indent=1, ensure_ascii=False)
        f.write("\n")
    return path
