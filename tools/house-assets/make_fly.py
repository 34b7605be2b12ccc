#!/usr/bin/env python3
"""Writes the fly game's documents: the scene (Scenes/Fly), its eight jelly platform templates
(Prefabs/Fly/Stage_0..7) and the two skeletal figures, the pet and the jelly (Skeletons/FlyPet,
Skeletons/FlyJelly). The world is laid out in pixels (the camera shows 750 of them top to bottom); the
platforms hang under a parent 100 times larger, so a platform step of 6 is 600 pixels.
Run from anywhere:  python3 tools/house-assets/make_fly.py"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from make_tiny_games import (BLUE, BROWN, GREEN, PILL, WHITE, image, node, rect, round_button,  # noqa: E402
                             text, write)

# The orange tabby (the starter cat): fur, inner ears, stripes; the warm ink of the interface.
FUR = "#F6A44C"
INNER = "#FFC9B0"
STRIPE = "#D9792A"
INK = "#5A3A22"
BELLY = "#FFE3C4"
SKY = [0.67, 0.86, 0.98, 1.0]

# Template index: (width in platform units, jelly colour, movement offset or None, seconds each way).
STAGES = [
    (2.0, "#FFE9C7", None, 0),
    (1.7, "#FFB3C7", None, 0),
    (1.5, "#9FE3C3", None, 0),
    (1.3, "#9CCBF5", None, 0),
    (1.1, "#C9B2F0", None, 0),
    (0.9, "#FFE07A", None, 0),
    (1.4, "#FFB88A", [0, 1.0], 2.6),
    (1.3, "#7FD8DF", [1.0, 0], 2.6),
]
JELLY_HEIGHT = 0.5


def sprite(name, shape, size, color, order, pos=(0, 0), rotation=None, active=None):
    n = {"name": name, "position": [pos[0], pos[1], 0],
         "components": [{"type": "SpriteRenderer", "color": color, "sortingOrder": order},
                        {"type": "FlySprite", "shape": shape, "size": list(size)}]}
    if rotation is not None:
        n["rotation"] = [0, 0, rotation]
    if active is not None:
        n["active"] = active
    return n


def figure(bones, slots):
    """The object tree a skeletal player finds ready: bone objects nested by parent, each slot under its
    bone, each slot's attachments (pictures) under the slot."""
    def bone_node(b):
        children = []
        for s in slots:
            if s["bone"] == b["name"]:
                children.append({"name": s["name"], "children": s["pictures"]})
        for c in bones:
            if c.get("parent") == b["name"]:
                children.append(bone_node(c))
        n = {"name": b["name"], "position": [b.get("x", 0), b.get("y", 0), 0]}
        if children:
            n["children"] = children
        return n
    return [bone_node(b) for b in bones if "parent" not in b]


def skeleton_doc(bones, slots, animations, default="stand1", mix=0.1):
    return {"bones": bones,
            "slots": [{"name": s["name"], "bone": s["bone"], "attachment": s["attachment"]} for s in slots],
            "default": default, "defaultMix": mix, "animations": animations}


# ---------------------------------------------------------------- the pet

def pet_parts():
    bones = [
        {"name": "root"},
        {"name": "body", "parent": "root", "y": 24},
        {"name": "tail", "parent": "body", "x": -27, "y": 4, "rotation": 35},
        {"name": "legB", "parent": "body", "x": -13, "y": -16},
        {"name": "legF", "parent": "body", "x": 13, "y": -16},
        {"name": "head", "parent": "body", "x": 17, "y": 21},
    ]
    slots = [
        {"name": "tailShape", "bone": "tail", "attachment": "tail",
         "pictures": [sprite("tail", "pill", (34, 11), FUR, 11, (-14, 0))]},
        {"name": "legBShape", "bone": "legB", "attachment": "leg",
         "pictures": [sprite("leg", "pill", (12, 18), STRIPE, 12, (0, -4))]},
        {"name": "bodyShape", "bone": "body", "attachment": "body",
         "pictures": [sprite("body", "circle", (62, 46), FUR, 13)]},
        {"name": "stripes", "bone": "body", "attachment": "stripes",
         "pictures": [{"name": "stripes", "children": [
             sprite("s1", "pill", (6, 20), STRIPE, 14, (-14, 10), 10),
             sprite("s2", "pill", (6, 22), STRIPE, 14, (-4, 12), 0)]}]},
        {"name": "bellyShape", "bone": "body", "attachment": "belly",
         "pictures": [sprite("belly", "circle", (34, 22), BELLY, 14, (6, -9))]},
        {"name": "legFShape", "bone": "legF", "attachment": "leg",
         "pictures": [sprite("leg", "pill", (12, 18), FUR, 15, (0, -4))]},
        {"name": "earB", "bone": "head", "attachment": "ear",
         "pictures": [{"name": "ear", "children": [
             sprite("outer", "triangle", (17, 19), FUR, 15, (-11, 17), 14),
             sprite("inner", "triangle", (9, 10), INNER, 16, (-11, 16), 14)]}]},
        {"name": "headShape", "bone": "head", "attachment": "head",
         "pictures": [sprite("head", "circle", (46, 40), FUR, 17)]},
        {"name": "earF", "bone": "head", "attachment": "ear",
         "pictures": [{"name": "ear", "children": [
             sprite("outer", "triangle", (17, 19), FUR, 18, (11, 17), -14),
             sprite("inner", "triangle", (9, 10), INNER, 19, (11, 16), -14)]}]},
        {"name": "eyes", "bone": "head", "attachment": "open",
         "pictures": [
             {"name": "open", "children": [sprite("l", "circle", (7, 9), INK, 20, (-5, 3)),
                                           sprite("r", "circle", (7, 9), INK, 20, (11, 3)),
                                           sprite("shine", "circle", (3, 3), "#FFFFFF", 21, (12, 5))]},
             {"name": "shut", "active": False,
              "children": [sprite("l", "pill", (10, 4), INK, 20, (-5, 2)),
                           sprite("r", "pill", (10, 4), INK, 20, (11, 2))]}]},
        {"name": "face", "bone": "head", "attachment": "face",
         "pictures": [{"name": "face", "children": [
             sprite("nose", "circle", (7, 5), "#F58A9A", 21, (4, -5)),
             sprite("cheek", "circle", (9, 6), "#FFB7B0", 20, (16, -7))]}]},
    ]
    animations = {
        "stand1": {"duration": 1.6, "bones": {
            "body": {"scale": [[0, 1, 1], [0.8, 1.04, 0.96], [1.6, 1, 1]]},
            "tail": {"rotate": [[0, 0], [0.8, 14], [1.6, 0]]},
            "head": {"rotate": [[0, 0], [0.8, 3], [1.6, 0]]}}},
        "anzhu": {"duration": 1.2, "bones": {
            "body": {"scale": [[0, 1, 1], [0.15, 1.16, 0.8], [1.0, 1.16, 0.8], [1.2, 1, 1]],
                     "translate": [[0, 0, 0], [0.15, 0, -5], [1.0, 0, -5], [1.2, 0, 0]]},
            "tail": {"rotate": [[0, 0], [0.15, 30], [1.2, 0]]}}},
        "fly": {"duration": 0.5, "bones": {
            "body": {"scale": [[0, 0.92, 1.1], [0.25, 0.96, 1.05], [0.5, 0.92, 1.1]], "rotate": [[0, 10], [0.5, 10]]},
            "legF": {"rotate": [[0, 40], [0.5, 40]]},
            "legB": {"rotate": [[0, -40], [0.5, -40]]},
            "tail": {"rotate": [[0, 30], [0.25, 45], [0.5, 30]]}}},
        "tiao5": {"duration": 0.45, "bones": {
            "body": {"scale": [[0, 1.25, 0.75], [0.15, 0.92, 1.1], [0.3, 1.05, 0.95], [0.45, 1, 1]]}}},
        "win": {"duration": 0.7, "bones": {
            "root": {"translate": [[0, 0, 0], [0.35, 0, 26], [0.7, 0, 0]]},
            "body": {"scale": [[0, 1.1, 0.9], [0.12, 1, 1.05], [0.6, 1, 1], [0.7, 1.1, 0.9]]},
            "tail": {"rotate": [[0, 0], [0.35, 40], [0.7, 0]]}},
            "slots": {"eyes": {"attachment": [[0, "shut"]]}}},
        "shibai": {"duration": 1.2, "bones": {
            "head": {"rotate": [[0, -12], [0.6, 12], [1.2, -12]], "translate": [[0, 0, -4], [1.2, 0, -4]]},
            "tail": {"rotate": [[0, -30], [1.2, -30]]}},
            "slots": {"eyes": {"attachment": [[0, "shut"]]}}},
    }
    # Animations that do not key the eyes open them again.
    for name, a in animations.items():
        a.setdefault("slots", {}).setdefault("eyes", {"attachment": [[0, "open"]]})
    return bones, slots, animations


def pet(ui):
    bones, slots, _ = pet_parts()
    puff = {"duration": 0.5, "loop": False, "playOnAwake": False, "startLifetime": [0.25, 0.45],
            "startSpeed": [60, 140], "startSize": [8, 16], "startColor": [1, 1, 1, 0.95], "rateOverTime": 0,
            "bursts": [[0, 12]], "shape": "sphere", "shapeRadius": 10, "colorOverLifetime": True,
            "colorOverLifetimeEnd": [1, 1, 1, 0], "sortingOrder": 25}
    trail = {"duration": 1.0, "loop": True, "playOnAwake": False, "startLifetime": [0.3, 0.5],
             "startSpeed": [5, 20], "startSize": [6, 12], "startColor": [1.0, 0.93, 0.7, 0.9],
             "rateOverTime": 40, "shape": "sphere", "shapeRadius": 8, "worldSpace": True,
             "colorOverLifetime": True, "colorOverLifetimeEnd": [1, 1, 1, 0], "sortingOrder": 9}
    player = {"type": "FlyPlayer", "jumpCurve": {"ref": "GameRoot/FlyPet/Figure"}, "flyLine": {"ref": "GameRoot/FlyPet/FlyLine"},
              "dropLandEffect": {"ref": "GameRoot/FlyPet/DropLandEffect"}, "penqi": {"ref": "GameRoot/FlyPet/Penqi"},
              "penqijieshu": {"ref": "GameRoot/FlyPet/PenqiJieshu"}, "radius": 26, "gravityScale": 2.0,
              "powerRate": 0.0125, "baseSpeed": 20, "minSpeed": 20, "maxSpeed": 100, "deltaTime": 0.07,
              "deltaPos": [50, 50], "flyRate": 18}
    return {"name": "FlyPet", "position": [-250, 0, 0], "components": [player], "children": [
        {"name": "Figure", "components": [{"type": "SkeletonAnimation", "skeleton": "Skeletons/FlyPet"}],
         "children": figure(bones, slots)},
        {"name": "FlyLine", "active": False, "components": [
            {"type": "LineRenderer", "useWorldSpace": False, "startWidth": 9, "endWidth": 3,
             "startColor": [1, 1, 1, 0.95], "endColor": [1, 1, 1, 0.15]}]},
        {"name": "DropLandEffect", "position": [0, 4, 0], "components": [dict(puff, type="ParticleSystem")]},
        {"name": "PenqiJieshu", "position": [0, 10, 0],
         "components": [dict(puff, type="ParticleSystem", startColor=[1.0, 0.9, 0.6, 0.95])]},
        {"name": "Penqi", "position": [0, 24, 0], "components": [dict(trail, type="ParticleSystem")]},
    ]}


# ---------------------------------------------------------------- the jelly platforms

def jelly_parts(width, color):
    h = JELLY_HEIGHT
    bones = [{"name": "base", "y": -h}, {"name": "top", "parent": "base", "y": h}]
    slots = [
        {"name": "shadow", "bone": "base", "attachment": "shadow",
         "pictures": [sprite("shadow", "rounded", (width * 0.96, h * 0.9), "#00000022", 1, (0.0, h * 0.42))]},
        {"name": "jelly", "bone": "base", "attachment": "jelly",
         "pictures": [sprite("jelly", "rounded", (width, h), color, 2, (0, h * 0.5))]},
        {"name": "shine", "bone": "base", "attachment": "shine",
         "pictures": [sprite("shine", "pill", (width * 0.55, h * 0.16), "#FFFFFF99", 3, (-width * 0.12, h * 0.78))]},
        {"name": "face", "bone": "base", "attachment": "face",
         "pictures": [{"name": "face", "children": [
             sprite("l", "circle", (0.07, 0.09), INK, 4, (-0.13, h * 0.42)),
             sprite("r", "circle", (0.07, 0.09), INK, 4, (0.13, h * 0.42)),
             sprite("mouth", "pill", (0.1, 0.04), INK, 4, (0, h * 0.27))]}]},
    ]
    return bones, slots


def jelly_animations():
    return {
        "stand1": {"duration": 2.0, "bones": {"base": {"scale": [[0, 1, 1], [1.0, 1.02, 0.96], [2.0, 1, 1]]}}},
        "stand2": {"duration": 0.3, "bones": {"base": {"scale": [[0, 1, 1], [0.12, 1.12, 0.84], [0.3, 1.05, 0.92]]}}},
        "stand4": {"duration": 0.7, "bones": {"base": {"scale": [
            [0, 1.05, 0.92], [0.15, 0.94, 1.1], [0.3, 1.04, 0.95], [0.45, 0.98, 1.02], [0.7, 1, 1]]}}},
    }


def stage_prefab(index):
    width, color, offset, seconds = STAGES[index]
    bones, slots = jelly_parts(width, color)
    comps = [{"type": "FlyStage", "mAnima": {"ref": "Stage/Model"}, "colliderNode": {"ref": "Stage/Collider"},
              "diamond": {"ref": "Stage/钻石"}, "giftBone": {"ref": "Stage/Model/base/top"}}]
    if offset:
        comps[0]["dAnima"] = {"ref": "Stage"}
        comps.append({"type": "FlyStageMover", "offset": offset, "duration": seconds})
    return {"objects": [{"name": "Stage", "components": comps, "children": [
        {"name": "Model", "components": [{"type": "SkeletonAnimation", "skeleton": "Skeletons/FlyJelly"}],
         "children": figure(bones, slots)},
        {"name": "Collider", "position": [0, -JELLY_HEIGHT / 2, 0],
         "components": [{"type": "FlyStageCollider", "root": {"ref": "Stage"}, "size": [width * 0.96, JELLY_HEIGHT]}]},
        sprite("钻石", "coin", (0.42, 0.42), "#FFFFFF", 6, (0, 0.78), active=False),
    ]}]}


# ---------------------------------------------------------------- scenery and interface

def scenery():
    """Behind the platforms, carried by the camera: far hills, clouds, and the sea the pet falls into."""
    hills = [sprite("Hill%d" % i, "circle", (w, w * 0.7), c, -9 + (i % 2), (x, -375 + w * 0.12))
             for i, (x, w, c) in enumerate([(-560, 520, "#BFE6B0"), (-170, 640, "#A8DC9C"), (260, 560, "#BFE6B0"),
                                            (650, 600, "#A8DC9C")])]
    clouds = []
    for i, (x, y, s) in enumerate([(-470, 230, 1.0), (-120, 170, 0.8), (300, 215, 1.15), (590, 60, 0.7)]):
        clouds.append({"name": "Cloud%d" % i, "position": [x, y, 0], "children": [
            sprite("a", "circle", (110 * s, 60 * s), "#FFFFFFE6", -8, (0, 0)),
            sprite("b", "circle", (80 * s, 62 * s), "#FFFFFFE6", -8, (-38 * s, -8 * s)),
            sprite("c", "circle", (90 * s, 70 * s), "#FFFFFFE6", -8, (34 * s, 6 * s))]})
    sea = [sprite("Sea", "rounded", (1900, 120), "#5DB6E8", -6, (0, -372)),
           sprite("Foam", "pill", (1900, 14), "#DDF3FF", -5, (0, -314))]
    sun = [sprite("Sun", "circle", (110, 110), "#FFE68A", -10, (480, 175))]
    return {"name": "Scenery", "position": [0, 0, 20], "children": sun + clouds + hills + sea}


def progress_bar():
    base = "Canvas/ProgressSlider/"
    return node("ProgressSlider", [rect([420, 26], [0, -112], anchor=[0.5, 1]),
                                   {"type": "Slider", "interactable": False, "fillRect": {"ref": base + "FillArea/Fill"},
                                    "handleRect": {"ref": base + "HandleArea/handleImage"}, "wholeNumbers": False}], [
        node("Back", [rect(stretch=True), {"type": "Image", "color": PILL, "raycastTarget": False},
                      {"type": "UIIconImage", "icon": "pill"}]),
        node("FillArea", [rect(stretch=True)], [
            node("Fill", [rect(stretch=True), {"type": "Image", "color": [1.0, 0.72, 0.3, 1.0], "raycastTarget": False},
                          {"type": "UIIconImage", "icon": "pill"}])]),
        image("Flag", [40, 40], [222, 14], WHITE, "gift", anchor=[0.5, 0.5]),
        node("HandleArea", [rect(stretch=True)], [
            image("handleImage", [46, 46], [0, 4], WHITE, "paw")]),
    ])


def canvas():
    ui = "Canvas/"
    hint = image("startTip", [640, 72], [0, 70], PILL, "pill", anchor=[0.5, 0], children=[
        image("Hand", [56, 56], [-280, 0], WHITE, "hand"),
        text("Label", [560, 60], [25, 0], "按住屏幕向左下拉，松开把猫咪弹出去", 30)])
    return node("Canvas", [{"type": "Canvas", "sortingOrder": 30}], [
        node("bgImage", [rect(stretch=True), {"type": "Image", "color": [1, 1, 1, 0.0]}, {"type": "FlyTouchArea"}]),
        image("LevelPill", [290, 60], [0, -52], PILL, "pill", anchor=[0.5, 1], children=[
            text("levelTxt", [280, 54], [0, 0], "第 1 关", 34)]),
        progress_bar(),
        image("ScorePill", [170, 56], [0, -118], PILL, "pill", anchor=[0.5, 1], active=False, children=[
            image("Paw", [44, 44], [-46, 2], WHITE, "paw"),
            text("scoreTxt", [100, 52], [20, 0], "0", 34)]),
        image("CoinPill", [210, 64], [-140, -58], PILL, "pill", anchor=[1, 1], children=[
            image("CoinIcon", [58, 58], [-72, 0], WHITE, "coin"),
            text("diamondTxt", [140, 56], [20, 0], "0", 34)]),
        round_button("exitBtn", [70, -58], [0.549, 0.42, 0.839, 1.0], "back", 84, anchor=[0, 1]),
        hint,
        image("FlyDiamond", [54, 54], [0, 0], WHITE, "coin", active=False),
        {"prefab": "UI/TinyGameReviveUI", "name": "TinyGameReviveUI", "active": False},
        {"prefab": "UI/TinyGameEndUI", "name": "TinyGameEndUI", "active": False},
        node("TinyGameMask", [rect([1700, 1700], [0, 0]), {"type": "Image", "color": [0.62, 0.85, 0.98, 1.0], "raycastTarget": False},
                              {"type": "UIIconImage", "icon": "circle"}, {"type": "TinyGameMask"}]),
    ])


def scene():
    ui = "Canvas/"
    game = {"type": "FlyGame", "reviveUI": {"ref": ui + "TinyGameReviveUI"}, "winUI": {"ref": ui + "TinyGameEndUI"},
            "failUI": {"ref": ui + "TinyGameEndUI"}, "stageParent": {"ref": "GameRoot/StageParent"},
            "stagePrefabs": ["Prefabs/Fly/Stage_%d" % i for i in range(len(STAGES))],
            "bgImage": {"ref": ui + "bgImage"}, "flyPet": {"ref": "GameRoot/FlyPet"},
            "mCamera": {"ref": "GameRoot/GameCamera"}, "flyDiamond": {"ref": ui + "FlyDiamond"},
            "winGift": {"ref": "GameRoot/StageParent/WinGift"}, "winEffect": {"ref": "GameRoot/WinEffect"},
            "startTip": {"ref": ui + "startTip"}, "progressSlider": {"ref": ui + "ProgressSlider"},
            "handleImage": {"ref": ui + "ProgressSlider/HandleArea/handleImage"}, "handleSprites": ["paw", "star"],
            "diamondTxt": {"ref": ui + "CoinPill/diamondTxt"}, "levelTxt": {"ref": ui + "LevelPill/levelTxt"},
            "scorePill": {"ref": ui + "ScorePill"}, "scoreTxt": {"ref": ui + "ScorePill/scoreTxt"},
            "exitBtn": {"ref": ui + "exitBtn"}}
    confetti = {"type": "ParticleSystem", "duration": 1.2, "loop": False, "playOnAwake": False,
                "startLifetime": [0.8, 1.3], "startSpeed": [180, 380], "startSize": [10, 18],
                "startColor": [1.0, 0.82, 0.3, 1], "rateOverTime": 0, "bursts": [[0, 40]], "shape": "sphere",
                "shapeRadius": 20, "gravityModifier": 0.6, "colorOverLifetime": True,
                "colorOverLifetimeStart": [1.0, 0.6, 0.7, 1], "colorOverLifetimeEnd": [0.6, 0.8, 1.0, 0],
                "sortingOrder": 26}
    root = {"name": "GameRoot", "position": [0, -4000, 0], "components": [game], "children": [
        {"name": "GameCamera", "position": [0, 0, -10], "components": [
            {"type": "Camera", "orthographic": True, "orthographicSize": 375, "nearClipPlane": 0.3, "farClipPlane": 100,
             "depth": 5, "backgroundColor": SKY}], "children": [scenery()]},
        {"name": "StageParent", "position": [-250, 0, 0], "scale": [100, 100, 1], "children": [
            {"name": "WinGift", "active": False, "children": [
                sprite("Glow", "circle", (0.75, 0.75), "#FFF3B0AA", 5),
                sprite("Picture", "gift", (0.6, 0.6), "#FFFFFF", 7)]}]},
        {"name": "WinEffect", "components": [confetti]},
        pet(ui),
    ]}
    return {"objects": [root, canvas()]}


def main():
    bones, slots, animations = pet_parts()
    write("Skeletons/FlyPet.json", skeleton_doc(bones, slots, animations))
    jb, js = jelly_parts(1.0, "#FFFFFF")
    write("Skeletons/FlyJelly.json", skeleton_doc(jb, js, jelly_animations()))
    for i in range(len(STAGES)):
        write("Prefabs/Fly/Stage_%d.json" % i, stage_prefab(i))
    write("Scenes/Fly.json", scene())


if __name__ == "__main__":
    main()
