#!/usr/bin/env python3
"""Writes the rooms' rent coins and the snack stands: templates and pictures.

- assets/Prefab/Map/{RentGold,RentDiamond}.json       the coin and the diamond a paid rent drops
- assets/Prefab/Snack/Snack_{map}_{branch}.json        one stand per row of SnackStandInfos_{map}
- assets/Prefab/UI/MainScene/SnackView.json            the snack-stand unlocked window
- assets/Textures/Rooms/Rent/{coin,diamond}.svg        the coin and diamond pictures
- assets/Textures/Rooms/Snack/*.svg                    the carts of the four kinds, the wheel, the chef ant
- assets/Textures/UI/SnackIcon/1..4.svg                the stand kinds' pictures for the window

    python3 tools/roomart/make_room_art.py [--out DIR | --check]

World sprites use the world's scale (64 pixels per unit) and palette. With --check a fresh run is compared
with the committed files. Standard library only; the output is the same on every run.
"""
import fnmatch
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # a check run leaves nothing in the source tree
sys.path.insert(0, os.path.join(HERE, ".."))
sys.path.insert(0, os.path.join(HERE, "..", "worldgen"))
sys.path.insert(0, os.path.join(HERE, "..", "windowart"))
from artkit import artkit  # noqa: E402  (the generators' writer, template helpers and check harness)
from artkit.artkit import REPO  # noqa: E402
import svg  # noqa: E402  (the world's SVG helpers)
import make_window_art as win  # noqa: E402  (the windows' panels, buttons and view component)

OUTLINE = svg.OUTLINE
GOLD, GOLD_LIGHT, GOLD_DARK = "#f0b429", "#ffd25e", "#9a6a00"
DIAMOND, DIAMOND_LIGHT, DIAMOND_DARK = "#4fc3f7", "#b3e5fc", "#1f6f95"
ANT_REDS = ("#a8481f", "#b5542a", "#c4622f")

# Stand kinds: 1 ice cream, 2 hot dogs, 3 pizza, 4 burgers; awning colours and the food on top.
KINDS = {1: ("#f48fb1", "#fff3dc"), 2: ("#e57373", "#ffd25e"), 3: ("#81c784", "#fff3dc"), 4: ("#ffb74d", "#8d5524")}
# Cook clips, seconds: the chef's animator and the stand's cycle read the same numbers.
COOK_CLIPS = {"IceCream": 2.0, "HotDog": 2.5, "Pizza": 3.0, "Hambruger": 2.5}


# --- pictures ---

def coin():
    s = 0.6 * svg.PPU
    c = s / 2
    return svg.doc(0.6, 0.6, svg.circle(c, c, c - 2, GOLD, GOLD_DARK, 2.5) + svg.circle(c, c, c - 8, GOLD_LIGHT) +
                   svg.path("M%s %s q4 -6 8 0 q-4 6 -8 0" % (svg.f(c - 4), svg.f(c)), GOLD, GOLD_DARK, 2) +
                   svg.ellipse(c - 5, c - 7, 4, 2.5, "#fff8d8"))


def diamond():
    w = 0.6 * svg.PPU
    top, mid, bot = 5, 14, w - 3
    body = svg.poly([(6, mid), (12, top), (w - 12, top), (w - 6, mid), (w / 2, bot)], DIAMOND, DIAMOND_DARK, 2.5)
    body += svg.poly([(12, mid), (w / 2, top + 1), (w - 12, mid), (w / 2, bot - 4)], DIAMOND_LIGHT)
    body += svg.path("M6 %s L%s %s" % (svg.f(mid), svg.f(w - 6), svg.f(mid)), stroke=DIAMOND_DARK, sw=1.5)
    return svg.doc(0.6, 0.6, body)


def cart(kind):
    awning, food = KINDS[kind]
    w, h = 3.0 * svg.PPU, 2.0 * svg.PPU
    body = svg.rect(10, 52, w - 20, h - 70, "#c98b4a", 10, "#6e4322", 4)       # the counter
    body += svg.rect(18, 62, w - 36, 16, "#e0a866", 6)                          # its light edge
    body += svg.rect(22, 20, 8, 36, "#8d5a2b", 2, "#5e3b22", 2)                 # poles
    body += svg.rect(w - 30, 20, 8, 36, "#8d5a2b", 2, "#5e3b22", 2)
    stripes = ""
    for i in range(6):
        x = 8 + i * (w - 16) / 6
        stripes += svg.rect(x, 8, (w - 16) / 6, 18, awning if i % 2 == 0 else "#fff3dc")
    body += stripes + svg.rect(8, 8, w - 16, 18, "none", 4, OUTLINE, 3)
    # the kind's food on the counter
    cx, cy = w / 2, 44
    if kind == 1:
        food_svg = svg.poly([(cx - 9, cy), (cx + 9, cy), (cx, cy + 16)], "#e0a866", "#8d5524", 2) + \
            svg.circle(cx, cy - 4, 10, awning, "#b0506e", 2)
    elif kind == 2:
        food_svg = svg.rect(cx - 20, cy - 6, 40, 12, "#e0a866", 6, "#8d5524", 2) + \
            svg.rect(cx - 22, cy - 3, 44, 6, "#c0392b", 3)
    elif kind == 3:
        food_svg = svg.poly([(cx - 18, cy + 6), (cx + 18, cy + 6), (cx, cy - 14)], "#ffd25e", "#b07a10", 2) + \
            svg.circle(cx - 3, cy, 3, "#c0392b") + svg.circle(cx + 5, cy + 2, 3, "#c0392b")
    else:
        food_svg = svg.ellipse(cx, cy - 4, 16, 7, "#e0a866", "#8d5524", 2) + svg.rect(cx - 16, cy, 32, 4, "#7fd67f") + \
            svg.rect(cx - 16, cy + 3, 32, 5, food, 2) + svg.ellipse(cx, cy + 9, 16, 4, "#e0a866", "#8d5524", 2)
    return svg.doc(3.0, 2.0, body + food_svg)


def wheel():
    s = 0.7 * svg.PPU
    c = s / 2
    spokes = "".join(svg.path("M%s %s L%s %s" % (svg.f(c), svg.f(c), svg.f(c + dx * (c - 6)), svg.f(c + dy * (c - 6))),
                              stroke="#5e3b22", sw=2.5) for dx, dy in ((1, 0), (0, 1), (-1, 0), (0, -1)))
    return svg.doc(0.7, 0.7, svg.circle(c, c, c - 2, "#4a3526", OUTLINE, 2.5) + svg.circle(c, c, c - 7, "#a9aeb6") +
                   spokes + svg.circle(c, c, 4, "#5e3b22"))


def chef():
    w, h = 1.2 * svg.PPU, 1.6 * svg.PPU
    dark, mid, light = ANT_REDS
    body = svg.ellipse(w / 2, h - 22, 17, 15, dark, "#6e2a10", 2.5)              # abdomen
    body += svg.ellipse(w / 2, h - 45, 12, 11, mid, "#6e2a10", 2.5)              # thorax
    body += svg.rect(w / 2 - 14, h - 56, 28, 22, "#ffffff", 6, "#b0a090", 2)     # apron
    body += svg.circle(w / 2, 40, 15, light, "#6e2a10", 2.5)                     # head
    body += svg.circle(w / 2 - 5, 38, 4, "#ffffff") + svg.circle(w / 2 + 5, 38, 4, "#ffffff")
    body += svg.circle(w / 2 - 4, 39, 2, OUTLINE) + svg.circle(w / 2 + 6, 39, 2, OUTLINE)
    body += svg.path("M%s 46 q5 4 10 0" % svg.f(w / 2 - 5), stroke="#6e2a10", sw=2)
    body += svg.rect(w / 2 - 13, 14, 26, 12, "#ffffff", 3, "#b0a090", 2)          # the toque
    body += svg.circle(w / 2 - 8, 12, 7, "#ffffff", "#b0a090", 2) + svg.circle(w / 2 + 8, 12, 7, "#ffffff", "#b0a090", 2)
    body += svg.circle(w / 2, 8, 8, "#ffffff", "#b0a090", 2)
    return svg.doc(1.2, 1.6, body)


def footboard():
    return svg.doc(1.0, 0.2, svg.rect(2, 2, 0.2 * svg.PPU * 5 - 4, 0.2 * svg.PPU - 4, "#8d5a2b", 3, "#5e3b22", 2))


def snack_icon(kind):
    # The window's picture: the cart drawn larger, 256 x 256 on a cream disc.
    inner = cart(kind).split(">", 1)[1].rsplit("</svg>", 1)[0]
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">'
            '<circle cx="128" cy="128" r="122" fill="#fff3dc" stroke="#3a1c0c" stroke-width="6"/>'
            '<g transform="translate(32 64)">%s</g></svg>\n' % inner)


# --- templates ---

def node(name, pos=None, comps=None, children=None, active=None, tag=None):
    n = {"name": name}
    if tag:
        n["tag"] = tag
    if active is not None:
        n["active"] = active
    if pos is not None:
        n["transform"] = {"position": [float(v) if not float(v).is_integer() else int(v) for v in pos]}
    if comps:
        n["components"] = comps
    if children:
        n["children"] = children
    return n


def sprite(name, size, **extra):
    c = {"type": "SpriteRenderer", "sprite": name if "/" in name else "Rooms/" + name, "size": list(size)}
    c.update(extra)
    return c


def rent_coin(name, picture):
    # The tag makes it tappable; the collider reaches through the panel's depth.
    return node(name, None, [{"type": "RentGold"}, {"type": "BoxCollider", "size": [0.7, 0.7, 1]}], [
        node("Sp_GoldIcon", (0, 0, 0), [sprite(picture, (0.6, 0.6))]),
        node("GoldNum", (0, 0.5, -0.05), [{"type": "TextMesh", "text": "", "fontSize": 18, "characterSize": 0.025,
                                            "color": "#ffd25e", "anchor": "MiddleCenter", "alignment": "Center"}],
             active=False),
    ], tag="RentGold")


def chef_controller():
    params = [{"name": "SanckType", "type": "Int", "default": 0}, {"name": "CookSnack", "type": "Trigger"},
              {"name": "PutCar", "type": "Bool"}, {"name": "SayHello", "type": "Bool"}, {"name": "Walk", "type": "Bool"}]
    clips = [{"name": "Idle", "length": 1.0, "loop": True}, {"name": "PutCar", "length": 0.8, "loop": True},
             {"name": "Walk", "length": 0.6, "loop": True}, {"name": "SayHello", "length": 1.0, "loop": True}]
    clips += [{"name": n, "length": t} for n, t in COOK_CLIPS.items()]
    states = [{"name": c["name"], "clip": c["name"]} for c in clips]
    tr = [{"from": "Any", "to": "PutCar", "conditions": [{"parameter": "PutCar", "mode": "If"}]},
          {"from": "PutCar", "to": "Idle", "conditions": [{"parameter": "PutCar", "mode": "IfNot"}]},
          {"from": "Any", "to": "SayHello", "conditions": [{"parameter": "SayHello", "mode": "If"}]},
          {"from": "SayHello", "to": "Walk", "conditions": [{"parameter": "SayHello", "mode": "IfNot"},
                                                             {"parameter": "Walk", "mode": "If"}]},
          {"from": "Idle", "to": "Walk", "conditions": [{"parameter": "Walk", "mode": "If"}]},
          {"from": "Walk", "to": "Idle", "conditions": [{"parameter": "Walk", "mode": "IfNot"}]}]
    for kind, clip in enumerate(COOK_CLIPS, start=1):
        tr.append({"from": "Any", "to": clip, "conditions": [{"parameter": "CookSnack", "mode": "If"},
                                                              {"parameter": "SanckType", "mode": "Equals",
                                                               "threshold": kind}]})
        tr.append({"from": clip, "to": "Idle", "hasExitTime": True, "exitTime": 1})
    return {"parameters": params, "clips": clips, "states": states, "defaultState": "Idle", "transitions": tr}


def snack_stand(map_id, branch_id, kind):
    return node("Snack_%d_%d" % (map_id, branch_id), None, [{"type": "SnackCtrl"}], [
        node("Cart", (0, 1.0, 0), [sprite("Rooms/Snack/cart_%d" % kind, (3, 2))], [
            node("Wheel_0", (-0.9, -0.95, -0.05), [sprite("Rooms/Snack/wheel", (0.7, 0.7))]),
            node("Wheel_1", (0.9, -0.95, -0.05), [sprite("Rooms/Snack/wheel", (0.7, 0.7))]),
        ]),
        node("ChefAntModel", (1.9, 0.8, -0.1), [{"type": "Animator", "controller": chef_controller()}], [
            node("chef_ant_anim", (0, 0, 0), [sprite("Rooms/Snack/chef_ant", (1.2, 1.6))], [
                node("pCube11", (0, -0.75, 0.05), [sprite("Rooms/Snack/footboard", (1.0, 0.2))]),
            ]),
        ]),
        node("SpecialPos", None, None, [
            node("ShowGoldPos", (0, 2.4, -0.2)),
            node("WorkPos", (0.5, 1.25, 0.05)),
            node("PutCarPos", (1.9, 0.8, -0.1)),
        ]),
        node("AddEarnTIme", (0, 2.25, -0.15), [sprite("panel_bar_back", (2, 0.3))], [
            node("Sp_Process", (0, 0, -0.05), [sprite("panel_bar_fill", (1.9, 0.2),
                                                       material={"name": "SnackProcess", "floats": {"_Progress": 1}})]),
        ], active=False),
        node("Txt_AutoEarns", (0, 3.0, -0.2), [{"type": "TextMesh", "text": "", "fontSize": 16, "characterSize": 0.025,
                                                 "color": "#ffffff", "anchor": "MiddleCenter", "alignment": "Center"}],
             active=False),
    ])


def snack_view():
    rt, ui, text, image = artkit.rt, artkit.ui, artkit.text, artkit.image
    anim = win.panel("BG", (860, 900), [
        ui("TitleBG", rt((640, 130), (0, 400)), comps=[image("Textures/UI/ui_ribbon", imageType="Sliced")],
           children=[ui("Title", rt((580, 100), (0, 8)), comps=[text(44, "#ffffff", fontStyle="Bold",
                                                                     resizeTextForBestFit=True, resizeTextMinSize=24,
                                                                     resizeTextMaxSize=44)])]),
        win.close_button("Exit", (380, 400)),
        ui("SnackBG", rt((360, 360), (0, 140)), children=[ui("Image", rt((320, 320)),
                                                              comps=[image(preserveAspect=True)])]),
        ui("Describe", rt((720, 180), (0, -140)), children=[
            ui("Text1", rt((720, 80), (0, 40)), comps=[text(38, "#5e3b22")]),
            ui("Text2", rt((720, 80), (0, -40)), comps=[text(34, "#7a5a3a")])]),
        win.colored_button("OK", (360, 130), (0, -330), "green", children=[
            ui("Icon", rt((80, 80)), comps=[image("Textures/UI/win_check")])]),
    ])
    return ui("SnackView", artkit.stretch(), comps=[win.view_comp("SnackView", anim_go="BG")],
              children=[win.mask(), anim])


def stand_rows():
    rows = []
    data = os.path.join(REPO, "assets", "GameData")
    for name in sorted(os.listdir(data)):
        if fnmatch.fnmatch(name, "SnackStandInfos_*.json"):
            with open(os.path.join(data, name), encoding="utf-8") as fh:
                for r in json.load(fh)["SnackStandBaseInfo_List"]:
                    rows.append((r["MapId"], r["BranchId"], r["SnackStandType"]))
    return rows


def generate(w):
    w.json("assets/Prefab/Map/RentGold.json", rent_coin("RentGold", "Rooms/Rent/coin"))
    w.json("assets/Prefab/Map/RentDiamond.json", rent_coin("RentDiamond", "Rooms/Rent/diamond"))
    for m, b, kind in stand_rows():
        w.json("assets/Prefab/Snack/Snack_%d_%d.json" % (m, b), snack_stand(m, b, kind))
    w.json("assets/Prefab/UI/MainScene/SnackView.json", snack_view())
    # Subfolders of Rooms: the world generator owns the folder's own pictures.
    rent, snack = "assets/Textures/Rooms/Rent", "assets/Textures/Rooms/Snack"
    w.text(rent + "/coin.svg", coin())
    w.text(rent + "/diamond.svg", diamond())
    for kind in KINDS:
        w.text(snack + "/cart_%d.svg" % kind, cart(kind))
        w.text("assets/Textures/UI/SnackIcon/%d.svg" % kind, snack_icon(kind))
    w.text(snack + "/wheel.svg", wheel())
    w.text(snack + "/chef_ant.svg", chef())
    w.text(snack + "/footboard.svg", footboard())


OWNED = [("assets/Prefab/Map", "Rent*.json"), ("assets/Prefab/Snack", "*.json"),
         ("assets/Prefab/UI/MainScene", "SnackView.json"), ("assets/Textures/Rooms/Rent", "*.svg"),
         ("assets/Textures/Rooms/Snack", "*.svg"), ("assets/Textures/UI/SnackIcon", "*.svg")]


def check():
    return artkit.check("roomart", generate, OWNED)


def main():
    return artkit.main("roomart", __doc__, generate, OWNED)


if __name__ == "__main__":
    sys.exit(main())
