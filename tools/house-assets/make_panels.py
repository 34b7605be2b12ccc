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
    p = "UIDressPanel/dressScrolls_%s" % slot
    arrows = []
    for side, x, which in (("left", -STRIP_W / 2 - 20, "arrow_left"), ("right", STRIP_W / 2 + 20, "arrow_right")):
        for shade, color in (("Black", [0.25, 0.2, 0.3, 1]), ("White", [1, 1, 1, 0.9])):
            arrows.append(icon("%sArrow%s" % (side, shade), which, (34, 34), (x, 0), color))
    return obj("dressScrolls_%s" % slot, [rect((STRIP_W + 80, 160), (STRIP_X, y)),
                                   {"type": "DressScrollItem", "scrollRect": {"ref": p + "/scrollRect"},
                                    "gridLayoutGroup": {"ref": p + "/scrollRect/contentRect"},
                                    "contentRect": {"ref": p + "/scrollRect/contentRect"},
                                    "leftArrowBlack": {"ref": p + "/leftArrowBlack"},
                                    "leftArrowWhite": {"ref": p + "/leftArrowWhite"},
                                    "rightArrowBlack": {"ref": p + "/rightArrowBlack"},
                                    "rightArrowWhite": {"ref": p + "/rightArrowWhite"}}], [
        obj("Back", [rect((STRIP_W + 16, 150), (0, 0))] + image([1, 1, 1, 0.55], "panel", raycast=False)),
        obj("scrollRect", [rect((STRIP_W, 140), (0, 0)), {"type": "RectMask2D"}] + image(CLEAR) + [
            {"type": "ScrollRect", "content": {"ref": p + "/scrollRect/contentRect"}, "horizontal": True, "vertical": False}], [
            obj("contentRect", [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5],
                             "sizeDelta": [STRIP_W, 0]},
                            {"type": "GridLayoutGroup", "cellSize": [124, 130], "spacing": [10, 0], "padding": [8, 8, 5, 5],
                             "constraint": "rows", "constraintCount": 1}])]),
        obj("Title", [rect((120, 40), (-STRIP_W / 2 + 60, 95))] + image(INK, "pill", raycast=False),
            [text("Text", title, (120, 40), font=26)]),
    ] + arrows)


def dress_label(slot, y):
    p = "UIDressPanel/DressLabelItem_%s" % slot
    return obj("DressLabelItem_%s" % slot, [rect((360, 46), (STRIP_X + 120, y + 95)),
                                   {"type": "DressLabelItem", "adBtn": {"ref": p + "/label_AD"},
                                    "coinBtn": {"ref": p + "/label_Coin"}, "label_AD": {"ref": p + "/label_AD"},
                                    "label_Coin": {"ref": p + "/label_Coin"}, "label_lock": {"ref": p + "/label_lock"},
                                    "coinText": {"ref": p + "/label_Coin/coinText"}}], [
        button("label_AD", (200, 46), (60, 0), [0.98, 0.55, 0.25, 1], "pill",
               [icon("Video", "video", (36, 36), (-62, 0)), text("Text", "看视频", (120, 40), (20, 0), 24)]),
        button("label_Coin", (200, 46), (60, 0), [0.36, 0.77, 0.42, 1], "pill",
               [icon("Coin", "coin", (36, 36), (-62, 0)), text("coinText", "0", (120, 40), (20, 0), 26)]),
        obj("label_lock", [rect((220, 46), (60, 0))] + image(INK, "pill", raycast=False),
            [icon("Star", "star", (32, 32), (-80, 0), [1, 0.85, 0.3, 1]), text("Text", "每日奖励", (160, 40), (16, 0), 24)]),
    ])


def dress_panel():
    p = "UIDressPanel"
    tip = "UIDressPanel/tipTsf"
    children = [
        obj("Card", [rect((STRIP_W + 120, 690), (STRIP_X, -5))] + image([1.0, 0.965, 0.902, 0.72], "panel", raycast=False)),
        button("closeBtn", (76, 76), (-610, 320), [0.941, 0.392, 0.353, 1], children=[icon("Icon", "close", (40, 40))]),
        button("sureBtn", (190, 74), (STRIP_X, -322), [0.36, 0.77, 0.42, 1], "pill",
               [icon("Icon", "check", (40, 40), (-50, 0)), text("Text", "确定", (100, 60), (24, 0), 32)]),
        button("lastCatBtn", (84, 84), (-600, -20), [0.627, 0.439, 0.91, 1], children=[icon("Icon", "arrow_left", (46, 46))]),
        button("nextCatBtn", (84, 84), (-60, -20), [0.627, 0.439, 0.91, 1], children=[icon("Icon", "arrow_right", (46, 46))]),
    ]
    for slot, kind, title, y in SLOTS:
        children.append(dress_strip(slot, kind, title, y))
        children.append(dress_label(slot, y))
    children.append(obj("tipTsf", [rect((470, 340), (-30, 0))] + image(CARD, "panel"), [
        obj("Frame", [rect((170, 150), (0, 70))] + image([1, 1, 1, 1], "panel", raycast=False),
            [obj("dressIcon", [rect((140, 120), (0, 0))] + [{"type": "Image", "color": WHITE, "raycastTarget": False,
                                                             "preserveAspect": True}])]),
        obj("adObj", [rect((260, 44), (0, -30))], [icon("Video", "video", (38, 38), (-70, 0), [0.98, 0.55, 0.25, 1]),
                                                    text("Text", "看视频解锁", (170, 40), (30, 0), 26, INK)]),
        obj("coinObj", [rect((260, 44), (0, -30))], [icon("Coin", "coin", (38, 38), (-50, 0)),
                                                      text("coinText", "0", (120, 40), (20, 0), 28, INK)]),
        button("coinBuyBtn", (170, 64), (-95, -115), [0.36, 0.77, 0.42, 1], "pill",
               [icon("Coin", "coin", (36, 36), (-45, 0)), text("coinText2", "0", (100, 50), (18, 0), 28)]),
        button("ADBuyBtn", (170, 64), (-95, -115), [0.98, 0.55, 0.25, 1], "pill", [icon("Video", "video", (40, 40))]),
        button("unDressBtn", (170, 64), (95, -115), [0.55, 0.5, 0.6, 1], "pill", [text("Text", "不穿了", (150, 50), font=28)]),
    ]))
    panel = obj(p, [{"type": "RectTransform", "stretch": True}, {"type": "Canvas", "overrideSorting": True, "sortingOrder": 26},
                    {"type": "Image", "color": CLEAR},
                    {"type": "UIDressPanel", "closeBtn": {"ref": p + "/closeBtn"}, "sureBtn": {"ref": p + "/sureBtn"},
                     "lastCatBtn": {"ref": p + "/lastCatBtn"}, "nextCatBtn": {"ref": p + "/nextCatBtn"},
                     "unDressBtn": {"ref": tip + "/unDressBtn"}, "coinBuyBtn": {"ref": tip + "/coinBuyBtn"},
                     "ADBuyBtn": {"ref": tip + "/ADBuyBtn"},
                     "dressScrolls_hat": {"ref": p + "/dressScrolls_hat"}, "dressScrolls_glasses": {"ref": p + "/dressScrolls_glasses"},
                     "dressScrolls_backpack": {"ref": p + "/dressScrolls_backpack"},
                     "labels": [{"ref": p + "/DressLabelItem_%s" % slot} for slot, _, _, _ in SLOTS],
                     "tipTsf": {"ref": tip}, "dressIcon": {"ref": tip + "/Frame/dressIcon"}, "adObj": {"ref": tip + "/adObj"},
                     "coinObj": {"ref": tip + "/coinObj"}, "coinText": {"ref": tip + "/coinObj/coinText"},
                     "coinText2": {"ref": tip + "/coinBuyBtn/coinText2"}}], children)
    write("UI/UIDressPanel.json", {"objects": [panel]})

    p = "DressItem"
    item = obj(p, [rect((124, 130))] + image([1, 1, 1, 0.95], "panel") + [
        {"type": "MButton"},
        {"type": "DressItem", "selectBtn": {"ref": p}, "dressIcon": {"ref": p + "/dressIcon"},
         "adLabel": {"ref": p + "/adLabel"}, "coinLabel": {"ref": p + "/coinLabel"}, "lockLabel": {"ref": p + "/lockLabel"},
         "costText": {"ref": p + "/coinLabel/costText"}, "sizeDelta": [[100, 75], [96, 90], [100, 86]]}], [
        obj("dressIcon", [rect((100, 80), (0, 6))] + [{"type": "Image", "color": WHITE, "raycastTarget": False}]),
        obj("adLabel", [rect((40, 40), (44, 48))] + image([0.98, 0.55, 0.25, 1], "circle", raycast=False),
            [icon("Video", "video", (26, 26))], active=False),
        obj("coinLabel", [rect((100, 32), (0, -48))] + image(INK, "pill", raycast=False),
            [icon("Coin", "coin", (26, 26), (-32, 0)), text("costText", "0", (70, 30), (12, 0), 22)], active=False),
        obj("lockLabel", [rect((40, 40), (44, 48))] + image(INK, "circle", raycast=False),
            [icon("Star", "star", (26, 26), color=[1, 0.85, 0.3, 1])], active=False),
    ])
    write("UI/DressItem.json", {"objects": [item]})


# ---------------------------------------------------------------- decoration

LOOK_BUTTONS = 6


def decorate_panel():
    p = "UIDecoratePanel"
    lst = p + "/decorateScrollRect"
    looks = []
    for i in range(LOOK_BUTTONS):
        q = lst + "/scrollRect/gridlayoutRect/UIDecorateItem_%d" % i
        looks.append(obj("UIDecorateItem_%d" % i, [rect((220, 120))] + image([1, 1, 1, 1], "panel") + [
            {"type": "Toggle", "graphic": {"ref": q + "/Chosen"}, "group": {"ref": lst + "/scrollRect/gridlayoutRect"}},
            {"type": "UIDecorateItem", "selectIndex": i, "itemBG": {"ref": q}, "selectToggle": {"ref": q},
             "icon": {"ref": q + "/icon"}, "lockObj": {"ref": q + "/lockObj"}}], [
            obj("Chosen", [rect((230, 130))] + image([1.0, 0.62, 0.26, 1], "panel", raycast=False)),
            obj("Face", [rect((212, 112))] + image([1, 1, 1, 1], "panel", raycast=False)),
            obj("icon", [rect((96, 96))] + [{"type": "Image", "color": WHITE, "raycastTarget": False}]),
            obj("lockObj", [rect((44, 44), (80, 36))] + image(INK, "circle", raycast=False),
                [icon("Star", "star", (28, 28), color=[1, 0.85, 0.3, 1])], active=False)]))
    panel = obj(p, [{"type": "RectTransform", "stretch": True}, {"type": "Canvas", "overrideSorting": True, "sortingOrder": 16},
                    {"type": "UIDecoratePanel", "closeBtn": {"ref": p + "/closeBtn"},
                     "extraToggle": {"ref": p + "/labelParent/extraToggle"},
                     "scrollRect": {"ref": lst + "/scrollRect"}, "gridlayoutRect": {"ref": lst + "/scrollRect/gridlayoutRect"},
                     "layoutGroup": {"ref": lst + "/scrollRect/gridlayoutRect"}, "decorateScrollRect": {"ref": lst},
                     "decorateItems": [{"ref": lst + "/scrollRect/gridlayoutRect/UIDecorateItem_%d" % i} for i in range(LOOK_BUTTONS)],
                     "labelParent": {"ref": p + "/labelParent"}}], [
        obj("labelParent", [{"type": "RectTransform", "stretch": True}, {"type": "ToggleGroup"}], [
            obj("extraToggle", [rect((1, 1), (-2000, -2000)), {"type": "Toggle", "group": {"ref": p + "/labelParent"}}])]),
        obj("decorateScrollRect", [rect((290, 600), (-165, 0), anchor=(1, 0.5)),
                          {"type": "DecorateScrollRect", "scrollRect": {"ref": lst + "/scrollRect"},
                           "lastDecorateBtn": {"ref": lst + "/lastDecorateBtn"},
                           "nextDecorateBtn": {"ref": lst + "/nextDecorateBtn"}}] + image(CARD, "panel"), [
            obj("scrollRect", [rect((248, 400), (0, 0)), {"type": "RectMask2D"}] + image(CLEAR) + [
                {"type": "ScrollRect", "content": {"ref": lst + "/scrollRect/gridlayoutRect"}, "horizontal": False, "vertical": True}], [
                obj("gridlayoutRect", [{"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
                                 "sizeDelta": [248, 400]}, {"type": "ToggleGroup"},
                                {"type": "GridLayoutGroup", "cellSize": [220, 120], "spacing": [0, 14], "padding": [14, 14, 6, 6],
                                 "constraint": "columns", "constraintCount": 1}], looks)]),
            button("lastDecorateBtn", (120, 56), (0, 250), [0.627, 0.439, 0.91, 1], "pill", [text("Text", "上一页", (110, 50), font=24)]),
            button("nextDecorateBtn", (120, 56), (0, -250), [0.627, 0.439, 0.91, 1], "pill", [text("Text", "下一页", (110, 50), font=24)]),
        ]),
        obj("TitleRibbon", [rect((300, 70), (0, -50), anchor=(0.5, 1))] + image([1.0, 0.624, 0.263, 1.0], "panel", raycast=False),
            [text("Title", "装饰房间", (280, 64), font=34)]),
        button("closeBtn", (76, 76), (62, -58), [0.941, 0.392, 0.353, 1], anchor=(0, 1), children=[icon("Icon", "close", (40, 40))]),
    ])
    write("UI/UIDecoratePanel.json", {"objects": [panel]})

    p = "DecorateLabelItem"
    label = obj(p, [rect((96, 96)), {"type": "Image", "color": [1, 1, 1, 0.01]}, {"type": "Toggle"},
                    {"type": "DecorateLabelItem", "chooseToggle": {"ref": p}, "iconImage": {"ref": p + "/iconImage"},
                     "lineTsf": {"ref": p + "/lineTsf"}, "payObj": {"ref": p + "/payObj"}, "ADObj": {"ref": p + "/payObj/ADObj"},
                     "CoinObj": {"ref": p + "/payObj/CoinObj"}, "LockObj": {"ref": p + "/payObj/LockObj"},
                     "CoinText": {"ref": p + "/payObj/CoinObj/CoinText"}, "ADBtn": {"ref": p + "/payObj/ADObj"},
                     "CoinBtn": {"ref": p + "/payObj/CoinObj"}, "pointRect": {"ref": p}, "iconImageRect": {"ref": p + "/iconImage"},
                     "iconTsf": {"ref": p + "/iconImage"}}], [
        obj("lineTsf", [rect((6, 1), (0, 0))], [obj("Stroke", [rect((6, 70), (0, -60))] + image([1, 1, 1, 0.9], "white", raycast=False))]),
        obj("iconImage", [rect((60, 60))] + [{"type": "Image", "color": WHITE, "raycastTarget": False}]),
        obj("payObj", [rect((170, 52), (0, 72))], [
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
