"""The UI art of the player's progress: the ant skill pictures (a coloured one for an unlocked skill, a grey one
for a locked skill), the skill card's parts, the boost bar's icons (one per waiter ant kind) and its ring.
Pictures are flat vector with a dark outline of the part's darkest tone; no text is baked into a picture.

Each entry of `sprites()` is relative path below assets/Textures/UI -> svg text.
"""
import math

from artkit import artkit
from svg import circle, ellipse, f, line, mix, path, poly, rect

OUTLINE = "#3a1c0c"
CREAM = "#fff3dc"
GREY, GREY_DARK = "#b8b8b8", "#6d6d6d"


def ui_doc(w, h, body):
    return artkit.svg_doc(w, h, body)


def dark(c, t=0.4):
    return mix(c, "#000000", t)


def grey(c):
    """The locked look of a colour: its brightness in grey."""
    r, g, b = (int(c[i:i + 2], 16) for i in (1, 3, 5))
    v = int(round(0.3 * r + 0.59 * g + 0.11 * b))
    v = int(round(v * 0.75 + 0x60 * 0.25))
    return "#%02x%02x%02x" % (v, v, v)


# --- the skill pictures: a round badge with the skill's tool ---

SKILLS = {
    1: ("#f0b429", "basket"),     # hauling
    2: ("#b98550", "shovel"),     # digging
    3: ("#c4622f", "saw"),        # sawing
    4: ("#8a8f98", "pickaxe"),    # stone cutting
    5: ("#4fc3f7", "ring"),       # swimming
    6: ("#7fd67f", "mask"),       # gas mask
}


def glyph(kind, c):
    """The tool of a skill in a 160 x 160 badge, drawn with the colour function c."""
    wood, woodd = c("#8a5a2e"), c("#5e3b22")
    metal, metald = c("#cfd8dc"), c("#607d8b")
    out = ""
    if kind == "basket":
        out += path("M40 74 L120 74 L110 128 L50 128 Z", c("#d7a35a"), c("#8a5a2e"), 6)
        for x in (60, 80, 100):
            out += line(x, 78, x - 2 + (x - 80) * 0.1, 124, c("#8a5a2e"), 4)
        out += path("M52 74 Q80 30 108 74", "none", c("#8a5a2e"), 8)
        out += circle(70, 70, 12, c("#979ca5"), c("#4a4e55"), 4) + circle(92, 66, 10, c("#a9aeb6"), c("#4a4e55"), 4)
    elif kind == "shovel":
        out += line(104, 36, 72, 96, wood, 12) + line(104, 36, 72, 96, woodd, 3)
        out += rect(94, 26, 28, 12, wood, rx=5, stroke=woodd, sw=4)
        out += path("M58 86 L86 104 L70 130 Q50 138 42 122 Z", metal, metald, 6)
    elif kind == "saw":
        out += path("M36 104 L112 58 L124 78 L48 124 Z", metal, metald, 6)
        for i in range(6):
            x, y = 44 + i * 12, 122 - i * 7.3
            out += poly([(x, y), (x + 6, y + 9), (x + 11, y - 3)], metal, metald, 3)
        out += rect(108, 40, 30, 40, c("#e5533d"), rx=10, stroke=c("#8e2a1c"), sw=5,
                    extra=' transform="rotate(-31 123 60)"')
    elif kind == "pickaxe":
        out += line(58, 126, 102, 50, wood, 12) + line(58, 126, 102, 50, woodd, 3)
        out += path("M50 56 Q96 20 136 66 Q100 44 50 56 Z", metal, metald, 6)
    elif kind == "ring":
        out += circle(80, 80, 44, c("#e5533d"), c("#8e2a1c"), 6)
        out += circle(80, 80, 20, c("#b3e5fc"), c("#4f7f98"), 5)
        for a in (45, 135, 225, 315):
            r = math.radians(a)
            out += line(80 + 24 * math.cos(r), 80 + 24 * math.sin(r), 80 + 42 * math.cos(r),
                        80 + 42 * math.sin(r), c(CREAM), 12)
    elif kind == "mask":
        out += path("M40 70 Q80 36 120 70 L114 104 Q80 130 46 104 Z", c("#546e7a"), c("#263238"), 6)
        out += circle(64, 78, 13, c("#b3e5fc"), c("#263238"), 5) + circle(96, 78, 13, c("#b3e5fc"), c("#263238"), 5)
        out += circle(80, 112, 16, c("#90a4ae"), c("#263238"), 5)
        for dx in (-6, 0, 6):
            out += line(80 + dx, 104, 80 + dx, 120, c("#263238"), 2)
    return out


def skill_picture(skill, locked):
    colour, kind = SKILLS[skill]
    c = grey if locked else (lambda x: x)
    body = circle(80, 80, 72, c(colour), c(dark(colour, 0.45)), 8)
    body += circle(80, 80, 58, c(mix(colour, "#ffffff", 0.55)))
    body += ellipse(58, 44, 22, 12, "#ffffff", extra=' opacity="0.5"')
    body += glyph(kind, c)
    return ui_doc(160, 160, body)


# --- the skill card's parts ---

def skill_card():
    body = rect(6, 6, 248, 328, CREAM, rx=28, stroke="#b98550", sw=8)
    body += rect(20, 20, 220, 196, "#fde2b8", rx=20)
    return ui_doc(260, 340, body)


def skill_select():
    """The unlocked mark: a green tick badge."""
    body = circle(36, 36, 30, "#5fbf5f", "#2e7d32", 6)
    body += path("M20 36 L32 48 L54 24", "none", "#ffffff", 9)
    return ui_doc(72, 72, body)


def padlock(open_):
    body = ""
    if open_:
        body += path("M22 40 L22 26 Q22 8 38 8 Q54 8 54 22", "none", "#8a8f98", 9)
    else:
        body += path("M22 40 L22 26 Q22 8 40 8 Q58 8 58 26 L58 40", "none", "#8a8f98", 9)
    body += rect(12, 36, 56, 42, "#f0b429", rx=10, stroke="#9c6a00", sw=6)
    body += circle(40, 54, 7, "#9c6a00") + rect(37, 56, 6, 12, "#9c6a00", rx=3)
    return ui_doc(80, 84, body)


def new_badge():
    """The mark of a skill unlocked since the window was last opened: a red star."""
    pts = []
    for i in range(10):
        a = math.radians(-90 + 36 * i)
        r = 34 if i % 2 == 0 else 16
        pts.append((40 + r * math.cos(a), 40 + r * math.sin(a)))
    body = poly(pts, "#e5533d", "#8e2a1c", 5) + circle(40, 40, 7, "#ffd25e")
    return ui_doc(80, 80, body)


# --- the boost bar ---

BUFFERS = {1: ("#f0b429", "bag"), 2: ("#4fc3f7", "broom"), 3: ("#e5533d", "horn")}


def buffer_icon(kind):
    colour, what = BUFFERS[kind]
    body = circle(48, 48, 44, colour, dark(colour, 0.45), 6)
    body += circle(48, 48, 34, mix(colour, "#ffffff", 0.6))
    if what == "bag":
        body += path("M28 72 Q24 44 40 38 L56 38 Q72 44 68 72 Z", "#d7a35a", "#8a5a2e", 5)
        body += path("M40 38 L36 26 L60 26 L56 38", "#d7a35a", "#8a5a2e", 5)
        body += circle(48, 58, 9, "#ffd25e", "#d89a12", 3)
    elif what == "broom":
        body += line(66, 18, 46, 54, "#8a5a2e", 8)
        body += path("M38 48 L56 60 L46 80 Q30 82 24 70 Z", "#f0b429", "#9c6a00", 5)
        for x in (32, 38, 44):
            body += line(x + 4, 62, x - 2, 76, "#9c6a00", 2)
    else:
        body += path("M26 40 L50 28 L66 20 L66 76 L50 68 L26 56 Z", "#fff3dc", "#8e2a1c", 5)
        body += rect(20, 40, 10, 16, "#fff3dc", rx=3, stroke="#8e2a1c", sw=4)
        for i, r in enumerate((10, 18)):
            body += path("M72 %s Q%s 48 72 %s" % (f(48 - r), f(72 + r * 0.7), f(48 + r)), "none", "#8e2a1c", 4)
    return ui_doc(96, 96, body)


def buffer_ring():
    """The ring around a boost icon; filled radially as the boost's time passes."""
    body = circle(60, 60, 52, "none", "#3a1c0c", 16, extra=' opacity="0.55"')
    body += circle(60, 60, 52, "none", "#ffd25e", 10)
    return ui_doc(120, 120, body)


def buffer_slot():
    body = circle(60, 60, 56, "#fff3dc", "#b98550", 6, extra=' opacity="0.9"')
    return ui_doc(120, 120, body)


def sprites():
    out = {}
    for skill in SKILLS:
        out["AntSkillType/%d1.svg" % skill] = skill_picture(skill, False)
        out["AntSkillType/%d2.svg" % skill] = skill_picture(skill, True)
    for kind in BUFFERS:
        out["BufferIcon/%d.svg" % kind] = buffer_icon(kind)
    out.update({"skill_card.svg": skill_card(), "skill_select.svg": skill_select(),
                "skill_lock.svg": padlock(False), "skill_unlock.svg": padlock(True), "skill_new.svg": new_badge(),
                "buffer_ring.svg": buffer_ring(), "buffer_slot.svg": buffer_slot()})
    return out
