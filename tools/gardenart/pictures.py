"""The pictures of the garden's and the customers' windows, flat vector with the game's dark outline and warm
palette. The garden items' pictures are the garden's own pieces (tools/progressart) and the customers' icons
the customers' own heads and ears (tools/animalart), framed for the windows, so a piece or a guest looks the
same in the world and in a window."""
import importlib.util
import math
import os
import re

import sys

from artkit.artkit import dark, light, mix

HERE = os.path.dirname(os.path.abspath(__file__))
if os.path.join(HERE, "..", "worldgen") not in sys.path:
    sys.path.insert(0, os.path.join(HERE, "..", "worldgen"))
# The SVG shapes the world art writes (the pictures' own document frame is below).
from svg import circle, ellipse, f, path, poly, rect  # noqa: E402,F401
OUTLINE = "#3a1c0c"
CREAM = "#fff3dc"
GOLD, GOLD_DARK = "#f0b429", "#b7800f"
GRASS, GRASS_DARK = "#7fd67f", "#3f8f3f"
LEAF = "#4caf50"
STONE, STONE_DARK = "#a9aeb6", "#5f646c"
RED = "#c0392b"


def _load(name, path):
    spec = importlib.util.spec_from_file_location(name, path)
    mod = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(mod)
    return mod


def garden_pieces():
    """progressart's garden module (its SVG helpers come from tools/worldgen)."""
    import sys
    for p in (os.path.join(HERE, "..", "worldgen"), os.path.join(HERE, "..", "progressart")):
        if p not in sys.path:
            sys.path.insert(0, p)
    import garden_art  # noqa: E402
    return garden_art


def animal_art():
    return _load("animalart_generate", os.path.join(HERE, "..", "animalart", "generate.py"))


def doc(w, h, body):
    return '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s\n</svg>\n' % (
        w, h, w, h, body)


def star(cx, cy, r, fill, stroke, sw, points=5, inner=0.45):
    pts = []
    for i in range(points * 2):
        a = -math.pi / 2 + math.pi * i / points
        rr = r if i % 2 == 0 else r * inner
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return poly(pts, fill, stroke, sw)


def card(w, h, r, fill, rim, stroke, shadow):
    """A rounded card: a shadow under it, the face, an inner rim."""
    return (rect(4, 9, w - 8, h - 12, shadow, rx=r) + rect(4, 4, w - 8, h - 12, fill, rx=r, stroke=stroke, sw=5) +
            rect(13, 13, w - 26, h - 30, "none", rx=r - 8, stroke=rim, sw=3))


def pill(w, h, fill, stroke, shine=True):
    r = (h - 10) / 2
    body = rect(4, 7, w - 8, h - 9, dark(fill, 0.3), rx=r) + rect(4, 3, w - 8, h - 9, fill, rx=r, stroke=stroke, sw=4)
    if shine:
        body += rect(14, 8, w - 28, (h - 16) * 0.38, light(fill, 0.45), rx=(h - 16) * 0.19, extra=' opacity="0.7"')
    return body


def padlock(w, h, body_fill, stroke, open_=False):
    bx, by, bw, bh = w * 0.18, h * 0.44, w * 0.64, h * 0.48
    shackle = ("M%s %s V%s C%s %s %s %s %s %s V%s" % (f(w * 0.32), f(by), f(h * 0.3), f(w * 0.32), f(h * 0.06),
                                                       f(w * 0.68), f(h * 0.06), f(w * 0.68), f(h * 0.3),
                                                       f(by if not open_ else h * 0.22)))
    if open_:
        shackle = ("M%s %s V%s C%s %s %s %s %s %s V%s" % (f(w * 0.32), f(by), f(h * 0.26), f(w * 0.32), f(h * 0.02),
                                                           f(w * 0.7), f(h * 0.0), f(w * 0.74), f(h * 0.2),
                                                           f(h * 0.26)))
    sw = max(2.5, w * 0.07)
    return (path(shackle, "none", stroke, sw) + rect(bx, by, bw, bh, body_fill, rx=w * 0.1, stroke=stroke, sw=sw * 0.8) +
            circle(w / 2, by + bh * 0.42, w * 0.06, stroke) + rect(w / 2 - w * 0.025, by + bh * 0.45, w * 0.05,
                                                                   bh * 0.28, stroke))


def rays(size, colour, count=12, opacity=0.35, inner=0.0):
    c = size / 2
    out = ""
    for i in range(count):
        a0 = 2 * math.pi * i / count
        a1 = a0 + math.pi / count * 0.9
        out += poly([(c + inner * math.cos(a0), c + inner * math.sin(a0)), (c + c * math.cos(a0), c + c * math.sin(a0)),
                     (c + c * math.cos(a1), c + c * math.sin(a1))], colour, extra=' opacity="%s"' % f(opacity))
    return out


# --- the garden's windows ---

def menu_button(fill, stroke, glyph):
    w = h = 190
    body = circle(w / 2, h / 2 + 6, 84, dark(fill, 0.35)) + circle(w / 2, h / 2, 84, fill, stroke, 6)
    body += ellipse(w / 2, h * 0.3, 52, 20, light(fill, 0.5), extra=' opacity="0.6"')
    return doc(w, h, body + glyph)


def basket_glyph():
    """A flower in a basket: the garden shop."""
    body = path("M50 96 H140 L128 150 Q95 160 62 150 Z", "#c4622f", "#5e3b22", 6)
    body += path("M58 112 H132 M64 130 H126", "none", "#8a3f1c", 4)
    body += path("M66 96 Q95 50 124 96", "none", "#5e3b22", 7)
    for a in range(5):
        t = 2 * math.pi * a / 5
        body += ellipse(95 + 14 * math.cos(t), 70 + 14 * math.sin(t), 11, 11, "#ff8fab", "#b0405e", 3)
    body += circle(95, 70, 9, GOLD, GOLD_DARK, 3)
    body += path("M95 82 V96", "none", GRASS_DARK, 5)
    return body


def home_glyph():
    """The colony's mound with its door: back to the ants."""
    body = path("M40 142 Q95 40 150 142 Z", "#b98550", "#5e3b22", 6)
    body += path("M80 142 V118 Q95 100 110 118 V142 Z", "#5e3b22", OUTLINE, 4)
    body += path("M60 70 L38 92 L60 114", "none", "#ffffff", 10) + path("M40 92 H84", "none", "#ffffff", 10)
    return body


def type_icon(t):
    """The four kinds of garden item: a mushroom house, a hill, a flower, a swing."""
    w = h = 96
    s = 4
    if t == 0:
        body = rect(30, 46, 36, 40, CREAM, rx=8, stroke="#b98550", sw=s) + rect(42, 62, 12, 24, "#8a5a2e", rx=4)
        body += path("M10 52 Q48 -4 86 52 Z", "#e5533d", dark("#e5533d", 0.45), s)
        body += circle(34, 32, 6, CREAM) + circle(58, 24, 5, CREAM) + circle(70, 40, 5, CREAM)
    elif t == 1:
        body = path("M6 86 Q48 10 90 86 Z", "#8fd07f", dark("#8fd07f", 0.35), s)
        body += ellipse(36, 48, 12, 6, light("#8fd07f", 0.4)) + circle(60, 62, 5, "#ffffff", "#c6c6c6", 2)
    elif t == 2:
        body = path("M48 88 Q44 64 48 44", "none", GRASS_DARK, 5)
        body += path("M48 74 q-18 -10 -26 -2 q10 12 26 2", GRASS, GRASS_DARK, 3)
        for a in range(8):
            r = 2 * math.pi * a / 8
            body += ellipse(48 + 16 * math.cos(r), 32 + 16 * math.sin(r), 10, 10, "#ffd600", "#c79a00", 2)
        body += circle(48, 32, 10, "#ffb300", "#c77c00", 3)
    else:
        body = path("M14 88 L26 12 M82 88 L70 12", "none", "#8a5a2e", 8) + rect(18, 8, 60, 10, "#8a5a2e", rx=4)
        body += path("M38 16 V64 M58 16 V64", "none", "#8d6e63", 3) + rect(32, 62, 32, 10, "#e5533d", rx=4,
                                                                            stroke=dark("#e5533d", 0.4), sw=3)
    return doc(w, h, body)


def item_icon(piece_doc):
    """A garden piece framed square: the piece scaled to fit above a soft shadow."""
    m = re.match(r'<svg[^>]*width="(\d+)" height="(\d+)"[^>]*>(.*)</svg>\s*$', piece_doc, re.S)
    pw, ph, body = int(m.group(1)), int(m.group(2)), m.group(3)
    size = 200
    scale = min((size - 24) / pw, (size - 34) / ph)
    x = (size - pw * scale) / 2
    y = size - 16 - ph * scale
    shadow = ellipse(size / 2, size - 16, pw * scale * 0.42, 9, "#3a1c0c", extra=' opacity="0.18"')
    return doc(size, size, shadow + '<g transform="translate(%s %s) scale(%s)">%s</g>' % (f(x), f(y), f(scale), body))


def garden_sprites():
    """name -> (svg, nine-slice border or None)."""
    out = {}
    out["gdn_menu_buy"] = (menu_button("#43b649", "#1f6b2e", basket_glyph()), None)
    out["gdn_menu_back"] = (menu_button("#f0b429", "#8a5a00", home_glyph()), None)
    out["gdn_card"] = (doc(120, 120, card(120, 120, 26, CREAM, "#b7e4a8", "#4f9a4f", "#2e6b31")), [40, 40, 40, 40])
    out["gdn_card_wait"] = (doc(120, 120, card(120, 120, 26, "#f3ead8", "#d8ccb4", "#a08a6a", "#6e5a40")),
                            [40, 40, 40, 40])
    out["gdn_card_branch"] = (doc(120, 120, card(120, 120, 26, "#dfe3e8", "#c2c7ce", STONE_DARK, "#3e434a")),
                              [40, 40, 40, 40])
    out["gdn_card_done"] = (doc(120, 120, card(120, 120, 26, "#fff6cf", "#f5d77a", GOLD_DARK, "#7a5200")),
                            [40, 40, 40, 40])
    out["gdn_price"] = (doc(120, 72, pill(120, 72, "#43b649", "#1f6b2e")), [34, 30, 34, 30])
    out["gdn_price_grey"] = (doc(120, 72, pill(120, 72, "#9aa0a8", "#5f646c")), [34, 30, 34, 30])
    out["gdn_label"] = (doc(120, 62, rect(3, 3, 114, 56, "#3a1c0c", rx=26, extra=' opacity="0.7"')), [30, 28, 30, 28])
    out["gdn_count"] = (doc(80, 44, pill(80, 44, "#8a5a2e", "#5e3b22", shine=False)), [20, 20, 20, 20])
    out["gdn_earn_pill"] = (doc(120, 64, rect(4, 4, 112, 56, "#e3f5dc", rx=26, stroke="#7fd67f", sw=4)),
                            [30, 30, 30, 30])
    out["gdn_type_bar"] = (doc(160, 96, pill(160, 96, "#5fae52", "#2e6b31")), [46, 46, 46, 46])
    out["gdn_lock"] = (doc(70, 70, padlock(70, 70, STONE, OUTLINE)), None)
    sign = path("M38 72 V30", "none", "#5e3b22", 7) + poly([(10, 12), (58, 12), (68, 24), (58, 36), (10, 36)],
                                                               "#c98b4d", "#5e3b22", 4)
    out["gdn_branch_lock"] = (doc(76, 76, sign + '<g transform="translate(36 34) scale(0.55)">%s</g>' % padlock(
        70, 70, STONE, OUTLINE)), None)
    stamp = path("M40 60 L24 116 L52 100 L66 118 L74 64 Z", RED, dark(RED, 0.4), 4)
    stamp += path("M160 60 L176 116 L148 100 L134 118 L126 64 Z", RED, dark(RED, 0.4), 4)
    stamp += rect(20, 26, 160, 60, "#e5533d", rx=26, stroke=dark(RED, 0.4), sw=5)
    stamp += rect(30, 34, 140, 18, light("#e5533d", 0.4), rx=9, extra=' opacity="0.6"')
    out["gdn_stamp"] = (doc(200, 120, stamp), None)
    out["gdn_shine"] = (doc(420, 420, rays(420, "#ffd25e", 14, 0.35, 40) + circle(210, 210, 120, "#ffffff",
                                                                                    extra=' opacity="0.45"')), None)
    leaves = ""
    for i in range(14):
        x = 20 + i * 69
        leaves += ellipse(x, 50, 30, 13, LEAF if i % 2 else GRASS, GRASS_DARK, 3,
                          extra=' transform="rotate(%d %s 50)"' % (-20 if i % 2 else 20, f(x)))
        if i % 3 == 1:
            leaves += circle(x + 34, 40, 9, "#ff8fab", "#b0405e", 2) + circle(x + 34, 40, 3, GOLD)
    out["gdn_leaves"] = (doc(940, 90, leaves), None)
    return out


# --- the customers' windows ---

def animal_icons():
    """Textures/AnimalIcon/<model>: each guest's head with its ears, drawn by the customers' own art."""
    art = animal_art()
    ppu = art.PPU
    box = 0.86  # world units shown: the head and the tallest ears
    left, top = -0.39, 0.56
    out = {}
    for model, k in art.KINDS.items():
        def place(draw, size, centre, rot=0.0):
            w, h = size[0] * ppu, size[1] * ppu
            x, y = (centre[0] - left) * ppu, (top - centre[1]) * ppu
            return '<g transform="translate(%s %s) rotate(%s) translate(%s %s)">%s</g>' % (
                f(x), f(y), f(-rot), f(-w / 2), f(-h / 2), draw(w, h))
        ears = {"long": ((0.16, 0.36), (-0.06, 0.36), -12), "crest": ((0.26, 0.26), (0.0, 0.3), 0),
                "tuft": ((0.14, 0.2), (-0.06, 0.26), -8), "pointed": ((0.14, 0.2), (-0.06, 0.26), -8),
                "round": ((0.14, 0.14), (-0.08, 0.22), 0)}.get(k["ears"])
        body = ""
        if ears:
            body += place(art.ear(k), ears[0], ears[1], ears[2])
            if k["ears"] != "crest":  # the far ear, a little behind and to the right
                body += place(art.ear(k), ears[0], (ears[1][0] + 0.16, ears[1][1] - 0.02), -ears[2] * 0.5)
        body += place(art.head(k), (0.5, 0.5), (0.04, 0.0))
        px = int(round(box * ppu))
        out[str(model)] = '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 %d %d">\n%s\n</svg>\n' % (
            px, px, body)
    return out


def row(fill, rim, stroke, shadow):
    return doc(120, 120, card(120, 120, 30, fill, rim, stroke, shadow))


def plate(fill, rim, stroke):
    w = h = 220
    return doc(w, h, circle(110, 116, 100, dark(fill, 0.3)) + circle(110, 110, 100, fill, stroke, 6) +
               circle(110, 110, 84, "none", rim, 4) + ellipse(110, 60, 56, 18, "#ffffff", extra=' opacity="0.4"'))


def customer_sprites():
    out = {}
    out["cus_row"] = (row("#fff8ea", "#f2dcb4", "#b98550", "#d9b98a"), [44, 44, 44, 44])
    out["cus_row_dark"] = (row("#ece4d8", "#d6cab8", "#8f7a66", "#b5a18a"), [44, 44, 44, 44])
    out["cus_plate"] = (plate("#ffe7b0", "#f5c96a", "#b7800f"), None)
    out["cus_plate_dark"] = (plate("#d7d3cc", "#bdb7ae", "#6e6a64"), None)
    out["cus_lock"] = (doc(44, 44, padlock(44, 44, STONE, OUTLINE)), None)
    out["cus_unlock"] = (doc(44, 44, padlock(44, 44, "#7fd67f", "#2e6b31", open_=True)), None)
    out["cus_select"] = (doc(64, 64, star(32, 33, 28, GOLD, GOLD_DARK, 4) + circle(26, 24, 5, "#fff3b0")), None)
    out["cus_select_lock"] = (doc(64, 64, star(32, 33, 28, "#c7c9cc", "#6e7278", 4)), None)
    out["cus_new"] = (doc(84, 84, star(42, 42, 40, "#e5533d", dark(RED, 0.4), 4, 12, 0.78) +
                          star(42, 43, 18, "#ffffff", None, 0, 5, 0.45)), None)
    out["cus_level"] = (doc(80, 54, pill(80, 54, "#c4622f", "#7a3414")), [26, 24, 26, 24])
    banner = path("M6 14 H42 L36 24 L42 34 H6 Z", GOLD, GOLD_DARK, 3) + circle(24, 24, 12, "#ffd25e", GOLD_DARK, 3)
    banner += path("M24 17 V31 M20 20 H27 M20 28 H27", "none", GOLD_DARK, 2.5)
    out["cus_wealthy"] = (doc(48, 48, banner), None)
    out["cus_stat_row"] = (doc(120, 120, card(120, 120, 28, "#fffaf0", "#f2dcb4", "#d9b98a", "#ecd8b8")),
                           [40, 40, 40, 40])
    tip = circle(48, 52, 36, GOLD, GOLD_DARK, 5) + circle(48, 52, 26, "none", "#ffe08a", 4)
    tip += path("M48 66 C30 52 34 38 44 40 Q48 42 48 46 Q48 42 52 40 C62 38 66 52 48 66 Z", RED, dark(RED, 0.4), 3)
    out["cus_tip"] = (doc(96, 96, tip), None)
    cone = poly([(30, 46), (66, 46), (48, 90)], "#d9a05b", "#8a5a2e", 4) + path("M36 58 L60 58 M40 70 L56 70",
                                                                                 "none", "#8a5a2e", 3)
    cone += circle(48, 38, 22, "#ffb6c8", "#b0405e", 4) + circle(40, 30, 6, "#ffffff", extra=' opacity="0.7"')
    cone += circle(56, 18, 6, RED, dark(RED, 0.4), 2)
    out["cus_snack"] = (doc(96, 96, cone), None)
    out["cus_bar_fill"] = (doc(460, 56, rect(3, 3, 454, 50, "#43b649", rx=24, stroke="#1f6b2e", sw=4) +
                               rect(16, 9, 428, 14, "#7fd67f", rx=7, extra=' opacity="0.75"')), None)
    burst = rays(560, "#ffd25e", 16, 0.4, 60)
    for i in range(18):
        a = 2 * math.pi * i / 18 + 0.2
        r = 200 + 50 * (i % 3)
        colour = ["#e5533d", "#4fc3f7", "#7fd67f", "#f0b429", "#b39ddb"][i % 5]
        burst += rect(280 + r * math.cos(a) - 7, 280 + r * math.sin(a) - 4, 14, 8, colour, rx=2,
                      extra=' transform="rotate(%d %s %s)"' % ((i * 37) % 180, f(280 + r * math.cos(a)),
                                                               f(280 + r * math.sin(a))))
    burst += circle(280, 280, 150, "#fff3dc", extra=' opacity="0.5"')
    out["cus_burst"] = (doc(560, 560, burst), None)
    return out


__all__ = ["garden_sprites", "customer_sprites", "type_icon", "item_icon", "animal_icons", "garden_pieces", "mix"]
