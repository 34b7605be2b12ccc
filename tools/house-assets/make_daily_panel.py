#!/usr/bin/env python3
"""Writes the daily reward panel (assets/UI/DailyRewardPanel.json) and its seven rewards
(assets/ExcelAsset/DailyRewardData.json).

    python3 tools/house-assets/make_daily_panel.py assets
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_items as items  # noqa: E402  (the writer)

items.ROOT = sys.argv[1] if len(sys.argv) > 1 else "assets"

# Day by day: coins, the Christmas hat, coins, the bath's third look, coins, the star glasses, the cat
# that is not on sale. Pictures are the interface's drawn pictures (or a cat picture).
REWARDS = [
    {"rewardType": 0, "coinNum": 50},
    {"rewardType": 1, "dressId": 304, "dressSprite": "hat"},
    {"rewardType": 0, "coinNum": 100},
    {"rewardType": 2, "decorateId": 402, "decorateIndex": 2, "decorateSprite": "bathtub"},
    {"rewardType": 0, "coinNum": 150},
    {"rewardType": 1, "dressId": 314, "dressSprite": "glasses"},
    {"rewardType": 3, "catId": 6, "catSprite": "CatIcon_6"},
]

CREAM, INK, ORANGE, SHADOW = [1.0, 0.965, 0.902, 1.0], [0.478, 0.29, 0.118, 1.0], [1.0, 0.624, 0.263, 1.0], \
    [0.165, 0.086, 0.188, 0.35]
WHITE = [1.0, 1.0, 1.0, 1.0]
ROOT = "DailyRewardPanel"
SLOT = (176, 206)
SLOTS = [(-318, 92), (-106, 92), (106, 92), (318, 92), (-212, -138), (0, -138), (212, -138)]


def ui(name, size=None, pos=None, image=None, color=None, icon=None, text=None, comps=None, children=None,
       stretch=False, raycast=False):
    rect = {"type": "RectTransform"}
    if stretch:
        rect["stretch"] = True
    if size:
        rect["sizeDelta"] = list(size)
    if pos:
        rect["anchoredPosition"] = list(pos)
    c = [rect]
    if image:
        img = {"type": "Image", "color": color or WHITE}
        if not raycast:
            img["raycastTarget"] = False
        c.append(img)
        if icon:
            c.append({"type": "UIIconImage", "icon": icon})
    if text:
        c.append(dict({"type": "Text", "alignment": "middle-center", "raycastTarget": False}, **text))
    c += comps or []
    n = {"name": name, "components": c}
    if children:
        n["children"] = children
    return n


def ref(path):
    return {"ref": ROOT + "/" + path}


def slot(i):
    day = "Items/DailyItem[%d]/ClickBtn" % (i + 1)
    rewards = ["CoinReward", "DressReward", "DecorateReward", "CatReward"]
    # A plain button: two slots tapped in quick succession both count (the pressable button's 0.2 s
    # guard would drop the second claim).
    body = ui("ClickBtn", SLOT, image=True, color=CREAM, icon="panel", raycast=True,
              comps=[{"type": "Button", "transition": "scale", "pressedScale": 0.92}],
              children=[
                  ui("DayBand", (150, 42), (0, 76), image=True, color=ORANGE, icon="pill", children=[
                      ui("DayText", (140, 40), text={"text": "day%d" % (i + 1), "fontSize": 26, "color": WHITE})]),
                  ui("CoinReward", (160, 150), (0, -18), children=[
                      ui("Coin", (86, 86), (0, 14), image=True, icon="coin"),
                      ui("CoinText", (150, 44), (0, -48), text={"text": "+0", "fontSize": 32, "color": INK})]),
                  ui("DressReward", (160, 150), (0, -18), children=[ui("DressImage", (112, 112), (0, 0), image=True)]),
                  ui("DecorateReward", (160, 150), (0, -18),
                     children=[ui("DecorateImage", (112, 112), (0, 0), image=True)]),
                  ui("CatReward", (160, 150), (0, -18), children=[ui("CatImage", (118, 118), (0, 0), image=True)]),
                  ui("Mask", SLOT, image=True, color=[0.22, 0.16, 0.28, 0.55], icon="panel",
                     children=[ui("Lock", (46, 46), (58, -76), image=True, icon="lock")]),
                  ui("Received", SLOT, children=[
                      ui("ReceiveImage", SLOT, image=True, color=[0.97, 0.93, 0.86, 0.8], icon="panel"),
                      ui("Badge", (84, 84), (0, -12), image=True, color=[0.357, 0.769, 0.416, 1.0], icon="circle",
                         children=[ui("Check", (56, 56), image=True, icon="check")])])])
    item = {"type": "DailyItem", "clickBtn": ref(day), "dayText": ref(day + "/DayBand/DayText"),
            "mask": ref(day + "/Mask"), "received": ref(day + "/Received"),
            "receiveImage": ref(day + "/Received/ReceiveImage"),
            "rewardTypes": [ref(day + "/" + r) for r in rewards], "coinText": ref(day + "/CoinReward/CoinText"),
            "dressImage": ref(day + "/DressReward/DressImage"),
            "decorateImage": ref(day + "/DecorateReward/DecorateImage"),
            "catImage": ref(day + "/CatReward/CatImage")}
    return ui("DailyItem[%d]" % (i + 1), SLOT, SLOTS[i], comps=[item], children=[body])


def panel():
    return ui(ROOT, stretch=True, comps=[
        {"type": "Canvas", "overrideSorting": True, "sortingOrder": 20},
        {"type": "UIDailyRewardPanel", "dailyRewardData": "DailyRewardData", "closeBtn": ref("CloseBtn"),
         "dailyItems": [ref("Items/DailyItem[%d]" % (i + 1)) for i in range(7)]}], children=[
        ui("Shadow", (1020, 580), (0, -12), image=True, color=SHADOW, icon="panel"),
        ui("Card", (1020, 580), image=True, color=[1.0, 0.91, 0.8, 1.0], icon="panel", raycast=True),
        ui("TitleRibbon", (380, 80), (0, 286), image=True, color=ORANGE, icon="panel", children=[
            ui("Title", (360, 72), text={"text": "每日奖励", "fontSize": 40, "color": WHITE})]),
        ui("Items", (1000, 560), children=[slot(i) for i in range(7)]),
        ui("CloseBtn", (76, 76), (492, 272), image=True, color=[0.941, 0.392, 0.353, 1.0], icon="circle",
           raycast=True, comps=[{"type": "MButton"}], children=[ui("Icon", (40, 40), image=True, icon="close")])])


if __name__ == "__main__":
    items.write("UI/DailyRewardPanel.json", {"objects": [panel()]})
    path = os.path.join(items.ROOT, "ExcelAsset/DailyRewardData.json")
    with open(path, "w", encoding="utf-8") as f:  # one day a line
        f.write('{"list": [\n' + ",\n".join("  " + items.compact(r) for r in REWARDS) + "\n]}\n")
