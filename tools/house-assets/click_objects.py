"""The house's tap objects for make_home.py: their models (from primitives), colliders, components,
and the animator graphs and clips their reactions play (assets/Animators/Scene_*.json and
assets/Clips/Scene_*.json)."""
import make_items as items

node, write, r = items.node, items.write, items.r


# Clip files are named in ASCII; the states keep the names the code plays.
CLIP_NAMES = {"行走": "Walk", "打开": "Open", "闭合": "Close"}


def animator(name, states, default="Idle", transitions=None):
    """states: {state: (clip length, loop, tracks, next state or None)}; an empty track list is a state
    without a clip. Writes the graph and its clips; returns the Animator component."""
    graph = {"defaultState": default, "states": []}
    for state, (length, loop, tracks, after) in states.items():
        entry = {"name": state, "clip": ""}
        if tracks:
            clip = "Scene_%s_%s" % (name, CLIP_NAMES.get(state, state))
            entry["clip"] = clip
            write("Clips/%s.json" % clip, {"length": length, "frameRate": 30, "loop": loop,
                                          "tracks": [{"path": p, "property": prop,
                                                      "keys": [[r(t), [r(a) for a in v]] for t, v in keys]}
                                                     for p, prop, keys in tracks]})
        if after:
            entry["next"] = after
        graph["states"].append(entry)
    if transitions:
        graph["transitions"] = transitions
    write("Animators/Scene_%s.json" % name, graph)
    return {"type": "Animator", "controller": "Animators/Scene_%s" % name}


def box(name, color, pos, size, **kw):
    return node(name, "box", color, pos=pos, size=size, **kw)


def cabinet_click():
    """Components for the cabinet node: it shakes on its base."""
    wobble = [[0, [0, 0, 0]], [0.08, [0, 0, 3]], [0.18, [0, 0, -3]], [0.28, [0, 0, 2]], [0.38, [0, 0, -1]],
              [0.5, [0, 0, 0]]]
    return [{"type": "BoxCollider", "center": [0, 0.45, 0], "size": [1.28, 0.9, 1.0]},
            animator("Cabinet", {"Idle": (0, False, [], None), "Shake": (0.5, False, [("Body", "rotation", wobble),
                                                                                      ("Top", "rotation", wobble)],
                                                                             "Idle")}),
            {"type": "CabinetClick"}]


def photo(x, y, z):
    """The photo frame on the living-room wall: it drops, hangs crooked, and is put back."""
    w, h = 0.6, 0.45
    fall = [[0, [0, 0, 0]], [0.15, [0, 0, 25]], [0.35, [0, 0, -15]], [0.5, [0, 0, 10]], [2.4, [0, 0, 10]],
            [2.8, [0, 0, 0]]]
    drop = [[0, [0, 0, 0]], [0.3, [0, -0.12, 0.04]], [2.4, [0, -0.12, 0.04]], [2.8, [0, 0, 0]]]
    return node("Photo", pos=[x, y, z], comps=[
        {"type": "BoxCollider", "size": [w + 0.1, h + 0.1, 0.1]},
        animator("Photo", {"Idle": (0, False, [], None),
                           "PhotoFall": (2.8, False, [("Pivot", "rotation", fall), ("Pivot", "position", drop)],
                                         "Idle")}),
        {"type": "PhotoClick"}], children=[node("Pivot", children=[
            box("Frame", "#C98B5A", [0, 0, 0], [w + 0.1, h + 0.1, 0.04]),
            box("Art", "#BFE3F5", [0, 0, 0.025], [w, h, 0.01]),
            node("Sun", "sphere", "#FFD45C", pos=[w * 0.2, h * 0.15, 0.035], scale=[1, 1, 0.2], radius=0.08),
            box("CatShape", "#F6A44C", [-w * 0.15, -h * 0.12, 0.035], [0.16, 0.12, 0.01]),
            box("Hill", "#8CCB7A", [-w * 0.1, -h * 0.3, 0.035], [w * 0.8, h * 0.25, 0.01])])])


def book(x, y, z):
    """A book standing on the bookshelf's top: it tips over and stands up again."""
    tip = [[0, [0, 0, 0]], [0.25, [0, 0, -85]], [0.32, [0, 0, -80]], [0.4, [0, 0, -90]], [2.5, [0, 0, -90]],
           [2.9, [0, 0, 0]]]
    return node("Book", pos=[x, y, z], comps=[
        {"type": "BoxCollider", "center": [0, 0.12, 0], "size": [0.3, 0.26, 0.26]},
        animator("Book", {"Idle": (0, False, [], None),
                          "BookFall": (2.9, False, [("Pivot", "rotation", tip)], "Idle")}),
        {"type": "BookClick"}], children=[node("Pivot", pos=[0.04, 0, 0], children=[
            box("Cover", "#E86A6A", [-0.04, 0.11, 0], [0.08, 0.22, 0.22]),
            box("Pages", "#FFF6E0", [-0.035, 0.11, 0.0], [0.06, 0.2, 0.225]),
            box("Band", "#FFD45C", [-0.04, 0.17, 0], [0.085, 0.025, 0.224])])])


def glass(x, y, z):
    """A glass on the kitchen counter with an onion-headed figure inside (built large, shown at 0.3)."""
    rattle = [[0, [0, 0, 0]], [0.06, [0, 0, 8]], [0.14, [0, 0, -8]], [0.22, [0, 0, 5]], [0.3, [0, 0, 0]]]
    wiggle = [[0, [0, 0, 0]], [0.15, [0, 0, 15]], [0.3, [0, 0, -15]], [0.45, [0, 0, 10]], [0.6, [0, 0, 0]]]
    onion = node("Onion", pos=[0, 0.4, 0], comps=[animator("Onion", {
        "Idle": (0, False, [], None), "Click": (0.6, False, [("Head", "rotation", wiggle)], "Idle")},
        transitions=[{"from": "*", "trigger": "Click", "to": "Click"}])], children=[node("Head", children=[
            node("Bulb", "sphere", "#E7C6F0", scale=[1, 0.9, 1], radius=0.3),
            node("Sprout_1", "capsule", "#6DBE63", pos=[-0.06, 0.36, 0], rot=[0, 0, 15], radius=0.05, height=0.3),
            node("Sprout_2", "capsule", "#5DAE58", pos=[0.06, 0.38, 0], rot=[0, 0, -15], radius=0.05, height=0.32),
            node("Eye_L", "sphere", "#3A2E4A", pos=[-0.1, 0.04, 0.26], radius=0.04),
            node("Eye_R", "sphere", "#3A2E4A", pos=[0.1, 0.04, 0.26], radius=0.04),
            node("Smile", "box", "#C0506A", pos=[0, -0.08, 0.28], size=[0.1, 0.025, 0.02])])])
    cup = node("Glass", comps=[animator("Glass", {"Idle": (0, False, [], None),
                                                  "Click": (0.3, False, [("Cup", "rotation", rattle)], "Idle")})],
               children=[node("Cup", children=[
                   node("Wall", "cylinder", "#CDEBF7", pos=[0, 0.45, 0], radius=0.38, height=0.9),
                   node("Water", "cylinder", "#9BD4EE", pos=[0, 0.25, 0], radius=0.36, height=0.5),
                   node("Rim", "cylinder", "#FFFFFF", pos=[0, 0.9, 0], radius=0.4, height=0.04)])])
    return node("OnionGlass", pos=[x, y, z], scale=[0.3, 0.3, 0.3], comps=[
        {"type": "BoxCollider", "center": [0, 0.6, 0], "size": [0.9, 1.3, 0.9]},
        {"type": "GlassClick", "onion": {"ref": "House/OnionGlass/Onion"}}], children=[cup, onion])


def wardrobe(x, z):
    """The wardrobe in the bedroom (named "衣柜"): a cupboard with a curtain that opens once dress-up
    can be entered."""
    def curtain(side, open_):
        sx = 0.35 if open_ else 1.0
        px = side * (0.42 if open_ else 0.24)
        return [[0, [px, 1.05, 0.33]]], [[0, [sx, 1, 1]]]
    states = {"Idle": (0, False, [], None)}
    for state, open_ in (("Open", True), ("Close", False)):
        tracks = []
        for side, name in ((-1, "Curtain_L"), (1, "Curtain_R")):
            p0, s0 = curtain(side, not open_)
            p1, s1 = curtain(side, open_)
            tracks += [(name, "position", [[0, p0[0][1]], [0.5, p1[0][1]]]),
                       (name, "scale", [[0, s0[0][1]], [0.5, s1[0][1]]])]
        states[state] = (0.5, False, tracks, None)
    return node("衣柜", pos=[x, 0, z], comps=[
        # A trigger: a carried cat notices it by its name; taps find it all the same.
        {"type": "BoxCollider", "center": [0, 1.0, 0], "size": [1.1, 2.0, 0.64], "isTrigger": True},
        {"type": "NavMeshObstacle", "center": [0, 1.0, 0], "size": [1.1, 2.0, 0.7]},
        {"type": "Outline", "color": [0, 1, 0, 1], "width": 0.04},
        animator("Wardrobe", states),
        {"type": "WardrobeClick"}], children=[
            box("Body", "#A8784D", [0, 1.0, 0], [1.1, 2.0, 0.6]),
            box("Crown", "#8B5E3C", [0, 2.03, 0.02], [1.2, 0.08, 0.66]),
            box("Inside", "#5A3A22", [0, 1.05, 0.29], [0.9, 1.6, 0.02]),
            box("Rail", "#D9C06A", [0, 1.82, 0.32], [0.94, 0.03, 0.03]),
            box("Shirt", "#7CC8F0", [-0.22, 1.35, 0.26], [0.26, 0.5, 0.04]),
            box("Dress", "#F7B9C8", [0.16, 1.3, 0.26], [0.28, 0.6, 0.04]),
            node("Hat", "sphere", "#FFD45C", pos=[0.3, 0.5, 0.24], scale=[1, 0.6, 1], radius=0.12),
            box("Curtain_L", "#C69CF2", [-0.24, 1.05, 0.33], [0.48, 1.6, 0.03]),
            box("Curtain_R", "#C69CF2", [0.24, 1.05, 0.33], [0.48, 1.6, 0.03]),
            box("Drawer", "#CFA071", [0, 0.12, 0.31], [1.0, 0.2, 0.02]),
            node("Knob", "sphere", "#F2D27A", pos=[0, 0.12, 0.33], radius=0.03)])


def window_wings(name, w, h):
    """Two glass wings over a window, hinged at its outer edges; a pivot at (-90, 0, 0) is shut."""
    def wing(side):
        label = "LeftWing" if side < 0 else "RightWing"
        # In the pivot's turned frame: x across, -y towards the room, z up.
        return node(label, pos=[side * w / 2, 0, 0.07], rot=[-90, 0, 0], children=[
            box("Pane", "#BFE6F8", [-side * w / 4, 0, 0], [w / 2 - 0.02, 0.02, h - 0.02]),
            box("Edge_T", "#FFFFFF", [-side * w / 4, 0, h / 2 - 0.025], [w / 2, 0.03, 0.05]),
            box("Edge_B", "#FFFFFF", [-side * w / 4, 0, -h / 2 + 0.025], [w / 2, 0.03, 0.05]),
            box("Edge_O", "#FFFFFF", [-side * 0.025, 0, 0], [0.05, 0.03, h]),
            box("Edge_I", "#FFFFFF", [-side * (w / 2 - 0.025), 0, 0], [0.05, 0.03, h])])
    return [wing(-1), wing(1)], [{"type": "BoxCollider", "size": [w + 0.16, h + 0.16, 0.12], "center": [0, 0, 0.06]},
                                 {"type": "WindowClick", "leftWindow": {"ref": "House/%s/LeftWing" % name},
                                  "rightWindow": {"ref": "House/%s/RightWing" % name}}]


def palm(x, z):
    """The beach palm with three coconuts; its leaves sway."""
    sway = lambda a: [[0, [0, 0, a]], [1.5, [0, 0, a + 6]], [3.0, [0, 0, a]]]
    coconuts = []
    # Clear of the trunk's collider below them, so each falls to the sand.
    for i, (cx, cy, cz) in enumerate([(0.36, 2.1, 0.12), (-0.32, 2.08, 0.16), (0.06, 2.06, -0.36)]):
        coconuts.append(node("Coconut_%d" % i, "sphere", "#6B4A2E", pos=[cx, cy, cz], radius=0.1, comps=[
            {"type": "SphereCollider", "radius": 0.1},
            {"type": "Rigidbody", "mass": 1.0, "isKinematic": True, "useGravity": False},
            {"type": "CoconutItem"}]))
    return node("Palm", pos=[x, 0, z], comps=[
        {"type": "CapsuleCollider", "center": [0, 0.9, 0], "radius": 0.2, "height": 1.8},
        animator("Palm", {"Idle": (3.0, True, [("Leaf_1", "rotation", sway(-70)), ("Leaf_2", "rotation", sway(70))],
                                   None)}),
        {"type": "TreeClick", "coconuts": [{"ref": "Beach/Palm/Coconut_%d" % i} for i in range(3)]}], children=[
            node("Trunk_1", "cylinder", "#A67B50", pos=[0, 0.6, 0], radius=0.13, height=1.2),
            node("Trunk_2", "cylinder", "#B88B5C", pos=[0.1, 1.7, 0], rot=[0, 0, -8], radius=0.11, height=1.1),
            node("Leaf_1", "capsule", "#4FA34A", pos=[0.7, 2.25, 0], rot=[0, 0, -70], scale=[1, 1, 0.35], radius=0.2,
                 height=1.4),
            node("Leaf_2", "capsule", "#5DB357", pos=[-0.5, 2.25, 0.2], rot=[0, 0, 70], scale=[1, 1, 0.35],
                 radius=0.2, height=1.3),
            node("Leaf_3", "capsule", "#4FA34A", pos=[0.1, 2.25, 0.6], rot=[70, 0, 0], scale=[0.35, 1, 1],
                 radius=0.2, height=1.2)] + coconuts)


def umbrella(x, z):
    open_, shut = [1, 1, 1], [0.3, 2.4, 0.3]
    return node("Umbrella", pos=[x, 0, z], comps=[
        {"type": "CapsuleCollider", "center": [0, 1.2, 0], "radius": 0.8, "height": 2.4},
        animator("Umbrella", {"Idle": (0, False, [], None),
                              "打开": (0.5, False, [("Canopy", "scale", [[0, shut], [0.5, open_]])], None),
                              "闭合": (0.5, False, [("Canopy", "scale", [[0, open_], [0.5, shut]])], None)}),
        {"type": "UmbrellaClick"}], children=[
            node("Pole", "cylinder", "#FFFFFF", pos=[0, 0.9, 0], radius=0.04, height=1.8),
            node("Canopy", pos=[0, 1.75, 0], children=[
                node("Cloth", "sphere", "#FF6F7D", scale=[1, 0.35, 1], radius=0.9),
                node("Stripe", "sphere", "#FFFFFF", pos=[0, 0.01, 0], scale=[0.5, 0.36, 1.01], radius=0.9)]),
            node("Tip", "sphere", "#FFFFFF", pos=[0, 2.08, 0], radius=0.06)])


def balloon(x, z):
    return node("Balloon", pos=[x, 1.7, z], rot=[0, 0, 14], comps=[
        {"type": "SphereCollider", "radius": 0.32, "center": [0, 0.1, 0]},
        {"type": "BallonClick"}], children=[
            node("Skin", "sphere", "#FF6F9F", pos=[0, 0.1, 0], scale=[1, 1.15, 1], radius=0.3),
            node("Shine", "sphere", "#FFD0E0", pos=[-0.1, 0.22, 0.24], radius=0.06),
            node("Knot", "sphere", "#E2507F", pos=[0, -0.24, 0], radius=0.04),
            node("String", "cylinder", "#FFFFFF", pos=[0, -0.85, 0], radius=0.008, height=1.2)])


def crab(x, z):
    walk = [[0, [0, 0, 0]], [0.12, [0, 0.03, 0]], [0.25, [0, 0, 0]], [0.37, [0, 0.03, 0]], [0.5, [0, 0, 0]]]
    wave = lambda s: [[0, [0, 0, 0]], [0.6, [0, 0, s * 25]], [1.2, [0, 0, 0]]]
    body = node("Body", comps=[animator("Crab", {
        "Idle": (1.2, True, [("Claw_L", "rotation", wave(1)), ("Claw_R", "rotation", wave(-1))], None),
        "行走": (0.5, True, [("Shell", "position", walk)], None)})], children=[
            node("Shell", "sphere", "#F0643C", pos=[0, 0.09, 0], scale=[1.3, 0.6, 1], radius=0.12),
            node("Eye_L", "sphere", "#FFFFFF", pos=[-0.05, 0.2, 0.06], radius=0.03),
            node("Eye_R", "sphere", "#FFFFFF", pos=[0.05, 0.2, 0.06], radius=0.03),
            node("Claw_L", "sphere", "#E2502C", pos=[-0.2, 0.1, 0.06], radius=0.05),
            node("Claw_R", "sphere", "#E2502C", pos=[0.2, 0.1, 0.06], radius=0.05)] +
        [node("Leg_%d" % i, "capsule", "#C9442A", pos=[s * 0.15, 0.04, dz], rot=[0, 0, s * 60], radius=0.015,
              height=0.14) for i, (s, dz) in enumerate([(-1, -0.04), (-1, 0.03), (1, -0.04), (1, 0.03)])])
    return node("Crab", pos=[x, 0, z], scale=[1.5, 1.5, 1.5], comps=[
        {"type": "BoxCollider", "center": [0, 0.12, 0], "size": [0.6, 0.3, 0.35]},
        {"type": "Crab"}], children=[body])


def sandcastle(x, z):
    crumble = [[0, [1, 1, 1]], [0.15, [1.1, 0.8, 1.1]], [0.35, [0.95, 1.05, 0.95]], [0.5, [1, 1, 1]]]
    return node("Sandcastle", pos=[x, 0, z], comps=[
        {"type": "BoxCollider", "center": [0, 0.25, 0], "size": [0.8, 0.55, 0.6]},
        animator("Sandcastle", {"Idle": (0, False, [], None),
                                "Click": (0.5, False, [("Castle", "scale", crumble)], "Idle")}),
        {"type": "SandcastleClick", "coinOffset": [0, 0.3, 0.3], "effect": {"ref": "Beach/Sandcastle/Effect"}}],
        children=[node("Castle", children=[
            box("Base", "#E8CC8A", [0, 0.1, 0], [0.7, 0.2, 0.5]),
            node("Tower_L", "cylinder", "#E3C27E", pos=[-0.22, 0.3, 0], radius=0.1, height=0.25),
            node("Tower_R", "cylinder", "#E3C27E", pos=[0.22, 0.3, 0], radius=0.1, height=0.25),
            node("Keep", "cylinder", "#EBD196", pos=[0, 0.36, -0.05], radius=0.13, height=0.4),
            node("Roof", "sphere", "#E3C27E", pos=[0, 0.58, -0.05], scale=[1, 0.6, 1], radius=0.13),
            box("Door", "#B9975A", [0, 0.1, 0.255], [0.12, 0.14, 0.01]),
            box("Flag", "#FF6F7D", [0.06, 0.76, -0.05], [0.12, 0.07, 0.01]),
            node("FlagPole", "cylinder", "#FFFFFF", pos=[0, 0.72, -0.05], radius=0.008, height=0.16)]),
            node("Effect", pos=[0, 0.3, 0], comps=[{
                "type": "ParticleSystem", "playOnAwake": False, "loop": False, "duration": 0.4,
                "bursts": [[0, 14]], "startLifetime": [0.5, 0.9], "startSpeed": [0.6, 1.2],
                "startSize": [0.04, 0.08], "startColor": [0.96, 0.86, 0.55, 1], "gravityModifier": 0.6,
                "shape": "sphere", "shapeRadius": 0.2, "maxParticles": 30}])])
