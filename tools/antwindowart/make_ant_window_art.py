#!/usr/bin/env python3
"""Writes the templates and pictures of the ant windows:

- assets/Prefab/UI/MainScene/{MergeAntView,UnlockMergeAntView,ProAntPayView,PayBlackAntView,
  AntDistributionView,SynthesisView}.json
- assets/Textures/UI/AntIcon/1..7.svg         an ant's portrait by level, in the colony's own look (the heads,
                                               outfits and head gear of tools/antart)
- assets/Textures/UI/AntFrameType/1..7.svg    the frame of an ant place by level ("1" also for a free place)
- assets/Textures/UI/aw_*.svg                 slots, markers, the merge swirl and burst, locks, badges, the black ants

    python3 tools/antwindowart/make_ant_window_art.py [--out DIR | --check]

With --check a fresh run is compared with the committed files. Standard library only; the output is byte for
byte the same on every run.
"""
import importlib.util
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # a check run leaves nothing in the source tree
sys.path.insert(0, os.path.join(HERE, ".."))

from artkit import artkit  # noqa: E402
from artkit.artkit import bottom, button, dark, image, light, rt, stretch, text, top, ui  # noqa: E402


def _load_antart():
    """The ant colony's own drawing (tools/antart/generate.py), loaded under a name of its own; loading it
    writes nothing."""
    spec = importlib.util.spec_from_file_location("antart_generate", os.path.join(HERE, "..", "antart", "generate.py"))
    mod = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(mod)
    return mod


antart = _load_antart()

OUTLINE = "#3a1c0c"
CREAM = "#fff3dc"
UI = "Textures/UI/"
LEVEL_COLOURS = dict(antart.LEVEL_COLOURS)
LEVEL_COLOURS[1] = "#b98550"  # the plain worker's sandy frame
LEVEL_HATS = {2: "cap", 3: "hardhat", 4: "lamp", 5: "miner", 6: "plume", 7: "crown"}
LEVELS = range(1, 8)


# --- pictures ---

def svg(w, h, body):
    return artkit.svg_doc(w, h, body, newline=True)


def group(body, x, y, s):
    return '<g transform="translate(%.1f %.1f) scale(%.3f)">\n%s\n</g>\n' % (x, y, s, body)


def ant_portrait(level, skin=None, hat=None, vest=True, size=200):
    """Head and shoulders of an ant of the level: the outfit's vest below, the head, the level's head gear."""
    skin = skin or ("elite" if level == 7 else "worker")
    parts = antart.draw_skin(skin)
    k = antart.SKINS[skin]
    body = '<ellipse cx="100" cy="188" rx="62" ry="9" fill="%s" opacity="0.25"/>\n' % OUTLINE
    # shoulders: the thorax, with the level's vest over it
    body += group(parts["thorax"](51, 67), 66, 118, 1.35)
    if vest and level >= 2:
        body += group(antart.vest_painter(level)(59, 72), 61, 116, 1.3)
    elif vest:
        body += '<path d="M78 150 Q100 162 122 150" fill="none" stroke="%s" stroke-width="4"/>\n' % k["line"]
    # the head, facing right as the rigs do
    body += group(parts["head"](92, 92), 30, 14, 1.45)
    kind = hat if hat is not None else LEVEL_HATS.get(level)
    if kind:
        colour = "#7d8794" if kind == "viking" else LEVEL_COLOURS.get(level, "#f0b429")
        body += group(antart.hat_painter(kind, colour)(108, 72), 40, -12, 1.3)
    return svg(size, size, body)


def frame(level):
    c = LEVEL_COLOURS[level]
    line = dark(c, 0.55)
    body = ('  <rect x="6" y="12" width="188" height="184" rx="34" fill="%s" opacity="0.45"/>\n'
            '  <rect x="6" y="6" width="188" height="184" rx="34" fill="%s" stroke="%s" stroke-width="7"/>\n'
            '  <rect x="20" y="20" width="160" height="156" rx="26" fill="%s"/>\n'
            '  <path d="M30 40 Q100 22 170 40" fill="none" stroke="#ffffff" stroke-width="8" opacity="0.35" '
            'stroke-linecap="round"/>\n' % (dark(c, 0.4), c, line, light(c, 0.55)))
    if level == 7:
        body += ''.join('  <circle cx="%g" cy="%g" r="7" fill="#fff6a8" stroke="%s" stroke-width="3"/>\n' % (x, y, line)
                        for x, y in ((30, 30), (170, 30), (30, 166), (170, 166)))
    return svg(200, 200, body)


def star(cx, cy, r1, r2, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180.0 / n)
        r = r1 if i % 2 == 0 else r2
        pts.append("%.1f,%.1f" % (cx + r * math.cos(a), cy + r * math.sin(a)))
    return " ".join(pts)


def gem(cx, cy, s):
    return ('  <path d="M%g %g L%g %g L%g %g L%g %g Z" fill="#4fc3f7" stroke="#1f6b8e" stroke-width="%g" '
            'stroke-linejoin="round"/>\n  <path d="M%g %g L%g %g L%g %g Z" fill="#b3e5fc"/>\n'
            % (cx, cy - s, cx + s * 0.9, cy - s * 0.2, cx, cy + s, cx - s * 0.9, cy - s * 0.2, s * 0.16,
               cx - s * 0.5, cy - s * 0.3, cx, cy - s * 0.8, cx + s * 0.1, cy - s * 0.2))


def sprites():
    s = {}
    s["aw_slot"] = svg(200, 200, '  <circle cx="100" cy="106" r="90" fill="%s" opacity="0.35"/>\n'
                                 '  <circle cx="100" cy="100" r="90" fill="#7a4a2a" stroke="%s" stroke-width="7"/>\n'
                                 '  <circle cx="100" cy="100" r="70" fill="#5e3b22" opacity="0.7"/>\n'
                                 '  <path d="M100 70 V130 M70 100 H130" stroke="#9c6a44" stroke-width="12" '
                                 'stroke-linecap="round"/>\n' % (OUTLINE, OUTLINE))
    s["aw_slot_on"] = svg(200, 200, '  <circle cx="100" cy="100" r="92" fill="none" stroke="#ffd25e" '
                                    'stroke-width="10"/>\n')
    s["aw_slot_ready"] = svg(200, 200, '  <circle cx="100" cy="100" r="96" fill="none" stroke="#43b649" '
                                       'stroke-width="8" stroke-dasharray="18 10"/>\n')
    s["aw_sparkle"] = svg(160, 160, ''.join('  <polygon points="%s" fill="#fff6a8" stroke="#f0b429" stroke-width="3"/>\n'
                                            % star(x, y, r, r * 0.38, 4, 0)
                                            for x, y, r in ((40, 40, 26), (124, 56, 18), (70, 124, 22), (130, 128, 14))))
    swirl = ''.join('  <path d="M180 180 m%.1f %.1f a%.1f %.1f 0 0 1 %.1f %.1f" fill="none" stroke="%s" '
                    'stroke-width="14" stroke-linecap="round" opacity="0.8"/>\n'
                    % (r * math.cos(a), r * math.sin(a), r, r, r * (math.cos(a + 2.2) - math.cos(a)),
                       r * (math.sin(a + 2.2) - math.sin(a)), c)
                    for r, a, c in ((150, 0.0, "#ffd25e"), (120, 2.1, "#f0b429"), (90, 4.2, "#fff3dc"),
                                    (150, 3.14, "#4fc3f7"), (60, 1.0, "#ffd25e")))
    s["aw_swirl"] = svg(360, 360, swirl)
    rays = ''.join('  <path d="M210 210 L%.1f %.1f L%.1f %.1f Z" fill="%s"/>\n'
                   % (210 + 200 * math.cos(a), 210 + 200 * math.sin(a), 210 + 200 * math.cos(a + 0.18),
                      210 + 200 * math.sin(a + 0.18), "#ffd25e" if i % 2 else "#f0b429")
                   for i, a in enumerate(j * 0.3927 for j in range(16)))
    s["aw_boom"] = svg(420, 420, rays + '  <polygon points="%s" fill="#fff6a8" stroke="#f0b429" stroke-width="8" '
                                        'stroke-linejoin="round"/>\n' % star(210, 210, 130, 70, 10))
    s["aw_stage"] = svg(280, 280, '  <ellipse cx="140" cy="236" rx="118" ry="26" fill="%s" opacity="0.3"/>\n'
                                  '  <circle cx="140" cy="140" r="118" fill="#9c6a44" stroke="%s" stroke-width="8"/>\n'
                                  '  <circle cx="140" cy="140" r="94" fill="#b98550"/>\n'
                                  '  <circle cx="140" cy="140" r="94" fill="none" stroke="#ffd25e" stroke-width="5" '
                                  'stroke-dasharray="10 12"/>\n' % (OUTLINE, OUTLINE))
    s["aw_lock"] = svg(100, 100, '  <rect x="18" y="44" width="64" height="48" rx="10" fill="#8a8f98" stroke="%s" '
                                 'stroke-width="6"/>\n  <path d="M30 44 V32 C30 10 70 10 70 32 V44" fill="none" '
                                 'stroke="%s" stroke-width="8"/>\n  <circle cx="50" cy="66" r="7" fill="%s"/>\n'
                                 % (OUTLINE, OUTLINE, OUTLINE))
    s["aw_tip"] = svg(90, 90, '  <circle cx="45" cy="47" r="38" fill="#f0b429" stroke="#7a5200" stroke-width="5"/>\n'
                      + gem(45, 47, 22))
    s["aw_light"] = svg(200, 200, '  <circle cx="100" cy="100" r="92" fill="#ffffff" opacity="0.55"/>\n'
                                  '  <circle cx="100" cy="100" r="64" fill="#ffffff" opacity="0.6"/>\n')
    s["aw_select"] = svg(200, 200, '  <rect x="6" y="6" width="188" height="188" rx="34" fill="none" stroke="#43b649" '
                                   'stroke-width="12"/>\n  <circle cx="164" cy="164" r="26" fill="#43b649" '
                                   'stroke="#1f6b2e" stroke-width="5"/>\n  <path d="M152 164 L161 173 L177 154" '
                                   'fill="none" stroke="#ffffff" stroke-width="7" stroke-linecap="round" '
                                   'stroke-linejoin="round"/>\n')
    s["aw_new"] = svg(100, 52, '  <rect x="3" y="3" width="94" height="46" rx="23" fill="#c0392b" stroke="#7a1e14" '
                               'stroke-width="4"/>\n')
    s["aw_level"] = svg(64, 64, '  <circle cx="32" cy="32" r="28" fill="#5e3b22" stroke="#ffd25e" stroke-width="5"/>\n')
    s["aw_help"] = svg(100, 100, '  <circle cx="50" cy="53" r="44" fill="#2a7fb8"/>\n'
                                 '  <circle cx="50" cy="50" r="44" fill="#4fc3f7" stroke="#1f6b8e" stroke-width="6"/>\n'
                                 '  <path d="M36 38 C36 20 66 20 66 38 C66 52 50 50 50 64" fill="none" '
                                 'stroke="#ffffff" stroke-width="10" stroke-linecap="round"/>\n'
                                 '  <circle cx="50" cy="78" r="6" fill="#ffffff"/>\n')
    s["aw_plus"] = svg(100, 100, '  <circle cx="50" cy="53" r="44" fill="#1f6b2e"/>\n'
                                 '  <circle cx="50" cy="50" r="44" fill="#43b649" stroke="#1f6b2e" stroke-width="6"/>\n'
                                 '  <path d="M50 28 V72 M28 50 H72" stroke="#ffffff" stroke-width="12" '
                                 'stroke-linecap="round"/>\n')
    s["aw_minus"] = svg(100, 100, '  <circle cx="50" cy="53" r="44" fill="#7a1e14"/>\n'
                                  '  <circle cx="50" cy="50" r="44" fill="#e0603f" stroke="#7a1e14" stroke-width="6"/>\n'
                                  '  <path d="M28 50 H72" stroke="#ffffff" stroke-width="12" stroke-linecap="round"/>\n')
    s["aw_tick"] = svg(60, 60, '  <circle cx="30" cy="30" r="26" fill="#43b649" stroke="#1f6b2e" stroke-width="4"/>\n'
                               '  <path d="M17 31 L26 40 L43 20" fill="none" stroke="#ffffff" stroke-width="7" '
                               'stroke-linecap="round" stroke-linejoin="round"/>\n')
    s["aw_underline"] = svg(120, 8, '  <rect x="0" y="2" width="120" height="4" rx="2" fill="#d9b98a"/>\n')
    s["aw_rest"] = svg(100, 100, '  <path d="M16 72 Q50 92 84 72 L84 80 Q50 100 16 80 Z" fill="#b98550" '
                                 'stroke="%s" stroke-width="4"/>\n  <path d="M56 20 H76 L56 44 H76 M34 40 '
                                 'H48 L34 58 H48" fill="none" stroke="#4fc3f7" stroke-width="6" '
                                 'stroke-linejoin="round"/>\n' % OUTLINE)
    s["aw_shade"] = svg(120, 120, '  <rect x="0" y="0" width="120" height="120" fill="#3a1c0c" opacity="0.9"/>\n')
    # five black ants for the super-ant offer
    black = ""
    for i, (x, y, sc) in enumerate(((150, 20, 1.0), (10, 90, 0.85), (320, 90, 0.85), (80, 160, 0.8), (260, 160, 0.8))):
        black += group(_strip(ant_portrait(7, skin="black", hat="viking" if i == 0 else "", vest=False)), x, y, sc)
    s["aw_black_ants"] = svg(500, 360, '<ellipse cx="250" cy="336" rx="220" ry="18" fill="%s" opacity="0.25"/>\n'
                             % OUTLINE + black)
    return s


def _strip(doc):
    """The body of an SVG document, to place it in another."""
    return doc.split(">", 1)[1].rsplit("</svg>", 1)[0]


# --- template helpers ---

def view_comp(kind, scene="Main", layer="UILT_DialogView", anim="UIAT_Center", anim_go="BG"):
    return {"type": kind, "UISceneType": scene, "UIContainer": "UICT_Center", "UILayer": layer, "UIAnim": anim,
            "UIAnimGo": anim_go}


def shade(name="Mask"):
    return ui(name, stretch(), comps=[image(color="#00000099", raycast=True)])


def panel(name, size, children, pos=(0, 0), transform=None):
    return ui(name, transform or rt(size, pos), comps=[image(UI + "ui_panel", imageType="Sliced", raycast=True)],
              children=children)


def ribbon(name, transform, label="Text", width=640):
    return ui(name, transform, comps=[image(UI + "ui_ribbon", imageType="Sliced")],
              children=[ui(label, rt((width - 90, 100), (0, 8)),
                           comps=[text(48, "#ffffff", fontStyle="Bold", resizeTextForBestFit=True, resizeTextMinSize=24,
                                       resizeTextMaxSize=48)])])


def close_button(name, transform):
    return ui(name, transform, comps=[image(UI + "ui_btn_close", raycast=True), button()])


def colored(name, transform, colour, children=None, active=None):
    return ui(name, transform, comps=[image(UI + "ui_btn_" + colour, imageType="Sliced", raycast=True), button()],
              children=children, active=active)


def fit(size, colour=OUTLINE, align="MiddleCenter", **extra):
    return text(size, colour, align, resizeTextForBestFit=True, resizeTextMinSize=max(14, size // 2),
                resizeTextMaxSize=size, **extra)


def price_face(label, colour, width, icon_x, text_x):
    return [ui("DiamondIcon", rt((56, 56), (icon_x, 0)), comps=[image(UI + "icon_diamond")]),
            ui(label, rt((width, 80), (text_x, 2)), comps=[fit(40, colour, "MiddleLeft", fontStyle="Bold")])]


def place_controller():
    return {"parameters": [{"name": "Play", "type": "Bool", "default": 1}],
            "clips": [{"name": "Gained", "length": 1.0, "loop": True}], "states": [{"name": "Gained", "clip": "Gained"}],
            "defaultState": "Gained", "transitions": []}


# --- the merge window ---

def place():
    return ui("Item", rt((180, 200)), active=False,
              comps=[image(color="#ffffff00", raycast=True), button(downScale=[1.0, 1.0, 1.0]),
                     {"type": "Animator", "controller": place_controller(), "enabled": False}],
              children=[
                  ui("Frame", rt((176, 176), (0, 8)), comps=[image(UI + "AntFrameType/1")]),
                  ui("Light", rt((190, 190), (0, 8)), comps=[image(UI + "aw_light")], active=False),
                  ui("Icon", rt((150, 150), (0, 8)), comps=[image(UI + "AntIcon/1", raycast=True),
                                                           {"type": "Toggle", "graphic": "../Select", "isOn": False}]),
                  ui("Select", rt((176, 176), (0, 8)), comps=[image(UI + "aw_select")]),
                  ui("Level", rt((56, 56), (-62, 70)), comps=[image(UI + "aw_level")],
                     children=[ui("Text", rt((52, 52)), comps=[fit(32, "#ffffff", fontStyle="Bold")])]),
                  ui("New", rt((84, 44), (54, 72)), comps=[image(UI + "aw_new")],
                     children=[ui("Text", rt((80, 40)), comps=[fit(26, "#ffffff", fontStyle="Bold")])]),
                  ui("Lock", rt((84, 84), (0, 8)), comps=[image(UI + "aw_lock")]),
                  ui("Tip", rt((64, 64), (58, -62)), comps=[image(UI + "aw_tip")]),
              ])


def shop_item():
    return ui("Item", rt((230, 190)), active=False, comps=[image(UI + "win_row", imageType="Sliced")], children=[
        ui("Icon", rt((120, 120), (-40, 24)), comps=[image(UI + "AntIcon/4", preserveAspect=True)]),
        ui("Level", rt((56, 56), (66, 60)), comps=[image(UI + "aw_level")],
           children=[ui("Text", rt((52, 52)), comps=[fit(32, "#ffffff", fontStyle="Bold")])]),
        colored("Price", rt((200, 66), (0, -56)), "green",
                children=price_face("Text", "#ffffff", 120, -58, 30)),
    ])


def slot(name, x, y):
    icon = ui("Icon", rt((150, 150)), comps=[image(UI + "AntIcon/1")], active=False,
              children=[ui("Effect", rt((170, 170)), comps=[image(UI + "aw_sparkle")], active=False)])
    return ui(name, rt((200, 200), (x, y)), comps=[image(UI + "aw_slot")], children=[
        icon,
        ui("On", rt((200, 200)), comps=[image(UI + "aw_slot_on")], active=False),
        ui("Ready", rt((210, 210)), comps=[image(UI + "aw_slot_ready")], active=False),
    ])


def merge_view():
    top_area = ui("Top", rt((1080, 620), (0, 10), (0.5, 0.56), (0.5, 0.56), (0.5, 0)), children=[
        slot("Merge1", -280, 180), slot("Merge2", 0, 180), slot("Merge3", 280, 180),
        ui("Frame", rt((240, 240), (0, -45)), comps=[image(UI + "aw_stage")], children=[
            ui("Effect", rt((340, 340)), comps=[image(UI + "aw_swirl")], active=False),
            ui("Boom", rt((400, 400)), comps=[image(UI + "aw_boom")], active=False),
            ui("Ant", rt((150, 150)), comps=[image(UI + "AntIcon/2")], active=False),
        ]),
        colored("Merge", rt((320, 116), (0, -235)), "green",
                children=[ui("Text", rt((280, 96), (0, 4)), comps=[fit(44, "#ffffff", fontStyle="Bold")])]),
        ui("Help", rt((100, 100), (440, 180)), comps=[image(UI + "aw_help", raycast=True), button()]),
    ])
    grid = ui("Grid", rt((1000, 0), (0, 0), (0.5, 1), (0.5, 1), (0.5, 1)),
              comps=[{"type": "GridLayoutGroup", "cellSize": [180, 200], "spacing": [16, 14],
                      "constraint": "FixedColumnCount", "constraintCount": 5, "childAlignment": "UpperCenter",
                      "padding": [0, 0, 10, 10]},
                     {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}],
              children=[place()])
    scroll = ui("Scroll", rt((-40, -330), (0, 65), (0, 0), (1, 1)),
                comps=[image(color="#ffffff00", raycast=True), {"type": "Mask", "showMaskGraphic": False},
                       {"type": "ScrollRect", "content": "Grid", "horizontal": False, "vertical": True,
                        "movementType": "Elastic"}], children=[grid])
    shop = ui("Shop", rt((1000, 200), (0, 15), (0.5, 0), (0.5, 0), (0.5, 0)),
              comps=[{"type": "HorizontalLayoutGroup", "spacing": 18, "childAlignment": "MiddleCenter",
                      "childControlWidth": False, "childControlHeight": False, "childForceExpandWidth": False,
                      "childForceExpandHeight": False}], children=[shop_item()])
    down_bg = ui("BG", rt((1080, 1075), (0, 0), (0.5, 0), (0.5, 0), (0.5, 0)),
                 comps=[image(UI + "ui_panel", imageType="Sliced", raycast=True)], children=[
                     ui("Total", rt((360, 60), (40, -50), (0, 1), (0, 1), (0, 0.5)),
                        comps=[fit(36, "#7a4a2a", "MiddleLeft", fontStyle="Bold")]),
                     ui("Hint", rt((600, 60), (-40, -50), (1, 1), (1, 1), (1, 0.5)),
                        comps=[fit(34, "#9c6a44", "MiddleRight")]),
                     scroll, shop])
    down = ui("Down", rt((0, 0), (0, 0), (0, 0), (1, 0.56)), children=[down_bg])
    diamonds = ui("DiamondInfo", rt((240, 84), (150, -175), (0, 1), (0, 1)),
                  comps=[image(UI + "win_pill", imageType="Sliced")], children=[
                      ui("Icon", rt((64, 64), (-80, 2)), comps=[image(UI + "icon_diamond")]),
                      ui("Txt_DiamondNum", rt((150, 70), (30, 0)), comps=[fit(40, "#b3e5fc", fontStyle="Bold")])])
    # beside the merge button, on the stage's floor
    shop_button = colored("Shop", rt((230, 96), (-385, 85), (0.5, 0.56), (0.5, 0.56)), "yellow", children=[
        ui("Icon", rt((64, 64), (-70, 0)), comps=[image(UI + "win_shop", color="#3a1c0c")]),
        ui("Text", rt((140, 80), (30, 2)), comps=[fit(38, OUTLINE, fontStyle="Bold")])])
    bg = ui("BG", stretch(), comps=[image(UI + "aw_shade", imageType="Simple", raycast=True)], children=[
        ribbon("Title", rt((620, 130), (0, -175), (0.5, 1), (0.5, 1)), width=620),
        close_button("Exit", rt((110, 110), (-80, -175), (1, 1), (1, 1))),
        diamonds, shop_button, top_area, down,
    ])
    new_ant = ui("go_MerageAntPanel", stretch(), comps=[image(color="#000000cc", raycast=True)], children=[
        ui("Shine", rt((760, 760), (0, 330)), comps=[image(UI + "win_shine")]),
        ui("img_MerageAntFrame", rt((200, 200), (0, 330)), comps=[image(UI + "AntFrameType/4")], children=[
            ui("img_MerageAntIcon", rt((170, 170)), comps=[image(UI + "AntIcon/2", preserveAspect=True)]),
            ui("Level", rt((56, 56), (-72, 72)), comps=[image(UI + "aw_level")],
               children=[ui("text_MerageAntLevel", rt((52, 52)), comps=[fit(32, "#ffffff", fontStyle="Bold")])]),
        ]),
        ui("text_MerageAntName", rt((800, 90), (0, 80)), comps=[fit(60, "#ffd25e", fontStyle="Bold")]),
        panel("Info", (820, 680), [
            ui("go_MerageAntGrid", rt((760, 0), (0, -30), (0.5, 1), (0.5, 1), (0.5, 1)),
               comps=[{"type": "VerticalLayoutGroup", "spacing": 8, "childAlignment": "UpperCenter",
                       "childControlWidth": False, "childControlHeight": False, "childForceExpandWidth": False,
                       "childForceExpandHeight": False},
                      {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}],
               children=[
                   ui("go_MerageAntItem", rt((760, 72)), comps=[image(UI + "win_row", imageType="Sliced")], children=[
                       ui("Text", rt((660, 64), (-30, 0)), comps=[fit(34, OUTLINE, "MiddleLeft")], children=[
                           ui("True", rt((54, 54), (360, 0)), comps=[image(UI + "aw_tick")])])]),
                   colored("btn_MerageAntOK", rt((360, 110)), "green",
                           children=[ui("Text", rt((320, 90), (0, 4)), comps=[fit(44, "#ffffff", fontStyle="Bold")])]),
               ])], pos=(0, -330)),
    ], active=False)
    return ui("MergeAntView", stretch(), comps=[view_comp("MergeAntView", anim="UIAT_None")], children=[
        shade("Shade"), bg, ui("Mask", stretch(), comps=[image(color="#00000001", raycast=True)], active=False),
        new_ant])


# --- the small windows over it ---

def unlock_view():
    bg = panel("BG", (780, 600), [
        ribbon("Title", rt((560, 120), (0, 270)), width=560),
        close_button("btn_Exit", rt((110, 110), (340, 270))),
        ui("Icon", rt((110, 110), (0, 150)), comps=[image(UI + "aw_lock")]),
        ui("text_Level", rt((700, 80), (0, 50)), comps=[fit(40, OUTLINE, fontStyle="Bold")]),
        ui("text_Tip", rt((700, 60), (0, -40)), comps=[fit(34, "#7a5a3a")]),
        colored("btn_Unlock", rt((360, 120), (0, -170)), "yellow",
                children=price_face("text_Price", OUTLINE, 160, -60, 40)),
    ])
    return ui("UnlockMergeAntView", stretch(), comps=[view_comp("UnlockMergeAntView", layer="UILT_ComDialogView")],
              children=[shade(), bg])


def pro_ant_view():
    bg1 = ui("bg1", rt((680, 160), (0, -15), (0.5, 1), (0.5, 1), (0.5, 1)),
             comps=[image(UI + "win_row", imageType="Sliced")], children=[
                 ui("IconBG", rt((150, 150), (-250, 0)), comps=[image(UI + "AntFrameType/4")],
                    children=[ui("Icon", rt((130, 130)), comps=[image(UI + "AntIcon/4", preserveAspect=True)])]),
                 ui("Name", rt((420, 70), (70, 30)), comps=[fit(44, OUTLINE, "MiddleLeft", fontStyle="Bold")]),
                 ui("LevelBG", rt((64, 64), (-110, -40)), comps=[image(UI + "aw_level")],
                    children=[ui("Level", rt((60, 60)), comps=[fit(34, "#ffffff", fontStyle="Bold")])]),
             ])
    bg2 = ui("bg2", rt((680, 0), (0, -180), (0.5, 1), (0.5, 1), (0.5, 1)),
             comps=[{"type": "VerticalLayoutGroup", "spacing": 0, "childAlignment": "UpperCenter",
                     "childControlWidth": False, "childControlHeight": False, "childForceExpandWidth": False,
                     "childForceExpandHeight": False},
                    {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}],
             children=[ui("describe", rt((680, 70)), children=[
                 ui("Text", rt((640, 60), (0, 4)), comps=[fit(32, "#5e3b22", "MiddleLeft")]),
                 ui("Underline", rt((640, 6), (0, -32)), comps=[image(UI + "aw_underline", imageType="Simple")])])])
    buy = colored("Buy", rt((340, 100), (0, 15), (0.5, 0), (0.5, 0), (0.5, 0)), "green",
                  children=price_face("Text", "#ffffff", 160, -60, 40))
    bg = ui("BG", rt((727, 540)), comps=[image(UI + "ui_panel", imageType="Sliced", raycast=True)], children=[
        bg1, bg2, buy, close_button("Exit", rt((96, 96), (-6, -6), (1, 1), (1, 1)))])
    return ui("ProAntPayView", stretch(), comps=[view_comp("ProAntPayView", layer="UILT_ComDialogView")],
              children=[shade(), bg])


def black_ant_view():
    buy = colored("Buy", rt((460, 130), (0, -110)), "yellow", children=[
        ui("Tip", rt((200, 90), (-100, 4)), comps=[fit(42, OUTLINE, fontStyle="Bold")]),
        ui("DiamondIcon", rt((56, 56), (30, 0)), comps=[image(UI + "icon_diamond")]),
        ui("Cost", rt((130, 80), (130, 2)), comps=[fit(40, OUTLINE, "MiddleLeft", fontStyle="Bold")])])
    bg = panel("BG", (880, 960), [
        ui("TitleBG", rt((600, 130), (0, 430)), comps=[image(UI + "ui_ribbon", imageType="Sliced")],
           children=[ui("Title", rt((520, 100), (0, 8)), comps=[fit(48, "#ffffff", fontStyle="Bold")])]),
        close_button("Exit", rt((110, 110), (390, 430))),
        ui("Panel", rt((820, 800), (0, -40)), children=[
            ui("Shine", rt((560, 560), (0, 170)), comps=[image(UI + "win_shine")]),
            ui("Icon", rt((500, 360), (0, 150)), comps=[image(UI + "aw_black_ants", preserveAspect=True)]),
            ui("Bottom", rt((820, 300), (0, -230)), children=[
                ui("Tip", rt((760, 80), (0, 60)), comps=[fit(38, "#5e3b22")]), buy])]),
    ])
    return ui("PayBlackAntView", stretch(), comps=[view_comp("PayBlackAntView")], children=[shade(), bg])


# --- the distribution and the ant kinds ---

def distribution_view():
    row = ui("Item", rt((860, 140)), active=False, comps=[image(UI + "win_row", imageType="Sliced")], children=[
        ui("Total", rt((260, 70), (-280, 0)), comps=[fit(40, OUTLINE, "MiddleLeft", fontStyle="Bold")]),
        ui("Remain", rt((160, 60), (-60, 0)), comps=[fit(32, "#7a5a3a")]),
        ui("Sub", rt((100, 100), (90, 0)), comps=[image(UI + "aw_minus", raycast=True), button()]),
        ui("Image", rt((130, 80), (220, 0)), comps=[image(UI + "win_pill", imageType="Sliced")],
           children=[ui("Count", rt((120, 70)), comps=[fit(40, "#ffd25e", fontStyle="Bold")])]),
        ui("Add", rt((100, 100), (350, 0)), comps=[image(UI + "aw_plus", raycast=True), button()]),
    ])
    grid = ui("Grid", rt((880, 0), (0, 0), (0.5, 1), (0.5, 1), (0.5, 1)),
              comps=[{"type": "VerticalLayoutGroup", "spacing": 16, "childAlignment": "UpperCenter",
                      "childControlWidth": False, "childControlHeight": False, "childForceExpandWidth": False,
                      "childForceExpandHeight": False, "padding": [0, 0, 8, 8]},
                     {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}], children=[row])
    bg = panel("BG", (960, 1300), [
        ribbon("Title", rt((640, 130), (0, 590))),
        close_button("Exit", rt((110, 110), (430, 590))),
        ui("Top", rt((880, 110), (0, 450)), comps=[image(UI + "win_pill", imageType="Sliced")], children=[
            ui("Icon", rt((80, 80), (-380, 0)), comps=[image(UI + "AntIcon/1")]),
            ui("Total", rt((360, 80), (-140, 0)), comps=[fit(36, "#fff3dc", "MiddleLeft", fontStyle="Bold")]),
            ui("RestIcon", rt((80, 80), (90, 0)), comps=[image(UI + "aw_rest")]),
            ui("Remain", rt((300, 80), (290, 0)), comps=[fit(36, "#b3e5fc", "MiddleLeft", fontStyle="Bold")])]),
        ui("Scroll", rt((900, 860), (0, -90)),
           comps=[image(color="#ffffff00", raycast=True), {"type": "Mask", "showMaskGraphic": False},
                  {"type": "ScrollRect", "content": "Grid", "horizontal": False, "vertical": True,
                   "movementType": "Elastic"}], children=[grid]),
    ])
    return ui("AntDistributionView", stretch(), comps=[view_comp("AntDistributionView", scene="Map")],
              children=[shade(), bg])


def synthesis_view():
    card = ui("AntInfoView", rt((820, 290), (0, -20), (0.5, 1), (0.5, 1), (0.5, 1)), children=[
        ui("bg1", rt((820, 190), (0, 0), (0.5, 1), (0.5, 1), (0.5, 1)), comps=[image(UI + "win_row", imageType="Sliced")],
           children=[
               ui("touxiang", rt((160, 160), (-310, 0)), comps=[image(UI + "AntFrameType/1")],
                  children=[ui("Icon", rt((140, 140)), comps=[image(UI + "AntIcon/1", preserveAspect=True)])]),
               ui("AntName", rt((520, 64), (80, 42)), comps=[fit(42, OUTLINE, "MiddleLeft", fontStyle="Bold")]),
               ui("Text", rt((520, 56), (80, -24)), comps=[fit(30, "#7a5a3a", "MiddleLeft")]),
               ui("AntLevel", rt((60, 60), (-245, 62)), comps=[image(UI + "aw_level")],
                  children=[ui("Text", rt((56, 56)), comps=[fit(32, "#ffffff", fontStyle="Bold")])]),
           ]),
        ui("bg2", rt((583, 80), (60, -195), (0.5, 1), (0.5, 1), (0.5, 1)),
           comps=[image(UI + "win_pill", imageType="Sliced")], children=[
               ui("describe", rt((560, 50), (0, -15), (0.5, 1), (0.5, 1), (0.5, 1)),
                  children=[ui("Text", rt((540, 50)), comps=[fit(30, "#fff3dc", "MiddleLeft")])])]),
    ])
    content = ui("Content", rt((860, 0), (0, 0), (0.5, 1), (0.5, 1), (0.5, 1)), children=[card])
    viewport = ui("Viewport", stretch(), comps=[image(color="#ffffff00", raycast=True),
                                                {"type": "Mask", "showMaskGraphic": False}], children=[content])
    bg = panel("bg", (920, 1480), [
        ribbon("Title", rt((640, 130), (0, 680))),
        close_button("exit", rt((110, 110), (440, 680))),
        ui("Scroll", rt((880, 1300), (0, -40)),
           comps=[{"type": "ScrollRect", "content": "Viewport/Content", "viewport": "Viewport", "horizontal": False,
                   "vertical": True, "movementType": "Elastic"}], children=[viewport]),
    ])
    return ui("SynthesisView", stretch(), comps=[view_comp("AntsSynthesisView", layer="UILT_ComDialogView",
                                                           anim_go="bg")], children=[shade(), bg])


def generate(w):
    main = os.path.join("assets", "Prefab", "UI", "MainScene")
    for name, tree in (("MergeAntView", merge_view()), ("UnlockMergeAntView", unlock_view()),
                       ("ProAntPayView", pro_ant_view()), ("PayBlackAntView", black_ant_view()),
                       ("AntDistributionView", distribution_view()), ("SynthesisView", synthesis_view())):
        w.json(os.path.join(main, name + ".json"), tree)
    tex = os.path.join("assets", "Textures", "UI")
    for lv in LEVELS:
        w.text(os.path.join(tex, "AntIcon", "%d.svg" % lv), ant_portrait(lv))
        w.text(os.path.join(tex, "AntFrameType", "%d.svg" % lv), frame(lv))
    for name, body in sorted(sprites().items()):
        w.text(os.path.join(tex, name + ".svg"), body)


OWNED = [("assets/Prefab/UI/MainScene", n + ".json") for n in
         ("MergeAntView", "UnlockMergeAntView", "ProAntPayView", "PayBlackAntView", "AntDistributionView",
          "SynthesisView")] + [
    ("assets/Textures/UI/AntIcon", "*.svg"), ("assets/Textures/UI/AntFrameType", "*.svg"),
    ("assets/Textures/UI", "aw_*")]


def main():
    return artkit.main("antwindowart", __doc__, generate, OWNED)


if __name__ == "__main__":
    sys.exit(main())
