#!/usr/bin/env python3
"""Writes the dress-up and decoration panels of the house interface and their entry documents:
assets/UI/UIDressPanel.json, UI/DressItem.json, UI/UIDecoratePanel.json, UI/DecorateLabelItem.json.

    python3 tools/house-assets/make_panels.py assets
"""
import json
import os
import sys

ROOT = sys.argv[1] if len(sys.argv) > 1 else "assets"

INK = [0.29, 0.18, 0.118, 0.82]
CARD = [1.0, 0.965, 0.902, 1.0]
WHITE = [1, 1, 1, 1]
CLEAR = [1, 1, 1, 0]


def rect(size, pos=(0, 0), anchor=None, **kw):
    r = {"type": "RectTransform", "sizeDelta": list(size), "anchoredPosition": list(pos)}
    if anchor:
        r["anchor"] = list(anchor)
    r.update(kw)
    return r


def image(color, icon=None, raycast=True):
    c = [{"type": "Image", "color": color}]
    if not raycast:
        c[0]["raycastTarget"] = False
    if icon:
        c.append({"type": "UIIconImage", "icon": icon})
    return c


def obj(name, comps, children=None, active=None):
    n = {"name": name, "components": comps}
    if active is not None:
        n["active"] = active
    if children:
        n["children"] = children
    return n


def text(name, value, size, pos=(0, 0), font=28, color=WHITE, align="middle-center"):
    return obj(name, [rect(size, pos), {"type": "Text", "text": value, "fontSize": font, "color": color,
                                         "alignment": align, "raycastTarget": False}])


def icon(name, which, size, pos=(0, 0), color=WHITE):
    return obj(name, [rect(size, pos)] + image(color, which, raycast=False))


def button(name, size, pos, color, shape="circle", children=None, anchor=None, active=None):
    return obj(name, [rect(size, pos, anchor)] + image(color, shape) + [{"type": "MButton"}], children, active)


def write(rel, doc):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(doc, f, ensure_ascii=False, indent=1)
        f.write("\n")


# ---------------------------------------------------------------- dress-up

SLOTS = [("hat", "Hat", "帽子", 215), ("glasses", "Glasses", "眼镜", 15), ("backpack", "Backpack", "背包", -185)]
STRIP_X = 330
STRIP_W = 600


def dress_strip(slot, kind, title, y):
    p = "UIDressPanel/%sStrip" % kind
    arrows = []
    for side, x, which in (("left", -STRIP_W / 2 - 20, "arrow_left"), ("right", STRIP_W / 2 + 20, "arrow_right")):
        for shade, color in (("Black", [0.25, 0.2, 0.3, 1]), ("White", [1, 1, 1, 0.9])):
            arrows.append(icon("%sArrow%s" % (side.capitalize(), shade), which, (34, 34), (x, 0), color))
    return obj("%sStrip" % kind, [rect((STRIP_W + 80, 160), (STRIP_X, y)),
                                   {"type": "DressScrollItem", "scrollRect": {"ref": p + "/Viewport"},
                                    "gridLayoutGroup": {"ref": p + "/Viewport/Content"},
                                    "contentRect": {"ref": p + "/Viewport/Content"},
                                    "leftArrowBlack": {"ref": p + "/LeftArrowBlack"},
                                    "leftArrowWhite": {"ref": p + "/LeftArrowWhite"},
                                    "rightArrowBlack": {"ref": p + "/RightArrowBlack"},
                                    "rightArrowWhite": {"ref": p + "/RightArrowWhite"}}], [
        obj("Back", [rect((STRIP_W + 16, 150), (0, 0))] + image([1, 1, 1, 0.55], "panel", raycast=False)),
        obj("Viewport", [rect((STRIP_W, 140), (0, 0)), {"type": "RectMask2D"}] + image(CLEAR) + [
            {"type": "ScrollRect", "content": {"ref": p + "/Viewport/Content"}, "horizontal": True, "vertical": False}], [
            obj("Content", [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5],
                             "sizeDelta": [STRIP_W, 0]},
                            {"type": "GridLayoutGroup", "cellSize": [124, 130], "spacing": [10, 0], "padding": [8, 8, 5, 5],
                             "constraint": "rows", "constraintCount": 1}])]),
        obj("Title", [rect((120, 40), (-STRIP_W / 2 + 60, 95))] + image(INK, "pill", raycast=False),
            [text("Text", title, (120, 40), font=26)]),
    ] + arrows)


def dress_label(kind, y):
    p = "UIDressPanel/%sLabel" % kind
    return obj("%sLabel" % kind, [rect((360, 46), (STRIP_X + 120, y + 95)),
                                   {"type": "DressLabelItem", "adBtn": {"ref": p + "/Label_AD"},
                                    "coinBtn": {"ref": p + "/Label_Coin"}, "label_AD": {"ref": p + "/Label_AD"},
                                    "label_Coin": {"ref": p + "/Label_Coin"}, "label_lock": {"ref": p + "/Label_lock"},
                                    "coinText": {"ref": p + "/Label_Coin/CoinText"}}], [
        button("Label_AD", (200, 46), (60, 0), [0.98, 0.55, 0.25, 1], "pill",
               [icon("Video", "video", (36, 36), (-62, 0)), text("Text", "看视频", (120, 40), (20, 0), 24)]),
        button("Label_Coin", (200, 46), (60, 0), [0.36, 0.77, 0.42, 1], "pill",
               [icon("Coin", "coin", (36, 36), (-62, 0)), text("CoinText", "0", (120, 40), (20, 0), 26)]),
        obj("Label_lock", [rect((220, 46), (60, 0))] + image(INK, "pill", raycast=False),
            [icon("Star", "star", (32, 32), (-80, 0), [1, 0.85, 0.3, 1]), text("Text", "每日奖励", (160, 40), (16, 0), 24)]),
    ])


def dress_panel():
    p = "UIDressPanel"
    tip = "UIDressPanel/Tip"
    children = [
        obj("Card", [rect((STRIP_W + 120, 690), (STRIP_X, -5))] + image([1.0, 0.965, 0.902, 0.72], "panel", raycast=False)),
        button("CloseBtn", (76, 76), (-610, 320), [0.941, 0.392, 0.353, 1], children=[icon("Icon", "close", (40, 40))]),
        button("SureBtn", (190, 74), (STRIP_X, -322), [0.36, 0.77, 0.42, 1], "pill",
               [icon("Icon", "check", (40, 40), (-50, 0)), text("Text", "确定", (100, 60), (24, 0), 32)]),
        button("LastCatBtn", (84, 84), (-600, -20), [0.627, 0.439, 0.91, 1], children=[icon("Icon", "arrow_left", (46, 46))]),
        button("NextCatBtn", (84, 84), (-60, -20), [0.627, 0.439, 0.91, 1], children=[icon("Icon", "arrow_right", (46, 46))]),
    ]
    for slot, kind, title, y in SLOTS:
        children.append(dress_strip(slot, kind, title, y))
        children.append(dress_label(kind, y))
    children.append(obj("Tip", [rect((470, 340), (-30, 0))] + image(CARD, "panel"), [
        obj("Frame", [rect((170, 150), (0, 70))] + image([1, 1, 1, 1], "panel", raycast=False),
            [obj("DressIcon", [rect((140, 120), (0, 0))] + [{"type": "Image", "color": WHITE, "raycastTarget": False,
                                                             "preserveAspect": True}])]),
        obj("AdObj", [rect((260, 44), (0, -30))], [icon("Video", "video", (38, 38), (-70, 0), [0.98, 0.55, 0.25, 1]),
                                                    text("Text", "看视频解锁", (170, 40), (30, 0), 26, INK)]),
        obj("CoinObj", [rect((260, 44), (0, -30))], [icon("Coin", "coin", (38, 38), (-50, 0)),
                                                      text("CoinText", "0", (120, 40), (20, 0), 28, INK)]),
        button("CoinBuyBtn", (170, 64), (-95, -115), [0.36, 0.77, 0.42, 1], "pill",
               [icon("Coin", "coin", (36, 36), (-45, 0)), text("CoinText2", "0", (100, 50), (18, 0), 28)]),
        button("ADBuyBtn", (170, 64), (-95, -115), [0.98, 0.55, 0.25, 1], "pill", [icon("Video", "video", (40, 40))]),
        button("UnDressBtn", (170, 64), (95, -115), [0.55, 0.5, 0.6, 1], "pill", [text("Text", "不穿了", (150, 50), font=28)]),
    ]))
    panel = obj(p, [{"type": "RectTransform", "stretch": True}, {"type": "Canvas", "overrideSorting": True, "sortingOrder": 26},
                    {"type": "Image", "color": CLEAR},
                    {"type": "UIDressPanel", "closeBtn": {"ref": p + "/CloseBtn"}, "sureBtn": {"ref": p + "/SureBtn"},
                     "lastCatBtn": {"ref": p + "/LastCatBtn"}, "nextCatBtn": {"ref": p + "/NextCatBtn"},
                     "unDressBtn": {"ref": tip + "/UnDressBtn"}, "coinBuyBtn": {"ref": tip + "/CoinBuyBtn"},
                     "ADBuyBtn": {"ref": tip + "/ADBuyBtn"},
                     "dressScrolls_hat": {"ref": p + "/HatStrip"}, "dressScrolls_glasses": {"ref": p + "/GlassesStrip"},
                     "dressScrolls_backpack": {"ref": p + "/BackpackStrip"},
                     "labels": [{"ref": p + "/HatLabel"}, {"ref": p + "/GlassesLabel"}, {"ref": p + "/BackpackLabel"}],
                     "tipTsf": {"ref": tip}, "dressIcon": {"ref": tip + "/Frame/DressIcon"}, "adObj": {"ref": tip + "/AdObj"},
                     "coinObj": {"ref": tip + "/CoinObj"}, "coinText": {"ref": tip + "/CoinObj/CoinText"},
                     "coinText2": {"ref": tip + "/CoinBuyBtn/CoinText2"}}], children)
    write("UI/UIDressPanel.json", {"objects": [panel]})

    p = "DressItem"
    item = obj(p, [rect((124, 130))] + image([1, 1, 1, 0.95], "panel") + [
        {"type": "MButton"},
        {"type": "DressItem", "selectBtn": {"ref": p}, "dressIcon": {"ref": p + "/DressIcon"},
         "adLabel": {"ref": p + "/AdLabel"}, "coinLabel": {"ref": p + "/CoinLabel"}, "lockLabel": {"ref": p + "/LockLabel"},
         "costText": {"ref": p + "/CoinLabel/CostText"}, "sizeDelta": [[100, 75], [96, 90], [100, 86]]}], [
        obj("DressIcon", [rect((100, 80), (0, 6))] + [{"type": "Image", "color": WHITE, "raycastTarget": False}]),
        obj("AdLabel", [rect((40, 40), (44, 48))] + image([0.98, 0.55, 0.25, 1], "circle", raycast=False),
            [icon("Video", "video", (26, 26))], active=False),
        obj("CoinLabel", [rect((100, 32), (0, -48))] + image(INK, "pill", raycast=False),
            [icon("Coin", "coin", (26, 26), (-32, 0)), text("CostText", "0", (70, 30), (12, 0), 22)], active=False),
        obj("LockLabel", [rect((40, 40), (44, 48))] + image(INK, "circle", raycast=False),
            [icon("Star", "star", (26, 26), color=[1, 0.85, 0.3, 1])], active=False),
    ])
    write("UI/DressItem.json", {"objects": [item]})


# ---------------------------------------------------------------- decoration

LOOK_BUTTONS = 6


def decorate_panel():
    p = "UIDecoratePanel"
    lst = p + "/ListPanel"
    looks = []
    for i in range(LOOK_BUTTONS):
        q = lst + "/ScrollView/Content/DecorateItem_%d" % i
        looks.append(obj("DecorateItem_%d" % i, [rect((220, 120))] + image([1, 1, 1, 1], "panel") + [
            {"type": "Toggle", "graphic": {"ref": q + "/Chosen"}, "group": {"ref": lst + "/ScrollView/Content"}},
            {"type": "UIDecorateItem", "selectIndex": i, "itemBG": {"ref": q}, "selectToggle": {"ref": q},
             "icon": {"ref": q + "/Icon"}, "lockObj": {"ref": q + "/LockObj"}}], [
            obj("Chosen", [rect((230, 130))] + image([1.0, 0.62, 0.26, 1], "panel", raycast=False)),
            obj("Face", [rect((212, 112))] + image([1, 1, 1, 1], "panel", raycast=False)),
            obj("Icon", [rect((96, 96))] + [{"type": "Image", "color": WHITE, "raycastTarget": False}]),
            obj("LockObj", [rect((44, 44), (80, 36))] + image(INK, "circle", raycast=False),
                [icon("Star", "star", (28, 28), color=[1, 0.85, 0.3, 1])], active=False)]))
    panel = obj(p, [{"type": "RectTransform", "stretch": True}, {"type": "Canvas", "overrideSorting": True, "sortingOrder": 16},
                    {"type": "UIDecoratePanel", "closeBtn": {"ref": p + "/CloseBtn"},
                     "extraToggle": {"ref": p + "/LabelParent/ExtraToggle"},
                     "scrollRect": {"ref": lst + "/ScrollView"}, "gridlayoutRect": {"ref": lst + "/ScrollView/Content"},
                     "layoutGroup": {"ref": lst + "/ScrollView/Content"}, "decorateScrollRect": {"ref": lst},
                     "decorateItems": [{"ref": lst + "/ScrollView/Content/DecorateItem_%d" % i} for i in range(LOOK_BUTTONS)],
                     "labelParent": {"ref": p + "/LabelParent"}}], [
        obj("LabelParent", [{"type": "RectTransform", "stretch": True}, {"type": "ToggleGroup"}], [
            obj("ExtraToggle", [rect((1, 1), (-2000, -2000)), {"type": "Toggle", "group": {"ref": p + "/LabelParent"}}])]),
        obj("ListPanel", [rect((290, 600), (-165, 0), anchor=(1, 0.5)),
                          {"type": "DecorateScrollRect", "scrollRect": {"ref": lst + "/ScrollView"},
                           "lastDecorateBtn": {"ref": lst + "/LastDecorateBtn"},
                           "nextDecorateBtn": {"ref": lst + "/NextDecorateBtn"}}] + image(CARD, "panel"), [
            obj("ScrollView", [rect((248, 400), (0, 0)), {"type": "RectMask2D"}] + image(CLEAR) + [
                {"type": "ScrollRect", "content": {"ref": lst + "/ScrollView/Content"}, "horizontal": False, "vertical": True}], [
                obj("Content", [{"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
                                 "sizeDelta": [248, 400]}, {"type": "ToggleGroup"},
                                {"type": "GridLayoutGroup", "cellSize": [220, 120], "spacing": [0, 14], "padding": [14, 14, 6, 6],
                                 "constraint": "columns", "constraintCount": 1}], looks)]),
            button("LastDecorateBtn", (120, 56), (0, 250), [0.627, 0.439, 0.91, 1], "pill", [text("Text", "上一页", (110, 50), font=24)]),
            button("NextDecorateBtn", (120, 56), (0, -250), [0.627, 0.439, 0.91, 1], "pill", [text("Text", "下一页", (110, 50), font=24)]),
        ]),
        obj("TitleRibbon", [rect((300, 70), (0, -50), anchor=(0.5, 1))] + image([1.0, 0.624, 0.263, 1.0], "panel", raycast=False),
            [text("Title", "装饰房间", (280, 64), font=34)]),
        button("CloseBtn", (76, 76), (62, -58), [0.941, 0.392, 0.353, 1], anchor=(0, 1), children=[icon("Icon", "close", (40, 40))]),
    ])
    write("UI/UIDecoratePanel.json", {"objects": [panel]})

    p = "DecorateLabelItem"
    label = obj(p, [rect((96, 96)), {"type": "Image", "color": [1, 1, 1, 0.01]}, {"type": "Toggle"},
                    {"type": "DecorateLabelItem", "chooseToggle": {"ref": p}, "iconImage": {"ref": p + "/Icon"},
                     "lineTsf": {"ref": p + "/Line"}, "payObj": {"ref": p + "/PayObj"}, "ADObj": {"ref": p + "/PayObj/ADObj"},
                     "CoinObj": {"ref": p + "/PayObj/CoinObj"}, "LockObj": {"ref": p + "/PayObj/LockObj"},
                     "CoinText": {"ref": p + "/PayObj/CoinObj/CoinText"}, "ADBtn": {"ref": p + "/PayObj/ADObj"},
                     "CoinBtn": {"ref": p + "/PayObj/CoinObj"}, "pointRect": {"ref": p}, "iconImageRect": {"ref": p + "/Icon"},
                     "iconTsf": {"ref": p + "/Icon"}}], [
        obj("Line", [rect((6, 1), (0, 0))], [obj("Stroke", [rect((6, 70), (0, -60))] + image([1, 1, 1, 0.9], "white", raycast=False))]),
        obj("Icon", [rect((60, 60))] + [{"type": "Image", "color": WHITE, "raycastTarget": False}]),
        obj("PayObj", [rect((170, 52), (0, 72))], [
            button("CoinObj", (170, 52), (0, 0), [0.36, 0.77, 0.42, 1], "pill",
                   [icon("Coin", "coin", (36, 36), (-52, 0)), text("CoinText", "0", (100, 44), (16, 0), 26)]),
            button("ADObj", (170, 52), (0, 0), [0.98, 0.55, 0.25, 1], "pill",
                   [icon("Video", "video", (36, 36), (-50, 0)), text("Text", "看视频", (110, 44), (18, 0), 24)]),
            obj("LockObj", [rect((190, 52), (0, 0))] + image(INK, "pill", raycast=False),
                [icon("Star", "star", (32, 32), (-66, 0), [1, 0.85, 0.3, 1]), text("Text", "每日奖励", (140, 44), (16, 0), 24)]),
        ], active=False),
    ])
    write("UI/DecorateLabelItem.json", {"objects": [label]})


if __name__ == "__main__":
    dress_panel()
    decorate_panel()
