#!/usr/bin/env python3
"""Writes the bounce game: its level list (FeiTan), the gate (Prefabs/Bounce/FeiTanStage), the pet's 2D
skeleton (Skeletons/FeiTanPet) and the scene (Scenes/Bounce). The whole game is drawn on interface
canvases in reference pixels (1334 x 750): the gates stand in the band -375..375 around the middle.
Run from anywhere:  python3 tools/house-assets/make_bounce.py"""

import json
import os
import random

from make_tiny_games import (ASSETS, BROWN, CREAM, PILL, WHITE, image, node, rect, round_button, text, write)

# The pet is cat 4, the black cat with yellow eyes that unlocks the game.
FUR = [0.17, 0.17, 0.2, 1.0]
FUR_LIGHT = [0.3, 0.3, 0.35, 1.0]
EYE = [0.98, 0.85, 0.2, 1.0]
PUPIL = [0.05, 0.05, 0.06, 1.0]
NOSE = [1.0, 0.6, 0.7, 1.0]
CARPET = [0.78, 0.25, 0.45, 1.0]
CARPET_BAND = [1.0, 0.8, 0.3, 1.0]
PILLAR = [0.35, 0.72, 0.62, 1.0]
PILLAR_CAP = [0.25, 0.58, 0.5, 1.0]
SPIKE = [0.95, 0.42, 0.38, 1.0]
MIDDLE_EXTRA = 150
SKY = [0.6, 0.82, 0.96, 1.0]
CAMERA_AHEAD = 317  # the camera looks this far ahead of the pet: the pet flies 350 from the left edge

# ---------------------------------------------------------------- levels


def level_rows():
    """Levels 1..7 finite, each a little harder (more gates, smaller gaps that wander further, closer,
    more middle obstacles); level 8 endless. A gap of g centred at y is [a, b] with 750 - 2a - 2b = g and
    b - a = y."""
    rng = random.Random(8)
    specs = [
        # gates, gap, wander, distance, middle obstacles, coin chance
        (6, 540, 0, 300, 0, 0.35),
        (7, 500, 50, 290, 0, 0.35),
        (8, 470, 80, 280, 1, 0.4),
        (9, 450, 100, 270, 1, 0.4),
        (10, 430, 110, 260, 2, 0.45),
        (11, 410, 120, 250, 2, 0.45),
        (12, 390, 130, 240, 3, 0.5),
        (10, 420, 120, 260, 2, 0.4),
    ]
    rows = []
    for level, (gates, gap, wander, distance, middles, coins) in enumerate(specs, 1):
        hinder, last = [], 0
        middle_at = set(rng.sample(range(1, gates - 1), middles)) if middles else set()
        for g in range(gates):
            # The centre moves at most `wander` from one gate to the next, and stays well inside.
            # A gate with a middle obstacle opens wider, leaving room to pass above or below it.
            middle = g in middle_at
            g_gap = min(600, gap + MIDDLE_EXTRA) if middle else gap
            limit = (750 - g_gap) // 2 - 20
            y = max(-limit, min(limit, last + rng.randint(-wander, wander))) if wander else 0
            y = (y // 2) * 2  # a and b whole numbers
            a = (750 - g_gap - 2 * y) // 4
            b = a + y
            hinder.append([a, b, 1 if middle else 0])
            last = y
        rows.append({"level": level, "hinder": hinder, "distance": [distance] * gates, "rewardCommon": coins,
                     "isWuxian": 1 if level == 8 else -1, "rewardItemId": -1})
    return {"Data": rows}


# ---------------------------------------------------------------- the gate


def gate():
    r = lambda size, pivot: rect(size, [0, 0], pivot=pivot)
    pillar = lambda name, pivot, cap_y: node(name, [r([110, 200], pivot), {"type": "Image", "color": PILLAR, "sprite": "Shapes/rounded",
                                                                          "raycastTarget": False}], [
        node("cap", [rect([126, 30], [0, cap_y], anchor=[0.5, pivot[1]]),
                     {"type": "Image", "color": PILLAR_CAP, "sprite": "Shapes/rounded", "raycastTarget": False}])])
    children = [
        pillar("c1", [0.5, 0], 15),
        pillar("c2", [0.5, 1], -15),
        node("c3", [rect([60, 60], [0, 0]), {"type": "Image", "color": SPIKE, "sprite": "Shapes/star", "raycastTarget": False}]),
        image("diamond", [56, 56], [0, 0], WHITE, "coin", active=False),
        node("stagePass", [rect([24, 200], [0, 0]), {"type": "Image", "color": [1, 1, 1, 0], "raycastTarget": False}]),
    ]
    comp = {"type": "FeiTanStage", "c1": {"ref": "Gate/c1"}, "c2": {"ref": "Gate/c2"}, "c3": {"ref": "Gate/c3"},
            "diamond": {"ref": "Gate/diamond"}, "pass": {"ref": "Gate/stagePass"}}
    return {"objects": [node("Gate", [rect([130, 750], [0, 0]), comp], children)]}


# ---------------------------------------------------------------- the pet


def pet_skeleton():
    return {
        "bones": [{"name": "carpet", "y": -26}, {"name": "body", "parent": "carpet", "x": -6, "y": 30},
                  {"name": "tail", "parent": "body", "x": -36, "y": 4},
                  {"name": "head", "parent": "body", "x": 30, "y": 26}],
        "slots": [{"name": "carpetSlot", "bone": "carpet", "attachment": "carpetImg"},
                  {"name": "tailSlot", "bone": "tail", "attachment": "tailImg"},
                  {"name": "bodySlot", "bone": "body", "attachment": "bodyImg"},
                  {"name": "headSlot", "bone": "head", "attachment": "headImg"},
                  {"name": "eyesSlot", "bone": "head", "attachment": "eyesOpen"}],
        "default": "stand1", "defaultMix": 0.12,
        "animations": {
            "stand1": {"duration": 1.2, "bones": {
                "carpet": {"translate": [[0, 0, 0], [0.6, 0, 5], [1.2, 0, 0]], "rotate": [[0, 0], [0.3, 2], [0.9, -2], [1.2, 0]]},
                "tail": {"rotate": [[0, -10], [0.6, 25], [1.2, -10]]},
                "head": {"rotate": [[0, 0], [0.6, 4], [1.2, 0]]}},
                "slots": {"eyesSlot": {"attachment": [[0, "eyesOpen"], [1.05, "eyesShut"], [1.15, "eyesOpen"]]}}},
            "stand1_up": {"duration": 0.35, "bones": {
                "body": {"translate": [[0, 0, 0], [0.15, 0, 8], [0.35, 0, 0]], "scale": [[0, 1, 1], [0.15, 0.94, 1.08], [0.35, 1, 1]]},
                "carpet": {"rotate": [[0, 0], [0.15, 8], [0.35, 0]]},
                "tail": {"rotate": [[0, 0], [0.15, 45], [0.35, 10]]},
                "head": {"rotate": [[0, 0], [0.15, 8], [0.35, 0]]}}},
            "stand1_down": {"duration": 0.8, "bones": {
                "head": {"rotate": [[0, -12], [0.4, -20], [0.8, -12]]},
                "body": {"rotate": [[0, -6], [0.4, -10], [0.8, -6]]},
                "tail": {"rotate": [[0, -35], [0.4, -45], [0.8, -35]]},
                "carpet": {"rotate": [[0, -8], [0.4, 8], [0.8, -8]]}},
                "slots": {"eyesSlot": {"attachment": [[0, "eyesShut"]]}}},
        }}


def shape(name, size, pos, color, sprite, children=None, active=None, rotation=None):
    n = node(name, [rect(size, pos), {"type": "Image", "color": color, "sprite": "Shapes/" + sprite, "raycastTarget": False}],
             children, active, rotation)
    return n


def pet_figure():
    """The bones, slots and attachments of the skeleton as interface pictures (the player poses them)."""
    eyes_open = node("eyesOpen", [rect([56, 30], [2, 4])], [
        shape("eyeL", [14, 16], [-10, 0], EYE, "circle", [shape("pupil", [6, 12], [1, 0], PUPIL, "circle")]),
        shape("eyeR", [14, 16], [12, 0], EYE, "circle", [shape("pupil", [6, 12], [1, 0], PUPIL, "circle")])])
    eyes_shut = node("eyesShut", [rect([56, 30], [2, 4])], [
        shape("lidL", [15, 4], [-10, 0], EYE, "pill"), shape("lidR", [15, 4], [12, 0], EYE, "pill")])
    head = node("headImg", [rect([60, 54], [0, 0])], [
        shape("earL", [22, 26], [-16, 24], FUR, "triangle", [shape("inner", [10, 12], [0, -3], NOSE, "triangle")], rotation=[0, 0, 12]),
        shape("earR", [22, 26], [16, 24], FUR, "triangle", [shape("inner", [10, 12], [0, -3], NOSE, "triangle")], rotation=[0, 0, -12]),
        shape("face", [60, 54], [0, 0], FUR, "circle"),
        shape("muzzle", [26, 16], [6, -12], FUR_LIGHT, "circle"),
        shape("nose", [8, 6], [8, -6], NOSE, "circle"),
    ])
    tail = node("tailImg", [rect([54, 14], [-22, 6])], [shape("fur", [54, 14], [0, 0], FUR, "pill", rotation=[0, 0, 20])])
    body = node("bodyImg", [rect([82, 56], [0, 0])], [
        shape("fur", [82, 56], [0, 0], FUR, "circle"),
        shape("belly", [40, 26], [8, -12], FUR_LIGHT, "circle"),
        shape("pawF", [20, 14], [24, -24], FUR, "circle"), shape("pawB", [20, 14], [-22, -24], FUR, "circle")])
    carpet = node("carpetImg", [rect([150, 26], [0, 0])], [
        shape("cloth", [150, 26], [0, 0], CARPET, "pill"),
        shape("band", [130, 6], [0, 0], CARPET_BAND, "pill"),
        shape("tasselL", [12, 12], [-78, -4], CARPET_BAND, "circle"), shape("tasselR", [12, 12], [78, -4], CARPET_BAND, "circle")])
    bone = lambda name, pos, children: node(name, [rect([10, 10], pos)], children)
    figure = node("Figure", [rect([10, 10], [0, 0]), {"type": "SkeletonAnimation", "skeleton": "Skeletons/FeiTanPet"}], [
        bone("carpet", [0, -26], [
            node("carpetSlot", [rect([10, 10], [0, 0])], [carpet]),
            bone("body", [-6, 30], [
                bone("tail", [-36, 4], [node("tailSlot", [rect([10, 10], [0, 0])], [tail])]),
                node("bodySlot", [rect([10, 10], [0, 0])], [body]),
                bone("head", [30, 26], [node("headSlot", [rect([10, 10], [0, 0])], [head]),
                                        node("eyesSlot", [rect([10, 10], [0, 0])], [eyes_open, eyes_shut])]),
            ]),
        ]),
    ])
    return figure


# ---------------------------------------------------------------- the scene


def background_tile(i):
    rng = random.Random(40 + i)
    clouds = [shape("cloud%d" % k, [rng.randint(130, 220), rng.randint(50, 70)],
                    [rng.randint(-560, 560), rng.randint(120, 300)], [1, 1, 1, 0.85], "pill") for k in range(2)]
    hills = [shape("hill%d" % k, [rng.randint(560, 720), rng.randint(240, 320)], [-450 + k * 450 + rng.randint(-40, 40), -360],
                   [0.56, 0.82, 0.55, 1.0] if k % 2 else [0.48, 0.76, 0.5, 1.0], "circle") for k in range(3)]
    return node("Bg%d" % i, [rect([1336, 750], [1334 * i, 0])], clouds + hills)


def sky():
    """The sky stays put behind the scrolling tiles, so a hill reaching past its tile's edge is never cut."""
    return node("Sky", [rect(stretch=True)], [
        node("sky", [rect(stretch=True), {"type": "Image", "color": SKY, "raycastTarget": False}]),
        node("glow", [rect([1334, 300], [0, -225]), {"type": "Image", "color": [0.8, 0.91, 0.99, 1.0], "raycastTarget": False}])])


def bounce_scene():
    game_path = "GameCanvas/GameRoot/"
    ui = "Canvas/"
    game = {
        "type": "FeiTanGame", "reviveUI": {"ref": ui + "TinyGameReviveUI"}, "winUI": {"ref": ui + "TinyGameEndUI"},
        "failUI": {"ref": ui + "TinyGameEndUI"}, "stageParent": {"ref": game_path + "stageParent"},
        "stagePrefab": "Prefabs/Bounce/FeiTanStage",
        "bgs": [{"ref": game_path + "bgs/Bg%d" % i} for i in range(4)],
        "flyPet": {"ref": game_path + "flyPet"}, "mCamera": {"ref": "GameCanvas/GameCamera"},
        "uiRoot": {"ref": "Canvas"}, "flyDiamond": {"ref": ui + "FlyDiamond"},
        "winGift": {"ref": game_path + "giftBox"}, "winEffect": {"ref": game_path + "winEffect"},
        "startTip": {"ref": ui + "startTip"}, "progressSlider": {"ref": ui + "progressSlider"},
        "handleImage": {"ref": ui + "progressSlider/HandleArea/Handle"}, "handleSprites": ["cathead", "gift"],
        "diamondTxt": {"ref": ui + "CoinPill/diamondTxt"}, "scoreTxt": {"ref": ui + "scoreTxt"}, "scoreShadow": {"ref": ui + "scoreShadow"},
        "levelTxt": {"ref": ui + "LevelPill/levelTxt"},
    }
    pet = {"type": "FeiTanPlayer", "clickPower": 430, "startSpeedX": 250, "gravityScale": 1.2, "hitRadius": 34,
           "boomEffect": {"ref": game_path + "flyPet/boomEffect"}, "skeleton": {"ref": game_path + "flyPet/Figure"}}
    boom = node("boomEffect", [rect([150, 150], [0, 0])], [
        shape("flash", [150, 150], [0, 0], [1.0, 0.85, 0.35, 0.9], "star"),
        shape("core", [80, 80], [0, 0], [1.0, 0.55, 0.3, 0.95], "circle")], active=False)
    world = node("GameRoot", [rect([1334, 750], [0, 0]), game], [
        node("bgs", [rect([10, 10], [0, 0])], [background_tile(i) for i in range(4)]),
        node("stageParent", [rect([10, 10], [700, 0])]),
        image("giftBox", [90, 90], [0, 0], WHITE, "gift", active=False),
        node("winEffect", [rect([220, 220], [0, 0])], [
            shape("rays", [220, 220], [0, 0], [1.0, 0.9, 0.45, 0.85], "star"),
            shape("ring", [150, 150], [0, 0], [1.0, 1.0, 1.0, 0.9], "ring")], active=False),
        node("flyPet", [rect([120, 100], [0, 0]), pet], [pet_figure(), boom]),
    ])
    game_canvas = node("GameCanvas", [{"type": "Canvas", "sortingOrder": 20}], [sky(), node("GameCamera", [rect([10, 10], [CAMERA_AHEAD, 0])]), world])
    slider = node("progressSlider", [rect([440, 22], [0, -150], anchor=[0.5, 1]),
                                     {"type": "Slider", "interactable": False, "minValue": 0, "maxValue": 1,
                                      "fillRect": {"ref": ui + "progressSlider/FillArea/Fill"},
                                      "handleRect": {"ref": ui + "progressSlider/HandleArea/Handle"}}], [
        image("Background", [440, 22], [0, 0], [0.29, 0.18, 0.118, 0.45], "pill"),
        node("FillArea", [rect(stretch=True)], [
            node("Fill", [rect(stretch=True), {"type": "Image", "color": [1.0, 0.78, 0.3, 1.0], "raycastTarget": False},
                          {"type": "UIIconImage", "icon": "pill"}])]),
        node("HandleArea", [rect(stretch=True)], [image("Handle", [52, 52], [0, 0], WHITE, "cathead")]),
    ])
    canvas = node("Canvas", [{"type": "Canvas", "sortingOrder": 30}], [
        round_button("BackBtn", [70, -58], [0.549, 0.42, 0.839, 1.0], "back", 84, anchor=[0, 1],
                     extra=[{"type": "BackToMain"}]),
        image("LevelPill", [180, 56], [220, -58], PILL, "pill", anchor=[0, 1], children=[
            text("levelTxt", [170, 52], [0, 0], "第1关", 32)]),
        text("scoreShadow", [300, 100], [3, -84], "", 90, [0.16, 0.2, 0.3, 0.55], anchor=[0.5, 1]),
        text("scoreTxt", [300, 100], [0, -80], "0", 90, [1.0, 1.0, 1.0, 1.0], anchor=[0.5, 1]),
        slider,
        image("CoinPill", [210, 64], [-140, -58], PILL, "pill", anchor=[1, 1], children=[
            image("CoinIcon", [58, 58], [-72, 0], WHITE, "coin"),
            text("diamondTxt", [140, 56], [20, 0], "0", 34)]),
        image("startTip", [600, 70], [0, 60], PILL, "pill", anchor=[0.5, 0], children=[
            image("Hand", [56, 56], [-260, 0], WHITE, "hand"),
            text("Label", [520, 60], [25, 0], "点击屏幕，飞毯向上飞", 32)]),
        image("FlyDiamond", [54, 54], [0, 0], WHITE, "coin", active=False),
        {"prefab": "UI/TinyGameReviveUI", "name": "TinyGameReviveUI", "active": False},
        {"prefab": "UI/TinyGameEndUI", "name": "TinyGameEndUI", "active": False},
        node("TinyGameMask", [rect([1700, 1700], [0, 0]), {"type": "Image", "color": [0.75, 0.55, 0.95, 1.0], "raycastTarget": False},
                              {"type": "UIIconImage", "icon": "circle"}, {"type": "TinyGameMask"}]),
    ])
    # A camera of its own that sees nothing but clears to the sky, under the two canvases.
    camera = {"name": "BounceCamera", "position": [0, -30000, 0],
              "components": [{"type": "Camera", "depth": 5, "nearClipPlane": 0.3, "farClipPlane": 1, "backgroundColor": SKY}]}
    return {"objects": [camera, game_canvas, canvas]}


def main():
    write("FeiTan.json", level_rows())
    write("Prefabs/Bounce/FeiTanStage.json", gate())
    write("Skeletons/FeiTanPet.json", pet_skeleton())
    write("Scenes/Bounce.json", bounce_scene())


if __name__ == "__main__":
    main()
