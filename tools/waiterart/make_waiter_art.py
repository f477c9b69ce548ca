#!/usr/bin/env python3
"""Writes the templates and pictures of the waiter-ant windows and of the skill unlocked pop-up:

- assets/Prefab/UI/MainScene/{AntWaiterView,UnlockWaiterAntView,PayWaiterView,UnlockSkillView}.json
- assets/Textures/UI/WaiterAntIcon/1..3.svg       the waiter kinds (collector, sweeper, crier)
- assets/Textures/UI/waiter_*.svg                 cards, faces, the level strip, the lines, the burst,
                                                  the skill badge

    python3 tools/waiterart/make_waiter_art.py [--out DIR | --check]

The training window's train-amount toggles are named by their amounts: 1, 10 and the books of every
level step of the longest waiter row of the packaged tables (the toggle that trains all the way); its
level strip has one cell for each level of the highest waiter. With --check a fresh run is compared with
the committed files. Standard library only; the output is byte for byte the same on every run.
"""
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # a check run leaves nothing in the source tree
sys.path.insert(0, os.path.join(HERE, ".."))

from artkit import artkit  # noqa: E402
from artkit.artkit import REPO, button, rt, stretch, text, ui  # noqa: E402

OUTLINE = "#3a1c0c"
CREAM = "#fff3dc"
BROWN_TEXT = "#7a5a3a"
GOLD = "#f0b429"
GOLD_LIGHT = "#ffd25e"
RED = "#c0392b"
# The waiter ants' own colours (as their bodies in the world are drawn).
WAITER = dict(base="#d89248", mid="#c8803a", deep="#b06c2c", hi="#f4bd7e", line="#4a260a")
UI = "Textures/UI/"


def image(sprite=None, **extra):
    return artkit.image(sprite, prefix=UI if sprite else "", **extra)


def fit(size, color=OUTLINE, **extra):
    return text(size, color, fontStyle="Bold", resizeTextForBestFit=True, resizeTextMinSize=max(14, size // 2),
                resizeTextMaxSize=size, **extra)


def view_comp(kind, scene, layer, anim_go):
    return {"type": kind, "UISceneType": scene, "UIContainer": "UICT_Center", "UILayer": layer,
            "UIAnim": "UIAT_Center", "UIAnimGo": anim_go}


def mask(alpha="99"):
    return ui("Mask", stretch(), comps=[image(color="#000000" + alpha, raycast=True)])


def ribbon(name, size, pos, text_name, font=50):
    return ui(name, rt(size, pos), comps=[image("ui_ribbon", imageType="Sliced")],
              children=[ui(text_name, rt((size[0] - 120, size[1] - 34), (0, 8)), comps=[fit(font, "#ffffff")])])


def close_button(name, pos):
    return ui(name, rt((110, 110), pos), comps=[image("ui_btn_close", raycast=True), button()])


def colored(name, size, pos, colour, children=None, **extra):
    return ui(name, rt(size, pos), comps=[image("ui_btn_" + colour, imageType="Sliced", raycast=True),
                                          button(**extra)], children=children)


def spark(name, pos, size, delay, move, spin=0):
    return ui(name, rt((size, size), pos), comps=[
        image("waiter_star"),
        {"type": "EffectAutoPlay", "duration": 0.8, "delay": delay, "scaleFrom": 0.3, "scaleTo": 1.2,
         "alphaFrom": 1.0, "alphaTo": 0.0, "move": list(move), "spin": spin, "ease": "OutQuad"}])


# --- the packaged tables: how many books a waiter can take, and how many steps it has ---

def waiter_rows():
    rows = []
    for name in sorted(os.listdir(os.path.join(REPO, "assets", "GameData"))):
        if name.startswith("AntBaseInfos_") and name.endswith(".json"):
            with open(os.path.join(REPO, "assets", "GameData", name), encoding="utf-8") as fh:
                rows += json.load(fh).get("AntWaiterEntity_List", [])
    return rows


def train_amounts():
    every = max(sum(max(0, n) for n in r["UnlockNeedBook"][:max(0, r["MaxLv"] - 1)]) for r in waiter_rows())
    return [1, 10, every]


def strip_cells():
    return max(r["MaxLv"] for r in waiter_rows())


# --- the training window ---

CARD = (300, 360)
CARD_X = [-320, 0, 320]
CELL = 188
VIEWPORT = 940


def waiter_card(i):
    w, h = CARD
    content = ui("Content", rt(CARD), comps=[
        image("win_cell", imageType="Sliced", raycast=True),
        {"type": "Toggle", "graphic": "Selected", "isOn": False, "transition": "None"}], children=[
        ui("Selected", rt((w + 14, h + 14)), comps=[image("win_cell_on", imageType="Sliced")]),
        ui("Img_WaiterIcon", rt((210, 210), (0, 40)), comps=[image(preserveAspect=True)]),
        ui("Txt_WaiterName", rt((w - 30, 56), (0, -100)), comps=[fit(36)]),
    ])
    sparks = ui("xingxing_Glow_Up", rt(CARD), active=False, children=[
        spark("Star%d" % k, (dx, dy), s, d, mv) for k, (dx, dy, s, d, mv) in enumerate([
            (-80, -40, 70, 0.0, (-30, 120)), (60, -10, 90, 0.1, (20, 150)), (0, 60, 60, 0.2, (0, 110)),
            (-40, 100, 50, 0.3, (-20, 90)), (90, 80, 56, 0.15, (30, 100))])])
    open_face = ui("Open", rt(CARD), children=[
        ui("Level", rt((120, 60), (-80, 140)), comps=[image("waiter_level_badge", imageType="Sliced")],
           children=[ui("Txt_WaiteLv", rt((110, 50), (0, 2)), comps=[fit(32, "#ffffff")])]),
        ui("Num", rt((170, 56), (0, -152)), comps=[image("win_pill", imageType="Sliced")], children=[
            ui("Icon", rt((46, 46), (-55, 0)), comps=[image("icon_book")]),
            ui("Txt_BookNum", rt((100, 50), (22, 0)), comps=[fit(32, CREAM)])]),
    ])
    unlock_face = ui("Unlock", rt(CARD), active=False, children=[
        ui("Burst", rt((330, 330), (0, 30)), comps=[image("waiter_burst"), {
            "type": "EffectAutoPlay", "duration": 1.5, "scaleFrom": 0.4, "scaleTo": 1.1, "alphaFrom": 1.0,
            "alphaTo": 0.2, "spin": 60, "ease": "OutQuad"}]),
        ui("Open", rt((110, 110), (0, 30)), comps=[image("win_unlock"), {
            "type": "EffectAutoPlay", "duration": 1.5, "scaleFrom": 1.6, "scaleTo": 0.9, "alphaFrom": 1.0,
            "alphaTo": 0.0, "move": [0, 60], "ease": "OutBack"}]),
    ])
    lock_face = ui("Lock", rt(CARD), comps=[image("waiter_veil", imageType="Sliced", raycast=True), button()],
                   active=False, children=[
        ui("Padlock", rt((110, 110), (0, 40)), comps=[image("win_lock")]),
        ui("Medal", rt((190, 60), (0, -152)), comps=[image("win_pill", imageType="Sliced")], children=[
            ui("Icon", rt((50, 50), (-60, 0)), comps=[image("icon_medal")]),
            ui("Txt_MedalNum", rt((110, 50), (20, 0)), comps=[fit(32, CREAM)])]),
    ])
    soon_face = ui("ComeSoon", rt(CARD), comps=[image("win_cell_soon", imageType="Sliced")], active=False, children=[
        ui("Icon", rt((170, 170), (0, 40)), comps=[image("waiter_soon")]),
        ui("Text", rt((w - 30, 60), (0, -110)), comps=[fit(34, BROWN_TEXT)]),
    ])
    return ui(str(i), rt(CARD, (CARD_X[i], 40)), comps=[{"type": "AntWaiterItemView"}],
              children=[content, sparks, open_face, unlock_face, lock_face, soon_face])


def level_cell(k, cells):
    children = [
        ui("Track", rt((CELL, 12), (0, 20)), comps=[image("waiter_track", imageType="Sliced")]),
        ui("Tog_CurLevel", rt((84, 84), (0, 20)), comps=[
            image("waiter_knob", raycast=False), {"type": "Toggle", "graphic": "On", "isOn": k == 0,
                                                  "group": "../..", "interactable": False, "transition": "None"}],
           children=[ui("On", rt((84, 84)), comps=[image("waiter_knob_on")]),
                     ui("Txt_Lv", rt((80, 40), (0, 2)), comps=[fit(26)])]),
    ]
    if k + 1 < cells:
        # The step to the next level: its books, on a pill between the two knobs.
        children.append(ui("Step", rt((110, 50), (CELL / 2, -48)), comps=[image("win_pill", imageType="Sliced")],
                           children=[ui("Icon", rt((36, 36), (-32, 0)), comps=[image("icon_book")])]))
        children.append(ui("Txt_NeedBookNum", rt((70, 44), (CELL / 2 + 18, -48)), comps=[fit(28, CREAM)]))
    return ui("Cell%d" % k, rt((CELL, 170), (CELL / 2 + CELL * k, 0), (0, 0.5), (0, 0.5)), children=children)


def info_panel():
    cells = strip_cells()
    strip = ui("NeedBookScrollRect", rt((VIEWPORT, 170), (0, 0)), comps=[
        image(color="#ffffff00", raycast=True),
        {"type": "ScrollRect", "content": "Viewport/Content", "viewport": "Viewport", "horizontal": True,
         "vertical": False, "movementType": "Clamped", "inertia": False}], children=[
        ui("Viewport", stretch(), comps=[image(color="#ffffff01"), {"type": "Mask", "showMaskGraphic": False}],
           children=[ui("Content", rt((CELL * cells, 170), (0, 0), (0, 0.5), (0, 0.5), (0, 0.5)),
                        comps=[{"type": "ToggleGroup", "allowSwitchOff": True}],
                        children=[level_cell(k, cells) for k in range(cells)])])])
    return ui("AntWaiterInfoPanel", rt((960, 540)), active=False, children=[
        ui("TopInfo", rt((960, 230), (0, 150)), children=[
            ui("IconBG", rt((210, 210), (-350, 0)), comps=[image("waiter_icon_bg")], children=[
                ui("Img_WaiterIcon", rt((180, 180)), comps=[image(preserveAspect=True)])]),
            ui("Txt_WaiterName", rt((560, 70), (90, 56)), comps=[fit(48, align="MiddleLeft")]),
            ui("Txt_WaiterDesc", rt((560, 60), (90, -10)), comps=[fit(32, BROWN_TEXT, align="MiddleLeft")]),
            ui("LevelBG", rt((130, 56), (-350, -88)), comps=[image("waiter_level_badge", imageType="Sliced")],
               children=[ui("Txt_WaiterLv", rt((120, 50), (0, 2)), comps=[fit(32, "#ffffff")])]),
        ]),
        ui("MiddleInfo", rt((960, 120), (0, -40)), children=[
            ui("WorkIcon", rt((56, 56), (-400, 28)), comps=[image("waiter_work")]),
            ui("Txt_WorkTime", rt((780, 54), (30, 28)), comps=[fit(32, align="MiddleLeft")]),
            ui("RestIcon", rt((56, 56), (-400, -30)), comps=[image("waiter_rest")]),
            ui("Txt_RelaxTime", rt((780, 54), (30, -30)), comps=[fit(32, align="MiddleLeft")]),
        ]),
        ui("BottomInfo", rt((960, 160), (0, -188)), comps=[image("win_row", imageType="Sliced")], children=[strip]),
    ])


def train_panel():
    amounts = train_amounts()
    toggles = []
    for k, n in enumerate(amounts):
        toggles.append(ui(str(n), rt((150, 84), (-370 + 170 * k, 0)), comps=[
            image("waiter_amount_off", imageType="Sliced", raycast=True),
            {"type": "Toggle", "graphic": "On", "isOn": k == 0, "group": "..", "transition": "None"}], children=[
            ui("On", rt((150, 84)), comps=[image("waiter_amount_on", imageType="Sliced")]),
            ui("Label", rt((136, 70), (0, 2)), comps=[fit(34)])]))
    return ui("TrainPanel", rt((1000, 560), (0, -390)), children=[
        ui("AntWaiterItems", rt((1000, 380), (0, 60)), comps=[{"type": "ToggleGroup", "allowSwitchOff": True}],
           children=[waiter_card(i) for i in range(3)]),
        ui("ChooseLine", rt((1000, 20), (0, -160)), children=[
            ui("Line%d" % i, rt((260, 18), (CARD_X[i], 0)), comps=[image("waiter_line_bg", imageType="Sliced")],
               children=[ui("Img_Light", rt((260, 18)), comps=[image("waiter_line", imageType="Filled",
                                                                     fillMethod="Horizontal", fillAmount=0)])])
            for i in range(3)]),
        ui("Magnification", rt((600, 90), (0, -245)), comps=[{"type": "ToggleGroup", "allowSwitchOff": False}],
           children=toggles),
        colored("Btn_Train", (290, 116), (330, -245), "green",
                children=[ui("Text", rt((250, 90), (0, 4)), comps=[fit(46, "#ffffff")])]),
    ])


def exchange_panel():
    box = ui("AnimGo", rt((760, 640)), comps=[image("ui_panel", imageType="Sliced", raycast=True)], children=[
        ui("Title", rt((600, 130), (0, 300)), comps=[image("ui_ribbon", imageType="Sliced")]),
        ui("Txt_TitleName", rt((480, 96), (0, 308)), comps=[fit(46, "#ffffff")]),
        close_button("Btn_Close", (350, 290)),
        ui("Content", rt((700, 200), (0, 90)), children=[
            ui("Diamond", rt((130, 130), (-200, 10)), comps=[image("icon_diamond")]),
            ui("Txt_DiamondNum", rt((180, 60), (-200, -80)), comps=[fit(40)]),
            ui("Arrow", rt((110, 80), (0, 10)), comps=[image("waiter_arrow")]),
            ui("Book", rt((130, 130), (200, 10)), comps=[image("icon_book")]),
            ui("Txt_BookNum", rt((180, 60), (200, -80)), comps=[fit(40)]),
        ]),
        ui("Tip", rt((660, 80), (0, -70)), children=[ui("Txt_Tip", rt((660, 80)), comps=[fit(34, BROWN_TEXT)])]),
        colored("Btn_ExchangeOK", (320, 120), (0, -210), "green", children=[
            ui("Icon", rt((60, 60), (-70, 2)), comps=[image("icon_diamond")]),
            ui("Txt_DiamondNum", rt((150, 80), (40, 4)), comps=[fit(44, "#ffffff")])]),
    ])
    return ui("ExchangePanel", rt((4000, 6000)), active=False, children=[
        ui("Mask", stretch(), comps=[image(color="#00000099", raycast=True)]), box])


def ant_waiter_view():
    bg = ui("BG", rt((1020, 1520), (0, 20)), comps=[image("ui_panel", imageType="Sliced", raycast=True)], children=[
        ribbon("Title", (640, 130), (0, 750), "Txt_TitleName"),
        close_button("Btn_Exit", (450, 730)),
        ui("BookInfo", rt((900, 90), (0, 610)), children=[
            ui("Book", rt((320, 90), (-190, 0)), comps=[image("ms_res_pill", imageType="Sliced")], children=[
                ui("Icon", rt((76, 76), (-112, 0)), comps=[image("icon_book")]),
                ui("Txt_BookNum", rt((210, 70), (30, 0)), comps=[fit(44, "#ffffff")])]),
            ui("Diamond", rt((320, 90), (190, 0)), comps=[image("ms_res_pill", imageType="Sliced")], children=[
                ui("Icon", rt((76, 76), (-112, 0)), comps=[image("icon_diamond")]),
                ui("Txt_DiamondNum", rt((210, 70), (30, 0)), comps=[fit(44, "#ffffff")])]),
        ]),
        ui("BookTips", rt((940, 90), (0, 505)), children=[
            ui("Txt_BookTip", rt((760, 80), (-80, 0)), comps=[fit(32, BROWN_TEXT)]),
            ui("ExchangeIcon", rt((110, 110), (400, 0)), comps=[image("waiter_exchange_bg")], children=[
                ui("Btn_OpenExchange", rt((110, 110)), comps=[image("waiter_exchange", raycast=True), button()])]),
        ]),
        ui("AntPanel", rt((960, 540), (0, 185)), comps=[image(color="#ffffff01"), {"type": "Mask",
                                                                                 "showMaskGraphic": False}],
           children=[
               ui("TipPanel", rt((960, 540)), children=[
                   ui("Picture", rt((700, 330), (0, 60)), comps=[image("waiter_tip", preserveAspect=True)]),
                   ui("Txt_Tip", rt((860, 110), (0, -190)), comps=[fit(40, BROWN_TEXT)])]),
               info_panel(),
           ]),
        train_panel(),
        exchange_panel(),
    ])
    return ui("AntWaiterView", stretch(), comps=[view_comp("AntWaiterView", "Waiter", "UILT_Function", "BG")],
              children=[bg])


# --- the pop-ups ---

def unlock_waiter_view():
    bg = ui("BG", rt((860, 980)), comps=[image("ui_panel", imageType="Sliced", raycast=True)], children=[
        ui("TitleBG", rt((640, 130), (0, 470)), comps=[image("ui_ribbon", imageType="Sliced")], children=[
            ui("Txt_Title", rt((520, 96), (0, 8)), comps=[fit(50, "#ffffff")])]),
        close_button("Btn_Exit", (380, 450)),
        ui("SnackBG", rt((520, 520), (0, 110)), children=[
            ui("Shine", rt((560, 560)), comps=[image("win_shine"), {
                "type": "EffectAutoPlay", "duration": 12.0, "loop": True, "spin": 30}]),
            ui("Burst", rt((440, 440)), comps=[image("waiter_burst"), {
                "type": "EffectAutoPlay", "duration": 1.2, "scaleFrom": 0.3, "scaleTo": 1.0, "alphaFrom": 1.0,
                "alphaTo": 0.6, "ease": "OutBack"}]),
            ui("Img_WaiterIcon", rt((320, 320)), comps=[image(preserveAspect=True), {
                "type": "EffectAutoPlay", "duration": 0.6, "scaleFrom": 0.4, "scaleTo": 1.0, "ease": "OutBack"}]),
        ]),
        ui("Describe", rt((740, 120), (0, -220)), children=[
            ui("Txt_Desc", rt((740, 120)), comps=[fit(40, BROWN_TEXT)])]),
        colored("Btn_Ok", (360, 130), (0, -380), "green",
                children=[ui("Text", rt((320, 100), (0, 4)), comps=[fit(50, "#ffffff")])]),
    ])
    return ui("UnlockWaiterAntView", stretch(), comps=[view_comp("UnlockWaiterAntView", "Main", "UILT_DialogView",
                                                                 "BG")], children=[mask(), bg])


def pay_waiter_view():
    panel = ui("Panel", rt((860, 900), (0, -20)), children=[
        ui("Top", rt((800, 440), (0, 170)), children=[
            ui("IconBG", rt((300, 300), (0, 60)), comps=[image("waiter_icon_bg")], children=[
                ui("Icon", rt((260, 260)), comps=[image(preserveAspect=True)])]),
            ui("Name", rt((700, 70), (0, -130)), comps=[fit(50)]),
            ui("describe", rt((740, 60), (0, -195)), comps=[fit(34, BROWN_TEXT)]),
        ]),
        ui("Bottom", rt((800, 360), (0, -230)), children=[
            ui("Tip", rt((740, 80), (0, 110)), comps=[fit(32, BROWN_TEXT)]),
            ui("Buy", rt((420, 150), (0, -40)), comps=[image("ui_btn_yellow", imageType="Sliced", raycast=True),
                                                     button()], children=[
                ui("Tip", rt((380, 54), (0, 34)), comps=[fit(34)]),
                ui("DiamondIcon", rt((56, 56), (-50, -28)), comps=[image("icon_diamond")]),
                ui("Cost", rt((120, 60), (45, -28)), comps=[fit(42, align="MiddleLeft")])]),
        ]),
    ])
    bg = ui("BG", rt((860, 1000)), comps=[image("ui_panel", imageType="Sliced", raycast=True)], children=[
        ui("Ribbon", rt((640, 130), (0, 480)), comps=[image("ui_ribbon", imageType="Sliced")], children=[
            ui("Badge", rt((96, 96), (0, 8)), comps=[image("icon_diamond")])]),
        panel,
        close_button("Exit", (380, 460)),
    ])
    return ui("PayWaiterView", stretch(), comps=[view_comp("PayWaiterView", "Waiter", "UILT_DialogView", "BG")],
              children=[mask(), bg])


def unlock_skill_view():
    bg = ui("BG", rt((820, 740)), comps=[image("ui_panel", imageType="Sliced", raycast=True)], children=[
        ui("Title", rt((640, 130), (0, 350)), comps=[image("ui_ribbon", imageType="Sliced")], children=[
            ui("Text", rt((520, 96), (0, 8)), comps=[fit(50, "#ffffff")])]),
        ui("Glow", rt((500, 500), (0, 60)), comps=[image("win_shine"), {
            "type": "EffectAutoPlay", "duration": 12.0, "loop": True, "spin": -30}]),
        ui("Badge", rt((300, 300), (0, 60)), comps=[image("waiter_skill_badge"), {
            "type": "EffectAutoPlay", "duration": 0.6, "scaleFrom": 0.3, "scaleTo": 1.0, "ease": "OutBack"}]),
        ui("Info", rt((720, 120), (0, -220)), comps=[fit(46)]),
        close_button("Exit", (360, 330)),
    ])
    return ui("UnlockSkillView", stretch(), comps=[view_comp("UnlockSkillView", "Main", "UILT_DialogView", "Pos")],
              children=[mask(), ui("Pos", rt((820, 740)), children=[bg])])


# --- pictures ---

def svg(w, h, body):
    return artkit.svg_doc(w, h, body, newline=True)


def f(v):
    return ("%.2f" % v).rstrip("0").rstrip(".")


def rounded(w, h, r, fill, stroke=OUTLINE, sw=5, shadow=None, opacity=None):
    s = ""
    if shadow:
        s += '  <rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s"/>\n' % (
            f(sw), f(sw + 6), f(w - 2 * sw), f(h - 2 * sw - 4), f(r), shadow)
    op = ' opacity="%s"' % f(opacity) if opacity is not None else ""
    s += '  <rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s" stroke="%s" stroke-width="%s"%s/>\n' % (
        f(sw / 2 + 1), f(sw / 2 + 1), f(w - sw - 2), f((h - sw - 8) if shadow else (h - sw - 2)), f(r), fill,
        stroke, f(sw), op)
    return s


def star_path(cx, cy, r_out, r_in, points=5, turn=-90):
    pts = []
    for k in range(points * 2):
        r = r_out if k % 2 == 0 else r_in
        a = math.radians(turn + k * 180 / points)
        pts.append("%s %s" % (f(cx + r * math.cos(a)), f(cy + r * math.sin(a))))
    return "M" + " L".join(pts) + " Z"


def ant_portrait(kind):
    """A waiter ant's head and shoulders, its hat and the tool of its job, on 256 x 256."""
    c = WAITER
    s = []
    # shoulders with the apron of the job
    apron = {1: GOLD, 2: "#4fa3d1", 3: RED}[kind]
    s.append('  <ellipse cx="128" cy="226" rx="86" ry="50" fill="%s" stroke="%s" stroke-width="7"/>' % (
        c["mid"], c["line"]))
    s.append('  <path d="M92 196 Q128 214 164 196 L158 256 L98 256 Z" fill="%s" stroke="%s" stroke-width="6" '
             'stroke-linejoin="round"/>' % (apron, c["line"]))
    s.append('  <path d="M104 204 L128 226 L152 204" fill="none" stroke="%s" stroke-width="6" '
             'stroke-linecap="round"/>' % CREAM)
    # antennae
    s.append('  <path d="M104 78 Q84 40 64 34" fill="none" stroke="%s" stroke-width="7" stroke-linecap="round"/>'
             % c["line"])
    s.append('  <path d="M152 78 Q172 40 192 34" fill="none" stroke="%s" stroke-width="7" stroke-linecap="round"/>'
             % c["line"])
    s.append('  <circle cx="62" cy="33" r="10" fill="%s" stroke="%s" stroke-width="5"/>' % (c["deep"], c["line"]))
    s.append('  <circle cx="194" cy="33" r="10" fill="%s" stroke="%s" stroke-width="5"/>' % (c["deep"], c["line"]))
    # head
    s.append('  <ellipse cx="128" cy="130" rx="74" ry="68" fill="%s" stroke="%s" stroke-width="7"/>' % (
        c["base"], c["line"]))
    s.append('  <ellipse cx="104" cy="100" rx="28" ry="16" fill="%s" opacity="0.7"/>' % c["hi"])
    # eyes and smile
    for x in (100, 156):
        s.append('  <ellipse cx="%d" cy="128" rx="17" ry="21" fill="#ffffff" stroke="%s" stroke-width="5"/>' % (
            x, c["line"]))
        s.append('  <circle cx="%d" cy="132" r="9" fill="%s"/>' % (x + 3, OUTLINE))
        s.append('  <circle cx="%d" cy="127" r="3.5" fill="#ffffff"/>' % (x + 6))
    s.append('  <path d="M106 166 Q128 182 150 166" fill="none" stroke="%s" stroke-width="6" '
             'stroke-linecap="round"/>' % c["line"])
    s.append('  <circle cx="82" cy="158" r="10" fill="#e8836b" opacity="0.6"/>')
    s.append('  <circle cx="174" cy="158" r="10" fill="#e8836b" opacity="0.6"/>')
    # hat: the round cap with a gold band, or the crier's striped boater with a flag
    if kind in (1, 2):
        s.append('  <path d="M84 80 Q86 40 128 38 Q170 40 172 80 Z" fill="%s" stroke="%s" stroke-width="6" '
                 'stroke-linejoin="round"/>' % (RED, c["line"]))
        s.append('  <rect x="82" y="70" width="92" height="14" rx="5" fill="%s" stroke="%s" stroke-width="5"/>' % (
            GOLD, c["line"]))
        s.append('  <circle cx="128" cy="38" r="8" fill="%s" stroke="%s" stroke-width="4"/>' % (GOLD_LIGHT, c["line"]))
    else:
        s.append('  <ellipse cx="128" cy="78" rx="78" ry="14" fill="%s" stroke="%s" stroke-width="6"/>' % (
            "#f6d98c", c["line"]))
        s.append('  <path d="M92 76 L96 44 L160 44 L164 76 Z" fill="%s" stroke="%s" stroke-width="6" '
                 'stroke-linejoin="round"/>' % ("#f6d98c", c["line"]))
        s.append('  <rect x="94" y="58" width="68" height="12" fill="%s"/>' % RED)
        s.append('  <path d="M160 46 L160 8 L190 18 L160 28" fill="%s" stroke="%s" stroke-width="4" '
                 'stroke-linejoin="round"/>' % (RED, c["line"]))
    # the tool, held up at the right
    if kind == 1:  # a money bag with a coin
        s.append('  <path d="M196 150 Q170 186 182 222 Q214 240 244 222 Q254 186 226 150 Z" fill="#c9a36b" '
                 'stroke="%s" stroke-width="6" stroke-linejoin="round"/>' % c["line"])
        s.append('  <path d="M194 150 L230 150" stroke="%s" stroke-width="8" stroke-linecap="round"/>' % RED)
        s.append('  <circle cx="213" cy="198" r="17" fill="%s" stroke="%s" stroke-width="5"/>' % (GOLD, c["line"]))
        s.append('  <path d="M213 188 L213 208" stroke="%s" stroke-width="4" stroke-linecap="round"/>' % c["line"])
    elif kind == 2:  # a broom
        s.append('  <path d="M236 96 L196 200" stroke="%s" stroke-width="10" stroke-linecap="round"/>' % "#8a5a2b")
        s.append('  <path d="M180 196 L214 208 L206 252 L160 236 Z" fill="%s" stroke="%s" stroke-width="6" '
                 'stroke-linejoin="round"/>' % (GOLD_LIGHT, c["line"]))
        s.append('  <path d="M180 214 L172 240 M192 218 L186 246 M204 222 L198 250" stroke="%s" stroke-width="4" '
                 'stroke-linecap="round"/>' % GOLD)
    else:  # a speaker with sound waves
        s.append('  <path d="M176 186 L212 160 L212 232 L176 208 Z" fill="%s" stroke="%s" stroke-width="6" '
                 'stroke-linejoin="round"/>' % (RED, c["line"]))
        s.append('  <rect x="160" y="184" width="20" height="26" rx="4" fill="%s" stroke="%s" stroke-width="5"/>' % (
            "#8a8f98", c["line"]))
        s.append('  <path d="M224 176 Q236 196 224 216 M236 164 Q254 196 236 228" fill="none" stroke="%s" '
                 'stroke-width="6" stroke-linecap="round"/>' % GOLD)
    return svg(256, 256, "\n".join(s) + "\n")


def pictures():
    p = {}
    for kind in (1, 2, 3):
        p["WaiterAntIcon/%d" % kind] = (ant_portrait(kind), None)
    # The round plate behind a waiter's portrait.
    p["waiter_icon_bg"] = (svg(200, 200, '  <circle cx="100" cy="104" r="92" fill="%s" opacity="0.25"/>\n'
                                         '  <circle cx="100" cy="98" r="90" fill="#f6e2bd" stroke="%s" '
                                         'stroke-width="6"/>\n  <circle cx="100" cy="98" r="72" fill="%s" '
                                         'opacity="0.6"/>\n' % (OUTLINE, OUTLINE, CREAM)), None)
    # The level badge (nine-sliced): a red ribbon plate.
    p["waiter_level_badge"] = (svg(120, 60, rounded(120, 60, 26, RED, shadow="#7a2218")), [28, 28, 28, 28])
    # A locked card's veil (nine-sliced).
    p["waiter_veil"] = (svg(120, 120, '  <rect x="4" y="4" width="112" height="112" rx="34" fill="#3a1c0c" '
                                      'opacity="0.45"/>\n'), [40, 40, 40, 40])
    # A card with nobody behind it yet: a dotted ant silhouette with a question mark.
    p["waiter_soon"] = (svg(160, 160, '  <circle cx="80" cy="86" r="62" fill="none" stroke="%s" stroke-width="7" '
                                      'stroke-dasharray="14 10" opacity="0.5"/>\n'
                                      '  <path d="M62 66 Q64 44 82 44 Q102 44 100 64 Q98 78 84 84 L84 100" '
                                      'fill="none" stroke="%s" stroke-width="11" stroke-linecap="round" '
                                      'opacity="0.55"/>\n  <circle cx="84" cy="120" r="7" fill="%s" '
                                      'opacity="0.55"/>\n' % (BROWN_TEXT, BROWN_TEXT, BROWN_TEXT)), None)
    # The selection line under a card (its track and its filling light), nine-sliced.
    p["waiter_line_bg"] = (svg(60, 18, '  <rect x="2" y="2" width="56" height="14" rx="7" fill="%s" '
                                       'opacity="0.35"/>\n' % OUTLINE), [9, 9, 9, 9])
    p["waiter_line"] = (svg(60, 18, '  <rect x="2" y="2" width="56" height="14" rx="7" fill="%s" stroke="%s" '
                                    'stroke-width="2"/>\n  <rect x="8" y="5" width="44" height="4" rx="2" '
                                    'fill="#ffffff" opacity="0.6"/>\n' % (GOLD_LIGHT, GOLD)), None)
    # A sparkle of training.
    p["waiter_star"] = (svg(64, 64, '  <path d="%s" fill="%s" stroke="%s" stroke-width="3" '
                                    'stroke-linejoin="round"/>\n' % (star_path(32, 33, 29, 12, 4, -90),
                                                                     GOLD_LIGHT, GOLD)), None)
    # A burst of light behind a newly unlocked waiter.
    rays = []
    for k in range(12):
        a0 = math.radians(k * 30 - 6)
        a1 = math.radians(k * 30 + 6)
        rays.append('  <path d="M160 160 L%s %s L%s %s Z" fill="%s" opacity="0.55"/>' % (
            f(160 + 158 * math.cos(a0)), f(160 + 158 * math.sin(a0)), f(160 + 158 * math.cos(a1)),
            f(160 + 158 * math.sin(a1)), GOLD_LIGHT if k % 2 else "#ffffff"))
    dots = "".join('  <circle cx="%s" cy="%s" r="%d" fill="%s"/>\n' % (
        f(160 + 120 * math.cos(math.radians(k * 45 + 20))), f(160 + 120 * math.sin(math.radians(k * 45 + 20))),
        6 + (k % 3) * 2, [RED, GOLD, "#4fc3f7", "#7fd67f"][k % 4]) for k in range(8))
    p["waiter_burst"] = (svg(320, 320, "\n".join(rays) + "\n" + dots), None)
    # The level strip: its track, and a level's knob off and on.
    p["waiter_track"] = (svg(40, 12, '  <rect x="0" y="2" width="40" height="8" rx="4" fill="%s" opacity="0.4"/>\n'
                                     % BROWN_TEXT), [6, 6, 6, 6])
    p["waiter_knob"] = (svg(84, 84, '  <circle cx="42" cy="44" r="36" fill="%s" opacity="0.2"/>\n'
                                    '  <circle cx="42" cy="41" r="35" fill="#f6e2bd" stroke="%s" stroke-width="5"/>\n'
                                    % (OUTLINE, BROWN_TEXT)), None)
    p["waiter_knob_on"] = (svg(84, 84, '  <circle cx="42" cy="41" r="38" fill="%s" stroke="%s" stroke-width="5"/>\n'
                                       '  <circle cx="32" cy="30" r="10" fill="#ffffff" opacity="0.5"/>\n'
                                       % (GOLD_LIGHT, OUTLINE)), None)
    # A train-amount toggle, off and on (nine-sliced).
    p["waiter_amount_off"] = (svg(120, 60, '  <rect x="3" y="3" width="114" height="54" rx="26" fill="#f6e2bd" '
                                           'stroke="%s" stroke-width="5"/>\n' % BROWN_TEXT), [28, 28, 28, 28])
    p["waiter_amount_on"] = (svg(120, 60, '  <rect x="3" y="3" width="114" height="54" rx="26" fill="%s" '
                                          'stroke="%s" stroke-width="5"/>\n' % (GOLD_LIGHT, OUTLINE)), [28, 28, 28, 28])
    # Work (a stopwatch running) and rest (a moon with z's).
    p["waiter_work"] = (svg(64, 64, '  <circle cx="32" cy="36" r="24" fill="%s" stroke="%s" stroke-width="4"/>\n'
                                    '  <rect x="26" y="4" width="12" height="8" rx="2" fill="%s"/>\n'
                                    '  <path d="M32 36 L32 22 M32 36 L42 42" stroke="%s" stroke-width="4" '
                                    'stroke-linecap="round"/>\n' % ("#7fd67f", OUTLINE, OUTLINE, OUTLINE)), None)
    p["waiter_rest"] = (svg(64, 64, '  <path d="M40 8 A26 26 0 1 0 58 46 A20 20 0 1 1 40 8 Z" fill="%s" '
                                    'stroke="%s" stroke-width="4" stroke-linejoin="round"/>\n'
                                    '  <path d="M44 16 L56 16 L44 28 L56 28" fill="none" stroke="%s" '
                                    'stroke-width="3" stroke-linejoin="round"/>\n' % ("#b3e5fc", OUTLINE, OUTLINE)),
                        None)
    # The exchange opener: a diamond turning into a book, on a round yellow button.
    p["waiter_exchange_bg"] = (svg(110, 110, '  <circle cx="55" cy="58" r="50" fill="%s" opacity="0.25"/>\n'
                                             % OUTLINE), None)
    p["waiter_exchange"] = (svg(110, 110, '  <circle cx="55" cy="53" r="50" fill="%s" stroke="%s" '
                                          'stroke-width="5"/>\n'
                                          '  <path d="M22 40 L32 30 L42 40 L32 54 Z" fill="#4fc3f7" stroke="%s" '
                                          'stroke-width="3" stroke-linejoin="round"/>\n'
                                          '  <path d="M46 46 L62 46 L58 40 M62 46 L58 52" fill="none" stroke="%s" '
                                          'stroke-width="4" stroke-linecap="round" stroke-linejoin="round"/>\n'
                                          '  <path d="M66 36 L78 40 L90 36 L90 68 L78 72 L66 68 Z" fill="#7d3c98" '
                                          'stroke="%s" stroke-width="3" stroke-linejoin="round"/>\n'
                                          '  <path d="M70 40 L77 42 L77 68 L70 66 Z" fill="%s"/>\n'
                                          '  <path d="M34 74 L76 74" stroke="%s" stroke-width="5" '
                                          'stroke-linecap="round"/>\n'
                                          % (GOLD_LIGHT, OUTLINE, OUTLINE, OUTLINE, OUTLINE, CREAM, GOLD)), None)
    # The exchange panel's arrow.
    p["waiter_arrow"] = (svg(110, 80, '  <path d="M8 30 L62 30 L62 12 L102 40 L62 68 L62 50 L8 50 Z" fill="%s" '
                                      'stroke="%s" stroke-width="5" stroke-linejoin="round"/>\n'
                                      % ("#7fd67f", OUTLINE)), None)
    # The tip panel's picture: the three waiters side by side, the middle one in front.
    tip = []
    for kind, x, y, sc in ((1, 70, 40, 0.8), (3, 430, 40, 0.8), (2, 250, 20, 1.0)):
        body = ant_portrait(kind).split("\n", 1)[1].rsplit("</svg>", 1)[0]
        tip.append('  <g transform="translate(%s %s) scale(%s)">\n%s  </g>' % (f(x), f(y), f(sc), body))
    p["waiter_tip"] = (svg(700, 300, '  <ellipse cx="350" cy="278" rx="320" ry="18" fill="%s" opacity="0.2"/>\n'
                                     % OUTLINE + "\n".join(tip) + "\n"), None)
    # The skill pop-up's badge: a gold medal with a pickaxe.
    p["waiter_skill_badge"] = (svg(300, 300, '  <path d="M110 190 L80 290 L120 270 L140 298 L150 200 Z" fill="%s" '
                                             'stroke="%s" stroke-width="6" stroke-linejoin="round"/>\n'
                                             '  <path d="M190 190 L220 290 L180 270 L160 298 L150 200 Z" fill="%s" '
                                             'stroke="%s" stroke-width="6" stroke-linejoin="round"/>\n'
                                             '  <circle cx="150" cy="130" r="108" fill="%s" opacity="0.25"/>\n'
                                             '  <circle cx="150" cy="124" r="106" fill="%s" stroke="%s" '
                                             'stroke-width="8"/>\n  <circle cx="150" cy="124" r="82" fill="%s" '
                                             'stroke="%s" stroke-width="5"/>\n'
                                             '  <path d="M108 164 L178 94" stroke="#8a5a2b" stroke-width="14" '
                                             'stroke-linecap="round"/>\n'
                                             '  <path d="M146 70 Q196 70 216 120 Q186 96 160 96 Z" fill="%s" '
                                             'stroke="%s" stroke-width="6" stroke-linejoin="round"/>\n'
                                             '  <path d="%s" fill="#ffffff" opacity="0.8"/>\n'
                                             % (RED, OUTLINE, RED, OUTLINE, OUTLINE, GOLD, OUTLINE, GOLD_LIGHT, GOLD,
                                                "#979ca5", OUTLINE, star_path(96, 84, 16, 6, 4))), None)
    return p


# --- output ---

TEMPLATES = {
    "AntWaiterView": ant_waiter_view,
    "UnlockWaiterAntView": unlock_waiter_view,
    "PayWaiterView": pay_waiter_view,
    "UnlockSkillView": unlock_skill_view,
}


def generate(w):
    for name, make in TEMPLATES.items():
        w.json(os.path.join("assets", "Prefab", "UI", "MainScene", name + ".json"), make())
    for rel, (body, border) in pictures().items():
        w.picture(os.path.join("assets", "Textures", "UI", rel), body, border)


OWNED = [("assets/Prefab/UI/MainScene", n + ".json") for n in TEMPLATES] + [
    ("assets/Textures/UI/WaiterAntIcon", "*"), ("assets/Textures/UI", "waiter_*")]


def main():
    return artkit.main("waiterart", __doc__, generate, OWNED)


if __name__ == "__main__":
    sys.exit(main())
