"""The world's own art: sky, soil strata, grass, stone chunks, tunnels, caves, stairways, the colony
mouth, signs, letterbox, vehicles and surface decorations. Side view, y up; drawn at svg.PPU.

Each entry of `sprites()` is name -> (width, height in world units, svg text); the templates use the
same sizes, so nothing is stretched.
"""
import math

from svg import (OUTLINE, PPU, blob, circle, doc, ellipse, f, line, mix, path, poly, rect, rng, vgrad)

SOIL_TOP, SOIL_DEEP = "#b98550", "#5e3b22"
STONE = ("#8a8f98", "#979ca5", "#a9aeb6")
STONE_DARK = "#4a4e55"
TUNNEL, TUNNEL_RIM = "#4a2c18", "#2e1a0e"
GRASS, GRASS_DARK = "#7fd67f", "#4f9a4f"
BANDS = 10          # soil strata from the surface down
BAND_H = 12.0       # world units per stratum
SOIL_TILE_W = 16.0


def soil_colour(band):
    return mix(SOIL_TOP, SOIL_DEEP, min(1.0, band / (BANDS - 3)))


def soil_tile(band, seed):
    """One stratum tile, seamless left to right: flat soil with pebbles and worm lines kept off the
    tile's side edges, a darker seam of the stratum below along its bottom."""
    w, h = SOIL_TILE_W, BAND_H
    W, H = w * PPU, h * PPU
    base = soil_colour(band)
    dark = mix(base, "#000000", 0.18)
    light = mix(base, "#ffffff", 0.12)
    r = rng(seed)
    body = [rect(0, 0, W, H, base)]
    # A wavy lower seam that meets itself across the tile edges (same height at x = 0 and x = W).
    pts = []
    for i in range(9):
        x = W * i / 8
        y = H - 40 - (18 * math.sin(2 * math.pi * i / 8) if 0 < i < 8 else 0)
        pts.append((x, y))
    d = "M0 %s " % f(H) + " ".join("L%s %s" % (f(x), f(y)) for x, y in pts) + " L%s %s Z" % (f(W), f(H))
    body.append(path(d, dark))
    for _ in range(int(26 + band * 2)):
        cx = r.uniform(40, W - 40)
        cy = r.uniform(30, H - 70)
        rr = r.uniform(5, 14)
        tone = r.choice([dark, light, mix(base, STONE[0], 0.5)])
        body.append(path(blob(cx, cy, rr, r, 7, 0.25), tone, extra=' opacity="0.85"'))
    for _ in range(5):
        x0 = r.uniform(60, W - 220)
        y0 = r.uniform(60, H - 100)
        body.append(path("M%s %s q40 -18 80 0 t80 0" % (f(x0), f(y0)), "none", dark, 5, ' opacity="0.6"'))
    return w, h, doc(w, h, "".join(body))


def sky():
    # Plain gradient: it carries no detail, so its pixel scale does not show; kept small.
    w, h = 140.0, 80.0
    body = rect(0, 0, 280, 160, "url(#sky)")
    svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="280" height="160" viewBox="0 0 280 160">'
           "<defs>%s</defs>%s</svg>\n" % (vgrad("sky", "#7ec8f0", "#d9f1ff"), body))
    return w, h, svg


def cloud(seed, w, h):
    r = rng(seed)
    W, H = w * PPU, h * PPU
    body = []
    puffs = [(0.28, 0.62, 0.26), (0.5, 0.45, 0.34), (0.72, 0.6, 0.25), (0.5, 0.68, 0.3)]
    for cx, cy, rr in puffs:
        body.append(circle(cx * W, cy * H, rr * H, "#ffffff", "#c6dbe8", 4))
    for cx, cy, rr in puffs:
        body.append(circle(cx * W, cy * H, rr * H - 3, "#ffffff"))
    body.append(ellipse(0.42 * W, 0.4 * H, 0.1 * W, 0.07 * H, "#ffffff"))
    r.random()
    return w, h, doc(w, h, "".join(body))


def grass_strip():
    """The grass line on top of the soil, seamless left to right."""
    w, h = 16.0, 1.5
    W, H = w * PPU, h * PPU
    body = [rect(0, H * 0.45, W, H * 0.55, GRASS_DARK)]
    d = "M0 %s" % f(H * 0.5)
    n = 32
    for i in range(n):
        x0 = W * i / n
        d += " Q%s %s %s %s" % (f(x0 + W / n * 0.5), f(H * 0.05), f(x0 + W / n), f(H * 0.5))
    d += " L%s %s L0 %s Z" % (f(W), f(H * 0.75), f(H * 0.75))
    body.append(path(d, GRASS))
    body.append(rect(0, H * 0.72, W, H * 0.08, "#a8e6a0", extra=' opacity="0.7"'))
    return w, h, doc(w, h, "".join(body))


def stone(seed, size, special=False):
    """An undug stone chunk: a cool grey lump with a lit face and a dark outline."""
    r = rng(seed)
    W = size * PPU
    c = W / 2
    rr = W * 0.44
    outline = STONE_DARK
    body = [path(blob(c, c, rr, r, 8, 0.12), STONE[0], outline, max(2.5, W * 0.035))]
    body.append(path(blob(c - rr * 0.18, c - rr * 0.2, rr * 0.55, r, 7, 0.15), STONE[1]))
    body.append(path(blob(c - rr * 0.3, c - rr * 0.35, rr * 0.25, r, 6, 0.2), STONE[2]))
    for _ in range(2):
        x = c + r.uniform(-rr * 0.4, rr * 0.4)
        y = c + r.uniform(0, rr * 0.5)
        body.append(path("M%s %s l%s %s l%s %s" % (f(x), f(y), f(W * 0.08), f(W * 0.05), f(W * 0.06), f(-W * 0.03)),
                         "none", "#6c7079", max(2, W * 0.02)))
    if special:
        for i in range(3):
            x = c + (i - 1) * rr * 0.55
            y = c + rr * 0.15
            body.append(poly([(x, y - rr * 0.45), (x + rr * 0.16, y), (x, y + rr * 0.2), (x - rr * 0.16, y)],
                             "#4fc3f7", "#1f7fae", max(2, W * 0.02)))
            body.append(poly([(x, y - rr * 0.38), (x + rr * 0.06, y - rr * 0.05), (x - rr * 0.05, y)], "#b3e5fc"))
    return size, size, doc(size, size, "".join(body))


def tunnel_blob(rim):
    """Dug tunnel, drawn as overlapping round blobs: a darker rim chain behind an inner chain."""
    size = 1.8 if rim else 1.4
    W = size * PPU
    body = circle(W / 2, W / 2, W / 2 - 1, TUNNEL_RIM if rim else TUNNEL)
    return size, size, doc(size, size, body)


def cave(w, h):
    """A dug room cave: warm dark brown hollow with a floor, its rim darker."""
    W, H = w * PPU, h * PPU
    body = [rect(2, 2, W - 4, H - 4, TUNNEL_RIM, rx=H * 0.28)]
    body.append(rect(12, 12, W - 24, H - 24, TUNNEL, rx=H * 0.22))
    body.append(rect(14, H - 44, W - 28, 28, "#3a2214", rx=10))
    return w, h, doc(w, h, "".join(body))


def ladder():
    """One unit of the stairway in a shaft: two rails and a rung, seamless top to bottom."""
    w, h = 1.0, 1.0
    W = PPU
    body = [rect(10, 0, 8, W, "#8a5a2e"), rect(W - 18, 0, 8, W, "#8a5a2e")]
    body.append(rect(12, W * 0.42, W - 24, 8, "#b07a44", rx=3, stroke="#5e3b22", sw=2))
    return w, h, doc(w, h, "".join(body))


def ledge():
    """Wooden steps at a corridor that leaves the shaft on the same floor."""
    w, h = 2.0, 1.0
    W, H = w * PPU, h * PPU
    body = []
    for i in range(3):
        body.append(rect(8 + i * 36, H - 20 - i * 14, 44, 12, "#b07a44", rx=3, stroke="#5e3b22", sw=3))
    return w, h, doc(w, h, "".join(body))


def mouth_open():
    """The colony's front door once dug: a grass-rimmed arch over the shaft."""
    w, h = 3.2, 2.0
    W, H = w * PPU, h * PPU
    body = [path("M10 %s Q%s -10 %s %s Z" % (f(H), f(W / 2), f(W - 10), f(H)), GRASS, GRASS_DARK, 5)]
    body.append(path("M44 %s Q%s 34 %s %s Z" % (f(H), f(W / 2), f(W - 44), f(H)), TUNNEL_RIM))
    body.append(path("M54 %s Q%s 46 %s %s Z" % (f(H), f(W / 2), f(W - 54), f(H)), TUNNEL))
    for x in (20, 40, W - 40, W - 20):
        body.append(path("M%s %s l-6 -16 M%s %s l6 -18" % (f(x), f(H * 0.5), f(x + 4), f(H * 0.55)), "none",
                         GRASS_DARK, 4))
    return w, h, doc(w, h, "".join(body))


def mouth_stone():
    """The grass-covered stone that plugs the mouth before the first room's road is dug."""
    w, h = 2.6, 1.6
    W, H = w * PPU, h * PPU
    r = rng(7)
    body = [path(blob(W / 2, H * 0.62, H * 0.52, r, 9, 0.08), STONE[0], STONE_DARK, 5)]
    body.append(path("M14 %s Q%s %s %s %s Q%s %s 14 %s Z" % (f(H * 0.45), f(W / 2), f(-H * 0.05), f(W - 14),
                                                              f(H * 0.45), f(W / 2), f(H * 0.25), f(H * 0.45)),
                     GRASS, GRASS_DARK, 4))
    for i in range(5):
        x = 30 + i * (W - 60) / 4
        body.append(path("M%s %s l-5 -14 M%s %s l5 -12" % (f(x), f(H * 0.25), f(x + 5), f(H * 0.28)), "none",
                         GRASS_DARK, 4))
    return w, h, doc(w, h, "".join(body))


def heap():
    """The stone heap where the ants drop what they dig."""
    w, h = 3.0, 1.4
    W, H = w * PPU, h * PPU
    r = rng(11)
    body = [path("M6 %s Q%s %s %s %s Z" % (f(H - 4), f(W / 2), f(-H * 0.35), f(W - 6), f(H - 4)), "#8d6239",
                 "#5e3b22", 5)]
    for _ in range(9):
        body.append(path(blob(r.uniform(40, W - 40), r.uniform(H * 0.45, H - 16), r.uniform(7, 13), r, 6, 0.2),
                         r.choice(STONE), STONE_DARK, 3))
    return w, h, doc(w, h, "".join(body))


def sign_face(full):
    """The room-full sign's two faces: no text, a picture says it (open door / closed bar)."""
    w, h = 2.0, 1.4
    W, H = w * PPU, h * PPU
    board, edge = ("#e5533d", "#8e2a1c") if full else ("#5cb85c", "#2f6f2f")
    body = [rect(4, 4, W - 8, H - 8, board, rx=14, stroke=edge, sw=5)]
    if full:
        body.append(rect(28, H / 2 - 9, W - 56, 18, "#fff3dc", rx=8))
    else:
        body.append(rect(W / 2 - 16, 18, 32, H - 36, "#fff3dc", rx=4))
        body.append(poly([(W / 2 - 16, 18), (W / 2 + 6, 26), (W / 2 + 6, H - 26), (W / 2 - 16, H - 18)], "#c8e6c8"))
    body.append(ellipse(W * 0.28, H * 0.22, 16, 6, "#ffffff", extra=' opacity="0.45"'))
    return w, h, doc(w, h, "".join(body))


def sign_post():
    w, h = 0.4, 2.0
    W, H = w * PPU, h * PPU
    return w, h, doc(w, h, rect(W / 2 - 5, 0, 10, H, "#8a5a2e", rx=4, stroke="#5e3b22", sw=3))


def letterbox():
    """The garden's entrance: a friendly letterbox on a post with a flower."""
    w, h = 1.6, 2.4
    W, H = w * PPU, h * PPU
    body = [rect(W / 2 - 6, H * 0.45, 12, H * 0.55, "#8a5a2e", stroke="#5e3b22", sw=3)]
    body.append(path("M14 %s L14 %s Q%s 6 %s %s L%s %s Z" % (f(H * 0.52), f(H * 0.3), f(W / 2), f(W - 14),
                                                             f(H * 0.3), f(W - 14), f(H * 0.52)),
                     "#e5533d", "#8e2a1c", 5))
    body.append(rect(W * 0.3, H * 0.36, W * 0.4, 8, "#8e2a1c", rx=4))
    body.append(line(W - 20, H * 0.3, W - 20, H * 0.12, "#5e3b22", 4))
    body.append(rect(W - 20, H * 0.1, 16, 12, "#f0b429", stroke="#9c6a00", sw=2))
    body.append(circle(22, H * 0.24, 9, "#ffd25e", "#d89a12", 3))
    return w, h, doc(w, h, "".join(body))


def car():
    """The delivery car that brings the super ants."""
    w, h = 4.6, 2.6
    W, H = w * PPU, h * PPU
    body = [rect(8, H * 0.18, W * 0.6, H * 0.58, "#f0b429", rx=14, stroke="#9c6a00", sw=6)]
    body.append(path("M%s %s L%s %s Q%s %s %s %s L%s %s Z" % (
        f(W * 0.64), f(H * 0.76), f(W * 0.64), f(H * 0.32), f(W * 0.9), f(H * 0.3), f(W - 8), f(H * 0.55),
        f(W - 8), f(H * 0.76)), "#c4622f", "#7a3414", 6))
    body.append(rect(W * 0.7, H * 0.38, W * 0.16, H * 0.17, "#b3e5fc", rx=6, stroke="#4f7f98", sw=3))
    body.append(rect(W * 0.08, H * 0.3, W * 0.5, H * 0.12, "#ffd25e", rx=6))
    body.append(circle(W * 0.33, H * 0.52, H * 0.13, "#fff3dc", "#9c6a00", 4))
    body.append(path("M%s %s l8 -10 l8 10" % (f(W * 0.33 - 8), f(H * 0.55)), "none", OUTLINE, 4))
    for x in (W * 0.22, W * 0.78):
        body.append(circle(x, H * 0.8, H * 0.16, "#3a3a40", "#1e1e22", 5))
        body.append(circle(x, H * 0.8, H * 0.07, "#a9aeb6"))
    return w, h, doc(w, h, "".join(body))


def treasure_chest():
    """The treasure chest buried in the rock: a wooden chest with gold bands, a domed lid and a lock."""
    w, h = 1.3, 1.1
    W, H = w * PPU, h * PPU
    wood, wood_dark, wood_light = "#a8652e", "#5e3b22", "#c4843f"
    lid_y = H * 0.42
    body = [rect(5, lid_y, W - 10, H - lid_y - 4, wood, rx=5, stroke=wood_dark, sw=3)]
    body.append(path("M5 %s Q5 6 %s 6 Q%s 6 %s %s Z" % (f(lid_y + 2), f(W / 2), f(W - 5), f(W - 5), f(lid_y + 2)),
                     wood_light, wood_dark, 3))
    for x in (W * 0.22, W * 0.78):
        body.append(rect(x - 4, 8, 8, H - 14, "#f0b429", stroke="#9c6a00", sw=2))
    body.append(rect(5, lid_y - 3, W - 10, 7, "#ffd25e", stroke="#9c6a00", sw=2))
    body.append(rect(W / 2 - 8, lid_y - 6, 16, 18, "#ffd25e", rx=3, stroke="#9c6a00", sw=2))
    body.append(circle(W / 2, lid_y + 3, 3, "#5e3b22"))
    body.append(ellipse(W * 0.34, H * 0.2, 8, 4, "#ffffff", extra=' opacity="0.45"'))
    return w, h, doc(w, h, "".join(body))


def ufo():
    w, h = 4.2, 2.2
    W, H = w * PPU, h * PPU
    body = [ellipse(W / 2, H * 0.42, W * 0.2, H * 0.3, "#b3e5fc", "#4f7f98", 5)]
    body.append(ellipse(W / 2 - 12, H * 0.32, 12, 8, "#ffffff", extra=' opacity="0.6"'))
    body.append(ellipse(W / 2, H * 0.62, W * 0.47, H * 0.2, "#979ca5", STONE_DARK, 6))
    body.append(ellipse(W / 2, H * 0.57, W * 0.4, H * 0.08, "#a9aeb6"))
    for i in range(5):
        body.append(circle(W * (0.18 + 0.16 * i), H * 0.66, 8, "#ffd25e", "#d89a12", 3))
    return w, h, doc(w, h, "".join(body))


def ufo_beam():
    w, h = 2.6, 5.6
    W, H = w * PPU, h * PPU
    return w, h, doc(w, h, poly([(W * 0.35, 0), (W * 0.65, 0), (W, H), (0, H)], "#fff3a0",
                                extra=' opacity="0.55"'))


def bush(seed, tint):
    w, h = 2.2, 1.3
    W, H = w * PPU, h * PPU
    r = rng(seed)
    body = []
    for cx, rr in ((0.3, 0.42), (0.55, 0.55), (0.75, 0.4)):
        body.append(circle(cx * W, H - rr * H * 0.9, rr * H * 0.85, tint, mix(tint, "#000000", 0.35), 4))
    for _ in range(4):
        body.append(circle(r.uniform(30, W - 30), r.uniform(H * 0.35, H * 0.7), 5, mix(tint, "#ffffff", 0.4)))
    return w, h, doc(w, h, "".join(body))


def flower(colour):
    w, h = 0.8, 1.2
    W, H = w * PPU, h * PPU
    body = [line(W / 2, H, W / 2, H * 0.4, GRASS_DARK, 4)]
    body.append(path("M%s %s q10 -8 14 -2" % (f(W / 2), f(H * 0.75)), GRASS, GRASS_DARK, 2))
    for i in range(5):
        a = 2 * math.pi * i / 5
        body.append(circle(W / 2 + 9 * math.cos(a), H * 0.32 + 9 * math.sin(a), 7, colour, mix(colour, "#000000", 0.4),
                           2))
    body.append(circle(W / 2, H * 0.32, 6, "#ffd25e", "#d89a12", 2))
    return w, h, doc(w, h, "".join(body))


def tree():
    w, h = 4.0, 6.0
    W, H = w * PPU, h * PPU
    body = [path("M%s %s L%s %s L%s %s L%s %s Z" % (f(W * 0.44), f(H), f(W * 0.46), f(H * 0.45), f(W * 0.54),
                                                   f(H * 0.45), f(W * 0.56), f(H)), "#8a5a2e", "#5e3b22", 5)]
    for cx, cy, rr in ((0.5, 0.3, 0.3), (0.3, 0.42, 0.22), (0.7, 0.42, 0.22)):
        body.append(circle(cx * W, cy * H, rr * W, "#5fbf5f", "#3a7f3a", 6))
    body.append(circle(W * 0.42, H * 0.2, W * 0.08, "#9be39b"))
    return w, h, doc(w, h, "".join(body))


def mushroom(cap):
    w, h = 1.6, 1.8
    W, H = w * PPU, h * PPU
    body = [rect(W * 0.38, H * 0.45, W * 0.24, H * 0.55, "#fff3dc", rx=10, stroke="#b98550", sw=4)]
    body.append(path("M8 %s Q%s -20 %s %s Z" % (f(H * 0.52), f(W / 2), f(W - 8), f(H * 0.52)), cap,
                     mix(cap, "#000000", 0.4), 5))
    for x, y in ((0.3, 0.3), (0.6, 0.22), (0.72, 0.4)):
        body.append(circle(W * x, H * y, 6, "#fff3dc"))
    return w, h, doc(w, h, "".join(body))


def crystal():
    w, h = 1.2, 1.6
    W, H = w * PPU, h * PPU
    body = [poly([(W * 0.5, 4), (W * 0.8, H * 0.45), (W * 0.5, H - 4), (W * 0.2, H * 0.45)], "#4fc3f7",
                  "#1f7fae", 4)]
    body.append(poly([(W * 0.5, 10), (W * 0.62, H * 0.42), (W * 0.45, H * 0.5)], "#b3e5fc"))
    return w, h, doc(w, h, "".join(body))


def sprites():
    out = {}
    for b in range(BANDS):
        out["soil_%d" % (b + 1)] = soil_tile(b, 100 + b)
    out["sky"] = sky()
    out["cloud_1"] = cloud(1, 5.0, 2.4)
    out["cloud_2"] = cloud(2, 3.6, 1.8)
    out["grass_strip"] = grass_strip()
    for i, s in enumerate((1.3, 1.3, 1.3)):
        out["stone_%d" % (i + 1)] = stone(200 + i, s)
    for i in range(3):
        out["boulder_%d" % (i + 1)] = stone(300 + i, 2.5)
    out["stone_crystal"] = stone(400, 1.3, special=True)
    out["boulder_crystal"] = stone(401, 2.5, special=True)
    out["tunnel_rim"] = tunnel_blob(True)
    out["tunnel"] = tunnel_blob(False)
    out["cave"] = cave(7.8, 5.0)
    out["ladder"] = ladder()
    out["ledge"] = ledge()
    out["mouth_open"] = mouth_open()
    out["mouth_stone"] = mouth_stone()
    out["stone_heap"] = heap()
    out["sign_free"] = sign_face(False)
    out["sign_full"] = sign_face(True)
    out["sign_post"] = sign_post()
    out["letterbox"] = letterbox()
    out["car"] = car()
    out["treasure_chest"] = treasure_chest()
    out["ufo"] = ufo()
    out["ufo_beam"] = ufo_beam()
    out["bush"] = bush(1, "#5fbf5f")
    out["bush_moss"] = bush(2, "#7fae4f")
    out["flower_red"] = flower("#e5533d")
    out["flower_blue"] = flower("#4fc3f7")
    out["tree"] = tree()
    out["mushroom_red"] = mushroom("#e5533d")
    out["mushroom_brown"] = mushroom("#b5542a")
    out["crystal"] = crystal()
    return out
