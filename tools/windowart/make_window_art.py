#!/usr/bin/env python3
"""Writes the templates and pictures of the main road's feature windows:

- assets/Prefab/UI/MainScene/{HouseUpgradeView,UpgradeRewardView,OutLineRewardView,TreasureChestView,
  RandomEventView,HouseResearchView,BuildSelectView,CanDigHouseTipView}.json and assets/Prefab/UI/CommonView/NoEnougyResView.json
- assets/Textures/UI/HouseUpgradeType/0..3.svg      the four upgrade tracks
- assets/Textures/UI/AnimalType/*.svg               the room types (by number and by the tables' icon names)
- assets/Textures/UI/NoEnougyResType/0..2.svg       gold, diamonds, medals
- assets/Textures/UI/win_*.svg                      rows, cells, bars, marks, the chest, the random events' scenes
- assets/Textures/UI/RandonEventTitle/*.svg         the random events' title pictures (by the events' Title)

    python3 tools/windowart/make_window_art.py [--out DIR | --check]

With --check a fresh run is compared with the committed files. Standard library only; the output is byte for
byte the same on every run.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # a check run leaves nothing in the source tree
sys.path.insert(0, os.path.join(HERE, ".."))

from artkit import artkit  # noqa: E402
from artkit.artkit import REPO, Writer, button, image, rt, stretch, text, ui, vec  # noqa: E402,F401

OUTLINE = "#3a1c0c"
CREAM = "#fff3dc"


# --- template helpers ---

def view_comp(kind, scene="Main", layer="UILT_DialogView", anim_go="BG"):
    return {"type": kind, "UISceneType": scene, "UIContainer": "UICT_Center", "UILayer": layer,
            "UIAnim": "UIAT_Center", "UIAnimGo": anim_go}


def mask():
    return ui("Mask", stretch(), comps=[image(color="#00000099", raycast=True)])


def panel(name, size, children, pos=(0, 0)):
    return ui(name, rt(size, pos), comps=[image("Textures/UI/ui_panel", imageType="Sliced", raycast=True)],
              children=children)


def ribbon(name, y, text_name="Text", width=640):
    return ui(name, rt((width, 130), (0, y)), comps=[image("Textures/UI/ui_ribbon", imageType="Sliced")],
              children=[ui(text_name, rt((width - 80, 100), (0, 8)),
                           comps=[text(50, "#ffffff", fontStyle="Bold", resizeTextForBestFit=True, resizeTextMinSize=24,
                                       resizeTextMaxSize=50)])])


def close_button(name, pos):
    return ui(name, rt((110, 110), pos), comps=[image("Textures/UI/ui_btn_close", raycast=True), button()])


def colored_button(name, size, pos, colour, children=None, active=None):
    return ui(name, rt(size, pos), comps=[image("Textures/UI/ui_btn_" + colour, imageType="Sliced", raycast=True),
                                          button()], children=children, active=active)


def link_button(name, size, pos, size_font=36):
    # A text-only button: the label is the button's own graphic.
    return ui(name, rt(size, pos), comps=[text(size_font, "#7a5a3a", raycastTarget=True), button()])


def controller(params, states, default, transitions):
    return {"parameters": params, "clips": [{"name": s, "length": 1.0, "loop": True} for s in states],
            "states": [{"name": s, "clip": s} for s in states], "defaultState": default,
            "transitions": transitions}


def anim_controller():
    return controller([{"name": "AnimType", "type": "Int", "default": 0},
                       {"name": "PlayAnim", "type": "Bool", "default": 0}], ["Idle", "Play"], "Idle",
                      [{"from": "Any", "to": "Play", "conditions": [{"parameter": "PlayAnim", "mode": "If",
                                                                      "threshold": 0}]},
                       {"from": "Play", "to": "Idle", "conditions": [{"parameter": "PlayAnim", "mode": "IfNot",
                                                                       "threshold": 0}]}])


# --- the windows ---

def upgrade_row():
    return ui("Item", rt((900, 230)), comps=[image("Textures/UI/win_row", imageType="Sliced")], active=False, children=[
        ui("img_Icon", rt((150, 150), (-355, 10)), comps=[image(preserveAspect=True)]),
        ui("text_Name", rt((300, 56), (-105, 70)), comps=[text(40, align="MiddleLeft", fontStyle="Bold",
                                                                 resizeTextForBestFit=True, resizeTextMinSize=22,
                                                                 resizeTextMaxSize=40)]),
        ui("text_Level", rt((150, 50), (140, 70)), comps=[text(32, "#8a5a2b", align="MiddleLeft")]),
        ui("text_Description", rt((440, 44), (-35, 24)), comps=[text(28, "#7a5a3a", align="MiddleLeft")]),
        ui("Slider", rt((440, 50), (-35, -45)), comps=[image("Textures/UI/win_bar_bg", imageType="Sliced")], children=[
            ui("Value", rt((440, 50), (-220, 0), pivot=(0, 0.5)),
               comps=[image("Textures/UI/win_bar_fill", imageType="Sliced")]),
            ui("Text", rt((430, 50)), comps=[text(30, "#ffffff", fontStyle="Bold")]),
        ]),
        ui("Full", rt((150, 150), (320, 0)), comps=[image("Textures/UI/win_full")]),
        colored_button("btn_Price", (230, 110), (-135, -20), "green", children=[
            ui("Price", rt((52, 52), (-78, 0)), comps=[image("Textures/UI/icon_gold")]),
            ui("Text", rt((160, 80), (24, 2)), comps=[text(36, "#ffffff", fontStyle="Bold",
                                                            resizeTextForBestFit=True, resizeTextMinSize=20,
                                                            resizeTextMaxSize=36)]),
        ]) | {"transform": rt((230, 110), (-135, -20), (1, 0.5), (1, 0.5))},
        colored_button("btn_Ad", (230, 110), (-135, -20), "yellow", active=False, children=[
            ui("Icon", rt((60, 48), (-70, 0)), comps=[image("Textures/UI/win_ad")]),
            ui("Text", rt((140, 80), (30, 2)), comps=[text(36, OUTLINE, fontStyle="Bold")]),
        ]) | {"transform": rt((230, 110), (-135, -20), (1, 0.5), (1, 0.5))},
        ui("Arrow", rt((56, 56), (-70, 70), (1, 0.5), (1, 0.5)), comps=[image("Textures/UI/win_arrow")]),
    ])


def house_upgrade_view():
    grid = ui("Grid", rt((900, 0), (0, 0), (0.5, 1), (0.5, 1), (0.5, 1)),
              comps=[{"type": "VerticalLayoutGroup", "spacing": 20, "childAlignment": "UpperCenter",
                      "childControlWidth": False, "childControlHeight": False, "childForceExpandWidth": False,
                      "childForceExpandHeight": False, "padding": [0, 0, 6, 6]},
                     {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}],
              children=[upgrade_row()])
    scroll = ui("Scroll", rt((920, 1000), (0, -40)),
                comps=[image(color="#ffffff00", raycast=True), {"type": "Mask", "showMaskGraphic": False},
                       {"type": "ScrollRect", "content": "Grid", "horizontal": False, "vertical": True,
                        "movementType": "Elastic"}], children=[grid])
    # One line: the label ends where the value starts, whatever the glyphs' real widths (the window sizes both
    # boxes by the estimate).
    bottom = ui("Bottom", rt((520, 56), (0, -97.5), (0.5, 0.12), (0.5, 0.12)),
                comps=[text(34, "#8a5a2b", align="MiddleRight", horizontalOverflow="Overflow")], children=[
                    ui("Value", rt((140, 56), (520, 0), (0, 0.5), (0, 0.5), (0, 0.5)),
                       comps=[text(38, "#c0392b", align="MiddleLeft", fontStyle="Bold", horizontalOverflow="Overflow")])])
    bg = panel("BG", (1000, 1560), [
        ribbon("Title", 720),
        close_button("btn_Exit", (450, 720)),
        ui("Value", rt((520, 84), (0, 590)), comps=[image("Textures/UI/win_pill", imageType="Sliced")],
           children=[ui("Text", rt((500, 80)), comps=[text(44, "#ffd25e", fontStyle="Bold")])]),
        ui("Left", rt((110, 110), (-380, 590)), comps=[image("Textures/UI/win_step_left", raycast=True), button()]),
        ui("Right", rt((110, 110), (380, 590)), comps=[image("Textures/UI/win_step_right", raycast=True), button()]),
        scroll,
        bottom,
    ])
    return ui("HouseUpgradeView", stretch(), comps=[view_comp("HouseUpgradeView")], children=[mask(), bg])


def reward_view(kind, icon):
    bg = panel("BG", (880, 1000), [
        ribbon("Title", 450),
        close_button("Exit", (390, 450)),
        ui("Shine", rt((620, 620), (0, 110)), comps=[image("Textures/UI/win_shine")]),
        ui("Icon", rt((360, 300), (0, 110)), comps=[image(icon, preserveAspect=True)], children=[
            ui("Text", rt((700, 100), (0, -210)), comps=[text(72, "#f0b429", fontStyle="Bold")])]),
        colored_button("OK", (500, 140), (0, -270), "yellow", children=[
            ui("Icon", rt((76, 60), (-190, 0)), comps=[image("Textures/UI/win_ad")]),
            ui("Text", rt((380, 110), (30, 4)), comps=[text(40, OUTLINE, fontStyle="Bold", resizeTextForBestFit=True,
                                                            resizeTextMinSize=22, resizeTextMaxSize=40)])]),
        link_button("Cancel", (420, 80), (0, -410)),
    ])
    return ui(kind, stretch(), comps=[view_comp(kind)], children=[mask(), bg])


def treasure_view():
    bg = panel("BG", (880, 1000), [
        ribbon("Title", 450),
        close_button("Exit", (390, 450)),
        ui("Shine", rt((620, 620), (0, 110)), comps=[image("Textures/UI/win_shine")]),
        ui("Icon", rt((340, 300), (0, 120)), comps=[image("Textures/UI/win_chest", preserveAspect=True)]),
        ui("Num", rt((700, 100), (0, -110)), comps=[text(72, "#f0b429", fontStyle="Bold")]),
        colored_button("OK", (500, 140), (0, -270), "yellow", children=[
            ui("Ad", rt((500, 140)), children=[
                ui("Icon", rt((76, 60), (-190, 0)), comps=[image("Textures/UI/win_ad")]),
                ui("Text", rt((380, 110), (30, 4)), comps=[text(44, OUTLINE, fontStyle="Bold")])]),
            ui("NotAd", rt((500, 140)), children=[
                ui("Text", rt((460, 110), (0, 4)), comps=[text(44, OUTLINE, fontStyle="Bold")])]),
        ]),
        link_button("Cancel", (420, 80), (0, -410)),
    ])
    return ui("TreasureChestView", stretch(), comps=[view_comp("TreasureChestView")], children=[mask(), bg])


# The research cells: two whole rows show in the list (1180 high) before it scrolls.
CELL_H = 560


def research_cell():
    return ui("Item", rt((440, CELL_H)), comps=[image("Textures/UI/win_cell", imageType="Sliced", raycast=True),
                                             {"type": "Toggle", "graphic": "Selected", "isOn": False},
                                             {"type": "HouseResearchViewItem"}], active=False, children=[
        ui("Selected", rt((452, CELL_H + 12)), comps=[image("Textures/UI/win_cell_on", imageType="Sliced")]),
        ui("Icon", rt((220, 180), (0, 160)), comps=[image(preserveAspect=True)]),
        ui("AnimalPlayAnim", rt((100, 100), (140, 220)), comps=[{"type": "Animator", "controller": anim_controller()}]),
        ui("Type", rt((400, 60), (0, 40)), children=[ui("Text", rt((400, 60)), comps=[text(40, fontStyle="Bold")])]),
        ui("Info", rt((400, 90), (0, -30)), comps=[text(26, "#7a5a3a", lineSpacing=1.0)]),
        ui("Addition", rt((400, 60), (0, -105)), comps=[text(28, "#5e3b22", supportRichText=True)]),
        ui("Unlock", rt((64, 64), (-170, 235)), comps=[image("Textures/UI/win_unlock")]),
        ui("Lock", rt((64, 64), (-170, 235)), comps=[image("Textures/UI/win_lock")], active=False),
        colored_button("GoldDevelop", (340, 120), (0, -210), "green", children=[
            ui("Text", rt((300, 50), (0, 22)), comps=[text(32, "#ffffff", fontStyle="Bold")]),
            ui("PriceIcon", rt((44, 44), (-70, -22)), comps=[image("Textures/UI/icon_gold")]),
            ui("Price", rt((200, 44), (62, -22)), comps=[text(32, "#ffffff", align="MiddleLeft")])]),
        colored_button("DiamondDevelop", (340, 120), (0, -210), "yellow", children=[
            ui("Text", rt((300, 50), (0, 22)), comps=[text(32, OUTLINE, fontStyle="Bold")]),
            ui("PriceIcon", rt((44, 44), (-70, -22)), comps=[image("Textures/UI/icon_diamond")]),
            ui("Price", rt((200, 44), (62, -22)), comps=[text(32, OUTLINE, align="MiddleLeft")])]),
        ui("Developed", rt((340, 100), (0, -210)), comps=[image("Textures/UI/win_pill", imageType="Sliced")],
           children=[ui("Text", rt((320, 90)), comps=[text(34, "#7fd67f", fontStyle="Bold")])]),
    ])


def research_view():
    coming = ui("Comming", rt((440, CELL_H)), comps=[image("Textures/UI/win_cell_soon", imageType="Sliced")], children=[
        ui("Icon", rt((180, 180), (0, 120)), comps=[image("Textures/UI/win_soon")]),
        ui("Comming", rt((400, 70), (0, -60)), comps=[text(40, "#8a5a2b", fontStyle="Bold")]),
        ui("Unknow", rt((400, 60), (0, -140)), comps=[text(30, "#a07a55")]),
    ])
    grid = ui("Grid", rt((920, 0), (0, 0), (0.5, 1), (0.5, 1), (0.5, 1)),
              comps=[{"type": "GridLayoutGroup", "cellSize": [440, CELL_H], "spacing": [24, 24],
                      "constraint": "FixedColumnCount", "constraintCount": 2, "childAlignment": "UpperCenter",
                      "padding": [0, 0, 8, 8]},
                     {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}],
              children=[research_cell(), coming])
    house = ui("House", rt((940, 1180), (0, 40)),
               comps=[image(color="#ffffff00", raycast=True), {"type": "Mask", "showMaskGraphic": False},
                      {"type": "ScrollRect", "content": "Grid", "horizontal": False, "vertical": True,
                       "movementType": "Elastic"}], children=[grid])
    confirm = colored_button("btn_HouseConfirm", (420, 130), (0, -650), "green", children=[
        ui("Icon", rt((90, 90)), comps=[image("Textures/UI/win_check")])])
    inner = panel("BG", (1000, 1600), [
        ui("Title", rt((640, 130), (0, 740)), comps=[image("Textures/UI/ui_ribbon", imageType="Sliced")],
           children=[ui("text_HouseLabel", rt((560, 100), (0, 8)), comps=[text(50, "#ffffff", fontStyle="Bold")])]),
        close_button("Exit", (450, 740)),
        ui("go_HousePanel", rt((1000, 1600)), children=[house, confirm]),
    ])
    info = ui("Info", rt((1000, 1600)), children=[inner])
    root_bg = ui("BG", rt((1000, 1600)), children=[info])
    return ui("HouseResearchView", stretch(), comps=[view_comp("HouseResearchView")], children=[mask(), root_bg])


def build_select_view():
    cell = ui("HouseTypeItem", rt((820, 170)), comps=[image("Textures/UI/win_row", imageType="Sliced", raycast=True),
                                                      button(), {"type": "HouseTypeItemHandler"}], children=[
        ui("Img_Choosed", rt((836, 186)), comps=[image("Textures/UI/win_cell_on", imageType="Sliced")]),
        ui("Img_HouseType", rt((140, 120), (-320, 0)), comps=[image(preserveAspect=True)]),
        ui("Title", rt((400, 70), (-40, 0)), children=[
            ui("Txt_HouseName", rt((400, 70)), comps=[text(42, align="MiddleLeft", fontStyle="Bold")])]),
        ui("Pieceinfo", rt((220, 60), (290, 0)), active=False, children=[
            ui("Img_GoldType", rt((48, 48), (-80, 0)), comps=[image()]),
            ui("Txt_BuildPiece", rt((160, 60), (30, 0)), comps=[text(34, align="MiddleLeft")])]),
        ui("AnimalPlayAnim", rt((100, 100), (300, 0)), comps=[{"type": "Animator", "controller": anim_controller()}]),
    ])
    content = ui("Content", rt((820, 0), (0, 0), (0.5, 1), (0.5, 1), (0.5, 1)),
                 comps=[{"type": "VerticalLayoutGroup", "spacing": 18, "childAlignment": "UpperCenter",
                         "childControlWidth": False, "childControlHeight": False, "childForceExpandWidth": False,
                         "childForceExpandHeight": False, "padding": [0, 0, 6, 6]},
                        {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}])
    bar = ui("Scrollbar", rt((16, 900), (430, 0)), comps=[image("Textures/UI/win_bar_bg", imageType="Sliced"),
                                                          {"type": "Scrollbar", "handleRect": "Handle",
                                                           "direction": "BottomToTop"}], children=[
        ui("Handle", stretch(), comps=[image("Textures/UI/win_bar_fill", imageType="Sliced")])])
    view = ui("ContentView", rt((880, 900), (0, 10)),
              comps=[image(color="#ffffff00", raycast=True), {"type": "Mask", "showMaskGraphic": False},
                     {"type": "ScrollRect", "content": "Content", "verticalScrollbar": "Scrollbar",
                      "horizontal": False, "vertical": True, "movementType": "Elastic"}],
              children=[content, bar, ui("ItemPfb", rt((0, 0)), children=[cell])])
    anim = panel("AnimGo", (960, 1300), [
        ui("Title", rt((640, 130), (0, 590)), comps=[image("Textures/UI/ui_ribbon", imageType="Sliced")],
           children=[ui("Txt_TitleName", rt((560, 100), (0, 8)), comps=[text(50, "#ffffff", fontStyle="Bold")])]),
        view,
        colored_button("Btn_Confirm", (420, 130), (0, -540), "green", children=[
            ui("Txt_ConfirmName", rt((380, 110), (0, 4)), comps=[text(44, "#ffffff", fontStyle="Bold")])]),
        close_button("Btn_Close", (430, 590)),
    ])
    return ui("BuildSelectView", stretch(), comps=[view_comp("BuildSelectView", anim_go="AnimGo")],
              children=[mask(), anim])


def tip_view():
    unlock = controller([{"name": "Unlock", "type": "Trigger", "default": 0}], ["Idle", "Unlock"], "Idle",
                        [{"from": "Any", "to": "Unlock", "conditions": [{"parameter": "Unlock", "mode": "If",
                                                                          "threshold": 0}]}])
    anim = panel("AnimGo", (860, 860), [
        ui("TitleBG", rt((640, 130), (0, 380)), comps=[image("Textures/UI/ui_ribbon", imageType="Sliced")],
           children=[ui("Txt_Title", rt((580, 100), (0, 8)), comps=[text(44, "#ffffff", fontStyle="Bold",
                                                                         resizeTextForBestFit=True,
                                                                         resizeTextMinSize=24,
                                                                         resizeTextMaxSize=44)])]),
        close_button("Btn_Exit", (380, 380)),
        ui("Content", rt((420, 340), (0, 110)), comps=[image("Textures/UI/win_newroom", preserveAspect=True),
                                                        {"type": "Animator", "controller": unlock}]),
        ui("Describe", rt((720, 110), (0, -130)), children=[
            ui("Txt_Desc", rt((720, 110)), comps=[text(40, "#5e3b22")])]),
        colored_button("Btn_Ok", (360, 130), (0, -300), "green", children=[
            ui("Icon", rt((80, 80)), comps=[image("Textures/UI/win_check")])]),
    ])
    return ui("CanDigHouseTipView", stretch(), comps=[view_comp("CanDigHouseTipView", anim_go="AnimGo")],
              children=[mask(), anim])


def no_res_view():
    anim = panel("AnimGo", (820, 800), [
        ui("Img_TitleIcon", rt((200, 200), (0, 250)), comps=[image(preserveAspect=True)]),
        ui("Tip_1", rt((700, 80), (0, 60)), children=[ui("Txt_Tip_1", rt((700, 80)), comps=[text(48, fontStyle="Bold")])]),
        ui("Tip_2", rt((700, 70), (0, -40)), children=[ui("Txt_Tip_2", rt((700, 70)), comps=[text(36, "#7a5a3a")])]),
        close_button("Btn_Close", (360, 350)),
        colored_button("Btn_Ok", (360, 130), (0, -250), "green", children=[
            ui("Icon", rt((84, 84)), comps=[image("Textures/UI/win_shop")])]),
    ])
    return ui("NoEnougyResView", stretch(), comps=[view_comp("NoEnougyResView", scene="All",
                                                             layer="UILT_ComDialogView", anim_go="AnimGo")],
              children=[mask(), anim])


def random_event_view():
    # The title picture sits on the good-event or bad-event scene; the story below it, then the ad
    # button and the plain choice.
    bg = panel("BG", (880, 1060), [
        close_button("Exit", (390, 480)),
        ui("Icon", rt((640, 360), (0, 250)), children=[
            ui("Buff", rt((640, 360)), comps=[image("Textures/UI/win_event_buff")]),
            ui("Debuff", rt((640, 360)), comps=[image("Textures/UI/win_event_debuff")], active=False),
            ui("Text", rt((240, 240)), comps=[image(preserveAspect=True)]),
        ]),
        ui("Info", rt((760, 230), (0, -90)), comps=[text(38, "#5e3b22", align="MiddleLeft", supportRichText=True,
                                                          resizeTextForBestFit=True, resizeTextMinSize=24,
                                                          resizeTextMaxSize=38)]),
        colored_button("OK", (520, 140), (0, -300), "yellow", children=[
            ui("Icon", rt((76, 60), (-200, 0)), comps=[image("Textures/UI/win_ad")]),
            ui("Text", rt((390, 110), (34, 4)), comps=[text(40, OUTLINE, fontStyle="Bold", resizeTextForBestFit=True,
                                                            resizeTextMinSize=22, resizeTextMaxSize=40)])]),
        link_button("Cancel", (420, 80), (0, -440)),
    ])
    return ui("RandomEventView", stretch(), comps=[view_comp("RandomEventView")], children=[mask(), bg])


# --- pictures ---

def svg(w, h, body):
    return artkit.svg_doc(w, h, body, newline=True)


def coin(cx, cy, r):
    return ('  <circle cx="%g" cy="%g" r="%g" fill="#9c6a00"/>\n  <circle cx="%g" cy="%g" r="%g" fill="#f0b429" '
            'stroke="#7a5200" stroke-width="%g"/>\n  <circle cx="%g" cy="%g" r="%g" fill="#ffd25e"/>\n'
            % (cx, cy + r * 0.12, r, cx, cy, r, r * 0.12, cx, cy, r * 0.62))


def gem(cx, cy, s):
    pts = [(cx - s, cy - s * 0.3), (cx - s * 0.5, cy - s), (cx + s * 0.5, cy - s), (cx + s, cy - s * 0.3),
           (cx, cy + s)]
    d = " ".join("%g,%g" % p for p in pts)
    return ('  <polygon points="%s" fill="#4fc3f7" stroke="#1d6f99" stroke-width="%g" stroke-linejoin="round"/>\n'
            '  <polygon points="%g,%g %g,%g %g,%g" fill="#b3e5fc"/>\n'
            % (d, s * 0.12, cx - s * 0.5, cy - s * 0.3, cx, cy - s * 0.9, cx + s * 0.1, cy - s * 0.3))


def track_icons():
    base = '  <rect x="6" y="6" width="116" height="116" rx="28" fill="%s" stroke="%s" stroke-width="6"/>\n'
    icons = {}
    # 0: level (a room with an up arrow)
    icons["0"] = svg(128, 128, base % ("#f7d9a8", "#8a5a2b") +
                     '  <path d="M30 92 L30 56 L64 32 L98 56 L98 92 Z" fill="#c4622f" stroke="#3a1c0c" stroke-width="5" '
                     'stroke-linejoin="round"/>\n  <rect x="54" y="66" width="20" height="26" rx="4" fill="#5e3b22"/>\n'
                     '  <path d="M92 30 L108 48 L98 48 L98 62 L86 62 L86 48 L76 48 Z" fill="#43b649" stroke="#1f6b2e" '
                     'stroke-width="4" stroke-linejoin="round"/>\n')
    # 1: rent time (an hourglass)
    icons["1"] = svg(128, 128, base % ("#d9ecff", "#3d6a99") +
                     '  <path d="M38 24 H90 V34 C90 52 72 58 72 64 C72 70 90 76 90 94 V104 H38 V94 C38 76 56 70 56 64 '
                     'C56 58 38 52 38 34 Z" fill="#fff3dc" stroke="#3a1c0c" stroke-width="5" stroke-linejoin="round"/>\n'
                     '  <path d="M46 96 C50 84 60 80 64 76 C68 80 78 84 82 96 Z" fill="#f0b429"/>\n'
                     '  <path d="M50 36 H78 C76 46 68 52 64 56 C60 52 52 46 50 36 Z" fill="#f0b429"/>\n')
    # 2: diamond chance (a gem with a percent ring)
    icons["2"] = svg(128, 128, base % ("#e3f6fd", "#1d6f99") +
                     '  <circle cx="64" cy="64" r="44" fill="none" stroke="#4fc3f7" stroke-width="8" '
                     'stroke-dasharray="200 80"/>\n' + gem(64, 66, 28))
    # 3: diamond limit (a stack of gems)
    icons["3"] = svg(128, 128, base % ("#efe6ff", "#5b3d99") + gem(44, 78, 22) + gem(84, 78, 22) + gem(64, 46, 24))
    return icons


ROOM_COLOURS = ["#c4622f", "#e59a3a", "#5aa0d6", "#8bc34a", "#d46a9f", "#7e57c2", "#26a69a", "#ef5350",
                "#8d6e63", "#ffb300", "#42a5f5", "#ab47bc", "#66bb6a", "#ec407a", "#29b6f6"]


def room_type_icon(t):
    c = ROOM_COLOURS[t % len(ROOM_COLOURS)]
    marks = [
        '<circle cx="80" cy="70" r="12" fill="#fff3dc"/>',
        '<rect x="66" y="58" width="28" height="22" rx="6" fill="#fff3dc"/>',
        '<path d="M68 82 L80 56 L92 82 Z" fill="#fff3dc"/>',
        '<path d="M70 60 L90 60 L80 84 Z" fill="#fff3dc"/>',
        '<path d="M80 56 L84 66 L94 67 L86 73 L89 83 L80 77 L71 83 L74 73 L66 67 L76 66 Z" fill="#fff3dc"/>',
    ]
    mark = marks[t % len(marks)]
    notes = '' if t < 5 else '<circle cx="52" cy="%d" r="6" fill="#fff3dc" opacity="0.8"/>' % (60 + (t % 3) * 8)
    body = ('  <ellipse cx="80" cy="124" rx="58" ry="10" fill="#3a1c0c" opacity="0.25"/>\n'
            '  <path d="M24 118 L24 64 C24 34 50 18 80 18 C110 18 136 34 136 64 L136 118 Z" fill="%s" stroke="#3a1c0c" '
            'stroke-width="6" stroke-linejoin="round"/>\n'
            '  <path d="M38 118 L38 70 C38 48 56 34 80 34 C104 34 122 48 122 70 L122 118 Z" fill="#fff3dc" opacity="0.25"/>\n'
            '  <rect x="24" y="108" width="112" height="12" fill="#5e3b22"/>\n  %s\n  %s\n' % (c, mark, notes))
    return svg(160, 140, body)


def res_icons():
    return {"0": svg(160, 160, coin(80, 76, 56)), "1": svg(160, 160, gem(80, 84, 58)),
            "2": svg(160, 160, '  <path d="M52 20 L80 60 L108 20 Z" fill="#c0392b"/>\n'
                               '  <circle cx="80" cy="98" r="46" fill="#f0b429" stroke="#7a5200" stroke-width="7"/>\n'
                               '  <path d="M80 70 L88 90 L108 91 L92 104 L98 124 L80 112 L62 124 L68 104 L52 91 L72 90 Z" '
                               'fill="#fff3dc"/>\n')}


def ui_sprites():
    s = {}
    s["win_row"] = (svg(120, 120, '  <rect x="4" y="8" width="112" height="108" rx="26" fill="#d9b98a"/>\n'
                                  '  <rect x="4" y="4" width="112" height="106" rx="26" fill="#fff8ea" stroke="#b98550" '
                                  'stroke-width="5"/>\n'), [36, 36, 36, 36])
    s["win_cell"] = (svg(120, 120, '  <rect x="4" y="8" width="112" height="108" rx="28" fill="#d9b98a"/>\n'
                                   '  <rect x="4" y="4" width="112" height="106" rx="28" fill="#fff8ea" stroke="#b98550" '
                                   'stroke-width="5"/>\n  <rect x="16" y="14" width="88" height="40" rx="18" '
                                   'fill="#f7e6c8"/>\n'), [40, 40, 40, 40])
    s["win_cell_on"] = (svg(120, 120, '  <rect x="5" y="5" width="110" height="110" rx="30" fill="none" '
                                      'stroke="#43b649" stroke-width="10"/>\n'), [40, 40, 40, 40])
    s["win_cell_soon"] = (svg(120, 120, '  <rect x="4" y="4" width="112" height="112" rx="28" fill="#efe2cc" '
                                        'stroke="#b98550" stroke-width="5" stroke-dasharray="14 8"/>\n'), [40, 40, 40, 40])
    s["win_bar_bg"] = (svg(80, 40, '  <rect x="2" y="2" width="76" height="36" rx="18" fill="#5e3b22" '
                                   'stroke="#3a1c0c" stroke-width="3"/>\n'), [18, 18, 18, 18])
    s["win_bar_fill"] = (svg(80, 40, '  <rect x="2" y="2" width="76" height="36" rx="18" fill="#f0b429"/>\n'
                                     '  <rect x="8" y="6" width="64" height="10" rx="5" fill="#ffd25e"/>\n'),
                         [18, 18, 18, 18])
    s["win_pill"] = (svg(120, 60, '  <rect x="2" y="2" width="116" height="56" rx="28" fill="#5e3b22" '
                                  'stroke="#3a1c0c" stroke-width="3"/>\n'), [28, 28, 28, 28])
    s["win_full"] = (svg(120, 120, '  <circle cx="60" cy="60" r="52" fill="#43b649" stroke="#1f6b2e" stroke-width="6"/>\n'
                                   '  <path d="M60 22 L70 46 L96 48 L76 64 L82 90 L60 76 L38 90 L44 64 L24 48 L50 46 Z" '
                                   'fill="#ffd25e" stroke="#7a5200" stroke-width="3" stroke-linejoin="round"/>\n'), None)
    s["win_arrow"] = (svg(64, 64, '  <path d="M20 6 H44 V30 H58 L32 58 L6 30 H20 Z" fill="#43b649" stroke="#1f6b2e" '
                                  'stroke-width="4" stroke-linejoin="round"/>\n'), None)
    s["win_ad"] = (svg(80, 64, '  <rect x="4" y="8" width="56" height="48" rx="10" fill="#ffffff" stroke="#3a1c0c" '
                               'stroke-width="5"/>\n  <path d="M24 20 L44 32 L24 44 Z" fill="#c0392b"/>\n'
                               '  <path d="M60 24 L76 14 L76 50 L60 40 Z" fill="#3a1c0c"/>\n'), None)
    s["win_step_left"] = (svg(110, 110, '  <circle cx="55" cy="58" r="48" fill="#9c6a00"/>\n'
                                        '  <circle cx="55" cy="54" r="48" fill="#f0b429" stroke="#7a5200" stroke-width="5"/>\n'
                                        '  <path d="M66 28 L38 54 L66 80" fill="none" stroke="#3a1c0c" stroke-width="12" '
                                        'stroke-linecap="round" stroke-linejoin="round"/>\n'), None)
    s["win_step_right"] = (svg(110, 110, '  <circle cx="55" cy="58" r="48" fill="#9c6a00"/>\n'
                                         '  <circle cx="55" cy="54" r="48" fill="#f0b429" stroke="#7a5200" stroke-width="5"/>\n'
                                         '  <path d="M44 28 L72 54 L44 80" fill="none" stroke="#3a1c0c" stroke-width="12" '
                                         'stroke-linecap="round" stroke-linejoin="round"/>\n'), None)
    rays = "".join('  <path d="M160 160 L%g %g L%g %g Z" fill="#ffd25e" opacity="0.35"/>\n'
                   % (160 + 160 * __import__("math").cos(a), 160 + 160 * __import__("math").sin(a),
                      160 + 160 * __import__("math").cos(a + 0.22), 160 + 160 * __import__("math").sin(a + 0.22))
                   for a in [i * 0.5236 for i in range(12)])
    s["win_shine"] = (svg(320, 320, rays + '  <circle cx="160" cy="160" r="90" fill="#fff3dc" opacity="0.5"/>\n'), None)
    s["win_coins"] = (svg(240, 200, '  <ellipse cx="120" cy="178" rx="96" ry="14" fill="#3a1c0c" opacity="0.25"/>\n' +
                          coin(70, 132, 44) + coin(170, 132, 44) + coin(120, 110, 50) + coin(96, 60, 40) +
                          coin(150, 52, 36)), None)
    s["win_clock_coins"] = (svg(240, 200, '  <ellipse cx="120" cy="178" rx="96" ry="14" fill="#3a1c0c" opacity="0.25"/>\n'
                                '  <circle cx="92" cy="86" r="70" fill="#fff3dc" stroke="#3a1c0c" stroke-width="7"/>\n'
                                '  <path d="M92 40 V86 L124 102" fill="none" stroke="#3a1c0c" stroke-width="9" '
                                'stroke-linecap="round"/>\n' + coin(168, 140, 40) + coin(130, 150, 34)), None)
    s["win_chest"] = (svg(240, 210, '  <ellipse cx="120" cy="196" rx="100" ry="12" fill="#3a1c0c" opacity="0.25"/>\n'
                                    '  <rect x="24" y="92" width="192" height="100" rx="14" fill="#a8481f" stroke="#3a1c0c" '
                                    'stroke-width="7"/>\n  <path d="M24 96 C24 30 216 30 216 96 Z" fill="#c4622f" '
                                    'stroke="#3a1c0c" stroke-width="7" stroke-linejoin="round"/>\n'
                                    '  <rect x="24" y="88" width="192" height="18" fill="#f0b429" stroke="#7a5200" '
                                    'stroke-width="4"/>\n  <rect x="104" y="80" width="32" height="44" rx="6" '
                                    'fill="#ffd25e" stroke="#7a5200" stroke-width="4"/>\n'
                                    '  <circle cx="120" cy="104" r="5" fill="#3a1c0c"/>\n'), None)
    s["win_unlock"] = (svg(64, 64, '  <circle cx="32" cy="32" r="28" fill="#43b649" stroke="#1f6b2e" stroke-width="4"/>\n'
                                   '  <path d="M18 32 L28 42 L46 22" fill="none" stroke="#ffffff" stroke-width="7" '
                                   'stroke-linecap="round" stroke-linejoin="round"/>\n'), None)
    s["win_lock"] = (svg(64, 64, '  <rect x="12" y="28" width="40" height="30" rx="6" fill="#8a8f98" stroke="#3a1c0c" '
                                 'stroke-width="4"/>\n  <path d="M20 28 V20 C20 8 44 8 44 20 V28" fill="none" '
                                 'stroke="#3a1c0c" stroke-width="5"/>\n'), None)
    s["win_check"] = (svg(80, 80, '  <path d="M14 42 L32 60 L66 20" fill="none" stroke="#ffffff" stroke-width="12" '
                                  'stroke-linecap="round" stroke-linejoin="round"/>\n'), None)
    s["win_shop"] = (svg(90, 90, '  <path d="M10 18 H22 L32 62 H74 L82 30 H26" fill="none" stroke="#ffffff" '
                                 'stroke-width="8" stroke-linejoin="round" stroke-linecap="round"/>\n'
                                 '  <circle cx="38" cy="76" r="7" fill="#ffffff"/>\n  <circle cx="68" cy="76" r="7" '
                                 'fill="#ffffff"/>\n'), None)
    s["win_soon"] = (svg(180, 180, '  <circle cx="90" cy="90" r="76" fill="#efe2cc" stroke="#b98550" stroke-width="8"/>\n'
                                   '  <path d="M62 70 C62 40 118 40 118 70 C118 92 90 90 90 112" fill="none" '
                                   'stroke="#b98550" stroke-width="14" stroke-linecap="round"/>\n'
                                   '  <circle cx="90" cy="140" r="9" fill="#b98550"/>\n'), None)
    s["win_newroom"] = (svg(260, 210, '  <rect x="10" y="150" width="240" height="50" rx="12" fill="#8a8f98" '
                                      'stroke="#3a1c0c" stroke-width="5"/>\n'
                                      '  <path d="M40 160 L40 90 C40 50 80 30 130 30 C180 30 220 50 220 90 L220 160 Z" '
                                      'fill="#5e3b22" stroke="#3a1c0c" stroke-width="6"/>\n'
                                      '  <path d="M130 50 L140 78 L170 80 L146 98 L154 126 L130 110 L106 126 L114 98 '
                                      'L90 80 L120 78 Z" fill="#ffd25e" stroke="#7a5200" stroke-width="4" '
                                      'stroke-linejoin="round"/>\n'), None)
    return s


# The random events' title pictures (named by the events' Title) and the good and bad scenes.
GOOD_RING = ("#ffe8a8", "#b07a12")
BAD_RING = ("#e3dde8", "#5b4a6b")


def event_emblem(ring, body):
    fill, stroke = ring
    return svg(240, 240, '  <circle cx="120" cy="124" r="108" fill="#3a1c0c" opacity="0.25"/>\n'
                         '  <circle cx="120" cy="118" r="108" fill="%s" stroke="%s" stroke-width="10"/>\n%s'
               % (fill, stroke, body))


def drop(cx, cy, s, colour):
    return ('  <path d="M%g %g C%g %g %g %g %g %g C%g %g %g %g %g %g Z" fill="%s" stroke="#3a1c0c" '
            'stroke-width="4"/>\n' % (cx, cy - s, cx + s * 0.2, cy - s * 0.4, cx + s * 0.7, cy, cx + s * 0.7,
                                       cy + s * 0.35, cx + s * 0.7, cy + s * 0.9, cx - s * 0.7, cy + s * 0.9,
                                       cx - s * 0.7, cy + s * 0.35, colour)).replace(
        "Z", "C%g %g %g %g %g %g Z" % (cx - s * 0.7, cy, cx - s * 0.2, cy - s * 0.4, cx, cy - s), 1)


def guest(cx, cy, colour):
    return ('  <circle cx="%g" cy="%g" r="22" fill="%s" stroke="#3a1c0c" stroke-width="5"/>\n'
            '  <path d="M%g %g C%g %g %g %g %g %g Z" fill="%s" stroke="#3a1c0c" stroke-width="5"/>\n'
            '  <circle cx="%g" cy="%g" r="3.5" fill="#3a1c0c"/>\n  <circle cx="%g" cy="%g" r="3.5" fill="#3a1c0c"/>\n'
            % (cx, cy, colour, cx - 30, cy + 66, cx - 30, cy + 20, cx + 30, cy + 20, cx + 30, cy + 66, colour,
               cx - 8, cy - 3, cx + 8, cy - 3))


def event_titles():
    t = {}
    t["1101"] = event_emblem(GOOD_RING, coin(80, 82, 24) + coin(150, 70, 20) + coin(116, 120, 30) + coin(78, 160, 22) +
                             coin(158, 152, 26))
    t["1102"] = event_emblem(GOOD_RING, guest(76, 92, "#8bc34a") + guest(164, 92, "#5aa0d6") + guest(120, 110, "#e59a3a"))
    t["1103"] = event_emblem(GOOD_RING, '  <rect x="56" y="108" width="128" height="66" rx="10" fill="#a8481f" '
                                        'stroke="#3a1c0c" stroke-width="6"/>\n  <path d="M56 110 C56 62 184 62 184 110 Z" '
                                        'fill="#c4622f" stroke="#3a1c0c" stroke-width="6"/>\n'
                                        '  <rect x="108" y="100" width="24" height="30" rx="5" fill="#ffd25e" '
                                        'stroke="#7a5200" stroke-width="4"/>\n' + coin(120, 56, 16))
    t["1104"] = event_emblem(BAD_RING, '  <path d="M40 84 H150 C174 84 184 96 184 120 V150" fill="none" stroke="#3a1c0c" '
                                       'stroke-width="30" stroke-linecap="round"/>\n'
                                       '  <path d="M40 84 H150 C174 84 184 96 184 120 V150" fill="none" stroke="#8a8f98" '
                                       'stroke-width="20" stroke-linecap="round"/>\n' + drop(120, 150, 26, "#4fc3f7") +
                             drop(176, 186, 14, "#4fc3f7"))
    t["1105"] = event_emblem(BAD_RING, '  <ellipse cx="120" cy="130" rx="52" ry="62" fill="#2e7d32" stroke="#3a1c0c" '
                                       'stroke-width="6"/>\n  <path d="M120 70 V192" stroke="#3a1c0c" stroke-width="5"/>\n'
                                       '  <circle cx="120" cy="66" r="24" fill="#1b5e20" stroke="#3a1c0c" stroke-width="6"/>\n'
                                       '  <path d="M108 46 L94 24 M132 46 L146 24" stroke="#3a1c0c" stroke-width="5" '
                                       'stroke-linecap="round"/>\n' + coin(176, 160, 22))
    t["1106"] = event_emblem(GOOD_RING, drop(96, 110, 40, "#ffd25e") + drop(156, 134, 30, "#f0b429") +
                             '  <path d="M64 186 H176" stroke="#8bc34a" stroke-width="12" stroke-linecap="round"/>\n')
    t["1107"] = event_emblem(GOOD_RING, '  <path d="M74 110 C54 150 62 186 120 186 C178 186 186 150 166 110 Z" '
                                        'fill="#c4622f" stroke="#3a1c0c" stroke-width="6" stroke-linejoin="round"/>\n'
                                        '  <path d="M84 110 L100 80 H140 L156 110 Z" fill="#e59a3a" stroke="#3a1c0c" '
                                        'stroke-width="6" stroke-linejoin="round"/>\n' + coin(120, 146, 24))
    t["1108"] = event_emblem(GOOD_RING, '  <circle cx="120" cy="118" r="64" fill="#ffd25e" stroke="#3a1c0c" '
                                        'stroke-width="6"/>\n  <circle cx="98" cy="104" r="7" fill="#3a1c0c"/>\n'
                                        '  <circle cx="142" cy="104" r="7" fill="#3a1c0c"/>\n'
                                        '  <path d="M90 134 C104 158 136 158 150 134" fill="none" stroke="#3a1c0c" '
                                        'stroke-width="7" stroke-linecap="round"/>\n'
                                        '  <path d="M178 48 C178 38 194 38 194 50 C194 60 178 70 178 70 C178 70 162 60 '
                                        '162 50 C162 38 178 38 178 48 Z" fill="#ec407a"/>\n')
    t["1109"] = event_emblem(BAD_RING, '  <path d="M48 180 L80 128 L112 150 L140 100 L192 180 Z" fill="#8a8f98" '
                                       'stroke="#3a1c0c" stroke-width="6" stroke-linejoin="round"/>\n'
                                       '  <circle cx="84" cy="74" r="16" fill="#8d6e63" stroke="#3a1c0c" stroke-width="5"/>\n'
                                       '  <circle cx="150" cy="60" r="12" fill="#8d6e63" stroke="#3a1c0c" stroke-width="5"/>\n')
    t["1110"] = event_emblem(BAD_RING, '  <rect x="72" y="70" width="96" height="116" rx="16" fill="#fff3dc" '
                                       'stroke="#3a1c0c" stroke-width="6"/>\n  <rect x="66" y="56" width="108" height="22" '
                                       'rx="6" fill="#8d6e63" stroke="#3a1c0c" stroke-width="5"/>\n'
                                       '  <circle cx="98" cy="116" r="14" fill="#7cb342"/>\n'
                                       '  <circle cx="140" cy="146" r="18" fill="#7cb342"/>\n'
                                       '  <circle cx="132" cy="100" r="8" fill="#9ccc65"/>\n')
    t["1111"] = event_emblem(BAD_RING, '  <path d="M60 96 C60 56 180 56 180 96" fill="#5e3b22" stroke="#3a1c0c" '
                                       'stroke-width="6"/>\n' +
                             "".join('  <path d="M48 %d C72 %d 96 %d 120 %d C144 %d 168 %d 192 %d" fill="none" '
                                     'stroke="#42a5f5" stroke-width="10" stroke-linecap="round"/>\n'
                                     % (y, y - 14, y + 14, y, y - 14, y + 14, y) for y in (124, 152, 180)))
    t["1112"] = event_emblem(BAD_RING, '  <rect x="74" y="52" width="92" height="130" rx="10" fill="#fff3dc" '
                                       'stroke="#3a1c0c" stroke-width="6"/>\n  <rect x="98" y="42" width="44" height="22" '
                                       'rx="6" fill="#8a8f98" stroke="#3a1c0c" stroke-width="5"/>\n' +
                             "".join('  <path d="M92 %d H148" stroke="#8a5a2b" stroke-width="7" stroke-linecap="round"/>\n'
                                     % y for y in (92, 118, 144)) +
                             '  <path d="M150 150 L186 186" stroke="#c0392b" stroke-width="10" stroke-linecap="round"/>\n')
    return t


def event_scenes():
    # Drawn without clipping (the picture reader has none): everything stays inside the card.
    import math
    rays = "".join('  <path d="M320 180 L%g %g L%g %g Z" fill="#ffd25e" opacity="0.45"/>\n'
                   % (320 + 170 * math.cos(a), 180 + 170 * math.sin(a), 320 + 170 * math.cos(a + 0.2),
                      180 + 170 * math.sin(a + 0.2)) for a in [i * 0.5236 for i in range(12)])
    good = svg(640, 360, '  <rect x="0" y="0" width="640" height="360" rx="40" fill="#fbd67a"/>\n' + rays +
               '  <path d="M0 300 H640 V320 C640 342 622 360 600 360 H40 C18 360 0 342 0 320 Z" fill="#c4622f"/>\n' +
               coin(70, 296, 30) + coin(130, 312, 24) + coin(520, 302, 28) + coin(580, 314, 22) + coin(566, 70, 20) +
               coin(84, 74, 18))
    rain = "".join('  <path d="M%d %d L%d %d" stroke="#90a4ae" stroke-width="6" stroke-linecap="round"/>\n'
                   % (x, 150 + (x % 3) * 30, x - 14, 190 + (x % 3) * 30) for x in range(60, 620, 50))
    cloud = "".join('  <ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="#4a4254"/>\n' % c
                    for c in ((120, 80, 100, 50), (260, 62, 110, 48), (400, 74, 110, 50), (530, 80, 90, 46)))
    bad = svg(640, 360, '  <rect x="0" y="0" width="640" height="360" rx="40" fill="#6d6478"/>\n' + rain + cloud +
              '  <path d="M0 300 H640 V320 C640 342 622 360 600 360 H40 C18 360 0 342 0 320 Z" fill="#5e3b22"/>\n'
              '  <path d="M540 130 L560 170 L548 170 L566 214" fill="none" stroke="#ffd25e" stroke-width="8" '
              'stroke-linejoin="round" stroke-linecap="round"/>\n'
              '  <path d="M90 130 L70 170 L82 170 L64 214" fill="none" stroke="#ffd25e" stroke-width="8" '
              'stroke-linejoin="round" stroke-linecap="round"/>\n')
    return {"win_event_buff": good, "win_event_debuff": bad}


HOUSE_ICONS = 15


def generate(w):
    main = os.path.join("assets", "Prefab", "UI", "MainScene")
    w.json(os.path.join(main, "HouseUpgradeView.json"), house_upgrade_view())
    w.json(os.path.join(main, "UpgradeRewardView.json"), reward_view("UpgradeRewardView", "Textures/UI/win_coins"))
    w.json(os.path.join(main, "OutLineRewardView.json"), reward_view("OutLineRewardView", "Textures/UI/win_clock_coins"))
    w.json(os.path.join(main, "TreasureChestView.json"), treasure_view())
    w.json(os.path.join(main, "RandomEventView.json"), random_event_view())
    w.json(os.path.join(main, "HouseResearchView.json"), research_view())
    w.json(os.path.join(main, "BuildSelectView.json"), build_select_view())
    w.json(os.path.join(main, "CanDigHouseTipView.json"), tip_view())
    w.json(os.path.join("assets", "Prefab", "UI", "CommonView", "NoEnougyResView.json"), no_res_view())
    tex = os.path.join("assets", "Textures", "UI")
    for name, body in sorted(track_icons().items()):
        w.text(os.path.join(tex, "HouseUpgradeType", name + ".svg"), body)
    for t in range(HOUSE_ICONS):
        w.text(os.path.join(tex, "AnimalType", "%d.svg" % t), room_type_icon(t))
        w.text(os.path.join(tex, "AnimalType", "Icon_HouseType_%d.svg" % t), room_type_icon(t))
    for name, body in sorted(res_icons().items()):
        w.text(os.path.join(tex, "NoEnougyResType", name + ".svg"), body)
    for name, (body, border) in sorted(ui_sprites().items()):
        w.picture(os.path.join(tex, name), body, border)
    for name, body in sorted(event_scenes().items()):
        w.picture(os.path.join(tex, name), body)
    for name, body in sorted(event_titles().items()):
        w.text(os.path.join(tex, "RandonEventTitle", name + ".svg"), body)


OWNED = [("assets/Prefab/UI/MainScene", n) for n in
         ("HouseUpgradeView.json", "UpgradeRewardView.json", "OutLineRewardView.json", "TreasureChestView.json",
          "RandomEventView.json", "HouseResearchView.json", "BuildSelectView.json", "CanDigHouseTipView.json")] + [
    ("assets/Prefab/UI/CommonView", "NoEnougyResView.json"), ("assets/Textures/UI/HouseUpgradeType", "*.svg"),
    ("assets/Textures/UI/AnimalType", "*.svg"), ("assets/Textures/UI/NoEnougyResType", "*.svg"),
    ("assets/Textures/UI/RandonEventTitle", "*.svg"), ("assets/Textures/UI", "win_*")]


def check():
    return artkit.check("windowart", generate, OWNED)


def main():
    return artkit.main("windowart", __doc__, generate, OWNED)


if __name__ == "__main__":
    sys.exit(main())
