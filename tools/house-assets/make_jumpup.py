#!/usr/bin/env python3
"""Writes the jump-up tower game: its level list (UpJump.json, levels 1 to 7, 7 endless), the scene
(Scenes/JumpUp), the box, debris and flying coin (Prefabs/JumpUp/*) and the pet's 2D skeleton
(Skeletons/JumpUpPet), a figure of shapes in the starter cat's colours.
Run from anywhere:  python3 tools/house-assets/make_jumpup.py"""

import json
import os
import random

from make_tiny_games import BROWN, GREEN, PILL, WHITE, image, node, rect, round_button, text, write

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")

# ---------------------------------------------------------------- levels
#
# Even floors (from 0) hold four boxes (layout 1, x = 350 i - 525), odd floors three (x = 350 i - 350):
# from slot s of an even floor a jump meets slot s - 1 (left) or s (right) of the odd floor above, from
# slot s of an odd floor slot s (left) or s + 1 (right) of the even one. A level is winnable when every
# box a pet can stand on has one it can stand on above it; the generator checks that for every level
# (across the seam for the endless one) and that floor 0 is reachable from the start (slots 2 and 3).

SLOTS = {0: 4, 1: 3}  # by floor parity
SAFE = {1, 2, 3, 5, 7}  # codes that always carry a pet a moment (solid, cracking, broken, random 1..3 / 2..3)


def above(floor, slot):
    """1-based slots above `slot` (1-based) of floor `floor`."""
    s = slot - 1
    if floor % 2 == 0:
        cands = [s - 1, s]
    else:
        cands = [s, s + 1]
    return [c + 1 for c in cands if 0 <= c < SLOTS[(floor + 1) % 2]]


# name: floors, chance of an extra safe box, of ice among safe boxes, codes for the boxes that are not
# needed, coin percent
LEVELS = {
    1: (16, 0.55, 0.0, [0, 0, 11], 30),
    2: (22, 0.45, 0.12, [0, 11, 12], 30),
    3: (28, 0.40, 0.20, [0, 11, 12, 4], 28),
    4: (34, 0.35, 0.28, [0, 11, 12, 13, 4, 6], 26),
    5: (40, 0.30, 0.34, [0, 11, 12, 13, 4, 6, 8], 24),
    6: (46, 0.25, 0.40, [0, 11, 12, 13, 4, 6, 8, 9], 22),
    7: (24, 0.30, 0.35, [0, 11, 12, 13, 4, 6, 8], 25),
}


def level_rows(lv, rng):
    floors, extra, ice, filler, gold = LEVELS[lv]
    endless = lv == 7
    rows = []
    safe_prev = None
    for f in range(floors):
        n = SLOTS[f % 2]
        last = not endless and f == floors - 1
        if f == 0:
            # From the start the pet meets slot 2 or 3; the endless level's first floor also carries
            # whatever the last floor leads to (all of it).
            safe = set(range(1, n + 1)) if endless else {2, 3}
        else:
            safe = set()
            for s in sorted(safe_prev):
                opts = above(f - 1, s)
                if not safe & set(opts):
                    safe.add(rng.choice(opts))
            for s in range(1, n + 1):
                if s not in safe and rng.random() < extra:
                    safe.add(s)
        codes = []
        for s in range(1, n + 1):
            if s in safe:
                if last or f == 0 or rng.random() >= ice:
                    codes.append(1)
                else:
                    codes.append(rng.choice([2, 2, 3, 5, 7]))
            else:
                codes.append(rng.choice(filler))
        solid = [s for s in range(1, n + 1) if codes[s - 1] == 1]
        revive = rng.choice(solid) if solid else sorted(safe)[0]
        gift = rng.choice(solid) if last else 0
        rows.append({"lv": lv, "floor": f + 1, "boxList": codes, "boxType": 1 if f % 2 == 0 else 0,
                     "goldRote": gold, "boxPos": gift, "revive": revive})
        safe_prev = safe
    check(rows, endless)
    return rows


def check(rows, endless):
    for f, row in enumerate(rows):
        nxt = f + 1
        if nxt == len(rows):
            if not endless:
                continue
            nxt = 0
            assert len(rows) % 2 == 0, "the endless level repeats an even number of floors"
        up = rows[nxt]["boxList"]
        # Every box a pet may stand on (and the revive box, made solid) leads on.
        standing = [s + 1 for s, c in enumerate(row["boxList"]) if c in SAFE] + [row["revive"]]
        for s in standing:
            assert any(up[a - 1] in SAFE for a in above(f, s)), (row, s)
    assert any(rows[0]["boxList"][s - 1] in SAFE for s in (2, 3))


def up_jump():
    rng = random.Random(16)
    data = []
    for lv in sorted(LEVELS):
        data.extend(level_rows(lv, rng))
    return {"Data": data}


# ---------------------------------------------------------------- the pet

ORANGE = "#F59E42"
ORANGE_DARK = "#D9822B"
CREAM = "#FFF1DD"
EYE = "#3B2A20"
PINK = "#FF9DB5"

# bone: (parent, x, y); slots hang shapes on bones: (slot, bone, sprite, size, pos, colour, rotation)
BONES = [("root", None, 0, 0), ("tail", "root", 30, 34), ("legL", "root", -14, 14), ("legR", "root", 16, 14),
         ("body", "root", 0, 40), ("armL", "body", -26, 4), ("armR", "body", 28, 4), ("head", "body", -4, 44)]
SLOTS_ = [
    ("tailShape", "tail", "pill", [16, 52], [8, 20], ORANGE_DARK, -30),
    ("legLShape", "legL", "pill", [20, 30], [0, -2], ORANGE_DARK, 0),
    ("legRShape", "legR", "pill", [20, 30], [0, -2], ORANGE_DARK, 0),
    ("torso", "body", "circle", [74, 66], [0, 0], ORANGE, 0),
    ("belly", "body", "circle", [44, 40], [-4, -6], CREAM, 0),
    ("armLShape", "armL", "pill", [16, 30], [0, -8], ORANGE, 0),
    ("armRShape", "armR", "pill", [16, 30], [0, -8], ORANGE, 0),
    ("earL", "head", "triangle", [26, 30], [-22, 30], ORANGE_DARK, 18),
    ("earR", "head", "triangle", [26, 30], [20, 30], ORANGE_DARK, -18),
    ("face", "head", "circle", [76, 66], [0, 0], ORANGE, 0),
    ("muzzle", "head", "circle", [34, 24], [-10, -10], CREAM, 0),
    ("eyeL", "head", "circle", [11, 15], [-22, 6], EYE, 0),
    ("eyeR", "head", "circle", [11, 15], [4, 6], EYE, 0),
    ("nose", "head", "circle", [9, 7], [-10, -5], PINK, 0),
    ("cheek", "head", "circle", [14, 9], [14, -8], PINK + "AA", 0),
]


def skeleton():
    bones = []
    for name, parent, x, y in BONES:
        b = {"name": name, "x": x, "y": y}
        if parent:
            b["parent"] = parent
        bones.append(b)
    slots = [{"name": s[0], "bone": s[1], "attachment": "shape"} for s in SLOTS_]
    arms = lambda a, b: {"armL": {"rotate": a}, "armR": {"rotate": b}}
    anims = {
        "stand1": {"duration": 1.2, "bones": {
            "body": {"scale": [[0, 1, 1], [0.6, 1.03, 0.97], [1.2, 1, 1]]},
            "head": {"rotate": [[0, 0], [0.6, 4], [1.2, 0]], "translate": [[0, 0, 0], [0.6, 0, -2], [1.2, 0, 0]]},
            "tail": {"rotate": [[0, 0], [0.6, -14], [1.2, 0]]}}},
        "jump": {"duration": 0.5, "bones": dict({
            "root": {"scale": [[0, 1.15, 0.85], [0.12, 0.9, 1.12], [0.38, 1, 1], [0.5, 1.08, 0.92]]},
            "legL": {"rotate": [[0, 0], [0.15, 30], [0.4, 0], [0.5, 0]]},
            "legR": {"rotate": [[0, 0], [0.15, -30], [0.4, 0], [0.5, 0]]},
            "tail": {"rotate": [[0, 0], [0.2, 30], [0.5, 0]]}},
            **arms([[0, 0], [0.15, -130], [0.4, -40], [0.5, 0]], [[0, 0], [0.15, 130], [0.4, 40], [0.5, 0]]))},
        "win": {"duration": 0.6, "bones": dict({
            "root": {"translate": [[0, 0, 0], [0.3, 0, 24], [0.6, 0, 0]], "scale": [[0, 1.06, 0.94], [0.3, 0.96, 1.05], [0.6, 1.06, 0.94]]},
            "head": {"rotate": [[0, -6], [0.3, 6], [0.6, -6]]},
            "tail": {"rotate": [[0, 0], [0.3, -25], [0.6, 0]]}},
            **arms([[0, -150], [0.3, -120], [0.6, -150]], [[0, 150], [0.3, 120], [0.6, 150]]))},
        "shibai_2": {"duration": 0.4, "bones": dict({
            "root": {"rotate": [[0, -12], [0.2, 12], [0.4, -12]]},
            "head": {"rotate": [[0, 8], [0.2, -8], [0.4, 8]]},
            "legL": {"rotate": [[0, 25], [0.2, -25], [0.4, 25]]},
            "legR": {"rotate": [[0, -25], [0.2, 25], [0.4, -25]]}},
            **arms([[0, -160], [0.2, -100], [0.4, -160]], [[0, 100], [0.2, 160], [0.4, 100]]))},
    }
    return {"bones": bones, "slots": slots, "default": "stand1", "defaultMix": 0.08, "animations": anims}


def pet_objects():
    """The pet's bone, slot and shape objects, laid out as the skeletal player expects them: bones under
    their parent bone, each slot under its bone, its one attachment ("shape") under the slot."""
    children = {b[0]: [] for b in BONES}
    for name, bone, sprite, size, pos, colour, rot in SLOTS_:
        shape = {"name": "shape", "components": [rect(size, pos), {"type": "Image", "sprite": "Shapes/" + sprite, "color": colour, "raycastTarget": False}]}
        if rot:
            shape["rotation"] = [0, 0, rot]
        children[bone].append(node(name, [rect([0, 0])], [shape]))

    def bone_node(name):
        kids = [bone_node(b[0]) for b in BONES if b[1] == name]
        x, y = next((b[2], b[3]) for b in BONES if b[0] == name)
        # Slots drawn before the bones hanging on this one, except the body's, whose arms and head go over it.
        n = node(name, [rect([0, 0], [x, y])], children[name] + kids)
        return n
    return [bone_node("root")]


# ---------------------------------------------------------------- boxes

SOLID = [0.93, 0.62, 0.36, 1.0]
ICE = [0.36, 0.80, 0.86, 1.0]  # teal, so it stands out from the sky
BROKEN_ICE = [0.27, 0.58, 0.80, 1.0]
BOX_SIZE = [300, 62]
BOX_Y = -15 - BOX_SIZE[1] / 2  # the top of a box is the pet's feet, 15 below the floor line


def stage():
    base = "Stage/"
    cracks = node("cracks", [rect([0, 0], [0, BOX_Y])], [
        image("crackA", [6, 50], [-60, 0], [1, 1, 1, 0.9], "white", extra=[]),
        image("crackB", [6, 40], [-40, 4], [1, 1, 1, 0.9], "white"),
        image("crackC", [6, 46], [50, -2], [1, 1, 1, 0.9], "white"),
    ])
    cracks["children"][0]["rotation"] = [0, 0, 25]
    cracks["children"][1]["rotation"] = [0, 0, -35]
    cracks["children"][2]["rotation"] = [0, 0, 40]
    comp = {"type": "Stage", "images": [[1, 1, 1, 0], SOLID, ICE, BROKEN_ICE],
            "stageImg": {"ref": base + "stageImg"}, "cracks": {"ref": base + "cracks"}, "diamond": {"ref": base + "diamond"}}
    return {"objects": [node("Stage", [rect(BOX_SIZE), comp], [
        node("stageImg", [rect(BOX_SIZE, [0, BOX_Y]), {"type": "Image", "sprite": "Shapes/rounded", "imageType": "sliced",
                                                        "color": SOLID, "raycastTarget": False}]),
        cracks,
        image("diamond", [54, 54], [0, 20], WHITE, "coin", active=False),
    ])]}


def debris():
    shards = []
    for i, (x, y, r) in enumerate([(-100, 0, 20), (-35, 6, -30), (30, -4, 45), (95, 2, -15)]):
        s = node("shard%d" % i, [rect([46, 40], [x, BOX_Y + y]), {"type": "Image", "sprite": "Shapes/triangle", "color": BROKEN_ICE,
                                                                  "raycastTarget": False}])
        s["rotation"] = [0, 0, r]
        shards.append(s)
    return {"objects": [node("Debris", [rect(BOX_SIZE)], shards)]}


def fly_coin():
    return {"objects": [image("FlyCoin", [64, 64], [0, 0], WHITE, "coin")]}


# ---------------------------------------------------------------- the scene

# The sky darkens a little per band, from the horizon up.
SKY = ["#%02X%02X%02X" % (int(205 - 16 * i), int(239 - 12 * i), int(255 - 4 * i)) for i in range(6)]


def background():
    bands = []
    for i, c in enumerate(SKY):
        bands.append(node("Sky%d" % i, [rect([1400, 404], [0, -175 + 400 * i]), {"type": "Image", "color": c, "raycastTarget": False}]))
    clouds = []
    for i, (x, y, w) in enumerate([(-460, 220, 220), (380, 120, 180), (-120, 700, 260), (420, 1300, 220), (-300, 1900, 240)]):
        clouds.append(node("Cloud%d" % i, [rect([w, w * 0.42], [x, y])], [
            node("a", [rect([w, w * 0.42]), {"type": "Image", "sprite": "Shapes/circle", "color": [1, 1, 1, 0.85], "raycastTarget": False}]),
            node("b", [rect([w * 0.5, w * 0.5], [-w * 0.12, w * 0.14]), {"type": "Image", "sprite": "Shapes/circle", "color": [1, 1, 1, 0.85], "raycastTarget": False}]),
        ]))
    ground = node("bgNode", [rect([0, 0])], [
        node("HillBack", [rect([900, 300], [-380, -250]), {"type": "Image", "sprite": "Shapes/circle", "color": "#9ED98B", "raycastTarget": False}]),
        node("HillBack2", [rect([1000, 320], [420, -260]), {"type": "Image", "sprite": "Shapes/circle", "color": "#8FD07E", "raycastTarget": False}]),
        node("Grass", [rect([1400, 170], [0, -300]), {"type": "Image", "color": "#7CC46B", "raycastTarget": False}]),
        node("GrassEdge", [rect([1400, 14], [0, -222]), {"type": "Image", "color": "#9BDB85", "raycastTarget": False}]),
        node("FlowerA", [rect([22, 22], [-300, -250]), {"type": "Image", "sprite": "Shapes/star", "color": "#FFE37A", "raycastTarget": False}]),
        node("FlowerB", [rect([20, 20], [260, -270]), {"type": "Image", "sprite": "Shapes/star", "color": "#FFB3C7", "raycastTarget": False}]),
        node("FlowerC", [rect([18, 18], [480, -245]), {"type": "Image", "sprite": "Shapes/star", "color": "#FFFFFF", "raycastTarget": False}]),
    ])
    return node("fixedNode", [rect([0, 0])], bands + clouds + [ground])


def pet():
    comp = {"type": "JumpUpPlayer", "skeleton": {"ref": "Canvas/gameRoot/jumpPet"},
            "jumpCurve": [[0, 0], [0.55, 1.3], [1, 1]]}
    n = node("jumpPet", [rect([0, 0], [0, -215]), {"type": "SkeletonAnimation", "skeleton": "Skeletons/JumpUpPet"}, comp], pet_objects())
    return n


def progress_bar():
    base = "Canvas/ProgressBar/progressSlider/"
    slider = node("progressSlider", [
        rect([30, 490], [0, 25]),
        {"type": "Slider", "interactable": False, "direction": "bottom-to-top", "minValue": 0, "maxValue": 120,
         }], [
        node("Back", [rect(stretch=True), {"type": "Image", "sprite": "Shapes/pill", "imageType": "sliced", "color": [0.29, 0.18, 0.118, 0.45], "raycastTarget": False}]),
        node("Fill", [rect([22, 482]), {"type": "Image", "imageType": "filled", "fillMethod": "vertical",
                                        "fillAmount": 0, "color": "#FFC94D", "raycastTarget": False}]),
        node("Handle", [rect([58, 58]), {"type": "Image", "sprite": "Shapes/circle", "color": "#FFFFFF", "raycastTarget": False}], [
            image("Icon", [44, 44], [0, 0], WHITE, "cathead")]),
    ])
    return node("ProgressBar", [rect([60, 560], [-70, -20], anchor=[1, 0.5])], [
        slider, image("giftSignRect", [56, 56], [0, 0], WHITE, "gift")])


def jump_scene():
    ui = "Canvas/"
    game = {
        "type": "JumpUpGame", "reviveUI": {"ref": ui + "TinyGameReviveUI"}, "winUI": {"ref": ui + "TinyGameEndUI"},
        "failUI": {"ref": ui + "TinyGameEndUI"}, "stagePrefab": "Prefabs/JumpUp/Stage",
        "badStagePrefab": "Prefabs/JumpUp/Debris", "flyCoinPrefab": "Prefabs/JumpUp/FlyCoin",
        "stageParent": {"ref": ui + "gameRoot/stageParent"}, "jumpPet": {"ref": ui + "gameRoot/jumpPet"},
        "gameRoot": {"ref": ui + "gameRoot"}, "uiRoot": {"ref": ui + "uiRoot"}, "fixedNode": {"ref": ui + "fixedNode"},
        "bgNode": {"ref": ui + "fixedNode/bgNode"}, "winGift": {"ref": ui + "gameRoot/winGift"},
        "winEffect": {"ref": ui + "gameRoot/winEffect"}, "startTip": {"ref": ui + "startTip"},
        "progressSlider": {"ref": ui + "ProgressBar/progressSlider"},
        "progressFill": {"ref": ui + "ProgressBar/progressSlider/Fill"},
        "handleImage": {"ref": ui + "ProgressBar/progressSlider/Handle"},
        "handleSprites": [[1, 1, 1, 1], [1.0, 0.85, 0.3, 1]],
        "giftSignRect": {"ref": ui + "ProgressBar/giftSignRect"}, "diamondTxt": {"ref": ui + "CoinPill/diamondTxt"},
        "scoreTxt": {"ref": ui + "ScorePill/scoreTxt"}, "levelTxt": {"ref": ui + "ScorePill/levelTxt"},
        "exitBtn": {"ref": ui + "exitBtn"}, "baseCreateCount": 20,
    }
    world = node("gameRoot", [rect([0, 0])], [
        node("stageParent", [rect([0, 0])]),
        image("winGift", [96, 96], [0, 0], WHITE, "gift", active=False),
        pet(),
        node("winEffect", [rect([10, 10]), {"type": "UISparkleEffect", "count": 14, "radius": 160, "duration": 0.9, "starSize": 38}]),
    ])
    hint = image("startTip", [640, 76], [0, 60], PILL, "pill", anchor=[0.5, 0], children=[
        image("HandL", [50, 50], [-282, 0], WHITE, "arrow_left"),
        text("Label", [520, 60], [0, 0], "点屏幕左边或右边，小猫就往那边跳", 30),
        image("HandR", [50, 50], [282, 0], WHITE, "arrow_right")])
    canvas = node("Canvas", [{"type": "Canvas", "sortingOrder": 30}, game], [
        background(),
        world,
        node("tapArea", [rect(stretch=True), {"type": "Image", "color": [1, 1, 1, 0]},
                         {"type": "JumpUpTapArea", "game": {"ref": "Canvas"}}]),
        node("uiRoot", [rect(stretch=True)]),
        image("ScorePill", [300, 112], [0, -72], PILL, "pill", anchor=[0.5, 1], children=[
            text("levelTxt", [280, 40], [0, 28], "第 1 关", 28, "#FFE9B0"),
            text("scoreTxt", [280, 64], [0, -16], "0", 56)]),
        image("CoinPill", [210, 64], [-140, -58], PILL, "pill", anchor=[1, 1], children=[
            image("CoinIcon", [58, 58], [-72, 0], WHITE, "coin"),
            text("diamondTxt", [140, 56], [20, 0], "0", 34)]),
        progress_bar(),
        round_button("exitBtn", [70, -58], [0.549, 0.42, 0.839, 1.0], "back", 84, anchor=[0, 1]),
        hint,
        {"prefab": "UI/TinyGameReviveUI", "name": "TinyGameReviveUI", "active": False},
        {"prefab": "UI/TinyGameEndUI", "name": "TinyGameEndUI", "active": False},
        node("TinyGameMask", [rect([1700, 1700], [0, 0]), {"type": "Image", "color": [0.55, 0.8, 1.0, 1.0], "raycastTarget": False},
                              {"type": "UIIconImage", "icon": "circle"}, {"type": "TinyGameMask"}]),
    ])
    camera = {"name": "GameCamera", "components": [{"type": "Camera", "depth": 5, "backgroundColor": [0.8, 0.93, 1.0, 1.0]}]}
    return {"objects": [camera, canvas]}


def main():
    path = os.path.join(ASSETS, "UpJump.json")
    with open(path, "w", encoding="utf-8") as f:
        doc = up_jump()
        f.write('{"Data": [\n' + ",\n".join("  " + json.dumps(r) for r in doc["Data"]) + "\n]}\n")
    write("Skeletons/JumpUpPet.json", skeleton())
    write("Prefabs/JumpUp/Stage.json", stage())
    write("Prefabs/JumpUp/Debris.json", debris())
    write("Prefabs/JumpUp/FlyCoin.json", fly_coin())
    write("Scenes/JumpUp.json", jump_scene())


if __name__ == "__main__":
    main()
