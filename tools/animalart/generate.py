#!/usr/bin/env python3
"""Draws the animal customers' art (SVG) and writes the templates that use it.

Run from anywhere: python3 tools/animalart/generate.py
Everything it writes is listed in tools/animalart/README.md; the output is committed.
"""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from artkit import artkit  # noqa: E402
from artkit.artkit import REPO as ROOT, dark, light, mix, sw  # noqa: E402,F401

ASSETS = os.path.join(ROOT, "assets")
PPU = 256  # SVG pixels per world unit, as the ants
ORDER = 20  # sorting order of customer sprites (with the ants, below effects)

out = artkit.Writer(ASSETS)  # every file goes below assets/


def svg(folder, name, wu, hu, body):
    return artkit.svg_file(out, folder, name, wu, hu, body, PPU)


def E(cx, cy, rx, ry, fill, line=None, width=0, extra=""):
    s = ' stroke="%s" stroke-width="%s"' % (line, width) if line else ""
    return '<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="%s"%s%s/>' % (cx, cy, rx, ry, fill, s, extra)


def C(cx, cy, r, fill, line=None, width=0, extra=""):
    return E(cx, cy, r, r, fill, line, width, extra)


def R(x, y, w, h, rx, fill, line=None, width=0, extra=""):
    s = ' stroke="%s" stroke-width="%s"' % (line, width) if line else ""
    return '<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="%.1f" fill="%s"%s%s/>' % (x, y, w, h, rx, fill, s,
                                                                                            extra)


def P(d, fill="none", line=None, width=0, extra=""):
    s = ' stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"' % (line, width) if line else ""
    return '<path d="%s" fill="%s"%s%s/>' % (d, fill, s, extra)


# ----------------------------------------------------------------------------- the kinds

# One look per kind of the balancing data (model numbers 1-6): colour, shape and an attribute.
KINDS = {
    1: dict(name="bunny", fur="#f4ece4", belly="#fff8f2", accent="#f2a7b8", line="#6b4a3a", ears="long"),
    2: dict(name="squirrel", fur="#d9782f", belly="#f6d2a8", accent="#8a4a1c", line="#4a2410", ears="tuft",
            tail="bushy"),
    3: dict(name="hedgehog", fur="#b98550", belly="#f1d9b5", accent="#5e3b22", line="#3a1c0c", ears="round",
            spikes=True),
    4: dict(name="mole", fur="#5b4a52", belly="#8c7a82", accent="#f29bb0", line="#221820", ears="none",
            hat="#f0b429"),
    5: dict(name="fox", fur="#b8401c", belly="#fff1e0", accent="#3a1c0c", line="#5a2410", ears="pointed",
            tail="fox", wealthy=1),
    6: dict(name="peacock", fur="#2f8fa8", belly="#b3e5fc", accent="#4caf50", line="#12394a", ears="crest",
            tail="fan", wealthy=2),
}

SIZES = dict(torso=(0.62, 0.5), head=(0.5, 0.5), leg=(0.12, 0.26), tail=(0.5, 0.5), ear=(0.16, 0.36),
             icon=(0.5, 0.5))


def torso(k):
    def f(w, h):
        s = sw(w, h)
        out = E(w / 2, h / 2, w / 2 - s, h / 2 - s, k["fur"], k["line"], s)
        out += E(w * 0.55, h * 0.6, w * 0.28, h * 0.26, k["belly"])
        if k.get("spikes"):
            for i in range(7):
                x = w * (0.12 + i * 0.11)
                out += P("M%.1f %.1f L%.1f %.1f L%.1f %.1f Z" % (x, h * 0.35, x + w * 0.06, h * 0.02, x + w * 0.12,
                                                                   h * 0.35), dark(k["fur"], 0.3), k["line"], s * 0.6)
        if k.get("wealthy") == 1:  # a waistcoat with a gold watch chain
            out += P("M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (w * 0.4, h * 0.45, w * 0.55, h * 0.7, w * 0.72, h * 0.45),
                     line="#f0b429", width=s * 1.2)
        if k.get("wealthy") == 2:  # a necklace with a diamond
            out += P("M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (w * 0.6, h * 0.2, w * 0.75, h * 0.45, w * 0.9, h * 0.25),
                     line="#b3e5fc", width=s)
            out += P("M%.1f %.1f l%.1f %.1f l%.1f %.1f l%.1f %.1f Z" % (w * 0.75, h * 0.4, w * 0.04, h * 0.06,
                                                                      -w * 0.04, h * 0.08, -w * 0.04, -h * 0.08),
                     "#4fc3f7", "#12394a", s * 0.5)
        return out
    return f


def head(k):
    def f(w, h):
        s = sw(w, h)
        out = C(w / 2, h * 0.55, w * 0.4, k["fur"], k["line"], s)
        out += E(w * 0.68, h * 0.66, w * 0.18, h * 0.13, k["belly"])
        out += C(w * 0.62, h * 0.48, w * 0.075, "#ffffff", k["line"], s * 0.6)
        out += C(w * 0.64, h * 0.49, w * 0.04, "#3a1c0c")
        out += C(w * 0.65, h * 0.47, w * 0.014, "#ffffff")
        out += C(w * 0.84, h * 0.64, w * 0.045, k["accent"] if k["name"] in ("bunny", "mole") else "#3a1c0c")
        out += P("M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (w * 0.66, h * 0.76, w * 0.74, h * 0.82, w * 0.82, h * 0.74),
                 line=k["line"], width=s * 0.6)
        out += E(w * 0.5, h * 0.7, w * 0.06, h * 0.035, light(k["accent"], 0.4))
        if k["name"] == "peacock":  # a beak instead of a snout
            out += P("M%.1f %.1f L%.1f %.1f L%.1f %.1f Z" % (w * 0.82, h * 0.56, w * 0.98, h * 0.62, w * 0.82, h * 0.68),
                     "#f0b429", k["line"], s * 0.6)
        if k.get("hat"):  # the mole's miner's helmet with its lamp
            out += P("M%.1f %.1f Q%.1f %.1f %.1f %.1f Z" % (w * 0.14, h * 0.38, w * 0.5, h * -0.02, w * 0.86, h * 0.38),
                     k["hat"], dark(k["hat"], 0.5), s)
            out += C(w * 0.7, h * 0.24, w * 0.06, "#fff3dc", dark(k["hat"], 0.5), s * 0.6)
        if k.get("wealthy") == 1:  # a gold monocle and a top hat
            out += C(w * 0.62, h * 0.48, w * 0.1, "none", "#f0b429", s)
            out += R(w * 0.3, h * 0.0, w * 0.36, h * 0.2, s, "#3a1c0c", "#1a0c04", s * 0.6)
            out += R(w * 0.22, h * 0.18, w * 0.52, h * 0.06, s, "#3a1c0c", "#1a0c04", s * 0.6)
            out += R(w * 0.3, h * 0.14, w * 0.36, h * 0.04, 0, "#f0b429")
        if k.get("wealthy") == 2:  # a diamond tiara
            out += P("M%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f Z" % (
                w * 0.32, h * 0.2, w * 0.4, h * 0.06, w * 0.5, h * 0.16, w * 0.6, h * 0.06, w * 0.68, h * 0.2),
                "#f0b429", "#6b4a06", s * 0.6)
            out += C(w * 0.5, h * 0.16, w * 0.035, "#4fc3f7", "#12394a", s * 0.4)
        return out
    return f


def ear(k):
    def f(w, h):
        s = sw(w, h)
        kind = k["ears"]
        if kind == "long":
            return E(w / 2, h / 2, w * 0.4, h * 0.46, k["fur"], k["line"], s) + E(w / 2, h * 0.55, w * 0.2, h * 0.34,
                                                                                k["accent"])
        if kind == "tuft":
            return P("M%.1f %.1f L%.1f %.1f L%.1f %.1f Z" % (w * 0.1, h, w * 0.5, h * 0.1, w * 0.9, h), k["fur"],
                     k["line"], s) + P("M%.1f %.1f l%.1f %.1f" % (w * 0.5, h * 0.1, w * 0.1, -h * 0.08),
                                       line=k["accent"], width=s)
        if kind == "pointed":
            return P("M%.1f %.1f L%.1f %.1f L%.1f %.1f Z" % (w * 0.05, h, w * 0.5, h * 0.05, w * 0.95, h), k["fur"],
                     k["line"], s) + P("M%.1f %.1f L%.1f %.1f L%.1f %.1f Z" % (w * 0.3, h, w * 0.5, h * 0.35, w * 0.7,
                                                                               h), "#3a1c0c")
        if kind == "crest":
            out = ""
            for i, x in enumerate((0.25, 0.5, 0.75)):
                out += P("M%.1f %.1f L%.1f %.1f" % (w * 0.5, h, w * x, h * 0.2), line=k["line"], width=s)
                out += C(w * x, h * 0.18, w * 0.12, k["accent"], k["line"], s * 0.6)
            return out
        if kind == "round":
            return C(w / 2, h * 0.7, w * 0.35, dark(k["fur"], 0.15), k["line"], s)
        return ""
    return f


def leg(k):
    def f(w, h):
        s = sw(w, h)
        return R(s, s, w - 2 * s, h - 2 * s, w * 0.4, dark(k["fur"], 0.12), k["line"], s)
    return f


def tail(k):
    def f(w, h):
        s = sw(w, h)
        kind = k.get("tail", "puff")
        if kind == "bushy":
            return P("M%.1f %.1f C%.1f %.1f %.1f %.1f %.1f %.1f C%.1f %.1f %.1f %.1f %.1f %.1f Z" % (
                w * 0.85, h * 0.9, w * 0.1, h * 0.9, w * 0.0, h * 0.1, w * 0.45, h * 0.08, w * 0.75, h * 0.1, w * 0.5,
                h * 0.5, w * 0.95, h * 0.7), k["fur"], k["line"], s) + P(
                "M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (w * 0.3, h * 0.6, w * 0.3, h * 0.25, w * 0.5, h * 0.2),
                line=light(k["fur"], 0.4), width=s)
        if kind == "fox":
            return P("M%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Z" % (
                w * 0.95, h * 0.55, w * 0.4, h * 0.05, w * 0.05, h * 0.35, w * 0.4, h * 0.9, w * 0.95, h * 0.55),
                k["fur"], k["line"], s) + C(w * 0.14, h * 0.36, w * 0.1, "#fff8f2")
        if kind == "fan":
            out = ""
            for i in range(7):
                a = -70 + i * 23
                out += ('<g transform="rotate(%d %.1f %.1f)">' % (a, w * 0.5, h * 0.95) +
                        E(w * 0.5, h * 0.5, w * 0.1, h * 0.42, k["fur"], k["line"], s * 0.6) +
                        C(w * 0.5, h * 0.2, w * 0.06, k["accent"], k["line"], s * 0.4) +
                        C(w * 0.5, h * 0.2, w * 0.025, "#4fc3f7") + "</g>")
            return out
        return C(w / 2, h / 2, w * 0.22, k["belly"], k["line"], s)
    return f


def icon(k):
    def f(w, h):
        s = sw(w, h)
        return (C(w / 2, h / 2, w / 2 - s, light(k["fur"], 0.2), k["line"], s) +
                C(w * 0.42, h * 0.45, w * 0.07, "#3a1c0c") + C(w * 0.62, h * 0.45, w * 0.07, "#3a1c0c") +
                P("M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (w * 0.38, h * 0.65, w * 0.52, h * 0.75, w * 0.66, h * 0.65),
                  line=k["line"], width=s))
    return f


# ----------------------------------------------------------------------------- rent props

def prop_textures():
    L = "#3a1c0c"
    t = {}
    t["hoop"] = svg("Animals", "prop_hula_hoop", 0.9, 0.3, lambda w, h: E(w / 2, h / 2, w / 2 - 6, h / 2 - 6, "none",
                                                                         "#e8508a", 10) + E(w / 2, h / 2, w / 2 - 6,
                                                                                            h / 2 - 6, "none",
                                                                                            "#ffd25e", 4,
                                                                                            ' stroke-dasharray="18 18"'))
    t["book"] = svg("Animals", "prop_book", 0.4, 0.3, lambda w, h: R(4, 4, w - 8, h - 8, 6, "#3f7fd1", L, 4) +
                    R(w * 0.48, 4, w * 0.04, h - 8, 0, "#1f4f91"))
    t["page"] = svg("Animals", "prop_book_page", 0.18, 0.22, lambda w, h: R(3, 3, w - 6, h - 6, 3, "#fff3dc", L, 3) +
                    "".join(R(w * 0.2, h * (0.25 + i * 0.18), w * 0.6, 3, 1, "#b98550") for i in range(3)))
    t["bookmark"] = svg("Animals", "prop_bookmark", 0.06, 0.2, lambda w, h: R(2, 2, w - 4, h - 4, 2, "#c0392b"))
    t["steak"] = svg("Animals", "prop_steak_plate", 0.5, 0.22, lambda w, h: E(w / 2, h * 0.65, w / 2 - 4, h * 0.3,
                                                                            "#fff3dc", L, 4) +
                     E(w / 2, h * 0.5, w * 0.28, h * 0.26, "#8a3a1c", L, 4) + E(w * 0.45, h * 0.45, w * 0.08, h * 0.06,
                                                                                 "#f4ece4"))
    t["shades"] = svg("Animals", "prop_sunglasses", 0.3, 0.1, lambda w, h: R(4, 4, w * 0.42, h - 8, 8, "#221820", L, 3) +
                      R(w * 0.54, 4, w * 0.42, h - 8, 8, "#221820", L, 3) + R(w * 0.44, h * 0.35, w * 0.12, 4, 2, L))
    t["popcorn"] = svg("Animals", "prop_popcorn", 0.08, 0.08, lambda w, h: C(w / 2, h / 2, w / 2 - 2, "#fff3dc", L, 2))
    t["cup"] = svg("Animals", "prop_popcorn_cup", 0.22, 0.28, lambda w, h: P(
        "M4 %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f Z" % (h * 0.25, w - 4, h * 0.25, w * 0.85, h - 4, w * 0.15, h - 4),
        "#ffffff", L, 3) + "".join(R(w * (0.2 + i * 0.22), h * 0.3, w * 0.1, h * 0.6, 2, "#c0392b") for i in range(3)) +
        "".join(C(w * (0.25 + i * 0.25), h * 0.2, w * 0.13, "#fff3dc", L, 2) for i in range(3)))
    t["saucer"] = svg("Animals", "prop_saucer", 0.3, 0.08, lambda w, h: E(w / 2, h / 2, w / 2 - 3, h / 2 - 3, "#ffffff",
                                                                         L, 3))
    t["teacup"] = svg("Animals", "prop_teacup", 0.24, 0.18, lambda w, h: P(
        "M4 4 L%.1f 4 Q%.1f %.1f %.1f %.1f Q4 %.1f 4 4 Z" % (w * 0.75, w * 0.75, h - 4, w * 0.4, h - 4, h - 4),
        "#4fc3f7", L, 3) + E(w * 0.83, h * 0.4, w * 0.1, h * 0.18, "none", L, 3))
    t["rod"] = svg("Animals", "prop_fishing_rod", 0.8, 0.8, lambda w, h: P(
        "M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (w * 0.05, h * 0.95, w * 0.4, h * 0.3, w * 0.95, h * 0.05),
        line="#8a4a1c", width=8) + P("M%.1f %.1f L%.1f %.1f" % (w * 0.95, h * 0.05, w * 0.95, h * 0.7), line="#fff3dc",
                                     width=2) + C(w * 0.95, h * 0.72, 8, "#c0392b", L, 2))
    t["glove"] = svg("Animals", "prop_boxing_glove", 0.2, 0.2, lambda w, h: C(w * 0.55, h * 0.45, w * 0.38, "#c0392b",
                                                                             L, 4) +
                     R(w * 0.05, h * 0.55, w * 0.35, h * 0.35, 6, "#fff3dc", L, 3))
    t["coin"] = svg("Animals", "badge_coin", 0.36, 0.36, lambda w, h: C(w / 2, h / 2, w / 2 - 4, "#f0b429", "#6b4a06", 4)
                    + C(w / 2, h / 2, w * 0.3, "#ffd25e") + R(w * 0.45, h * 0.3, w * 0.1, h * 0.4, 3, "#c98a12"))
    t["gem"] = svg("Animals", "badge_diamond", 0.36, 0.36, lambda w, h: P(
        "M%.1f 6 L%.1f 6 L%.1f %.1f L%.1f %.1f L6 %.1f Z" % (w * 0.25, w * 0.75, w - 6, h * 0.35, w / 2, h - 6, h * 0.35),
        "#4fc3f7", "#12394a", 4) + P("M6 %.1f L%.1f %.1f" % (h * 0.35, w - 6, h * 0.35), line="#b3e5fc", width=3))
    t["finger"] = svg("Animals", "badge_finger", 0.24, 0.3, lambda w, h: R(w * 0.35, 4, w * 0.3, h * 0.6, w * 0.15,
                                                                          "#fff3dc", L, 3) +
                      R(w * 0.15, h * 0.45, w * 0.7, h * 0.5, w * 0.2, "#fff3dc", L, 3))
    return t


# ----------------------------------------------------------------------------- templates

N = artkit.world_node


def S(name, sprite, size, pos=(0, 0, 0), rot=0, order=ORDER, active=None, extra=None):
    return artkit.sprite_node(name, sprite, size, pos, rot, order, active, extra)


def write_json(folder, name, obj):
    out.json(os.path.join("Prefab", folder, name + ".json"), obj)


# Clips of the body (seconds); the pose driver reads the playing clip and its time.
CLIPS = [("Idle", 2.0, "Loop"), ("Walk", 0.6, "Loop"), ("Special", 1.6, "Once"),
         ("Singing", 1.2, "Loop"), ("Sleep", 3.0, "Loop"), ("Running", 0.4, "Loop"), ("HulaHoop", 0.8, "Loop"),
         ("Reading", 2.4, "Loop"), ("WatchTV", 2.0, "Loop"), ("DrinkTea", 2.2, "Loop"), ("TakeBath", 1.8, "Loop"),
         ("Massage", 2.6, "Loop"), ("Meditation", 3.2, "Loop"), ("Concert", 0.7, "Loop"), ("FishIdle", 2.0, "Loop"),
         ("Fishing", 1.5, "Once"), ("EatSteak", 1.0, "Loop"), ("Swinging", 1.6, "Loop"), ("Boxing", 0.5, "Loop")]


def animal_template(model, k, sprites, props):
    p = props
    legs = [S("LegB", sprites["leg"], SIZES["leg"], (-0.16, 0.14, 0.002), order=ORDER),
            S("LegF", sprites["leg"], SIZES["leg"], (0.16, 0.14, 0.002), order=ORDER)]
    tail_pos = (-0.36, 0.5, 0.003) if k.get("tail") != "fan" else (-0.3, 0.62, 0.004)
    tail_size = SIZES["tail"] if k.get("tail") != "fan" else (0.8, 0.8)
    ears = []
    if k["ears"] == "long":
        ears = [S("Ear", sprites["ear"], SIZES["ear"], (-0.06, 0.36, 0.001), rot=-12, order=ORDER + 1)]
    elif k["ears"] == "crest":
        ears = [S("Ear", sprites["ear"], (0.26, 0.26), (0.0, 0.3, 0.001), order=ORDER + 1)]
    elif k["ears"] in ("tuft", "pointed"):
        ears = [S("Ear", sprites["ear"], (0.14, 0.2), (-0.06, 0.26, 0.001), rot=-8, order=ORDER + 1)]
    elif k["ears"] == "round":
        ears = [S("Ear", sprites["ear"], (0.14, 0.14), (-0.08, 0.22, 0.001), order=ORDER + 1)]
    head_node = N("Head", (0.22, 0.74, -0.001), children=ears + [S("Face", sprites["head"], SIZES["head"],
                                                                  (0.04, 0.0, 0), order=ORDER + 3)])
    hand = N("Hand", (0.3, 0.5, -0.004), children=[
        S("TaiYangJing", p["shades"], (0.3, 0.1), (-0.02, 0.3, -0.002), order=ORDER + 6, active=False),
        S("OneBaoMihua", p["popcorn"], (0.08, 0.08), (0.02, 0.18, -0.002), order=ORDER + 6, active=False),
        S("BaoMiHuaCup", p["cup"], (0.22, 0.28), (0.05, 0.0, -0.002), order=ORDER + 6, active=False),
        S("ChaBeiDi", p["saucer"], (0.3, 0.08), (0.04, -0.06, -0.002), order=ORDER + 5, active=False),
        S("ChaBei", p["teacup"], (0.24, 0.18), (0.04, 0.04, -0.003), order=ORDER + 6, active=False),
        N("DiaoYuGan", (0.1, 0.2, -0.002), active=False, children=[
            N("Rod", comps=[{"type": "Animation", "clips": [{"name": "Idle", "length": 2.0, "wrapMode": "Loop"},
                                                             {"name": "Fishing", "length": 1.5, "wrapMode": "Once"}],
                             "playAutomatically": False}],
              children=[S("Pole", p["rod"], (0.8, 0.8), (0.3, 0.3, 0), order=ORDER + 6)])]),
        S("QuanJiTao_L", p["glove"], (0.2, 0.2), (0.06, 0.02, -0.003), order=ORDER + 7, active=False),
        S("QuanJiTao_R", p["glove"], (0.2, 0.2), (-0.34, 0.04, 0.004), order=ORDER - 1, active=False),
    ])
    model_node = N("Model", children=[
        S("Tail", sprites["tail"], tail_size, tail_pos, order=ORDER - 1),
        *legs,
        S("Torso", sprites["torso"], SIZES["torso"], (0.0, 0.42, 0), order=ORDER + 2),
        head_node,
        S("hulaquan", p["hoop"], (0.9, 0.3), (0.0, 0.42, -0.01), order=ORDER + 8, active=False),
        S("dr_joint3", p["bookmark"], (0.06, 0.2), (0.42, 0.58, -0.006), order=ORDER + 7, active=False),
        S("dr_shuben", p["book"], (0.4, 0.3), (0.38, 0.5, -0.005), order=ORDER + 6, active=False),
        S("dr_shuben_C_Grp1", p["page"], (0.18, 0.22), (0.3, 0.52, -0.007), order=ORDER + 7, active=False),
        S("fangzi_xican", p["steak"], (0.5, 0.22), (0.42, 0.2, -0.006), order=ORDER + 6, active=False),
        hand,
    ])
    body = N("Body", comps=[{"type": "Animation", "clips": [{"name": n, "length": l, "wrapMode": w} for n, l, w in
                                                           CLIPS], "playAutomatically": False}],
             children=[model_node])
    badge_sprite = p["coin"] if k.get("wealthy") == 1 else p["gem"]
    badge = N("WealthyIcon", (0.0, 1.3, -0.02), active=bool(k.get("wealthy")),
              comps=[{"type": "Animation", "clips": [{"name": "Tap", "length": 0.8, "wrapMode": "Loop"}],
                      "playAutomatically": False}],
              children=[S("Badge", badge_sprite, (0.36, 0.36), order=ORDER + 10),
                        S("FingerIcon", p["finger"], (0.24, 0.3), (0.2, -0.2, -0.001), order=ORDER + 11)])
    return N("Animal_%d" % model, comps=[{"type": "AnimalFsm"}, {"type": "AnimalPoseDriver"}], children=[
        body,
        S("AnimalIcon", sprites["icon"], SIZES["icon"], (0.0, 0.3, -0.01), order=ORDER + 4, active=False),
        N("SpecialAnim", comps=[{"type": "Animator", "controller": {
            "parameters": [{"name": "PlayAnim", "type": "Bool"}, {"name": "AnimType", "type": "Int"}],
            "clips": [{"name": "Still", "length": 1.0, "loop": True}],
            "states": [{"name": "Still", "clip": "Still"}], "defaultState": "Still"}}]),
        badge,
        N("Hit", (0.0, 0.55, 0.0), layer="Animal", comps=[{"type": "BoxCollider", "size": [0.9, 1.1, 0.6]}]),
    ])


def banner_template():
    """The wealthy customer's banner in the UI's centre container: a ribbon that slides across."""
    bg = svg("UI", "rich_animal_banner", 3.2, 0.9, lambda w, h: R(8, 8, w - 16, h - 16, h * 0.4, "#fff3dc", "#3a1c0c", 8)
             + R(20, 20, w - 40, h - 40, h * 0.32, "none", "#f0b429", 6))
    line = svg("UI", "rich_animal_speed_line", 1.6, 0.06, lambda w, h: R(0, 0, w, h, h / 2, "#ffd25e"))

    def rect(anchor=(0.5, 0.5), pos=(0, 0), size=(0, 0)):
        return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": [0.5, 0.5],
                "anchoredPosition": list(pos), "sizeDelta": list(size)}

    lines = [{"name": "Line%d" % i, "transform": rect((0.5, 0.5), (-300 + 150 * (i % 3), -90 + 60 * i), (400, 14)),
              "components": [{"type": "Image", "sprite": "Textures/" + line, "raycastTarget": False}]}
             for i in range(4)]
    return {"name": "RichAnimal", "transform": {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                                 "sizeDelta": [0, 0]},
            "components": [{"type": "RichAnimal"}],
            "children": [{"name": "BG", "transform": rect((0.5, 0.5), (-1200, 200), (820, 230)),
                          "components": [{"type": "Image", "sprite": "Textures/" + bg, "raycastTarget": False}],
                          "children": [
                              {"name": "LineList", "transform": rect(), "children": lines},
                              {"name": "Icon", "transform": rect((0.5, 0.5), (-280, 0), (180, 180)),
                               "components": [{"type": "Image", "raycastTarget": False}]},
                              {"name": "Text", "transform": rect((0.5, 0.5), (90, 0), (520, 120)),
                               "components": [{"type": "Text", "text": "", "fontSize": 44,
                                               "alignment": "MiddleCenter", "color": "#3a1c0c",
                                               "raycastTarget": False, "fontStyle": "Bold"}]}]}]}


def main():
    props = prop_textures()
    for model, k in KINDS.items():
        n = k["name"]
        sprites = {
            "torso": svg("Animals", n + "_torso", *SIZES["torso"], torso(k)),
            "head": svg("Animals", n + "_head", *SIZES["head"], head(k)),
            "leg": svg("Animals", n + "_leg", *SIZES["leg"], leg(k)),
            "tail": svg("Animals", n + "_tail", *(SIZES["tail"] if k.get("tail") != "fan" else (0.8, 0.8)), tail(k)),
            "ear": svg("Animals", n + "_ear", *SIZES["ear"], ear(k)),
            "icon": svg("Animals", n + "_icon", *SIZES["icon"], icon(k)),
        }
        write_json("Animal", "Animal_%d" % model, animal_template(model, k, sprites, props))
        # The banner's picture of the kind, named by its model number.
        svg("RichAnimal", str(model), 0.7, 0.7, lambda w, h, k=k: head(k)(w, h))
    write_json("UI/CommonView", "RichAnimal", banner_template())
    print("wrote %d files" % out.count)


if __name__ == "__main__":
    main()
