"""The tutorial's hints.

ui/tutorial/hand         180 x 220: a pointing hand; the fingertip (the touch point) is at
                         (62, 16), pivot (0.344, 0.927)
ui/tutorial/press_ring   160 x 160: rings where the finger presses (pulse it)
ui/tutorial/swipe_arc    320 x 220: the dotted arc of an aim drag from the top right down to
                         the left, arrow at its end; the press point is at (228, 44)
ui/tutorial/hint_bubble  360 x 170 nine-slice [120, 70, 60, 40]: a speech bubble, its tail
                         in the bottom-left corner; text box inside y 24..120
"""
import math

from kit import OUTLINE, Doc, drop, poly, rrect, shade, up


def hand():
    d = Doc(180, 220)
    skin = "#ffd8b0"
    shape = up("M-.12,-1.6 C-.12,-1.72 .12,-1.72 .12,-1.6 L.12,-.55 C.2,-.72 .44,-.7 .46,-.5 C.55,-.64 .78,-.6 .8,-.4 "
               "C.9,-.52 1.1,-.46 1.1,-.25 L1.1,.3 C1.1,.72 .8,1 .35,1 L-.05,1 C-.42,1 -.62,.82 -.78,.55 L-1.02,.12 "
               "C-1.12,-.05 -.95,-.22 -.78,-.14 L-.4,.1 L-.12,-.2 Z", 70, 118, 62)
    drop(d, shape, dy=6)
    d.path(shape, d.mat(skin, 0.4, 0.7), OUTLINE, 6)
    d.line(up("M.12,-.45 L.12,-.2 M.46,-.42 L.46,-.15 M.8,-.32 L.8,-.08", 70, 118, 62), shade(skin, 0.65), 4)
    d.path(rrect(40, 178, 86, 30, 10), d.mat("#3a8ee8", 0.4, 0.6), OUTLINE, 5)
    d.line(up("M-.05,-1.55 L-.05,-.7", 70, 118, 62), "#ffffff", 5, 0.6)
    d.write("ui/tutorial/hand", "fingertip at (62, 16)")


def press_ring():
    d = Doc(160, 160)
    for r, op, w in ((70, 0.35, 6), (50, 0.6, 8), (30, 0.9, 10)):
        d.circle(80, 80, r, "none", OUTLINE, w + 6, op * 0.5)
        d.circle(80, 80, r, "none", "#ffffff", w, op)
    d.circle(80, 80, 14, "#ffffff", OUTLINE, 5)
    d.write("ui/tutorial/press_ring")


def swipe_arc():
    # The aim's drag: from the press point (top right) down and back to the left, the
    # way that raises the throw.
    d = Doc(320, 220)
    cx, cy, r = 60, 20, 170
    for k in range(9):
        a = math.radians(8 + k * 8.5)
        x, y = cx + r * math.cos(a), cy + r * math.sin(a)
        rad = 9 + k * 0.9
        d.circle(x, y, rad, "#ffffff", OUTLINE, 4)
    a = math.radians(8 + 9 * 8.5)
    tip = (cx + r * math.cos(a) - 6, cy + r * math.sin(a) + 8)
    head = poly([(tip[0] - 26, tip[1] - 4), (tip[0] + 10, tip[1] + 24), (tip[0] + 16, tip[1] - 20)])
    d.path(head, d.mat("#ffcc22", 0.6, 0.6), OUTLINE, 5)
    d.write("ui/tutorial/swipe_arc", "drag down and back along the arc to aim up")


def hint_bubble():
    d = Doc(360, 170)
    body = ("M40,8 H320 C342,8 352,18 352,40 V104 C352,126 342,136 320,136 H110 L62,164 L72,136 H40 "
            "C18,136 8,126 8,104 V40 C8,18 18,8 40,8 Z")
    drop(d, body, dy=6)
    d.path(body, d.lin([(0, "#ffffff"), (100, "#f1e6d0")]), OUTLINE, 6)
    d.path(rrect(30, 16, 300, 10, 5), "#ffffff", opacity=0.9)
    d.write("ui/tutorial/hint_bubble", "slice [120, 70, 60, 40]; text inside y 24..120")


def build():
    hand()
    press_ring()
    swipe_arc()
    hint_bubble()
