"""Template node helpers: the JSON node tree of engine/object/Template.h."""


def num(v):
    """A coordinate as the templates store it: three decimals, integral values as integers."""
    v = round(float(v), 3)
    if v == int(v):
        return int(v)
    return v


def vec(*xs):
    return [num(x) for x in xs]


def node(name, pos=None, comps=None, children=None, active=None, tag=None, layer=None, rot=None, scale=None):
    n = {"name": name}
    if active is not None:
        n["active"] = active
    if tag:
        n["tag"] = tag
    if layer:
        n["layer"] = layer
    tr = {}
    if pos is not None and any(abs(p) > 1e-9 for p in pos):
        tr["position"] = vec(*pos)
    if rot is not None:
        tr["rotation"] = vec(*rot)
    if scale is not None:
        tr["scale"] = vec(*scale) if isinstance(scale, (list, tuple)) else num(scale)
    if tr:
        n["transform"] = tr
    if comps:
        n["components"] = comps
    if children:
        n["children"] = children
    return n


def sprite(path, color=None, size=None):
    """A SpriteRenderer drawing "Folder/Name" at its authored size in world units."""
    sz = size or sprite.sizes[path]
    c = {"type": "SpriteRenderer", "sprite": path, "size": vec(*sz)}
    if color:
        c["color"] = color
    return c


sprite.sizes = {}


def bezier(points, closed=False):
    """A BezierPath from explicit control points (anchor, handle, handle, anchor, ...), local space."""
    return {"type": "BezierPath", "controlPoints": [vec(*p) for p in points], "closed": closed}


def text(fontsize=20, size=0.025, color="#3a1c0c", anchor="MiddleCenter", alignment="Center", value=""):
    return {"type": "TextMesh", "text": value, "fontSize": fontsize, "characterSize": size, "color": color,
            "anchor": anchor, "alignment": alignment, "richText": True}
