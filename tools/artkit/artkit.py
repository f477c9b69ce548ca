"""What the art generators under tools/ have in common: the file writer, the UI template helpers and the
--check harness that compares a fresh run with the committed files.

A generator puts the tools folder on its path and imports what it uses:

    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    from artkit import artkit

Standard library only; nothing here depends on a generator's palette or its list of owned files.
"""
import argparse
import fnmatch
import json
import os
import shutil
import tempfile

REPO = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
OUTLINE = "#3a1c0c"


class Writer:
    """Writes text and JSON files below a root folder, with LF line ends, and counts them."""

    def __init__(self, root):
        self.root = root
        self.count = 0

    def text(self, rel, content):
        full = os.path.join(self.root, rel)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8", newline="\n") as fh:
            fh.write(content)
        self.count += 1

    def json(self, rel, obj):
        self.text(rel, json.dumps(obj, indent=1, ensure_ascii=False) + "\n")

    def picture(self, rel, body, border=None):
        """Writes rel + ".svg" and, for a nine-sliced sprite, its border as rel + ".sprite.json" on one line."""
        self.text(rel + ".svg", body)
        if border:
            self.text(rel + ".sprite.json", json.dumps({"border": border}) + "\n")


# --- template helpers ---

def vec(*v, round_first=False):
    """Coordinates as the templates store them. By default a value is an integer when it is integral as given
    and otherwise rounded to three decimals (so 1.0004 stays the float 1.0); with round_first it is rounded
    first and then made an integer when the rounded value is integral (1.0004 becomes 1)."""
    if round_first:
        out = []
        for x in v:
            x = round(float(x), 3)
            out.append(int(x) if x == int(x) else x)
        return out
    return [round(float(x), 3) if not float(x).is_integer() else int(x) for x in v]


def rt(size=(0, 0), pos=(0, 0), amin=(0.5, 0.5), amax=(0.5, 0.5), pivot=(0.5, 0.5), round_first=False):
    def v(xy):
        return vec(*xy, round_first=round_first)
    return {"type": "RectTransform", "anchorMin": v(amin), "anchorMax": v(amax), "pivot": v(pivot),
            "anchoredPosition": v(pos), "sizeDelta": v(size)}


def top(size, pos, pivot=(0.5, 1)):
    """Anchored to the middle of the parent's top edge."""
    return rt(size, pos, (0.5, 1), (0.5, 1), pivot)


def bottom(size, pos, pivot=(0.5, 0)):
    """Anchored to the middle of the parent's bottom edge."""
    return rt(size, pos, (0.5, 0), (0.5, 0), pivot)


def stretch():
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}


def ui(name, transform, comps=None, children=None, active=None):
    n = {"name": name}
    if active is not None:
        n["active"] = active
    n["transform"] = transform
    if comps:
        n["components"] = comps
    if children:
        n["children"] = children
    return n


def image(sprite=None, color=None, raycast=False, prefix="", **extra):
    """An Image component; prefix goes in front of the sprite's path (a generator's texture folder)."""
    c = {"type": "Image", "raycastTarget": raycast}
    if sprite:
        c["sprite"] = prefix + sprite
    if color:
        c["color"] = color
    c.update(extra)
    return c


def text(size, color=OUTLINE, align="MiddleCenter", **extra):
    c = {"type": "Text", "text": "", "fontSize": size, "alignment": align, "color": color, "raycastTarget": False}
    c.update(extra)
    return c


def button(**extra):
    c = {"type": "NQButton"}
    c.update(extra)
    return c


# --- pictures ---

def svg_doc(w, h, body, newline=False):
    """An SVG document of w x h pixels around body; newline puts a line break after the opening tag."""
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s%s</svg>\n'
            % (w, h, w, h, "\n" if newline else "", body))


# --- drawing helpers of the character generators (ants, animals) ---

def _rgb(h):
    h = h.lstrip("#")
    return [int(h[i:i + 2], 16) for i in (0, 2, 4)]


def _hex(c):
    return "#" + "".join("%02x" % max(0, min(255, int(round(v)))) for v in c)


def mix(a, b, t):
    """Colour a..b at t (0..1), as #rrggbb, each channel clamped to 0..255."""
    ca, cb = _rgb(a), _rgb(b)
    return _hex([ca[i] + (cb[i] - ca[i]) * t for i in range(3)])


def dark(c, t=0.35):
    return mix(c, "#1a0c04", t)


def light(c, t=0.35):
    return mix(c, "#ffffff", t)


def sw(w, h):
    """The outline width of a picture of w x h pixels."""
    return round(max(2.0, 0.03 * max(w, h)), 1)


def svg_file(writer, folder, name, wu, hu, body, ppu):
    """Writes Textures/<folder>/<name>.svg of wu x hu world units at ppu pixels per unit; body(w, h) draws the
    content. Returns the sprite's name, <folder>/<name>."""
    w, h = round(wu * ppu), round(hu * ppu)
    writer.text(os.path.join("Textures", folder, name + ".svg"),
                '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s\n</svg>\n'
                % (w, h, w, h, body(w, h)))
    return folder + "/" + name


def world_node(name, pos=None, rot=None, scale=None, comps=None, children=None, active=None, layer=None):
    """A world template node: positions rounded to four decimals, rot a turn about z in degrees."""
    n = {"name": name}
    if active is not None:
        n["active"] = active
    if layer is not None:
        n["layer"] = layer
    t = {}
    if pos is not None:
        t["position"] = [round(v, 4) for v in pos]
    if rot:
        t["rotation"] = [0, 0, rot]
    if scale is not None:
        t["scale"] = scale
    if t:
        n["transform"] = t
    if comps:
        n["components"] = comps
    if children:
        n["children"] = children
    return n


def sprite_node(name, sprite, size, pos, rot, order, active=None, extra=None):
    """A world node drawing one sprite of size world units at the sorting order; extra components follow it."""
    comp = {"type": "SpriteRenderer", "sprite": sprite, "size": [round(size[0], 4), round(size[1], 4)],
            "sortingOrder": order}
    return world_node(name, pos, rot, None, [comp] + (extra or []), None, active)


# --- the harness ---

def owned_files(root, owned):
    """The files below root that match the (folder, name pattern) pairs of owned."""
    out = set()
    for folder, pattern in owned:
        d = os.path.join(root, folder)
        if os.path.isdir(d):
            out.update(os.path.join(folder, n) for n in os.listdir(d) if fnmatch.fnmatch(n, pattern))
    return out


def check(name, generate, owned, summary=None, repo=REPO):
    """Runs generate into a scratch folder and compares what it owns with the committed files; prints the
    problems and a summary line (by default "<name>: N files checked, M problems"). Returns the exit code."""
    scratch = tempfile.mkdtemp(prefix=name + "-")
    try:
        generate(Writer(scratch))
        made, committed = owned_files(scratch, owned), owned_files(repo, owned)
        problems = ["missing: " + p for p in sorted(made - committed)]
        problems += ["stale (no longer generated): " + p for p in sorted(committed - made)]
        for p in sorted(made & committed):
            with open(os.path.join(scratch, p), "rb") as a, open(os.path.join(repo, p), "rb") as b:
                if a.read() != b.read():
                    problems.append("differs: " + p)
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    for p in problems:
        print(p)
    print((summary or name + ": %d files checked, %d problems") % (len(made), len(problems)))
    return 1 if problems else 0


def main(name, doc, generate, owned, repo=REPO):
    """The command line of a generator: --out DIR writes elsewhere, --check compares with the committed files."""
    ap = argparse.ArgumentParser(description=doc.split("\n")[0])
    ap.add_argument("--out", help="write below this folder instead of the repository")
    ap.add_argument("--check", action="store_true", help="compare a fresh run with the committed files")
    args = ap.parse_args()
    if args.check:
        return check(name, generate, owned, repo=repo)
    w = Writer(args.out or repo)
    generate(w)
    print(name + ": %d files written" % w.count)
    return 0
