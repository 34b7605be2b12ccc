#!/usr/bin/env python3
"""Writes the care activities' documents into assets/: the close-up scene of insect catching and the
medical check (Prefabs/MiniGameScene, Prefabs/Insect, the instruments' animators and clips
Animators/Medical_<n>, Clips/Medical_<n>_*), the insect catching panel (UI/CatchInsectPanel), the bath
panel (UI/BathPanel), the bath cat's skeleton (Skeletons/BathCat), the teeth brushing panel
(UI/BrushToothController) with its germ (Prefabs/Germ, Skeletons/Germ), the cure panel (UI/CurePanel),
and puts the last two and their chooser entries into the house interface (UI/HomeInterface).

    python3 tools/house-assets/make_care.py assets

The documents it writes are the shipped data; change the layout here and run it again.
"""
import json
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_items as items  # noqa: E402  (the node helpers and the writer)

items.ROOT = sys.argv[1] if len(sys.argv) > 1 else "assets"
node, write = items.node, items.write

WHITE = [1, 1, 1, 1]


# ---------------------------------------------------------------- interface helpers

def ui(name, size=None, pos=None, anchor=None, pivot=None, stretch=False, comps=None, children=None, active=None,
       scale=None, rot=None):
    rt = {"type": "RectTransform"}
    if stretch:
        rt["stretch"] = True
    if anchor is not None:
        rt["anchor"] = anchor
    if pivot is not None:
        rt["pivot"] = pivot
    if size is not None:
        rt["sizeDelta"] = size
    if pos is not None:
        rt["anchoredPosition"] = pos
    n = {"name": name}
    if active is not None:
        n["active"] = active
    if scale is not None:
        n["scale"] = scale
    if rot is not None:
        n["rotation"] = rot
    n["components"] = [rt] + (comps or [])
    if children:
        n["children"] = children
    return n


def image(color=WHITE, raycast=None, icon=None, care=None, extra=None):
    c = [{"type": "Image", "color": color}]
    if raycast is not None:
        c[0]["raycastTarget"] = raycast
    if extra:
        c[0].update(extra)
    if icon:
        c.append({"type": "UIIconImage", "icon": icon})
    if care:
        c.append({"type": "CareIconImage", "icon": care})
    return c


def text(value, size, color=WHITE):
    return [{"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": "middle-center",
             "raycastTarget": False}]


def button(name, pos, icon, color, size=80, anchor=None):
    return ui(name, [size, size], pos, anchor=anchor, comps=image(color, icon="circle") + [{"type": "Button"}],
              children=[ui("Icon", [size * 0.5, size * 0.5], [0, 0], comps=image(WHITE, raycast=False, icon=icon))])


def bar(name, pos, width, fill_color):
    return ui(name + "Frame", [width + 24, 44], pos, comps=image([0.23, 0.16, 0.28, 0.55], raycast=False, icon="pill"),
              children=[ui(name, [width, 26], [0, 0],
                           comps=image(fill_color, raycast=False, icon="white",
                                       extra={"imageType": "filled", "fillMethod": "horizontal", "fillAmount": 0}))])


def ref(root, path):
    return {"ref": root + "/" + path}


# ---------------------------------------------------------------- the close-up (3D)

def insect_prefab():
    legs = []
    for side in (-1, 1):
        for i, z in enumerate((-0.35, 0.0, 0.35)):
            legs.append(node("leg_%s%d" % ("l" if side < 0 else "r", i), "box", "#2A1A10",
                             pos=[side * 0.55, -0.1, z], rot=[0, 0, side * 30], size=[0.6, 0.08, 0.08]))
    body = node("body", "sphere", "#5A2E14", scale=[1, 0.7, 1.3], radius=0.5, children=[
        node("head", "sphere", "#3A1C0C", pos=[0, 0.05, 0.6], radius=0.28)] + legs)
    # Built at size 1 and shown at 0.03 (0.06 under the magnifier).
    return {"objects": [{"name": "Insect", "scale": [0.03, 0.03, 0.03],
                         "components": [{"type": "InsectItem"}], "children": [body]}]}


def magnifier():
    # The lens centre is the tool's origin: the finger holds the lens over an insect.
    return node("magnifierPros", pos=[0.95, 0.45, 0.65], comps=[
        {"type": "BoxCollider", "size": [0.36, 0.36, 0.2]},
        {"type": "MagnifierPros", "point": {"ref": "MiniGameScene/MiniScene/catchInsectPropsObj/magnifierPros"}}],
        children=[
            node("rim", "cylinder", "#B58A3C", rot=[90, 0, 0], radius=0.16, height=0.03),
            node("lens", "cylinder", "#CFEFFF", pos=[0, 0, 0.01], rot=[90, 0, 0], radius=0.135, height=0.02),
            node("handle", "cylinder", "#8A4B2A", pos=[0.16, -0.2, 0], rot=[0, 0, 38], radius=0.03, height=0.26)])


def tweezers():
    # The tip is the tool's origin: the finger puts it on the insect.
    return node("tweezersProps", pos=[-0.95, 0.2, 0.65], comps=[
        {"type": "BoxCollider", "isTrigger": True, "size": [0.16, 0.5, 0.25], "center": [0, 0.2, 0]},
        {"type": "TweezersProps", "point": {"ref": "MiniGameScene/MiniScene/catchInsectPropsObj/tweezersProps/tip"},
         "insectPoint": {"ref": "MiniGameScene/MiniScene/catchInsectPropsObj/Bottle/insectNode/insectPoint"},
         "bottleProps": {"ref": "MiniGameScene/MiniScene/catchInsectPropsObj/Bottle"}}],
        children=[
            node("armL", "box", "#C7CED8", pos=[-0.03, 0.22, 0], rot=[0, 0, -6], size=[0.025, 0.45, 0.02]),
            node("armR", "box", "#C7CED8", pos=[0.03, 0.22, 0], rot=[0, 0, 6], size=[0.025, 0.45, 0.02]),
            node("grip", "box", "#6FA8DC", pos=[0, 0.36, 0], size=[0.1, 0.1, 0.03]),
            node("tip")])


def bottle():
    root = "MiniGameScene/MiniScene/catchInsectPropsObj/Bottle"
    return node("Bottle", pos=[-0.95, -0.05, 0.6], comps=[
        {"type": "BoxCollider", "isTrigger": True, "size": [0.36, 0.5, 0.3], "center": [0, 0.15, 0]},
        {"type": "BottleProps", "insectNode": {"ref": root + "/insectNode"}, "cover": {"ref": root + "/cover"}}],
        children=[
            node("glass", "cylinder", "#BFE8F5", pos=[0, 0.12, 0], radius=0.15, height=0.34),
            node("label", "cylinder", "#FFD27A", pos=[0, 0.1, 0], radius=0.152, height=0.1),
            node("cover", "cylinder", "#E86A6A", pos=[0, 0.32, 0], radius=0.16, height=0.06),
            node("insectNode", pos=[0, 0.05, 0], children=[node("insectPoint", scale=[0.1, 0.1, 0.1])])])


def mini_scene():
    root = "MiniGameScene/MiniScene"
    bounds = [node("Bound_%d" % i, pos=p) for i, p in enumerate([[-0.28, 0.22, 0.5], [0.28, 0.22, 0.5],
                                                                   [0.28, 0.62, 0.5], [-0.28, 0.62, 0.5]])]
    scene = node("MiniScene", pos=[0, 50, 0], children=[
        node("Wall", "box", "#F6D9E4", pos=[0, 1.0, -1.6], size=[8, 4, 0.1]),
        node("Floor", "box", "#EBC9A6", pos=[0, -0.05, 0], size=[8, 0.1, 4]),
        node("Cushion", "cylinder", "#9FD3E8", pos=[0, 0.0, 0], radius=0.55, height=0.06),
        node("carpet", "cylinder", "#F7E3A1", pos=[0, 0.005, 0], radius=1.4, height=0.01),
        {"prefab": "CatPrefabs/CloseUpCat", "name": "catController", "rotation": [0, 180, 0]},
        node("insectController", comps=[
            {"type": "InsectController", "bounds": [{"ref": root + "/insectController/" + b["name"]} for b in bounds],
             "insectParent": {"ref": root + "/insectController/InsectParent"}, "magDistance": 0.35,
             "linedDistance": 0.3}],
            children=bounds + [node("InsectParent", pos=[0, 0, 0.5])]),
        node("catchInsectPropsObj", children=[magnifier(), tweezers(), bottle()]),
        medical_equipment(), finish_effect()])
    scene["active"] = False
    manager = {"type": "MiniGameManager", "miniScene": {"ref": root},
               "catController": {"ref": root + "/catController"},
               "insectController": {"ref": root + "/insectController"},
               "magnifierPros": {"ref": root + "/catchInsectPropsObj/magnifierPros"},
               "tweezersProps": {"ref": root + "/catchInsectPropsObj/tweezersProps"},
               "bottleProps": {"ref": root + "/catchInsectPropsObj/Bottle"},
               "catchInsectPropsObj": {"ref": root + "/catchInsectPropsObj"},
               "medicalEquipmentObj": {"ref": root + "/medicalEquipmentObj"},
               "carpet": {"ref": root + "/carpet"},
               "equipmentsAll": {"ref": root + "/medicalEquipmentObj"}, "FinishEffect": {"ref": root + "/FinishEffect"},
               "cureCameraPos": [0, 50.95, 2.4], "cureFinishCameraPos": [0, 50.98, 2.15],
               "targetPos": [0, 50.55, 2.6], "targetAngle": [8, 180, 0]}
    return {"objects": [{"name": "MiniGameScene", "components": [manager], "children": [scene]}]}


# ---------------------------------------------------------------- insect catching panel

def catch_insect_panel():
    R = "CatchInsectPanel"
    flashes = [ui("Flash_%d" % i, [10, 10], p, comps=[{"type": "UISparkleEffect", "count": 12, "radius": 220,
                                                         "duration": 0.9, "starSize": 40}])
               for i, p in enumerate([[-260, 40], [260, 40]])]
    children = [
        button("closeBtn", [-600, 318], "close", [0.941, 0.392, 0.353, 1.0]),
        button("turnBtn", [580, -290], "arrow_right", [1.0, 0.624, 0.263, 1.0], size=100),
        bar("progress", [0, 318], 460, [0.55, 0.85, 0.35, 1]),
        flashes[0], flashes[1],
        ui("Hands", [110, 110], [-230, -60], comps=image(WHITE, raycast=False, icon="hand")),
        ui("Hint", [520, 50], [0, 262], comps=text("用放大镜找跳蚤，再用镊子夹进瓶子", 26)),
    ]
    panel = ui(R, stretch=True, comps=[
        {"type": "Canvas", "overrideSorting": True, "sortingOrder": 14},
        {"type": "CatchInsectPanel", "closeBtn": ref(R, "closeBtn"), "turnBtn": ref(R, "turnBtn"),
         "progress": ref(R, "progressFrame/progress"),
         "flashEffects": [ref(R, "Flash_0"), ref(R, "Flash_1")], "Hands": ref(R, "Hands")}],
        children=children, active=False)
    return {"objects": [panel]}


# ---------------------------------------------------------------- the bath panel

CAT_POS = [-130, -15]
CAT_SIZE = [440, 470]


def over_cat(name, comps, active=None, size=None):
    return ui(name, size or CAT_SIZE, CAT_POS, comps=comps, active=active)


def bath_cat_skeleton():
    return {
        "bones": [{"name": "hips"}, {"name": "tailBone", "parent": "hips", "x": 190, "y": -40}],
        "slots": [{"name": "tailSlot", "bone": "tailBone", "attachment": "tail"},
                  {"name": "bodySlot", "bone": "hips", "attachment": "body"},
                  {"name": "eyeLSlot", "bone": "hips", "attachment": "eyeL"},
                  {"name": "eyeRSlot", "bone": "hips", "attachment": "eyeR"}],
        "default": "xizao1", "defaultMix": 0.25,
        "animations": {
            "xizao1": {"duration": 2.0,
                       "bones": {"hips": {"rotate": [[0, 0], [0.5, 3], [1.0, 0], [1.5, -3], [2.0, 0]],
                                          "translate": [[0, 0, 0], [0.5, 0, 6], [1.0, 0, 0], [1.5, 0, 6], [2.0, 0, 0]]},
                                 "tailBone": {"rotate": [[0, 0], [0.5, 18], [1.0, 0], [1.5, -18], [2.0, 0]]}}},
            "xizao2": {"duration": 0.8,
                       "bones": {"hips": {"translate": [[0, 0, 0], [0.3, 0, 36], [0.6, 0, 0], [0.8, 0, 0]],
                                          "scale": [[0, 1.05, 0.94], [0.3, 0.97, 1.04], [0.6, 1.05, 0.94], [0.8, 1, 1]]},
                                 "tailBone": {"rotate": [[0, -12], [0.2, 22], [0.4, -12], [0.6, 22], [0.8, -12]]}}}}}


def bath_cat(R):
    cat = R + "/catTsf"
    muds = [[-90, -60], [80, -110], [-20, 60], [110, 40], [-60, -170]]
    still = ui("catStatic", stretch=True, children=[
        ui("catTail", [150, 280], [190, -40], comps=image(WHITE, raycast=False)),
        ui("catBody", stretch=True, comps=image(WHITE, raycast=False)),
        ui("catHair", stretch=True, comps=image([1, 1, 1, 0.15], raycast=False)),
        ui("LeftEyeBase", [72, 72], [-52, 80], children=[
            ui("leftEyeRect", [72, 72], [0, 0], children=[ui("catLeftEye", [72, 72], [0, 0], comps=image(WHITE, raycast=False))])]),
        ui("RightEyeBase", [72, 72], [52, 80], scale=[-1, 1, 1], children=[
            ui("rightEyeRect", [72, 72], [0, 0], children=[ui("catRightEye", [72, 72], [0, 0], comps=image(WHITE, raycast=False))])]),
    ] + [ui("Mud_%d" % i, [120, 90], p, comps=image(WHITE, raycast=False, care="Mud")) for i, p in enumerate(muds)])
    ani_muds = [ui("AniMud_%d" % i, [120, 90], p, comps=image(WHITE, raycast=False, care="Mud")) for i, p in enumerate(muds)]
    hips = ui("hips", [10, 10], [0, 0], children=[
        ui("tailBone", [10, 10], [190, -40], children=[
            ui("tailSlot", [10, 10], [0, 0], children=[ui("tail", [150, 280], [0, 0], comps=image(WHITE, raycast=False))])]),
        ui("bodySlot", [10, 10], [0, 0], children=[ui("body", CAT_SIZE, [0, 0], comps=image(WHITE, raycast=False))]),
        ui("eyeLSlot", [10, 10], [-52, 80], children=[ui("eyeL", [72, 72], [0, 0], comps=image(WHITE, raycast=False))]),
        ui("eyeRSlot", [10, 10], [52, 80], scale=[-1, 1, 1], children=[ui("eyeR", [72, 72], [0, 0], comps=image(WHITE, raycast=False))]),
    ] + ani_muds)
    animation = ui("catAnimation", stretch=True, active=False, comps=[
        {"type": "SkeletonAnimation", "skeleton": "Skeletons/BathCat"},
        {"type": "CatAniItem", "skeleton": ref(R, "catTsf/catAnimation"),
         "muds": [ref(R, "catTsf/catAnimation/hips/AniMud_%d" % i) for i in range(len(muds))]}], children=[hips])
    drops = [[-120, 120], [90, 150], [-40, -20], [130, -60], [-150, -120], [40, -190]]
    drips = ui("Drips", stretch=True, children=[
        ui("Drop_%d" % i, [48, 64], p, comps=image([1, 1, 1, 0], raycast=False, care="Drop") + [{"type": "Drips"}])
        for i, p in enumerate(drops)])
    rubbish = [[-100, 40], [60, -90], [120, 120], [-30, -160]]
    rubbish_parent = ui("rubbishParent", [10, 10], [0, 0], children=[
        ui("Rubbish_%d" % i, [90, 90], p, comps=image(WHITE, care="Rubbish_%d" % (i % 3)) + [
            {"type": "Button"}, {"type": "BatheRubbishItem"}]) for i, p in enumerate(rubbish)])
    cat_node = ui("catTsf", CAT_SIZE, CAT_POS, children=[still, animation, drips, rubbish_parent])
    refs = {
        "catAnimation": ref(R, "catTsf/catAnimation"), "catStatic": ref(R, "catTsf/catStatic"),
        "catBodys": [ref(R, "catTsf/catAnimation")],
        "catBody": ref(R, "catTsf/catStatic/catBody"), "catTail": ref(R, "catTsf/catStatic/catTail"),
        "catHair": ref(R, "catTsf/catStatic/catHair"),
        "catLeftEye": ref(R, "catTsf/catStatic/LeftEyeBase/leftEyeRect/catLeftEye"),
        "catRightEye": ref(R, "catTsf/catStatic/RightEyeBase/rightEyeRect/catRightEye"),
        "leftEyeRect": ref(R, "catTsf/catStatic/LeftEyeBase/leftEyeRect"),
        "rightEyeRect": ref(R, "catTsf/catStatic/RightEyeBase/rightEyeRect"),
        "catTsf": ref(R, "catTsf"), "rubbishParent": ref(R, "catTsf/rubbishParent"),
        "rubbishItems": [ref(R, "catTsf/rubbishParent/Rubbish_%d" % i) for i in range(len(rubbish))],
        "drips": [ref(R, "catTsf/Drips/Drop_%d" % i) for i in range(len(drops))],
        "mudImages": [ref(R, "catTsf/catStatic/Mud_%d" % i) for i in range(len(muds))],
    }
    return cat_node, refs


def bubble_stage(R):
    S = R + "/bubbleStage"
    spots = [[-300, 190], [-180, 250], [-40, 230], [80, 250], [200, 190], [-330, 30], [180, 20], [-280, -140],
             [140, -150], [-120, -250], [20, -240], [-10, 10]]
    bubbles = [ui("Bubble_%d" % i, [96, 96], [CAT_POS[0] + x, CAT_POS[1] + y],
                  comps=image([1, 1, 1, 0]) + [{"type": "Button"},
                                               {"type": "BubbleItem", "image": {"ref": S + "/Bubble_%d/image" % i},
                                                "button": {"ref": S + "/Bubble_%d" % i},
                                                "popEffect": {"ref": S + "/Bubble_%d/Pop" % i}}],
                  children=[ui("image", [96, 96], [0, 0], comps=image(WHITE, raycast=False, care="Bubble")),
                            ui("Pop", [10, 10], [0, 0], comps=[{"type": "UISparkleEffect", "count": 6, "radius": 60,
                                                                "duration": 0.4, "starSize": 22,
                                                                "color": [0.75, 0.92, 1.0, 1.0]}])])
               for i, (x, y) in enumerate(spots)]
    stage = ui("bubbleStage", stretch=True, comps=[
        {"type": "BubbleStage", "blackMask": {"ref": S + "/blackMask"}, "bathBall": {"ref": S + "/bathBall"},
         "bathCup": {"ref": S + "/bathCup"}, "foamMask": {"ref": S + "/foamMask"}, "bubble": {"ref": S + "/bubble"},
         "bubble_fade": {"ref": S + "/bubble_fade"}, "bubbleItems": [{"ref": S + "/" + b["name"]} for b in bubbles],
         "scribblePersent": 0.15, "distance": 180}],
        children=[
            over_cat("bubble_fade", image([1, 1, 1, 0], raycast=False, care="Foam")),
            over_cat("bubble", image([1, 1, 1, 0.22], raycast=False, care="Foam"), active=False),
            over_cat("foamMask", [{"type": "ScratchMask", "mode": "restore", "brushRadius": 80}], active=False),
            ui("blackMask", stretch=True, active=False, comps=image([0.1, 0.07, 0.15, 0.45], raycast=False)),
            ui("bathBall", [140, 140], [430, -70], comps=image(WHITE, care="BathBall") + [
                {"type": "BathBallItem", "effect": {"ref": S + "/bathBall/effect"}}],
                children=[ui("effect", [150, 110], [0, 50], active=False, comps=image(WHITE, raycast=False, care="Suds"))]),
            ui("bathCup", [110, 200], [440, 160], comps=image(WHITE, care="Bottle") + [
                {"type": "BathCup", "effect": {"ref": S + "/bathCup/effect"}, "posRect": {"ref": S + "/posRect"}}],
                children=[ui("effect", [40, 90], [40, 120], active=False, comps=image([0.6, 1, 0.8, 0.9], raycast=False, care="Drop"))]),
            ui("posRect", [10, 10], [400, 80]),
        ] + bubbles)
    return stage


def bath_panel():
    R = "BathPanel"
    cat_node, refs = bath_cat(R)
    tool = lambda name, size, pos, icon, comp, kids=None: ui(name, size, pos, comps=image(WHITE, care=icon) + [comp],
                                                             children=kids)
    children = [
        ui("Backdrop", stretch=True, comps=image([0.82, 0.93, 0.98, 1])),
        ui("Tiles", [1334, 220], [0, -265], comps=image([0.72, 0.86, 0.94, 1], raycast=False)),
        cat_node,
        over_cat("hairImage", image([1, 1, 1, 0], raycast=False)),
        bubble_stage(R),
        over_cat("hairMask", [{"type": "ScratchMask", "mode": "erase", "brushRadius": 55}], active=False),
        ui("lineImage", [400, 16], [CAT_POS[0], CAT_POS[1] + 40], rot=[0, 0, -12],
           comps=image([1, 1, 1, 0], raycast=False, care="GuideLine")),
        ui("ashcanTsf", [200, 220], [430, -620], comps=image(WHITE, raycast=False, care="Ashcan"),
           children=[ui("rubbishPoint", [10, 10], [0, 40])]),
        ui("showerNozzle", [160, 200], [420, 950], anchor=[0.5, 0], comps=image(WHITE, care="Shower") + [
            {"type": "ShowerNozzleItem", "dripEffect": ref(R, "showerNozzle/Water"), "startPos": [420, 950],
             "targetPos": [400, 470]}],
           children=[ui("Water", [140, 220], [-10, -190], active=False, comps=image(WHITE, raycast=False, care="Water"))]),
        tool("ragItem", [170, 130], [430, 0], "Rag", {"type": "RagItem"}),
        tool("dryerItem", [200, 170], [440, 60], "Dryer", {"type": "DryerItem", "effect": ref(R, "dryerItem/effect")},
             [ui("effect", [160, 100], [-170, 0], active=False, comps=image(WHITE, raycast=False, care="HotAir"))]),
        tool("razorItem", [130, 210], [440, 0], "Razor", {"type": "RazorItem", "effect": ref(R, "razorItem/effect")},
             [ui("effect", [110, 90], [0, 130], active=False, comps=image([0.9, 0.75, 0.5, 1], raycast=False, care="Rubbish_2"))]),
        bar("progress", [0, 318], 460, [0.4, 0.78, 1.0, 1]),
        button("closeBtn", [-600, 318], "close", [0.941, 0.392, 0.353, 1.0]),
        ui("completeEffect", [10, 10], CAT_POS, comps=[{"type": "UISparkleEffect", "count": 16, "radius": 300,
                                                         "duration": 1.0, "starSize": 44}]),
    ]
    fields = {"type": "BathPanel", "closeBtn": ref(R, "closeBtn"), "progress": ref(R, "progressFrame/progress"),
              "completeEffect": ref(R, "completeEffect"), "ashcanTsf": ref(R, "ashcanTsf"),
              "rubbishPoint": ref(R, "ashcanTsf/rubbishPoint"), "showerNozzle": ref(R, "showerNozzle"),
              "bubbleStage": ref(R, "bubbleStage"), "ragItem": ref(R, "ragItem"), "hairImage": ref(R, "hairImage"),
              "dryerItem": ref(R, "dryerItem"), "razorItem": ref(R, "razorItem"), "hairMask": ref(R, "hairMask"),
              "lineImage": ref(R, "lineImage")}
    fields.update(refs)
    panel = ui(R, stretch=True, comps=[{"type": "Canvas", "overrideSorting": True, "sortingOrder": 14}, fields],
               children=children, active=False)
    return {"objects": [panel]}


# ---------------------------------------------------------------- teeth brushing

def germ_skeleton():
    return {
        "bones": [{"name": "body"}],
        "slots": [{"name": "bodySlot", "bone": "body", "attachment": "germA"}],
        "default": "stand1", "defaultMix": 0.1,
        "animations": {
            "stand1": {"duration": 0.8,
                       "bones": {"body": {"translate": [[0, 0, 0], [0.4, 0, 5], [0.8, 0, 0]],
                                          "scale": [[0, 1, 1], [0.4, 0.92, 1.08], [0.8, 1, 1]]}},
                       "slots": {"bodySlot": {"attachment": [[0, "germA"]]}}},
            "stand2": {"duration": 1.0,
                       "bones": {"body": {"rotate": [[0, -10], [0.5, 10], [1.0, -10]]}},
                       "slots": {"bodySlot": {"attachment": [[0, "germB"]]}}},
            "die": {"duration": 0.45,
                    "bones": {"body": {"rotate": [[0, 0], [0.45, 200]],
                                       "scale": [[0, 1.2, 1.2], [0.45, 0.01, 0.01]]}}}}}


def germ_prefab():
    size = [32, 32]
    body = ui("body", [10, 10], [0, 0], children=[ui("bodySlot", [10, 10], [0, 0], children=[
        ui("germA", size, [0, 0], comps=image(WHITE, raycast=False, care="Tooth_GermA")),
        ui("germB", size, [0, 0], comps=image(WHITE, raycast=False, care="Tooth_GermB"), active=False)])])
    germ = ui("Germ", size, [0, 0], comps=[{"type": "SkeletonAnimation", "skeleton": "Skeletons/Germ"},
                                            {"type": "GermItem", "component": {"ref": "Germ"}}], children=[body])
    return {"objects": [germ]}


TOOTH_CAT_POS = [0, -40]
MOUTH_POS = [0, -30]
STAIN_BLOBS = [[150, 120], [420, 90], [700, 140], [260, 300], [560, 280], [800, 330], [130, 450], [400, 470],
               [650, 460], [450, 200]]  # in the 900 x 560 stain picture, y down


def tooth_tool(name, kind, size, icon, show_pos, extra_comps=None, children=None, comp_type="BaseToothWorkThing",
               fields=None):
    comp = {"type": comp_type, "thingType": kind, "showTime": 0.5, "showPos": show_pos}
    comp.update(fields or {})
    comps = (image(WHITE, raycast=False, care=icon) if icon else []) + [comp] + (extra_comps or [])
    return ui(name, size, [900, -150], comps=comps, children=children, active=False)


def brush_tooth_panel():
    R = "BrushToothController"
    H = R + "/brushDrag"
    places = [ui("Place_%d" % (i * 4 + j), [10, 10], [MOUTH_POS[0] + x, MOUTH_POS[1] + y])
              for i, y in enumerate([20, 0, -20]) for j, x in enumerate([-66, -22, 22, 66])]
    cat = ui("catRect", CAT_SIZE, TOOTH_CAT_POS, children=[
        ui("catTail", [150, 280], [190, -40], comps=image(WHITE, raycast=False)),
        ui("catBody", stretch=True, comps=image(WHITE, raycast=False)),
        ui("catEye", [200, 80], [0, 80], comps=image(WHITE, raycast=False)),
        ui("mouthClose", [200, 106], MOUTH_POS, comps=image(WHITE, raycast=False, care="Tooth_MouthClosed")),
        ui("mouthOpen", [200, 106], MOUTH_POS, active=False, comps=image(WHITE, raycast=False, care="Tooth_MouthOpen"),
           children=[ui("dirtyTooth", stretch=True, active=False, comps=image(WHITE, raycast=False, care="Tooth_Dirt"))]),
        ui("mouthClose_Ani", [200, 106], MOUTH_POS, active=False, comps=image(WHITE, raycast=False, care="Tooth_MouthRinse")),
        ui("bubbleEffect", [220, 120], MOUTH_POS, active=False, comps=image(WHITE, raycast=False, care="Tooth_Bubbles")),
        ui("smellEffect", [150, 110], [150, 10], active=False, comps=image(WHITE, raycast=False, care="Tooth_Smell")),
        ui("genNode", [10, 10], [0, 0], children=places),
        ui("germNode", [10, 10], [0, 0]),
    ])
    checks = [ui("Check_%d" % i, [10, 10], [x - 450, 280 - y], comps=[{"type": "EraserCheckItem"}])
              for i, (x, y) in enumerate(STAIN_BLOBS)]
    stains = ui("waterStatinsController", [900, 560], [0, 0], active=False, scale=[0, 0, 1], comps=[
        {"type": "WaterStatinsController", "UIEraser": ref(R, "waterStatinsController/UIEraser"),
         "items": [ref(R, "waterStatinsController/" + c["name"]) for c in checks]}],
        children=[ui("UIEraser", stretch=True, comps=[{"type": "ScratchMask", "mode": "erase", "brushRadius": 70}])]
        + checks)
    show = [380, -170]
    sweeper = tooth_tool("RushThing", 0, [200, 60], "Tooth_Sweeper", show,
                         children=[ui("startTsf", [4, 4], [-95, 0]), ui("endTsf", [4, 4], [-5, 0])])
    B = H + "/BrushThing"
    brush = tooth_tool("BrushThing", 1, [240, 90], None, show, comp_type="ToothPaste", fields={
        "brushBefore": {"ref": B + "/brushBefore"}, "brushAfter": {"ref": B + "/brushAfter"},
        "paste": {"ref": B + "/brushBefore/paste"}, "toothMove": {"ref": B + "/brushBefore/toothMove"},
        "brushDrag": {"ref": H}},
        children=[
            ui("brushBefore", stretch=True, comps=image(WHITE, raycast=False, care="Tooth_Brush"), children=[
                ui("paste", [90, 30], [-82, 19], comps=image(WHITE, raycast=False, care="Tooth_Paste", extra={
                    "imageType": "filled", "fillMethod": "horizontal", "fillAmount": 0})),
                ui("toothMove", [80, 160], [210, 220], comps=image(WHITE, raycast=False, care="Tooth_Tube") + [
                    {"type": "ToothMove", "NeedAdd": {"ref": B + "/brushBefore/paste"},
                     "NeedFindPos": {"ref": B + "/brushBefore/pasteTarget"},
                     "CurGetPos": {"ref": B + "/brushBefore/toothMove/nozzle"}, "findDistance": 60}],
                   children=[ui("nozzle", [4, 4], [0, -68])]),
                ui("pasteTarget", [4, 4], [-82, 24])]),
            ui("brushAfter", stretch=True, active=False, comps=image(WHITE, raycast=False, care="Tooth_BrushPaste"))])
    # The water left falls as the cat drinks: the drunk part (filled from the top) covers it.
    cup = tooth_tool("CupThing", 2, [130, 160], "Tooth_Cup", [380, -150], children=[
        ui("water", [80, 96], [-5, -21], comps=image(WHITE, raycast=False, care="Tooth_Water", extra={
            "imageType": "filled", "fillMethod": "vertical", "fillOrigin": 1, "fillAmount": 0}))])
    rag = tooth_tool("RagThing", 3, [160, 120], "Rag", [380, -150], extra_comps=[{"type": "RagControl"}])
    holder = ui("brushDrag", stretch=True, comps=image([1, 1, 1, 0], raycast=False) + [{"type": "BrushDrag"}],
                children=[sweeper, brush, cup, rag])
    extra = ui("extraObj", stretch=True, children=[
        ui("Mirror", [180, 220], [-480, 110], comps=image(WHITE, raycast=False, care="Tooth_Mirror")),
        ui("Cup", [130, 160], [480, -170], comps=image(WHITE, raycast=False, care="Tooth_Cup")),
        ui("Brush", [240, 90], [470, -60], rot=[0, 0, 70], comps=image(WHITE, raycast=False, care="Tooth_Brush"))])
    children = [
        ui("BGRect", [1334, 750], [0, 0], comps=image(WHITE, care="Tooth_Backdrop")),
        extra, cat, stains, holder,
        bar("progress", [0, 318], 460, [1.0, 0.55, 0.7, 1]),
        button("closeBtn", [-600, 318], "close", [0.941, 0.392, 0.353, 1.0]),
        ui("Hint", [640, 50], [0, 262], comps=text("赶走细菌，挤上牙膏刷干净，喝水漱口，再擦掉口水", 26,
                                                     [0.45, 0.27, 0.14, 1.0])),
        ui("flashEffect", [10, 10], [0, 0], comps=[{"type": "UISparkleEffect", "count": 16, "radius": 300,
                                                     "duration": 1.0, "starSize": 44}]),
    ]
    fields = {"type": "BrushToothController", "catBody": ref(R, "catRect/catBody"), "catTail": ref(R, "catRect/catTail"),
              "catEye": ref(R, "catRect/catEye"), "catRect": ref(R, "catRect"), "BGRect": ref(R, "BGRect"),
              "closeBtn": ref(R, "closeBtn"), "progress": ref(R, "progressFrame/progress"), "brushDrag": ref(R, "brushDrag"),
              "mouthClose": ref(R, "catRect/mouthClose"), "mouthOpen": ref(R, "catRect/mouthOpen"),
              "mouthClose_Ani": ref(R, "catRect/mouthClose_Ani"), "extraObj": ref(R, "extraObj"),
              "things": [ref(R, "brushDrag/" + t) for t in ("RushThing", "BrushThing", "CupThing", "RagThing")],
              "flashEffect": ref(R, "flashEffect"), "smellEffect": ref(R, "catRect/smellEffect"),
              "bubbleEffect": ref(R, "catRect/bubbleEffect"), "dirtyTooth": ref(R, "catRect/mouthOpen/dirtyTooth"),
              "catFocusPos": [-150, 75], "catFocusScale": 1.8,
              "germsController": ref(R, "catRect"), "toothMove": ref(R, "brushDrag/BrushThing/brushBefore/toothMove"),
              "water": ref(R, "brushDrag/CupThing/water"), "waterStatinsController": ref(R, "waterStatinsController"),
              "ragControl": ref(R, "brushDrag/RagThing")}
    germs = {"type": "GermsController", "germNode": ref(R, "catRect/germNode"), "genNode": ref(R, "catRect/genNode"),
             "startTsf": ref(R, "brushDrag/RushThing/startTsf"), "endTsf": ref(R, "brushDrag/RushThing/endTsf")}
    cat["components"].append(germs)
    panel = ui(R, stretch=True, comps=[{"type": "Canvas", "overrideSorting": True, "sortingOrder": 14}, fields],
               children=children, active=False)
    return {"objects": [panel]}


# ---------------------------------------------------------------- the medical check

MEDICAL = "MiniGameScene/MiniScene/medicalEquipmentObj"
# name, model parts, start position, the use's place by the cat, the instrument's and the cat's moves
INSTRUMENTS = [
    ("体温枪@skin", [0.6, 0.14, 0.5], [0.28, 0.56, 0.5], "测温", "测体温"),
    ("纸巾盒", [0.95, 0.06, 0.15], None, "擦鼻涕", "擦鼻涕"),
    ("听诊器@skin", [0.85, 0.04, -0.3], [0.18, 0.32, 0.45], "听诊", "听诊"),
    ("托盘", [-0.8, 0.02, 0.15], None, None, None),
    ("消毒棉", [-0.6, 0.12, 0.5], [0.22, 0.4, 0.5], "消毒", "消毒"),
    ("药瓶", [-0.98, 0.14, 0.4], [0.18, 0.46, 0.52], "喂药", "吃药"),
    ("喷雾", [-0.62, 0.16, -0.05], [0.22, 0.52, 0.52], "喷药", "喷鼻"),
    ("针筒", [-0.98, 0.1, -0.2], [0.32, 0.26, 0.3], "打针", "打针"),
]
TISSUE_USE = [0.16, 0.46, 0.5]  # where the tissue wipes the nose


def models(name):
    if name == "体温枪@skin":
        return [node("body", "box", "#F4F8FC", pos=[0, 0.06, 0], size=[0.08, 0.09, 0.22]),
                node("grip", "box", "#4FA6D8", pos=[0, -0.02, 0.07], rot=[20, 0, 0], size=[0.06, 0.12, 0.05]),
                node("line", "box", "#FF4A4A", pos=[0, 0.16, -0.02], size=[0.2, 0.05, 0.01], active=False,
                     children=[node("value", "box", "#FFFFFF", pos=[0, 0, 0.006], size=[0.14, 0.02, 0.004])])]
    if name == "听诊器@skin":
        return [node("chest", "cylinder", "#C7CED8", pos=[0, 0.02, 0], radius=0.06, height=0.03),
                node("tubeL", "box", "#3A4656", pos=[-0.06, 0.02, -0.12], rot=[0, 20, 0], size=[0.02, 0.02, 0.22]),
                node("tubeR", "box", "#3A4656", pos=[0.06, 0.02, -0.12], rot=[0, -20, 0], size=[0.02, 0.02, 0.22]),
                node("tube", "box", "#3A4656", pos=[0, 0.02, -0.05], size=[0.02, 0.02, 0.12])]
    if name == "托盘":
        return [node("plate", "box", "#DCEBF5", pos=[0, 0, 0], size=[0.75, 0.03, 1.2]),
                node("rim", "box", "#A9C7DC", pos=[0, 0.02, -0.6], size=[0.75, 0.04, 0.03])]
    if name == "消毒棉":
        return [node("jar", "cylinder", "#BFE8F5", pos=[0, 0.0, 0], radius=0.07, height=0.14),
                node("ball", "sphere", "#FFFFFF", pos=[0, 0.1, 0], radius=0.06)]
    if name == "药瓶":
        return [node("bottle", "cylinder", "#F7A14C", pos=[0, 0.0, 0], radius=0.06, height=0.18),
                node("cap", "cylinder", "#FFFFFF", pos=[0, 0.11, 0], radius=0.062, height=0.04),
                node("label", "cylinder", "#FFFFFF", pos=[0, -0.01, 0], radius=0.061, height=0.07)]
    if name == "喷雾":
        return [node("can", "cylinder", "#7CD35A", pos=[0, 0.0, 0], radius=0.05, height=0.22),
                node("head", "box", "#FFFFFF", pos=[0, 0.13, 0], size=[0.05, 0.05, 0.07]),
                node("nozzle", "cylinder", "#FFFFFF", pos=[0, 0.14, 0.05], rot=[90, 0, 0], radius=0.012, height=0.04)]
    if name == "针筒":
        return [node("barrel", "cylinder", "#E9F7FF", pos=[0, 0.0, 0], rot=[0, 0, 90], radius=0.035, height=0.22),
                node("plunger", "box", "#4FA6D8", pos=[0.14, 0, 0], size=[0.08, 0.05, 0.05]),
                node("needle", "cylinder", "#C7CED8", pos=[-0.15, 0, 0], rot=[0, 0, 90], radius=0.006, height=0.09)]
    return []


def use_clip(path, at):
    bob = [at[0], at[1] + 0.05, at[2]]
    return {"length": 1.6, "frameRate": 30, "loop": False, "tracks": [
        {"path": path, "property": "position", "keys": [[0, at], [0.4, bob], [0.8, at], [1.2, bob], [1.6, at]]},
        {"path": path, "property": "scale", "keys": [[0, [1, 1, 1]], [1.35, [1, 1, 1]], [1.6, [0, 0, 0]]]}]}


def rest_clip(path, at):
    return {"length": 0.1, "frameRate": 30, "loop": False, "tracks": [
        {"path": path, "property": "position", "keys": [[0, at], [0.1, at]]},
        {"path": path, "property": "scale", "keys": [[0, [1, 1, 1]], [0.1, [1, 1, 1]]]}]}


def medical_animations():
    files = {}
    for i, (name, start, use, anim, _) in enumerate(INSTRUMENTS):
        if anim is None:
            continue
        key = "Medical_%d" % i
        if name == "纸巾盒":
            # The tissue's place in its box and by the cat's nose, in the box's space.
            rest = [0, 0.1, 0]
            files["Clips/%s_Use.json" % key] = use_clip("zhi1", [TISSUE_USE[k] - start[k] for k in range(3)])
            files["Clips/%s_Rest.json" % key] = rest_clip("zhi1", rest)
        else:
            files["Clips/%s_Use.json" % key] = use_clip("", use)
            files["Clips/%s_Rest.json" % key] = rest_clip("", start)
        rest_name = "放回" if name == "听诊器@skin" else "Rest"
        files["Animators/%s.json" % key] = {"defaultState": rest_name, "states": [
            {"name": rest_name, "clip": key + "_Rest"}, {"name": anim, "clip": key + "_Use"}]}
    return files


def instrument(i, name, start, anim, cat_anim):
    key = "Medical_%d" % i
    comps = []
    if anim is not None and name != "纸巾盒":
        comps = [{"type": "BoxCollider", "size": [0.26, 0.26, 0.26], "center": [0, 0.05, 0]},
                 {"type": "Animator", "controller": "Animators/" + key},
                 {"type": "DragEquipment", "AnimationName": anim, "CatAnimationName": cat_anim}]
    if name == "纸巾盒":
        tissue = node("zhi1", "box", "#FFFFFF", pos=[0, 0.1, 0], size=[0.1, 0.06, 0.02], comps=[
            {"type": "BoxCollider", "size": [0.2, 0.22, 0.2], "center": [0, 0.0, 0]},
            {"type": "DragEquipment", "AnimationName": anim, "CatAnimationName": cat_anim}],
            children=[node("held", "box", "#FFFFFF", pos=[0, -0.04, 0], rot=[0, 0, 8], size=[0.16, 0.16, 0.01],
                           active=False)])
        return node(name, pos=start, comps=[{"type": "Animator", "controller": "Animators/" + key}], children=[
            tissue, node("box", "box", "#F49AB8", pos=[0, 0.0, 0], size=[0.22, 0.12, 0.14]),
            node("slot", "box", "#C0507A", pos=[0, 0.061, 0], size=[0.12, 0.004, 0.03])])
    return node(name, pos=start, comps=comps, children=models(name))


def medical_equipment():
    children = [instrument(i, n, st, a, c) for i, (n, st, _, a, c) in enumerate(INSTRUMENTS)]
    return node("medicalEquipmentObj", comps=[{"type": "EquipmentsAll"}], children=children)


def finish_effect():
    return node("FinishEffect", pos=[0, 0.9, 0.2], active=False, comps=[
        {"type": "ParticleSystem", "playOnAwake": True, "duration": 2.5, "loop": False, "startLifetime": [0.8, 1.4],
         "startSpeed": [0.4, 0.9], "startSize": [0.05, 0.1], "startColor": [1.0, 0.86, 0.35, 1.0],
         "rateOverTime": 60, "gravityModifier": 0.2, "shape": "sphere", "shapeRadius": 0.35,
         "colorOverLifetime": True, "colorOverLifetimeEnd": [1, 1, 1, 0]}])


def cure_panel():
    R = "CurePanel"
    looks = range(6)
    ills = [ui("IllItem_%d" % i, [170, 170], [540, 170 - 170 * i], active=False,
               comps=[{"type": "IllItem", "illObj": ref(R, "IllGrid/IllItem_%d/ill" % i),
                       "completeObj": ref(R, "IllGrid/IllItem_%d/complete" % i)}],
               children=[ui("ill", [160, 160], [0, 0], comps=image(WHITE, raycast=False)),
                         ui("complete", [160, 160], [0, 0], active=False, comps=image(WHITE, raycast=False))])
            for i in range(3)]
    popup = ui("CoolingDownPanel", [300, 200], [-380, 120], active=False, comps=[{"type": "CoolingDownPanel"}],
               children=[ui("card", [300, 200], [0, 0], comps=image(WHITE, raycast=False, care="Medical_HeartCard")),
                         ui("line", [260, 60], [0, -55], comps=image(WHITE, raycast=False, care="Medical_HeartLine",
                                                                    extra={"imageType": "filled",
                                                                           "fillMethod": "horizontal",
                                                                           "fillAmount": 0}))])
    children = [
        ui("IllGrid", stretch=True, children=ills),
        popup,
        bar("progress", [0, 318], 460, [0.35, 0.75, 1.0, 1]),
        button("closeBtn", [-600, 318], "close", [0.941, 0.392, 0.353, 1.0]),
        ui("Hint", [640, 50], [0, 262], comps=text("把医疗用品一件件拖到猫咪身上，先检查再治疗", 26)),
        ui("hands", [110, 110], [-250, -200], active=False, comps=image(WHITE, raycast=False, icon="hand")),
    ]
    fields = {"type": "CurePanel", "closeBtn": ref(R, "closeBtn"),
              "illItems": [ref(R, "IllGrid/IllItem_%d" % i) for i in range(3)],
              "progress": ref(R, "progressFrame/progress"), "hands": ref(R, "hands"),
              "coolingDownPanel": ref(R, "CoolingDownPanel")}
    for n in (1, 2, 3):
        fields["item%dill" % n] = ["Medical_Ill_%d_%d" % (n, k) for k in looks]
        fields["item%dillFinish" % n] = ["Medical_Cured_%d_%d" % (n, k) for k in looks]
    panel = ui(R, stretch=True, comps=[{"type": "Canvas", "overrideSorting": True, "sortingOrder": 14}, fields],
               children=children, active=False)
    return {"objects": [panel]}


# ---------------------------------------------------------------- the house interface

CHOOSER = "HomeInterface/UIRoot/MiniGamePanel/ItemParent/"
# gameId, icon, label of the chooser entries (the insect and bath entries are laid out by hand)
NEW_ENTRIES = [(0, "Care_Medical", "体检"), (2, "Care_Teeth", "刷牙")]


def chooser_entry(text, template_id, game_id, icon, label):
    """The chooser entry of `game_id`, a copy of the entry `template_id` with its own id, icon and label,
    in the document's own layout (one space an indent level, under the entry list)."""
    start = text.index('{\n           "name": "MiniGameItem_%d",' % template_id)
    end = text.index('\n          }', start) + len('\n          }')
    block = text[start:end]
    entry = json.loads(block)
    entry["name"] = "MiniGameItem_%d" % game_id
    old = CHOOSER + "MiniGameItem_%d/" % template_id
    new = CHOOSER + "MiniGameItem_%d/" % game_id

    def retarget(v):
        if isinstance(v, dict):
            return {k: retarget(x) for k, x in v.items()}
        if isinstance(v, list):
            return [retarget(x) for x in v]
        if isinstance(v, str) and v.startswith(old):
            return new + v[len(old):]
        return v
    entry = retarget(entry)
    for c in entry["components"]:
        if c["type"] == "MiniGameItem":
            c["gameId"] = game_id
    for child in entry["children"]:
        for grand in [child] + child.get("children", []):
            for c in grand.get("components", []):
                if c["type"] == "CareIconImage":
                    c["icon"] = icon
                if c["type"] == "Text" and grand["name"] == "Label":
                    c["text"] = label
    dumped = json.dumps(entry, ensure_ascii=False, indent=1)
    return ("\n" + " " * 10).join(dumped.split("\n"))


def put_care_in_house(text):
    """The house interface with the medical check and teeth brushing: the manager's two panel references,
    the two panels after the bath panel, and their chooser entries, in id order (the chooser grows to
    hold four). The document is otherwise kept byte for byte (it is laid out by hand)."""
    refs = ('"curePanel": {"ref": "HomeInterface/UIRoot/CurePanel"},',
            '"brushToothController": {"ref": "HomeInterface/UIRoot/BrushToothController"},')
    anchor = '"bathPanel": {"ref": "HomeInterface/UIRoot/BathPanel"},'
    for r in reversed(refs):
        if r not in text:
            at = text.index(anchor) + len(anchor)
            indent = text[text.rindex("\n", 0, at) + 1:text.index(anchor)]
            text = text[:at] + "\n" + indent + r + text[at:]
    panel_anchor = '{"prefab": "UI/BathPanel"},'
    for name in ("BrushToothController", "CurePanel"):
        child = '{"prefab": "UI/%s"},' % name
        if child not in text:
            at = text.index(panel_anchor) + len(panel_anchor)
            text = text[:at] + "\n      " + child + text[at:]
    for game_id, icon, label in NEW_ENTRIES:
        if '"name": "MiniGameItem_%d"' % game_id in text:
            continue
        entry = chooser_entry(text, game_id + 1, game_id, icon, label)
        at = text.index('{\n           "name": "MiniGameItem_%d",' % (game_id + 1))
        text = text[:at] + entry + ",\n          " + text[at:]
    items = ", ".join('{"ref": "%sMiniGameItem_%d"}' % (CHOOSER, i) for i in range(4))
    text = re.sub(r'"miniGameItems": \[[^\]]*\]', '"miniGameItems": [%s]' % items, text, count=1)
    # The chooser's card, shadow and entry row hold four entries.
    mini = text.index('"name": "MiniGamePanel"')
    end = text.index('"name": "CloseBtn"', mini)
    end = text.index("anchoredPosition", end)
    part = text[mini:end]
    part = part.replace('"sizeDelta": [780, 500]', '"sizeDelta": [940, 500]')
    part = part.replace('"sizeDelta": [700, 200]', '"sizeDelta": [880, 200]')
    text = text[:mini] + part + text[end:]
    text = text.replace('"anchoredPosition": [372.0, 232.0]', '"anchoredPosition": [452.0, 232.0]', 1)
    json.loads(text)  # still a document
    return text


def main():
    write("Prefabs/Insect.json", insect_prefab())
    write("Prefabs/MiniGameScene.json", mini_scene())
    write("UI/CatchInsectPanel.json", catch_insect_panel())
    write("UI/BathPanel.json", bath_panel())
    write("Skeletons/BathCat.json", bath_cat_skeleton())
    write("Skeletons/Germ.json", germ_skeleton())
    write("Prefabs/Germ.json", germ_prefab())
    write("UI/BrushToothController.json", brush_tooth_panel())
    write("UI/CurePanel.json", cure_panel())
    for rel, doc in medical_animations().items():
        write(rel, doc)
    path = os.path.join(items.ROOT, "UI", "HomeInterface.json")
    with open(path, encoding="utf-8") as f:
        text = f.read()
    with open(path, "w", encoding="utf-8") as f:
        f.write(put_care_in_house(text))


if __name__ == "__main__":
    main()
