#!/usr/bin/env python3
"""Writes the authored world from the balancing data, so that models and tables never disagree:

- assets/Prefab/Map/Map_{map}_{branch}.json   one branch model per row of MapBranchInfos
- assets/Prefab/RoadComp/Road_{room}.json      the dig model of every room's road
- assets/Prefab/HouseComp/House_{room}.json    the dig model of every room
- assets/Prefab/Map/HouseCtrl.json             the room control's object tree
- assets/Prefab/HouseType/HouseType_{t}_{g}.json  the furnished room of every type and grade
- assets/Prefab/Material/Map_{m}_{b}.json, Comp_{m}_{b}.json  the chunk materials of a branch
- assets/Textures/World/*.svg, assets/Textures/Rooms/*.svg      the art

Run it after a change of the room tables (tools/gamedata) or of the layout here:

    python3 tools/worldgen/make_world.py [--out DIR]

With --out the same files are written below DIR instead of the repository (used to check that the
committed output is what the script makes). Standard library only; the output is byte for byte the
same on every run.
"""
import argparse
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import layout  # noqa: E402
import room_art  # noqa: E402
import rooms  # noqa: E402
import world_art  # noqa: E402
from tpl import node, sprite  # noqa: E402

REPO = os.path.normpath(os.path.join(HERE, "..", ".."))
DATA = os.path.join(REPO, "assets", "GameData")


def load(name):
    with open(os.path.join(DATA, name + ".json"), encoding="utf-8") as fh:
        return json.load(fh)


class Writer:
    def __init__(self, root):
        self.root = root
        self.count = 0

    def text(self, rel, content):
        full = os.path.join(self.root, rel)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8", newline="\n") as fh:
            fh.write(content)
        self.count += 1

    def json(self, rel, obj):
        self.text(rel, json.dumps(obj, ensure_ascii=False, indent=1) + "\n")


def write_art(w):
    sizes = {}
    for folder, table in (("World", world_art.sprites()), ("Rooms", room_art.sprites())):
        for name, (sw, sh, svg) in sorted(table.items()):
            w.text(os.path.join("assets", "Textures", folder, name + ".svg"), svg)
            sizes[folder + "/" + name] = (sw, sh)
    return sizes


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=REPO, help="root to write into (default: the repository)")
    args = ap.parse_args()
    w = Writer(os.path.abspath(args.out))

    sizes = write_art(w)
    sprite.sizes = sizes

    branches = load("MapBranchInfos")["MapBranchBaseInfo_List"]
    maps = sorted({b["MapId"] for b in branches})
    customer_kinds = 0
    for m in maps:
        houses = load("HouseBaseInfos_%d" % m)
        animals = load("AnimalBaseInfos_%d" % m)["AnimalBaseInfo_List"]
        customer_kinds = max([customer_kinds] + [a["ModelId"] for a in animals])
        for b in sorted(x["BranchId"] for x in branches if x["MapId"] == m):
            rows = [h for h in houses["HouseBaseInfo_List"] if h["MapId"] == m and h["BranchId"] == b]
            plan = layout.plan_branch(m, b, rows)
            w.json("assets/Prefab/Map/Map_%d_%d.json" % (m, b), layout.branch_model(plan))
            for room in plan.rooms:
                w.json("assets/Prefab/RoadComp/Road_%d.json" % room.id, layout.road_dig_model(room))
                w.json("assets/Prefab/HouseComp/House_%d.json" % room.id, layout.house_dig_model(room))
            for kind, colour in (("Map", layout.branch_stone_tint(m, b)), ("Comp", "#ffffff")):
                w.json("assets/Prefab/Material/%s_%d_%d.json" % (kind, m, b), {
                    "name": "%s_%d_%d" % (kind, m, b), "shader": "Default",
                    "colors": {"_Color": colour}})
    w.json("assets/Prefab/Map/HouseCtrl.json", rooms.house_ctrl())
    for t in room_art.TYPES:
        for grade in range(4):
            w.json("assets/Prefab/HouseType/HouseType_%d_%d.json" % (t, grade),
                   rooms.house_type(t, grade, customer_kinds))
    print("wrote %d files into %s" % (w.count, w.root))


if __name__ == "__main__":
    assert node and sprite
    main()
