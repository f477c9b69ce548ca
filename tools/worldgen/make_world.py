#!/usr/bin/env python3
"""Writes the authored world from the balancing data, so that models and tables never disagree:

- assets/Prefab/Map/Map_{map}_{branch}.json   one branch model per row of MapBranchInfos
- assets/Prefab/RoadComp/Road_{room}.json      the dig model of every room's road
- assets/Prefab/HouseComp/House_{room}.json    the dig model of every room
- assets/Prefab/Map/HouseCtrl.json             the room control's object tree
- assets/Prefab/Map/Baoxiang.json              the treasure chest found while digging
- assets/Prefab/HouseType/HouseType_{t}_{g}.json  the furnished room of every type and grade
- assets/Prefab/Material/Map_{m}_{b}.json, Comp_{m}_{b}.json  the chunk materials of a branch
- assets/Textures/World/*.svg, assets/Textures/Rooms/*.svg      the art

Run it after a change of the room tables (tools/gamedata) or of the layout here:

    python3 tools/worldgen/make_world.py [--out DIR]

With --out the same files are written below DIR instead of the repository; --check writes them into a
scratch folder and compares them with the committed ones (a stale or missing file is an error). Standard
library only; the output is byte for byte the same on every run.
"""
import argparse
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # a check run leaves nothing in the source tree
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, ".."))

import layout  # noqa: E402
import room_art  # noqa: E402
import rooms  # noqa: E402
import world_art  # noqa: E402
from artkit import artkit  # noqa: E402
from artkit.artkit import REPO, Writer  # noqa: E402
from tpl import node, sprite  # noqa: E402

DATA = os.path.join(REPO, "assets", "GameData")


def load(name):
    with open(os.path.join(DATA, name + ".json"), encoding="utf-8") as fh:
        return json.load(fh)


def write_art(w):
    sizes = {}
    for folder, table in (("World", world_art.sprites()), ("Rooms", room_art.sprites())):
        for name, (sw, sh, svg) in sorted(table.items()):
            w.text(os.path.join("assets", "Textures", folder, name + ".svg"), svg)
            sizes[folder + "/" + name] = (sw, sh)
    return sizes


# The files this script owns, by folder and name pattern (for the stale-file check).
OWNED = [("assets/Prefab/Map", "Map_*_*.json"), ("assets/Prefab/Map", "HouseCtrl.json"),
         ("assets/Prefab/Map", "Baoxiang.json"),
         ("assets/Prefab/RoadComp", "Road_*.json"), ("assets/Prefab/HouseComp", "House_*.json"),
         ("assets/Prefab/HouseType", "HouseType_*.json"), ("assets/Prefab/Material", "Map_*_*.json"),
         ("assets/Prefab/Material", "Comp_*_*.json"), ("assets/Textures/World", "*.svg"),
         ("assets/Textures/Rooms", "*.svg")]


def check():
    return artkit.check("worldgen", generate, OWNED, summary="%d generated files checked, %d problems")


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=REPO, help="root to write into (default: the repository)")
    ap.add_argument("--check", action="store_true", help="compare a fresh run with the committed output")
    args = ap.parse_args()
    if args.check:
        sys.exit(check())
    w = Writer(os.path.abspath(args.out))
    generate(w)
    print("wrote %d files into %s" % (w.count, w.root))


def generate(w):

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
    w.json("assets/Prefab/Map/Baoxiang.json", layout.baoxiang())
    for t in room_art.TYPES:
        for grade in range(4):
            w.json("assets/Prefab/HouseType/HouseType_%d_%d.json" % (t, grade),
                   rooms.house_type(t, grade, customer_kinds))


if __name__ == "__main__":
    assert node and sprite
    main()
