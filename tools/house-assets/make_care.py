#!/usr/bin/env python3
"""Writes the care activities' documents into assets/: the close-up scene of insect catching
(Prefabs/MiniGameScene, Prefabs/Insect), the insect catching panel (UI/CatchInsectPanel), the bath
panel (UI/BathPanel) and the bath cat's skeleton (Skeletons/BathCat).

    python3 tools/house-assets/make_care.py assets

The documents it writes are the shipped data; change the layout here and run it again.
"""
import os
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
        node("medicalEquipmentObj", children=[])])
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


def main():
    write("Prefabs/Insect.json", insect_prefab())
    write("Prefabs/MiniGameScene.json", mini_scene())
    write("UI/CatchInsectPanel.json", catch_insect_panel())
    write("UI/BathPanel.json", bath_panel())
    write("Skeletons/BathCat.json", bath_cat_skeleton())


if __name__ == "__main__":
    main()
