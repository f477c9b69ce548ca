#!/usr/bin/env python3
"""Writes the templates and pictures of the prop and shop windows:

- assets/Prefab/UI/MainScene/{BackpackView,GetPropView,ShopSceneView,ShopView,StageGiftView}.json
- assets/Prefab/UI/CommonView/UsePropView.json and assets/Prefab/UI/ViewChild/BackpackItem.json
- assets/Textures/UI/Props/Prop_<id>.svg            the props (the shop table's prop icons)
- assets/Textures/UI/PropBadge/time.svg             the time badge of the timed props
- assets/Textures/UI/Diamonds/Diamond_<id>.svg      the diamond packs
- assets/Textures/UI/Gold/Gold_<id>.svg             the gold packs
- assets/Textures/UI/ShopPacks/Pack_<id>.svg        the shop page's gift packs and the branch's stage gift
- assets/Textures/UI/DiamondBuyStatus/1,2.svg       the popular and best-offer badges
- assets/Textures/UI/ExtAddRate/1..3.svg            the bonus badges of the diamond packs
- assets/Textures/UI/ShopGiftType/13,14.svg         the starter and advance packs' panels
- assets/Textures/UI/shop_*.svg                     cards, section bands, count buttons, marks

    python3 tools/shopart/make_shop_art.py [--out DIR | --check]

With --check a fresh run is compared with the committed files. Standard library only; the output is byte for
byte the same on every run. The panels, ribbons and buttons are the main road windows' own (tools/windowart),
the gift boxes those of the side menus (tools/sideart), so the windows keep one look.
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # a check run leaves nothing in the source tree
sys.path.insert(0, os.path.join(HERE, ".."))
sys.path.insert(0, os.path.join(HERE, "..", "windowart"))
sys.path.insert(0, os.path.join(HERE, "..", "sideart"))
sys.path.insert(0, os.path.join(HERE, "..", "worldgen"))

from artkit import artkit  # noqa: E402
from artkit.artkit import button, image, rt, stretch, text, ui  # noqa: E402
from svg import circle, ellipse, mix, path, poly, rect  # noqa: E402
import make_window_art as wa  # noqa: E402
import make_side_art as side  # noqa: E402

OUTLINE = "#3a1c0c"
CREAM = "#fff3dc"
GOLD, GOLD_LIGHT, GOLD_DARK = "#f0b429", "#ffd25e", "#9c6a00"
GEM, GEM_LIGHT, GEM_DARK = "#4fc3f7", "#b3e5fc", "#1d6f99"
RIM = "#b98550"
BROWN = "#7a5a3a"
T = "Textures/UI/"


def doc(w, h, body):
    return artkit.svg_doc(w, h, body)


def dark(c, t=0.4):
    return mix(c, "#000000", t)


# --- template helpers ---

def fit(size, color=OUTLINE, low=None, **extra):
    return text(size, color, resizeTextForBestFit=True, resizeTextMinSize=low or max(16, size // 2),
                resizeTextMaxSize=size, **extra)


def bold(size, color=OUTLINE, low=None, **extra):
    return fit(size, color, low, fontStyle="Bold", **extra)


def view_comp(kind, scene="Main", layer="UILT_DialogView", anim="UIAT_Center", anim_go="BG"):
    c = {"type": kind, "UISceneType": scene, "UIContainer": "UICT_Center", "UILayer": layer, "UIAnim": anim}
    if anim_go:
        c["UIAnimGo"] = anim_go
    return c


def img(name, w, h, pos=(0, 0), sprite=None, active=None, **extra):
    return ui(name, rt((w, h), pos), comps=[image(sprite, preserveAspect=True, **extra)], active=active)


def label(name, w, h, pos, comp, active=None):
    return ui(name, rt((w, h), pos), comps=[comp], active=active)


def green(name, size, pos, children, active=None, colour="green"):
    return wa.colored_button(name, size, pos, colour, children=children, active=active)


def slot(name, size, pos, icon, num_size=30, active=None):
    """A prop's icon with its count below it."""
    w, h = size
    return ui(name, rt(size, pos), active=active, children=[
        img("Icon", icon, icon, (0, (h - icon) / 2)),
        label("Num", w, 44, (0, -(h / 2) + 20), bold(num_size, BROWN))])


def scroll_view(name, size, pos, content, viewport=None):
    comps = [image(color="#ffffff00", raycast=True), {"type": "Mask", "showMaskGraphic": False},
             {"type": "ScrollRect", "content": (viewport + "/" if viewport else "") + content["name"],
              "horizontal": False, "vertical": True, "movementType": "Elastic"}]
    if viewport:
        comps[2]["viewport"] = viewport
        view = ui(viewport, stretch(), comps=[image(color="#ffffff00", raycast=True),
                                               {"type": "Mask", "showMaskGraphic": False}], children=[content])
        return ui(name, rt(size, pos), comps=[comps[2]], children=[view])
    return ui(name, rt(size, pos), comps=comps, children=[content])


def vertical(spacing, padding=(0, 0, 0, 0)):
    return [{"type": "VerticalLayoutGroup", "spacing": spacing, "childAlignment": "UpperCenter",
             "childControlWidth": False, "childControlHeight": False, "childForceExpandWidth": False,
             "childForceExpandHeight": False, "padding": list(padding)},
            {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}]


def grid(cell, spacing, columns, padding=(0, 0, 0, 0)):
    return [{"type": "GridLayoutGroup", "cellSize": list(cell), "spacing": list(spacing),
             "constraint": "FixedColumnCount", "constraintCount": columns, "childAlignment": "UpperCenter",
             "padding": list(padding)},
            {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}]


def list_top(name, width, comps, children):
    """A list anchored at the top of its parent, growing downwards."""
    return ui(name, rt((width, 0), (0, 0), (0.5, 1), (0.5, 1), (0.5, 1)), comps=comps, children=children)


# --- the backpack ---

def backpack_item():
    return ui("BackpackItem", rt((260, 300)), comps=[image(T + "win_cell", imageType="Sliced"),
                                                    {"type": "BackpackItemView"}], children=[
        label("Txt_PropName", 240, 50, (0, -112), bold(28, OUTLINE, 16)),
        ui("Content", rt((260, 240), (0, 22)), children=[
            img("Img_PorpIcon", 170, 170, (0, 8)),
            img("Img_PorpExtIcon", 64, 64, (82, 74), active=False),
            ui("NumInfo", rt((120, 50), (70, -86)), comps=[image(T + "win_pill", imageType="Sliced")], children=[
                label("Txt_PropNum", 112, 46, (0, 0), bold(30, "#ffffff", 16))]),
            img("Img_IsNew", 72, 72, (-92, 92), T + "shop_new", active=False)]),
        ui("NoneContent", rt((200, 200), (0, 22)), comps=[image(T + "shop_empty")], active=False),
        ui("Btn_UsePorp", stretch(), comps=[image(color="#ffffff00", raycast=True), button()]),
    ])


def backpack_view():
    cells = list_top("PorpList", 860, grid((260, 300), (24, 24), 3, (0, 0, 12, 12)), [])
    prop = scroll_view("Prop", (860, 1040), (0, 30), cells, viewport="Viewport")
    anim = wa.panel("AnimGo", (940, 1400), [
        wa.ribbon("Title", 640),
        wa.close_button("Btn_Close", (420, 640)),
        prop,
        ui("Shop", rt((420, 140), (0, -590)), children=[
            green("Btn_IntoShop", (420, 140), (0, 0), [
                img("Icon", 84, 84, (-130, 0), T + "win_shop"),
                label("Text", 260, 110, (40, 4), bold(44, "#ffffff", 22))])]),
    ])
    return ui("BackpackView", stretch(), comps=[view_comp("BackpackView", anim_go="AnimGo")],
              children=[wa.mask(), anim])


def use_prop_view():
    anim = wa.panel("AnimGo", (840, 1040), [
        ui("Title", rt((640, 130), (0, 470)), comps=[image(T + "ui_ribbon", imageType="Sliced")], children=[
            label("Txt_TitleName", 560, 100, (0, 8), bold(48, "#ffffff", 22))]),
        wa.close_button("Btn_Close", (380, 470)),
        ui("Content", rt((280, 280), (0, 230)), comps=[image(T + "win_cell", imageType="Sliced")], children=[
            img("Img_PorpIcon", 210, 210, (0, 0)),
            img("Img_PorpExtIcon", 80, 80, (100, 100), active=False)]),
        label("Txt_PropDesc", 720, 130, (0, 10), fit(36, BROWN, 20)),
        ui("NumInfo", rt((600, 130), (0, -160)), children=[
            ui("Btn_Reduce", rt((120, 120), (-230, 0)), comps=[image(T + "shop_minus", raycast=True), button()]),
            ui("Input_UserPorpNum", rt((300, 110)), comps=[
                image(T + "win_pill", raycast=True, imageType="Sliced"),
                {"type": "InputField", "contentType": "IntegerNumber", "characterLimit": 9, "readOnly": True,
                 "textComponent": "Text"}], children=[
                label("Text", 280, 100, (0, 0), bold(54, "#ffffff", 24))]),
            ui("Btn_Add", rt((120, 120), (230, 0)), comps=[image(T + "shop_plus", raycast=True), button()])]),
        green("Btn_UsePorp", (420, 140), (0, -370), [label("Text", 380, 110, (0, 4), bold(46, "#ffffff", 22))]),
    ])
    return ui("UsePropView", stretch(), comps=[view_comp("UsePropView", layer="UILT_ComDialogView", anim_go="AnimGo")],
              children=[wa.mask(), anim])


def get_prop_view():
    cell = ui("PropInfo", rt((230, 270)), comps=[image(T + "win_cell", imageType="Sliced")], children=[
        img("Icon", 160, 160, (0, 40)),
        img("ExIcon", 64, 64, (80, 100), active=False),
        label("Number", 220, 50, (0, -60), bold(34, "#c06a00", 18)),
        label("Name", 220, 50, (0, -108), bold(26, OUTLINE, 14))])
    content = ui("Content", rt((980, 0), (0, -150), (0.5, 1), (0.5, 1), (0.5, 1)),
                 comps=grid((230, 270), (20, 30), 4), children=[cell])
    bg = ui("BG", rt((1080, 700)), comps=[image(T + "ui_panel", imageType="Sliced", raycast=True)], children=[
        ui("Title", rt((640, 130), (0, 20), (0.5, 1), (0.5, 1), (0.5, 1)),
           comps=[image(T + "ui_ribbon", imageType="Sliced")], children=[
            label("Text", 560, 100, (0, 8), bold(50, "#ffffff", 24))]),
        content,
        green("Exit", (360, 120), (0, 50), [label("Text", 320, 100, (0, 4), bold(44, "#ffffff", 22))]),
    ])
    bg["children"][2]["transform"] = rt((360, 120), (0, 50), (0.5, 0), (0.5, 0), (0.5, 0))
    return ui("GetPropView", stretch(), comps=[view_comp("GetPropView", scene="All", layer="UILT_ReceiveView")],
              children=[wa.mask(), bg])


# --- the shop page ---

def libao_card(n):
    props = [slot("Prop%d" % i, (130, 130), (-210 + 140 * i, 0), 84, 26) for i in range(4)]
    return ui("go_Libao%d" % n, rt((960, 290)), comps=[image(T + "shop_card", imageType="Sliced", raycast=True),
                                                       button()], children=[
        img("Icon", 210, 210, (-355, 0)),
        label("Title", 560, 64, (30, 90), bold(42, OUTLINE, 22, alignment="MiddleLeft")),
        ui("Props", rt((560, 130), (30, -40)), children=props),
        ui("Price", rt((220, 100), (345, -20)), comps=[image(T + "ui_btn_green", imageType="Sliced")], children=[
            label("Text", 200, 90, (0, 2), bold(40, "#ffffff", 20))]),
    ])


def daily_card():
    faces = [
        ui("Free", stretch(), comps=[image(T + "ui_btn_green", imageType="Sliced")], children=[
            label("Text", 260, 110, (0, 4), bold(46, "#ffffff", 22))]),
        ui("Ad", stretch(), comps=[image(T + "ui_btn_yellow", imageType="Sliced")], active=False, children=[
            img("Icon", 70, 56, (-95, 0), T + "win_ad"),
            label("Text", 180, 110, (35, 4), bold(40, OUTLINE, 20))]),
        ui("Wait", stretch(), comps=[image(T + "ui_btn_grey", imageType="Sliced")], active=False, children=[
            label("Txt_DailyText", 280, 130, (0, 0), bold(30, "#ffffff", 16, lineSpacing=1.0))]),
    ]
    receive = ui("btn_DailyReceive", rt((300, 150), (300, -20)),
                 comps=[image(color="#ffffff00", raycast=True), button()], children=faces + [
        label("Txt_Count", 90, 56, (-300, 32), bold(40, "#c06a00", 20, alignment="MiddleLeft")),
        label("Num", 120, 56, (-300, -48), bold(40, GEM_DARK, 20, alignment="MiddleLeft"))])
    return ui("go_Daily", rt((960, 300)), comps=[image(T + "shop_card", imageType="Sliced")], children=[
        img("Icon", 210, 210, (-355, 0), T + "shop_daily"),
        label("Title", 520, 64, (-10, 95), bold(42, OUTLINE, 22, alignment="MiddleLeft")),
        label("Left", 250, 56, (-125, 12), fit(32, BROWN, 16, alignment="MiddleLeft")),
        img("NumIcon", 56, 56, (-220, -68), T + "icon_diamond"),
        receive])


def section_title(name, tip=False):
    children = [label("Text", 880, 70, (0, 18 if tip else 4), bold(46, "#ffffff", 22))]
    if tip:
        children.append(label("Txt_Tip", 880, 44, (0, -36), fit(30, "#fff3dc", 16)))
    return ui(name, rt((960, 130 if tip else 96)), comps=[image(T + "shop_section", imageType="Sliced")],
              children=children)


def pack_item(name, diamond):
    kids = [img("Icon", 210, 170, (0, 80)),
            label("Text", 280, 60, (0, -40), bold(34, OUTLINE, 18))]
    if diamond:
        kids.append(green("Button", (250, 100), (0, -130), [label("Text", 230, 90, (0, 2), bold(38, "#ffffff", 20))]))
        kids.append(img("Img_Status", 120, 120, (-98, 148), active=False))
        kids.append(img("Img_Info", 100, 100, (106, 150), active=False))
    else:
        kids.append(green("Button", (250, 100), (0, -130), [
            img("Icon", 52, 52, (-60, 0), T + "icon_diamond"),
            label("Text", 150, 90, (30, 2), bold(38, "#ffffff", 20, alignment="MiddleLeft"))]))
    return ui(name, rt((300, 380)), comps=[image(T + "win_cell", imageType="Sliced")], children=kids)


def pack_section(name, title, grid_name, item):
    inner = ui(grid_name, rt((960, 0)), comps=grid((300, 380), (30, 30), 3, (0, 0, 6, 6)), children=[item])
    return ui(name, rt((960, 0)), comps=vertical(18), children=[title, inner])


def shop_scene_view():
    header = section_title("Header_Libao")
    items = [header] + [libao_card(n) for n in range(1, 7)] + [daily_card(),
        pack_section("go_Diamond", section_title("text_DiamondTitle"), "go_DiamondGrid",
                     pack_item("go_DiamondItem", True)),
        pack_section("go_Gold", section_title("text_GoldTitle", tip=True), "go_GoldGrid",
                     pack_item("go_GoldItem", False))]
    content = list_top("go_Grid", 960, vertical(24, (0, 0, 10, 30)), items)
    bg = ui("BG", rt((1040, 1540), (0, 40)), comps=[image(T + "ui_panel", imageType="Sliced", raycast=True)],
            children=[
                ui("Title", rt((640, 130), (0, 700)), comps=[image(T + "ui_ribbon", imageType="Sliced")], children=[
                    label("Text", 560, 100, (0, 8), bold(50, "#ffffff", 24))]),
                wa.close_button("btn_Exit", (470, 700)),
                scroll_view("Scroll", (1000, 1370), (0, -40), content)])
    return ui("ShopSceneView", stretch(), comps=[view_comp("ShopSceneView", scene="Shop", layer="UILT_Function",
                                                           anim="UIAT_None", anim_go=None)], children=[bg])


# --- the gift pack window ---

def daily_pack(name, y, gift_id):
    props = [slot("Prop%d" % i, (150, 150), (-40 + 155 * i, 60), 96, 28) for i in range(3)]
    return ui(name, rt((880, 480), (0, y)), comps=[image(T + "win_row", imageType="Sliced")], children=[
        img("Icon", 240, 240, (-300, 40), T + "Gifts/Gift_%d" % gift_id),
        ui("Props", rt((480, 160), (0, 0)), children=props),
        green("Buy", (360, 120), (150, -150), [label("Text", 320, 100, (0, 4), bold(44, "#ffffff", 22))]),
        ui("Taken", rt((360, 120), (150, -150)), comps=[image(T + "win_pill", imageType="Sliced")], active=False,
           children=[img("Icon", 70, 70, (-120, 0), T + "shop_taken"),
                     label("Text", 240, 100, (30, 4), bold(40, "#7fd67f", 20))]),
    ])


def shop_view():
    daily = wa.panel("BG", (960, 1320), [
        wa.ribbon("Title", 600),
        wa.close_button("Exit", (430, 600)),
        daily_pack("Top", 240, 11),
        daily_pack("Down", -280, 12),
    ])
    # The daily panel's buy buttons wait for their offer.
    for pack in daily["children"][2:]:
        pack["children"][2]["components"][1]["interactable"] = False
    amounts = []
    for i, (key, icon) in enumerate([("Coin", T + "icon_gold"), ("Collect", T + "Props/Prop_230"),
                                     ("Double", T + "Props/Prop_210"), ("Clean", T + "Props/Prop_221")]):
        x, y = (-200 if i % 2 == 0 else 200), (50 if i < 2 else -130)
        amounts += [img(key + "Icon", 110, 110, (x - 110, y), icon),
                    label(key, 200, 70, (x + 50, y + 20), bold(50, "#c06a00", 24, alignment="MiddleLeft")),
                    label(key + "Label", 240, 44, (x + 70, y - 36), fit(28, BROWN, 14, alignment="MiddleLeft"))]
    gift = ui("GiftPanel", rt((960, 1320)), active=False, children=[
        ui("BG", rt((940, 1300)), comps=[image(raycast=True)], children=[
            ui("Title", rt((640, 130), (0, 590)), comps=[image(T + "ui_ribbon", imageType="Sliced")], children=[
                label("Text", 560, 100, (0, 8), bold(50, "#ffffff", 24))]),
            wa.close_button("Exit", (420, 590))] + amounts + [
            green("Buy", (440, 150), (0, -500), [label("Price", 400, 120, (0, 4), bold(52, "#ffffff", 24))])])])
    root_bg = ui("BG", rt((960, 1320)), children=[daily, gift])
    return ui("ShopView", stretch(), comps=[view_comp("ShopView")], children=[wa.mask(), root_bg])


# --- the stage gift window ---

def stage_gift_view():
    slots = []
    for i in range(4):
        slots.append(ui("Slot%d" % i, rt((170, 170), (-285 + 190 * i, 0)), comps=[image(preserveAspect=True)],
                        children=[img("Time", 60, 60, (62, 62), active=False),
                                  label("Num", 190, 50, (0, -118), bold(32, "#c06a00", 16))]))
    inner = ui("Grid", rt((880, 900), (0, -40)), children=[
        ui("Shine", rt((560, 560), (0, 110)), comps=[image(T + "win_shine")]),
        label("Value", 600, 90, (0, 330), bold(60, "#c0392b", 28)),
        ui("Prop", rt((780, 200), (0, 130)), comps=[image(T + "win_row", imageType="Sliced")], children=slots),
        img("TimeIcon", 64, 64, (-150, -110), T + "PropBadge/time"),
        label("Time", 260, 80, (30, -110), bold(48, OUTLINE, 24)),
        ui("Left", rt((110, 110), (-380, 130)), comps=[image(T + "win_step_left", raycast=True), button()]),
        ui("Right", rt((110, 110), (380, 130)), comps=[image(T + "win_step_right", raycast=True), button()]),
        green("Price", (440, 150), (0, -300), [label("Text", 400, 120, (0, 4), bold(52, "#ffffff", 24))]),
    ])
    bg = wa.panel("BG", (940, 1140), [
        wa.ribbon("Title", 520),
        wa.close_button("Exit", (420, 520)),
        inner,
    ])
    return ui("StageGiftView", stretch(), comps=[view_comp("StageGiftView")], children=[wa.mask(), bg])


# --- pictures ---

def tile(fill, body, size=160):
    """A prop's picture: a rounded tile in the kind's colour, the motif over it."""
    s = size
    t = rect(8, 14, s - 16, s - 18, dark(fill, 0.45), rx=30)
    t += rect(8, 8, s - 16, s - 18, fill, rx=30, stroke=dark(fill, 0.45), sw=5)
    t += rect(22, 18, s - 44, 26, "#ffffff", rx=13, extra=' opacity="0.3"')
    return doc(s, s, t + body)


def coin(cx, cy, r):
    return (circle(cx, cy + r * 0.12, r, GOLD_DARK) + circle(cx, cy, r, GOLD, "#7a5200", r * 0.12)
            + circle(cx, cy, r * 0.62, GOLD_LIGHT) + rect(cx - r * 0.12, cy - r * 0.38, r * 0.24, r * 0.76, GOLD,
                                                           rx=r * 0.1))


def gem(cx, cy, s):
    pts = [(cx - s, cy - s * 0.3), (cx - s * 0.5, cy - s), (cx + s * 0.5, cy - s), (cx + s, cy - s * 0.3), (cx, cy + s)]
    return poly(pts, GEM, GEM_DARK, s * 0.12) + poly([(cx - s * 0.5, cy - s * 0.3), (cx, cy - s * 0.9),
                                                     (cx + s * 0.1, cy - s * 0.3)], GEM_LIGHT)


def ant(cx, cy, s, body="#c4622f"):
    """A small ant seen from the side: three round parts, legs, antennae."""
    o = dark(body, 0.5)
    a = path("M%g %g l%g %g M%g %g l%g %g M%g %g l%g %g" % (cx - s * 0.2, cy + s * 0.2, -s * 0.2, s * 0.4,
                                                          cx + s * 0.05, cy + s * 0.25, 0, s * 0.45,
                                                          cx + s * 0.3, cy + s * 0.2, s * 0.2, s * 0.4),
             stroke=OUTLINE, sw=s * 0.09)
    a += circle(cx - s * 0.55, cy + s * 0.05, s * 0.36, body, o, s * 0.07)
    a += circle(cx + s * 0.05, cy, s * 0.26, body, o, s * 0.07)
    a += circle(cx + s * 0.58, cy - s * 0.12, s * 0.3, body, o, s * 0.07)
    a += path("M%g %g q%g %g %g %g" % (cx + s * 0.7, cy - s * 0.38, s * 0.1, -s * 0.35, s * 0.35, -s * 0.4),
              stroke=OUTLINE, sw=s * 0.07)
    a += circle(cx + s * 0.68, cy - s * 0.16, s * 0.08, "#ffffff") + circle(cx + s * 0.7, cy - s * 0.15, s * 0.04,
                                                                              OUTLINE)
    return a


def loop_ribbon(cx, cy, s):
    """The mark of a permanent prop: a gold loop that never ends."""
    return path("M%g %g c%g %g %g %g %g %g s%g %g %g %g s%g %g %g %g s%g %g %g %g Z" % (
        cx, cy, -s * 0.3, -s * 0.5, -s, -s * 0.5, -s, 0, 0, s * 0.5, s, 0, s, -s * 0.5, s, 0, 0, s * 0.5, -s, 0),
        "none", GOLD_DARK, s * 0.3) + path("M%g %g c%g %g %g %g %g %g s%g %g %g %g s%g %g %g %g s%g %g %g %g Z" % (
            cx, cy, -s * 0.3, -s * 0.5, -s, -s * 0.5, -s, 0, 0, s * 0.5, s, 0, s, -s * 0.5, s, 0, 0, s * 0.5, -s, 0),
        "none", GOLD_LIGHT, s * 0.16)


def broom(cx, cy, s):
    b = path("M%g %g L%g %g" % (cx + s * 0.6, cy - s * 0.9, cx - s * 0.1, cy + s * 0.2), stroke="#8a5a2b", sw=s * 0.16)
    b += poly([(cx - s * 0.25, cy + s * 0.05), (cx + s * 0.15, cy + s * 0.4), (cx - s * 0.3, cy + s * 0.95),
               (cx - s * 0.85, cy + s * 0.55)], "#f0c45e", "#9c6a00", s * 0.07)
    for i in range(3):
        b += path("M%g %g l%g %g" % (cx - s * (0.3 + 0.15 * i), cy + s * (0.35 + 0.12 * i), -s * 0.2, s * 0.2),
                  stroke="#9c6a00", sw=s * 0.05)
    return b


def magnet(cx, cy, s):
    m = path("M%g %g v%g a%g %g 0 0 0 %g 0 v%g" % (cx - s * 0.6, cy - s * 0.7, s * 0.8, s * 0.6, s * 0.6, s * 1.2,
                                                  -s * 0.8), "none", "#c0392b", s * 0.36)
    m += rect(cx - s * 0.78, cy - s * 0.86, s * 0.36, s * 0.3, "#e3e6ea", stroke=OUTLINE, sw=s * 0.05)
    m += rect(cx + s * 0.42, cy - s * 0.86, s * 0.36, s * 0.3, "#e3e6ea", stroke=OUTLINE, sw=s * 0.05)
    return m


def speed_lines(x, y, s):
    return "".join(path("M%g %g h%g" % (x, y + i * s * 0.3, -s * (0.5 + 0.2 * (i % 2))), stroke="#ffffff",
                        sw=s * 0.1) for i in range(3))


def arrow_up(cx, cy, s, fill="#43b649"):
    return poly([(cx, cy - s), (cx + s * 0.8, cy), (cx + s * 0.35, cy), (cx + s * 0.35, cy + s), (cx - s * 0.35, cy + s),
                 (cx - s * 0.35, cy), (cx - s * 0.8, cy)], fill, dark(fill, 0.45), s * 0.12)


def bolt(cx, cy, s):
    return poly([(cx + s * 0.2, cy - s), (cx - s * 0.5, cy + s * 0.1), (cx - s * 0.05, cy + s * 0.1),
                 (cx - s * 0.25, cy + s), (cx + s * 0.5, cy - s * 0.15), (cx + s * 0.05, cy - s * 0.15)],
                "#fff176", "#9c6a00", s * 0.08)


def book(cx, cy, s):
    b = rect(cx - s, cy - s * 0.75, s * 2, s * 1.5, "#5b3d99", rx=s * 0.15, stroke=dark("#5b3d99", 0.4), sw=s * 0.1)
    b += rect(cx - s * 0.8, cy - s * 0.6, s * 1.55, s * 1.2, CREAM, rx=s * 0.08)
    b += path("M%g %g v%g" % (cx, cy - s * 0.6, s * 1.2), stroke=dark("#5b3d99", 0.3), sw=s * 0.08)
    b += circle(cx + s * 0.45, cy, s * 0.22, GOLD, GOLD_DARK, s * 0.06)
    return b


def medal(cx, cy, s):
    m = poly([(cx - s * 0.5, cy - s * 1.1), (cx, cy - s * 0.2), (cx + s * 0.5, cy - s * 1.1)], "#c0392b")
    m += circle(cx, cy + s * 0.25, s * 0.72, GOLD, "#7a5200", s * 0.12)
    m += poly([(cx, cy - s * 0.2), (cx + s * 0.16, cy + s * 0.12), (cx + s * 0.5, cy + s * 0.14),
               (cx + s * 0.24, cy + s * 0.36), (cx + s * 0.32, cy + s * 0.7), (cx, cy + s * 0.5),
               (cx - s * 0.32, cy + s * 0.7), (cx - s * 0.24, cy + s * 0.36), (cx - s * 0.5, cy + s * 0.14),
               (cx - s * 0.16, cy + s * 0.12)], CREAM)
    return m


def bag(cx, cy, s):
    b = path("M%g %g q%g %g %g %g h%g q%g %g %g %g Z" % (cx - s * 0.45, cy - s * 0.35, -s * 0.6, s * 0.6, -s * 0.35,
                                                          s * 1.25, s * 1.6, s * 0.25, -s * 0.65, -s * 0.35, -s * 1.25),
             "#a8481f", dark("#a8481f", 0.45), s * 0.1)
    b += rect(cx - s * 0.5, cy - s * 0.5, s, s * 0.2, "#7a3a18", rx=s * 0.08)
    b += coin(cx, cy + s * 0.35, s * 0.38)
    return b


def place(cx, cy, s):
    p = rect(cx - s, cy - s, s * 2, s * 2, "#d9b98a", rx=s * 0.35, stroke=RIM, sw=s * 0.12,
             extra=' stroke-dasharray="%g %g"' % (s * 0.4, s * 0.2))
    p += path("M%g %g h%g M%g %g v%g" % (cx - s * 0.5, cy, s, cx, cy - s * 0.5, s), stroke="#43b649", sw=s * 0.3)
    return p


PROP_TILES = {
    "gold": "#f7d9a8", "diamond": "#d9f1fb", "medal": "#ffe6b3", "book": "#e8dcff", "bag": "#f7d9a8",
    "ant": "#f2d2b8", "forever": "#ffe08a", "special": "#f8c9c0", "place": "#e9e3d6", "instant": "#fff0b3",
    "double": "#d8f5d0", "clean": "#dff3ff", "collect": "#ffe0e0", "speed": "#ffe9c7",
}


def prop_picture(pid, kind, param):
    c = PROP_TILES
    if pid == 11:
        return tile(c["gold"], coin(58, 96, 30) + coin(102, 96, 30) + coin(80, 66, 32))
    if pid == 12:
        return tile(c["diamond"], gem(80, 84, 44))
    if pid == 13:
        return tile(c["medal"], medal(80, 86, 48))
    if pid == 14:
        return tile(c["book"], book(80, 84, 44))
    if pid == 15:
        return tile(c["bag"], bag(80, 92, 52))
    if kind == 3:
        marks = "".join(poly([(52 + 20 * i, 130), (62 + 20 * i, 118), (72 + 20 * i, 130)], "#43b649", "#1f6b2e", 3)
                        for i in range(param))
        return tile(c["ant"], ant(74, 86, 46) + marks)
    if kind == 4:
        motif = {41: coin(62, 78, 28) + coin(98, 78, 28), 42: broom(82, 70, 44), 43: magnet(80, 70, 40),
                 44: ant(78, 74, 36, "#b5542a") + speed_lines(38, 56, 34)}[pid]
        return tile(c["forever"], motif + loop_ribbon(80, 128, 22))
    if kind == 5:
        if param == 1:
            return tile(c["special"], ant(56, 70, 24) + ant(104, 70, 24) + ant(80, 108, 28))
        return tile(c["special"], path("M48 56 q32 -30 64 0 l-8 70 h-48 Z", "#6a4fb3", dark("#6a4fb3", 0.4), 4)
                    + ant(80, 96, 40, "#a8481f")
                    + poly([(80, 30), (86, 44), (102, 46), (90, 56), (94, 72), (80, 64), (66, 72), (70, 56), (58, 46),
                            (74, 44)], GOLD_LIGHT, GOLD_DARK, 3))
    if kind == 10:
        return tile(c["place"], place(80, 84, 44))
    if kind == 20:
        return tile(c["instant"], coin(64, 92, 34) + coin(100, 96, 28) + bolt(104, 62, 30))
    if kind == 21:
        return tile(c["double"], coin(60, 96, 30) + coin(92, 84, 30) + arrow_up(118, 64, 24))
    if kind == 22:
        return tile(c["clean"], broom(84, 74, 50))
    if kind == 23:
        return tile(c["collect"], magnet(70, 74, 40) + coin(116, 108, 20))
    if kind == 24:
        return tile(c["speed"], ant(90, 84, 44) + speed_lines(48, 62, 40))
    return tile("#eeeeee", circle(80, 80, 30, "#cccccc"))


def time_badge():
    b = circle(32, 33, 28, "#ffffff", OUTLINE, 4)
    b += circle(32, 33, 22, "#d9f1fb")
    b += path("M32 18 V33 L43 40", stroke=OUTLINE, sw=5)
    return doc(64, 64, b)


def diamond_pack(n):
    gems = {1: [(100, 92, 44)], 2: [(76, 100, 38), (126, 96, 38)], 3: [(60, 108, 32), (140, 108, 32), (100, 80, 40)],
            4: [(50, 116, 28), (150, 116, 28), (80, 92, 32), (122, 90, 32), (100, 62, 36)]}[n]
    body = ellipse(100, 152, 80, 12, OUTLINE, extra=' opacity="0.22"')
    if n >= 3:
        body += path("M30 140 q70 -40 140 0 v10 h-140 Z", "#c4622f", dark("#c4622f", 0.45), 5)
    for x, y, s in gems:
        body += gem(x, y, s)
    return doc(200, 170, body)


def gold_pack(n):
    coins = {1: [(100, 100, 36)], 2: [(76, 108, 32), (124, 108, 32), (100, 78, 34)],
             3: [(56, 116, 28), (100, 116, 30), (144, 116, 28), (78, 88, 30), (122, 88, 30), (100, 58, 32)]}[n]
    body = ellipse(100, 152, 80, 12, OUTLINE, extra=' opacity="0.22"')
    for x, y, r in coins:
        body += coin(x, y, r)
    return doc(200, 170, body)


def status_badge(n):
    """Popular: a red ribbon with a heart; best offer: a gold ribbon with a crown."""
    fill = "#e5533d" if n == 1 else GOLD
    b = poly([(10, 10), (110, 10), (110, 110), (60, 86), (10, 110)], fill, dark(fill, 0.45), 5)
    if n == 1:
        b += path("M60 72 C30 52 36 28 52 30 C58 31 60 36 60 38 C60 36 62 31 68 30 C84 28 90 52 60 72 Z", "#ffffff")
    else:
        b += poly([(32, 66), (36, 34), (48, 48), (60, 28), (72, 48), (84, 34), (88, 66)], "#ffffff", GOLD_DARK, 3)
    return doc(120, 120, b)


def bonus_badge(n):
    """A green burst with one plus for each step of the bonus."""
    pts = []
    for i in range(24):
        r = 46 if i % 2 == 0 else 38
        a = math.pi * 2 * i / 24
        pts.append((50 + r * math.cos(a), 50 + r * math.sin(a)))
    b = poly([(round(x, 2), round(y, 2)) for x, y in pts], "#43b649", "#1f6b2e", 4)
    for i in range(n):
        x = 50 + (i - (n - 1) / 2) * 26
        b += path("M%g 50 h16 M%g 42 v16" % (x - 8, x), stroke="#ffffff", sw=6)
    return doc(100, 100, b)


PACKS = {1: ("#43b649", "#ffd25e", True), 2: ("#e5533d", "#ffd25e", True), 3: ("#4fc3f7", "#f7d9a8", False),
         4: ("#b5542a", "#7fd67f", False), 5: ("#6a4fb3", "#b3e5fc", False), 6: ("#f0b429", "#c0392b", True),
         8: ("#7fd67f", "#5aa0d6", False)}


def special_panel(ribbon, paper, accent):
    """The starter and advance packs' panel: the cream window with a big gift box in its glow."""
    w, h = 940, 1300
    b = rect(6, 14, w - 12, h - 18, dark(RIM, 0.3), rx=56)
    b += rect(6, 6, w - 12, h - 18, CREAM, rx=56, stroke=RIM, sw=10)
    b += circle(470, 300, 230, accent, extra=' opacity="0.35"')
    for i in range(12):
        a = i * math.pi / 6
        b += poly([(470, 300), (round(470 + 330 * math.cos(a), 2), round(300 + 330 * math.sin(a), 2)),
                   (round(470 + 330 * math.cos(a + 0.2), 2), round(300 + 330 * math.sin(a + 0.2), 2))], accent,
                  extra=' opacity="0.25"')
    box = side.gift_box(ribbon, paper, star=True)
    b += '<g transform="translate(330 150) scale(1.75)">' + box[box.index(">") + 1:box.rindex("</svg>")] + "</g>"
    b += rect(60, 520, 820, 400, "#fff8ea", rx=36, stroke="#d9b98a", sw=6)
    return doc(w, h, b)


def ui_sprites():
    s = {}
    s["shop_card"] = (doc(120, 120, rect(4, 10, 112, 106, dark(RIM, 0.3), rx=28) +
                          rect(4, 4, 112, 106, "#fff8ea", rx=28, stroke=RIM, sw=6) +
                          rect(14, 12, 92, 22, "#ffffff", rx=11, extra=' opacity="0.6"')), [40, 40, 40, 40])
    s["shop_section"] = (doc(120, 80, rect(2, 6, 116, 72, dark("#c4622f", 0.45), rx=24) +
                             rect(2, 2, 116, 70, "#c4622f", rx=24, stroke=dark("#c4622f", 0.45), sw=4) +
                             rect(12, 8, 96, 14, "#ffffff", rx=7, extra=' opacity="0.25"')), [30, 30, 30, 30])
    s["shop_new"] = (doc(72, 72, poly([(36, 2), (44, 20), (64, 14), (56, 32), (70, 44), (50, 48), (50, 68), (36, 56),
                                       (22, 68), (22, 48), (2, 44), (16, 32), (8, 14), (28, 20)], "#e5533d",
                                      "#8a2a1a", 3) + circle(36, 38, 12, "#ffffff")), None)
    s["shop_empty"] = (doc(200, 200, rect(20, 20, 160, 160, "#efe2cc", rx=36, stroke="#d9b98a", sw=6,
                                          extra=' stroke-dasharray="18 10"')), None)
    for name, fill, sign in (("shop_minus", "#e5533d", "M30 60 H90"), ("shop_plus", "#43b649", "M30 60 H90 M60 30 V90")):
        s[name] = (doc(120, 120, circle(60, 64, 54, dark(fill, 0.45)) + circle(60, 58, 54, fill, dark(fill, 0.45), 6)
                       + path(sign, stroke="#ffffff", sw=16)), None)
    s["shop_daily"] = (doc(210, 210, circle(105, 105, 96, "#fff0b3", GOLD, 6) +
                           "".join(poly([(105, 105), (105 + 90 * dx, 105 + 90 * dy), (105 + 90 * ex, 105 + 90 * ey)],
                                        GOLD_LIGHT, extra=' opacity="0.6"')
                                   for dx, dy, ex, ey in ((1, 0, 0.87, 0.5), (0, 1, -0.5, 0.87), (-1, 0, -0.87, -0.5),
                                                          (0, -1, 0.5, -0.87))) +
                           gem(70, 120, 30) + gem(140, 120, 30) + gem(105, 90, 38)), None)
    s["shop_taken"] = (doc(80, 80, circle(40, 40, 34, "#43b649", "#1f6b2e", 5) +
                           path("M22 42 L35 55 L58 28", stroke="#ffffff", sw=9)), None)
    return s


PROP_IDS = [11, 12, 13, 14, 15, 31, 32, 41, 42, 43, 44, 51, 52, 101, 200, 201, 210, 211, 220, 221, 230, 231, 240,
            241]
PROP_KIND = {11: (1, 0), 12: (1, 0), 13: (1, 0), 14: (1, 0), 15: (1, 0), 31: (3, 2), 32: (3, 3), 41: (4, 0),
             42: (4, 0), 43: (4, 0), 44: (4, 0), 51: (5, 1), 52: (5, 2), 101: (10, 0)}


def generate(w):
    main = os.path.join("assets", "Prefab", "UI", "MainScene")
    w.json(os.path.join(main, "BackpackView.json"), backpack_view())
    w.json(os.path.join(main, "GetPropView.json"), get_prop_view())
    w.json(os.path.join(main, "ShopSceneView.json"), shop_scene_view())
    w.json(os.path.join(main, "ShopView.json"), shop_view())
    w.json(os.path.join(main, "StageGiftView.json"), stage_gift_view())
    w.json(os.path.join("assets", "Prefab", "UI", "CommonView", "UsePropView.json"), use_prop_view())
    w.json(os.path.join("assets", "Prefab", "UI", "ViewChild", "BackpackItem.json"), backpack_item())
    tex = os.path.join("assets", "Textures", "UI")
    for pid in PROP_IDS:
        kind, param = PROP_KIND.get(pid, (pid // 10, 0))
        w.text(os.path.join(tex, "Props", "Prop_%d.svg" % pid), prop_picture(pid, kind, param))
    w.text(os.path.join(tex, "PropBadge", "time.svg"), time_badge())
    for n in range(1, 5):
        w.text(os.path.join(tex, "Diamonds", "Diamond_%d.svg" % n), diamond_pack(n))
    for n in range(1, 4):
        w.text(os.path.join(tex, "Gold", "Gold_%d.svg" % n), gold_pack(n))
    for n, (ribbon, paper, star) in sorted(PACKS.items()):
        w.text(os.path.join(tex, "ShopPacks", "Pack_%d.svg" % n), side.gift_box(ribbon, paper, star=star))
    for n in (1, 2):
        w.text(os.path.join(tex, "DiamondBuyStatus", "%d.svg" % n), status_badge(n))
    for n in (1, 2, 3):
        w.text(os.path.join(tex, "ExtAddRate", "%d.svg" % n), bonus_badge(n))
    w.text(os.path.join(tex, "ShopGiftType", "13.svg"), special_panel("#4fc3f7", "#e5533d", GEM_LIGHT))
    w.text(os.path.join(tex, "ShopGiftType", "14.svg"), special_panel("#ffd25e", "#6a4fb3", GOLD_LIGHT))
    for name, (body, border) in sorted(ui_sprites().items()):
        w.picture(os.path.join(tex, name), body, border)


OWNED = [("assets/Prefab/UI/MainScene", n) for n in
         ("BackpackView.json", "GetPropView.json", "ShopSceneView.json", "ShopView.json", "StageGiftView.json")] + [
    ("assets/Prefab/UI/CommonView", "UsePropView.json"), ("assets/Prefab/UI/ViewChild", "BackpackItem.json"),
    ("assets/Textures/UI/Props", "*.svg"), ("assets/Textures/UI/PropBadge", "*.svg"),
    ("assets/Textures/UI/Diamonds", "*.svg"), ("assets/Textures/UI/Gold", "*.svg"),
    ("assets/Textures/UI/ShopPacks", "*.svg"), ("assets/Textures/UI/DiamondBuyStatus", "*.svg"),
    ("assets/Textures/UI/ExtAddRate", "*.svg"), ("assets/Textures/UI/ShopGiftType", "1[34].svg"),
    ("assets/Textures/UI", "shop_*")]


def check():
    return artkit.check("shopart", generate, OWNED)


def main():
    return artkit.main("shopart", __doc__, generate, OWNED)


if __name__ == "__main__":
    sys.exit(main())
