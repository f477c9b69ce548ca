#!/usr/bin/env python3
"""Draws the ant colony's art (SVG) and writes the templates that use it.

Run from anywhere: python3 tools/antart/generate.py
Everything it writes is listed in tools/antart/README.md; the output is committed.
"""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from artkit import artkit  # noqa: E402
from artkit.artkit import REPO as ROOT, dark, light, mix, sw  # noqa: E402,F401

ASSETS = os.path.join(ROOT, "assets")
PPU = 256  # SVG pixels per world unit
ANT_ORDER = 20  # sorting order of ant sprites (above the map, below effects)
EFFECT_ORDER = 30

out = artkit.Writer(ASSETS)  # every file goes below assets/


# ----------------------------------------------------------------------------- colours

OUTLINE = "#3a1c0c"

SKINS = {
    "worker": dict(base="#c4622f", mid="#b5542a", deep="#a8481f", hi="#e08a5a", line="#3a1c0c"),
    "elite": dict(base="#9a3346", mid="#86293b", deep="#6e2030", hi="#cf6a7a", line="#2e0a12"),
    "gold": dict(base="#f0b429", mid="#e2a21f", deep="#c98a12", hi="#ffd25e", line="#6b4a06"),
    "black": dict(base="#443d4c", mid="#38323f", deep="#2b2631", hi="#726a80", line="#130f17"),
    "waiter": dict(base="#d89248", mid="#c8803a", deep="#b06c2c", hi="#f4bd7e", line="#4a260a"),
}

LEVEL_COLOURS = {
    2: "#3f7fd1",  # blue overalls
    3: "#f08a24",  # orange safety gear
    4: "#4caf50",  # green jumpsuit
    5: "#1fa3a3",  # teal plate
    6: "#8e5bd1",  # purple tunic
    7: "#f0b429",  # gold armour
}


# ----------------------------------------------------------------------------- svg

def svg(folder, name, wu, hu, body):
    return artkit.svg_file(out, folder, name, wu, hu, body, PPU)


def E(cx, cy, rx, ry, fill, line=None, width=0, extra=""):
    s = '<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="%s"' % (cx, cy, rx, ry, fill)
    if line:
        s += ' stroke="%s" stroke-width="%.1f"' % (line, width)
    return s + extra + "/>"


def C(cx, cy, r, fill, line=None, width=0, extra=""):
    return E(cx, cy, r, r, fill, line, width, extra)


def R(x, y, w, h, rx, fill, line=None, width=0, extra=""):
    s = '<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="%.1f" fill="%s"' % (x, y, w, h, rx, fill)
    if line:
        s += ' stroke="%s" stroke-width="%.1f"' % (line, width)
    return s + extra + "/>"


def P(d, fill="none", line=None, width=0, extra=""):
    s = '<path d="%s" fill="%s"' % (d, fill)
    if line:
        s += ' stroke="%s" stroke-width="%.1f" stroke-linecap="round" stroke-linejoin="round"' % (line, width)
    return s + extra + "/>"


def poly(points, fill, line=None, width=0):
    pts = " ".join("%.1f,%.1f" % p for p in points)
    s = '<polygon points="%s" fill="%s"' % (pts, fill)
    if line:
        s += ' stroke="%s" stroke-width="%.1f" stroke-linejoin="round"' % (line, width)
    return s + "/>"


def star(cx, cy, r1, r2, n=5, rot=-90):
    import math
    pts = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180.0 / n)
        r = r1 if i % 2 == 0 else r2
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


# ----------------------------------------------------------------------------- body parts
# Every part is drawn facing right (+x). Sizes are in world units.

PART_SIZES = {
    "head": (0.36, 0.36), "thorax": (0.20, 0.26), "abdomen": (0.32, 0.25), "upper_arm": (0.065, 0.15),
    "forearm": (0.06, 0.14), "hand": (0.08, 0.08), "thigh": (0.085, 0.18), "shin": (0.075, 0.18),
    "foot": (0.13, 0.065),
}


def draw_skin(skin):
    k = SKINS[skin]
    line = k["line"]

    def head(w, h):
        s = sw(w, h) * 0.9
        eye_pupil = "#2a1608"
        parts = [
            # antennae behind the head
            P("M38 30 Q30 12 18 10", line=line, width=s * 1.2),
            C(17, 10, 5, k["base"], line, s * 0.8),
            P("M50 28 Q56 10 68 7", line=line, width=s * 1.2),
            C(69, 7, 5, k["base"], line, s * 0.8),
            E(46, 56, 32, 30, k["base"], line, s),
            E(36, 43, 12, 7, k["hi"], extra=' opacity="0.65"'),
            E(61, 52, 11, 13, "#ffffff", line, s * 0.7),
            C(65, 54, 6, eye_pupil),
            C(67, 51, 2.2, "#ffffff"),
            E(57, 70, 7, 4, "#f29a8a", extra=' opacity="0.55"'),
            P("M67 72 Q73 77 79 70", line=line, width=s * 0.8),
        ]
        if skin == "black":
            parts.append(P("M52 40 L72 44", line=line, width=s * 1.1))  # a determined brow
        if skin == "elite":
            parts.append(P("M51 39 Q61 35 71 40", line=line, width=s * 0.9))
        return "\n".join(parts)

    def thorax(w, h):
        s = sw(w, h)
        return "\n".join([E(w / 2, h / 2, w / 2 - 3, h / 2 - 3, k["base"], line, s),
                          E(w * 0.38, h * 0.33, w * 0.14, h * 0.16, k["hi"], extra=' opacity="0.55"')])

    def abdomen(w, h):
        s = sw(w, h)
        return "\n".join([
            E(w / 2, h / 2, w / 2 - 3, h / 2 - 3, k["deep"], line, s),
            P("M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (w * 0.35, h * 0.12, w * 0.28, h * 0.5, w * 0.35, h * 0.88),
              line=k["mid"], width=s * 1.3),
            P("M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (w * 0.58, h * 0.09, w * 0.51, h * 0.5, w * 0.58, h * 0.91),
              line=k["mid"], width=s * 1.3),
            E(w * 0.36, h * 0.3, w * 0.14, h * 0.1, k["hi"], extra=' opacity="0.5"'),
        ])

    def limb(fill):
        def f(w, h):
            s = sw(w, h) * 0.55
            return R(s, s, w - 2 * s, h - 2 * s, (w - 2 * s) / 2, fill, line, s)
        return f

    def hand(w, h):
        s = sw(w, h) * 0.9
        return "\n".join([C(w / 2, h / 2, w / 2 - s, k["base"], line, s),
                          C(w * 0.4, h * 0.38, w * 0.12, k["hi"], extra=' opacity="0.6"')])

    def foot(w, h):
        s = sw(w, h) * 0.7
        return P("M%.1f %.1f Q%.1f %.1f %.1f %.1f L%.1f %.1f Q%.1f %.1f %.1f %.1f Z" % (
            s, h - s, s, s, w * 0.45, s, w * 0.7, s, w - s, s, w - s, h - s), k["mid"], line, s)

    return {"head": head, "thorax": thorax, "abdomen": abdomen, "upper_arm": limb(k["base"]),
            "forearm": limb(k["mid"]), "hand": hand, "thigh": limb(k["deep"]), "shin": limb(k["mid"]), "foot": foot}


def make_skins():
    for skin in SKINS:
        painters = draw_skin(skin)
        for part, (wu, hu) in PART_SIZES.items():
            svg("Ants", "%s_%s" % (skin, part), wu, hu, painters[part])


# ----------------------------------------------------------------------------- outfits by level

VEST = (0.23, 0.28)
BOOT = (0.15, 0.095)
GLOVE = (0.095, 0.095)
HAT = (0.42, 0.28)


def vest_painter(lv):
    c = LEVEL_COLOURS[lv]
    line = dark(c, 0.6)

    def f(w, h):
        s = sw(w, h)
        body = [E(w / 2, h / 2 + 2, w / 2 - 3, h / 2 - 5, c, line, s)]
        if lv == 2:  # overalls: a bib with straps over the shoulders, two buttons
            body = [P("M%.1f %.1f L%.1f %.1f Q%.1f %.1f %.1f %.1f L%.1f %.1f Z" % (
                w * 0.16, h * 0.45, w * 0.84, h * 0.45, w * 0.95, h * 0.95, w * 0.5, h * 0.96, w * 0.16, h * 0.45),
                c, line, s),
                P("M%.1f %.1f L%.1f %.1f" % (w * 0.28, h * 0.47, w * 0.36, h * 0.06), line=c, width=s * 2.2),
                P("M%.1f %.1f L%.1f %.1f" % (w * 0.72, h * 0.47, w * 0.64, h * 0.06), line=c, width=s * 2.2),
                C(w * 0.33, h * 0.52, s * 1.2, "#ffd25e", line, s * 0.4),
                C(w * 0.67, h * 0.52, s * 1.2, "#ffd25e", line, s * 0.4),
                R(w * 0.38, h * 0.62, w * 0.24, h * 0.14, 2, dark(c, 0.15), line, s * 0.5)]
        elif lv == 3:  # safety vest with reflective bands
            body += [R(w * 0.1, h * 0.42, w * 0.8, h * 0.09, 2, "#fff3dc", line, s * 0.4),
                     R(w * 0.12, h * 0.64, w * 0.76, h * 0.09, 2, "#fff3dc", line, s * 0.4),
                     P("M%.1f %.1f L%.1f %.1f" % (w * 0.5, h * 0.1, w * 0.5, h * 0.92), line=line, width=s * 0.6)]
        elif lv == 4:  # jumpsuit with a chest pocket and a zip
            body += [R(w * 0.55, h * 0.3, w * 0.22, h * 0.16, 3, light(c, 0.2), line, s * 0.5),
                     P("M%.1f %.1f L%.1f %.1f" % (w * 0.45, h * 0.08, w * 0.45, h * 0.95), line=line, width=s * 0.7),
                     R(w * 0.08, h * 0.7, w * 0.84, h * 0.09, 2, dark(c, 0.3))]
        elif lv == 5:  # riveted plate
            body += [E(w / 2, h * 0.45, w * 0.32, h * 0.26, light(c, 0.25), line, s * 0.6)]
            body += [C(w * x, h * y, s * 0.9, "#e8eef2", line, s * 0.3)
                     for x, y in ((0.28, 0.3), (0.72, 0.3), (0.28, 0.62), (0.72, 0.62))]
        elif lv == 6:  # tunic with a belt and a gem buckle
            body += [R(w * 0.06, h * 0.62, w * 0.88, h * 0.12, 2, "#3a1c0c"),
                     R(w * 0.42, h * 0.6, w * 0.16, h * 0.16, 2, "#ffd25e", line, s * 0.5),
                     P("M%.1f %.1f L%.1f %.1f L%.1f %.1f" % (w * 0.3, h * 0.12, w * 0.5, h * 0.35, w * 0.7, h * 0.12),
                       line=light(c, 0.4), width=s * 0.9)]
        elif lv == 7:  # golden armour with a red sash and a star
            body += [P("M%.1f %.1f L%.1f %.1f" % (w * 0.18, h * 0.18, w * 0.85, h * 0.82), line="#c0392b",
                       width=s * 3.2),
                     poly(star(w * 0.5, h * 0.42, w * 0.16, w * 0.07), "#fff3dc", line, s * 0.5),
                     E(w * 0.35, h * 0.25, w * 0.12, h * 0.08, "#ffffff", extra=' opacity="0.45"')]
        return "\n".join(body)
    return f


def boot_painter(lv):
    c = LEVEL_COLOURS[lv]
    line = dark(c, 0.6)

    def f(w, h):
        s = sw(w, h) * 0.8
        shaft = R(w * 0.12, s, w * 0.42, h * 0.6, 4, c, line, s)
        shoe = P("M%.1f %.1f L%.1f %.1f Q%.1f %.1f %.1f %.1f L%.1f %.1f Z" % (
            s, h - s, s, h * 0.45, w * 0.75, h * 0.3, w - s, h * 0.7, w - s, h - s), c, line, s)
        sole = R(s, h - s * 2.2, w - 2 * s, s * 1.6, 2, dark(c, 0.5))
        trim = R(w * 0.12, s, w * 0.42, h * 0.16, 3, "#fff3dc" if lv != 7 else "#c0392b")
        return "\n".join([shaft, shoe, sole, trim])
    return f


def glove_painter(lv):
    c = LEVEL_COLOURS[lv]
    line = dark(c, 0.6)

    def f(w, h):
        s = sw(w, h)
        return "\n".join([C(w / 2, h * 0.55, w * 0.38, c, line, s),
                          R(w * 0.2, h * 0.05, w * 0.6, h * 0.25, 3, "#fff3dc" if lv != 7 else "#c0392b", line, s * 0.6),
                          C(w * 0.42, h * 0.5, w * 0.1, light(c, 0.4), extra=' opacity="0.7"')])
    return f


def hat_painter(kind, c=None, badge=None):
    """Head gear on a 0.42 x 0.28 sprite whose brim line sits at 62 % of its height."""

    def f(w, h):
        s = sw(w, h) * 0.7
        col = c or "#f0b429"
        line = dark(col, 0.6)
        by = h * 0.62  # brim line
        out = []
        if kind == "band":  # a sweat band
            out = [R(w * 0.2, by - h * 0.1, w * 0.6, h * 0.14, 5, col, line, s),
                   P("M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (w * 0.22, by - h * 0.04, w * 0.1, by + h * 0.1, w * 0.06,
                                                           by + h * 0.22), line=col, width=s * 2.2)]
        elif kind == "bandana":
            out = [P("M%.1f %.1f Q%.1f %.1f %.1f %.1f Z" % (w * 0.2, by, w * 0.5, h * 0.12, w * 0.8, by), col, line, s),
                   C(w * 0.18, by - h * 0.02, h * 0.07, col, line, s),
                   P("M%.1f %.1f L%.1f %.1f M%.1f %.1f L%.1f %.1f" % (w * 0.16, by, w * 0.06, by + h * 0.2, w * 0.18,
                                                                       by, w * 0.14, by + h * 0.26), line=col,
                     width=s * 1.8)]
            out += [C(w * x, h * y, s * 0.9, "#fff3dc") for x, y in ((0.4, 0.42), (0.55, 0.32), (0.65, 0.5))]
        elif kind == "straw":  # wide straw hat
            out = [E(w * 0.5, by, w * 0.48, h * 0.1, col, line, s),
                   P("M%.1f %.1f Q%.1f %.1f %.1f %.1f Z" % (w * 0.27, by, w * 0.5, h * 0.02, w * 0.73, by), col, line,
                     s),
                   R(w * 0.28, by - h * 0.14, w * 0.44, h * 0.09, 2, "#c0392b")]
        elif kind == "beanie":
            out = [P("M%.1f %.1f Q%.1f %.1f %.1f %.1f Z" % (w * 0.18, by + h * 0.04, w * 0.5, -h * 0.05, w * 0.82,
                                                             by + h * 0.04), col, line, s),
                   R(w * 0.16, by - h * 0.06, w * 0.68, h * 0.16, 5, dark(col, 0.35), line, s),
                   C(w * 0.5, h * 0.12, h * 0.09, "#fff3dc", line, s)]
            out += [P("M%.1f %.1f L%.1f %.1f" % (w * x, by - h * 0.3, w * x, by - h * 0.08), line=dark(col, 0.45),
                      width=s * 1.3) for x in (0.35, 0.5, 0.65)]
        elif kind == "hardhat":  # dome with a brim
            out = [P("M%.1f %.1f Q%.1f %.1f %.1f %.1f Z" % (w * 0.2, by, w * 0.5, h * 0.0, w * 0.8, by), col, line, s),
                   R(w * 0.1, by - h * 0.05, w * 0.86, h * 0.12, 5, col, line, s),
                   P("M%.1f %.1f L%.1f %.1f" % (w * 0.5, by - h * 0.06, w * 0.5, h * 0.36),
                     line=light(col, 0.4), width=s * 1.6),
                   E(w * 0.38, h * 0.3, w * 0.08, h * 0.06, "#ffffff", extra=' opacity="0.5"')]
        elif kind == "lamp":  # hard hat with a lamp
            out = hat_painter("hardhat", col)(w, h).split("\n")
            out += [R(w * 0.62, by - h * 0.36, w * 0.14, h * 0.2, 4, "#d9d9d9", line, s),
                    C(w * 0.76, by - h * 0.26, h * 0.08, "#fff6a8", line, s)]
        elif kind == "miner":  # helmet with lamp and goggles
            out = hat_painter("lamp", col)(w, h).split("\n")
            out += [R(w * 0.12, by + h * 0.04, w * 0.78, h * 0.08, 3, "#3a1c0c"),
                    C(w * 0.62, by + h * 0.09, h * 0.1, "#b3e5fc", "#3a1c0c", s)]
        elif kind == "plume":  # helmet with a plume
            out = [P("M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (w * 0.45, h * 0.2, w * 0.25, -h * 0.05, w * 0.08, h * 0.28),
                     line="#c0392b", width=s * 3.5),
                   P("M%.1f %.1f Q%.1f %.1f %.1f %.1f Z" % (w * 0.2, by, w * 0.5, h * 0.05, w * 0.8, by), col, line,
                     s),
                   R(w * 0.14, by - h * 0.06, w * 0.74, h * 0.12, 4, light(col, 0.2), line, s),
                   R(w * 0.46, h * 0.1, w * 0.08, by - h * 0.12, 2, light(col, 0.45))]
        elif kind == "crown":
            pts = [(w * 0.18, by), (w * 0.18, h * 0.2), (w * 0.32, h * 0.38), (w * 0.5, h * 0.08), (w * 0.68, h * 0.38),
                   (w * 0.82, h * 0.2), (w * 0.82, by)]
            out = [poly(pts, col, line, s), R(w * 0.14, by - h * 0.08, w * 0.72, h * 0.14, 3, col, line, s),
                   C(w * 0.5, by - h * 0.01, h * 0.05, "#c0392b"), C(w * 0.3, by - h * 0.01, h * 0.04, "#4fc3f7"),
                   C(w * 0.7, by - h * 0.01, h * 0.04, "#4fc3f7"), C(w * 0.5, h * 0.08, h * 0.04, "#ffffff")]
        elif kind == "goggles":  # swim cap and goggles
            out = [P("M%.1f %.1f Q%.1f %.1f %.1f %.1f Z" % (w * 0.2, by + h * 0.05, w * 0.5, h * 0.02, w * 0.8,
                                                             by + h * 0.05), col, line, s),
                   R(w * 0.18, by + h * 0.02, w * 0.7, h * 0.07, 3, "#3a1c0c"),
                   C(w * 0.66, by + h * 0.06, h * 0.1, "#b3e5fc", "#3a1c0c", s)]
        elif kind == "medic":  # white cap with a green cross
            out = [P("M%.1f %.1f Q%.1f %.1f %.1f %.1f Z" % (w * 0.2, by, w * 0.5, h * 0.08, w * 0.8, by), "#fff3dc",
                     dark("#fff3dc", 0.6), s),
                   R(w * 0.44, h * 0.25, w * 0.12, h * 0.26, 1, col), R(w * 0.36, h * 0.33, w * 0.28, h * 0.1, 1, col)]
        elif kind == "cap":  # a peaked cap, peak forward
            out = [P("M%.1f %.1f Q%.1f %.1f %.1f %.1f Z" % (w * 0.2, by, w * 0.48, h * 0.1, w * 0.76, by), col, line,
                     s),
                   P("M%.1f %.1f Q%.1f %.1f %.1f %.1f L%.1f %.1f Z" % (w * 0.6, by - h * 0.06, w * 0.9, by - h * 0.08,
                                                                        w * 0.98, by + h * 0.06, w * 0.6, by + h * 0.04),
                     dark(col, 0.3), line, s),
                   C(w * 0.48, h * 0.22, h * 0.04, light(col, 0.5))]
        elif kind == "viking":  # the super ant's horned helmet
            out = [P("M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (w * 0.27, by - h * 0.2, w * 0.1, h * 0.26, w * 0.16, h * 0.1),
                     line="#fff3dc", width=s * 3.0),
                   P("M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (w * 0.73, by - h * 0.2, w * 0.9, h * 0.26, w * 0.84, h * 0.1),
                     line="#fff3dc", width=s * 3.0),
                   P("M%.1f %.1f Q%.1f %.1f %.1f %.1f Z" % (w * 0.2, by, w * 0.5, h * 0.0, w * 0.8, by), col, line,
                     s),
                   R(w * 0.16, by - h * 0.07, w * 0.7, h * 0.13, 3, dark(col, 0.3), line, s)]
            out += [C(w * x, by - h * 0.01, s * 0.9, "#e8eef2") for x in (0.28, 0.42, 0.56, 0.7)]
        elif kind == "bellhop":  # the waiter's round cap with a gold band
            out = [R(w * 0.28, h * 0.22, w * 0.44, by - h * 0.16, 6, col, line, s),
                   R(w * 0.28, by - h * 0.22, w * 0.44, h * 0.1, 2, "#ffd25e"),
                   R(w * 0.22, by - h * 0.06, w * 0.62, h * 0.1, 4, "#3a1c0c"),
                   C(w * 0.5, h * 0.2, h * 0.05, "#ffd25e", line, s * 0.6)]
        elif kind == "boater":  # the publicity waiter's striped hat with a flag
            out = [P("M%.1f %.1f L%.1f %.1f" % (w * 0.6, h * 0.3, w * 0.62, -h * 0.02), line="#3a1c0c", width=s),
                   poly([(w * 0.62, h * 0.0), (w * 0.86, h * 0.07), (w * 0.62, h * 0.15)], "#4fc3f7", "#3a1c0c", s * 0.6),
                   E(w * 0.5, by, w * 0.44, h * 0.08, col, line, s),
                   R(w * 0.27, h * 0.26, w * 0.46, by - h * 0.26, 4, "#fff3dc", line, s),
                   R(w * 0.27, by - h * 0.14, w * 0.46, h * 0.1, 0, col)]
        if badge:
            out.append(C(w * 0.5, by - h * 0.18, h * 0.07, badge, "#3a1c0c", s * 0.6))
        return "\n".join(out)
    return f


# ----------------------------------------------------------------------------- baskets and loads

BASKET = (0.21, 0.25)
BIG_BASKET = (0.3, 0.34)
LOAD = {"clod": (0.15, 0.11), "wood": (0.19, 0.09), "stone": (0.15, 0.12)}


def basket_painter(kind, c):
    def f(w, h):
        s = sw(w, h)
        line = dark(c, 0.6)
        out = []
        if kind == "wicker":
            out = [P("M%.1f %.1f L%.1f %.1f Q%.1f %.1f %.1f %.1f L%.1f %.1f Z" % (
                s, h * 0.22, w - s, h * 0.22, w - s * 2, h - s, w / 2, h - s, s * 2, h - s), c, line, s)]
            out += [P("M%.1f %.1f L%.1f %.1f" % (s * 1.5, h * y, w - s * 1.5, h * y), line=dark(c, 0.3), width=s * 0.8)
                    for y in (0.42, 0.6, 0.78)]
            out.append(R(s * 0.5, h * 0.16, w - s, h * 0.1, 3, light(c, 0.2), line, s * 0.6))
        elif kind == "crate":
            out = [R(s, h * 0.22, w - 2 * s, h * 0.74, 2, c, line, s)]
            out += [P("M%.1f %.1f L%.1f %.1f" % (s, h * y, w - s, h * y), line=line, width=s * 0.7)
                    for y in (0.46, 0.7)]
        elif kind == "pack":
            out = [R(s, h * 0.2, w - 2 * s, h * 0.76, 8, c, line, s),
                   R(w * 0.2, h * 0.52, w * 0.6, h * 0.3, 4, dark(c, 0.2), line, s * 0.6),
                   R(s * 0.5, h * 0.18, w - s, h * 0.12, 5, dark(c, 0.3), line, s * 0.6)]
        elif kind == "pail":
            out = [P("M%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f Z" % (
                s, h * 0.22, w - s, h * 0.22, w * 0.85, h - s, w * 0.15, h - s), c, line, s),
                R(s * 0.5, h * 0.18, w - s, h * 0.1, 3, light(c, 0.3), line, s * 0.6)]
            out += [C(w * x, h * 0.6, s, "#e8eef2") for x in (0.3, 0.5, 0.7)]
        elif kind == "crystal":
            out = [poly([(s, h * 0.22), (w - s, h * 0.22), (w * 0.8, h - s), (w * 0.2, h - s)], c, line, s),
                   poly([(w * 0.35, h * 0.4), (w * 0.5, h * 0.3), (w * 0.65, h * 0.4), (w * 0.5, h * 0.8)],
                        light(c, 0.5), line, s * 0.5)]
        elif kind == "royal":
            out = hat_free_basket(w, h, s, c, line)
        elif kind == "sack":
            out = [P("M%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Z" % (
                w * 0.25, h * 0.2, -w * 0.02, h * 0.6, w * 0.2, h - s, w / 2, h + s * 0.5, w * 0.8, h - s, w * 1.02,
                h * 0.6, w * 0.75, h * 0.2), c, line, s),
                R(w * 0.22, h * 0.14, w * 0.56, h * 0.1, 4, dark(c, 0.35), line, s * 0.6),
                P("M%.1f %.1f L%.1f %.1f M%.1f %.1f L%.1f %.1f" % (w * 0.4, h * 0.5, w * 0.48, h * 0.6, w * 0.6,
                                                                    h * 0.45, w * 0.55, h * 0.7),
                  line=dark(c, 0.3), width=s * 0.7)]
        return "\n".join(out)
    return f


def hat_free_basket(w, h, s, c, line):
    return [P("M%.1f %.1f L%.1f %.1f Q%.1f %.1f %.1f %.1f L%.1f %.1f Z" % (
        s, h * 0.22, w - s, h * 0.22, w - s * 2, h - s, w / 2, h - s, s * 2, h - s), c, line, s),
        R(s * 0.5, h * 0.16, w - s, h * 0.1, 3, "#c0392b", line, s * 0.6),
        poly(star(w / 2, h * 0.6, w * 0.2, w * 0.09), "#fff3dc", line, s * 0.5)]


def load_painter(kind):
    def f(w, h):
        s = sw(w, h)
        if kind == "clod":
            c = "#8a5a33"
            return "\n".join([P("M%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Z" % (
                s * 2, h * 0.7, w * 0.1, h * 0.1, w * 0.5, h * 0.15, w * 0.95, h * 0.1, w - s, h * 0.65, w * 0.5,
                h + s * 0.4, s * 2, h * 0.7), c, dark(c, 0.55), s),
                C(w * 0.35, h * 0.45, s * 1.3, dark(c, 0.3)), C(w * 0.65, h * 0.6, s, dark(c, 0.3)),
                E(w * 0.42, h * 0.3, w * 0.14, h * 0.08, light(c, 0.3), extra=' opacity="0.7"')])
        if kind == "wood":
            c = "#a0692f"
            return "\n".join([R(s, s * 1.5, w - 2 * s - h * 0.3, h - 3 * s, (h - 3 * s) / 2, c, dark(c, 0.55), s),
                              E(w - s - h * 0.4, h / 2, h * 0.32, h / 2 - s * 1.5, "#e0b27a", dark(c, 0.55), s),
                              E(w - s - h * 0.4, h / 2, h * 0.12, h * 0.15, "#c48a4a")])
        c = "#979ca5"
        return "\n".join([poly([(s * 1.5, h * 0.6), (w * 0.25, h * 0.15), (w * 0.7, s * 1.5), (w - s, h * 0.5),
                                (w * 0.75, h - s), (w * 0.25, h - s)], c, dark(c, 0.6), s),
                          poly([(w * 0.3, h * 0.3), (w * 0.6, h * 0.2), (w * 0.55, h * 0.45)], "#a9aeb6"),
                          P("M%.1f %.1f L%.1f %.1f" % (w * 0.5, h * 0.55, w * 0.7, h * 0.75), line="#8a8f98",
                            width=s * 0.8)])
    return f


# ----------------------------------------------------------------------------- hand tools
# Drawn hanging down from the grip at the top: the handle runs down, the working end at the bottom.

def pick_painter(handle, head, kind="pick", gem=None):
    def f(w, h):
        s = sw(w, h) * 0.5
        line = "#3a1c0c"
        hx = w / 2
        out = [R(hx - w * 0.09, s, w * 0.18, h * 0.85, w * 0.09, handle, line, s)]
        if kind == "pick":
            out.append(P("M%.1f %.1f Q%.1f %.1f %.1f %.1f L%.1f %.1f Q%.1f %.1f %.1f %.1f Z" % (
                s, h * 0.86, hx, h * 0.72, w - s, h * 0.9, w - s, h * 0.94, hx, h * 0.82, s * 1.5, h * 0.95),
                head, dark(head, 0.6), s))
        elif kind == "double":
            out.append(P("M%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Z" % (
                s, h * 0.95, hx, h * 0.7, w - s, h * 0.95, hx, h * 0.84, s, h * 0.95), head, dark(head, 0.6), s))
        elif kind == "stick":
            out.append(poly([(hx - w * 0.3, h * 0.8), (hx + w * 0.25, h * 0.78), (hx + w * 0.4, h * 0.9),
                             (hx, h - s), (hx - w * 0.35, h * 0.9)], head, dark(head, 0.6), s))
            out.append(P("M%.1f %.1f L%.1f %.1f" % (hx - w * 0.25, h * 0.78, hx + w * 0.25, h * 0.84), line="#c9a36a",
                         width=s * 2))
        elif kind == "shovel":
            out.append(P("M%.1f %.1f L%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Z" % (
                hx - w * 0.38, h * 0.7, hx + w * 0.38, h * 0.7, hx + w * 0.42, h * 0.92, hx, h - s, hx - w * 0.42,
                h * 0.92, hx - w * 0.38, h * 0.7), head, dark(head, 0.6), s))
        out.append(R(hx - w * 0.12, s, w * 0.24, h * 0.12, w * 0.08, dark(handle, 0.3), line, s))
        if gem:
            out.append(C(hx, h * 0.82, w * 0.12, gem, line, s))
        return "\n".join(out)
    return f


def saw_painter(blade, handle):
    def f(w, h):
        s = sw(w, h) * 0.5
        line = "#3a1c0c"
        out = [R(w * 0.2, s, w * 0.6, h * 0.16, 5, handle, line, s),
               P("M%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f Z" % (w * 0.22, h * 0.16, w * 0.78, h * 0.16, w * 0.7,
                                                                     h - s, w * 0.3, h - s * 4), blade, dark(blade, 0.6),
                 s)]
        teeth = []
        n = 8
        for i in range(n):
            y0 = h * 0.2 + (h * 0.75) * i / n
            y1 = h * 0.2 + (h * 0.75) * (i + 0.5) / n
            teeth.append("L%.1f %.1f L%.1f %.1f" % (w * 0.22 - s * 2, y1, w * 0.24 + i * 0.01 * w, y0 + (h * 0.75) / n))
        out.append(P("M%.1f %.1f %s" % (w * 0.22, h * 0.2, " ".join(teeth)), line=dark(blade, 0.6), width=s))
        out.append(C(w * 0.6, h * 0.3, s * 1.5, "#fff3dc"))
        return "\n".join(out)
    return f


def drill_painter(body):
    def f(w, h):
        s = sw(w, h) * 0.5
        line = "#3a1c0c"
        return "\n".join([R(w * 0.08, s, w * 0.84, h * 0.12, 5, "#3a3a3a", line, s),
                          R(w * 0.42, h * 0.1, w * 0.16, h * 0.12, 2, "#6a6a6a", line, s),
                          R(w * 0.15, h * 0.2, w * 0.7, h * 0.5, 10, body, dark(body, 0.6), s),
                          R(w * 0.25, h * 0.3, w * 0.5, h * 0.08, 3, light(body, 0.4)),
                          R(w * 0.35, h * 0.68, w * 0.3, h * 0.08, 2, "#6a6a6a", line, s)])
    return f


def drill_bit_painter(w, h):
    s = sw(w, h) * 0.6
    return poly([(w * 0.2, s), (w * 0.8, s), (w * 0.6, h * 0.7), (w * 0.5, h - s), (w * 0.4, h * 0.7)], "#b9bec6",
                "#4a4f58", s) + P("M%.1f %.1f L%.1f %.1f M%.1f %.1f L%.1f %.1f" % (
        w * 0.25, h * 0.2, w * 0.75, h * 0.35, w * 0.3, h * 0.45, w * 0.68, h * 0.58), line="#4a4f58", width=s)


def hammer_painter(w, h):
    s = sw(w, h) * 0.5
    line = "#3a1c0c"
    return "\n".join([R(w / 2 - w * 0.07, s, w * 0.14, h * 0.8, w * 0.07, "#7a4a22", line, s),
                      R(s, h * 0.7, w - 2 * s, h * 0.28, 10, "#5b6470", dark("#5b6470", 0.6), s),
                      R(s * 3, h * 0.74, w * 0.25, h * 0.2, 6, "#8a93a0"),
                      R(w / 2 - w * 0.1, s, w * 0.2, h * 0.1, 4, "#c0392b", line, s)])


# ----------------------------------------------------------------------------- waiter tools

def money_bag(w, h):
    s = sw(w, h)
    c = "#d9a441"
    return "\n".join([P("M%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Z" % (
        w * 0.35, h * 0.3, -w * 0.05, h * 0.7, w * 0.2, h - s, w / 2, h + s, w * 0.8, h - s, w * 1.05, h * 0.7,
        w * 0.65, h * 0.3), c, dark(c, 0.6), s),
        C(w / 2, h * 0.65, w * 0.16, "#f0b429", dark(c, 0.6), s * 0.7),
        P("M%.1f %.1f L%.1f %.1f" % (w / 2, h * 0.55, w / 2, h * 0.75), line=dark(c, 0.6), width=s * 0.8)])


def bag_tie(w, h):
    s = sw(w, h)
    return "\n".join([R(w * 0.2, h * 0.45, w * 0.6, h * 0.25, 4, "#8a5a33", "#3a1c0c", s),
                      C(w * 0.3, h * 0.2, w * 0.16, "#ffd25e", "#6b4a06", s), C(w * 0.62, h * 0.16, w * 0.14, "#ffd25e",
                                                                               "#6b4a06", s)])


def broom(w, h):
    s = sw(w, h) * 0.5
    out = [R(w / 2 - w * 0.07, s, w * 0.14, h * 0.72, w * 0.07, "#a0692f", "#3a1c0c", s),
           P("M%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f Z" % (w * 0.3, h * 0.7, w * 0.7, h * 0.7, w - s, h - s, s,
                                                                 h - s), "#e8c66a", "#7a5a1c", s),
           R(w * 0.28, h * 0.68, w * 0.44, h * 0.06, 2, "#c0392b")]
    out += [P("M%.1f %.1f L%.1f %.1f" % (w * x, h * 0.76, w * (x * 1.3 - 0.15), h - s * 2), line="#7a5a1c", width=s)
            for x in (0.35, 0.5, 0.65)]
    return "\n".join(out)


def speaker(w, h):
    s = sw(w, h) * 0.6
    c = "#c0392b"
    return "\n".join([R(w * 0.05, h * 0.38, w * 0.3, h * 0.24, 4, "#fff3dc", "#3a1c0c", s),
                      poly([(w * 0.33, h * 0.36), (w - s, s * 1.5), (w - s, h - s * 1.5), (w * 0.33, h * 0.64)], c,
                           dark(c, 0.6), s),
                      E(w - s * 2, h / 2, w * 0.06, h * 0.42, light(c, 0.3), dark(c, 0.6), s),
                      R(w * 0.15, h * 0.6, w * 0.1, h * 0.3, 3, "#3a3a3a")])


def apron(c):
    def f(w, h):
        s = sw(w, h)
        return "\n".join([P("M%.1f %.1f L%.1f %.1f L%.1f %.1f Q%.1f %.1f %.1f %.1f Z" % (
            w * 0.2, h * 0.25, w * 0.8, h * 0.25, w * 0.88, h - s, w / 2, h + s * 0.5, w * 0.12, h - s), c, dark(c, 0.6),
            s), R(w * 0.35, h * 0.55, w * 0.3, h * 0.2, 3, light(c, 0.35), dark(c, 0.6), s * 0.6),
            P("M%.1f %.1f L%.1f %.1f" % (w * 0.2, h * 0.25, w * 0.4, s), line=c, width=s * 1.5)])
    return f


def zzz(w, h):
    s = sw(w, h) * 1.6
    return P("M%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f" % (w * 0.2, h * 0.2, w * 0.8, h * 0.2, w * 0.2, h * 0.8,
                                                               w * 0.8, h * 0.8), line="#4fc3f7", width=s) + \
        P("M%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f" % (w * 0.2, h * 0.2, w * 0.8, h * 0.2, w * 0.2, h * 0.8,
                                                            w * 0.8, h * 0.8), line="#ffffff", width=s * 0.45)


def bar_frame(w, h):
    s = sw(w, h) * 0.5
    return R(s, s, w - 2 * s, h - 2 * s, (h - 2 * s) / 2, "#3a1c0c", "#fff3dc", s)


def bar_fill(w, h):
    return R(0, 0, w, h, h / 2, "#7fd67f") + R(w * 0.05, h * 0.15, w * 0.9, h * 0.25, h * 0.12, "#c6f2c6")


# ----------------------------------------------------------------------------- effects

def glow_ring(w, h):
    return "\n".join([C(w / 2, h / 2, w * 0.44, "none", "#ffd25e", w * 0.06, ' opacity="0.9"'),
                      C(w / 2, h / 2, w * 0.36, "none", "#fff3dc", w * 0.03, ' opacity="0.8"')])


def glow_core(w, h):
    return "\n".join([C(w / 2, h / 2, w * 0.48, "#ffd25e", extra=' opacity="0.35"'),
                      C(w / 2, h / 2, w * 0.3, "#fff3dc", extra=' opacity="0.6"')])


def sparkle(c):
    def f(w, h):
        return poly(star(w / 2, h / 2, w * 0.48, w * 0.14, 4, -90), c, dark(c, 0.4), sw(w, h) * 0.6)
    return f


def chip(c, kind):
    def f(w, h):
        s = sw(w, h) * 0.8
        if kind == "round":
            return E(w / 2, h / 2, w / 2 - s, h / 2 - s * 1.5, c, dark(c, 0.55), s)
        if kind == "sliver":
            return poly([(s, h * 0.6), (w * 0.7, s), (w - s, h * 0.35), (w * 0.3, h - s)], c, dark(c, 0.55), s)
        return poly([(s, h * 0.5), (w * 0.4, s), (w - s, h * 0.4), (w * 0.6, h - s)], c, dark(c, 0.55), s)
    return f


def puff(c):
    def f(w, h):
        return "\n".join([C(w * 0.35, h * 0.55, w * 0.25, c, extra=' opacity="0.85"'),
                          C(w * 0.6, h * 0.45, w * 0.3, c, extra=' opacity="0.85"'),
                          C(w * 0.5, h * 0.62, w * 0.22, light(c, 0.3), extra=' opacity="0.8"')])
    return f


def coin(w, h):
    s = sw(w, h)
    return "\n".join([C(w / 2, h / 2, w / 2 - s, "#f0b429", "#6b4a06", s), C(w / 2, h / 2, w * 0.28, "#ffd25e"),
                      R(w * 0.44, h * 0.3, w * 0.12, h * 0.4, 2, "#c98a12")])


# ----------------------------------------------------------------------------- templates

N = artkit.world_node


def S(name, sprite, size, pos=(0, 0, 0), rot=0, order=ANT_ORDER, active=None, extra=None):
    return artkit.sprite_node(name, sprite, size, pos, rot, order, active, extra)


def write_json(folder, name, obj):
    out.json(os.path.join("Prefab", folder, name + ".json"), obj)


# Rig layout (world units, the ant facing +x, feet at the origin).
ROOT_M = (0.0, 0.34, 0.0)


def rig(skin, model_name="antAll_anim", controller="Prefab/AntAnim/AntController", extra_model_children=None,
        chest_extra=None, head_extra=None):
    sk = lambda part: "Ants/%s_%s" % (skin, part)
    sz = PART_SIZES

    def leg(side, x, z):
        return N("Hip_" + side, (x, -0.01, z), children=[
            S("Thigh", sk("thigh"), sz["thigh"], (0, -0.075, 0)),
            N("Knee_" + side, (0, -0.15, 0.0005), children=[
                S("Shin", sk("shin"), sz["shin"], (0, -0.075, 0)),
                N("Ankle_" + side, (0, -0.155, -0.0005), children=[
                    S("Foot", sk("foot"), sz["foot"], (0.035, -0.02, -0.0005))])])])

    def arm(side, x, z):
        return N("Shoulder_" + side, (x, 0.07, z), children=[
            S("UpperArm", sk("upper_arm"), sz["upper_arm"], (0, -0.06, 0)),
            N("Elbow_" + side, (0, -0.12, -0.0005), children=[
                S("Forearm", sk("forearm"), sz["forearm"], (0, -0.055, 0)),
                N("Wrist_" + side, (0, -0.11, -0.0005), children=[
                    S("Hand", sk("hand"), sz["hand"], (0, -0.02, -0.002))])])])

    head = N("Head_M", (0.02, 0.04, -0.004), children=[S("Head", sk("head"), sz["head"], (0.05, 0.12, 0))] +
             (head_extra or []))
    chest = N("Chest_M", (0.02, 0.10, 0), children=[
        S("Thorax", sk("thorax"), sz["thorax"], (0, 0, 0)),
        N("Neck_M", (0.03, 0.12, 0), children=[head]),
        arm("L", -0.02, 0.03), arm("R", 0.02, -0.02)] + (chest_extra or []))
    root_m = N("Root_M", ROOT_M, children=[
        S("Abdomen", sk("abdomen"), sz["abdomen"], (-0.16, 0.07, 0.01), rot=18),
        leg("L", -0.025, 0.02), leg("R", 0.025, -0.012),
        N("Spine1_M", (0.02, 0.03, 0), children=[chest])])
    children = [N("Group", children=[N("Main", children=[N("DeformationSystem", children=[root_m])])])]
    children += extra_model_children or []
    return N(model_name, (0, 0, 0), comps=[{"type": "Animator", "controller": controller}], children=children)


def hand_loads():
    # The clod, wood and stone carried in the hands; follows the right wrist.
    return N("Stone", children=[
        S("2", "Ants/load_clod", LOAD["clod"], (0, 0, 0), active=False),
        S("3", "Ants/load_wood", LOAD["wood"], (0, 0, 0), rot=10, active=False),
        S("4", "Ants/load_stone", LOAD["stone"], (0, 0, 0), active=False)])


def run_effect():
    puffs = [S("Puff%d" % i, "Effects/ant_dust_puff", (0.16, 0.13), (-0.08, 0.04, 0.03), order=ANT_ORDER)
             for i in range(4)]
    return N("AntRunEffect", (0, 0, 0), active=False, children=[
        N("Puffs", comps=[{"type": "AntEffectMotion", "motion": "Burst", "lifetime": 0.45, "loop": True,
                           "speed": 0.6, "gravity": -0.4, "direction": 160, "spread": 40, "fadeFrom": 0.3,
                           "scaleFrom": 0.5, "scaleTo": 1.3}], children=puffs)])


WORKER_MOTIONS = {"Idle": "Idle", "Walk": "Walk", "Work_WT": "Swing", "Work_JMT": "Saw", "Work_WST": "Drill",
                  "Work_YS": "PickUp", "Get_Tools": "Reach", "BirthZhaoShou": "Wave", "Drop": "Drop",
                  "Leave": "Wave"}
WAITER_MOTIONS = {"Idle": "Idle", "Walk": "Walk", "GetTool": "Reach", "Work_QD": "Collect", "Work_SB": "Sweep",
                  "Work_LB": "Shout", "Rest": "Rest", "Wave": "Wave"}


def ant_template(name, skin, scale=None, controller="Prefab/AntAnim/AntController"):
    root_comps = [
        # The worker-ant machine reads its start state (Birth) and rate multipliers here.
        {"type": "AntFsm", "StartStateId": 5, "_moveAddSpeed": 1.5, "_digAddSpeed": 2, "_switchToolsAddSpeed": 2,
         "_takeStoneAddSpeed": 2, "_normalPlaySpeed": 1},
        {"type": "AntOutfit"},
        {"type": "AntPoseDriver", "model": "antAll_anim", "extraRoots": ["AntRunEffect"], "motions": WORKER_MOTIONS,
         "followers": [{"node": "antAll_anim/Stone", "bone": "Wrist_R", "offset": [0.05, -0.02, 0.012]}]},
    ]
    model = rig(skin, controller=controller, extra_model_children=[hand_loads()])
    tpl = N(name, comps=root_comps, children=[model, run_effect()])
    if scale:
        # The rig grows; the object itself stays at unit scale for the tweens of arrival.
        model["transform"] = {"position": [0, 0, 0], "scale": scale}
    write_json("Ant", name, tpl)


def waiter_template():
    m = "waiterAnt_anim"
    wrist_r = "Group/Main/DeformationSystem/Root_M/Spine1_M/Chest_M/Shoulder_R/Elbow_R/Wrist_R"
    aprons = [S("Apron_%d" % k, "Ants/waiter_apron_%s" % n, (0.21, 0.22), (0.01, -0.04, -0.0015), active=False)
              for k, n in ((1, "collect"), (2, "dust"), (3, "publicity"))]
    tools = [
        N("dr_bagofmoney02", active=False, children=[S("Bag", "Ants/waiter_money_bag", (0.2, 0.22), (0.02, -0.12, 0.001))]),
        N("joint4_C_Grp1", active=False, children=[S("Tie", "Ants/waiter_bag_tie", (0.12, 0.1), (0.02, -0.02, 0.0005))]),
        N("dr_broom", active=False, children=[S("Broom", "Ants/waiter_broom", (0.16, 0.5), (0.0, -0.2, 0.001))]),
        N("dr_speaker", active=False, children=[S("Speaker", "Ants/waiter_speaker", (0.24, 0.16), (-0.1, 0.0, 0.001), rot=180)]),
    ]
    model = rig("waiter", model_name=m, controller="Prefab/AntAnim/WaiterAntController", chest_extra=aprons,
                extra_model_children=tools)
    zs = [S("Z%d" % i, "Ants/waiter_zzz", (0.09 + 0.03 * i, 0.09 + 0.03 * i), (0.08 + 0.06 * i, 0.0, 0), order=EFFECT_ORDER)
          for i in range(3)]
    rest_anim = N("RestAnim", (0.1, 0.72, -0.01), active=False, comps=[
        {"type": "Animator", "controller": {"parameters": [], "clips": [{"name": "Sleep", "length": 2.4, "loop": True}],
                                            "states": [{"name": "Sleep", "clip": "Sleep"}], "defaultState": "Sleep"}}],
        children=[N("Zs", comps=[{"type": "AntEffectMotion", "motion": "Rise", "lifetime": 2.4, "loop": True,
                                  "speed": 0.12, "amplitude": 0.03, "fadeFrom": 0.6, "scaleFrom": 0.7,
                                  "scaleTo": 1.2}], children=zs)])
    rest_time = N("RestTime", (0, 1.02, -0.01), active=False, children=[
        S("Frame", "Ants/waiter_bar_frame", (0.5, 0.08), (0, 0, 0), order=EFFECT_ORDER),
        S("Sp_Process", "Ants/waiter_bar_fill", (0.46, 0.05), (0, 0, -0.001), order=EFFECT_ORDER + 1,
          extra=[{"type": "AntProgressBar", "property": "_Progress", "width": 0.46}]),
    ])
    rest_time["children"][1]["components"][0]["material"] = {"name": "WaiterRestBar", "floats": {"_Progress": 1}}
    follow = [{"node": m + "/" + t, "bone": "Wrist_R", "offset": [0, -0.01, -0.003]}
              for t in ("dr_bagofmoney02", "joint4_C_Grp1", "dr_broom", "dr_speaker")]
    comps = [
        {"type": "WaiterAntFsm", "StartStateId": 0},
        {"type": "AntPoseDriver", "model": m, "motions": WAITER_MOTIONS, "followers": follow,
         "variants": {"parameter": "WaiterAntType",
                      "nodes": {str(k): m + "/Group/Main/DeformationSystem/Root_M/Spine1_M/Chest_M/Apron_%d" % k
                                for k in (1, 2, 3)}}},
    ]
    write_json("Ant", "WaiterAnt", N("WaiterAnt", comps=comps, children=[model, rest_anim, rest_time]))
    del wrist_r


def worn(folder, name, sprite, size, pos, extra_children=None, comps=None):
    """A template of something attached to a bone: its root at the bone, the picture offset."""
    write_json(folder, name, N(name, comps=comps, children=[S("Sprite", sprite, size, pos)] + (extra_children or [])))


def basket_template(folder, name, sprite, size, big=False):
    off = (-0.15, 0.0, 0.035) if not big else (-0.19, 0.0, 0.035)
    top = off[1] + size[1] * 0.32
    loads = N("Stone", (off[0], top, off[2] + 0.001), children=[
        S("2", "Ants/load_clod", LOAD["clod"], (0, 0, 0), active=False),
        S("3", "Ants/load_wood", LOAD["wood"], (0, 0, 0), rot=-15, active=False),
        S("4", "Ants/load_stone", LOAD["stone"], (0, 0, 0), active=False)])
    write_json(folder, name, N(name, children=[S("Sprite", sprite, size, off), loads]))


def hand_tool(folder, name, sprite, size, grip=0.03, extra_children=None):
    # The grip sits at the wrist; the tool hangs down along the forearm.
    worn(folder, name, sprite, size, (0.0, grip - size[1] / 2, 0.001), extra_children)


def make_outfits():
    # Body, feet and hands by level (on Chest_M, the ankles and the wrists).
    for lv in range(2, 8):
        svg("Ants", "outfit_body_%d" % lv, VEST[0], VEST[1], vest_painter(lv))
        worn("AntWorkTool", "WorkTools_Body_%d" % lv, "Ants/outfit_body_%d" % lv, VEST, (0.0, -0.005, -0.001))
    for lv in range(3, 8):
        svg("Ants", "outfit_boot_%d" % lv, BOOT[0], BOOT[1], boot_painter(lv))
        for side in ("L", "R"):
            worn("AntWorkTool", "WorkTools_Foot_%s_%d" % (side, lv), "Ants/outfit_boot_%d" % lv, BOOT,
                 (0.03, -0.005, -0.0012))
    for lv in (3, 7):
        svg("Ants", "outfit_glove_%d" % lv, GLOVE[0], GLOVE[1], glove_painter(lv))
        for side in ("L", "R"):
            worn("AntWorkTool", "WorkTools_Hand_%s_%d" % (side, lv), "Ants/outfit_glove_%d" % lv, GLOVE,
                 (0.0, -0.02, -0.0025))
    # Head gear by level (on Head_M, put in place at the bone's origin).
    hat_pos = (0.05, 0.235, -0.002)
    level_hats = {2: ("cap", LEVEL_COLOURS[2]), 3: ("hardhat", LEVEL_COLOURS[3]), 4: ("lamp", LEVEL_COLOURS[4]),
                  5: ("miner", LEVEL_COLOURS[5]), 6: ("plume", LEVEL_COLOURS[6]), 7: ("crown", LEVEL_COLOURS[7])}
    for lv, (kind, c) in level_hats.items():
        svg("Ants", "outfit_hat_%d" % lv, HAT[0], HAT[1], hat_painter(kind, c))
        worn("AntWorkTool", "WorkTools_Head_%d" % lv, "Ants/outfit_hat_%d" % lv, HAT, hat_pos)
    # A level-1 ant's head gear follows the skill of the tool in hand.
    skill_hats = {0: ("band", "#c0392b"), 1: ("bandana", "#3f7fd1"), 2: ("straw", "#e8c66a"),
                  3: ("beanie", "#c0392b"), 4: ("hardhat", "#f0b429"), 5: ("goggles", "#4fc3f7"),
                  6: ("medic", "#4caf50")}
    skill_badges = {0: None, 1: "#3f7fd1", 2: "#8a5a33", 3: "#a0692f", 4: "#979ca5", 5: "#4fc3f7", 6: "#4caf50"}
    for k, (kind, c) in skill_hats.items():
        svg("Ants", "headtool_%d" % k, HAT[0], HAT[1], hat_painter(kind, c))
        worn("Ant", "HeadTool_%d" % k, "Ants/headtool_%d" % k, HAT, hat_pos)
        svg("Ants", "headtool_gold_%d" % k, HAT[0], HAT[1], hat_painter("hardhat", "#ffd25e", skill_badges[k]))
        worn("Ant", "HeadTool_Gold_%d" % k, "Ants/headtool_gold_%d" % k, HAT, hat_pos)
    svg("Ants", "headtool_big_1", HAT[0], HAT[1], hat_painter("viking", "#7d8794"))
    worn("Ant", "HeadTool_Big_1", "Ants/headtool_big_1", HAT, (0.05, 0.235, -0.002))
    svg("Ants", "waiter_hat_1", HAT[0], HAT[1], hat_painter("bellhop", "#c0392b"))
    worn("Ant", "WaiterAnt_Head_1", "Ants/waiter_hat_1", HAT, hat_pos)
    svg("Ants", "waiter_hat_3", HAT[0], HAT[1], hat_painter("boater", "#c0392b"))
    worn("Ant", "WaiterAnt_Head_3", "Ants/waiter_hat_3", HAT, hat_pos)

    # Baskets (on Chest_M, behind the back) with the clod, wood and stone they carry.
    baskets = {1: ("wicker", "#c9a36a"), 2: ("wicker", "#a8783f"), 3: ("crate", "#b98550"), 4: ("pack", "#4caf50"),
               5: ("pail", "#1fa3a3"), 6: ("crystal", "#8e5bd1"), 7: ("royal", "#f0b429")}
    for lv, (kind, c) in baskets.items():
        svg("Ants", "basket_%d" % lv, BASKET[0], BASKET[1], basket_painter(kind, c))
        basket_template("AntWorkTool", "WorkTools_BL_%d" % lv, "Ants/basket_%d" % lv, BASKET)
    svg("Ants", "basket_gold", BASKET[0], BASKET[1], basket_painter("royal", "#ffd25e"))
    basket_template("Ant", "WorkTool_Gold_1", "Ants/basket_gold", BASKET)
    svg("Ants", "basket_big", BIG_BASKET[0], BIG_BASKET[1], basket_painter("sack", "#a0692f"))
    basket_template("Ant", "WorkTool_Big_1", "Ants/basket_big", BIG_BASKET, big=True)
    for kind, size in LOAD.items():
        svg("Ants", "load_" + kind, size[0], size[1], load_painter(kind))

    # Hand tools (on Wrist_R).
    tool = (0.13, 0.46)
    picks = {1: ("#a0692f", "#8a8f98", "stick", None), 2: ("#a0692f", "#8a8f98", "shovel", None),
             3: ("#7a4a22", "#979ca5", "pick", None), 4: ("#5b3a1e", "#6d8fb3", "pick", None),
             5: ("#5b3a1e", "#1fa3a3", "double", None), 6: ("#4a2a5e", "#8e5bd1", "double", "#b3e5fc"),
             7: ("#7a4a22", "#f0b429", "double", "#c0392b")}
    for lv, (handle, head, kind, gem) in picks.items():
        svg("Ants", "tool_pick_%d" % lv, tool[0], tool[1], pick_painter(handle, head, kind, gem))
        hand_tool("AntWorkTool", "WorkTools_GJ_%d" % lv, "Ants/tool_pick_%d" % lv, tool)
    svg("Ants", "tool_saw", 0.13, 0.42, saw_painter("#c3c8cf", "#a0692f"))
    hand_tool("Ant", "WorkTool_3", "Ants/tool_saw", (0.13, 0.42))
    svg("Ants", "tool_saw_gold", 0.13, 0.42, saw_painter("#ffd25e", "#c98a12"))
    hand_tool("Ant", "WorkTool_Gold_3", "Ants/tool_saw_gold", (0.13, 0.42))
    svg("Ants", "tool_pick_gold", tool[0], tool[1], pick_painter("#c98a12", "#ffd25e", "pick", "#4fc3f7"))
    hand_tool("Ant", "WorkTool_Gold_2", "Ants/tool_pick_gold", tool)
    svg("Ants", "tool_drill_bit", 0.07, 0.12, drill_bit_painter)
    for name, sprite, colour in (("WorkTool_4", "tool_drill", "#f08a24"), ("WorkTool_Gold_4", "tool_drill_gold",
                                                                          "#ffd25e")):
        svg("Ants", sprite, 0.16, 0.34, drill_painter(colour))
        bit = N("zhuantou", (0.0, -0.3, 0.0005), comps=[
            {"type": "Animation", "clips": [{"name": "Drill", "length": 0.25, "wrapMode": "Loop"}], "clip": "Drill"},
            {"type": "AntEffectMotion", "motion": "Shake", "lifetime": 1, "loop": True, "whilePlaying": True,
             "amplitude": 0.008}],
            children=[S("Bit", "Ants/tool_drill_bit", (0.07, 0.12), (0, 0, 0))])
        hand_tool("Ant", name, "Ants/" + sprite, (0.16, 0.34), 0.04, [bit])
    svg("Ants", "tool_big_hammer", 0.26, 0.56, hammer_painter)
    hand_tool("Ant", "WorkTool_Big_2", "Ants/tool_big_hammer", (0.26, 0.56), 0.04)

    # Waiter parts.
    svg("Ants", "waiter_money_bag", 0.2, 0.22, money_bag)
    svg("Ants", "waiter_bag_tie", 0.12, 0.1, bag_tie)
    svg("Ants", "waiter_broom", 0.16, 0.5, broom)
    svg("Ants", "waiter_speaker", 0.24, 0.16, speaker)
    for n, c in (("collect", "#f0b429"), ("dust", "#3f7fd1"), ("publicity", "#c0392b")):
        svg("Ants", "waiter_apron_" + n, 0.21, 0.22, apron(c))
    svg("Ants", "waiter_zzz", 0.1, 0.1, zzz)
    svg("Ants", "waiter_bar_frame", 0.5, 0.08, bar_frame)
    svg("Ants", "waiter_bar_fill", 0.46, 0.05, bar_fill)


def make_effect_textures():
    svg("Effects", "ant_glow_ring", 0.6, 0.6, glow_ring)
    svg("Effects", "ant_glow_core", 0.6, 0.6, glow_core)
    svg("Effects", "ant_sparkle", 0.14, 0.14, sparkle("#ffd25e"))
    svg("Effects", "ant_spark_white", 0.1, 0.1, sparkle("#fff3dc"))
    svg("Effects", "ant_clod_bit", 0.09, 0.07, chip("#8a5a33", "round"))
    svg("Effects", "ant_wood_chip", 0.1, 0.06, chip("#c48a4a", "sliver"))
    svg("Effects", "ant_stone_chip", 0.09, 0.07, chip("#979ca5", "shard"))
    svg("Effects", "ant_dust_puff", 0.16, 0.13, puff("#d9c4a0"))
    svg("Effects", "ant_poof", 0.3, 0.24, puff("#fff3dc"))
    svg("Effects", "ant_coin_bit", 0.1, 0.1, coin)


def effect(name, groups):
    write_json("Effect", name, N(name, children=groups))


def group(name, motion, children, **kw):
    comp = {"type": "AntEffectMotion", "motion": motion}
    comp.update(kw)
    return N(name, comps=[comp], children=children)


def parts(prefix, sprite, size, n, pos=(0, 0, 0)):
    return [S("%s%d" % (prefix, i), sprite, size, pos, order=EFFECT_ORDER) for i in range(n)]


def make_effects():
    effect("AntBirstGlowEff", [
        group("Glow", "Glow", [S("Core", "Effects/ant_glow_core", (0.9, 0.9), (0, 0.4, 0.01), order=EFFECT_ORDER),
                               S("Ring", "Effects/ant_glow_ring", (0.9, 0.9), (0, 0.4, 0), order=EFFECT_ORDER)],
              lifetime=1.5, scaleFrom=0.2, scaleTo=1.6, fadeFrom=0.45),
        group("Sparks", "Burst", parts("Spark", "Effects/ant_sparkle", (0.14, 0.14), 7, (0, 0.3, -0.01)),
              lifetime=1.5, speed=1.2, gravity=0.6, direction=90, spread=200, fadeFrom=0.5, scaleFrom=1.0,
              scaleTo=0.4)])
    effect("DigTuKuaiEffect", [
        group("Clods", "Burst", parts("Clod", "Effects/ant_clod_bit", (0.09, 0.07), 6), lifetime=1.0, speed=1.4,
              gravity=5.0, direction=100, spread=130, fadeFrom=0.55),
        group("Dust", "Glow", [S("Puff", "Effects/ant_dust_puff", (0.3, 0.24), (0, 0.05, 0.01), order=EFFECT_ORDER)],
              lifetime=1.0, scaleFrom=0.4, scaleTo=1.5, fadeFrom=0.2)])
    effect("DigMuKuaiEffect", [
        group("Chips", "Burst", parts("Chip", "Effects/ant_wood_chip", (0.1, 0.06), 6), lifetime=0.6, loop=True,
              speed=1.1, gravity=4.0, direction=110, spread=100, fadeFrom=0.5)])
    effect("DigOnceMuKuaiEffect", [
        group("Chips", "Burst", parts("Chip", "Effects/ant_wood_chip", (0.1, 0.06), 7), lifetime=1.0, speed=1.5,
              gravity=5.0, direction=100, spread=140, fadeFrom=0.55)])
    effect("DigStoneEffect", [
        group("Chips", "Burst", parts("Chip", "Effects/ant_stone_chip", (0.09, 0.07), 5), lifetime=1.0, speed=1.5,
              gravity=5.5, direction=100, spread=140, fadeFrom=0.55),
        group("Sparks", "Burst", parts("Spark", "Effects/ant_spark_white", (0.1, 0.1), 4, (0, 0, -0.01)),
              lifetime=0.5, speed=1.8, gravity=0, direction=90, spread=180, fadeFrom=0.2, scaleFrom=1.2,
              scaleTo=0.3)])
    effect("DigGoldEffect", [
        group("Coins", "Burst", parts("Coin", "Effects/ant_coin_bit", (0.1, 0.1), 5), lifetime=1.0, speed=1.6,
              gravity=4.5, direction=90, spread=90, fadeFrom=0.6),
        group("Glint", "Glow", [S("Star", "Effects/ant_sparkle", (0.3, 0.3), (0, 0.1, -0.01), order=EFFECT_ORDER)],
              lifetime=1.0, scaleFrom=0.3, scaleTo=1.2, fadeFrom=0.4)])
    effect("WaiterAntAppearEff", [
        group("Poof", "Burst", parts("Cloud", "Effects/ant_poof", (0.3, 0.24), 5, (0, 0.3, -0.01)), lifetime=1.0,
              speed=0.7, gravity=0, direction=90, spread=300, fadeFrom=0.3, scaleFrom=0.6, scaleTo=1.4),
        group("Sparks", "Burst", parts("Spark", "Effects/ant_sparkle", (0.12, 0.12), 5, (0, 0.4, -0.02)),
              lifetime=1.0, speed=1.0, gravity=0.5, direction=90, spread=240, fadeFrom=0.5)])


def controllers():
    def params(names):
        return [{"name": n, "type": t, "default": 0} for n, t in names]

    def cond(p, mode, v=0):
        return {"parameter": p, "mode": mode, "threshold": v}

    def any_to(state, *conds):
        return {"from": "Any", "to": state, "conditions": list(conds)}

    worker_params = params([("StatuId", "Int"), ("SkillType", "Int"), ("BirthType", "Int"), ("IsSpeical", "Bool"),
                            ("TakeStone", "Bool"), ("GetTools", "Bool")])

    def worker(clips, one_dig):
        states = [{"name": n, "clip": n} for n in clips]
        t = [any_to("Get_Tools", cond("StatuId", "Equals", 2), cond("GetTools", "If")),
             any_to("Work_YS", cond("StatuId", "Equals", 2), cond("TakeStone", "If"), cond("GetTools", "IfNot"))]
        work = [cond("StatuId", "Equals", 2), cond("GetTools", "IfNot"), cond("TakeStone", "IfNot")]
        if one_dig:
            # The super ant digs with its one earth swing whatever the skill.
            t.append(any_to("Work_WT", *work))
        else:
            t += [any_to("Work_JMT", *work, cond("SkillType", "Equals", 3)),
                  any_to("Work_WST", *work, cond("SkillType", "Equals", 4)),
                  any_to("Work_WT", *work, cond("SkillType", "NotEqual", 3), cond("SkillType", "NotEqual", 4))]
        t += [any_to("Walk", cond("StatuId", "Equals", 1)), any_to("Idle", cond("StatuId", "Equals", 0)),
              any_to("Drop", cond("StatuId", "Equals", 4)),
              any_to("BirthZhaoShou", cond("StatuId", "Equals", 5), cond("BirthType", "Equals", 1)),
              any_to("Idle", cond("StatuId", "Equals", 5), cond("BirthType", "NotEqual", 1)),
              any_to("Leave", cond("StatuId", "Equals", 6))]
        return {"parameters": worker_params,
                "clips": [{"name": n, "length": l, "loop": n != "Drop"} for n, l in clips.items()],
                "states": states, "defaultState": "Idle", "transitions": t}

    # Clip lengths are the timing of the rules too: a dig cycle, the pick-up, the tool change, the wave.
    ant_clips = {"Idle": 2.0, "Walk": 0.6, "Work_WT": 1.2, "Work_JMT": 1.5, "Work_WST": 1.0, "Work_YS": 1.6,
                 "Get_Tools": 0.8, "BirthZhaoShou": 1.5, "Drop": 0.5, "Leave": 1.5}
    write_json("AntAnim", "AntController", worker(ant_clips, False))
    big_clips = {"Idle": 2.4, "Walk": 0.8, "Work_WT": 1.8, "Work_YS": 1.6, "Get_Tools": 1.0, "BirthZhaoShou": 1.5,
                 "Drop": 0.6, "Leave": 1.5}
    write_json("AntAnim", "BigAntController", worker(big_clips, True))

    waiter_clips = {"Idle": 2.0, "Walk": 0.6, "GetTool": 1.0, "Work_QD": 3.0, "Work_SB": 2.0, "Work_LB": 2.5,
                    "Rest": 3.0, "Wave": 1.5}
    wt = [any_to("GetTool", cond("CurStatus", "Equals", 4)),
          any_to("Work_QD", cond("CurStatus", "Equals", 2), cond("WaiterAntType", "Equals", 1)),
          any_to("Work_SB", cond("CurStatus", "Equals", 2), cond("WaiterAntType", "Equals", 2)),
          any_to("Work_LB", cond("CurStatus", "Equals", 2), cond("WaiterAntType", "Equals", 3)),
          any_to("Walk", cond("CurStatus", "Equals", 1)), any_to("Rest", cond("CurStatus", "Equals", 3)),
          any_to("Wave", cond("CurStatus", "Equals", 0), cond("zhaoshou", "If")),
          any_to("Idle", cond("CurStatus", "Equals", 0), cond("zhaoshou", "IfNot"))]
    write_json("AntAnim", "WaiterAntController", {
        "parameters": params([("WaiterAntType", "Int"), ("CurStatus", "Int"), ("HaveTool", "Bool"),
                              ("zhaoshou", "Bool")]),
        "clips": [{"name": n, "length": l, "loop": True} for n, l in waiter_clips.items()],
        "states": [{"name": n, "clip": n} for n in waiter_clips], "defaultState": "Idle", "transitions": wt})


def main():
    make_skins()
    make_outfits()
    make_effect_textures()
    make_effects()
    controllers()
    ant_template("Ant", "worker")
    ant_template("Ant_7", "elite", scale=1.08)
    ant_template("Ant_Gold", "gold")
    ant_template("Ant_Big", "black", scale=1.45, controller="Prefab/AntAnim/BigAntController")
    waiter_template()
    print("wrote %d files" % out.count)


if __name__ == "__main__":
    main()
