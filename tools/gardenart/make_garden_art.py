#!/usr/bin/env python3
"""Writes the templates and pictures of the garden's and the customers' windows:

- assets/Prefab/UI/MainScene/{GardenMenuView,GardenView,CustomerView,CustomUpgradeView,UnlockAnimalView}.json
- assets/Prefab/UI/ViewChild/{GardenTypeItem,GardenItem}.json   a type block and an item card of the catalogue
- assets/Textures/UI/GardenIcon/<item>.svg                       the garden items, drawn as the garden's pieces
- assets/Textures/UI/GardenType/<type>.svg                       the four kinds of garden item
- assets/Textures/AnimalIcon/<model>.svg                         the guests' heads, drawn as the guests themselves
- assets/Textures/UI/gdn_*.svg, cus_*.svg                        cards, rows, marks, buttons, the fireworks' burst

    python3 tools/gardenart/make_garden_art.py [--out DIR | --check]

With --check a fresh run is compared with the committed files. Standard library only; the output is byte for
byte the same on every run.
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # a check run leaves nothing in the source tree
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, ".."))

from artkit import artkit  # noqa: E402
from artkit.artkit import REPO  # noqa: E402

import pictures  # noqa: E402
import windows_customers  # noqa: E402
import windows_garden  # noqa: E402

DATA = os.path.join(REPO, "assets", "GameData")
MAIN = os.path.join("assets", "Prefab", "UI", "MainScene")
CHILD = os.path.join("assets", "Prefab", "UI", "ViewChild")
TEX = os.path.join("assets", "Textures")


def garden_items():
    """Every item id of the garden tables, with the piece its middle purchase places."""
    items = {}
    for name in sorted(os.listdir(DATA)):
        if not name.startswith("GardenBaseInfo_") or not name.endswith(".json"):
            continue
        with open(os.path.join(DATA, name), encoding="utf-8") as fh:
            table = json.load(fh)
        seqs = {s["SeqId"]: s["ModelPath"] for s in table["GardenSeqBaseInfo_List"]}
        for item in table["GardenItemBaseInfo_List"]:
            ids = item["ItemSeqIds"]
            path = seqs.get(ids[len(ids) // 2]) if ids else None
            if path:
                items.setdefault(item["ItemId"], path.split("/")[-1])
    return items


def generate(w):
    w.json(os.path.join(MAIN, "GardenMenuView.json"), windows_garden.garden_menu_view())
    w.json(os.path.join(MAIN, "GardenView.json"), windows_garden.garden_view())
    w.json(os.path.join(CHILD, "GardenTypeItem.json"), windows_garden.garden_type_item())
    w.json(os.path.join(CHILD, "GardenItem.json"), windows_garden.garden_item())
    w.json(os.path.join(MAIN, "CustomerView.json"), windows_customers.customer_view())
    w.json(os.path.join(MAIN, "CustomUpgradeView.json"), windows_customers.upgrade_view())
    w.json(os.path.join(MAIN, "UnlockAnimalView.json"), windows_customers.unlock_animal_view())
    pieces = pictures.garden_pieces()
    for item, piece in sorted(garden_items().items()):
        _, _, body = pieces.PIECES[piece]()
        w.text(os.path.join(TEX, "UI", "GardenIcon", "%d.svg" % item), pictures.item_icon(body))
    for t in range(4):
        w.text(os.path.join(TEX, "UI", "GardenType", "%d.svg" % t), pictures.type_icon(t))
    for model, body in sorted(pictures.animal_icons().items()):
        w.text(os.path.join(TEX, "AnimalIcon", model + ".svg"), body)
    sprites = pictures.garden_sprites()
    sprites.update(pictures.customer_sprites())
    for name, (body, border) in sorted(sprites.items()):
        w.picture(os.path.join(TEX, "UI", name), body, border)


OWNED = [(MAIN, n + ".json") for n in ("GardenMenuView", "GardenView", "CustomerView", "CustomUpgradeView",
                                       "UnlockAnimalView")] + [
    (CHILD, "GardenTypeItem.json"), (CHILD, "GardenItem.json"), (os.path.join(TEX, "UI", "GardenIcon"), "*.svg"),
    (os.path.join(TEX, "UI", "GardenType"), "*.svg"), (os.path.join(TEX, "AnimalIcon"), "*.svg"),
    (os.path.join(TEX, "UI"), "gdn_*"), (os.path.join(TEX, "UI"), "cus_*")]


def main():
    return artkit.main("gardenart", __doc__, generate, OWNED)


if __name__ == "__main__":
    sys.exit(main())
