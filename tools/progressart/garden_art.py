"""The garden's art: the scenery of a map's garden and its twelve pieces, four items of three pieces each
(the mushroom houses, the little hills, the dandelions, the swings). Side view, y up, drawn at svg.PPU.

Each entry of `sprites(theme)` is name -> (width, height in world units, svg text); the garden templates use
the same sizes, so nothing is stretched.
"""
import math

from svg import (OUTLINE, PPU, circle, doc, ellipse, f, line, mix, path, poly, rect, rng, vgrad)

GRASS, GRASS_DARK, GRASS_LIGHT = "#7fd67f", "#4f9a4f", "#a8e6a0"
WOOD, WOOD_DARK = "#8a5a2e", "#5e3b22"
CREAM, CREAM_DARK = "#fff3dc", "#b98550"
GOLD, GOLD_DARK = "#ffd25e", "#d89a12"

# The two gardens: a spring morning (map 1) and a golden afternoon (map 2).
THEMES = {
    1: {"sky": ("#7ec8f0", "#d9f1ff"), "hills": ("#9ad88a", "#6fb46a"), "ground": ("#7fd67f", "#4f9a4f"),
        "soil": "#b98550", "sun": "#ffd25e"},
    2: {"sky": ("#f6b26b", "#ffe7c2"), "hills": ("#c9c86a", "#9a9a48"), "ground": ("#a6cf6a", "#6f9a3c"),
        "soil": "#9a6a3c", "sun": "#ff9f43"},
}


def dark(c, t=0.4):
    return mix(c, "#000000", t)


def light(c, t=0.45):
    return mix(c, "#ffffff", t)


# --- scenery ---

def sky(theme):
    # A plain two-stop gradient carries no detail: stored small and stretched.
    top, bottom = THEMES[theme]["sky"]
    svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="160" height="80" viewBox="0 0 160 80">'
           '<defs>%s</defs>%s</svg>\n' % (vgrad("sky", top, bottom), rect(0, 0, 160, 80, "url(#sky)")))
    return 96.0, 48.0, svg


def sun(theme):
    w = h = 3.0
    W = w * PPU
    c = THEMES[theme]["sun"]
    body = []
    for i in range(12):
        a = 2 * math.pi * i / 12
        body.append(line(W / 2 + 62 * math.cos(a), W / 2 + 62 * math.sin(a), W / 2 + 88 * math.cos(a),
                         W / 2 + 88 * math.sin(a), c, 10))
    body.append(circle(W / 2, W / 2, 52, c, dark(c, 0.25), 6))
    body.append(circle(W / 2 - 16, W / 2 - 16, 14, light(c, 0.6)))
    return w, h, doc(w, h, "".join(body))


def cloud(seed):
    w, h = 5.0, 2.2
    W, H = w * PPU, h * PPU
    puffs = [(0.26, 0.62, 0.27), (0.48, 0.44, 0.36), (0.72, 0.6, 0.27), (0.5, 0.7, 0.28)]
    body = [circle(cx * W, cy * H, r * H, "#ffffff", "#c6dbe8", 5) for cx, cy, r in puffs]
    body += [circle(cx * W, cy * H, r * H - 4, "#ffffff") for cx, cy, r in puffs]
    rng(seed).random()
    return w, h, doc(w, h, "".join(body))


def far_hills(theme):
    """A seamless band of soft far hills; only their tops are outlined, so tiles meet without a seam."""
    w, h = 40.0, 9.0
    W, H = w * PPU, h * PPU
    near, back = THEMES[theme]["hills"]
    body = []
    for colour, base, amp, n in ((back, 0.35, 0.22, 3), (near, 0.55, 0.18, 4)):
        top = "M0 %s" % f(H * base)
        for i in range(n):
            x0, x1 = W * i / n, W * (i + 1) / n
            top += " Q%s %s %s %s" % (f((x0 + x1) / 2), f(H * (base - amp * 2)), f(x1), f(H * base))
        body.append(path(top + " L%s %s L0 %s Z" % (f(W), f(H), f(H)), colour))
        body.append(path(top, "none", dark(colour, 0.2), 6))
    return w, h, doc(w, h, "".join(body))


def ground(theme):
    """The lawn with the soil under it, seamless left to right."""
    w, h = 20.0, 7.0
    W, H = w * PPU, h * PPU
    g, gd = THEMES[theme]["ground"]
    soil = THEMES[theme]["soil"]
    body = [rect(0, H * 0.16, W, H * 0.84, soil)]
    for i in range(14):
        body.append(ellipse(W * (i + 0.5) / 14, H * (0.55 + 0.25 * (i % 3) / 2), 26, 12, dark(soil, 0.15)))
    d = "M0 %s" % f(H * 0.2)
    n = 40
    for i in range(n):
        x0 = W * i / n
        d += " Q%s %s %s %s" % (f(x0 + W / n * 0.5), f(H * 0.02), f(x0 + W / n), f(H * 0.2))
    d += " L%s %s L0 %s Z" % (f(W), f(H * 0.34), f(H * 0.34))
    body.append(path(d, g))
    body.append(rect(0, H * 0.3, W, H * 0.06, gd))
    body.append(rect(0, H * 0.24, W, H * 0.025, light(g, 0.35), extra=' opacity="0.8"'))
    return w, h, doc(w, h, "".join(body))


def fence():
    """A low picket fence, seamless left to right."""
    w, h = 8.0, 1.6
    W, H = w * PPU, h * PPU
    body = [rect(0, H * 0.35, W, 12, CREAM, stroke=CREAM_DARK, sw=3), rect(0, H * 0.68, W, 12, CREAM,
                                                                           stroke=CREAM_DARK, sw=3)]
    for i in range(8):
        x = W * (i + 0.5) / 8
        body.append(poly([(x - 12, H), (x - 12, H * 0.2), (x, 6), (x + 12, H * 0.2), (x + 12, H)], CREAM,
                         CREAM_DARK, 3))
    return w, h, doc(w, h, "".join(body))


def tree(seed):
    w, h = 5.0, 8.0
    W, H = w * PPU, h * PPU
    r = rng(seed)
    body = [path("M%s %s L%s %s L%s %s L%s %s Z" % (f(W * 0.43), f(H), f(W * 0.46), f(H * 0.42), f(W * 0.54),
                                                   f(H * 0.42), f(W * 0.57), f(H)), WOOD, WOOD_DARK, 7)]
    for cx, cy, rr in ((0.5, 0.28, 0.3), (0.28, 0.4, 0.22), (0.72, 0.4, 0.22), (0.5, 0.45, 0.24)):
        body.append(circle(cx * W, cy * H, rr * W, "#5fbf5f", "#3a7f3a", 8))
    for _ in range(5):
        body.append(circle(r.uniform(0.25, 0.75) * W, r.uniform(0.18, 0.5) * H, 10, "#ff8a80", "#c0392b", 3))
    body.append(circle(W * 0.4, H * 0.18, W * 0.07, "#9be39b"))
    return w, h, doc(w, h, "".join(body))


def bush(seed, tint):
    w, h = 2.6, 1.5
    W, H = w * PPU, h * PPU
    r = rng(seed)
    body = [circle(cx * W, H - rr * H * 0.9, rr * H * 0.85, tint, dark(tint, 0.35), 5)
            for cx, rr in ((0.3, 0.42), (0.55, 0.55), (0.75, 0.4))]
    body += [circle(r.uniform(30, W - 30), r.uniform(H * 0.35, H * 0.7), 6, light(tint)) for _ in range(4)]
    return w, h, doc(w, h, "".join(body))


def flowers(seed):
    """A tuft of grass with little flowers, for the front of the lawn."""
    w, h = 2.0, 1.0
    W, H = w * PPU, h * PPU
    r = rng(seed)
    body = []
    for i in range(9):
        x = W * (i + 0.5) / 9
        body.append(path("M%s %s Q%s %s %s %s" % (f(x), f(H), f(x + r.uniform(-10, 10)), f(H * 0.5),
                                                 f(x + r.uniform(-14, 14)), f(H * r.uniform(0.2, 0.45))),
                         "none", GRASS_DARK, 5))
    for colour in ("#ff8a80", "#b39ddb", "#fff3dc"):
        cx, cy = r.uniform(20, W - 20), r.uniform(H * 0.2, H * 0.45)
        body += [circle(cx + 7 * math.cos(a), cy + 7 * math.sin(a), 6, colour, dark(colour), 2)
                 for a in (0, 1.26, 2.51, 3.77, 5.03)]
        body.append(circle(cx, cy, 5, GOLD, GOLD_DARK, 2))
    return w, h, doc(w, h, "".join(body))


def gate():
    """The garden gate with its arch of leaves: the way in from the colony's letterbox."""
    w, h = 4.0, 5.0
    W, H = w * PPU, h * PPU
    body = [rect(W * 0.08, H * 0.3, 26, H * 0.7, WOOD, stroke=WOOD_DARK, sw=5),
            rect(W * 0.92 - 26, H * 0.3, 26, H * 0.7, WOOD, stroke=WOOD_DARK, sw=5)]
    body.append(path("M%s %s Q%s %s %s %s" % (f(W * 0.1), f(H * 0.36), f(W / 2), f(-H * 0.06), f(W * 0.9),
                                              f(H * 0.36)), "none", "#4f9a4f", 34))
    for i in range(9):
        t = i / 8
        x = (1 - t) ** 2 * W * 0.1 + 2 * (1 - t) * t * W / 2 + t * t * W * 0.9
        y = (1 - t) ** 2 * H * 0.36 + 2 * (1 - t) * t * (-H * 0.06) + t * t * H * 0.36
        body.append(circle(x, y, 12, "#ff8a80" if i % 2 else "#fff3dc", "#c0392b" if i % 2 else CREAM_DARK, 3))
    for side in (0, 1):
        x0 = W * 0.2 if side == 0 else W * 0.52
        body.append(rect(x0, H * 0.58, W * 0.28, H * 0.4, CREAM, rx=6, stroke=CREAM_DARK, sw=4))
        body.append(line(x0 + 8, H * 0.7, x0 + W * 0.28 - 8, H * 0.7, CREAM_DARK, 4))
    return w, h, doc(w, h, "".join(body))


def letterbox():
    """The letterbox by the gate, the same as at each branch's mouth."""
    w, h = 1.6, 2.4
    W, H = w * PPU, h * PPU
    body = [rect(W / 2 - 6, H * 0.45, 12, H * 0.55, WOOD, stroke=WOOD_DARK, sw=3)]
    body.append(path("M14 %s L14 %s Q%s 6 %s %s L%s %s Z" % (f(H * 0.52), f(H * 0.3), f(W / 2), f(W - 14),
                                                             f(H * 0.3), f(W - 14), f(H * 0.52)),
                     "#e5533d", "#8e2a1c", 5))
    body.append(rect(W * 0.3, H * 0.36, W * 0.4, 8, "#8e2a1c", rx=4))
    body.append(line(W - 20, H * 0.3, W - 20, H * 0.12, WOOD_DARK, 4))
    body.append(rect(W - 20, H * 0.1, 16, 12, "#f0b429", stroke="#9c6a00", sw=2))
    return w, h, doc(w, h, "".join(body))


# --- the pieces: item 1, the mushroom houses ---

def window(x, y, r, lit=GOLD):
    return (circle(x, y, r, lit, WOOD_DARK, 4) + line(x - r, y, x + r, y, WOOD_DARK, 3) +
            line(x, y - r, x, y + r, WOOD_DARK, 3))


def door(x, y, w, h):
    return (path("M%s %s L%s %s Q%s %s %s %s L%s %s Z" % (f(x), f(y + h), f(x), f(y + w / 2), f(x + w / 2),
                                                         f(y - w / 4), f(x + w), f(y + w / 2), f(x + w), f(y + h)),
                 WOOD, WOOD_DARK, 5) + circle(x + w * 0.75, y + h * 0.6, 4, GOLD, GOLD_DARK, 1))


def cap(x0, x1, base, top, colour, dots):
    d = "M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (f(x0), f(base), f((x0 + x1) / 2), f(top * 2 - base), f(x1),
                                                f(base), f((x0 + x1) / 2), f(base + (base - top) * 0.12), f(x0),
                                                f(base))
    out = path(d, colour, dark(colour, 0.45), 7)
    for cx, cy, r in dots:
        out += circle(cx, cy, r, CREAM, mix(CREAM, colour, 0.3), 2)
    return out


def mushroom_cottage():
    """A small red-capped mushroom cottage with a round door."""
    w, h = 3.2, 3.6
    W, H = w * PPU, h * PPU
    body = [rect(W * 0.24, H * 0.42, W * 0.52, H * 0.56, CREAM, rx=22, stroke=CREAM_DARK, sw=6)]
    body.append(door(W * 0.42, H * 0.66, W * 0.2, H * 0.32))
    body.append(window(W * 0.33, H * 0.58, 12))
    body.append(cap(6, W - 6, H * 0.5, H * 0.06, "#e5533d",
                    [(W * 0.3, H * 0.3, 14), (W * 0.55, H * 0.18, 12), (W * 0.74, H * 0.36, 11)]))
    return w, h, doc(w, h, "".join(body))


def mushroom_house():
    """A taller mushroom house with two windows and a chimney smoking."""
    w, h = 4.0, 5.2
    W, H = w * PPU, h * PPU
    body = [rect(W * 0.72, H * 0.08, 26, H * 0.22, "#c4622f", stroke="#7a3414", sw=5)]
    body.append(circle(W * 0.75, H * 0.05, 14, "#ffffff", "#c6dbe8", 3))
    body.append(rect(W * 0.22, H * 0.36, W * 0.56, H * 0.62, CREAM, rx=26, stroke=CREAM_DARK, sw=7))
    body.append(door(W * 0.4, H * 0.72, W * 0.2, H * 0.26))
    body.append(window(W * 0.33, H * 0.5, 15))
    body.append(window(W * 0.67, H * 0.5, 15))
    body.append(cap(6, W - 6, H * 0.42, H * 0.06, "#f08a24",
                    [(W * 0.28, H * 0.26, 16), (W * 0.52, H * 0.14, 13), (W * 0.74, H * 0.3, 14)]))
    return w, h, doc(w, h, "".join(body))


def mushroom_manor():
    """A big brown mushroom manor with a small mushroom tower beside it."""
    w, h = 5.6, 6.2
    W, H = w * PPU, h * PPU
    body = [rect(W * 0.08, H * 0.6, W * 0.22, H * 0.38, CREAM, rx=16, stroke=CREAM_DARK, sw=6)]
    body.append(window(W * 0.19, H * 0.74, 12))
    body.append(cap(2, W * 0.38, H * 0.63, H * 0.4, "#e5533d", [(W * 0.12, H * 0.55, 10), (W * 0.26, H * 0.5, 9)]))
    body.append(rect(W * 0.34, H * 0.34, W * 0.52, H * 0.64, CREAM, rx=28, stroke=CREAM_DARK, sw=7))
    body.append(door(W * 0.52, H * 0.7, W * 0.16, H * 0.28))
    for x, y in ((0.44, 0.5), (0.76, 0.5), (0.6, 0.46)):
        body.append(window(W * x, H * y, 14, "#ffe08a"))
    body.append(cap(W * 0.26, W - 6, H * 0.4, H * 0.03, "#a0522d",
                    [(W * 0.42, H * 0.24, 18), (W * 0.62, H * 0.12, 15), (W * 0.82, H * 0.27, 16)]))
    body.append(path("M%s %s q-10 -30 14 -44" % (f(W * 0.46), f(H * 0.98)), "none", GRASS_DARK, 6))
    return w, h, doc(w, h, "".join(body))


# --- item 2, the little hills ---

def hill_shape(W, H, peak, colour):
    d = "M0 %s Q%s %s %s %s Z" % (f(H), f(W / 2), f(H - (H - peak) * 2), f(W), f(H))
    return path(d, colour, dark(colour, 0.3), 7)


def little_hill():
    """A little green mound with a few daisies."""
    w, h = 6.0, 2.4
    W, H = w * PPU, h * PPU
    body = [hill_shape(W, H, H * 0.08, "#8fd07f")]
    body.append(ellipse(W * 0.38, H * 0.36, W * 0.14, H * 0.08, light("#8fd07f", 0.35)))
    for x, y in ((0.3, 0.55), (0.52, 0.42), (0.7, 0.6)):
        cx, cy = W * x, H * y
        body += [circle(cx + 8 * math.cos(a), cy + 8 * math.sin(a), 6, "#ffffff", "#c6c6c6", 2)
                 for a in (0, 1.26, 2.51, 3.77, 5.03)]
        body.append(circle(cx, cy, 5, GOLD, GOLD_DARK, 2))
    return w, h, doc(w, h, "".join(body))


def burrow_hill():
    """A grassy hill with a round burrow door and a path to it."""
    w, h = 7.0, 3.4
    W, H = w * PPU, h * PPU
    body = [hill_shape(W, H, H * 0.06, "#7fc86f")]
    body.append(ellipse(W * 0.36, H * 0.3, W * 0.12, H * 0.07, light("#7fc86f", 0.35)))
    body.append(circle(W * 0.55, H * 0.62, H * 0.2, "#4caf50", "#2e6b31", 6))
    body.append(circle(W * 0.55, H * 0.62, H * 0.15, WOOD, WOOD_DARK, 5))
    body.append(line(W * 0.55, H * 0.48, W * 0.55, H * 0.76, WOOD_DARK, 4))
    body.append(circle(W * 0.6, H * 0.64, 5, GOLD, GOLD_DARK, 1))
    body.append(path("M%s %s Q%s %s %s %s" % (f(W * 0.55), f(H * 0.82), f(W * 0.7), f(H * 0.9), f(W * 0.82),
                                              f(H)), "none", "#e8d3a8", 18))
    return w, h, doc(w, h, "".join(body))


def tree_hill():
    """A big hill crowned with a round tree and a bench."""
    w, h = 8.0, 5.6
    W, H = w * PPU, h * PPU
    body = [rect(W * 0.56, H * 0.08, 22, H * 0.3, WOOD, stroke=WOOD_DARK, sw=5)]
    body.append(circle(W * 0.575, H * 0.12, W * 0.12, "#5fbf5f", "#3a7f3a", 7))
    body.append(circle(W * 0.54, H * 0.08, W * 0.04, "#9be39b"))
    body.append(hill_shape(W, H, H * 0.32, "#6fbf5f"))
    body.append(ellipse(W * 0.36, H * 0.55, W * 0.13, H * 0.06, light("#6fbf5f", 0.35)))
    body.append(rect(W * 0.3, H * 0.46, W * 0.14, 10, WOOD, stroke=WOOD_DARK, sw=3))
    body.append(line(W * 0.31, H * 0.46, W * 0.31, H * 0.53, WOOD_DARK, 5))
    body.append(line(W * 0.43, H * 0.46, W * 0.43, H * 0.53, WOOD_DARK, 5))
    return w, h, doc(w, h, "".join(body))


# --- item 3, the dandelions ---

def stem(W, H, x, top, bend):
    return path("M%s %s Q%s %s %s %s" % (f(x), f(H), f(x + bend), f((H + top) / 2), f(x), f(top)), "none",
                GRASS_DARK, 7)


def leaf(x, y, s, flip):
    d = "M%s %s q%s %s %s %s q%s %s %s %s" % (f(x), f(y), f(s * flip), f(-s * 0.6), f(s * 1.6 * flip),
                                               f(-s * 0.5), f(-s * 0.6 * flip), f(s * 0.7), f(-s * 1.6 * flip),
                                               f(s * 0.5))
    return path(d, GRASS, GRASS_DARK, 4)


def blossom(cx, cy, r):
    out = ""
    for i in range(12):
        a = 2 * math.pi * i / 12
        out += ellipse(cx + r * 0.6 * math.cos(a), cy + r * 0.6 * math.sin(a), r * 0.45, r * 0.2, "#ffd600",
                       "#c79a00", 2, extra=' transform="rotate(%s %s %s)"' % (
                           f(math.degrees(a)), f(cx + r * 0.6 * math.cos(a)), f(cy + r * 0.6 * math.sin(a))))
    return out + circle(cx, cy, r * 0.42, "#ffb300", "#c77c00", 3)


def puffball(cx, cy, r):
    out = circle(cx, cy, r, "#ffffff", "#c6c6c6", 3, extra=' opacity="0.95"')
    for i in range(16):
        a = 2 * math.pi * i / 16
        out += line(cx, cy, cx + r * 0.9 * math.cos(a), cy + r * 0.9 * math.sin(a), "#d8d8d8", 2)
        out += circle(cx + r * 0.9 * math.cos(a), cy + r * 0.9 * math.sin(a), 3, "#ffffff", "#bdbdbd", 1)
    return out + circle(cx, cy, r * 0.16, "#c9b38a")


def dandelions_small():
    """Three yellow dandelions in the grass."""
    w, h = 2.6, 2.6
    W, H = w * PPU, h * PPU
    body = [leaf(W * 0.4, H - 8, 32, -1), leaf(W * 0.6, H - 10, 32, 1)]
    for x, top, bend in ((0.3, 0.42, -10), (0.55, 0.24, 8), (0.76, 0.48, 10)):
        body.append(stem(W, H, W * x, H * top, bend))
    for x, top, r in ((0.3, 0.42, 20), (0.55, 0.24, 24), (0.76, 0.48, 19)):
        body.append(blossom(W * x, H * top, r))
    return w, h, doc(w, h, "".join(body))


def dandelion_puff():
    """Yellow dandelions beside a white seed ball."""
    w, h = 2.8, 3.4
    W, H = w * PPU, h * PPU
    body = [leaf(W * 0.35, H - 8, 36, -1), leaf(W * 0.65, H - 10, 34, 1)]
    body.append(stem(W, H, W * 0.32, H * 0.5, -8))
    body.append(stem(W, H, W * 0.64, H * 0.2, 12))
    body.append(blossom(W * 0.32, H * 0.5, 22))
    body.append(puffball(W * 0.64, H * 0.2, 32))
    return w, h, doc(w, h, "".join(body))


def dandelion_seeds():
    """Tall seed balls with seeds drifting off on the wind."""
    w, h = 3.4, 4.6
    W, H = w * PPU, h * PPU
    body = [leaf(W * 0.3, H - 8, 40, -1), leaf(W * 0.55, H - 10, 40, 1)]
    for x, top, bend in ((0.26, 0.36, -12), (0.5, 0.15, 10), (0.74, 0.42, 14)):
        body.append(stem(W, H, W * x, H * top, bend))
    body.append(puffball(W * 0.26, H * 0.36, 30))
    body.append(puffball(W * 0.5, H * 0.15, 34))
    body.append(blossom(W * 0.74, H * 0.42, 22))
    for x, y in ((0.78, 0.12), (0.88, 0.06), (0.86, 0.24), (0.94, 0.16)):
        cx, cy = W * x, H * y
        body.append(line(cx, cy, cx - 8, cy + 12, "#bdbdbd", 2))
        body.append(path("M%s %s l-8 -6 M%s %s l0 -9 M%s %s l8 -6" % (f(cx), f(cy), f(cx), f(cy), f(cx), f(cy)),
                         "none", "#ffffff", 3))
    return w, h, doc(w, h, "".join(body))


# --- item 4, the swings ---

def seat(x, y, w, colour):
    return rect(x, y, w, 14, colour, rx=5, stroke=dark(colour, 0.4), sw=4)


def swing_frame():
    """A wooden A-frame swing with one red seat."""
    w, h = 4.0, 4.0
    W, H = w * PPU, h * PPU
    body = []
    for x0, x1 in ((0.1, 0.22), (0.9, 0.78)):
        body.append(line(W * x0, H - 6, W * x1, H * 0.08, WOOD, 16))
        body.append(line(W * x0, H - 6, W * x1, H * 0.08, WOOD_DARK, 4, extra=' opacity="0.5"'))
    body.append(rect(W * 0.14, H * 0.05, W * 0.72, 18, WOOD, rx=6, stroke=WOOD_DARK, sw=5))
    body.append(line(W * 0.4, H * 0.1, W * 0.4, H * 0.7, "#8d6e63", 4))
    body.append(line(W * 0.6, H * 0.1, W * 0.6, H * 0.7, "#8d6e63", 4))
    body.append(seat(W * 0.36, H * 0.7, W * 0.28, "#e5533d"))
    return w, h, doc(w, h, "".join(body))


def tire_swing():
    """A tire swing hanging from the branch of a little tree."""
    w, h = 4.4, 5.2
    W, H = w * PPU, h * PPU
    body = [path("M%s %s L%s %s L%s %s L%s %s Z" % (f(W * 0.12), f(H), f(W * 0.16), f(H * 0.22), f(W * 0.26),
                                                   f(H * 0.22), f(W * 0.3), f(H)), WOOD, WOOD_DARK, 6)]
    body.append(path("M%s %s Q%s %s %s %s" % (f(W * 0.22), f(H * 0.26), f(W * 0.6), f(H * 0.1), f(W * 0.92),
                                              f(H * 0.18)), "none", WOOD_DARK, 22))
    body.append(path("M%s %s Q%s %s %s %s" % (f(W * 0.22), f(H * 0.26), f(W * 0.6), f(H * 0.1), f(W * 0.92),
                                              f(H * 0.18)), "none", WOOD, 14))
    for cx, cy, r in ((0.2, 0.14, 0.2), (0.45, 0.06, 0.16), (0.82, 0.1, 0.16)):
        body.append(circle(W * cx, H * cy, W * r, "#5fbf5f", "#3a7f3a", 7))
    body.append(line(W * 0.66, H * 0.16, W * 0.66, H * 0.62, "#8d6e63", 5))
    body.append(circle(W * 0.66, H * 0.74, H * 0.13, "#3a3a40", "#1e1e22", 6))
    body.append(circle(W * 0.66, H * 0.74, H * 0.06, light(GRASS, 0.2)))
    return w, h, doc(w, h, "".join(body))


def swing_set():
    """A double swing set under a striped canopy."""
    w, h = 5.2, 4.8
    W, H = w * PPU, h * PPU
    body = []
    for x0, x1 in ((0.06, 0.14), (0.94, 0.86)):
        body.append(line(W * x0, H - 6, W * x1, H * 0.22, "#4fc3f7", 16))
    body.append(rect(W * 0.08, H * 0.2, W * 0.84, 18, "#4fc3f7", rx=6, stroke="#1f7fae", sw=5))
    stripes = ["#fff3dc", "#e5533d"] * 4
    sw = W * 0.84 / len(stripes)
    for i, c in enumerate(stripes):
        body.append(poly([(W * 0.08 + i * sw, H * 0.2), (W * 0.08 + (i + 1) * sw, H * 0.2),
                          (W * 0.08 + (i + 0.5) * sw, H * 0.04)], c, "#8e2a1c", 3))
    for x, colour in ((0.3, GOLD), (0.66, "#b39ddb")):
        body.append(line(W * (x - 0.07), H * 0.24, W * (x - 0.07), H * 0.72, "#8d6e63", 4))
        body.append(line(W * (x + 0.07), H * 0.24, W * (x + 0.07), H * 0.72, "#8d6e63", 4))
        body.append(seat(W * (x - 0.1), H * 0.72, W * 0.2, colour))
    return w, h, doc(w, h, "".join(body))


PIECES = {
    "Item_1_1": mushroom_cottage, "Item_1_2": mushroom_house, "Item_1_3": mushroom_manor,
    "Item_2_1": little_hill, "Item_2_2": burrow_hill, "Item_2_3": tree_hill,
    "Item_3_1": dandelions_small, "Item_3_2": dandelion_puff, "Item_3_3": dandelion_seeds,
    "Item_4_1": swing_frame, "Item_4_2": tire_swing, "Item_4_3": swing_set,
}


def piece_sprite(name):
    """The sprite name of a piece ("Item_1_1" -> "garden_item_1_1")."""
    return "garden_" + name.lower()


def sprites(theme):
    """Every sprite of one garden: scenery by theme, pieces shared by both gardens."""
    out = {"garden_sky_%d" % theme: sky(theme), "garden_sun_%d" % theme: sun(theme),
           "garden_hills_%d" % theme: far_hills(theme), "garden_ground_%d" % theme: ground(theme)}
    return out


def shared_sprites():
    out = {piece_sprite(n): fn() for n, fn in PIECES.items()}
    out.update({"garden_cloud_1": cloud(1), "garden_cloud_2": cloud(2), "garden_fence": fence(),
                "garden_tree_1": tree(11), "garden_tree_2": tree(12), "garden_bush_1": bush(21, "#6fbf5f"),
                "garden_bush_2": bush(22, "#8fd07f"), "garden_flowers_1": flowers(31), "garden_flowers_2": flowers(32),
                "garden_gate": gate(), "garden_letterbox": letterbox()})
    return out
