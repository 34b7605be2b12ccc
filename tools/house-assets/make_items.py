#!/usr/bin/env python3
"""Writes the house's item models, their use clips and animators, and the gift boxes into assets/.

    python3 tools/house-assets/make_items.py assets

The documents it writes are the shipped data; edit the tables here and run it again.
"""
import copy
import json
import os
import struct
import sys
import zlib

ROOT = sys.argv[1] if len(sys.argv) > 1 else "assets"


def write(rel, doc):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(dumps(doc) + "\n")


def compact(v):
    return json.dumps(v, ensure_ascii=False, separators=(", ", ": "))


def dump_node(n, pad):
    head = {k: v for k, v in n.items() if k != "children"}
    text = compact(head)
    if "children" not in n:
        return pad + text
    inner = ",\n".join(dump_node(c, pad + "  ") for c in n["children"])
    return pad + text[:-1] + ', "children": [\n' + inner + "\n" + pad + "]}"


def dumps(doc):
    """Documents with objects: one node per line; anything else on one line per top-level key."""
    if "objects" in doc:
        return '{"objects": [\n' + ",\n".join(dump_node(o, "  ") for o in doc["objects"]) + "\n]}"
    lines = ["  " + compact(k) + ": " + compact(v) for k, v in doc.items()]
    return "{\n" + ",\n".join(lines) + "\n}"


def r(x):
    return round(x, 4)


def mesh(prim, **kw):
    m = {"primitive": prim}
    m.update({k: (v if not isinstance(v, list) else [r(a) for a in v]) for k, v in kw.items()})
    return m


def node(name, prim=None, color=None, pos=None, rot=None, scale=None, children=None, comps=None, active=None, **kw):
    n = {"name": name}
    if active is not None:
        n["active"] = active
    if pos is not None:
        n["position"] = pos
    if rot is not None:
        n["rotation"] = rot
    if scale is not None:
        n["scale"] = scale
    c = []
    if prim:
        c.append({"type": "MeshRenderer", "mesh": mesh(prim, **kw), "color": color})
    if comps:
        c.extend(comps)
    if c:
        n["components"] = c
    if children:
        n["children"] = children
    return n


SIZE_KEYS = ("radius", "height", "width", "depth")


def scaled(n, k):
    """The node tree with every position and mesh size multiplied by k."""
    n = copy.deepcopy(n)
    if "position" in n:
        n["position"] = [r(v * k) for v in n["position"]]
    for c in n.get("components", []):
        m = c.get("mesh")
        if m:
            for key in SIZE_KEYS:
                if key in m:
                    m[key] = r(m[key] * k)
            if "size" in m:
                m["size"] = [r(v * k) for v in m["size"]]
        for key in ("center", "size"):
            if c["type"] in ("BoxCollider", "NavMeshObstacle") and key in c:
                c[key] = [r(v * k) for v in c[key]]
    n["children"] = [scaled(ch, k) for ch in n.get("children", [])]
    if not n["children"]:
        del n["children"]
    return n


def track(path, prop, keys, k=1.0):
    if prop == "position":
        keys = [[t, [r(a * k) for a in v]] for t, v in keys]
    return {"path": path, "property": prop, "keys": [[r(t), [r(a) for a in v]] for t, v in keys]}


SCALE = 3.0  # modelScaleCoefficient: items cats use are built at a third of their size in the house

# ---------------------------------------------------------------- the items (world units)

def bowl(name, body, inner, fill_name, fill_prim, fill_color, fill_kw, fill_pos, fill_scale=None, extra=None):
    kids = [node(fill_name, fill_prim, fill_color, pos=fill_pos, scale=fill_scale, **fill_kw)]
    kids.append(node("Rim", "cylinder", inner, pos=[0, 0.045, 0], radius=0.245, height=0.02))
    if extra:
        kids.extend(extra)
    return node("Body", "cylinder", body, pos=[0, 0.05, 0], radius=0.22, height=0.1, children=kids)


ITEMS = {}

ITEMS["WaterBowl_01"] = dict(id=214, eager=1, kind=2, body=bowl(
    "WaterBowl_01", "#5E9FD8", "#8CC0EC", "Water", "cylinder", "#C9EEFF", {"radius": 0.18, "height": 0.02},
    [0, 0.05, 0]),
    tracks=[("Body/Water", "scale", [[0, [1, 1, 1]], [0.5, [0.9, 1, 0.9]], [1.0, [0.8, 1, 0.8]], [1.5, [0.9, 1, 0.9]], [2.0, [1, 1, 1]]]),
            ("Body/Water", "position", [[0, [0, 0.05, 0]], [1.0, [0, 0.02, 0]], [2.0, [0, 0.05, 0]]])])

def foods(bowl_name, kibble_color, fish_color, meat_color):
    """The bowl's content: three foods, one shown at a time, each eaten piece by piece (its pieces are
    listed in eating order)."""
    ref = lambda path: {"ref": "%s/Body/Foods/%s" % (bowl_name, path)}
    menu = {
        "Kibble": [node("Piece_%d" % i, "sphere", kibble_color, pos=[x, y, z], radius=0.045)
                   for i, (x, y, z) in enumerate([(0.09, 0.07, 0.05), (-0.08, 0.07, 0.06), (0.06, 0.07, -0.08),
                                                  (-0.07, 0.07, -0.06), (0.0, 0.1, 0.0)])],
        "Fish": [node("Piece_0", "sphere", fish_color, pos=[0.1, 0.08, 0], scale=[1.2, 0.8, 0.8], radius=0.06),
                 node("Piece_1", "sphere", fish_color, pos=[0.0, 0.08, 0], scale=[1.4, 0.9, 0.9], radius=0.065),
                 node("Piece_2", "box", fish_color, pos=[-0.12, 0.08, 0], rot=[0, 0, 45], size=[0.07, 0.07, 0.03])],
        "Meat": [node("Piece_%d" % i, "box", meat_color, pos=[x, 0.075, z], rot=[0, a, 0], size=[0.08, 0.05, 0.08])
                 for i, (x, z, a) in enumerate([(0.07, 0.06, 10), (-0.07, 0.06, 35), (0.07, -0.07, 60),
                                                (-0.07, -0.06, 20)])],
    }
    # A meal lasts the eat clip from its eating moment to its end (about 1.3 s): the food goes in 1.1 s.
    kids = [node(name, children=pieces, comps=[{"type": "FoodItem", "eatTime": 1.1, "fragFadeTime": 0.2, "fragments": [
        ref("%s/Piece_%d" % (name, i)) for i in range(len(pieces))]}]) for name, pieces in menu.items()]
    return node("Foods", children=kids, comps=[{"type": "FoodController",
                                                "foods": [ref(name) for name in menu]}])


# The bowl's rim gives a little as the cat eats; the food itself goes piece by piece.
FOOD_TRACKS = [("Body/Rim", "scale", [[0, [1, 1, 1]], [0.5, [1.03, 1, 1.03]], [1.0, [1, 1, 1]], [1.5, [1.03, 1, 1.03]],
                                      [2.0, [1, 1, 1]]])]

ITEMS["FoodBowl_01"] = dict(id=215, eager=2, kind=2, body=bowl(
    "FoodBowl_01", "#E8956B", "#F4B896", "Base", "cylinder", "#D98A60", {"radius": 0.2, "height": 0.01}, [0, 0.05, 0],
    extra=[foods("FoodBowl_01", "#C98A4E", "#8FC4E8", "#D9736B")]), tracks=FOOD_TRACKS)

ITEMS["FoodBowl_02"] = dict(id=217, eager=2, kind=2, body=bowl(
    "FoodBowl_02", "#F29CBB", "#F8C3D6", "Base", "cylinder", "#E58AAB", {"radius": 0.2, "height": 0.01}, [0, 0.05, 0],
    extra=[node("Fish", "sphere", "#7FC4E8", pos=[0, 0.03, 0.23], scale=[1.8, 1, 0.4], radius=0.04),
           foods("FoodBowl_02", "#B07A48", "#F2A65A", "#C96A5E")]), tracks=FOOD_TRACKS)

ITEMS["WaterFountain"] = dict(id=216, eager=1, kind=2, body=node(
    "Body", "cylinder", "#6FC1BE", pos=[0, 0.12, 0], radius=0.26, height=0.24, children=[
        node("Basin", "cylinder", "#C9EEFF", pos=[0, 0.12, 0], radius=0.22, height=0.02),
        node("Spout", "cylinder", "#E8F6F5", pos=[0, 0.2, 0], radius=0.05, height=0.18, children=[
            node("Jet", "sphere", "#BDE8FF", pos=[0, 0.13, 0], radius=0.07)])]),
    tracks=[("Body/Spout/Jet", "position", [[0, [0, 0.13, 0]], [0.5, [0, 0.2, 0]], [1.0, [0, 0.13, 0]], [1.5, [0, 0.2, 0]], [2.0, [0, 0.13, 0]]]),
            ("Body/Spout/Jet", "scale", [[0, [1, 1, 1]], [0.5, [1.3, 0.8, 1.3]], [1.0, [1, 1, 1]], [1.5, [1.3, 0.8, 1.3]], [2.0, [1, 1, 1]]])])

def litter(body, sand, hood=None):
    kids = [node("Sand", "box", sand, pos=[0, 0.1, 0], size=[0.8, 0.04, 0.6])]
    kids.append(node("Scoop", "box", "#FFFFFF", pos=[0.3, 0.13, 0.2], rot=[0, 30, 0], size=[0.12, 0.02, 0.2]))
    if hood:
        kids.append(node("Hood", "box", hood, pos=[0, 0.3, -0.2], size=[0.9, 0.34, 0.3]))
    return node("Body", "box", body, pos=[0, 0.11, 0], size=[0.9, 0.22, 0.7], children=kids)

LITTER_TRACKS = [("Body/Sand", "position", [[0, [0, 0.1, 0]], [0.5, [0.03, 0.11, 0]], [1.0, [-0.03, 0.1, 0]], [1.5, [0.03, 0.11, 0]], [2.0, [0, 0.1, 0]]]),
                 ("Body/Scoop", "rotation", [[0, [0, 30, 0]], [1.0, [0, 60, 0]], [2.0, [0, 30, 0]]])]
ITEMS["LitterBox_01"] = dict(id=220, eager=3, kind=2, body=litter("#8ECDA0", "#F1DFA9"), tracks=LITTER_TRACKS)
ITEMS["LitterBox_02"] = dict(id=221, eager=3, kind=2, body=litter("#B4A3DA", "#EFE3B8", hood="#CBBFE6"), tracks=LITTER_TRACKS)

def donut(ring, cushion):
    return node("Body", "cylinder", ring, pos=[0, 0.09, 0], radius=0.48, height=0.18, children=[
        node("Cushion", "cylinder", cushion, pos=[0, 0.08, 0], radius=0.36, height=0.06),
        node("Pillow", "capsule", cushion, pos=[0, 0.12, -0.3], rot=[0, 0, 90], radius=0.08, height=0.5)])

BED_TRACKS = [("Body/Cushion", "scale", [[0, [1, 1, 1]], [0.6, [1.04, 0.5, 1.04]], [1.4, [1.04, 0.5, 1.04]], [2.0, [1, 1, 1]]])]
ITEMS["Bed_Donut_01"] = dict(id=201, eager=4, kind=2, body=donut("#F3A9C2", "#FFE1EC"), tracks=BED_TRACKS,
                            comps=[{"type": "Decorate_Texture", "decorateId": 401,
                                    "renderers": [{"ref": "Bed_Donut_01/Body"}, {"ref": "Bed_Donut_01/Body/Cushion"},
                                                  {"ref": "Bed_Donut_01/Body/Pillow"}],
                                    "matTextures": ["Bed_0", "Bed_1", "Bed_2"], "tiling": [2, 1]}])
ITEMS["Bed_Donut_02"] = dict(id=202, eager=4, kind=2, body=donut("#9FC0EE", "#E3EDFF"), tracks=BED_TRACKS)

ITEMS["Bed_Cave"] = dict(id=203, eager=4, kind=2, body=node(
    "Body", "cylinder", "#C79E78", pos=[0, 0.06, 0], radius=0.55, height=0.12, children=[
        node("Dome", "sphere", "#DDB892", pos=[0, 0.06, 0.04], scale=[1, 0.85, 1], radius=0.5),
        node("Door", "cylinder", "#5A3E2B", pos=[0, 0.2, -0.43], rot=[90, 0, 0], radius=0.2, height=0.12),
        node("Ear_L", "sphere", "#DDB892", pos=[-0.25, 0.46, 0.05], scale=[0.6, 1, 0.4], radius=0.12),
        node("Ear_R", "sphere", "#DDB892", pos=[0.25, 0.46, 0.05], scale=[0.6, 1, 0.4], radius=0.12)]),
    tracks=[("Body/Dome", "scale", [[0, [1, 0.85, 1]], [0.6, [1.05, 0.75, 1.05]], [1.4, [1.05, 0.75, 1.05]], [2.0, [1, 0.85, 1]]])])

# Bone-animated items: everything hangs from "Root", which stays put; the parts move under it.
ITEMS["BathTub"] = dict(id=210, eager=5, kind=1, body=node("Root", children=[
    node("Tub", "box", "#F7F7FB", pos=[0, 0.19, 0], size=[2.6, 0.38, 1.4], children=[
        node("Water", "box", "#BFE6FA", pos=[0, 0.14, 0], size=[2.4, 0.04, 1.2]),
        node("Bubbles", pos=[0, 0.18, 0], children=[
            node("B1", "sphere", "#FFFFFF", pos=[-0.6, 0, 0.1], radius=0.14),
            node("B2", "sphere", "#FFFFFF", pos=[-0.35, 0.02, -0.2], radius=0.1),
            node("B3", "sphere", "#FFFFFF", pos=[0.7, 0, 0.2], radius=0.12)]),
        node("Tap", "cylinder", "#D9C06A", pos=[1.1, 0.3, -0.55], radius=0.05, height=0.3)]),
    node("Foot1", "sphere", "#D9C06A", pos=[-1.1, 0.04, -0.55], radius=0.07),
    node("Foot2", "sphere", "#D9C06A", pos=[1.1, 0.04, -0.55], radius=0.07),
    node("Foot3", "sphere", "#D9C06A", pos=[-1.1, 0.04, 0.55], radius=0.07),
    node("Foot4", "sphere", "#D9C06A", pos=[1.1, 0.04, 0.55], radius=0.07)]),
    tracks=[("Root/Tub/Bubbles", "scale", [[0, [1, 1, 1]], [0.7, [1.4, 1.6, 1.4]], [1.4, [1.2, 1.3, 1.2]], [2.0, [1, 1, 1]]]),
            ("Root/Tub/Water", "position", [[0, [0, 0.14, 0]], [1.0, [0, 0.16, 0]], [2.0, [0, 0.14, 0]]])])

# While a cat bathes: water from the tap, foam over the tub, and a soap to rub it with (item units:
# the item is shown three times as large).
def particles(name, pos, rot=None, **fields):
    ps = {"type": "ParticleSystem", "playOnAwake": False}
    ps.update(fields)
    return node(name, pos=pos, rot=rot, comps=[ps])


ITEMS["BathTub"]["comps"] = [{"type": "TubEffect", "bubble": {"ref": "BathTub/TubBubbles"},
                              "waterFlow": {"ref": "BathTub/TubWater"}, "soap": {"ref": "BathTub/Soap"}}]
ITEMS["BathTub"]["children"] = [
    particles("TubWater", [0.37, 0.22, -0.18], rot=[90, 0, 0], duration=3.0, loop=False, startLifetime=[0.4, 0.6],
              startSpeed=[0.4, 0.6], startSize=[0.03, 0.05], startColor=[0.6, 0.85, 1.0, 0.9], rateOverTime=40,
              gravityModifier=0.3, shape="cone", coneAngle=8, shapeRadius=0.01),
    particles("TubBubbles", [0, 0.16, 0], duration=4.0, loop=False, startLifetime=[1.0, 1.6], startSpeed=[0.05, 0.12],
              startSize=[0.04, 0.09], startColor=[1, 1, 1, 0.95], rateOverTime=30, shape="sphere", shapeRadius=0.3,
              colorOverLifetime=True, colorOverLifetimeEnd=[1, 1, 1, 0]),
    node("Soap", pos=[0.3, 0.24, 0.22], comps=[{"type": "BoxCollider", "size": [0.09, 0.06, 0.06]},
                                               {"type": "SoapDrag", "bubble": {"ref": "BathTub/Soap/Foam"}}],
         children=[node("Bar", "box", "#FF9FC0", size=[0.07, 0.03, 0.045]),
                   node("Foam", children=[node("F1", "sphere", "#FFFFFF", pos=[0.01, 0.025, 0], radius=0.012),
                                          node("F2", "sphere", "#FFFFFF", pos=[-0.015, 0.022, 0.01], radius=0.009)])])]

ITEMS["Toy_Ball"] = dict(id=230, eager=6, toy=0, kind=1, body=node("Root", children=[
    node("Ball", "sphere", "#FF7A7A", pos=[0, 0.15, 0], radius=0.15, children=[
        node("Stripe", "cylinder", "#FFF1A8", rot=[0, 0, 90], radius=0.152, height=0.06)])]),
    tracks=[("Root/Ball", "position", [[0, [0, 0.15, 0]], [0.5, [0.25, 0.15, 0]], [1.0, [0, 0.15, 0]], [1.5, [-0.25, 0.15, 0]], [2.0, [0, 0.15, 0]]]),
            ("Root/Ball", "rotation", [[0, [0, 0, 0]], [0.5, [0, 0, -95]], [1.0, [0, 0, 0]], [1.5, [0, 0, 95]], [2.0, [0, 0, 0]]])])

ITEMS["Toy_ClawPost"] = dict(id=231, eager=6, toy=1, kind=1, body=node("Root", children=[
    node("Base", "box", "#C49D72", pos=[0, 0.03, 0], size=[0.5, 0.06, 0.5]),
    node("Post", "cylinder", "#EAD5A8", pos=[0, 0.5, 0], radius=0.08, height=0.9),
    node("Top", "box", "#C49D72", pos=[0, 0.97, 0], size=[0.44, 0.05, 0.44], children=[
        node("Dangle", pos=[0.18, -0.02, 0], children=[
            node("String", "cylinder", "#FFFFFF", pos=[0, -0.12, 0], radius=0.006, height=0.24),
            node("Mouse", "sphere", "#FFC93C", pos=[0, -0.27, 0], radius=0.05)])])]),
    tracks=[("Root/Top/Dangle", "rotation", [[0, [0, 0, 0]], [0.35, [0, 0, 0]], [0.8, [0, 0, 35]], [1.25, [0, 0, -30]], [1.7, [0, 0, 20]], [2.0, [0, 0, 0]]])])

ITEMS["Toy_Disk"] = dict(id=232, eager=6, toy=2, kind=1, body=node("Root", children=[
    node("Disk", "cylinder", "#79C5EF", pos=[0, 0.03, 0], radius=0.3, height=0.06, children=[
        node("Track", "cylinder", "#FFFFFF", pos=[0, 0.005, 0], radius=0.25, height=0.06),
        node("Hub", "cylinder", "#79C5EF", pos=[0, 0.01, 0], radius=0.18, height=0.06),
        node("Spinner", pos=[0, 0.04, 0], children=[
            node("Ball", "sphere", "#FF9EC4", pos=[0.215, 0, 0], radius=0.045)])])]),
    tracks=[("Root/Disk/Spinner", "rotation", [[0, [0, 0, 0]], [0.5, [0, 120, 0]], [1.0, [0, 240, 0]], [1.5, [0, 359, 0]], [2.0, [0, 359, 0]]])])

ITEMS["Toy_Vacuum"] = dict(id=233, eager=6, toy=3, kind=1, body=node("Root", children=[
    node("Robot", "cylinder", "#A3A3B5", pos=[0, 0.045, 0], radius=0.22, height=0.09, children=[
        node("Top", "cylinder", "#5B5B70", pos=[0, 0.05, 0], radius=0.16, height=0.02),
        node("Lamp", "sphere", "#7CFF8A", pos=[0, 0.06, 0.14], radius=0.03)])]),
    tracks=[("Root/Robot", "position", [[0, [0, 0.045, 0]], [0.5, [0.12, 0.045, 0.08]], [1.0, [0, 0.045, 0.14]], [1.5, [-0.12, 0.045, 0.08]], [2.0, [0, 0.045, 0]]]),
            ("Root/Robot", "rotation", [[0, [0, 0, 0]], [1.0, [0, 180, 0]], [2.0, [0, 359, 0]]])])

ITEMS["Toy_Box"] = dict(id=234, eager=6, toy=4, kind=2, body=node(
    "Body", "box", "#D7A465", pos=[0, 0.25, 0], size=[0.7, 0.5, 0.7], children=[
        node("Hole", "cylinder", "#5C3D22", pos=[0, -0.02, 0.351], rot=[90, 0, 0], radius=0.13, height=0.01),
        node("Tape", "box", "#F2D39B", pos=[0, 0.251, 0], size=[0.12, 0.005, 0.7]),
        node("Lid", pos=[0, 0.25, -0.35], children=[
            node("Flap", "box", "#E2B57A", pos=[0, 0.0, 0.175], size=[0.7, 0.02, 0.35])])]),
    tracks=[("Body/Lid", "rotation", [[0, [0, 0, 0]], [0.5, [-50, 0, 0]], [1.5, [-50, 0, 0]], [2.0, [0, 0, 0]]])])

def screen_node():
    """The tablet's screen, showing one of the six frames of its picture (Materials/TabletScreen)."""
    n = node("Screen", "box", "#FFFFFF", pos=[0, 0.016, 0], size=[0.44, 0.004, 0.3])
    renderer = n["components"][0]
    del renderer["color"]
    renderer["material"] = "Materials/TabletScreen"
    return n


TABLET_SCREEN = {"shader": "unlit", "scales": {"_MainTex": [0.325, 0.475]}}

ITEMS["Toy_Tablet"] = dict(id=235, eager=6, toy=5, kind=1, body=node("Root", comps=[
    # The screen steps through the frames of its picture while a cat plays.
    {"type": "TabletUVAnimation", "screen": {"ref": "Toy_Tablet/Root/Tablet/Screen"},
     "screenTexture": "TabletScreen"}], children=[
    node("Tablet", "box", "#34344A", pos=[0, 0.02, 0], size=[0.5, 0.03, 0.36], children=[
        screen_node(),
        node("Fish", "sphere", "#FF9A3C", pos=[-0.12, 0.02, 0], scale=[1.7, 0.3, 1], radius=0.035)])]),
    tracks=[("Root/Tablet/Fish", "position", [[0, [-0.12, 0.02, 0]], [0.5, [0.0, 0.02, 0.08]], [1.0, [0.12, 0.02, 0]], [1.5, [0.0, 0.02, -0.08]], [2.0, [-0.12, 0.02, 0]]])])

# Unscaled house objects (scale 1): the decoration sign, the sofa, the carpet, the plant.
FIXED = {}
FIXED["DecorateSign"] = dict(id=241, children=[
    node("Post", "cylinder", "#8B6A48", pos=[0, 0.55, 0], radius=0.04, height=1.1),
    node("Board", "box", "#FFF0C2", pos=[0, 1.0, 0.05], size=[0.7, 0.42, 0.05], children=[
        node("Frame", "box", "#E9A86B", pos=[0, 0, -0.01], size=[0.76, 0.48, 0.04]),
        node("Brush", "box", "#FF8FB1", pos=[-0.12, 0, 0.03], rot=[0, 0, 35], size=[0.36, 0.05, 0.02]),
        node("Paint", "sphere", "#7CC8F0", pos=[0.16, -0.04, 0.03], radius=0.07)])],
    comps=[{"type": "BoxCollider", "center": [0, 0.65, 0], "size": [0.8, 1.3, 0.4]}])
# The sofa has three looks, each its own model (decoration 403).
FIXED["Sofa"] = dict(id=250, children=[
    node("Look_0", children=[
        node("Base", "box", "#E2846F", pos=[0, 0.22, 0], size=[1.6, 0.3, 0.8], children=[
            node("Seat_L", "box", "#F1B3A2", pos=[-0.38, 0.2, 0.05], size=[0.74, 0.12, 0.66]),
            node("Seat_R", "box", "#F1B3A2", pos=[0.38, 0.2, 0.05], size=[0.74, 0.12, 0.66])]),
        node("Back", "box", "#E2846F", pos=[0, 0.62, -0.32], size=[1.6, 0.55, 0.18]),
        node("Arm_L", "box", "#D9735E", pos=[-0.85, 0.42, 0], size=[0.16, 0.42, 0.8]),
        node("Arm_R", "box", "#D9735E", pos=[0.85, 0.42, 0], size=[0.16, 0.42, 0.8]),
        node("Pillow", "box", "#FFE29A", pos=[0.45, 0.6, -0.18], rot=[-15, 10, 0], size=[0.34, 0.3, 0.1])]),
    node("Look_1", active=False, children=[
        node("Base", "capsule", "#8FC7A4", pos=[0, 0.25, 0], rot=[0, 0, 90], scale=[1, 1, 1.6], radius=0.28, height=1.7),
        node("Back", "capsule", "#7DB893", pos=[0, 0.6, -0.3], rot=[0, 0, 90], scale=[1, 1, 0.6], radius=0.25, height=1.6),
        node("Cushion_L", "sphere", "#FFF1C9", pos=[-0.45, 0.55, -0.1], scale=[1, 0.9, 0.5], radius=0.2),
        node("Cushion_R", "sphere", "#F6B8C8", pos=[0.45, 0.55, -0.1], scale=[1, 0.9, 0.5], radius=0.2)]),
    node("Look_2", active=False, children=[
        node("Seat", "box", "#9AA7E8", pos=[0, 0.3, 0], size=[1.7, 0.18, 0.8]),
        node("Back", "box", "#8190DA", pos=[0, 0.7, -0.36], size=[1.7, 0.6, 0.1]),
        node("Leg_1", "cylinder", "#5B4A3A", pos=[-0.75, 0.1, 0.3], radius=0.04, height=0.2),
        node("Leg_2", "cylinder", "#5B4A3A", pos=[0.75, 0.1, 0.3], radius=0.04, height=0.2),
        node("Leg_3", "cylinder", "#5B4A3A", pos=[-0.75, 0.1, -0.3], radius=0.04, height=0.2),
        node("Leg_4", "cylinder", "#5B4A3A", pos=[0.75, 0.1, -0.3], radius=0.04, height=0.2),
        node("Pillow_1", "box", "#FFD36E", pos=[-0.5, 0.52, -0.22], rot=[-15, -10, 0], size=[0.32, 0.3, 0.1]),
        node("Pillow_2", "box", "#FF9FB4", pos=[0.5, 0.52, -0.22], rot=[-15, 10, 0], size=[0.32, 0.3, 0.1])])],
    comps=[{"type": "NavMeshObstacle", "center": [0, 0.4, 0], "size": [1.8, 0.8, 0.9]},
           {"type": "Decorate_Model", "decorateId": 403, "items": [{"ref": "Sofa/Look_%d" % i} for i in range(3)]}])
# The carpet's looks 0 and 1 are pictures on the round rug, look 2 the square rug (decoration 404).
FIXED["Carpet"] = dict(id=251, children=[
    node("Round", children=[
        node("Rug", "cylinder", "#E7BFDD", pos=[0, 0.005, 0], scale=[1, 1, 0.65], radius=1.3, height=0.01),
        node("Ring", "cylinder", "#F6DDEF", pos=[0, 0.008, 0], scale=[1, 1, 0.65], radius=1.0, height=0.01),
        node("Heart", "cylinder", "#EAA8CF", pos=[0, 0.011, 0], scale=[1, 1, 0.65], radius=0.45, height=0.01)]),
    node("Square", active=False, children=[
        node("Rug", "box", "#8FC1E8", pos=[0, 0.006, 0], size=[2.4, 0.012, 1.5]),
        node("Border", "box", "#FFFFFF", pos=[0, 0.004, 0], size=[2.6, 0.008, 1.7])] +
        [node("Fringe_%d" % i, "box", "#FFFFFF", pos=[-1.2 + i * 0.2, 0.004, s * 0.9], size=[0.05, 0.006, 0.16])
         for i in range(13) for s in (-1, 1)])],
    comps=[{"type": "Decorate_Carpet", "decorateId": 404, "renderers": [{"ref": "Carpet/Round/Rug"}],
            "matTextures": ["Carpet_0", "Carpet_1"], "carpet0": {"ref": "Carpet/Round"},
            "carpet1": {"ref": "Carpet/Square"}, "carpet1Index": 2, "tiling": [2, 2]}])
FIXED["Plant"] = dict(id=252, children=[
    node("Pot", "cylinder", "#D27A58", pos=[0, 0.18, 0], radius=0.22, height=0.36, children=[
        node("Soil", "cylinder", "#6B4A32", pos=[0, 0.17, 0], radius=0.19, height=0.02)]),
    node("Stem", "cylinder", "#5E9E4E", pos=[0, 0.55, 0], radius=0.03, height=0.5),
    node("Leaves", "sphere", "#67B862", pos=[0, 0.9, 0], scale=[1, 1.15, 1], radius=0.32),
    node("Leaf_L", "sphere", "#7CC86F", pos=[-0.22, 0.72, 0.05], radius=0.18),
    node("Leaf_R", "sphere", "#56A453", pos=[0.22, 0.78, -0.02], radius=0.2)],
    comps=[{"type": "NavMeshObstacle", "center": [0, 0.6, 0], "size": [0.5, 1.2, 0.5]}])


def main():
    for name, it in ITEMS.items():
        base = {"type": "ItemBase", "itemForEager": it["eager"], "toyType": it.get("toy", 0), "umengId": 0}
        anim = {"type": "Animator", "controller": "Animators/Item_%s" % name}
        root = {"name": name, "components": [base, anim] + it.get("comps", []),
                "children": [scaled(it["body"], 1.0 / SCALE)] + it.get("children", [])}
        write("InteractableItem/%s.json" % name, {"objects": [root]})
        write("Animators/Item_%s.json" % name,
              {"defaultState": "Use", "states": [{"name": "Use", "clip": "Item_%s_Use" % name}]})
        tracks = [track(p, prop, keys, 1.0 / SCALE) for p, prop, keys in it["tracks"]]
        write("Clips/Item_%s_Use.json" % name, {"length": 2.0, "frameRate": 30, "loop": False, "tracks": tracks})
    for name, it in FIXED.items():
        comps = [{"type": "ItemBase", "itemForEager": 0, "toyType": 0, "umengId": 0}] + it.get("comps", [])
        write("InteractableItem/%s.json" % name, {"objects": [{"name": name, "components": comps, "children": it["children"]}]})
    write("Materials/TabletScreen.json", TABLET_SCREEN)
    gift_boxes()


# ---------------------------------------------------------------- gift boxes

GIFTS = {
    "GiftBox_Normal": ("#FFFFFF", "#FFE37A", "ribbon"),
    "GiftBox_Coin": ("#FFFFFF", "#FFFFFF", "coin"),
    "GiftBox_Christmas": ("#FFFFFF", "#F4F4F4", "star"),
}


def gift_boxes():
    for name, (box, ribbon, topper) in GIFTS.items():
        top = {"ribbon": node("Bow", "sphere", ribbon, pos=[0, 0.07, 0], scale=[1.6, 0.6, 0.8], radius=0.09),
               "coin": node("Coin", "cylinder", "#FFD34A", pos=[0, 0.1, 0], rot=[90, 0, 0], radius=0.1, height=0.03),
               "star": node("Star", "box", "#FFD34A", pos=[0, 0.1, 0], rot=[0, 0, 45], size=[0.12, 0.12, 0.04])}[topper]
        doc = {"objects": [{"name": name, "components": [
            {"type": "BoxCollider", "center": [0, 0.22, 0], "size": [0.5, 0.5, 0.5]},
            {"type": "Animator", "controller": "Animators/GiftBox"}],
            "children": [node("Shaker", children=[
                node("Box", "box", box, pos=[0, 0.16, 0], size=[0.42, 0.32, 0.42], children=[
                    node("RibbonX", "box", ribbon, size=[0.43, 0.325, 0.08]),
                    node("RibbonZ", "box", ribbon, size=[0.08, 0.325, 0.43])]),
                node("Lid", pos=[0, 0.32, 0], children=[
                    node("LidBox", "box", box, pos=[0, 0.03, 0], size=[0.48, 0.07, 0.48], children=[
                        node("LidRibbonX", "box", ribbon, size=[0.49, 0.075, 0.08]),
                        node("LidRibbonZ", "box", ribbon, size=[0.08, 0.075, 0.49]), top])])])]}]}
        write("GiftBox/%s.json" % name, doc)
    write("Animators/GiftBox.json", {
        "defaultState": "Idle",
        "states": [{"name": "Idle", "clip": "GiftBox_Idle"}, {"name": "Shake", "clip": "GiftBox_Shake", "next": "Idle"},
                   {"name": "Open", "clip": "GiftBox_Open"}],
        "transitions": [{"from": "*", "trigger": "Shake", "to": "Shake"}, {"from": "*", "trigger": "Open", "to": "Open"}]})
    write("Clips/GiftBox_Idle.json", {"length": 1.0, "frameRate": 30, "loop": True, "tracks": []})
    write("Clips/GiftBox_Shake.json", {"length": 0.6, "frameRate": 30, "loop": False, "tracks": [
        track("Shaker", "rotation", [[0, [0, 0, 0]], [0.1, [0, 0, 10]], [0.2, [0, 0, -10]], [0.3, [0, 0, 8]],
                                     [0.4, [0, 0, -6]], [0.5, [0, 0, 3]], [0.6, [0, 0, 0]]])]})
    write("Clips/GiftBox_Open.json", {"length": 0.5, "frameRate": 30, "loop": False, "tracks": [
        track("Shaker/Lid", "position", [[0, [0, 0.32, 0]], [0.25, [0, 0.6, 0]], [0.5, [0.1, 0.7, 0]]]),
        track("Shaker/Lid", "rotation", [[0, [0, 0, 0]], [0.5, [0, 0, -40]]])]})
    for tex, rgb in {"GiftBoxTex_Red": (236, 92, 104), "GiftBoxTex_Gold": (244, 190, 66),
                     "GiftBoxTex_Green": (88, 176, 110)}.items():
        png(os.path.join(ROOT, "GiftBox", tex + ".png"), 32, rgb)


def png(path, n, rgb):
    """A square of `rgb` with lighter polka dots."""
    light = tuple(min(255, c + 60) for c in rgb)
    rows = b""
    for y in range(n):
        row = b"\x00"
        for x in range(n):
            dot = ((x % 16) - 8) ** 2 + ((y % 16) - 8) ** 2 < 10 if (x // 16 + y // 16) % 2 == 0 else \
                ((x % 16) - 8) ** 2 + ((y % 16) - 8) ** 2 < 4
            row += bytes(light if dot else rgb) + b"\xff"
        rows += row
    def chunk(kind, data):
        c = struct.pack(">I", len(data)) + kind + data
        return c + struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", n, n, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)


if __name__ == "__main__":
    main()
