"""Room art: one lit cut-away shell per room type (wall colour, floor, a door and the furniture that
tells the type at a glance), the finishes of the higher grades, the props that the room control
switches, and the sprites of the room control's panels. Drawn at svg.PPU.
"""
import math

from svg import OUTLINE, PPU, circle, doc, ellipse, f, line, mix, path, poly, rect

ROOM_W, ROOM_H = 7.0, 4.2
W, H = ROOM_W * PPU, ROOM_H * PPU
FLOOR_Y = H - 34

# type: (wall, floor, accent)
TYPES = {
    0: ("#6d4c9a", "#3e2a5c", "#ffd25e"),   # karaoke: purple, a microphone and a disco ball
    1: ("#f6d66b", "#c99a4b", "#ff9f43"),   # sun lounge: a sun lamp and deck chairs
    2: ("#7fcf8f", "#c4622f", "#ffffff"),   # running track: lanes and a treadmill
    3: ("#f29bb8", "#b86f8a", "#ffd25e"),   # hoop hall: hoops on pegs
    4: ("#b98550", "#7a4a2a", "#4fc3f7"),   # reading nook: book shelves, armchair
    5: ("#2e2e3e", "#1e1e2a", "#fff3a0"),   # cinema: screen and seat rows
    6: ("#cfe3c0", "#8a5a2e", "#6fb36f"),   # tea room: low table and teapot
    7: ("#9fd8f0", "#5fa8c8", "#ffffff"),   # bath house: tiles and a tub with bubbles
    8: ("#c9b3e6", "#8a6fb0", "#ffffff"),   # massage parlour: massage beds
    9: ("#e8f3d8", "#b0c890", "#e5533d"),   # yoga studio: mats and a plant
    10: ("#7a1f2a", "#3e1014", "#ffd25e"),  # show stage: curtains and a spotlight
    11: ("#a8d8a0", "#6f9a5f", "#4fc3f7"),  # fishing pond: water and reeds
    12: ("#b5542a", "#6e2f14", "#f0b429"),  # steak house: brick wall and grill
    13: ("#d9f1ff", "#9fc8e0", "#2f8fd0"),  # swimming pool: lanes and a diving board
    14: ("#d0d0d8", "#7a7a88", "#e5533d"),  # boxing ring: ropes and a punching bag
}


def shell(wall, floor):
    """The room's cut-away: back wall, floor, a door on each side, a ceiling lamp, a dark outline."""
    edge = mix(wall, "#000000", 0.45)
    b = [rect(3, 3, W - 6, H - 6, wall, rx=26, stroke=edge, sw=6)]
    b.append(rect(18, 18, W - 36, 28, mix(wall, "#ffffff", 0.25), rx=12, extra=' opacity="0.6"'))
    b.append(rect(6, FLOOR_Y, W - 12, H - FLOOR_Y - 6, floor, rx=10))
    b.append(rect(6, FLOOR_Y, W - 12, 6, mix(floor, "#ffffff", 0.3)))
    for x in (14, W - 44):
        b.append(rect(x, FLOOR_Y - 76, 30, 76, "#7a4a2a", rx=6, stroke="#4a2c18", sw=3))
        b.append(circle(x + (22 if x < W / 2 else 8), FLOOR_Y - 38, 3, "#f5d76e"))
    return b


def furniture(t, accent):
    fy = FLOOR_Y
    b = []
    if t == 0:
        b += [line(150, fy, 150, fy - 90, "#3a3a40", 5), ellipse(150, fy - 96, 9, 12, "#3a3a40"),
              rect(300, fy - 80, 50, 80, "#2e2e3e", rx=6, stroke="#111", sw=3), circle(325, fy - 55, 16, "#555"),
              circle(325, fy - 20, 10, "#555"), circle(W / 2, 62, 20, "#d0d0d8", "#777", 3),
              line(W / 2, 18, W / 2, 42, "#777", 3)]
        for x, y in ((90, 90), (240, 80), (380, 110)):
            b.append(path("M%d %d v-22 l14 -4 v22" % (x, y), "none", accent, 5))
            b.append(circle(x - 4, y, 6, accent))
    elif t == 1:
        b += [circle(W / 2, 70, 28, "#ffd25e", "#ff9f43", 5)]
        for i in range(8):
            a = i * math.pi / 4
            b.append(line(W / 2 + 36 * math.cos(a), 70 + 36 * math.sin(a), W / 2 + 48 * math.cos(a),
                          70 + 48 * math.sin(a), "#ff9f43", 5))
        for x in (110, 280):
            b.append(path("M%d %d l30 -34 l60 0 l-10 34 Z" % (x, fy), "#4fc3f7", "#1f7fae", 4))
    elif t == 2:
        for i in range(3):
            b.append(line(60, fy + 8 + i * 8, W - 60, fy + 8 + i * 8, "#ffffff", 3))
        b += [rect(250, fy - 40, 120, 40, "#3a3a40", rx=8), rect(340, fy - 100, 12, 62, "#3a3a40"),
              rect(320, fy - 108, 50, 14, "#555", rx=4)]
    elif t == 3:
        for i, c in enumerate(("#ffd25e", "#4fc3f7", "#7fd67f", "#e5533d")):
            b.append(circle(120 + i * 70, 110, 30, "none", c, 8))
            b.append(circle(120 + i * 70, 80, 5, "#7a4a2a"))
    elif t == 4:
        for x in (90, 300):
            b.append(rect(x, fy - 150, 90, 150, "#7a4a2a", rx=4, stroke="#4a2c18", sw=4))
            for r in range(3):
                for k in range(5):
                    col = ("#e5533d", "#4fc3f7", "#ffd25e", "#7fd67f", "#b5542a")[(k + r) % 5]
                    b.append(rect(x + 8 + k * 16, fy - 140 + r * 48, 12, 38, col))
        b += [rect(200, fy - 60, 70, 60, "#4fc3f7", rx=16, stroke="#1f7fae", sw=4)]
    elif t == 5:
        b += [rect(90, 40, W - 180, 110, "#111118", rx=6, stroke="#555", sw=4)]
        for row in range(2):
            for k in range(6):
                b.append(rect(90 + k * 46, fy - 30 - row * 26, 38, 28 - row * 2, "#c0392b", rx=8))
    elif t == 6:
        b += [rect(140, fy - 40, 170, 14, "#8a5a2e", rx=6, stroke="#4a2c18", sw=3),
              rect(160, fy - 26, 10, 26, "#4a2c18"), rect(280, fy - 26, 10, 26, "#4a2c18"),
              ellipse(225, fy - 56, 26, 18, "#6fb36f", "#3a7f3a", 4), path("M250 %d l18 -10" % (fy - 60), "none",
                                                                             "#3a7f3a", 5),
              rect(60, 60, 70, 90, "#fff3dc", rx=6, stroke="#8a5a2e", sw=4)]
    elif t == 7:
        for x in range(30, int(W) - 30, 36):
            b.append(line(x, 20, x, FLOOR_Y, "#ffffff", 2, ' opacity="0.5"'))
        b += [path("M120 %d q0 60 60 60 h100 q60 0 60 -60 Z" % (fy - 60), "#ffffff", "#5fa8c8", 5),
              rect(110, fy - 66, 230, 10, "#d9f1ff", rx=5)]
    elif t == 8:
        for x in (90, 270):
            b += [rect(x, fy - 50, 110, 16, "#ffffff", rx=6, stroke="#8a6fb0", sw=4),
                  rect(x + 8, fy - 34, 10, 34, "#8a6fb0"), rect(x + 92, fy - 34, 10, 34, "#8a6fb0")]
        b.append(circle(W / 2, 90, 22, "#7fd67f", "#4f9a4f", 4))
    elif t == 9:
        for x, c in ((100, accent), (210, "#4fc3f7"), (320, "#ffd25e")):
            b.append(rect(x, fy - 8, 90, 8, c, rx=4))
        b += [rect(40, fy - 50, 30, 50, "#b5542a", rx=4), circle(55, fy - 70, 28, "#5fbf5f", "#3a7f3a", 4),
              rect(200, 40, 100, 70, "#d9f1ff", rx=8, stroke="#8a5a2e", sw=5)]
    elif t == 10:
        b += [path("M20 20 q60 90 20 %d L20 %d Z" % (FLOOR_Y - 20, FLOOR_Y), "#c0392b", "#7a1f2a", 4),
              path("M%d 20 q-60 90 -20 %d L%d %d Z" % (W - 20, FLOOR_Y - 20, W - 20, FLOOR_Y), "#c0392b", "#7a1f2a",
                   4),
              rect(100, fy - 36, W - 200, 36, "#8a5a2e", stroke="#4a2c18", sw=4),
              poly([(W / 2 - 20, 20), (W / 2 + 20, 20), (W / 2 + 90, fy - 36), (W / 2 - 90, fy - 36)], "#fff3a0",
                   extra=' opacity="0.35"')]
    elif t == 11:
        b += [ellipse(W / 2, fy + 4, 150, 26, "#4fc3f7", "#1f7fae", 5)]
        for x in (110, 130, 330, 350):
            b.append(line(x, fy, x - 6, fy - 60, "#4f9a4f", 5))
        b += [line(260, fy - 20, 340, fy - 120, "#8a5a2e", 5), line(340, fy - 120, 330, fy - 10, "#555", 2)]
    elif t == 12:
        for r in range(5):
            for k in range(9):
                b.append(rect(24 + k * 46 + (23 if r % 2 else 0), 24 + r * 26, 40, 20, "#c4622f", rx=3,
                              extra=' opacity="0.6"'))
        b += [rect(90, fy - 70, 120, 70, "#3a3a40", rx=8), rect(96, fy - 76, 108, 10, "#f0b429", rx=4),
              rect(260, fy - 44, 120, 12, "#8a5a2e", rx=4), rect(270, fy - 32, 10, 32, "#4a2c18"),
              rect(360, fy - 32, 10, 32, "#4a2c18"), ellipse(300, fy - 52, 20, 8, "#ffffff", "#aaa", 2)]
    elif t == 13:
        b += [rect(60, fy - 50, W - 120, 50, "#2f8fd0", rx=8, stroke="#1f5f90", sw=4)]
        for i in range(3):
            b.append(line(80, fy - 38 + i * 14, W - 80, fy - 38 + i * 14, "#ffffff", 3, ' opacity="0.6"'))
        b += [rect(W - 150, fy - 70, 100, 10, "#f0b429", rx=4), rect(W - 60, fy - 70, 10, 70, "#aaa")]
    elif t == 14:
        b += [rect(80, fy - 20, W - 160, 20, "#e5533d", rx=4)]
        for i in range(3):
            b.append(line(80, fy - 40 - i * 22, W - 80, fy - 40 - i * 22, "#ffffff", 4))
        for x in (80, W - 80):
            b.append(rect(x - 6, fy - 100, 12, 100, "#555"))
    return b


def room(t):
    wall, floor, accent = TYPES[t]
    return ROOM_W, ROOM_H, doc(ROOM_W, ROOM_H, "".join(shell(wall, floor) + furniture(t, accent)))


def finish(level):
    """What a higher grade adds over the bare shell: lamps, then a rug and a picture, then gold trim."""
    b = []
    if level >= 1:
        for x in (70, W - 70):
            b += [line(x, 18, x, 40, "#5e3b22", 3), path("M%d 40 h24 l-6 16 h-12 Z" % (x - 12), "#ffd25e", "#d89a12", 3)]
    if level >= 2:
        b += [ellipse(W / 2, FLOOR_Y + 12, 120, 10, "#c0392b", extra=' opacity="0.85"'),
              rect(W - 120, 60, 50, 40, "#fff3dc", rx=4, stroke="#8a5a2e", sw=5)]
    if level >= 3:
        b += [rect(8, 8, W - 16, H - 16, "none", rx=24, stroke="#f0b429", sw=6),
              circle(W / 2, 30, 14, "#ffd25e", "#d89a12", 4)]
    return ROOM_W, ROOM_H, doc(ROOM_W, ROOM_H, "".join(b))


def prop(kind):
    """The switchable pieces of the room types whose rent shows a little scene."""
    if kind == "cinema_picture":
        w, h = 4.6, 1.6
        b = [rect(0, 0, w * PPU, h * PPU, "#4fc3f7"), circle(80, 50, 26, "#ffd25e"),
             poly([(0, h * PPU), (120, 40), (220, h * PPU)], "#5fbf5f"), poly([(150, h * PPU), (240, 30), (294, h * PPU)],
                                                                          "#4f9a4f")]
    elif kind == "cinema_beam":
        w, h = 3.0, 2.2
        b = [poly([(w * PPU, h * PPU), (0, 0), (0, h * PPU * 0.6)], "#fff3a0", extra=' opacity="0.35"')]
    elif kind == "glasses":
        w, h = 0.8, 0.3
        b = [rect(2, 2, 22, 15, "#e5533d", rx=4, stroke=OUTLINE, sw=2), rect(28, 2, 22, 15, "#4fc3f7", rx=4,
                                                                              stroke=OUTLINE, sw=2)]
    elif kind == "steam":
        w, h = 0.6, 1.0
        b = [path("M20 60 q-10 -12 0 -24 q10 -12 0 -28", "none", "#ffffff", 5, ' opacity="0.8"')]
    elif kind == "bubbles":
        w, h = 2.4, 1.2
        b = [circle(30 + 28 * i, 50 - (i % 2) * 18, 10 + (i % 3) * 3, "#ffffff", "#9fd8f0", 3) for i in range(5)]
    elif kind == "punch_bag":
        w, h = 0.8, 2.0
        b = [line(25, 0, 25, 30, "#555", 4), rect(8, 30, 34, 90, "#c0392b", rx=14, stroke="#7a1f2a", sw=4)]
    else:  # masseur: a small ant in a white coat that works the massage beds
        w, h = 1.0, 1.0
        b = [ellipse(32, 44, 16, 14, "#ffffff", "#8a6fb0", 3), circle(32, 22, 11, "#b5542a", OUTLINE, 3),
             circle(28, 20, 3, "#fff"), circle(36, 20, 3, "#fff")]
    return w, h, doc(w, h, "".join(b))


def panel(kind):
    """Sprites of the room control's panels (no text in them: the labels are text objects)."""
    if kind == "lock_plate":
        w, h = 1.6, 1.6
        b = [circle(51, 51, 46, "#fff3dc", OUTLINE, 5), rect(32, 48, 38, 30, "#f0b429", rx=6, stroke="#9c6a00", sw=4),
             path("M38 48 v-10 a13 13 0 0 1 26 0 v10", "none", "#9c6a00", 6), circle(51, 62, 5, "#9c6a00")]
    elif kind == "tip_bubble":
        w, h = 4.0, 0.9
        b = [rect(3, 3, w * PPU - 6, h * PPU - 6, "#fff3dc", rx=20, stroke=OUTLINE, sw=4)]
    elif kind == "build_plate":
        w, h = 3.2, 0.9
        b = [rect(3, 3, w * PPU - 6, h * PPU - 6, "#3a1c0c", rx=20, extra=' opacity="0.8"')]
    elif kind in ("skip_ad", "skip_ad_off", "skip_diamond", "skip_diamond_off"):
        w, h = 2.0, 0.9
        on = not kind.endswith("_off")
        fill = ("#f0b429" if "ad" in kind else "#5cb85c") if on else "#979ca5"
        b = [rect(3, 3, w * PPU - 6, h * PPU - 6, fill, rx=18, stroke=mix(fill, "#000000", 0.4), sw=4)]
        if "ad" in kind:
            b.append(poly([(22, 16), (22, 42), (42, 29)], "#ffffff"))
        else:
            b.append(poly([(32, 12), (44, 26), (32, 46), (20, 26)], "#4fc3f7", "#1f7fae", 3))
    elif kind == "bar_back":
        w, h = 3.0, 0.35
        b = [rect(2, 2, w * PPU - 4, h * PPU - 4, "#3a1c0c", rx=10)]
    elif kind == "bar_fill":
        w, h = 2.9, 0.25
        b = [rect(0, 0, w * PPU, h * PPU, "#7fd67f", rx=8)]
    elif kind == "title_plate":
        w, h = 4.6, 1.2
        b = [rect(3, 3, w * PPU - 6, h * PPU - 6, "#fff3dc", rx=24, stroke=OUTLINE, sw=4)]
    elif kind == "number_badge":
        w, h = 0.9, 0.9
        b = [circle(29, 29, 25, "#c4622f", OUTLINE, 4)]
    elif kind == "upgrade_button":
        w, h = 0.9, 0.9
        b = [circle(29, 29, 25, "#5cb85c", "#2f6f2f", 4), poly([(29, 12), (44, 30), (34, 30), (34, 46), (24, 46),
                                                                 (24, 30), (14, 30)], "#ffffff")]
    elif kind == "can_up":
        w, h = 0.6, 0.6
        b = [poly([(19, 2), (36, 20), (26, 20), (26, 36), (12, 36), (12, 20), (2, 20)], "#48d830", "#2f6f2f", 3)]
    elif kind == "rent_up":
        w, h = 0.5, 0.5
        b = [poly([(16, 2), (30, 16), (22, 16), (22, 30), (10, 30), (10, 16), (2, 16)], "#f0b429", "#9c6a00", 3)]
    elif kind == "flow_strip":
        w, h = 3.6, 0.5
        b = [rect(0, 0, w * PPU, h * PPU, "#ffffff", rx=14, extra=' opacity="0.6"')]
    elif kind == "dust_overlay":
        w, h = ROOM_W, ROOM_H
        b = [rect(6, 6, W - 12, H - 12, "#b9a68a", rx=24, extra=' opacity="0.35"')]
    elif kind == "dust_heap":
        w, h = 1.2, 0.6
        b = [path("M4 36 q34 -44 68 0 Z", "#a08a6a", "#6e5a42", 3), circle(26, 26, 4, "#d0c0a0"),
             circle(44, 22, 3, "#d0c0a0")]
    else:  # hint: a pointing hand in a bubble
        w, h = 1.4, 1.4
        b = [circle(45, 45, 40, "#fff3dc", OUTLINE, 4), path("M45 70 v-34 m0 0 a6 6 0 0 1 12 0 v20 h10 v14 Z",
                                                            "#ffd25e", "#9c6a00", 3)]
    return w, h, doc(w, h, "".join(b))


PANELS = ["lock_plate", "tip_bubble", "build_plate", "skip_ad", "skip_ad_off", "skip_diamond", "skip_diamond_off",
          "bar_back", "bar_fill", "title_plate", "number_badge", "upgrade_button", "can_up", "rent_up", "flow_strip",
          "dust_overlay", "dust_heap", "hint"]
PROPS = ["cinema_picture", "cinema_beam", "glasses", "steam", "bubbles", "punch_bag", "masseur"]


def sprites():
    out = {}
    for t in TYPES:
        out["room_%d" % t] = room(t)
    for lv in (1, 2, 3):
        out["finish_%d" % lv] = finish(lv)
    for k in PROPS:
        out["prop_" + k] = prop(k)
    for k in PANELS:
        out["panel_" + k] = panel(k)
    return out
