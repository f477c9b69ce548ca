"""The layout of a branch and the templates built from it: the branch model with every anchor the
game looks up, and the road and room dig models.

A branch, in its model's own coordinates (the map manager puts branch b at x = 200 b - 200):
the surface at y = 40 with sky above; a shaft down from the colony mouth at x = 0; floors 9 units
apart, each with a corridor to a room on the left or the right. A room's road is the part of its
ants' path that no earlier room dug: the shaft down from the floor above and the corridor. Stone
chunks lie one unit apart along a road; a room is a 2-row grid of boulders dug from its door inward.
Depth (z, nearer the camera is smaller): sky 20, sign faces 12, soil 10, grass 9, tunnels 8, room
types +1, ants and customers -2, vehicles -3, stone -5, room panels -6.
"""
import math

from tpl import bezier, node, num, sprite, vec

SURFACE = 40.0
WALK = 40.5           # height of everything that walks or stands on the surface
FLOOR1 = 34.5         # tunnel centre line of the first floor: its title stays below the grass
FLOOR_GAP = 9.0
CORRIDOR = 3.5        # from the shaft (x = 0) to a room's door
ROOM_W, ROOM_H = 7.0, 4.2
ROOM_ABOVE_TUNNEL = 1.5  # room centre above its floor's tunnel centre line
Z_PATH, Z_ANIMAL_PATH, Z_STONE = -2.0, -2.5, -5.0
HALF_WIDTH = 26.0     # camera bounds left and right


class Room:
    pass


class Plan:
    pass


def branch_stone_tint(m, b):
    return {(1, 1): "#ffffff", (1, 2): "#eef6e4", (1, 3): "#e4f0fa"}.get((m, b), "#f6eee4")


def rounded_path(pts, z, r=0.5):
    """Cubic control points of a polyline with its corners rounded (radius r)."""
    k = 0.552 * r
    P = [(x, y) for x, y in pts]
    ctrl = [P[0]]

    def seg(a, b):
        ctrl.append((a[0] + (b[0] - a[0]) / 3, a[1] + (b[1] - a[1]) / 3))
        ctrl.append((a[0] + 2 * (b[0] - a[0]) / 3, a[1] + 2 * (b[1] - a[1]) / 3))
        ctrl.append(b)

    cur = P[0]
    for i in range(1, len(P) - 1):
        a, p, c = P[i - 1], P[i], P[i + 1]
        d1 = unit(a, p)
        d2 = unit(p, c)
        if abs(d1[0] * d2[1] - d1[1] * d2[0]) < 1e-6:
            continue
        before = (p[0] - d1[0] * r, p[1] - d1[1] * r)
        after = (p[0] + d2[0] * r, p[1] + d2[1] * r)
        seg(cur, before)
        ctrl.append((before[0] + d1[0] * k, before[1] + d1[1] * k))
        ctrl.append((after[0] - d2[0] * k, after[1] - d2[1] * k))
        ctrl.append(after)
        cur = after
    seg(cur, P[-1])
    return [(x, y, z) for x, y in ctrl]


def unit(a, b):
    dx, dy = b[0] - a[0], b[1] - a[1]
    d = math.hypot(dx, dy)
    return (dx / d, dy / d)


def along(pts, s):
    """The point at arc length s of a sharp polyline."""
    for a, b in zip(pts, pts[1:]):
        d = math.hypot(b[0] - a[0], b[1] - a[1])
        if s <= d + 1e-9:
            t = s / d if d else 0.0
            return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)
        s -= d
    return pts[-1]


def length(pts):
    return sum(math.hypot(b[0] - a[0], b[1] - a[1]) for a, b in zip(pts, pts[1:]))


def plan_branch(m, b, rows):
    """Floors, sides, roads and chunks of every room of a branch, in the order of its room table."""
    plan = Plan()
    plan.map, plan.branch = m, b
    plan.rooms = []
    floor_of, side_of, dependants, used = {}, {}, {}, {}
    shaft_bottom = SURFACE
    floors = 0
    first = True
    for row in rows:
        rm = Room()
        rm.row = row
        rm.id = row["HouseId"]
        rm.house_path = row["HouseModelPath"]
        rm.road_path = row["RoadModelPath"]
        rm.special_house_path = row.get("SpecialHouseModelPath") or ""
        rm.special_road_path = row.get("SpecialRoadModelPath") or ""
        deps = [d for d in (row.get("DepondHouses") or []) if d]
        dep = deps[-1] if deps else None
        if dep in floor_of and dependants.get(dep) and len(used[floor_of[dep]]) < 2:
            # A second room on the same dependency takes the free side of that floor.
            rm.floor = floor_of[dep]
            rm.side = -side_of[dep]
        else:
            floors += 1
            rm.floor = floors
            rm.side = -1 if floors % 2 else 1
        if dep is not None:
            dependants[dep] = dependants.get(dep, 0) + 1
        floor_of[rm.id], side_of[rm.id] = rm.floor, rm.side
        used.setdefault(rm.floor, set()).add(rm.side)
        y = FLOOR1 - FLOOR_GAP * (rm.floor - 1)
        rm.tunnel_y = y
        rm.door = (rm.side * CORRIDOR, y)
        rm.centre = (rm.side * (CORRIDOR + ROOM_W / 2), y + ROOM_ABOVE_TUNNEL)
        rm.poly = [(0.0, WALK), (0.0, y), rm.door]
        total = length(rm.poly)
        if shaft_bottom > y:
            rm.new_start = WALK - shaft_bottom
            rm.shaft_top = shaft_bottom
            shaft_bottom = y
            lead = 0.5
        else:
            rm.new_start = WALK - y
            rm.shaft_top = None
            lead = 1.0
        rm.road_chunks = []
        s = rm.new_start + lead
        while s <= total - 0.3 + 1e-9:
            rm.road_chunks.append(along(rm.poly, s))
            s += 1.0
        rm.road_anchor = rm.road_chunks[0]
        # The start point lies on the path: past the rounded corner for a corridor off the shaft.
        rm.start_point = along(rm.poly, rm.new_start + (0.5 if rm.shaft_top is None else 0.0))
        # The first room of a branch is a little smaller, so that the first minutes go quickly.
        rm.cols = 3 if first else 4
        first = False
        rm.house_chunks = []
        cell = ROOM_W / rm.cols
        for c in range(rm.cols):
            x = -rm.side * ROOM_W / 2 + rm.side * (c + 0.5) * cell
            for ry in (-ROOM_H / 4, ROOM_H / 4):
                rm.house_chunks.append((x, ry, c))
        plan.rooms.append(rm)
    plan.bottom = min([r.tunnel_y for r in plan.rooms] + [FLOOR1]) - 4.5
    return plan


# ---------------------------------------------------------------- dig models

def chunk_name(i):
    return "Chunk_%d" % i


def chunk_node(i, pos, look, size, collider, adjacent):
    return node(chunk_name(i), pos, [
        {"type": "FracturedChunk", "adjacent": [chunk_name(a) for a in adjacent]},
        sprite(look, size=size),
        {"type": "MeshCollider", "size": vec(collider[0], collider[1], 10)}], layer="CompObj")


def stone_look(room_id, i, kind):
    n = (room_id * 7 + i * 3) % 3 + 1
    return "World/%s_%d" % (kind, n)


def road_dig_model(rm):
    ax, ay = rm.road_anchor
    n = len(rm.road_chunks)
    kids = [node("StartPoint", (rm.start_point[0] - ax, rm.start_point[1] - ay, Z_PATH))]
    for i, (x, y) in enumerate(rm.road_chunks):
        adj = [j for j in (i - 1, i + 1) if 0 <= j < n]
        kids.append(chunk_node(i, (x - ax, y - ay, Z_STONE), stone_look(rm.id, i, "stone"), None, (1.0, 1.0), adj))
    comps = [{"type": "DigModel", "startChunk": chunk_name(0)},
             {"type": "CompObject", "StartCompFC": chunk_name(0)}]
    return node("Road_%d" % rm.id, None, comps, kids)


def house_groups(rm):
    """Chunk indexes dug along dig paths 1, 2 and 3: the door third, the middle, the far wall."""
    cols = list(range(rm.cols))
    groups = [cols[:rm.cols - 2], [cols[-2]], [cols[-1]]]
    return [[i for i, (_, _, c) in enumerate(rm.house_chunks) if c in g] for g in groups]


def house_dig_model(rm):
    cell = ROOM_W / rm.cols
    door = (rm.door[0] - rm.centre[0], rm.door[1] - rm.centre[1])
    kids = [node("StartPoint", (door[0], door[1], Z_PATH))]
    groups = house_groups(rm)
    for p, g in enumerate(groups):
        # From the door the path climbs to the room's mid-height, so that both rows of boulders
        # stay within an ant's reach (1.5) all along it.
        x_end = rm.house_chunks[g[-1]][0]
        y = -0.25 + 0.2 * p
        pts = [door, (door[0] + rm.side * 0.8, y), (x_end, y)]
        kids.append(node("DigPath%d" % (p + 1), None, [bezier(rounded_path(pts, Z_PATH, 0.4))]))
    n = len(rm.house_chunks)
    for i, (x, y, c) in enumerate(rm.house_chunks):
        # Grid neighbours, listed other-row first, then the next column, then the previous one: the
        # breadth-first walk from the door's lower chunk then digs column by column.
        row = i % 2
        adj = [i + (1 if row == 0 else -1)]
        for j in (i + 2, i - 2):
            if 0 <= j < n:
                adj.append(j)
        kids.append(chunk_node(i, (x, y, Z_STONE), stone_look(rm.id, i, "boulder"), None,
                               (cell, ROOM_H / 2), adj))
    comps = [{"type": "DigModel", "startChunk": chunk_name(0)},
             {"type": "CompObject", "StartCompFC": chunk_name(0),
              "path1LastComp": chunk_name(groups[0][-1]), "path2LastComp": chunk_name(groups[1][-1]),
              "path3LastComp": chunk_name(groups[2][-1])}]
    return node("House_%d" % rm.id, None, comps, kids)


def baoxiang():
    """The treasure chest: a trigger box that meets the chunks around it, and the chest drawn half a
    unit behind its own position (turned about y by some 180 degrees when placed), so that it stays
    hidden behind the stone in front of it until that is dug."""
    model = node("Model", (0, 0, -0.5), [
        sprite("World/treasure_chest"),
        {"type": "Animation", "clip": "Idle",
         "clips": [{"name": "Idle", "length": 1.0, "wrapMode": "Loop"},
                   {"name": "Open", "length": 1.0, "wrapMode": "Once"}]}])
    comps = [{"type": "Baoxiang"},
             {"type": "BoxCollider", "isTrigger": True, "size": vec(1.6, 1.6, 2)}]
    return node("Baoxiang", None, comps, [model])


# ---------------------------------------------------------------- the branch model

def covers(rm):
    """The stone that hides a road and a room until they are dug: the dig models' chunks as plain
    sprites, so that the swap to the dig model at dig start cannot be seen."""
    ax, ay = rm.road_anchor
    road = [node("Stone_%d" % i, (x - ax, y - ay, Z_STONE), [sprite(stone_look(rm.id, i, "stone"))])
            for i, (x, y) in enumerate(rm.road_chunks)]
    house = [node("Stone_%d" % i, (x, y, Z_STONE), [sprite(stone_look(rm.id, i, "boulder"))])
             for i, (x, y, _) in enumerate(rm.house_chunks)]
    return road, house


def special_covers(rm):
    ax, ay = rm.road_anchor
    road = [node("Crystal_%d" % i, (x - ax, y - ay, Z_STONE - 0.1), [sprite("World/stone_crystal")])
            for i, (x, y) in enumerate(rm.road_chunks) if i % 2 == 0]
    house = [node("Crystal_%d" % i, (x, y, Z_STONE - 0.1), [sprite("World/boulder_crystal")])
             for i, (x, y, _) in enumerate(rm.house_chunks)]
    return road, house


def put_under(tree, path, leaf):
    """Places `leaf` at the child path `path` ("A/B/Leaf") of the nested dict tree."""
    parts = path.split("/")
    cur = tree
    for p in parts[:-1]:
        cur = cur.setdefault(p, {})
    cur[parts[-1]] = leaf


def tunnels(plan):
    """Dug tunnels and caves, drawn behind the stone: a darker rim chain behind an inner chain."""
    out = []
    k = 0
    for rm in plan.rooms:
        total = length(rm.poly)
        s = rm.new_start
        while s <= total + 1e-9:
            x, y = along(rm.poly, s)
            out.append(node("Rim_%d" % k, (x, y, 8.2), [sprite("World/tunnel_rim")]))
            out.append(node("Tunnel_%d" % k, (x, y, 8.1), [sprite("World/tunnel")]))
            k += 1
            s += 0.6
        out.append(node("Cave_%d" % rm.id, (rm.centre[0], rm.centre[1] - 0.1, 8.0), [sprite("World/cave")]))
    return out


def stairways(plan):
    out = []
    for rm in plan.rooms:
        if rm.shaft_top is not None:
            top, bottom = min(rm.shaft_top, SURFACE - 0.5), rm.tunnel_y
            n = max(1, int(round(top - bottom)))
            mid = (top + bottom) / 2
            rungs = [node("Rung_%d" % i, (0, top - 0.5 - i - mid, 0), [sprite("World/ladder")]) for i in range(n)]
            out.append(node("Stair_%d" % rm.id, (0, mid, 7.0), None, rungs))
        else:
            out.append(node("Stair_%d" % rm.id, (rm.side * 1.6, rm.tunnel_y - 0.3, 7.0),
                            [sprite("World/ledge")]))
    return out


def soil():
    from world_art import BANDS, BAND_H, SOIL_TILE_W
    out = []
    for b in range(BANDS):
        y = SURFACE - BAND_H / 2 - BAND_H * b
        for i in range(8):
            x = -64 + SOIL_TILE_W / 2 + SOIL_TILE_W * i
            # Drawn a hair larger than the grid, so that no seam opens between tiles at any zoom.
            out.append(node("Soil_%d_%d" % (b + 1, i + 1), (x, y, 10.0), [
                sprite("World/soil_%d" % (b + 1), size=(SOIL_TILE_W + 0.06, BAND_H + 0.06))]))
    return out


def grass():
    out = []
    for i, x in enumerate((-57.2, -41.2, -25.2, -9.2, 9.2, 25.2, 41.2, 57.2)):
        out.append(node("Grass_%d" % (i + 1), (x, SURFACE + 0.05, 9.0), [sprite("World/grass_strip", size=(16.06, 1.5))]))
    return out


THEMES = {
    # (map, branch): decorations on the surface, (sprite, x)
    (1, 1): [("tree", -23.5), ("bush", -7.2), ("flower_red", -5.9), ("bush", 8.8), ("flower_blue", 10.2),
             ("tree", 21.5), ("flower_red", 23.4), ("bush", -13.0)],
    (1, 2): [("tree", -23.5), ("bush_moss", -7.2), ("bush_moss", 8.8), ("flower_blue", 10.2), ("bush_moss", 21.0),
             ("mushroom_brown", 23.4), ("flower_blue", -13.0)],
    (1, 3): [("crystal", -23.0), ("crystal", -7.0), ("bush", 8.8), ("crystal", 10.2), ("crystal", 21.0),
             ("tree", 23.4), ("crystal", -13.0)],
}
DEFAULT_THEME = [("mushroom_red", -23.0), ("mushroom_brown", -7.0), ("bush_moss", 8.8), ("mushroom_red", 10.2),
                 ("tree", 21.5), ("mushroom_brown", 23.6), ("flower_red", -13.0)]


def surface(plan):
    out = [node("Sky", (0, SURFACE + 40, 20.0), [sprite("World/sky")])]
    for i, (x, y, look) in enumerate(((-14, 56, "cloud_1"), (6, 60, "cloud_2"), (20, 53, "cloud_1"))):
        out.append(node("Cloud_%d" % (i + 1), (x, y, 15.0), [sprite("World/" + look), {"type": "CloudsMove"}]))
    for i, (look, x) in enumerate(THEMES.get((plan.map, plan.branch), DEFAULT_THEME)):
        h = sprite.sizes["World/" + look][1]
        out.append(node("Deco_%d" % (i + 1), (x, SURFACE - 0.25 + h / 2, 9.5), [sprite("World/" + look)]))
    return out


def branch_model(plan):
    m, b = plan.map, plan.branch
    tree = {}
    mapmodel = surface(plan) + grass()
    mapmodel.append(node("Soil", None, None, soil()))
    mapmodel.append(node("Tunnels", None, None, tunnels(plan)))
    # A collider of its own, so that the tutorial can point at the heap and catch a tap on it.
    mapmodel.append(node("StoneHeap", (-2.6, WALK + 0.05, -1.0), [
        sprite("World/stone_heap"), {"type": "BoxCollider", "size": [2.4, 1.2, 1]}]))
    mapmodel.append(node("CaodiStone", (0, SURFACE + 0.35, -4.5), [sprite("World/mouth_stone")]))
    mapmodel.append(node("CaodiFull", (0, SURFACE + 0.6, 8.95), [sprite("World/mouth_open")], active=False))
    # The sign flips about a pivot low enough that the face turned down sits wholly in the soil.
    pivot = (2.2, 40.3)
    mapmodel.append(node("SignPost", (pivot[0], 40.4, 12.5), [sprite("World/sign_post")]))
    mapmodel.append(node("paizi02", (pivot[0], pivot[1] + 1.1, 12.0), [sprite("World/sign_free")]))
    mapmodel.append(node("paizi01", (pivot[0], pivot[1] - 1.1, 12.0), [sprite("World/sign_full")],
                         rot=(0, 0, 180)))
    mapmodel.append(node("Letterbox", (-10.0, SURFACE + 1.15, -1.0), [
        sprite("World/letterbox"), {"type": "BoxCollider", "size": [1.6, 2.4, 1]}], tag="Garden", layer="Garden"))

    houses, roads = [], []
    for rm in plan.rooms:
        road_cover, house_cover = covers(rm)
        put_under(tree, rm.road_path, node(rm.road_path.split("/")[-1], (rm.road_anchor[0], rm.road_anchor[1], 0),
                                           None, road_cover))
        put_under(tree, rm.house_path, node(rm.house_path.split("/")[-1], (rm.centre[0], rm.centre[1], 0),
                                            None, house_cover))
        if rm.special_road_path or rm.special_house_path:
            sroad, shouse = special_covers(rm)
            if rm.special_road_path:
                put_under(tree, rm.special_road_path, node(rm.special_road_path.split("/")[-1],
                                                           (rm.road_anchor[0], rm.road_anchor[1], 0), None, sroad))
            if rm.special_house_path:
                put_under(tree, rm.special_house_path, node(rm.special_house_path.split("/")[-1],
                                                            (rm.centre[0], rm.centre[1], 0), None, shouse))
    cover_nodes = [assemble(k, v) for k, v in tree.items()]

    paths = [node("Path_%d" % rm.id, None, [{"type": "PathModelInfo", "PathId": rm.id},
                                            bezier(rounded_path(rm.poly, Z_PATH))]) for rm in plan.rooms]
    animal_paths = [node("AnimalPath_%d" % rm.id, None, [
        {"type": "PathModelInfo", "PathId": rm.id},
        bezier(rounded_path([(0.0, WALK)] + rm.poly[1:], Z_ANIMAL_PATH))]) for rm in plan.rooms]

    def straight(a, b, z):
        return bezier([(a[0], a[1], z), (a[0] + (b[0] - a[0]) / 3, a[1] + (b[1] - a[1]) / 3, z),
                       (a[0] + 2 * (b[0] - a[0]) / 3, a[1] + 2 * (b[1] - a[1]) / 3, z), (b[0], b[1], z)])

    snack = (16.0, WALK)
    snack_paths = [node("PutCarPath", None, [straight((34.0, WALK), snack, Z_PATH)]),
                   node("SayHelloPath", None, [straight((16.8, WALK), (13.2, WALK), Z_PATH)]),
                   node("ToWorkPath", None, [straight((13.2, WALK), (16.6, WALK), Z_PATH)])]

    hover = (-15.0, 47.5)
    light_ctl = {"parameters": [{"name": "Down", "type": "Trigger"}, {"name": "Up", "type": "Trigger"}],
                 "clips": [{"name": "LightDown", "length": 1.633}, {"name": "LightUp", "length": 1.0},
                           {"name": "LightOn", "length": 1.0, "loop": True}],
                 "states": [{"name": "Off"}, {"name": "Down", "clip": "LightDown"}, {"name": "On", "clip": "LightOn"},
                            {"name": "Up", "clip": "LightUp"}],
                 "defaultState": "Off",
                 "transitions": [
                     {"from": "Any", "to": "Down", "conditions": [{"parameter": "Down", "mode": "If"}]},
                     {"from": "Any", "to": "Up", "conditions": [{"parameter": "Up", "mode": "If"}]},
                     {"from": "Down", "to": "On", "hasExitTime": True, "exitTime": 1},
                     {"from": "Up", "to": "Off", "hasExitTime": True, "exitTime": 1}]}
    ufo = node("UFOManager", None, [{"type": "UFOManager"}], [
        node("From", None, [bezier([(-44, 64, -3), (-36, 60, -3), (-28, 53, -3), (-22, 50, -3), (-19, 48.6, -3),
                                    (-17, 47.5, -3), (hover[0], hover[1], -3)])]),
        node("To", None, [bezier([(hover[0], hover[1], -3), (-10, 50, -3), (-2, 56, -3), (14, 68, -3)])]),
        node("UFO", (hover[0], hover[1], -3), [sprite("World/ufo")], [
            node("Light", (0, -0.6, 0.5), [{"type": "Animator", "controller": light_ctl}], [
                node("Beam", (0, -2.8, 0), [sprite("World/ufo_beam")], active=False)])], active=False)])

    car_ctl = {"parameters": [{"name": "Move", "type": "Bool"}, {"name": "Glissade", "type": "Bool"},
                              {"name": "Brake", "type": "Trigger"}, {"name": "TakeOff", "type": "Trigger"}],
               "clips": [{"name": "Idle", "length": 1.0, "loop": True}, {"name": "Drive", "length": 0.4, "loop": True},
                         {"name": "Glissade", "length": 0.5, "loop": True}, {"name": "Brake", "length": 0.5},
                         {"name": "TakeOff", "length": 1.034}],
               "states": [{"name": "Idle", "clip": "Idle"}, {"name": "Drive", "clip": "Drive"},
                          {"name": "Glissade", "clip": "Glissade"}, {"name": "Brake", "clip": "Brake"},
                          {"name": "TakeOff", "clip": "TakeOff"}],
               "defaultState": "Idle",
               "transitions": [
                   {"from": "Any", "to": "Brake", "conditions": [{"parameter": "Brake", "mode": "If"}]},
                   {"from": "Any", "to": "TakeOff", "conditions": [{"parameter": "TakeOff", "mode": "If"}]},
                   {"from": "Idle", "to": "Drive", "conditions": [{"parameter": "Move", "mode": "If"}]},
                   {"from": "Drive", "to": "Glissade", "conditions": [{"parameter": "Glissade", "mode": "If"}]},
                   {"from": "Drive", "to": "Idle", "conditions": [{"parameter": "Move", "mode": "IfNot"}]},
                   {"from": "Brake", "to": "Idle", "hasExitTime": True, "exitTime": 1},
                   {"from": "TakeOff", "to": "Idle", "hasExitTime": True, "exitTime": 1}]}
    car_y = SURFACE + 1.3
    stop = (-20.0, car_y)
    car = node("CarManager", None, [{"type": "CarManager"}], [
        node("From", None, [straight((-48.0, car_y), stop, -3)]),
        node("To", None, [straight(stop, (48.0, car_y), -3)]),
        node("StartPoint", (-48.0, car_y, -3)),
        node("EndPoint", (stop[0], stop[1], -3)),
        node("Car", (-48.0, car_y, -3), None, [
            node("CarBody", None, [{"type": "Animator", "controller": car_ctl}, sprite("World/car")])],
            active=False)])

    def pt(name, x, y=WALK, z=Z_PATH):
        return node(name, (x, y, z))

    points = node("SpecialPoints", None, None, [
        node("Ant", None, None, [
            pt("AntStartPoint", -4.5), pt("AntSpecialStartPoint", hover[0], hover[1] - 1.1),
            pt("AntSpecialEndPoint", hover[0]), pt("SuperAntStartPoint", -17.0), pt("WainterAntPoint", 2.9),
            pt("WaiterAntBirthPoint", 6.0), pt("StoneHeapPoint", -2.6)]),
        node("Animal", None, None, [pt("AnimStartPoint", HALF_WIDTH), pt("AnimWaitPoint", 4.2),
                                    pt("AnimLeavePoint", -HALF_WIDTH)]),
        node("Map", None, None, [pt("Map_TopPos", 0, 56.0, 0), pt("Map_BottomPos", 0, plan.bottom, 0),
                                 pt("Map_LeftPos", -HALF_WIDTH, 30.0, 0), pt("Map_RightPos", HALF_WIDTH, 30.0, 0)]),
        node("Other", None, None, [pt("SnackPos", snack[0])])])

    stair = node("Stairways", None, None, stairways(plan))
    children = [node("MapModel", None, None, mapmodel)] + cover_nodes + [
        node("Paths", None, None, paths), node("AnimalPaths", None, None, animal_paths), stair,
        node("SnackPaths", None, None, snack_paths), ufo, car, points]
    comps = [{"type": "MapInfo", "MapId": m, "BranchId": b, "CaodiStoneGo": "MapModel/CaodiStone",
              "CaodiFullGo": "MapModel/CaodiFull"}]
    return node("Map_%d_%d" % (m, b), None, comps, children)


def assemble(name, value):
    """A nested dict of cover holders (e.g. "Houses" -> {"House_1": node}) as template nodes."""
    if isinstance(value, dict) and "name" not in value:
        return node(name, None, None, [assemble(k, v) for k, v in value.items()])
    return value


assert num and vec
