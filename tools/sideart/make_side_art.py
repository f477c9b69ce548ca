#!/usr/bin/env python3
"""Writes the templates and pictures of the main screen's side menus and of the debug panel:

- assets/Prefab/UI/MainScene/LeftMenuView.json    the boost buttons, the free-gift tip and the gift banner
- assets/Prefab/UI/MainScene/RightMenuView.json   the speed-up, ant-team, super-ant, gift-pack and shop buttons
- assets/Prefab/UI/Debug/GameTestView.json        the developer panel of the game scene (debug runs only)
- assets/Textures/UI/side_*.svg                   the buttons' cards, icons, fills and marks
- assets/Textures/UI/Gifts/Gift_<id>.svg          the gift offers' pictures (the gift-pack table's icons)
- assets/Textures/UI/ShopGiftType/102.svg, 103.svg  the gift-pack button of pack C and pack D

    python3 tools/sideart/make_side_art.py [--out DIR | --check]

With --check a fresh run is compared with the committed files. Standard library only; the output is byte for
byte the same on every run. Reuses the SVG helpers of tools/worldgen.
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(HERE, ".."))
sys.path.insert(0, os.path.join(HERE, "..", "worldgen"))

from artkit import artkit  # noqa: E402
from artkit.artkit import REPO, Writer, button, image, rt, stretch, text, ui, vec  # noqa: E402,F401
from svg import circle, ellipse, line, mix, path, poly, rect  # noqa: E402

OUTLINE = "#3a1c0c"
CREAM = "#fff3dc"
GOLD, GOLD_LIGHT = "#f0b429", "#ffd25e"


# --- template helpers ---

def fit_text(size, color=OUTLINE, low=16, **extra):
    return text(size, color, resizeTextForBestFit=True, resizeTextMinSize=low, resizeTextMaxSize=size, **extra)


def ui_doc(w, h, body):
    return artkit.svg_doc(w, h, body)


def dark(c, t=0.4):
    return mix(c, "#000000", t)


# --- pictures ---

def side_card():
    """The face of a left-menu boost button: a cream card with a warm rim."""
    body = rect(4, 10, 192, 226, dark("#b98550", 0.3), rx=30)
    body += rect(4, 4, 192, 224, CREAM, rx=30, stroke="#b98550", sw=7)
    body += rect(18, 16, 164, 40, "#ffffff", rx=18, extra=' opacity="0.55"')
    return ui_doc(200, 240, body)


def side_bar(fill):
    body = rect(3, 3, 154, 34, fill, rx=17, stroke=dark(fill, 0.45), sw=5)
    return ui_doc(160, 40, body)


def side_mask():
    return ui_doc(200, 240, rect(0, 0, 200, 240, "#6d6d6d", rx=30, extra=' opacity="0.62"'))


def ad_mark():
    """The mark of a rewarded ad: a yellow film tag with a play triangle."""
    body = rect(4, 8, 72, 48, GOLD, rx=12, stroke="#9c6a00", sw=5)
    body += poly([(32, 20), (32, 44), (54, 32)], "#ffffff", "#9c6a00", 3)
    return ui_doc(80, 64, body)


def coin(cx, cy, r):
    return circle(cx, cy, r, GOLD, "#9c6a00", 5) + circle(cx, cy, r * 0.62, GOLD_LIGHT) + \
        rect(cx - r * 0.12, cy - r * 0.4, r * 0.24, r * 0.8, GOLD, rx=r * 0.1)


def icon_double():
    """Two coins, one behind the other, and an arrow up: twice the income."""
    body = circle(60, 60, 56, "#ffe7a8", "#d89a12", 5)
    body += coin(48, 70, 26) + coin(72, 52, 26)
    body += path("M92 92 L92 64 L82 64 L98 44 L114 64 L104 64 L104 92 Z", "#5fbf5f", "#2e7d32", 4)
    return ui_doc(120, 120, body)


def icon_clean():
    body = circle(60, 60, 56, "#d7f1fb", "#4f9fc0", 5)
    body += line(86, 16, 58, 66, "#8a5a2e", 10) + line(86, 16, 58, 66, "#5e3b22", 3)
    body += path("M44 58 L72 76 L58 104 Q34 108 26 90 Z", GOLD, "#9c6a00", 5)
    for x in (36, 44, 52):
        body += line(x + 6, 80, x - 2, 98, "#9c6a00", 3)
    for cx, cy in ((90, 86), (98, 70), (84, 100)):
        body += path("M%d %d l4 8 l8 4 l-8 4 l-4 8 l-4 -8 l-8 -4 l8 -4 Z" % (cx, cy - 12), "#ffffff", "#4f9fc0", 2)
    return ui_doc(120, 120, body)


def icon_collect():
    """A magnet pulling a coin: the rent collects itself."""
    body = circle(60, 60, 56, "#fde2d6", "#c4622f", 5)
    body += path("M30 36 L30 66 Q30 92 56 92 Q82 92 82 66 L82 36 L66 36 L66 66 Q66 76 56 76 Q46 76 46 66 L46 36 Z",
                 "#e5533d", "#8e2a1c", 5)
    body += rect(30, 30, 16, 14, "#cfd8dc", stroke="#607d8b", sw=3) + rect(66, 30, 16, 14, "#cfd8dc", stroke="#607d8b", sw=3)
    body += coin(92, 92, 16)
    return ui_doc(120, 120, body)


def icon_speed():
    """A running ant's boot with speed lines."""
    body = circle(60, 60, 56, "#e4f7e4", "#2e7d32", 5)
    for y, x in ((40, 18), (58, 12), (76, 18)):
        body += line(x, y, x + 26, y, "#2e7d32", 6)
    body += path("M50 30 L76 30 L80 62 L104 72 Q110 86 98 88 L50 88 Z", "#c4622f", "#7a2e12", 5)
    body += rect(48, 84, 58, 10, "#3a1c0c", rx=5)
    return ui_doc(120, 120, body)


def icon_ufo():
    body = circle(60, 60, 56, "#e8e0fb", "#6a4fb3", 5)
    body += path("M40 54 Q60 20 80 54 Z", "#b3e5fc", "#4f7f98", 4)
    body += circle(60, 44, 7, "#b5542a", "#7a2e12", 3)
    body += ellipse(60, 62, 40, 13, "#979ca5", "#4a4e55", 5)
    for x in (38, 60, 82):
        body += circle(x, 63, 4, GOLD_LIGHT)
    body += path("M46 74 L36 100 L84 100 L74 74 Z", "#fff59d", extra=' opacity="0.7"')
    return ui_doc(120, 120, body)


def icon_car():
    body = circle(60, 60, 56, "#fde2b8", "#b98550", 5)
    body += path("M18 78 L24 56 Q28 48 38 48 L70 48 Q78 48 84 56 L96 62 Q104 64 104 72 L104 80 L18 80 Z",
                 "#e5533d", "#8e2a1c", 5)
    body += rect(40, 54, 18, 12, "#b3e5fc", rx=3, stroke="#4f7f98", sw=2)
    body += rect(62, 54, 16, 12, "#b3e5fc", rx=3, stroke="#4f7f98", sw=2)
    body += circle(38, 82, 11, "#3a1c0c") + circle(38, 82, 4, "#a9aeb6")
    body += circle(86, 82, 11, "#3a1c0c") + circle(86, 82, 4, "#a9aeb6")
    return ui_doc(120, 120, body)


def icon_shop():
    body = circle(60, 60, 56, "#fff3dc", "#b98550", 5)
    body += path("M26 46 L94 46 L88 96 L32 96 Z", "#5fbf5f", "#2e7d32", 5)
    body += path("M42 46 Q42 22 60 22 Q78 22 78 46", "none", "#2e7d32", 6)
    body += circle(60, 70, 10, GOLD, "#9c6a00", 3)
    return ui_doc(120, 120, body)


def gift_box(ribbon, paper, w=160, h=160, star=False):
    body = rect(20, 66, 120, 82, paper, rx=10, stroke=dark(paper, 0.45), sw=6)
    body += rect(12, 48, 136, 30, mix(paper, "#ffffff", 0.25), rx=8, stroke=dark(paper, 0.45), sw=6)
    body += rect(70, 48, 20, 100, ribbon, stroke=dark(ribbon, 0.4), sw=3)
    body += path("M80 48 Q48 12 44 36 Q42 50 80 48 Q118 50 116 36 Q112 12 80 48 Z", ribbon, dark(ribbon, 0.4), 4)
    if star:
        body += poly([(130, 10), (136, 26), (152, 28), (140, 38), (144, 54), (130, 46), (116, 54), (120, 38),
                      (108, 28), (124, 26)], GOLD_LIGHT, "#9c6a00", 3)
    return ui_doc(w, h, body)


GIFTS = {7: ("#e5533d", "#4fc3f7", False), 9: ("#f0b429", "#7fd67f", True), 10: ("#5fbf5f", "#e5533d", False),
         11: ("#ffd25e", "#b5542a", False), 12: ("#4fc3f7", "#6a4fb3", True)}


def sprites():
    out = {
        "side_card.svg": side_card(), "side_mask.svg": side_mask(), "side_ad.svg": ad_mark(),
        "side_bar_bg.svg": side_bar("#8a5a2e"), "side_bar_fill.svg": side_bar("#5fbf5f"),
        "side_bar_time.svg": side_bar(GOLD),
        "side_double.svg": icon_double(), "side_clean.svg": icon_clean(), "side_collect.svg": icon_collect(),
        "side_speed.svg": icon_speed(), "side_ufo.svg": icon_ufo(), "side_car.svg": icon_car(),
        "side_shop.svg": icon_shop(), "side_gift.svg": gift_box("#e5533d", "#f0b429"),
        "side_dot.svg": ui_doc(40, 40, circle(20, 20, 16, "#ffffff", "#b98550", 4)),
    }
    for gid, (ribbon, paper, star) in GIFTS.items():
        out["Gifts/Gift_%d.svg" % gid] = gift_box(ribbon, paper, star=star)
    out["ShopGiftType/102.svg"] = gift_box("#4fc3f7", "#e5533d", star=True)
    out["ShopGiftType/103.svg"] = gift_box("#ffd25e", "#6a4fb3", star=True)
    return out


SLICED = {"side_card": [40, 40, 40, 40], "side_mask": [40, 40, 40, 40], "side_bar_bg": [18, 18, 18, 18], "side_bar_fill": [18, 18, 18, 18]}


# --- the left menu ---

def boost_button(name, icon):
    return ui(name, rt((220, 250)), comps=[image("Textures/UI/side_card", imageType="Sliced", raycast=True), button()],
              children=[
                  ui("Icon", rt((86, 86), (0, 74)), comps=[image("Textures/UI/" + icon)]),
                  # The title on one line; what one ad adds on up to two.
                  ui("Title", rt((206, 32), (0, 14)), comps=[fit_text(28, OUTLINE, low=12, fontStyle="Bold",
                                                                     horizontalOverflow="Overflow")]),
                  ui("Value", rt((200, 48), (0, -28)), comps=[fit_text(20, "#8a5a2e", low=10)]),
                  ui("Time", rt((180, 40), (0, -86)), comps=[image("Textures/UI/side_bar_bg", imageType="Sliced")],
                     children=[ui("Image", rt((174, 34)), comps=[image("Textures/UI/side_bar_fill", imageType="Filled",
                                                                      fillMethod="Horizontal", fillOrigin=0,
                                                                      fillAmount=0)],
                                  children=[ui("Text", rt((174, 36)), comps=[text(26, "#ffffff", fontStyle="Bold")])])]),
                  ui("Mask", rt((220, 250)), comps=[image("Textures/UI/side_mask", imageType="Sliced")], active=False),
                  ui("AD", rt((64, 52), (80, 104)), comps=[image("Textures/UI/side_ad")]),
              ])


def banner():
    item = ui("Item", rt((180, 180)), comps=[image("Textures/UI/side_gift", raycast=True, preserveAspect=True), button()],
              active=False)
    grid = ui("Grid", rt((0, 180), (0, 0), (0, 0.5), (0, 0.5), (0, 0.5)),
              comps=[{"type": "HorizontalLayoutGroup", "spacing": 0, "childAlignment": "MiddleLeft",
                      "childControlWidth": False, "childControlHeight": False, "childForceExpandWidth": False,
                      "childForceExpandHeight": False},
                     {"type": "ContentSizeFitter", "horizontalFit": "PreferredSize"}],
              children=[item])
    scroll = ui("Scroll", rt((180, 180), (0, 10)),
                comps=[image(color="#ffffff00", raycast=True), {"type": "Mask", "showMaskGraphic": False},
                       {"type": "ScrollRect", "content": "Grid", "horizontal": True, "vertical": False,
                        "movementType": "Clamped", "horizontalScrollbar": "../Scrollbar"},
                       {"type": "LeftBannerMove"}],
                children=[grid])
    # The bar only carries the position: the strip itself shows where it is.
    bar = ui("Scrollbar", rt((150, 14), (0, -92)), comps=[{"type": "Scrollbar", "direction": "LeftToRight",
                                                          "handleRect": "Sliding Area/Handle", "size": 0.34,
                                                          "interactable": False}],
             children=[ui("Sliding Area", stretch(), children=[ui("Handle", stretch())])])
    return ui("Banner", rt((200, 210)), children=[scroll, bar])


# The sorting order of the dialog windows' layer.
DIALOG_ORDER = 80


def left_menu_view():
    grid = ui("Grid", rt((220, 800), (0, 0), (0.5, 1), (0.5, 1), (0.5, 1)),
              comps=[{"type": "VerticalLayoutGroup", "spacing": 16, "childAlignment": "UpperCenter",
                      "childControlWidth": False, "childControlHeight": False, "childForceExpandWidth": False,
                      "childForceExpandHeight": False}],
              children=[boost_button("DoubleProfits", "side_double"), boost_button("AutoClean", "side_clean"),
                        boost_button("AutoCollect", "side_collect")])
    # The column at the left edge, below the resource bar and the boost bar.
    bg = ui("BG", rt((220, 1050), (14, -390), (0, 1), (0, 1), (0, 1)), children=[
        grid, ui("Banner", rt((200, 210), (0, -830), (0.5, 1), (0.5, 1), (0.5, 1))) | {"children": banner()["children"]}])
    # The boost's window: a canvas of its own above the side columns (the right column's gift timer and
    # buttons would otherwise draw over its close button), taking its own touches.
    frame = ui("Frame", rt((760, 560)), active=False,
               comps=[{"type": "Canvas", "overrideSorting": True, "sortingOrder": DIALOG_ORDER},
                      {"type": "GraphicRaycaster"},
                      image("Textures/UI/ui_panel", imageType="Sliced", raycast=True)], children=[
                   ui("Title", rt((560, 120), (0, 262)), comps=[image("Textures/UI/ui_ribbon", imageType="Sliced")],
                      children=[ui("Text", rt((500, 96), (0, 8)), comps=[fit_text(46, "#ffffff", low=24,
                                                                                   fontStyle="Bold")])]),
                   ui("Icon", rt((190, 190), (0, 80)), comps=[image("Textures/UI/side_double")]),
                   ui("Info", rt((660, 110), (0, -70)), children=[
                       ui("Text", rt((660, 110)), comps=[fit_text(38, OUTLINE, low=20)])]),
                   ui("OK", rt((280, 120), (0, -196)), comps=[image("Textures/UI/ui_btn_yellow", imageType="Sliced",
                                                                    raycast=True), button()],
                      children=[ui("Icon", rt((100, 100)), comps=[image("Textures/UI/side_double")])]),
                   ui("Exit", rt((104, 104), (352, 256)), comps=[image("Textures/UI/ui_btn_close", raycast=True),
                                                                 button()]),
               ])
    return ui("LeftMenuView", stretch(),
              comps=[{"type": "LeftMenuView", "UISceneType": "Main", "UIContainer": "UICT_Left",
                      "UILayer": "UILT_Entity", "UIAnim": "UIAT_None"}],
              children=[bg, frame])


# --- the right menu ---

def offer_button(name, icon, pos, with_not, active=False):
    children = [
        ui("Icon", rt((150, 150), (0, 14)), comps=[image("Textures/UI/" + icon, raycast=True)]),
        ui("Time", rt((156, 156), (0, 14)), comps=[image("Textures/UI/side_ring_bg")], children=[
            ui("Value", rt((156, 156)), comps=[image("Textures/UI/side_ring", imageType="Filled",
                                                     fillMethod="Radial360", fillOrigin=2, fillAmount=1)])]),
        ui("Value", rt((150, 26), (0, -76)), comps=[image("Textures/UI/side_bar_bg", imageType="Sliced")], children=[
            ui("Value", rt((146, 22)), comps=[image("Textures/UI/side_bar_fill", imageType="Filled",
                                                    fillMethod="Horizontal", fillOrigin=0, fillAmount=1)])]),
        ui("Text", rt((170, 40), (0, -110)), comps=[fit_text(30, "#ffffff", fontStyle="Bold")]),
    ]
    if with_not:
        children.append(ui("Not", rt((150, 150), (0, 14)), comps=[image("Textures/UI/side_not")], active=False))
    else:
        children.append(ui("AD", rt((56, 46), (56, 70)), comps=[image("Textures/UI/side_ad")], active=False))
    if with_not:
        children.append(ui("AD", rt((56, 46), (56, 70)), comps=[image("Textures/UI/side_ad")]))
    return ui(name, rt((180, 250), pos, (1, 1), (1, 1), (1, 1)), active=active,
              comps=[image(color="#ffffff00", raycast=True), button()], children=children)


def right_menu_view():
    # The column at the right edge: the shop and gift buttons at its top, the offers from its foot up. Its foot
    # stands clear of the main screen's merge button below it (up to 570 from the bottom).
    bg = ui("BG", rt((200, 820), (-14, -390), (1, 1), (1, 1), (1, 1)), children=[
        ui("Shop", rt((150, 150), (-25, 0), (1, 1), (1, 1), (1, 1)), active=False,
           comps=[image("Textures/UI/side_shop", raycast=True), button()]),
        ui("Gift", rt((160, 160), (-20, -160), (1, 1), (1, 1), (1, 1)), active=False,
           comps=[image("Textures/UI/side_gift", raycast=True), button()], children=[
               ui("Time", rt((170, 40), (0, -90)), comps=[image("Textures/UI/side_bar_bg", imageType="Sliced")],
                  children=[ui("Text", rt((166, 36)), comps=[text(26, "#ffffff", fontStyle="Bold")])])]),
        # The offers slide in from the right to their place (anchored x 0).
        offer_button("Speed", "side_speed", (0, 220), False) | {"transform": rt((180, 250), (0, 220), (1, 0), (1, 0),
                                                                                   (1, 0.5))},
        offer_button("AntTeam", "side_ufo", (0, 0), True) | {"transform": rt((180, 250), (0, 0), (1, 0), (1, 0),
                                                                              (1, 0.5))},
        offer_button("SuperAnt", "side_car", (0, 0), True) | {"transform": rt((180, 250), (0, 0), (1, 0), (1, 0),
                                                                               (1, 0.5))},
    ])
    return ui("RightMenuView", stretch(),
              comps=[{"type": "RightMenuView", "UISceneType": "Main", "UIContainer": "UICT_Right",
                      "UILayer": "UILT_Entity", "UIAnim": "UIAT_None"}],
              children=[bg])


def ring_sprites():
    bg = ui_doc(156, 156, circle(78, 78, 70, "none", "#3a1c0c", 12, extra=' opacity="0.45"'))
    ring = ui_doc(156, 156, circle(78, 78, 70, "none", GOLD_LIGHT, 9))
    not_ready = ui_doc(150, 150, circle(75, 75, 72, "#6d6d6d", extra=' opacity="0.6"') +
                       circle(75, 75, 30, "none", "#ffffff", 8) + line(54, 96, 96, 54, "#ffffff", 8))
    return {"side_ring_bg.svg": bg, "side_ring.svg": ring, "side_not.svg": not_ready}


# --- the debug panel ---

DEBUG_ROWS = [
    # (kind, name, label, x, y)
    ("button", "Btn_AddGold", "加金币 Add gold", -250, 330),
    ("input", "Input_GoldNum", "数量 Count", 30, 330),
    ("input", "Input_GoldType", "单位 Unit", 250, 330),
    ("button", "Btn_AddMedal", "加奖章 Add medals", -250, 230),
    ("input", "Input_MedalNum", "数量 Count", 30, 230),
    ("button", "Btn_AddDiamond", "加钻石 Add diamonds", -250, 130),
    ("input", "Input_DiamondNum", "数量 Count", 30, 130),
    ("button", "Btn_AddBook", "加技能书 Add books", -250, 30),
    ("input", "Input_BookNum", "数量 Count", 30, 30),
    ("button", "Btn_UnlockNextHouse", "开下一间 Next room", -250, -70),
    ("button", "Btn_UnlockAllHouse", "全部开启 All rooms", 30, -70),
    ("toggle", "Tog_RandomHouseType", "随机类型 Random type", 250, -70),
    ("drop", "Drop_HouseType", "", 250, -150),
    ("button", "Btn_AddAnt", "加蚂蚁 Add ants", -250, -170),
    ("button", "Btn_UpdAnt", "换蚂蚁 Upgrade ants", 30, -170),
    ("input", "Input_AntNum", "数量 Count", -250, -250),
    ("drop", "Dp_AntLv", "", 30, -250),
    ("button", "Btn_AntTeam", "蚂蚁小队 Ant team", -250, -350),
    ("button", "Btn_SuperAnt", "超级蚂蚁 Super ants", 30, -350),
    ("toggle", "Tog_SkipGuide", "跳过引导 Skip tutorial", -250, -440),
    ("toggle", "Tog_AddSpeed", "蚂蚁加速 Fast ants", 30, -440),
    ("toggle", "Tog_CameraSacle", "远景 Far camera", 250, -440),
]

# The room types in their declared order (the drop-down's index is the type's).
HOUSE_TYPES = ["CG", "RGY", "PB", "HLQ", "KS", "KDY", "PC", "PZ", "AM", "YJ", "KYC", "DY", "CNP", "YY", "QJ"]


def debug_control(kind, name, label, x, y):
    if kind == "button":
        return ui(name, rt((250, 80), (x, y)), comps=[image("Textures/UI/ui_btn_green", imageType="Sliced",
                                                          raycast=True), {"type": "Button"}],
                  children=[ui("Text", rt((240, 70)), comps=[fit_text(26, "#ffffff", low=14, text=label)])])
    if kind == "input":
        return ui(name, rt((200, 70), (x, y)),
                  comps=[image("Textures/UI/win_pill", imageType="Sliced", raycast=True),
                         {"type": "InputField", "contentType": "IntegerNumber", "characterLimit": 9,
                          "textComponent": "Text", "placeholder": "Placeholder"}],
                  children=[ui("Placeholder", rt((190, 60)), comps=[fit_text(24, "#b98550", low=12, text=label)]),
                            ui("Text", rt((190, 60)), comps=[text(28, "#ffffff")])])
    if kind == "toggle":
        return ui(name, rt((250, 70), (x, y)), comps=[image("Textures/UI/win_pill", imageType="Sliced", raycast=True),
                                                     {"type": "Toggle", "graphic": "Check", "isOn": False}],
                  children=[ui("Box", rt((50, 50), (-95, 0)), comps=[image("Textures/UI/side_dot")]),
                            ui("Check", rt((40, 40), (-95, 0)), comps=[image("Textures/UI/win_check")]),
                            ui("Text", rt((180, 60), (28, 0)), comps=[fit_text(24, "#ffffff", low=12, text=label)])])
    options = HOUSE_TYPES if name == "Drop_HouseType" else ["Lv.%d" % i for i in range(1, 8)]
    return ui(name, rt((200, 70), (x, y)), comps=[image("Textures/UI/win_pill", imageType="Sliced", raycast=True),
                                                 {"type": "Dropdown", "options": options, "captionText": "Label"}],
              children=[ui("Label", rt((190, 60)), comps=[text(28, "#ffffff")])])


def game_test_view():
    panel = ui("DebugInfoView", rt((860, 1000), (0, 0)), active=False,
               comps=[image("Textures/UI/ui_panel", imageType="Sliced", raycast=True)],
               children=[ui("Title", rt((500, 70), (0, 440)), comps=[text(40, OUTLINE, fontStyle="Bold",
                                                                           text="调试 Debug")]),
                         ui("Btn_CloseDebug", rt((100, 100), (380, 440)),
                            comps=[image("Textures/UI/ui_btn_close", raycast=True), {"type": "Button"}]),
                         ui("Btn_HideOrShowUI", rt((250, 80), (250, 230)),
                            comps=[image("Textures/UI/ui_btn_yellow", imageType="Sliced", raycast=True),
                                   {"type": "Button"}],
                            children=[ui("Txt_HideOrShow", rt((240, 70)), comps=[fit_text(26, OUTLINE, low=14,
                                                                                          text="隐藏UI")])])]
               + [debug_control(*row) for row in DEBUG_ROWS])
    show = ui("Btn_ShowDebug", rt((90, 90), (-60, 200), (1, 0), (1, 0)),
              comps=[image("Textures/UI/side_dot", raycast=True), {"type": "Button"}, {"type": "TestPoint"}],
              children=[ui("Text", rt((90, 90)), comps=[text(22, OUTLINE, text="DBG")])])
    # The panel's object carries the keyboard shortcuts too, so they live only in a debug run.
    return root_canvas(ui("GameTestView", {"type": "RectTransform"},
                          comps=[{"type": "GraphicRaycaster"}, {"type": "GameTestView"}, {"type": "TestDtat"}],
                          children=[show, panel]))


def root_canvas(node):
    """A scene root that moves itself below the UI root when it wakes: a canvas of its own above the game's UI."""
    node["layer"] = 5
    node["transform"] = stretch()
    node["components"] = [{"type": "Canvas", "overrideSorting": True, "sortingOrder": 150}] + node.get("components", [])
    return node


def show_fps():
    """The frame-rate label: its own object, so that a run without the debug panel still asks for 60 frames."""
    return root_canvas(ui("ShowFPS", {"type": "RectTransform"}, children=[ui("FPS", rt((420, 60), (30, -30), (0, 1), (0, 1), (0, 1)),
                           comps=[text(24, "#ffffff", align="MiddleLeft"), {"type": "ShowFPS"}])]))


# --- output ---

def generate(w):
    art = sprites()
    art.update(ring_sprites())
    for rel, svg in sorted(art.items()):
        w.text(os.path.join("assets", "Textures", "UI", rel), svg)
    for name, border in sorted(SLICED.items()):
        w.json(os.path.join("assets", "Textures", "UI", name + ".sprite.json"), {"border": border})
    w.json(os.path.join("assets", "Prefab", "UI", "MainScene", "LeftMenuView.json"), left_menu_view())
    w.json(os.path.join("assets", "Prefab", "UI", "MainScene", "RightMenuView.json"), right_menu_view())
    w.json(os.path.join("assets", "Prefab", "UI", "Debug", "GameTestView.json"), game_test_view())
    w.json(os.path.join("assets", "Prefab", "UI", "Debug", "ShowFPS.json"), show_fps())


OWNED = [("assets/Textures/UI", "side_*"), ("assets/Textures/UI/Gifts", "*.svg"),
         ("assets/Textures/UI/ShopGiftType", "10?.svg"), ("assets/Prefab/UI/MainScene", "LeftMenuView.json"),
         ("assets/Prefab/UI/MainScene", "RightMenuView.json"), ("assets/Prefab/UI/Debug", "*.json")]


def check():
    return artkit.check("sideart", generate, OWNED)


def main():
    return artkit.main("sideart", __doc__, generate, OWNED)


if __name__ == "__main__":
    sys.exit(main())
