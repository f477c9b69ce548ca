#!/usr/bin/env python3
"""Writes the templates and pictures of the main screen:

- assets/Prefab/UI/MainScene/{GameResView,MainMenuView,MainView,TopMenuView,MiniMapView,MapBranchView,
  GameSettingView}.json and assets/Prefab/UI/CommonView/NewsTip.json
- assets/Textures/UI/ms_*.svg  tab icons, the bars, the main screen's buttons, the branch map's faces, switches

    python3 tools/mainscreenart/make_mainscreen_art.py [--out DIR | --check]

With --check a fresh run is compared with the committed files. Standard library only; the output is byte for
byte the same on every run.
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # a check run leaves nothing in the source tree
sys.path.insert(0, os.path.join(HERE, ".."))

from artkit import artkit  # noqa: E402
from artkit.artkit import REPO, Writer, bottom, button, rt, stretch, text, top, ui, vec  # noqa: E402,F401

OUTLINE = "#3a1c0c"
CREAM = "#fff3dc"
T = "Textures/UI/"


# --- template helpers ---

def image(sprite=None, color=None, raycast=False, **extra):
    """The main screen's sprites are named below Textures/UI/."""
    return artkit.image(sprite, color, raycast, prefix=T, **extra)


def fit(size, color, **extra):
    return text(size, color, fontStyle="Bold", resizeTextForBestFit=True, resizeTextMinSize=max(14, size // 2),
                resizeTextMaxSize=size, **extra)


def view_comp(kind, scene, container, layer, anim="UIAT_None", anim_go=None, single=False):
    c = {"type": kind, "UISceneType": scene, "UIContainer": container, "UILayer": layer, "UIAnim": anim}
    if anim_go:
        c["UIAnimGo"] = anim_go
    if single:
        c["SingleShow"] = True
    return c


def icon_button(name, size, pos, sprite, transform=None, children=None, active=None):
    pos = pos or (0, 0)
    return ui(name, transform or rt(size, pos), comps=[image(sprite, raycast=True, preserveAspect=True), button()],
              children=children, active=active)


def new_mark(pos=(40, 40), active=False):
    return ui("New", rt((44, 44), pos), comps=[image("ms_new")], active=active)


def controller(states, default, triggers):
    return {"parameters": [{"name": t, "type": "Trigger"} for t in triggers],
            "clips": [{"name": s, "length": 1.0, "loop": True} for s in states],
            "states": [{"name": s, "clip": s} for s in states], "defaultState": default,
            "transitions": [{"from": "Any", "to": t, "conditions": [{"parameter": t, "mode": "If", "threshold": 0}]}
                            for t in triggers]}


# --- the views ---

def res_group(name, x, icon, txt, btn):
    children = [ui(txt, rt((176, 64), (12 if btn else 30, 0)), comps=[fit(40, "#ffffff", align="MiddleCenter")])]
    if btn:
        children.append(icon_button(btn, (96, 96), (-118, 4), icon))
        children.append(ui("Plus", rt((34, 34), (124, 0)), comps=[image("ms_plus")]))
    else:
        children.append(ui("Icon", rt((96, 96), (-118, 4)), comps=[image(icon, preserveAspect=True)]))
    return ui(name, top((300, 80), (x, -34), (0.5, 1)), comps=[image("ms_res_pill", imageType="Sliced")],
              children=children)


def game_res_view():
    anim = ui("AnimGo", stretch(), children=[
        res_group("GoldInfo", -345, "icon_gold", "Txt_GoldNum", "Btn_GoldIcon"),
        res_group("MedalInfo", 0, "icon_medal", "Txt_MedalNum", None),
        res_group("DiamondInfo", 345, "icon_diamond", "Txt_DiamondNum", "Btn_DiamondIcon"),
    ])
    return ui("GameResView", stretch(), comps=[{"type": "Canvas", "overrideSorting": True},
                                               view_comp("GameResView", "All", "UICT_Top", "UILT_MainMenu")],
              children=[ui("Bar", top((1080, 150), (0, 0)), comps=[image("ms_top_bar", imageType="Sliced")]), anim])


TABS = [("Map", "ms_tab_map"), ("Waiter", "ms_tab_waiter"), ("Main", "ms_tab_main"), ("Garden", "ms_tab_garden"),
        ("Shop", "ms_tab_shop")]


def tab_button(name, sprite):
    # The button's own image carries the tab's icon (transparent: the icon child draws it).
    return ui(name, rt((216, 150)), comps=[image(sprite, color="#ffffff00", raycast=True), button()], children=[
        ui("BG", stretch(), comps=[image("ms_tab_bg", imageType="Sliced")]),
        ui("Icon", rt((110, 110), (0, 18)), comps=[image(sprite)], children=[ui("Pos", rt((10, 10)))]),
        ui("Text", rt((200, 44), (0, -52)), comps=[fit(30, "#ffffff")]),
        new_mark((72, 48)),
    ])


def main_menu_view():
    grid = ui("Grid", bottom((1080, 150), (0, 0)),
              comps=[{"type": "HorizontalLayoutGroup", "spacing": 0, "childAlignment": "MiddleCenter",
                      "childControlWidth": False, "childControlHeight": False, "childForceExpandWidth": False,
                      "childForceExpandHeight": False}],
              children=[tab_button(n, s) for n, s in TABS])
    comp = view_comp("MainMenuView", "All", "UICT_Botoom", "UILT_MainMenu")
    comp.update({"sprite_Lock": T + "ms_tab_lock", "sprite_LockBG": T + "ms_tab_bg_lock",
                 "sprite_UnlockBG": T + "ms_tab_bg"})
    return ui("MainMenuView", stretch(), comps=[comp], children=[
        ui("Bar", bottom((1080, 170), (0, 0)), comps=[image("ms_bottom_bar", imageType="Sliced", raycast=True)]),
        ui("MainAnimation", bottom((1080, 150), (0, 0)), children=[
            ui("Image", rt((216, 150), (540, 0), (0, 0.5), (0, 0.5)), children=[
                ui("Glow", rt((232, 176), (0, 6)), comps=[image("ms_tab_highlight", imageType="Sliced")])])]),
        grid,
        ui("MaskMain", bottom((1080, 150), (0, 0)), comps=[image(color="#ffffff00", raycast=True)], active=False),
    ])


def main_view():
    hire = ui("Hire", bottom((400, 190), (0, 200)), comps=[image("ui_btn_green", imageType="Sliced", raycast=True),
                                                             button()], children=[
        ui("Ant", rt((110, 110), (-128, 8)), comps=[image("icon_ant", preserveAspect=True)]),
        ui("Value", rt((96, 52), (-128, -58)), comps=[image("ms_count_pill", imageType="Sliced")], children=[
            ui("Text", rt((90, 48)), comps=[fit(32, "#ffffff")])]),
        ui("Title", rt((250, 60), (56, 42)), comps=[fit(38, "#ffffff")]),
        ui("Price", rt((250, 70), (56, -34)), children=[
            ui("Icon", rt((56, 56), (-90, 0)), comps=[image("icon_gold")]),
            ui("Value", rt((180, 64), (30, 0)), comps=[fit(40, "#ffffff", align="MiddleLeft")])]),
        ui("Ad", rt((250, 70), (56, -34)), active=False, children=[
            ui("Icon", rt((78, 62), (-80, 0)), comps=[image("win_ad")]),
            ui("Value", rt((150, 64), (40, 0)), comps=[fit(36, "#ffffff", align="MiddleLeft")])]),
    ])
    side = lambda name, x, y, sprite, label=None: icon_button(name, (150, 150), None, sprite,
                                                             transform=bottom((150, 150), (x, y)),
                                                             children=[new_mark((52, 52))])
    publicity = ui("Publicity", bottom((230, 230), (-380, 180)),
                   comps=[image("ms_publicity_bg", raycast=True), button()], children=[
        ui("Value", rt((200, 200), (0, 12)), children=[
            ui("Value", rt((200, 200)), comps=[image("ms_publicity_gauge", imageType="Filled", fillMethod="Radial360",
                                                     fillOrigin=2, fillAmount=0)])]),
        ui("Icon", rt((130, 130), (0, 14)), comps=[image("ms_publicity")]),
        ui("Title", rt((230, 52), (0, -96)), comps=[image("ms_label", imageType="Sliced")], children=[
            ui("Text", rt((216, 46)), comps=[fit(30, "#ffffff")])]),
        ui("Finger", rt((120, 120), (70, -70)), comps=[image("ms_finger")], active=False),
    ])
    # The title text of the publicity button is the "Title" label itself.
    publicity["children"][2] = ui("Title", rt((216, 46), (0, -96)), comps=[fit(30, "#ffffff")])
    publicity["children"].insert(2, ui("TitleBG", rt((230, 52), (0, -96)), comps=[image("ms_label",
                                                                                           imageType="Sliced")]))
    auto = ui("AutoPublicity", bottom((230, 230), (380, 180)), comps=[image("ms_auto_bg", raycast=True), button()],
              children=[
        # The icon is a button of its own for its look; taps go through it to the button below.
        # The two lines under the icon stay above the bottom bar (170 high; the button stands at 180).
        ui("Icon", rt((120, 120), (0, 42)), comps=[image("ms_auto_publicity", preserveAspect=True), button()]),
        ui("TitleBG", rt((230, 52), (0, -40)), comps=[image("ms_label_yellow", imageType="Sliced")]),
        ui("Title", rt((216, 46), (0, -40)), comps=[fit(30, "#7a4e51")]),
        ui("Times", rt((220, 40), (0, -88)), comps=[fit(26, "#7a4e51")]),
        ui("Mask", rt((200, 200), (0, 12)), comps=[image("ms_cool", imageType="Filled", fillMethod="Radial360",
                                                         fillOrigin=2, fillAmount=1)], active=False, children=[
            ui("Text", rt((190, 80)), comps=[fit(48, "#ffffff")])]),
    ])
    mask = ui("Mask", rt((0, 700), (0, 0), (0, 0), (1, 0), (0.5, 0)), comps=[image(color="#1a0d0699", raycast=True)],
              active=False, children=[
        icon_button("Exit", (120, 120), None, "ui_btn_close", transform=rt((120, 120), (-80, -80), (1, 1), (1, 1)))])
    paper = ui("PaperManager", stretch(), children=[ui("Paper", rt((400, 300)), comps=[image("ms_paper")])])
    return ui("MainView", stretch(), comps=[view_comp("MainView", "Main", "UICT_Center", "UILT_Entity")], children=[
        side("Animal", -430, 420, "ms_customers"),
        side("HouseResearch", -430, 590, "ms_research"),
        hire,
        icon_button("Merge", (150, 150), None, "ms_merge", transform=bottom((150, 150), (430, 420)), active=True),
        mask,
        paper,
        publicity,
        auto,
    ])


def top_menu_view():
    grid = ui("Grid", top((100, 300), (0, 0)), children=[
        icon_button("Setting", (92, 92), None, "ms_setting", transform=top((92, 92), (0, -4))),
        icon_button("Skill", (92, 92), None, "ms_skill", transform=top((92, 92), (0, -104))),
        icon_button("Up", (92, 92), None, "ms_up", transform=top((92, 92), (0, -204))),
    ])
    background = ui("Background", top((100, 112), (0, 0)), comps=[image("ms_menu_column", imageType="Sliced")],
                    children=[
        icon_button("Backpack", (92, 92), None, "ms_backpack", transform=top((92, 92), (0, -8))),
        ui("Scroll", top((100, 0), (0, -112)), comps=[{"type": "RectMask2D"}], children=[grid]),
        icon_button("Down", (92, 56), None, "ms_down", transform=top((92, 56), (0, -112))),
    ])
    return ui("TopMenuView", stretch(), comps=[view_comp("TopMenuView", "Main", "UICT_Top", "UILT_Function")],
              children=[ui("BG", rt((100, 100), (-70, -170), (1, 1), (1, 1), (0.5, 1)), children=[background])])


def mini_map_view():
    return ui("MiniMapView", stretch(), comps=[view_comp("MiniMapView", "Main", "UICT_Top", "UILT_Function")],
              children=[ui("Frame", rt((200, 150), (120, -170), (0, 1), (0, 1), (0.5, 1)),
                           comps=[image("ms_minimap")])])


def branch_item(map_id, branch_id):
    face = lambda name, sprite, price_colour: ui(name, stretch(), comps=[image(sprite, imageType="Sliced"),
                                                                           {"type": "Animator", "controller":
                                                                            controller(["Idle"], "Idle", ["Idle"])}],
                                                  active=False, children=[
        ui("Medal", rt((60, 60), (-56, -70)), comps=[image("icon_medal")]),
        ui("Price", rt((130, 56), (30, -70)), comps=[fit(38, price_colour, align="MiddleLeft")]),
        ui("Pick", rt((110, 110), (0, 30)), comps=[image("ms_branch_open" if name == "Unlock" else "ms_branch_dig")])])
    return ui("%d-%d" % (map_id, branch_id), rt((300, 280)), comps=[image(color="#ffffff00", raycast=True), button(),
                                                                      {"type": "MapBranchItem"}], children=[
        ui("Lock", stretch(), comps=[image("ms_branch_lock", imageType="Sliced")], children=[
            ui("Icon", rt((100, 100)), comps=[image("win_lock")])]),
        ui("Map", stretch(), comps=[image("ms_branch_map", imageType="Sliced")], active=False, children=[
            ui("Icon", rt((220, 150), (0, 30)), comps=[image("ms_branch_icon_%d" % map_id)]),
            ui("Id", rt((90, 70), (0, -84)), comps=[image("ms_count_pill", imageType="Sliced")], children=[
                ui("Id", rt((84, 64)), comps=[fit(44, "#ffffff")])])]),
        face("Unlocking", "ms_branch_locked_next", "#c0392b"),
        face("Unlock", "ms_branch_next", "#1f6b2e"),
    ])


def map_branch_view(rows):
    items = [branch_item(m, b) for m, b in rows]
    grid = ui("Grid", top((660, 1380), (0, -10)),
              comps=[{"type": "GridLayoutGroup", "cellSize": [300, 280], "spacing": [40, 36],
                      "constraint": "FixedColumnCount", "constraintCount": 2, "childAlignment": "UpperCenter",
                      "padding": [0, 0, 10, 10]}],
              children=[ui("Head", rt((300, 280)), comps=[image("ms_branch_head", imageType="Sliced")], children=[
                  ui("Icon", rt((250, 170), (0, 10)), comps=[image("ms_branch_icon_1")]),
                  ui("Ant", rt((90, 90), (96, -84)), comps=[image("icon_ant", preserveAspect=True)])])] + items + [
                  icon_button("Garden", (300, 280), None, "ms_branch_garden")])
    bg = ui("BG", rt((900, 1500)), comps=[image("ui_panel", imageType="Sliced", raycast=True)], children=[
        ui("Title", rt((640, 130), (0, 700)), comps=[image("ui_ribbon", imageType="Sliced")], children=[
            ui("Icon", rt((110, 110), (0, 8)), comps=[image("ms_tab_map")])]),
        icon_button("Exit", (110, 110), None, "ui_btn_close", transform=rt((110, 110), (400, 700))),
        ui("Scroll", rt((700, 1240), (0, 20)), children=[grid]),
        icon_button("Ant", (180, 140), None, "ms_distribution", transform=rt((180, 140), (0, -650))),
    ])
    return ui("MapBranchView", stretch(), comps=[view_comp("MapBranchView", "Map", "UICT_Center", "UILT_Function",
                                                           "UIAT_Center", "BG")],
              children=[ui("Mask", stretch(), comps=[image(color="#00000088", raycast=True)]), bg])


def switch(name, y, icon):
    return ui(name, rt((760, 180), (0, y)), comps=[image("win_row", imageType="Sliced")], children=[
        ui("Icon", rt((120, 120), (-250, 0)), comps=[image(icon)]),
        ui("Frame", rt((260, 120), (170, 0)), comps=[image("ms_switch_bg", imageType="Sliced", raycast=True),
                                                     {"type": "Toggle", "isOn": True}], children=[
            ui("Image", rt((250, 112)), comps=[image("ms_switch_on", imageType="Sliced")]),
            ui("Mute", rt((250, 112)), comps=[image("ms_switch_off", imageType="Sliced")], active=False),
            ui("ON", rt((80, 80), (-60, 0)), comps=[image("ms_on")]),
            ui("OFF", rt((80, 80), (60, 0)), comps=[image("ms_off")], active=False)])])


def game_setting_view():
    bg = ui("BG", rt((880, 800)), comps=[image("ui_panel", imageType="Sliced", raycast=True)], children=[
        ui("Title", rt((560, 130), (0, 360)), comps=[image("ui_ribbon", imageType="Sliced")], children=[
            ui("Icon", rt((100, 100), (0, 8)), comps=[image("ms_setting")])]),
        icon_button("Exit", (110, 110), None, "ui_btn_close", transform=rt((110, 110), (390, 360))),
        ui("Grid", rt((760, 400), (0, 60)), children=[switch("Music", 100, "ms_music"),
                                                      switch("Sound", -100, "ms_sound")]),
        ui("Txt_UserId", rt((760, 60), (0, -300)), comps=[text(30, "#7a5a3a")]),
    ])
    return ui("GameSettingView", stretch(), comps=[view_comp("GameSettingView", "Main", "UICT_Center",
                                                             "UILT_DialogView", "UIAT_Center", "BG")],
              children=[ui("Mask", stretch(), comps=[image(color="#00000099", raycast=True)]), bg])


def news_tip():
    tip = ui("TipInfo", rt((300, 100)), comps=[image("ms_res_pill", imageType="Sliced")], children=[
        ui("Img_guang", rt((340, 150)), comps=[image("ms_glow")]),
        ui("Img_ResIcon", rt((96, 96), (-100, 2)), comps=[image("icon_medal")]),
        ui("Txt_AddNum", rt((180, 80), (40, 0)), comps=[fit(52, "#ffd25e")]),
    ])
    return ui("NewsTip", top((320, 110), (0, -150)), comps=[view_comp("NewsTipView", "All", "UICT_Top",
                                                                       "UILT_TipView")],
              children=[ui("AnimGO", stretch(), children=[tip])])


STAND_INS = [
    # name, title text, tab, layer, posts -252 on close
]


def stand_in_view(name, title, scene, layer, post_close):
    comp = view_comp("StandInWindowView", scene, "UICT_Center", layer, "UIAT_Center", "BG")
    comp["TitleTextId"] = title
    if post_close:
        comp["PostClose"] = True
    bg = ui("BG", rt((860, 700)), comps=[image("ui_panel", imageType="Sliced", raycast=True)], children=[
        ui("Title", rt((600, 130), (0, 320)), comps=[image("ui_ribbon", imageType="Sliced")], children=[
            ui("Text", rt((520, 100), (0, 8)), comps=[fit(48, "#ffffff")])]),
        icon_button("Exit", (110, 110), None, "ui_btn_close", transform=rt((110, 110), (370, 320))),
        ui("Icon", rt((240, 240), (0, 60)), comps=[image("ms_soon")]),
        ui("Body", rt((740, 90), (0, -160)), comps=[fit(40, "#7a5a3a")]),
    ])
    children = [bg]
    if layer != "UILT_Function":
        children.insert(0, ui("Mask", stretch(), comps=[image(color="#00000088", raycast=True)]))
    return ui(name, stretch(), comps=[comp], children=children)


# --- pictures ---

def svg(w, h, body):
    return artkit.svg_doc(w, h, body, newline=True)


def rounded(w, h, r, fill, stroke, sw=5, shadow=None):
    s = ""
    if shadow:
        s += '  <rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s"/>\n' % (sw, sw + 6, w - 2 * sw,
                                                                                    h - 2 * sw - 4, r, shadow)
    s += '  <rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s" stroke="%s" stroke-width="%g"/>\n' % (
        sw / 2 + 1, sw / 2 + 1, w - sw - 2, h - sw - 8 if shadow else h - sw - 2, r, fill, stroke, sw)
    return s


def disc(fill, stroke, body, size=128):
    c = size / 2
    return svg(size, size, '  <circle cx="%g" cy="%g" r="%g" fill="#3a1c0c" opacity="0.25"/>\n'
                           '  <circle cx="%g" cy="%g" r="%g" fill="%s" stroke="%s" stroke-width="6"/>\n%s'
               % (c, c + 5, c - 6, c, c, c - 8, fill, stroke, body))


def pictures():
    p = {}
    p["ms_top_bar"] = (svg(120, 120, '  <rect x="0" y="0" width="120" height="112" rx="0" fill="#5e3b22" '
                                     'opacity="0.55"/>\n  <rect x="0" y="108" width="120" height="6" fill="#3a1c0c" '
                                     'opacity="0.4"/>\n'), [8, 8, 8, 20])
    p["ms_res_pill"] = (svg(120, 80, '  <rect x="3" y="6" width="114" height="70" rx="35" fill="#2a140a" '
                                     'opacity="0.5"/>\n  <rect x="3" y="3" width="114" height="68" rx="34" '
                                     'fill="#5e3b22" stroke="#3a1c0c" stroke-width="5"/>\n'), [38, 38, 38, 38])
    p["ms_plus"] = (svg(48, 48, '  <circle cx="24" cy="24" r="21" fill="#43b649" stroke="#1f6b2e" stroke-width="4"/>\n'
                                '  <path d="M24 12 V36 M12 24 H36" stroke="#ffffff" stroke-width="7" '
                                'stroke-linecap="round"/>\n'), None)
    p["ms_bottom_bar"] = (svg(120, 120, '  <rect x="0" y="0" width="120" height="10" fill="#3a1c0c"/>\n'
                                        '  <rect x="0" y="8" width="120" height="112" fill="#7a4a2a"/>\n'
                                        '  <rect x="0" y="8" width="120" height="10" fill="#9c6a44"/>\n'), [10, 20, 10, 10])
    p["ms_tab_bg"] = (svg(120, 120, '  <rect x="8" y="10" width="104" height="100" rx="26" fill="#9c6a44" '
                                    'stroke="#5e3b22" stroke-width="4"/>\n'), [34, 34, 34, 34])
    p["ms_tab_bg_lock"] = (svg(120, 120, '  <rect x="8" y="10" width="104" height="100" rx="26" fill="#6b5a4e" '
                                         'stroke="#4a3a2e" stroke-width="4"/>\n'), [34, 34, 34, 34])
    p["ms_tab_highlight"] = (svg(120, 120, '  <rect x="4" y="4" width="112" height="112" rx="30" fill="#f0b429" '
                                           'stroke="#7a5200" stroke-width="5"/>\n  <rect x="16" y="12" width="88" '
                                           'height="30" rx="15" fill="#ffd25e"/>\n'), [36, 36, 36, 36])
    p["ms_tab_lock"] = (svg(110, 110, '  <rect x="22" y="50" width="66" height="48" rx="10" fill="#8a8f98" '
                                      'stroke="#3a1c0c" stroke-width="6"/>\n  <path d="M34 50 V36 C34 14 76 14 76 36 '
                                      'V50" fill="none" stroke="#3a1c0c" stroke-width="8"/>\n  <circle cx="55" cy="72" '
                                      'r="7" fill="#3a1c0c"/>\n'), None)
    p["ms_tab_map"] = (svg(110, 110, '  <path d="M12 24 L40 14 L70 24 L98 14 V86 L70 96 L40 86 L12 96 Z" '
                                     'fill="#fff3dc" stroke="#3a1c0c" stroke-width="6" stroke-linejoin="round"/>\n'
                                     '  <path d="M40 14 V86 M70 24 V96" stroke="#b98550" stroke-width="4"/>\n'
                                     '  <circle cx="56" cy="50" r="11" fill="#c0392b" stroke="#3a1c0c" '
                                     'stroke-width="4"/>\n'), None)
    ant_head = ('  <ellipse cx="55" cy="66" rx="26" ry="22" fill="#c4622f" stroke="#3a1c0c" stroke-width="6"/>\n'
                '  <circle cx="55" cy="38" r="18" fill="#c4622f" stroke="#3a1c0c" stroke-width="6"/>\n'
                '  <circle cx="48" cy="36" r="5" fill="#fff3dc"/>\n  <circle cx="62" cy="36" r="5" fill="#fff3dc"/>\n'
                '  <path d="M46 22 L36 8 M64 22 L74 8" stroke="#3a1c0c" stroke-width="5" stroke-linecap="round"/>\n')
    p["ms_tab_waiter"] = (svg(110, 110, ant_head + '  <path d="M30 70 H80" stroke="#fff3dc" stroke-width="8"/>\n'
                                        '  <path d="M40 98 L70 98 L66 84 L44 84 Z" fill="#f0b429" stroke="#3a1c0c" '
                                        'stroke-width="4"/>\n'), None)
    p["ms_tab_main"] = (svg(110, 110, '  <path d="M12 56 L55 16 L98 56 Z" fill="#c4622f" stroke="#3a1c0c" '
                                      'stroke-width="6" stroke-linejoin="round"/>\n  <rect x="24" y="52" width="62" '
                                      'height="44" fill="#fff3dc" stroke="#3a1c0c" stroke-width="6"/>\n  <path d="M46 96 '
                                      'V72 C46 62 64 62 64 72 V96" fill="#5e3b22" stroke="#3a1c0c" '
                                      'stroke-width="5"/>\n'), None)
    p["ms_tab_garden"] = (svg(110, 110, '  <path d="M55 98 V56" stroke="#1f6b2e" stroke-width="8"/>\n'
                                        '  <path d="M55 70 C30 70 22 54 24 44 C40 42 54 52 55 70 Z" fill="#7fd67f" '
                                        'stroke="#1f6b2e" stroke-width="4"/>\n' +
                                        "".join('  <circle cx="%g" cy="%g" r="13" fill="#ec407a" stroke="#3a1c0c" '
                                                'stroke-width="4"/>\n' % (55 + 14 * dx, 36 + 14 * dy)
                                                for dx, dy in ((0, -1), (1, 0), (0, 1), (-1, 0))) +
                                        '  <circle cx="55" cy="36" r="9" fill="#ffd25e"/>\n'), None)
    p["ms_tab_shop"] = (svg(110, 110, '  <path d="M14 42 L24 16 H86 L96 42 Z" fill="#c0392b" stroke="#3a1c0c" '
                                      'stroke-width="6" stroke-linejoin="round"/>\n  <rect x="20" y="42" width="70" '
                                      'height="52" fill="#fff3dc" stroke="#3a1c0c" stroke-width="6"/>\n' +
                                      '  <circle cx="55" cy="68" r="14" fill="#f0b429" stroke="#7a5200" '
                                      'stroke-width="4"/>\n'), None)
    p["ms_new"] = (svg(48, 48, '  <circle cx="24" cy="24" r="20" fill="#c0392b" stroke="#ffffff" stroke-width="5"/>\n'
                               '  <rect x="21" y="11" width="6" height="16" rx="3" fill="#ffffff"/>\n'
                               '  <circle cx="24" cy="34" r="3.5" fill="#ffffff"/>\n'), None)
    p["ms_count_pill"] = (svg(80, 50, '  <rect x="2" y="2" width="76" height="46" rx="23" fill="#3a1c0c" '
                                      'opacity="0.7"/>\n'), [22, 22, 22, 22])
    p["ms_label"] = (svg(120, 52, '  <rect x="2" y="2" width="116" height="48" rx="24" fill="#c4622f" '
                                  'stroke="#3a1c0c" stroke-width="4"/>\n'), [24, 24, 24, 24])
    p["ms_label_yellow"] = (svg(120, 52, '  <rect x="2" y="2" width="116" height="48" rx="24" fill="#ffd25e" '
                                         'stroke="#7a5200" stroke-width="4"/>\n'), [24, 24, 24, 24])
    p["ms_publicity_bg"] = (disc("#fff3dc", "#b98550", "", 230))
    p["ms_auto_bg"] = (disc("#fff3dc", "#b98550", "", 230))
    p["ms_publicity_gauge"] = (svg(200, 200, '  <circle cx="100" cy="100" r="86" fill="none" stroke="#43b649" '
                                             'stroke-width="22"/>\n'), None)
    p["ms_cool"] = (svg(200, 200, '  <circle cx="100" cy="100" r="97" fill="#3a1c0c" opacity="0.6"/>\n'), None)
    p["ms_publicity"] = (svg(130, 130, '  <path d="M18 52 H40 L92 22 V108 L40 78 H18 Z" fill="#f0b429" '
                                       'stroke="#3a1c0c" stroke-width="6" stroke-linejoin="round"/>\n'
                                       '  <path d="M30 78 L40 110 H56 L50 78" fill="#c4622f" stroke="#3a1c0c" '
                                       'stroke-width="5" stroke-linejoin="round"/>\n  <path d="M104 46 C114 56 114 74 '
                                       '104 84" fill="none" stroke="#3a1c0c" stroke-width="6" '
                                       'stroke-linecap="round"/>\n'), None)
    p["ms_auto_publicity"] = (svg(140, 140, '  <path d="M24 58 H44 L92 30 V110 L44 82 H24 Z" fill="#f0b429" '
                                            'stroke="#3a1c0c" stroke-width="6" stroke-linejoin="round"/>\n'
                                            '  <rect x="70" y="70" width="62" height="50" rx="10" fill="#ffffff" '
                                            'stroke="#3a1c0c" stroke-width="5"/>\n  <path d="M92 82 L112 95 L92 108 Z" '
                                            'fill="#c0392b"/>\n'), None)
    p["ms_finger"] = (svg(120, 120, '  <path d="M40 20 C40 10 56 10 56 20 V58 L82 62 C96 64 100 74 96 86 L88 108 H48 '
                                    'L24 74 C20 66 30 58 38 64 L40 66 Z" fill="#fff3dc" stroke="#3a1c0c" '
                                    'stroke-width="6" stroke-linejoin="round"/>\n'), None)
    p["ms_customers"] = (disc("#ffd9c2", "#a8481f",
                              '  <circle cx="50" cy="56" r="20" fill="#d46a9f" stroke="#3a1c0c" stroke-width="5"/>\n'
                              '  <circle cx="80" cy="62" r="18" fill="#8bc34a" stroke="#3a1c0c" stroke-width="5"/>\n'
                              '  <path d="M26 100 C26 78 74 78 74 100 Z" fill="#d46a9f" stroke="#3a1c0c" '
                              'stroke-width="5"/>\n  <path d="M60 104 C60 84 100 84 100 104 Z" fill="#8bc34a" '
                              'stroke="#3a1c0c" stroke-width="5"/>\n', 150))
    p["ms_research"] = (disc("#d9ecff", "#3d6a99",
                             '  <path d="M58 30 H92 M64 30 V62 L40 108 H110 L86 62 V30" fill="#e3f6fd" '
                             'stroke="#3a1c0c" stroke-width="6" stroke-linejoin="round"/>\n'
                             '  <path d="M50 92 H100 L108 106 H44 Z" fill="#43b649"/>\n', 150))
    p["ms_merge"] = (disc("#ffe7b3", "#9c6a00",
                          '  <circle cx="52" cy="70" r="20" fill="#c4622f" stroke="#3a1c0c" stroke-width="5"/>\n'
                          '  <circle cx="98" cy="70" r="20" fill="#c4622f" stroke="#3a1c0c" stroke-width="5"/>\n'
                          '  <path d="M66 70 H84 M75 61 V79" stroke="#3a1c0c" stroke-width="6"/>\n'
                          '  <path d="M60 108 L75 96 L90 108" fill="none" stroke="#43b649" stroke-width="7" '
                          'stroke-linecap="round"/>\n', 150))
    p["ms_paper"] = (svg(400, 300, "".join(
        '  <rect x="%d" y="%d" width="34" height="24" rx="4" fill="%s" stroke="#3a1c0c" stroke-width="3" '
        'transform="rotate(%d %d %d)"/>\n' % (30 + 46 * i, 30 + (i * 53) % 220, c, (i * 37) % 90 - 45, 47 + 46 * i,
                                               42 + (i * 53) % 220)
        for i, c in enumerate(["#f0b429", "#fff3dc", "#c4622f", "#7fd67f", "#4fc3f7", "#fff3dc", "#ec407a",
                               "#f0b429"]))), None)
    p["ms_menu_column"] = (svg(100, 100, '  <rect x="2" y="2" width="96" height="96" rx="30" fill="#5e3b22" '
                                         'opacity="0.65"/>\n'), [32, 32, 32, 32])
    p["ms_backpack"] = (disc("#ffe0b2", "#a8481f",
                             '  <path d="M30 40 H62 L66 82 H26 Z" fill="#c4622f" stroke="#3a1c0c" stroke-width="5" '
                             'stroke-linejoin="round"/>\n  <path d="M38 40 C38 26 54 26 54 40" fill="none" '
                             'stroke="#3a1c0c" stroke-width="5"/>\n  <rect x="36" y="52" width="20" height="14" rx="3" '
                             'fill="#f0b429" stroke="#3a1c0c" stroke-width="3"/>\n', 92))
    gear = "".join('  <rect x="41" y="10" width="10" height="18" rx="3" fill="#8a8f98" stroke="#3a1c0c" '
                   'stroke-width="3" transform="rotate(%d 46 46)"/>\n' % (a * 45) for a in range(8))
    p["ms_setting"] = (disc("#e7e9ee", "#5f6670", gear + '  <circle cx="46" cy="46" r="20" fill="#a9aeb6" '
                                                     'stroke="#3a1c0c" stroke-width="5"/>\n  <circle cx="46" cy="46" '
                                                     'r="8" fill="#fff3dc" stroke="#3a1c0c" stroke-width="3"/>\n', 92))
    p["ms_skill"] = (disc("#fff3c4", "#9c6a00",
                          '  <path d="M46 16 L54 36 L76 38 L59 52 L64 74 L46 62 L28 74 L33 52 L16 38 L38 36 Z" '
                          'fill="#f0b429" stroke="#3a1c0c" stroke-width="4" stroke-linejoin="round"/>\n', 92))
    p["ms_up"] = (disc("#dff5df", "#1f6b2e", '  <path d="M28 56 L46 36 L64 56" fill="none" stroke="#1f6b2e" '
                                             'stroke-width="10" stroke-linecap="round" stroke-linejoin="round"/>\n', 92))
    p["ms_down"] = (svg(92, 56, '  <rect x="3" y="3" width="86" height="48" rx="22" fill="#43b649" stroke="#1f6b2e" '
                                'stroke-width="5"/>\n  <path d="M30 20 L46 36 L62 20" fill="none" stroke="#ffffff" '
                                'stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/>\n'), None)
    p["ms_minimap"] = (svg(200, 150, '  <rect x="4" y="4" width="192" height="142" rx="20" fill="#fff3dc" '
                                     'stroke="#3a1c0c" stroke-width="6"/>\n  <rect x="14" y="14" width="172" height="30" '
                                     'rx="10" fill="#7fd67f"/>\n  <rect x="14" y="44" width="172" height="92" rx="10" '
                                     'fill="#b98550"/>\n  <path d="M30 44 V70 H80 V100 H130 V120" fill="none" '
                                     'stroke="#5e3b22" stroke-width="9" stroke-linejoin="round"/>\n'
                                     '  <rect x="70" y="62" width="26" height="18" rx="5" fill="#f0b429"/>\n'
                                     '  <rect x="118" y="92" width="26" height="18" rx="5" fill="#f0b429"/>\n'
                                     '  <circle cx="30" cy="52" r="7" fill="#c0392b" stroke="#3a1c0c" '
                                     'stroke-width="3"/>\n'), None)
    card = lambda fill, stroke: svg(120, 120, '  <rect x="4" y="10" width="112" height="106" rx="26" fill="%s" '
                                              'opacity="0.5"/>\n  <rect x="4" y="4" width="112" height="106" rx="26" '
                                              'fill="%s" stroke="%s" stroke-width="6"/>\n' % (stroke, fill, stroke))
    p["ms_branch_lock"] = (card("#a9aeb6", "#5f6670"), [36, 36, 36, 36])
    p["ms_branch_map"] = (card("#fff3dc", "#b98550"), [36, 36, 36, 36])
    p["ms_branch_locked_next"] = (card("#efe2cc", "#c0392b"), [36, 36, 36, 36])
    p["ms_branch_next"] = (card("#dff5df", "#43b649"), [36, 36, 36, 36])
    p["ms_branch_head"] = (card("#fff8ea", "#b98550"), [36, 36, 36, 36])
    for m, (sky, soil) in ((1, ("#a9dcf5", "#b98550")), (2, ("#ffd9c2", "#8d6e63"))):
        p["ms_branch_icon_%d" % m] = (svg(220, 150, '  <rect x="4" y="4" width="212" height="142" rx="18" fill="%s" '
                                                    'stroke="#3a1c0c" stroke-width="6"/>\n  <rect x="7" y="40" '
                                                    'width="206" height="103" rx="14" fill="%s"/>\n  <rect x="7" '
                                                    'y="34" width="206" height="12" fill="#7fd67f"/>\n  <path d="M40 46 '
                                                    'V80 H110 V116 H180" fill="none" stroke="#5e3b22" '
                                                    'stroke-width="12" stroke-linejoin="round"/>\n  <rect x="96" y="70" '
                                                    'width="38" height="24" rx="6" fill="#f0b429" stroke="#3a1c0c" '
                                                    'stroke-width="3"/>\n' % (sky, soil)), None)
    p["ms_branch_dig"] = (svg(110, 110, '  <path d="M20 90 L70 40" stroke="#8d6e63" stroke-width="12" '
                                        'stroke-linecap="round"/>\n  <path d="M46 24 C70 16 92 30 96 54 L64 40 Z" '
                                        'fill="#8a8f98" stroke="#3a1c0c" stroke-width="5" stroke-linejoin="round"/>\n'),
                          None)
    p["ms_branch_open"] = (svg(110, 110, '  <circle cx="55" cy="55" r="46" fill="#43b649" stroke="#1f6b2e" '
                                         'stroke-width="6"/>\n  <path d="M34 38 V24 C34 6 76 6 76 24" fill="none" '
                                         'stroke="#3a1c0c" stroke-width="7"/>\n  <rect x="26" y="40" width="58" '
                                         'height="44" rx="8" fill="#f0b429" stroke="#3a1c0c" stroke-width="5"/>\n'),
                           None)
    p["ms_branch_garden"] = (card("#dff5df", "#1f6b2e")[:-7] + '  <g transform="translate(5 5)">\n' +
                             '  <path d="M55 98 V56" stroke="#1f6b2e" stroke-width="8"/>\n'
                             '  <circle cx="55" cy="40" r="22" fill="#ec407a" stroke="#3a1c0c" stroke-width="5"/>\n'
                             '  <circle cx="55" cy="40" r="9" fill="#ffd25e"/>\n  </g>\n</svg>\n', None)
    p["ms_distribution"] = (svg(180, 140, '  <rect x="4" y="8" width="172" height="128" rx="34" fill="#1f6b2e"/>\n'
                                          '  <rect x="4" y="4" width="172" height="122" rx="34" fill="#43b649" '
                                          'stroke="#1f6b2e" stroke-width="6"/>\n' + "".join(
        '  <circle cx="%d" cy="%d" r="14" fill="#c4622f" stroke="#3a1c0c" stroke-width="4"/>\n' % (x, y)
        for x, y in ((50, 50), (90, 80), (130, 50))) + '  <path d="M50 50 L90 80 L130 50" fill="none" '
                                                         'stroke="#fff3dc" stroke-width="5"/>\n'), None)
    p["ms_switch_bg"] = (svg(120, 60, '  <rect x="2" y="2" width="116" height="56" rx="28" fill="#5e3b22"/>\n'),
                         [28, 28, 28, 28])
    p["ms_switch_on"] = (svg(120, 60, '  <rect x="3" y="3" width="114" height="54" rx="27" fill="#43b649" '
                                      'stroke="#1f6b2e" stroke-width="5"/>\n'), [28, 28, 28, 28])
    p["ms_switch_off"] = (svg(120, 60, '  <rect x="3" y="3" width="114" height="54" rx="27" fill="#8a8f98" '
                                       'stroke="#5f6670" stroke-width="5"/>\n'), [28, 28, 28, 28])
    p["ms_on"] = (svg(80, 80, '  <circle cx="40" cy="40" r="34" fill="#ffffff" stroke="#1f6b2e" stroke-width="5"/>\n'
                              '  <path d="M24 40 L36 52 L58 28" fill="none" stroke="#43b649" stroke-width="8" '
                              'stroke-linecap="round" stroke-linejoin="round"/>\n'), None)
    p["ms_off"] = (svg(80, 80, '  <circle cx="40" cy="40" r="34" fill="#ffffff" stroke="#5f6670" stroke-width="5"/>\n'
                               '  <path d="M28 28 L52 52 M52 28 L28 52" stroke="#c0392b" stroke-width="8" '
                               'stroke-linecap="round"/>\n'), None)
    p["ms_music"] = (disc("#efe6ff", "#5b3d99", '  <path d="M50 86 V34 L90 26 V76" fill="none" stroke="#3a1c0c" '
                                                'stroke-width="7" stroke-linejoin="round"/>\n  <ellipse cx="42" cy="88" '
                                                'rx="12" ry="9" fill="#3a1c0c"/>\n  <ellipse cx="82" cy="78" rx="12" '
                                                'ry="9" fill="#3a1c0c"/>\n', 120))
    p["ms_sound"] = (disc("#e3f6fd", "#1d6f99", '  <path d="M26 50 H42 L64 32 V88 L42 70 H26 Z" fill="#4fc3f7" '
                                                'stroke="#3a1c0c" stroke-width="6" stroke-linejoin="round"/>\n'
                                                '  <path d="M76 46 C84 54 84 66 76 74 M86 38 C98 50 98 70 86 82" '
                                                'fill="none" stroke="#3a1c0c" stroke-width="6" '
                                                'stroke-linecap="round"/>\n', 120))
    p["ms_soon"] = (svg(240, 240, '  <circle cx="120" cy="120" r="104" fill="#efe2cc" stroke="#b98550" '
                                  'stroke-width="10"/>\n  <path d="M66 170 L150 86" stroke="#8d6e63" stroke-width="18" '
                                  'stroke-linecap="round"/>\n  <path d="M116 62 C150 50 182 72 186 106 L140 86 Z" '
                                  'fill="#8a8f98" stroke="#3a1c0c" stroke-width="7" stroke-linejoin="round"/>\n'
                                  '  <circle cx="72" cy="86" r="14" fill="#c4622f" stroke="#3a1c0c" stroke-width="5"/>\n'),
                    None)
    p["ms_glow"] = (svg(340, 150, '  <ellipse cx="170" cy="75" rx="166" ry="70" fill="#ffd25e" opacity="0.35"/>\n'
                                  '  <ellipse cx="170" cy="75" rx="120" ry="46" fill="#fff3dc" opacity="0.4"/>\n'),
                    None)
    return p


def branch_rows():
    with open(os.path.join(REPO, "assets", "GameData", "MapBranchInfos.json"), encoding="utf-8") as fh:
        doc = json.load(fh)
    rows = [r for v in doc.values() for r in v]
    rows.sort(key=lambda r: r["SeqId"])
    return [(r["MapId"], r["BranchId"]) for r in rows]


def generate(w):
    main = os.path.join("assets", "Prefab", "UI", "MainScene")
    w.json(os.path.join(main, "GameResView.json"), game_res_view())
    w.json(os.path.join(main, "MainMenuView.json"), main_menu_view())
    w.json(os.path.join(main, "MainView.json"), main_view())
    w.json(os.path.join(main, "TopMenuView.json"), top_menu_view())
    w.json(os.path.join(main, "MiniMapView.json"), mini_map_view())
    w.json(os.path.join(main, "MapBranchView.json"), map_branch_view(branch_rows()))
    w.json(os.path.join(main, "GameSettingView.json"), game_setting_view())
    w.json(os.path.join("assets", "Prefab", "UI", "CommonView", "NewsTip.json"), news_tip())
    for name, title, scene, layer, post in STAND_INS:
        w.json(os.path.join(main, name + ".json"), stand_in_view(name, title, scene, layer, post))
    tex = os.path.join("assets", "Textures", "UI")
    for name, entry in sorted(pictures().items()):
        body, border = (entry, None) if isinstance(entry, str) else entry
        w.picture(os.path.join(tex, name), body, border)


OWNED = [("assets/Prefab/UI/MainScene", n) for n in
         ("GameResView.json", "MainMenuView.json", "MainView.json", "TopMenuView.json", "MiniMapView.json",
          "MapBranchView.json", "GameSettingView.json")] + [
    ("assets/Prefab/UI/MainScene", n + ".json") for n, _, _, _, _ in STAND_INS] + [
    ("assets/Prefab/UI/CommonView", "NewsTip.json"), ("assets/Textures/UI", "ms_*")]


def check():
    return artkit.check("mainscreenart", generate, OWNED)


def main():
    return artkit.main("mainscreenart", __doc__, generate, OWNED)


if __name__ == "__main__":
    sys.exit(main())
