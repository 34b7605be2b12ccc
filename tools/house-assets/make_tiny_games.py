#!/usr/bin/env python3
"""Writes the arcade documents: the hub panel and its cell (UI/UITinyGamePanel, UI/TinyGameTab), the
end and revive panels every arcade game shares (UI/TinyGameEndUI, UI/TinyGameReviveUI), and the
jump-jump scene with its blocks and floating score (Scenes/JumpJump, Prefabs/JumpJump/*,
UI/JumpJumpScoreText). It also puts the hub into the house interface (UI/HomeInterface: one child of
UIRoot and the interface manager's tinyGamePanel), leaving the rest of that document as it is.
Run from anywhere:  python3 tools/house-assets/make_tiny_games.py"""

import json
import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")

CREAM = [1.0, 0.965, 0.902, 1.0]
SHADOW = [0.165, 0.086, 0.188, 0.35]
ORANGE = [1.0, 0.624, 0.263, 1.0]
GREEN = [0.357, 0.769, 0.416, 1.0]
BLUE = [0.29, 0.639, 0.941, 1.0]
RED = [0.941, 0.392, 0.353, 1.0]
BROWN = [0.541, 0.294, 0.165, 1.0]
WHITE = [1.0, 1.0, 1.0, 1.0]
PILL = [0.29, 0.18, 0.118, 0.82]


def rect(size=None, pos=None, anchor=None, stretch=False, pivot=None):
    r = {"type": "RectTransform"}
    if stretch:
        r["stretch"] = True
    if anchor is not None:
        r["anchor"] = anchor
    if pivot is not None:
        r["pivot"] = pivot
    if size is not None:
        r["sizeDelta"] = size
    if pos is not None:
        r["anchoredPosition"] = pos
    return r


def node(name, components, children=None, active=None, rotation=None):
    n = {"name": name, "components": components}
    if rotation is not None:
        n["rotation"] = rotation
    if children:
        n["children"] = children
    if active is not None:
        n["active"] = active
    return n


def image(name, size, pos, color, icon, raycast=False, anchor=None, children=None, active=None, extra=None):
    comps = [rect(size, pos, anchor), {"type": "Image", "color": color}, {"type": "UIIconImage", "icon": icon}]
    if not raycast:
        comps[1]["raycastTarget"] = False
    return node(name, comps + (extra or []), children, active)


def text(name, size, pos, value, font, color=WHITE, anchor=None, align="middle-center"):
    return node(name, [rect(size, pos, anchor),
                       {"type": "Text", "text": value, "fontSize": font, "color": color, "alignment": align,
                        "raycastTarget": False}])


def button(name, size, pos, color, icon="button", anchor=None, children=None, extra=None):
    return node(name, [rect(size, pos, anchor), {"type": "Image", "color": color}, {"type": "UIIconImage", "icon": icon},
                       {"type": "MButton"}] + (extra or []), children)


def label_button(name, size, pos, color, label, icon_name=None):
    children = []
    if icon_name:
        children.append(image("Icon", [52, 52], [-size[0] / 2 + 50, 0], WHITE, icon_name))
        children.append(text("Label", [size[0] - 90, 60], [30, 0], label, 34))
    else:
        children.append(text("Label", [size[0] - 20, 60], [0, 0], label, 34))
    return button(name, size, pos, color, children=children)


def round_button(name, pos, color, icon_name, size=76, anchor=None, extra=None):
    return button(name, [size, size], pos, color, "circle", anchor,
                  [image("Icon", [size * 0.53, size * 0.53], [0, 0], WHITE, icon_name)], extra)


def card(size, title, ribbon_color=ORANGE):
    w, h = size
    return [
        image("Shadow", size, [0, -10], SHADOW, "panel"),
        image("Card", size, [0, 0], CREAM, "panel", raycast=True),
        image("TitleRibbon", [360, 78], [0, h / 2 - 8], ribbon_color, "panel",
              children=[text("Title", [340, 70], [0, 0], title, 38)]),
    ]


def panel_root(name, order, components, children, active=None):
    comps = [rect(stretch=True), {"type": "Canvas", "overrideSorting": True, "sortingOrder": order}] + components
    return node(name, comps, children, active)


# ---------------------------------------------------------------- the hub


def hub_panel():
    base = "UITinyGamePanel/"
    children = card([1040, 560], "小游戏") + [
        node("scrollView", [rect([1000, 420], [0, -20]), {"type": "Image", "color": [1, 1, 1, 0.0]},
                            {"type": "RectMask2D"}, {"type": "Carousel", "pageSpacing": 320, "loop": True, "centreScale": 1.0, "sideScale": 0.8}]),
        round_button("lastBtn", [-470, -20], BLUE, "arrow_left", 84),
        round_button("nextBtn", [470, -20], BLUE, "arrow_right", 84),
        round_button("closeBtn", [500, 262], RED, "close"),
    ]
    comp = {"type": "UITinyGamePanel", "closeBtn": {"ref": base + "closeBtn"}, "lastBtn": {"ref": base + "lastBtn"},
            "nextBtn": {"ref": base + "nextBtn"}, "scrollView": {"ref": base + "scrollView"}, "tabPrefab": "UI/TinyGameTab"}
    return {"objects": [panel_root("UITinyGamePanel", 22, [comp], children)]}


def tab():
    base = "Tab/"
    lock = image("lockObj", [280, 360], [0, 0], [0.227, 0.165, 0.26, 0.72], "panel", children=[
        image("Ring", [150, 150], [0, 40], [1.0, 0.965, 0.902, 0.9], "circle"),
        node("nestIcon", [rect([130, 130], [0, 40]), {"type": "Image", "color": WHITE, "raycastTarget": False}]),
        text("Label", [260, 70], [0, -90], "拥有这只猫\n即可解锁", 26),
    ])
    soon = image("comingSoon", [280, 360], [0, 0], [0.96, 0.93, 0.88, 0.9], "panel", children=[
        text("Label", [260, 70], [0, 0], "敬请期待", 38, BROWN),
    ])
    children = [
        image("Frame", [236, 236], [0, 40], [1.0, 0.878, 0.66, 1.0], "circle"),
        image("gameImage", [150, 150], [0, 40], WHITE, "play"),
        image("NamePill", [240, 54], [0, -132], PILL, "pill", children=[text("gameName", [236, 50], [0, 0], "", 30)]),
        image("giftBadge", [76, 76], [104, 150], WHITE, "gift"),
        image("coinBadge", [70, 70], [104, 150], WHITE, "coin"),
        lock,
        soon,
    ]
    comp = {"type": "TinyGameTab", "button": {"ref": "Tab"}, "gameImage": {"ref": base + "gameImage"},
            "gameName": {"ref": base + "NamePill/gameName"}, "giftBadge": {"ref": base + "giftBadge"},
            "coinBadge": {"ref": base + "coinBadge"}, "lockObj": {"ref": base + "lockObj"},
            "nestIcon": {"ref": base + "lockObj/nestIcon"}, "comingSoon": {"ref": base + "comingSoon"}}
    root = node("Tab", [rect([280, 360]), {"type": "Image", "color": [1.0, 0.984, 0.949, 1.0]},
                        {"type": "UIIconImage", "icon": "panel"}, {"type": "MButton"}, comp], children)
    return {"objects": [root]}


# ---------------------------------------------------------------- end and revive


def shade():
    return node("Shade", [rect(stretch=True), {"type": "Image", "color": [0.1, 0.06, 0.12, 0.45]}])


def end_panel():
    base = "TinyGameEndUI/"
    children = [shade()] + card([640, 480], "游戏结束") + [
        text("ScoreLabel", [300, 44], [0, 150], "本局得分", 30, BROWN),
        text("currScoreTxt", [400, 100], [0, 88], "0", 84, [0.878, 0.482, 0.0, 1.0]),
        image("BestPill", [300, 56], [0, 10], PILL, "pill", children=[
            text("BestLabel", [120, 50], [-70, 0], "最高分", 28),
            text("highScoreTxt", [150, 50], [70, 0], "0", 32),
        ]),
        image("CoinIcon", [56, 56], [-60, -60], WHITE, "coin"),
        text("currDiamondTxt", [200, 56], [90, -60], "0", 38, BROWN, align="middle-left"),
        image("pet", [96, 96], [-250, 170], WHITE, "cathead"),
        image("gift", [96, 96], [-250, 170], WHITE, "gift", raycast=True, extra=[{"type": "MButton"}], active=False),
        label_button("homeBtn", [230, 88], [-135, -165], BLUE, "回家", "back"),
        label_button("replayBtn", [230, 88], [135, -165], GREEN, "再来一次"),
    ]
    comp = {"type": "TinyGameEndUI", "homeBtn": {"ref": base + "homeBtn"}, "replayBtn": {"ref": base + "replayBtn"},
            "currScoreTxt": {"ref": base + "currScoreTxt"}, "highScoreTxt": {"ref": base + "BestPill/highScoreTxt"},
            "currDiamondTxt": {"ref": base + "currDiamondTxt"}, "gift": {"ref": base + "gift"}, "pet": {"ref": base + "pet"}}
    return {"objects": [panel_root("TinyGameEndUI", 41, [comp], children)]}


def revive_panel():
    base = "TinyGameReviveUI/"
    children = [shade()] + card([580, 400], "复活") + [
        image("Glow", [150, 150], [0, 60], [1.0, 0.878, 0.541, 0.7], "circle"),
        image("Cat", [110, 110], [0, 60], WHITE, "cathead"),
        text("Hint", [520, 44], [0, -40], "看一段视频，从这里继续玩", 28, BROWN),
        label_button("adBtn", [300, 88], [0, -120], GREEN, "复活", "video"),
        round_button("closeBtn", [272, 172], RED, "close"),
    ]
    comp = {"type": "TinyGameReviveUI", "closeBtn": {"ref": base + "closeBtn"}, "adBtn": {"ref": base + "adBtn"}}
    return {"objects": [panel_root("TinyGameReviveUI", 40, [comp], children)]}


# ---------------------------------------------------------------- jump-jump

BLOCKS = {
    # name: (width, body colour, top colour)
    "Block_Cream": (1.4, "#F6E3C6", "#FFF3E0"),
    "Block_Peach": (1.2, "#F7B9A1", "#FFD9C9"),
    "Block_Mint": (1.3, "#A8DDC6", "#D2F2E4"),
    "Block_Sky": (1.1, "#A9CBEF", "#D6E8FA"),
    "Block_Lilac": (1.0, "#C9B5E8", "#E6DBF7"),
}


def block(name):
    w, body, top = BLOCKS[name]
    return {"objects": [{
        "name": "Block",
        "components": [{"type": "BoxCollider", "size": [w, 1, w], "center": [0, 0.5, 0]}],
        "children": [
            {"name": "body", "position": [0, 0.5, 0],
             "components": [{"type": "MeshRenderer", "mesh": {"primitive": "box", "size": [w, 1, w]}, "color": body}]},
            {"name": "top", "position": [0, 1.0, 0],
             "components": [{"type": "MeshRenderer", "mesh": {"primitive": "box", "size": [w * 0.9, 0.03, w * 0.9]}, "color": top}]},
            {"name": "钻石", "active": False, "position": [0, 1.32, 0], "rotation": [45, 0, 45],
             "components": [{"type": "MeshRenderer", "mesh": {"primitive": "box", "size": [0.2, 0.2, 0.2]}, "color": "#FFD34D",
                             "shader": "unlit"}]},
        ]}]}


def score_text():
    return {"objects": [node("SingleScoreText", [
        rect([200, 60], [0, 0]),
        {"type": "Text", "text": "+1", "fontSize": 46, "color": [1.0, 0.55, 0.2, 1.0], "alignment": "middle-center",
         "raycastTarget": False}])]}


def effect(name, pos, **fields):
    comp = {"type": "ParticleSystem"}
    comp.update(fields)
    return {"name": name, "position": pos, "components": [comp]}


def jump_animator():
    """The player cat: it sits down to charge, springs up on release and lands when it touches down."""
    return {"defaultState": "Idle",
            "states": [{"name": "Idle", "clip": "Cat_Idle"}, {"name": "Charge", "clip": "Cat_Sit"},
                       {"name": "Jump", "clip": "Cat_JumpUp"}, {"name": "Land", "clip": "Cat_JumpDown", "next": "Idle"}],
            "transitions": [{"from": "*", "trigger": "PressDown", "to": "Charge"},
                            {"from": "Charge", "bool": "PressUp", "value": True, "to": "Jump"},
                            {"from": "Jump", "bool": "DropDown", "value": True, "to": "Land"}]}


def jump_scene():
    cam_offset = [-5.2, 6.4, -5.2]
    start = [0, 0.5, 0]
    background = [0.98, 0.9, 0.86, 1.0]
    ui = "Canvas/"
    game = {
        "type": "JumpJumpGame", "gameId": 3, "Factor": 3.0, "upPower": 6.0, "MaxDistance": 4.2,
        "Stage": {"ref": "GameRoot/Stage"}, "StageTemplate": "Prefabs/JumpJump/Block_Cream",
        "BoxTemplates": ["Prefabs/JumpJump/" + n for n in BLOCKS],
        "HighScoreText": {"ref": ui + "HighScorePill/HighScoreText"}, "TotalScoreText": {"ref": ui + "TotalScoreText"},
        "SingleScoreText": "UI/JumpJumpScoreText", "Particle": {"ref": "GameRoot/Player/ChargeParticle"},
        "dropEffect": {"ref": "GameRoot/Player/DropEffect"}, "perfectEffect": {"ref": "GameRoot/Player/PerfectEffect"},
        "gameCamera": {"ref": "GameCamera"}, "uiRoot": {"ref": ui + "FloatingTexts"}, "flyDiamond": {"ref": ui + "FlyDiamond"},
        "diamondTxt": {"ref": ui + "CoinPill/diamondTxt"}, "player": {"ref": "GameRoot/Player/CatModel"},
        "animator": {"ref": "GameRoot/Player/CatModel"},
        "gameRoot": {"ref": "GameRoot"}, "ground": {"ref": "GameRoot/Ground"}, "reviveUI": {"ref": ui + "TinyGameReviveUI"},
        "overUI": {"ref": ui + "TinyGameEndUI"}, "Hint": {"ref": ui + "Hint"}, "backMaterial": {"ref": "GameRoot/Ground"},
        "backColor": [[0.98, 0.9, 0.86, 1], [0.86, 0.93, 0.98, 1], [0.9, 0.96, 0.88, 1], [0.96, 0.9, 0.98, 1],
                      [1.0, 0.95, 0.82, 1]],
    }
    world = {"name": "GameRoot", "position": [0, -100, 0], "children": [
        {"name": "Ground", "position": [0, -0.5, 0], "components": [
            {"type": "BoxCollider", "size": [300, 1, 300], "center": [0, -0.5, 0]},
            {"type": "MeshRenderer", "mesh": {"primitive": "plane", "width": 300, "depth": 300}, "color": background}]},
        {"prefab": "Prefabs/JumpJump/Block_Cream", "name": "Stage", "position": [0, -0.5, 0]},
        {"name": "Player", "position": start, "components": [
            {"type": "Rigidbody", "mass": 1, "freezeRotation": True},
            {"type": "CapsuleCollider", "radius": 0.22, "height": 0.7, "center": [0, 0.35, 0]},
            game],
         "children": [
             {"prefab": "CatPrefabs/CatModel", "name": "CatModel", "scale": [2.6, 2.6, 2.6],
              "components": [{"type": "Animator", "controller": "Animators/JumpJumpCat"}]},
             effect("ChargeParticle", [0, 0.1, 0], duration=1.0, loop=True, startLifetime=[0.5, 0.8], startSpeed=[0.3, 0.6],
                    startSize=[0.05, 0.09], startColor=[1.0, 0.85, 0.45, 1], rateOverTime=24, shape="sphere",
                    shapeRadius=0.5, gravityModifier=-0.2, colorOverLifetime=True, colorOverLifetimeEnd=[1, 1, 1, 0]),
             effect("DropEffect", [0, 0.05, 0], duration=0.4, loop=False, playOnAwake=False, startLifetime=[0.3, 0.5],
                    startSpeed=[0.6, 1.2], startSize=[0.08, 0.14], startColor=[1, 1, 1, 0.9], rateOverTime=0,
                    bursts=[[0, 14]], shape="sphere", shapeRadius=0.2, colorOverLifetime=True,
                    colorOverLifetimeEnd=[1, 1, 1, 0]),
             effect("PerfectEffect", [0, 0.3, 0], duration=0.6, loop=False, playOnAwake=False, startLifetime=[0.5, 0.8],
                    startSpeed=[1.0, 2.0], startSize=[0.08, 0.14], startColor=[1.0, 0.82, 0.3, 1], rateOverTime=0,
                    bursts=[[0, 24]], shape="sphere", shapeRadius=0.2, colorOverLifetime=True,
                    colorOverLifetimeEnd=[1, 1, 1, 0]),
         ]},
    ]}
    camera = {"name": "GameCamera", "position": [start[0] + cam_offset[0], -100 + start[1] + cam_offset[1], start[2] + cam_offset[2]],
              "rotation": [34, 45, 0],
              "components": [{"type": "Camera", "fieldOfView": 40, "nearClipPlane": 0.3, "farClipPlane": 120, "depth": 5,
                              "backgroundColor": background}]}
    canvas = node("Canvas", [{"type": "Canvas", "sortingOrder": 30}], [
        node("FloatingTexts", [rect(stretch=True)]),
        text("TotalScoreText", [300, 110], [0, -90], "0", 96, [0.43, 0.3, 0.36, 1.0], anchor=[0.5, 1]),
        image("HighScorePill", [230, 52], [250, -58], PILL, "pill", anchor=[0, 1], children=[
            text("Label", [100, 48], [-55, 0], "最高分", 26),
            text("HighScoreText", [110, 48], [55, 0], "0", 30)]),
        image("CoinPill", [210, 64], [-140, -58], PILL, "pill", anchor=[1, 1], children=[
            image("CoinIcon", [58, 58], [-72, 0], WHITE, "coin"),
            text("diamondTxt", [140, 56], [20, 0], "0", 34)]),
        round_button("BackBtn", [70, -58], [0.549, 0.42, 0.839, 1.0], "back", 84, anchor=[0, 1],
                     extra=[{"type": "BackToMain"}]),
        image("Hint", [620, 70], [0, 45], PILL, "pill", anchor=[0.5, 0], children=[
            image("Hand", [56, 56], [-270, 0], WHITE, "hand"),
            text("Label", [540, 60], [25, 0], "按住屏幕蓄力，松开起跳", 32)]),
        image("FlyDiamond", [54, 54], [0, 0], WHITE, "coin", active=False),
        {"prefab": "UI/TinyGameReviveUI", "name": "TinyGameReviveUI", "active": False},
        {"prefab": "UI/TinyGameEndUI", "name": "TinyGameEndUI", "active": False},
        node("TinyGameMask", [rect([1700, 1700], [0, 0]), {"type": "Image", "color": [1.0, 0.8, 0.55, 1.0], "raycastTarget": False},
                              {"type": "UIIconImage", "icon": "circle"}, {"type": "TinyGameMask"}]),
    ])
    # The game's own sun, from over the camera's shoulder, so both faces of a block the camera sees are lit.
    sun = {"name": "Sun", "rotation": [52, 55, 0],
           "components": [{"type": "Light", "color": [1.0, 0.97, 0.92], "intensity": 0.75, "priority": 1}]}
    return {"objects": [camera, sun, world, canvas]}


# ---------------------------------------------------------------- the house interface


def put_hub_in_house(text):
    """The house interface with the hub: the manager's tinyGamePanel and one child of UIRoot after the
    care chooser. The document is otherwise kept byte for byte (it is laid out by hand)."""
    ref = '"tinyGamePanel": {"ref": "HomeInterface/UIRoot/UITinyGamePanel"},'
    if ref not in text:
        anchor = '"miniGamePanel": {"ref": "HomeInterface/UIRoot/MiniGamePanel"},'
        at = text.index(anchor) + len(anchor)
        indent = text[text.rindex("\n", 0, at) + 1:text.index(anchor)]
        text = text[:at] + "\n" + indent + ref + text[at:]
    child = '{"prefab": "UI/UITinyGamePanel", "name": "UITinyGamePanel"},'
    if child not in text:
        anchor = '{\n       "name": "AddCoinPanel",'
        at = text.index(anchor)
        text = text[:at] + child + "\n      " + text[at:]
    json.loads(text)  # still a document
    return text


def write(rel, doc):
    path = os.path.join(ASSETS, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(doc, f, ensure_ascii=False, indent=1)
        f.write("\n")


def main():
    write("UI/UITinyGamePanel.json", hub_panel())
    write("UI/TinyGameTab.json", tab())
    write("UI/TinyGameEndUI.json", end_panel())
    write("UI/TinyGameReviveUI.json", revive_panel())
    write("UI/JumpJumpScoreText.json", score_text())
    for name in BLOCKS:
        write("Prefabs/JumpJump/%s.json" % name, block(name))
    write("Animators/JumpJumpCat.json", jump_animator())
    write("Scenes/JumpJump.json", jump_scene())
    house = os.path.join(ASSETS, "UI", "HomeInterface.json")
    with open(house, encoding="utf-8") as f:
        text = f.read()
    with open(house, "w", encoding="utf-8") as f:
        f.write(put_hub_in_house(text))


if __name__ == "__main__":
    main()
