#!/usr/bin/env python3
"""Writes assets/Scenes/Home.json: the house along the x axis, garden and beach at the low-x end.

    python3 tools/house-assets/make_home.py assets
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_items as items  # noqa: E402  (the node helpers and the writer)
import click_objects as clicks  # noqa: E402  (the tap objects)

items.ROOT = sys.argv[1] if len(sys.argv) > 1 else "assets"
node, write = items.node, items.write

WALL_H = 3.0
BACK_Z = -3.55
FRONT_Z = 3.0

ROOMS = [  # name, x from, x to, floor colour, wall colour, skirting colour
    ("Bedroom", -6.7, -1.6, "#C99B6B", "#F6E3C4", "#E0B98A"),
    ("LivingRoom", -1.6, 3.2, "#D9B98B", "#EAD6EC", "#C7A9CF"),
    ("Kitchen", 3.2, 6.6, "#C4AD93", "#D3EAD6", "#A9CFB0"),
    ("Bathroom", 6.6, 10.4, "#BFD9DE", "#D5E6F4", "#A8C6E0"),
]


def box(name, color, center, size, rot=None, children=None, comps=None):
    return node(name, "box", color, pos=[round(c, 3) for c in center], rot=rot, size=[round(s, 3) for s in size],
                children=children, comps=comps)


GODRAY_MASK_LAYER = 20  # seen only by the light-shaft mask camera


def window(name, x, y, w, h, opens=False, sunlit=False):
    """A window on the back wall; one that `opens` has two glass wings a tap swings open. Sunlight
    shines in through a `sunlit` one: a bright patch inside its frame, hidden from the main camera,
    is what the light-shaft mask camera sees."""
    z = BACK_Z + 0.07
    kids = [box("Frame", "#FFFFFF", [0, 0, 0], [w + 0.16, h + 0.16, 0.06]),
            box("Glass", "#A9DDF5", [0, 0, 0.035], [w, h, 0.02]),
            box("Cloud", "#F4FBFF", [-w * 0.2, h * 0.15, 0.05], [w * 0.3, h * 0.14, 0.01])]
    comps = None
    if opens:
        wings, comps = clicks.window_wings(name, w, h)
        kids += wings
    else:
        kids += [box("BarV", "#FFFFFF", [0, 0, 0.05], [0.05, h, 0.02]),
                 box("BarH", "#FFFFFF", [0, 0, 0.05], [w, 0.05, 0.02])]
    kids += [box("Sill", "#F2F2F2", [0, -h / 2 - 0.1, 0.1], [w + 0.3, 0.06, 0.22]),
             box("Curtain_L", "#F7B9C8", [-w / 2 - 0.12, 0, 0.1], [0.2, h + 0.2, 0.04]),
             box("Curtain_R", "#F7B9C8", [w / 2 + 0.12, 0, 0.1], [0.2, h + 0.2, 0.04]),
             node("Valance", pos=[0, h / 2 + 0.12, 0.13], active=False, children=[
                 box("Pelmet", "#F7B9C8", [0, 0, 0], [w + 0.6, 0.16, 0.05]),
                 node("Bow_L", "sphere", "#FFFFFF", pos=[-w / 2 - 0.12, -h * 0.35, 0.0], radius=0.07),
                 node("Bow_R", "sphere", "#FFFFFF", pos=[w / 2 + 0.12, -h * 0.35, 0.0], radius=0.07)])]
    if sunlit:
        patch = box("SunPatch", "#E6D3A8", [0, 0, 0], [w, h, 0.02])
        patch["layer"] = GODRAY_MASK_LAYER
        patch["components"][0]["shader"] = "unlit"
        kids.append(patch)
    return node(name, pos=[x, y, z], children=kids, comps=comps)


def picture(name, x, y, w, h, frame, art, dot):
    return node(name, pos=[x, y, BACK_Z + 0.07], children=[
        box("Frame", frame, [0, 0, 0], [w + 0.1, h + 0.1, 0.04]),
        box("Art", art, [0, 0, 0.025], [w, h, 0.01]),
        node("Sun", "sphere", dot, pos=[w * 0.2, h * 0.15, 0.035], scale=[1, 1, 0.2], radius=min(w, h) * 0.18),
        box("Hill", "#8CCB7A", [-w * 0.1, -h * 0.3, 0.035], [w * 0.8, h * 0.25, 0.01])])


def room(name, x0, x1, floor, wall, skirt):
    cx, w = (x0 + x1) / 2, x1 - x0
    depth = FRONT_Z - BACK_Z
    kids = [
        box("Floor", floor, [cx, -0.05, (FRONT_Z + BACK_Z) / 2], [w, 0.1, depth]),
        box("FloorEdge", "#A88058", [cx, -0.12, FRONT_Z - 0.05], [w, 0.14, 0.1]),
        box("BackWall", wall, [cx, WALL_H / 2, BACK_Z], [w, WALL_H, 0.1]),
        box("Skirting", skirt, [cx, 0.08, BACK_Z + 0.06], [w, 0.16, 0.03]),
        box("Cornice", "#FFFFFF", [cx, WALL_H - 0.06, BACK_Z + 0.07], [w, 0.12, 0.05]),
    ]
    return node(name, children=kids)


def flat(n):
    """Drawn in its own colour, unlit: the side walls face away from the light."""
    for c in n.get("components", []):
        if c["type"] == "MeshRenderer":
            c["shader"] = "unlit"
    return n


def divider(name, x):
    return node(name, children=[
        box("Wall", "#FFF8EE", [x, WALL_H / 2, BACK_Z + 0.35], [0.16, WALL_H, 0.62],
            comps=[{"type": "NavMeshObstacle", "size": [1, 1, 1]}]),
        box("Trim", "#E7D2B8", [x, WALL_H / 2, BACK_Z + 0.67], [0.2, WALL_H, 0.04])])


def house():
    kids = [room(*r) for r in ROOMS]
    kids[-1]["children"] += [
        box("Tile%d" % i, "#E6F1F4", [6.6 + 0.45 + i * 0.9, 0.002, -1.2 + (i % 2) * 0.9], [0.8, 0.004, 0.8])
        for i in range(4)]
    kids += [divider("Divider_1", -1.6), divider("Divider_2", 3.2), divider("Divider_3", 6.6)]
    # outer side walls, open towards the camera
    # Each wall's cap stands a centimetre proud of the wall's top and front end: faces in one plane
    # flicker as the camera moves.
    kids.append(flat(box("LeftWall", "#E6D0AE", [-6.75, WALL_H / 2, -1.8], [0.12, WALL_H, 3.6])))
    kids.append(box("LeftWallTop", "#FFFFFF", [-6.75, WALL_H - 0.05, -1.795], [0.18, 0.12, 3.63]))
    kids.append(flat(box("RightWall", "#BCD2E6", [10.45, WALL_H / 2, -1.8], [0.12, WALL_H, 3.6])))
    kids.append(box("RightWallTop", "#FFFFFF", [10.45, WALL_H - 0.05, -1.795], [0.18, 0.12, 3.63]))
    kids += [window("Window_Bedroom", -4.3, 1.75, 1.3, 1.0), window("Window_Living", 0.1, 1.8, 1.5, 1.1, opens=True, sunlit=True),
             window("Window_Kitchen", 4.9, 1.8, 1.2, 1.0), window("Window_Bath", 8.8, 1.95, 0.9, 0.8)]
    kids += [clicks.photo(-2.3, 1.9, BACK_Z + 0.07),
             picture("Picture_2", 6.0, 1.6, 0.45, 0.6, "#8FB8D8", "#FDF1D6", "#FF9F7A"),
             picture("Picture_3", 1.7, 1.95, 0.4, 0.3, "#E29AB6", "#E8F6E0", "#FFB347")]
    kids.append(cabinet())
    kids += [clicks.book(-3.35, 1.4, -3.3), clicks.wardrobe(-5.8, -3.15), clicks.glass(5.15, 0.935, -3.12)]
    kids += kitchen() + bathroom() + bedroom()
    kids.append(lamp(-1.0, 2.4))
    kids.append(lamp(5.0, 2.4))
    kids += wall_ornaments() + decorations()
    return node("House", children=kids)


WINDOWS = ["Window_Bedroom", "Window_Living", "Window_Kitchen", "Window_Bath"]


def wall_ornaments():
    """One set of ornaments per wallpaper look (look 0 has none)."""
    flags = [box("Flag_%d" % i, ["#FF8FA3", "#FFD45C", "#7CC8F0", "#9ED8A8"][i % 4], [-6.2 + i * 0.8, 2.72, BACK_Z + 0.08],
                 [0.3, 0.3, 0.02], rot=[0, 0, 45]) for i in range(21)]
    stars = [node("Star_%d" % i, "sphere", "#FFE07A", pos=[-5.5 + i * 1.6, 2.45 - 0.2 * (i % 2), BACK_Z + 0.1], radius=0.09)
             for i in range(10)]
    leaves = [node("Leaf_%d" % i, "sphere", "#7CC86F", pos=[-6.3 + i * 0.55, 2.8 - 0.08 * (i % 2), BACK_Z + 0.1],
                   scale=[1.4, 0.7, 0.4], radius=0.12) for i in range(31)]
    return [node("WallLook_0"), node("WallLook_1", active=False, children=flags),
            node("WallLook_2", active=False, children=stars), node("WallLook_3", active=False, children=leaves)]


def decorations():
    """The house's own decoratable things; the label of each floats over the node's position."""
    rooms = [r[0] for r in ROOMS]
    ref = lambda path: {"ref": "House/" + path}
    return [
        node("WallDecoration", pos=[-0.8, 2.3, BACK_Z + 0.1], comps=[{
            "type": "Decorate_Wall", "decorateId": 407, "items": [ref("WallLook_%d" % i) for i in range(4)],
            "renderers": [ref(r + "/BackWall") for r in rooms], "wallTextures": ["Wall_%d" % i for i in range(4)],
            "tiling": [3, 2]}]),
        node("FloorDecoration", pos=[-3.6, 0.0, 1.6], comps=[{
            "type": "Decorate_Texture", "decorateId": 408, "renderers": [ref(r + "/Floor") for r in rooms],
            "matTextures": ["Floor_%d" % i for i in range(3)], "tiling": [2, 3]}]),
        node("CurtainDecoration", pos=[-4.3, 1.75, BACK_Z + 0.2], comps=[{
            "type": "Decorate_dress", "decorateId": 409,
            "renderers": [ref("%s/Curtain_%s" % (w, side)) for w in WINDOWS for side in "LR"],
            "matTextures": ["Curtain_%d" % i for i in range(3)], "dress": [ref(w + "/Valance") for w in WINDOWS],
            "tiling": [1, 3]}]),
        node("CabinetDecoration", pos=[2.4, 0.9, -2.94], comps=[{
            "type": "Decorate_Texture", "decorateId": 410,
            "renderers": [ref("Cabinet/Body"), ref("Cabinet/Drawer_1"), ref("Cabinet/Drawer_2")],
            "matTextures": ["Cabinet_%d" % i for i in range(3)], "tiling": [1, 1]}]),
    ]


def dress_room():
    """The dress room, far below the house: a round stage with the model cat on its turntable, its own
    camera and light. Hidden until dress-up opens."""
    room = node("DressRoom", pos=[0, -60, 0], active=False, children=[
        node("DressCamera", pos=[-1.35, 1.15, 6.3], rot=[8, 180, 0], comps=[
            {"type": "Camera", "fieldOfView": 34, "nearClipPlane": 0.2, "farClipPlane": 60, "backgroundColor": "#F6D9E8",
             "depth": 1}]),
        box("Backdrop", "#FBE7F0", [0, 2.5, -3.5], [16, 8, 0.1]),
        node("Stage", "cylinder", "#FFFFFF", pos=[0, 0.05, 0], radius=1.6, height=0.1),
        node("StageRim", "cylinder", "#F7B9C8", pos=[0, 0.0, 0], radius=1.75, height=0.08),
        node("Floor", "box", "#EFD3E3", pos=[0, -0.06, 0], size=[16, 0.1, 12]),
        node("Wardrobe", pos=[2.6, 0, -2.6], children=[
            box("Body", "#C98B5A", [0, 1.2, 0], [1.4, 2.4, 0.6]),
            box("Door_L", "#D9A070", [-0.35, 1.2, 0.31], [0.66, 2.2, 0.02]),
            box("Door_R", "#D9A070", [0.35, 1.2, 0.31], [0.66, 2.2, 0.02])]),
        # The cat faces the camera when the turntable stands at its starting 200 degrees.
        node("CatTsf", pos=[0, 0.1, 0], children=[{"prefab": "CatPrefabs/Kitten", "rotation": [0, 160, 0]}]),
    ])
    return node("DressManager", comps=[{"type": "DressManager", "dressObj": {"ref": "DressManager/DressRoom"},
                                        "catTsf": {"ref": "DressManager/DressRoom/CatTsf"},
                                        "catSkinController": {"ref": "DressManager/DressRoom/CatTsf/Cat"}}],
                children=[room])


def cabinet():
    # The cabinet a cat jumps on: floor point (2.4, 0, -1.06) before it, top (2.4, 0.89, -2.94).
    return node("Cabinet", pos=[2.4, 0, -2.94], comps=[{"type": "NavMeshObstacle", "center": [0, 0.45, 0], "size": [1.2, 0.9, 1.0]}] + clicks.cabinet_click(),
                children=[
                    box("Body", "#B98A5E", [0, 0.43, 0], [1.2, 0.86, 0.95]),
                    box("Top", "#D4A878", [0, 0.875, 0.01], [1.28, 0.03, 1.0]),
                    box("Drawer_1", "#CFA071", [0, 0.64, 0.48], [1.08, 0.3, 0.02]),
                    box("Drawer_2", "#CFA071", [0, 0.26, 0.48], [1.08, 0.36, 0.02]),
                    node("Knob_1", "sphere", "#F2D27A", pos=[0, 0.64, 0.5], radius=0.035),
                    node("Knob_2", "sphere", "#F2D27A", pos=[0, 0.26, 0.5], radius=0.035),
                    node("Vase", "cylinder", "#7FB7E0", pos=[-0.4, 1.0, 0], radius=0.07, height=0.2),
                    node("Flower", "sphere", "#FF8FA3", pos=[-0.4, 1.15, 0], radius=0.08),
                    box("Book_1", "#E86A6A", [0.35, 0.98, -0.1], [0.06, 0.18, 0.24]),
                    box("Book_2", "#6AA6E8", [0.43, 0.97, -0.1], [0.06, 0.16, 0.24])])


def kitchen():
    return [node("KitchenCounter", pos=[5.6, 0, -3.2], children=[
        box("Counter", "#F5F0E6", [0, 0.45, 0], [1.5, 0.9, 0.6]),
        box("Worktop", "#8E9AA6", [0, 0.915, 0], [1.6, 0.04, 0.66]),
        box("Door_1", "#A9CFB0", [-0.37, 0.45, 0.305], [0.68, 0.76, 0.02]),
        box("Door_2", "#A9CFB0", [0.37, 0.45, 0.305], [0.68, 0.76, 0.02]),
        node("Kettle", "sphere", "#FF9C6E", pos=[0.4, 1.02, 0], scale=[1, 0.8, 1], radius=0.1),
        box("Shelf", "#D9B98B", [0, 1.8, 0.05], [1.4, 0.04, 0.3]),
        node("Jar_1", "cylinder", "#FFD36E", pos=[-0.4, 1.92, 0.05], radius=0.07, height=0.2),
        node("Jar_2", "cylinder", "#9ED8A8", pos=[-0.15, 1.9, 0.05], radius=0.06, height=0.16),
        node("Cup", "cylinder", "#F29CBB", pos=[0.3, 1.87, 0.05], radius=0.05, height=0.1)],
        comps=[{"type": "NavMeshObstacle", "center": [0, 0.45, 0], "size": [1.6, 0.9, 0.7]}])]


def bathroom():
    return [node("Mirror", pos=[7.66, 1.7, BACK_Z + 0.07], children=[
        node("Frame", "cylinder", "#F2D27A", rot=[90, 0, 0], scale=[1, 1, 1.3], radius=0.42, height=0.04),
        node("Glass", "cylinder", "#DDF2FA", pos=[0, 0, 0.02], rot=[90, 0, 0], scale=[1, 1, 1.3], radius=0.36, height=0.02)]),
        node("Towel", pos=[9.6, 1.2, BACK_Z + 0.1], children=[
            box("Rail", "#D9C06A", [0, 0.3, 0], [0.7, 0.04, 0.04]),
            box("Cloth", "#F6A6B6", [0, 0.0, 0.03], [0.5, 0.6, 0.03]),
            box("Stripe", "#FFFFFF", [0, -0.15, 0.05], [0.5, 0.06, 0.01])])]


def bedroom():
    wood, inside = "#A8784D", "#D7AE80"
    return [node("Bookshelf", pos=[-3.6, 0, -3.3], children=[
        box("Back", inside, [0, 0.7, -0.16], [0.9, 1.4, 0.03]),
        box("Side_L", wood, [-0.43, 0.7, 0], [0.04, 1.4, 0.35]),
        box("Side_R", wood, [0.43, 0.7, 0], [0.04, 1.4, 0.35]),
        box("Top", wood, [0, 1.38, 0], [0.9, 0.04, 0.35]),
        box("Bottom", wood, [0, 0.02, 0], [0.9, 0.04, 0.35]),
        box("Shelf_1", wood, [0, 0.48, 0], [0.82, 0.03, 0.33]),
        box("Shelf_2", wood, [0, 0.95, 0], [0.82, 0.03, 0.33]),
        box("Book_a", "#7AB6E8", [-0.3, 0.62, 0], [0.08, 0.24, 0.24]),
        box("Book_b", "#F28C8C", [-0.2, 0.6, 0], [0.08, 0.2, 0.24]),
        box("Book_c", "#9ED8A8", [-0.11, 0.61, 0], [0.07, 0.22, 0.24]),
        box("Book_d", "#FFD36E", [0.2, 1.08, 0], [0.08, 0.22, 0.24]),
        box("Book_e", "#C69CF2", [0.3, 1.06, 0], [0.08, 0.18, 0.24], rot=[0, 0, -12]),
        node("Yarn", "sphere", "#F29CBB", pos=[0.22, 0.57, 0.02], radius=0.08),
        node("Globe", "sphere", "#7CC8F0", pos=[-0.2, 1.12, 0.02], radius=0.12)],
        comps=[{"type": "NavMeshObstacle", "center": [0, 0.7, 0], "size": [0.9, 1.4, 0.4]}])]


def lamp(x, y):
    return node("Lamp_%g" % x, pos=[x, y, -1.2], children=[
        node("Cord", "cylinder", "#777777", pos=[0, 0.35, 0], radius=0.01, height=0.7),
        node("Shade", "cylinder", "#FFE7A3", scale=[1, 0.6, 1], radius=0.22, height=0.3),
        node("Bulb", "sphere", "#FFFBE0", pos=[0, -0.1, 0], radius=0.08)])


def garden():
    kids = [box("Lawn", "#8CC86B", [-11.5, -0.06, -2.0], [9.6, 0.1, 14.0]),
            box("LawnRight", "#8CC86B", [15.0, -0.06, -2.0], [9.0, 0.1, 14.0]),
            box("Backyard", "#84C064", [1.8, -0.07, -9.0], [17.5, 0.1, 11.0]),
            box("FrontLawn", "#93CD72", [1.8, -0.09, 7.0], [17.5, 0.1, 8.0])]
    for i, (x, z, s) in enumerate([(-8.6, -2.4, 1.0), (-11.8, -3.6, 1.3), (-14.6, -1.6, 0.9), (-9.8, 1.4, 0.7),
                                    (12.0, -2.8, 1.1), (14.5, -0.5, 0.9), (-4.0, -6.0, 1.4), (4.0, -6.5, 1.6)]):
        kids.append(node("Tree_%d" % i, pos=[x, 0, z], scale=[s, s, s], children=[
            node("Trunk", "cylinder", "#8B5E3C", pos=[0, 0.6, 0], radius=0.12, height=1.2),
            node("Crown", "sphere", "#5DAE58", pos=[0, 1.5, 0], radius=0.62),
            node("Crown_2", "sphere", "#6DBE63", pos=[0.3, 1.85, 0.1], radius=0.4)]))
    colors = ["#FF8FA3", "#FFD45C", "#C69CF2", "#FFFFFF", "#FF9F6E"]
    for i, (x, z) in enumerate([(-7.6, 0.6), (-8.0, 1.8), (-10.6, 0.2), (-12.4, 1.6), (-13.4, -0.2),
                                (-7.4, -1.0), (-9.2, -1.2), (-11.0, 2.4), (11.4, 1.0), (12.8, 2.0)]):
        kids.append(node("Flower_%d" % i, pos=[x, 0, z], children=[
            node("Stem", "cylinder", "#4E9A45", pos=[0, 0.12, 0], radius=0.015, height=0.24),
            node("Bloom", "sphere", colors[i % len(colors)], pos=[0, 0.26, 0], radius=0.07)]))
    for i in range(7):
        kids.append(node("Stone_%d" % i, "cylinder", "#D8D3C8", pos=[-7.4 - i * 1.05, 0.0, 0.9 + (i % 2) * 0.25],
                         scale=[1, 1, 0.7], radius=0.28, height=0.04))
    for i in range(9):
        kids.append(box("Picket_%d" % i, "#FFFFFF", [-7.6 - i * 0.9, 0.4, -4.6], [0.12, 0.8, 0.06]))
    kids.append(box("FenceRail", "#FFFFFF", [-11.2, 0.55, -4.62], [8.0, 0.08, 0.04]))
    kids.append(clicks.balloon(-10.2, -0.5))
    kids.append(node("Bench", pos=[-12.2, 0, -2.8], children=[
        box("Seat", "#C98B5A", [0, 0.4, 0], [1.2, 0.06, 0.4]),
        box("Back", "#C98B5A", [0, 0.7, -0.18], [1.2, 0.3, 0.05]),
        box("Leg_L", "#7A5A3A", [-0.5, 0.2, 0], [0.06, 0.4, 0.36]),
        box("Leg_R", "#7A5A3A", [0.5, 0.2, 0], [0.06, 0.4, 0.36])]))
    return node("Garden", children=kids)


def beach():
    sand = box("Sand", "#F0DCA6", [-19.5, -0.05, 0.0], [7.0, 0.1, 30.0],
               comps=[{"type": "BoxCollider", "size": [7.0, 0.1, 30.0]}])
    sand["tag"] = "Ground"  # where coconuts land
    kids = [sand,
            box("WetSand", "#E3C98F", [-22.6, -0.07, 0.0], [1.2, 0.1, 30.0]),
            box("Sea", "#4FA8DA", [-35.0, -0.12, 0.0], [24.0, 0.1, 40.0]),
            box("SeaFoam", "#E8F7FF", [-23.3, -0.09, 0.0], [0.3, 0.1, 30.0]),
            node("Wave_1", "capsule", "#7CC3EA", pos=[-26.0, -0.05, -3.0], rot=[90, 0, 0], radius=0.08, height=3.0),
            node("Wave_2", "capsule", "#7CC3EA", pos=[-28.5, -0.05, 2.0], rot=[90, 0, 0], radius=0.08, height=4.0),
            clicks.umbrella(-18.4, -1.2),
            node("Towel", pos=[-19.4, 0.01, 0.6], rot=[0, 20, 0], children=[
                box("Cloth", "#7CC8F0", [0, 0, 0], [0.7, 0.02, 1.4]),
                box("Stripe_1", "#FFFFFF", [0, 0.012, -0.3], [0.7, 0.004, 0.15]),
                box("Stripe_2", "#FFFFFF", [0, 0.012, 0.3], [0.7, 0.004, 0.15])]),
            node("Shell", "sphere", "#FFC6B5", pos=[-20.6, 0.02, 1.8], scale=[1, 0.4, 0.8], radius=0.1),
            node("BeachBall", pos=[-20.0, 0.2, -2.6], children=[
                node("Ball", "sphere", "#FFFFFF", radius=0.2),
                node("Band", "cylinder", "#FF6F7D", radius=0.202, height=0.1),
                node("Band_2", "cylinder", "#5BB8F0", rot=[0, 0, 90], radius=0.203, height=0.08)]),
            clicks.palm(-17.0, -3.4), clicks.crab(-17.5, 0.6), clicks.sandcastle(-16.8, -1.1)]
    return node("Beach", children=kids)


def markers(name, points):
    return node(name, children=[node("%s_%d" % (name, i), pos=list(p)) for i, p in enumerate(points)])


SCOPE = [(-6.4, 0, -2.9), (10.0, 0, -2.9), (10.0, 0, 2.4), (-6.4, 0, 2.4)]
CAT_POINTS = [(-0.8, 0, -0.5), (-3.2, 0, -1.0), (1.6, 0, -1.2), (4.8, 0, -1.2), (7.0, 0, -0.9), (9.2, 0, 0.2),
              (-5.6, 0, 1.1), (1.2, 0, 2.0)]
NEST_POINTS = [(-1.0, 0, 0.6), (-5.0, 0, 1.5), (2.4, 0, 0.9), (5.0, 0, 1.6), (8.0, 0, -0.5), (-2.8, 0, -0.5),
               (3.3, 0, 1.9), (6.0, 0, -1.4)]
RUBBISH_POINTS = [(-5.8, 0, -1.8), (-2.0, 0, 1.4), (0.4, 0, -0.9), (2.9, 0, 0.3), (4.6, 0, 0.9), (6.2, 0, -1.6),
                  (8.4, 0, -0.8), (9.6, 0, 1.8)]
# From the bathroom end (t = 0) to the garden (t = 1): the camera looks towards -z, so greater x is on
# the left of the screen, and a finger moving right (passTime falling) brings the house along with it.
CAMERA_PATH = [(8.2, 2.55, 6.5), (4.5, 2.45, 6.35), (0.5, 2.45, 6.3), (-4.0, 2.45, 6.35), (-8.5, 2.55, 6.6),
               (-13.0, 2.7, 6.9)]


SUN_ANGLES = (20, 30, 40)
SUN_POINT = (0.7, 2.7, -5.6)


def light_shafts():
    """Soft warm sunlight through the living-room window, a screen effect on the main camera."""
    return {"type": "GodRay", "maskCamera": {"ref": "Main Camera/GodRayMaskCamera"},
            "godRayShader": "Shaders/GodRay", "lightTransform": {"ref": "GodRaySun"},
            "lightDir": [round(p / (a * 0.01), 4) for p, a in zip(SUN_POINT, SUN_ANGLES)],
            "targetCamera": {"ref": "Main Camera"}, "lightColor": [1.0, 0.88, 0.66], "lightFactor": 0.3,
            "colorThreshold": 0.5, "lightRadius": 2, "lightPowFactor": 3, "blurIteration": 2}


def godray_mask_camera():
    """Sees only the sunlit window patches, before the main camera draws."""
    return node("GodRayMaskCamera", comps=[
        {"type": "Camera", "fieldOfView": 38, "nearClipPlane": 0.2, "farClipPlane": 200, "depth": -1,
         "cullingMask": 1 << GODRAY_MASK_LAYER, "backgroundColor": [0, 0, 0]},
        {"type": "CameraScale"},
        {"type": "MaskRenderTex", "maskShader": "Shaders/GodRayMask", "downSample": 2}])


def scene():
    objects = [
        node("Directional Light", rot=[50, 170, 0], comps=[{"type": "Light", "color": [1.0, 0.96, 0.9], "intensity": 0.85}]),
        dict(node("Main Camera", pos=list(CAMERA_PATH[2]), rot=[15, 180, 0], comps=[
            {"type": "Camera", "fieldOfView": 38, "nearClipPlane": 0.2, "farClipPlane": 200,
             "backgroundColor": "#9ED6F2"},
            {"type": "CameraController", "passTime": 0.45},
            {"type": "CameraScale"}, {"type": "CameraMode"}, light_shafts()],
            children=[godray_mask_camera()]), tag="MainCamera"),
        # The sun of the light shafts: its angles × lightDir × 0.01 put the light above and behind the
        # living-room window.
        node("GodRaySun", rot=list(SUN_ANGLES)),
        node("CameraPath", comps=[{"type": "CameraSplineManager", "points": [list(p) for p in CAMERA_PATH],
                                   "frameRotation": [-15, 90, 0]}]),
        node("GameManager", comps=[
            {"type": "GameDataManager"},
            {"type": "GameManager", "cameraController": {"ref": "Main Camera"}, "dataManager": {"ref": "GameManager"},
             "UIMgr": {"ref": "HomeInterface/UIRoot"}, "catGenerateNode": {"ref": "CatGenerateNode"},
             "itemGenerateNode": {"ref": "ItemGenerateNode"}, "bornPoint": {"ref": "BornPoint"},
             "scopePoint": [{"ref": "ScopePoint/ScopePoint_%d" % i} for i in range(len(SCOPE))]},
            {"type": "CoinManager"}]),
        node("RubbishManager", comps=[{"type": "RubbishManager",
                                       "scopePoint": [{"ref": "BornPoint/RubbishPoints/RubbishPoints_%d" % i}
                                                      for i in range(len(RUBBISH_POINTS))],
                                       "rubbishParent": {"ref": "RubbishManager/RubbishParent"}}],
             children=[node("RubbishParent")]),
        {"prefab": "UI/HomeInterface"},
        # The care close-up (insect catching, the medical check), hidden away above the house.
        {"prefab": "Prefabs/MiniGameScene"},
        node("EffectManager", comps=[{"type": "EffectManager"}]),
        node("CatGenerateNode"),
        node("ItemGenerateNode"),
        markers("ScopePoint", SCOPE),
        node("BornPoint", comps=[{"type": "BornPoint", "catPointParent": {"ref": "BornPoint/CatPoints"},
                                  "catNestPointParent": {"ref": "BornPoint/NestPoints"},
                                  "rubbishPointParent": {"ref": "BornPoint/RubbishPoints"}}],
             children=[markers("CatPoints", CAT_POINTS), markers("NestPoints", NEST_POINTS),
                       markers("RubbishPoints", RUBBISH_POINTS)]),
        house(), garden(), beach(), dress_room(),
        node("SceneObjManager", comps=[{"type": "SceneObjManager", "wardrobe": {"ref": "House/衣柜"}}]),
    ]
    write("Scenes/Home.json", {"objects": objects})


if __name__ == "__main__":
    scene()
