#!/usr/bin/env python3
"""Writes the templates and pictures of the tutorial:

- assets/Prefab/UI/CommonView/GuideView.json   the tutorial view: the mask, the tip panel that types its text in
                                               (with the guide ant), and the UI finger
- assets/Prefab/Guide/GuideManager.json        the tutorial's object: the guide camera "Camera" (draws the
                                               highlight layer over the mask) and the 3-D finger "Finger"
- assets/Textures/UI/guide_*.svg               the tip panel, the guide ant, the finger and its tap ring

    python3 tools/guideart/make_guide_art.py [--out DIR | --check]

With --check a fresh run is compared with the committed files. Standard library only; the output is byte for
byte the same on every run. Reuses the SVG helpers of tools/worldgen.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(HERE, ".."))
sys.path.insert(0, os.path.join(HERE, "..", "worldgen"))

from artkit import artkit  # noqa: E402
from artkit.artkit import image, rt, stretch, text, ui  # noqa: E402
from svg import circle, ellipse, path, rect  # noqa: E402

OUTLINE = "#3a1c0c"
CREAM = "#fff3dc"
RIM = "#b98550"
ANT = ("#a8481f", "#b5542a", "#c4622f")
GOLD, GOLD_LIGHT = "#f0b429", "#ffd25e"

# The tutorial's highlight layer (drawn by the guide camera) and the view's layer value.
GUIDE_LAYER = 17
# The guide camera draws after the canvases up to this order: above the mask (the view's layer, 120), below the
# lifted elements (1000).
CAMERA_UI_ORDER = 999

# Where the tip panel stands in each state of its animation (reference screen 1080 x 1920).
TIP_STATES = {"Null": 0, "Top": 560, "Down": -560}


def doc(w, h, body):
    return artkit.svg_doc(w, h, body)


# --- pictures ---

def tip_panel():
    """The tip panel: the cream window face with the warm rim and a soft upper light (nine-sliced)."""
    body = rect(4, 12, 192, 184, RIM, rx=48)
    body += rect(4, 4, 192, 184, CREAM, rx=48, stroke=OUTLINE, sw=6)
    body += rect(18, 18, 164, 156, "none", rx=38, stroke="#ecd2a8", sw=4)
    body += path("M36 24 Q100 14 164 24", stroke="#ffffff", sw=6, extra=' opacity="0.7"')
    return doc(200, 200, body)


def guide_ant():
    """The guide: an ant's head in a miner's helmet with its lamp lit, smiling."""
    body = circle(100, 104, 92, "#ffe7a8", "#d89a12", 6)
    # antennae
    body += path("M76 52 Q60 20 40 22", stroke=OUTLINE, sw=6) + circle(40, 22, 8, ANT[0], OUTLINE, 4)
    body += path("M124 52 Q140 20 160 22", stroke=OUTLINE, sw=6) + circle(160, 22, 8, ANT[0], OUTLINE, 4)
    # head
    body += ellipse(100, 116, 62, 56, ANT[2], OUTLINE, 6)
    body += ellipse(84, 96, 22, 12, "#ffffff", extra=' opacity="0.35"')
    # helmet with its lamp
    body += path("M38 92 Q40 40 100 38 Q160 40 162 92 Z", GOLD, OUTLINE, 6)
    body += rect(30, 86, 140, 16, GOLD_LIGHT, rx=8, stroke=OUTLINE, sw=5)
    body += circle(100, 62, 14, "#fffde7", OUTLINE, 5)
    body += circle(100, 62, 6, GOLD_LIGHT)
    # eyes and smile
    for x in (78, 122):
        body += ellipse(x, 124, 12, 15, "#ffffff", OUTLINE, 4) + circle(x + 2, 127, 6, OUTLINE)
        body += circle(x + 4, 123, 2, "#ffffff")
    body += path("M80 150 Q100 166 120 150", stroke=OUTLINE, sw=6)
    body += circle(62, 146, 8, "#e57373", extra=' opacity="0.55"') + circle(138, 146, 8, "#e57373", extra=' opacity="0.55"')
    return doc(200, 200, body)


def finger():
    """The pointing hand: cream glove with the dark outline, the index finger up and the tip at the top centre."""
    body = path("M78 12 C78 0 102 0 102 12 V82 L140 88 C160 92 166 106 160 124 L148 170 Q144 184 128 184 H74 "
                "Q62 184 56 174 L24 118 C18 106 32 94 46 104 L78 126 Z", CREAM, OUTLINE, 7)
    body += path("M102 82 V110 M126 86 V112", stroke=RIM, sw=5)
    body += rect(66, 160, 84, 24, RIM, rx=10, stroke=OUTLINE, sw=6)
    body += path("M84 16 V60", stroke="#ffffff", sw=6, extra=' opacity="0.7"')
    return doc(180, 190, body)


def tap_ring():
    """The ring that pulses where the finger taps."""
    body = circle(60, 60, 50, "none", "#ffffff", 8, extra=' opacity="0.85"')
    body += circle(60, 60, 50, "none", GOLD, 4)
    return doc(120, 120, body)


SPRITES = {"guide_tip": tip_panel, "guide_ant": guide_ant, "guide_finger": finger, "guide_ring": tap_ring}
SLICED = {"guide_tip": [56, 56, 56, 56]}


# --- the view ---

def controller(params, states, loop=True):
    """An animator controller: one clip per state (the first the default), a transition from any state (itself
    included, so the same trigger plays a state again) to each state named by a trigger."""
    return {"parameters": [{"name": p, "type": "Trigger"} for p in params],
            "clips": [{"name": s, "length": 0.4, "loop": loop} for s in states],
            "states": [{"name": s, "clip": s} for s in states],
            "defaultState": states[0],
            "transitions": [{"from": "Any", "to": p, "canTransitionToSelf": True,
                             "conditions": [{"parameter": p, "mode": "If", "threshold": 0}]}
                            for p in params if p in states]}


def ui_finger():
    hand = ui("Hand", rt((150, 158), (0, 6), pivot=(0.5, 1)), comps=[image("Textures/UI/guide_finger")])
    ring = ui("Ring", rt((120, 120)), comps=[image("Textures/UI/guide_ring")])
    return ui("Finger", rt((160, 160)), active=False,
              comps=[{"type": "Animator", "controller": controller([], ["Tap"])},
                     {"type": "GuideFingerAnim", "part": "Hand", "ring": "Ring"}],
              children=[ring, hand])


def guide_view():
    mask = ui("Mask", stretch(), comps=[image(color="#000000c8", raycast=True)])
    avatar = ui("Avatar", rt((200, 200), (-345, 10)), comps=[image("Textures/UI/guide_ant")])
    info = ui("Info", rt((620, 250), (120, 0)),
              comps=[text(40, OUTLINE, align="MiddleLeft", supportRichText=True, resizeTextForBestFit=True,
                          resizeTextMinSize=24, resizeTextMaxSize=40)])
    bg = ui("BG", rt((960, 320), (0, -1500)),
            comps=[image("Textures/UI/guide_tip", imageType="Sliced"),
                   {"type": "Animator", "controller": controller(["Null", "Top", "Down"], ["Idle", "Null", "Top", "Down"],
                                                                 loop=False)},
                   {"type": "GuideTipAnim", "states": TIP_STATES},
                   {"type": "GuideViewComplete"}],
            children=[avatar, info])
    tip = ui("Tip", stretch(), children=[bg])
    return ui("GuideView", stretch(),
              comps=[{"type": "GuideView", "UISceneType": "All", "UIContainer": "UICT_Center",
                      "UILayer": "UILT_GuideView", "UIAnim": "UIAT_None"}],
              children=[mask, tip, ui_finger()])


# --- the tutorial's object ---

def guide_manager():
    camera = {"name": "Camera", "layer": GUIDE_LAYER, "transform": {"position": [0, 30, -60]},
              "components": [{"type": "Camera", "orthographic": True, "orthographicSize": 20, "nearClipPlane": 0.3,
                              "farClipPlane": 200, "depth": 2, "cullingMask": ["Guide"]},
                             {"type": "CameraUiSlot", "aboveUiOrder": CAMERA_UI_ORDER}]}
    ring = {"name": "Ring", "layer": GUIDE_LAYER, "transform": {"position": [0, 0, 0.1]},
            "components": [{"type": "SpriteRenderer", "sprite": "UI/guide_ring", "size": [2.4, 2.4],
                            "sortingOrder": 500}]}
    hand = {"name": "Hand", "layer": GUIDE_LAYER, "transform": {"position": [0, -1.4, 0]},
            "components": [{"type": "SpriteRenderer", "sprite": "UI/guide_finger", "size": [2.8, 2.95],
                            "sortingOrder": 501}]}
    finger = {"name": "Finger", "layer": GUIDE_LAYER,
              "components": [{"type": "Animator", "controller": controller([], ["Tap"])},
                             {"type": "GuideFingerAnim", "part": "Hand", "ring": "Ring", "world": True}],
              "children": [ring, hand]}
    return {"name": "GuideManager", "children": [camera, finger]}


# --- output ---

def generate(w):
    for name, draw in sorted(SPRITES.items()):
        w.picture(os.path.join("assets", "Textures", "UI", name), draw(), SLICED.get(name))
    w.json(os.path.join("assets", "Prefab", "UI", "CommonView", "GuideView.json"), guide_view())
    w.json(os.path.join("assets", "Prefab", "Guide", "GuideManager.json"), guide_manager())


OWNED = [("assets/Textures/UI", "guide_*"), ("assets/Prefab/UI/CommonView", "GuideView.json"),
         ("assets/Prefab/Guide", "*.json")]


def main():
    return artkit.main("guideart", __doc__, generate, OWNED)


if __name__ == "__main__":
    sys.exit(main())
