#!/usr/bin/env python3
"""Writes the effect templates of assets/Prefab/Effect.

Screen effects (flights, confetti, the click ring) are UI trees with a canvas of their own drawn
above the windows; map effects are sprites in world units (one unit is about one stone chunk).
Each part moves by itself when the effect is switched on (the EffectAutoPlay component); the
controllers that move the flown icons are attached by the effect manager at play time.

    python3 tools/effects/make_effect_templates.py
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(HERE, ".."))

from artkit import artkit  # noqa: E402

OUT = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "Prefab", "Effect"))
FX = "Textures/Effects/"
UI = "Textures/UI/"
# Above the reward windows and toasts, below the loading screen.
FLIGHT_ORDER = 150
CLICK_ORDER = 180


def write(name, node):
    artkit.Writer(OUT).json(name + ".json", node)


def rect(size=(0, 0), pos=(0, 0), anchor_min=(0.5, 0.5), anchor_max=(0.5, 0.5), pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": list(anchor_min), "anchorMax": list(anchor_max),
            "pivot": list(pivot), "anchoredPosition": list(pos), "sizeDelta": list(size)}


def image(sprite, color=None):
    return artkit.image(sprite, color)


def auto(**kw):
    c = {"type": "EffectAutoPlay"}
    c.update(kw)
    return c


def ui_root(name, order, children, extra=None, stretch=False):
    node = {"name": name,
            "transform": rect(anchor_min=(0, 0) if stretch else (0.5, 0.5), anchor_max=(1, 1) if stretch else (0.5, 0.5)),
            "components": [{"type": "Canvas", "overrideSorting": True, "sortingOrder": order}] + (extra or []),
            "children": children}
    return node


def icons(prefix, sprite, n, size):
    return [{"name": "%s_%d" % (prefix, i), "transform": rect(size=(size, size)), "components": [image(sprite)]}
            for i in range(n)]


# ---------------------------------------------------------------- screen effects
write("GoldFlyEffect", ui_root("GoldFlyEffect", FLIGHT_ORDER, icons("Coin", UI + "icon_gold", 8, 76)))
write("DiamondFlyEffect", ui_root("DiamondFlyEffect", FLIGHT_ORDER, icons("Diamond", UI + "icon_diamond", 8, 76)))
write("OpenTreasureEffect", ui_root("OpenTreasureEffect", FLIGHT_ORDER, [
    {"name": "Glow", "transform": rect(size=(420, 420)),
     "components": [image(FX + "fx_glow"), auto(duration=1.0, scaleFrom=0.3, scaleTo=1.2, alphaFrom=0.0, alphaTo=1.0)]},
    {"name": "Box", "transform": rect(size=(240, 165), pos=(0, -40)),
     "components": [image(FX + "fx_chest"), auto(duration=0.5, scaleFrom=0.6, scaleTo=1.0, ease="OutBack")],
     "children": [
         {"name": "Lid", "transform": rect(size=(240, 105), pos=(0, 110)),
          "components": [image(FX + "fx_chest_lid"), auto(duration=0.4, delay=0.6, move=[40, 70], spin=-60)]}]},
    {"name": "GoldIcons", "transform": rect(pos=(0, 40)), "children": icons("Coin", UI + "icon_gold", 10, 70)},
], extra=[{"type": "Animation", "clips": [{"name": "Open", "length": 1.0, "wrapMode": "Once"}], "clip": "Open"}]))

confetti = []
colours = ["#c0392bff", "#f0b429ff", "#4fc3f7ff", "#7fd67fff", "#ffffffff", "#c4622fff"]
for i in range(18):
    x = -500 + i * (1000 / 17)
    drop = 700 + (i * 137) % 400
    confetti.append({"name": "Paper_%d" % i,
                     "transform": rect(size=(22, 38), pos=(x, -20 - (i * 53) % 160), anchor_min=(0.5, 1),
                                       anchor_max=(0.5, 1)),
                     "components": [image(None, colours[i % len(colours)]),
                                    auto(duration=1.6 + (i % 5) * 0.25, delay=(i % 6) * 0.12, loop=True,
                                         move=[((i * 71) % 120) - 60, -drop], spin=180 + (i % 4) * 90,
                                         alphaFrom=1.0, alphaTo=0.2, ease="Linear")]})
write("PaperEffect", {
    "name": "PaperEffect",
    "transform": rect(anchor_min=(0, 0), anchor_max=(1, 0), pivot=(0.5, 0)),
    "components": [{"type": "Canvas", "overrideSorting": True, "sortingOrder": FLIGHT_ORDER}],
    "children": [{"name": "Confetti", "active": False,
                  "transform": rect(anchor_min=(0, 0), anchor_max=(1, 1)), "children": confetti}]})

write("AppearBookEffect", ui_root("AppearBookEffect", FLIGHT_ORDER, [
    {"name": "BookIcons", "transform": rect(anchor_min=(0, 0), anchor_max=(1, 1)),
     "children": icons("Book", UI + "icon_book", 5, 110)},
    {"name": "WaiterIcon", "transform": rect(size=(110, 110)), "components": [image(UI + "icon_ant")]},
], stretch=True))

sparks = []
for i in range(6):
    a = i * math.tau / 6
    sparks.append({"name": "Spark_%d" % i, "transform": rect(size=(26, 26)),
                   "components": [image(FX + "fx_spark"),
                                  auto(duration=0.4, move=[round(70 * math.cos(a)), round(70 * math.sin(a))],
                                       scaleFrom=1.0, scaleTo=0.3, alphaFrom=1.0, alphaTo=0.0)]})
write("ClickEffect", ui_root("ClickEffect", CLICK_ORDER, [
    {"name": "Ring", "transform": rect(size=(120, 120)),
     "components": [image(FX + "fx_ring"), auto(duration=0.45, scaleFrom=0.3, scaleTo=1.2, alphaFrom=1.0, alphaTo=0.0)]},
] + sparks))


# ---------------------------------------------------------------- map effects (world units)
def sprite(name, size, sprite_path, order=20, **motion):
    comps = [{"type": "SpriteRenderer", "sprite": sprite_path, "size": list(size), "sortingOrder": order}]
    if motion:
        comps.append(auto(**motion))
    return {"name": name, "transform": {"position": [0, 0, 0]}, "components": comps}


def burst(prefix, sprite_path, n, radius, size, duration=0.6, rise=0.0, spin=0, scale_to=0.4):
    parts = []
    for i in range(n):
        a = i * math.tau / n + 0.3
        parts.append(sprite("%s_%d" % (prefix, i), (size, size), sprite_path,
                            duration=duration, move=[round(radius * math.cos(a), 2), round(radius * math.sin(a) + rise, 2)],
                            spin=spin, scaleFrom=1.0, scaleTo=scale_to, alphaFrom=1.0, alphaTo=0.0))
    return parts


def world(name, children):
    write(name, {"name": name, "children": children})


world("LihuaEffect", [
    sprite("Flash", (6, 6), FX + "fx_glow", duration=0.6, scaleFrom=0.2, scaleTo=1.4, alphaFrom=1.0, alphaTo=0.0),
    sprite("BurstA", (4, 4), FX + "fx_firework", duration=1.2, scaleFrom=0.2, scaleTo=1.6, alphaFrom=1.0, alphaTo=0.0),
    sprite("BurstB", (3, 3), FX + "fx_firework", duration=1.2, delay=0.6, move=[-3, 2.5], scaleFrom=0.2, scaleTo=1.5,
           alphaFrom=1.0, alphaTo=0.0),
    sprite("BurstC", (3, 3), FX + "fx_firework", duration=1.2, delay=1.2, move=[3, 2], scaleFrom=0.2, scaleTo=1.5,
           alphaFrom=1.0, alphaTo=0.0),
] + burst("Spark", FX + "fx_spark", 10, 4.0, 0.6, duration=1.4, spin=200))
world("ClearDustEffect", burst("Puff", FX + "fx_puff", 5, 1.0, 0.9, duration=0.8, rise=0.4, scale_to=1.6))
world("AppearDiamondEffect", [sprite("Diamond", (0.9, 0.9), UI + "icon_diamond", duration=0.9, move=[0, 1.4],
                                     scaleFrom=0.4, scaleTo=1.1, alphaFrom=1.0, alphaTo=0.0, ease="OutBack")]
      + burst("Spark", FX + "fx_spark", 6, 0.9, 0.35, duration=0.7))
world("GoldUpEffect", [sprite("Coin_%d" % i, (0.6, 0.6), UI + "icon_gold", duration=0.8, delay=i * 0.12,
                              move=[(i - 1) * 0.4, 1.3], alphaFrom=1.0, alphaTo=0.0) for i in range(3)])
world("ShowGardenItemEffect", [sprite("Glow", (2.6, 2.6), FX + "fx_glow", duration=0.9, scaleFrom=0.4, scaleTo=1.3,
                                      alphaFrom=1.0, alphaTo=0.0)] + burst("Spark", FX + "fx_spark", 8, 1.5, 0.4, duration=0.9, spin=240))
# The ants' dig, birth and gold effects are drawn with the ants (tools/antart).
write("GoldTextUpEffect", {"name": "GoldTextUpEffect", "children": [
    {"name": "Txt_Gold", "transform": {"position": [0, -0.5, 0]},
     "components": [{"type": "TextMesh", "text": "+0", "fontSize": 40, "characterSize": 0.025, "color": "#ffd25e",
                     "anchor": "MiddleCenter", "alignment": "Center"}]}]})
print("wrote effect templates into", OUT)
