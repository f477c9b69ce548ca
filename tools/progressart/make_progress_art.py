#!/usr/bin/env python3
"""Writes the art and templates of the player's progress from the balancing data:

- assets/Prefab/Map/Garden_{map}.json         one garden per garden table (GardenBaseInfo_{map}): the scenery,
                                               and under the first child every piece at its ModelPath
- assets/Textures/World/Garden/*.svg           the gardens' scenery and the twelve pieces
- assets/Prefab/UI/MainScene/SkillView.json    the ant skills window with its card template
- assets/Prefab/UI/CommonView/GameBufferView.json, assets/Prefab/UI/ViewChild/GameBufferItem.json  the boost bar
- assets/Textures/UI/AntSkillType/*.svg, BufferIcon/*.svg, skill_*.svg, buffer_*.svg                 their pictures

    python3 tools/progressart/make_progress_art.py [--out DIR | --check]

With --out the files go below DIR; --check writes them into a scratch folder and compares them with the
committed ones (a stale or missing file is an error). Standard library only; the output is byte for byte the
same on every run. Reuses the SVG and template helpers of tools/worldgen.
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # a check run leaves nothing in the source tree
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "worldgen"))
sys.path.insert(0, os.path.join(HERE, ".."))

import garden_art  # noqa: E402
import ui_art  # noqa: E402
from artkit import artkit  # noqa: E402
from artkit.artkit import REPO, image, text, ui  # noqa: E402
from tpl import node, vec  # noqa: E402

DATA = os.path.join(REPO, "assets", "GameData")
GARDEN_ART = "World/Garden"

# Where each piece stands in the garden: its x and its depth (the hills stand behind the others).
PIECE_PLACE = {
    "Item_1_1": (-29.5, 0), "Item_1_2": (-24.5, 0), "Item_1_3": (-18.0, 0),
    "Item_2_1": (-9.5, 2), "Item_2_2": (-2.0, 2), "Item_2_3": (6.5, 2),
    "Item_3_1": (12.5, 0), "Item_3_2": (15.8, 0), "Item_3_3": (19.5, 0),
    "Item_4_1": (24.5, 0), "Item_4_2": (29.5, 0), "Item_4_3": (35.0, 0),
}
GROUND_Y = -0.3          # the pieces' feet
GARDEN_HALF_WIDTH = 42.0  # the scenery reaches this far either side


def load(name):
    with open(os.path.join(DATA, name + ".json"), encoding="utf-8") as fh:
        return json.load(fh)


# --- the garden templates ---

def garden_template(map_id, art):
    """Garden_{map}: Pieces/Garden/<piece> (the first child, every piece visible) and the scenery."""
    table = load("GardenBaseInfo_%d" % map_id)
    pieces = []
    for row in table["GardenSeqBaseInfo_List"]:
        path = row["ModelPath"]
        folder, name = path.split("/", 1)
        assert folder == "Garden", path
        x, z = PIECE_PLACE[name]
        w, h, _ = art[garden_art.piece_sprite(name)]
        pieces.append(node(name, pos=(x, GROUND_Y + h / 2, z),
                           comps=[{"type": "SpriteRenderer", "sprite": GARDEN_ART + "/" + garden_art.piece_sprite(name),
                                   "size": vec(w, h)}]))

    def put(name, sprite, x, y, z):
        w, h, _ = art[sprite]
        return node(name, pos=(x, y, z), comps=[{"type": "SpriteRenderer", "sprite": GARDEN_ART + "/" + sprite,
                                                 "size": vec(w, h)}])

    scenery = [put("Sky", "garden_sky_%d" % map_id, 0, 14, 20), put("Sun", "garden_sun_%d" % map_id, -12, 16.5, 19)]
    for i, (x, y, kind) in enumerate(((-34, 17, 1), (-20, 15.5, 2), (-3, 17.5, 1), (11, 16, 2), (26, 17, 1),
                                      (38, 15.5, 2))):
        scenery.append(put("Cloud_%d" % i, "garden_cloud_%d" % kind, x, y, 18))
    hw, hh, _ = art["garden_hills_%d" % map_id]
    for i, x in enumerate((-40, 0, 40)):
        scenery.append(put("Hills_%d" % i, "garden_hills_%d" % map_id, x, hh / 2 - 0.6, 16))
    for i, (x, kind) in enumerate(((-37, 1), (-13, 2), (2, 1), (22, 2), (40, 1))):
        tw, th, _ = art["garden_tree_%d" % kind]
        scenery.append(put("Tree_%d" % i, "garden_tree_%d" % kind, x, th / 2 - 0.4, 14))
    gw, gh, _ = art["garden_ground_%d" % map_id]
    # The lawn's grass line lies a fifth down its sprite: put it at the pieces' feet.
    for i, x in enumerate(range(-40, 41, 20)):
        scenery.append(put("Ground_%d" % i, "garden_ground_%d" % map_id, x, GROUND_Y + gh * 0.2 - gh / 2, 12))
    fw, fh, _ = art["garden_fence"]
    for i, x in enumerate(range(-44, 45, 8)):
        scenery.append(put("Fence_%d" % i, "garden_fence", x, fh / 2 - 0.2, 11))
    for i, (x, kind) in enumerate(((-33.5, 1), (-21, 2), (10, 1), (22, 2), (32.5, 1), (39, 2))):
        bw, bh, _ = art["garden_bush_%d" % kind]
        scenery.append(put("Bush_%d" % i, "garden_bush_%d" % kind, x, bh / 2 - 0.3, 10))
    gtw, gth, _ = art["garden_gate"]
    scenery.append(put("Gate", "garden_gate", -38.5, gth / 2 - 0.3, 5))
    lw, lh, _ = art["garden_letterbox"]
    scenery.append(put("Letterbox", "garden_letterbox", -35.2, lh / 2 - 0.3, 4))
    for i, (x, kind) in enumerate(((-31, 1), (-14, 2), (-6, 1), (9.5, 2), (17, 1), (27, 2), (33, 1))):
        scenery.append(put("Flowers_%d" % i, "garden_flowers_%d" % kind, x, -1.6, -1))
    return node("Garden_%d" % map_id, children=[node("Pieces", children=[node("Garden", children=pieces)]),
                                                node("Scenery", children=scenery)])


# --- the UI templates ---

def rt(size=(0, 0), pos=(0, 0), amin=(0.5, 0.5), amax=(0.5, 0.5), pivot=(0.5, 0.5)):
    """Coordinates rounded to three decimals first, then integral ones as integers (as the world's nodes)."""
    return artkit.rt(size, pos, amin, amax, pivot, round_first=True)


STRETCH = artkit.stretch()


def skill_view():
    card = ui("Item", rt((260, 340)), comps=[image("Textures/UI/skill_card")], active=False, children=[
        ui("Type", rt((150, 150), (0, 72)), children=[ui("Icon", rt((150, 150)), comps=[image()])]),
        ui("Count", rt((236, 76), (0, -60)), comps=[text(26, "#8a5a2e", resizeTextForBestFit=True, resizeTextMinSize=16,
                                                          resizeTextMaxSize=26)]),
        ui("Select", rt((72, 72), (94, 134)), comps=[image("Textures/UI/skill_select")]),
        ui("Unlock", rt((64, 68), (56, 22)), comps=[image("Textures/UI/skill_unlock")]),
        ui("Lock", rt((64, 68), (56, 22)), comps=[image("Textures/UI/skill_lock")]),
        ui("New", rt((80, 80), (-92, 132)), comps=[image("Textures/UI/skill_new")]),
        ui("Text", rt((236, 56), (0, -132)), comps=[text(34, "#3a1c0c", resizeTextForBestFit=True, resizeTextMinSize=20,
                                                         resizeTextMaxSize=34)]),
    ])
    grid = ui("Grid", rt((900, 0), (0, 0), (0.5, 1), (0.5, 1), (0.5, 1)),
              comps=[{"type": "GridLayoutGroup", "cellSize": [260, 340], "spacing": [30, 36],
                      "constraint": "FixedColumnCount", "constraintCount": 3, "childAlignment": "UpperCenter",
                      "padding": [0, 0, 10, 10]},
                     {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}],
              children=[card])
    scroll = ui("Scroll", rt((900, 1000), (0, -70)),
                comps=[image(color="#ffffff00", raycast=True), {"type": "Mask", "showMaskGraphic": False},
                       {"type": "ScrollRect", "content": "Grid", "horizontal": False, "vertical": True,
                        "movementType": "Elastic"}],
                children=[grid])
    bg = ui("BG", rt((980, 1300)), comps=[image("Textures/UI/ui_panel", imageType="Sliced", raycast=True)], children=[
        ui("Title", rt((640, 130), (0, 600)), comps=[image("Textures/UI/ui_ribbon", imageType="Sliced")],
           children=[ui("Text", rt((560, 100), (0, 8)), comps=[text(52, "#ffffff")])]),
        ui("Exit", rt((110, 110), (438, 598)), comps=[image("Textures/UI/ui_btn_close", raycast=True),
                                                     {"type": "NQButton"}]),
        scroll,
    ])
    return ui("SkillView", dict(STRETCH), comps=[{"type": "SkillView", "UISceneType": "Main", "UIContainer": "UICT_Center",
                                                  "UILayer": "UILT_DialogView", "UIAnim": "UIAT_Center",
                                                  "UIAnimGo": "BG"}],
              children=[ui("Mask", dict(STRETCH), comps=[image(color="#00000099", raycast=True)]), bg])


def buffer_view():
    row = ui("LayoutGroup", rt((640, 120), (0, 0), (0, 1), (0, 1), (0, 1)),
             comps=[{"type": "HorizontalLayoutGroup", "spacing": 12, "childAlignment": "MiddleLeft",
                     "childControlWidth": False, "childControlHeight": False, "childForceExpandWidth": False,
                     "childForceExpandHeight": False}])
    anim = ui("AnimGo", rt((640, 120), (24, -250), (0, 1), (0, 1), (0, 1)), children=[row])
    return ui("GameBufferView", dict(STRETCH), comps=[{"type": "GameBufferView", "UISceneType": "All",
                                                       "UIContainer": "UICT_Left", "UILayer": "UILT_Entity",
                                                       "UIAnim": "UIAT_None"}],
              children=[anim])


def buffer_item():
    return ui("GameBufferItem", rt((120, 120)), comps=[{"type": "GameBufferItemView"}], children=[
        ui("Slot", rt((120, 120)), comps=[image("Textures/UI/buffer_slot")]),
        ui("Img_BufferIcon", rt((88, 88)), comps=[image()]),
        ui("Img_BufferCd", rt((120, 120)), comps=[image("Textures/UI/buffer_ring", imageType="Filled",
                                                        fillMethod="Radial360", fillOrigin=2, fillAmount=0)]),
    ])


# --- output ---

def generate(w):
    shared = garden_art.shared_sprites()
    for map_id in (1, 2):
        art = dict(shared)
        art.update(garden_art.sprites(map_id))
        for name, (sw, sh, svg) in sorted(garden_art.sprites(map_id).items()):
            w.text(os.path.join("assets", "Textures", "World", "Garden", name + ".svg"), svg)
        w.json(os.path.join("assets", "Prefab", "Map", "Garden_%d.json" % map_id), garden_template(map_id, art))
    for name, (sw, sh, svg) in sorted(shared.items()):
        w.text(os.path.join("assets", "Textures", "World", "Garden", name + ".svg"), svg)
    for rel, svg in sorted(ui_art.sprites().items()):
        w.text(os.path.join("assets", "Textures", "UI", rel), svg)
    w.json(os.path.join("assets", "Prefab", "UI", "MainScene", "SkillView.json"), skill_view())
    w.json(os.path.join("assets", "Prefab", "UI", "CommonView", "GameBufferView.json"), buffer_view())
    w.json(os.path.join("assets", "Prefab", "UI", "ViewChild", "GameBufferItem.json"), buffer_item())


# The files this script owns, by folder and name pattern (for the stale-file check).
OWNED = [("assets/Prefab/Map", "Garden_*.json"), ("assets/Textures/World/Garden", "*.svg"),
         ("assets/Textures/UI/AntSkillType", "*.svg"), ("assets/Textures/UI/BufferIcon", "*.svg"),
         ("assets/Textures/UI", "skill_*.svg"), ("assets/Textures/UI", "buffer_*.svg"),
         ("assets/Prefab/UI/MainScene", "SkillView.json"), ("assets/Prefab/UI/CommonView", "GameBufferView.json"),
         ("assets/Prefab/UI/ViewChild", "GameBufferItem.json")]


def check():
    return artkit.check("progressart", generate, OWNED)


def main():
    return artkit.main("progressart", __doc__, generate, OWNED)


if __name__ == "__main__":
    sys.exit(main())
