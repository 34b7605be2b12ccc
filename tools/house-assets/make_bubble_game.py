#!/usr/bin/env python3
"""Writes the bubble game's scenes and popups: the level map (Scenes/LevelScreen), the game
(Scenes/GameScreen) and the popups they open (Popups/*). The levels themselves come from
make_bubble_levels.py. Run from anywhere:  python3 tools/house-assets/make_bubble_game.py"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_tiny_games import (BLUE, BROWN, CREAM, GREEN, ORANGE, PILL, RED, WHITE, button, card, image,  # noqa: E402
                             label_button, node, rect, round_button, shade, text, write)

SKY = [0.78, 0.9, 0.98, 1.0]
NUM_LEVELS = 15
GOLD = [1.0, 0.82, 0.2, 1.0]
BADGE = [0.91, 0.3, 0.25, 1.0]  # a booster's count


def shape(name, size, pos, color, sprite, anchor=None, children=None, active=None, rotation=None):
    n = node(name, [rect(size, pos, anchor), {"type": "Image", "color": color, "sprite": "Shapes/" + sprite,
                                              "raycastTarget": False}], children, active, rotation)
    return n


def stars_row(pos, size=46, gap=56):
    return node("Stars", [rect([gap * 3, size], pos)], [
        shape("Star%d" % i, [size, size], [(i - 2) * gap, 0], [0.75, 0.7, 0.62, 1.0], "star",
              children=[shape("On", [size, size], [0, 0], GOLD, "star", active=False)])
        for i in (1, 2, 3)])


def goal_rows(pos, width, font, gap, extra=None, title=None):
    """Up to three goals, a row each: the goal's picture (filled in by the game), its text and, by
    `extra`, after a level a tick or a cross ("mark") or during it how far it has come ("count")."""
    icon = min(36, gap - 4)
    rows = [text("GoalsTitle", [width - 20, 36], [0, 2 * gap], title, 28, BROWN)] if title else []
    for i in range(3):
        children = [node("Icon", [rect([icon, icon], [-width / 2 + icon / 2 + 8, 0])]),
                    text("Text", [width - 2 * icon - 60, gap], [icon / 2 - 10 if extra == "count" else 0, 0], "",
                         font, BROWN, align="middle-left" if extra == "count" else "middle-center")]
        if extra == "mark":
            children.append(image("Mark", [34, 34], [width / 2 - 24, 0], GREEN, "check"))
        if extra == "count":
            children.append(text("Count", [70, gap], [width / 2 - 40, 0], "", font, BROWN, align="middle-right"))
        rows.append(node("Goal%d" % i, [rect([width, gap], [0, (1 - i) * gap])], children, active=False))
    return node("Goals", [rect([width, gap * 3], pos)], rows)


def popup(name, title, size, children, ribbon=ORANGE):
    root = node(name, [rect(stretch=True), {"type": "Canvas", "overrideSorting": True, "sortingOrder": 50}],
                [shade()] + card(size, title, ribbon) + children)
    return {"objects": [root]}


def goals_popup():
    return popup("LevelGoalsPopup", "目标", [560, 300], [
        goal_rows([0, -20], 500, 32, 52)])


def alert_popup():
    return popup("AlertPopup", "提示", [560, 300], [
        text("Text", [500, 100], [0, 20], "", 32, BROWN),
        label_button("okBtn", [200, 80], [0, -90], BLUE, "好的")], RED)


def start_popup():
    return popup("StartGamePopup", "关卡", [620, 460], [
        stars_row([0, 130]),
        text("BubblesText", [500, 50], [0, 70], "", 30, BROWN),
        goal_rows([0, -25], 540, 30, 44),
        label_button("playBtn", [240, 88], [0, -160], GREEN, "开始", "play"),
        round_button("closeBtn", [290, 210], RED, "close"),
    ])


def boosters_popup():
    return popup("BuyBoostersPopup", "道具", [600, 420], [
        text("Name", [500, 56], [0, 110], "", 40, BROWN),
        text("Description", [540, 60], [0, 40], "", 28, BROWN),
        text("Amount", [300, 60], [0, -30], "", 44, [0.88, 0.48, 0.0, 1.0]),
        label_button("videoBtn", [280, 88], [0, -130], GREEN, "看视频", "video"),
        round_button("closeBtn", [280, 190], RED, "close"),
    ], BLUE)


def lives_popup():
    return popup("LivesPopup", "生命", [560, 400], [
        text("LivesText", [500, 70], [0, 100], "", 50, [0.88, 0.3, 0.3, 1.0]),
        text("NextLife", [500, 40], [0, 45], "", 26, BROWN),
        text("Price", [500, 40], [0, -5], "", 28, BROWN),
        text("Coins", [500, 36], [0, -45], "", 24, BROWN),
        label_button("refillBtn", [260, 84], [0, -125], GREEN, "补满", "coin"),
        round_button("closeBtn", [260, 180], RED, "close"),
    ], RED)


def out_of_bubbles_popup():
    return popup("OutOfBubblesPopup", "泡泡用完了", [600, 420], [
        text("Amount", [300, 80], [0, 90], "", 60, [0.88, 0.48, 0.0, 1.0]),
        text("Question", [540, 60], [0, 10], "", 32, BROWN),
        label_button("videoBtn", [280, 88], [0, -110], GREEN, "继续", "video"),
        round_button("closeBtn", [280, 190], RED, "close"),
    ], RED)


def result_popup(name, title, ribbon, win):
    children = [
        text("ScoreLabel", [300, 40], [0, 150], "得分", 28, BROWN),
        text("ScoreText", [300, 70], [0, 105], "0", 56, [0.88, 0.48, 0.0, 1.0]),
        goal_rows([0, -10], 560, 26, 38, "mark"),
        label_button("closeBtn", [230, 84], [-130, -170], BLUE, "地图", "back"),
        label_button("replayBtn", [230, 84], [130, -170], GREEN, "再来一次"),
    ]
    if win:
        children += [stars_row([0, 168], 54, 66),
                     image("CoinPill", [200, 60], [0, -85], PILL, "pill", children=[
                         image("CoinIcon", [50, 50], [-60, 0], WHITE, "coin"),
                         text("CoinsText", [120, 52], [20, 0], "0", 34)])]
        children[0] = text("ScoreLabel", [300, 40], [0, 122], "得分", 28, BROWN)
        children[1] = text("ScoreText", [300, 60], [0, 82], "0", 50, [0.88, 0.48, 0.0, 1.0])
        children[2] = goal_rows([0, 0], 560, 26, 34, "mark")
    return popup(name, title, [660, 500], children, ribbon)


def camera(colour):
    return {"name": "GameCamera", "position": [0, 0, -10],
            "components": [{"type": "Camera", "fieldOfView": 40, "nearClipPlane": 0.3, "farClipPlane": 50, "depth": 5,
                            "backgroundColor": colour}]}


# ---------------------------------------------------------------- the map


def level_screen():
    buttons = []
    per_row = 5
    for n in range(1, NUM_LEVELS + 1):
        i = n - 1
        row, col = i // per_row, i % per_row
        # A winding path: rows alternate direction, the first level at the bottom left.
        if row % 2 == 1:
            col = per_row - 1 - col
        x = 307 + col * 180
        y = 150 + row * 170
        buttons.append(node("Level%d" % n, [rect([104, 104], [x, y], anchor=[0, 0]), {"type": "Image", "color": GREEN},
                                            {"type": "UIIconImage", "icon": "circle"}, {"type": "MButton"}], [
            text("Number", [100, 70], [0, 4], str(n), 44),
            shape("Lock", [40, 40], [36, -36], [0.33, 0.27, 0.4, 1.0], "circle", active=False, children=[
                image("Icon", [34, 34], [0, 1], WHITE, "lock")]),
            node("Stars", [rect([96, 28], [0, -66])], [
                shape("Star%d" % s, [28, 28], [(s - 2) * 30, 0], [0.36, 0.3, 0.28, 0.4], "star") for s in (1, 2, 3)]),
        ]))
    root = node("LevelScreen", [{"type": "Canvas", "sortingOrder": 30}, {"type": "LevelScreen", "numLevels": NUM_LEVELS}], [
        node("Background", [rect(stretch=True), {"type": "Image", "color": SKY, "raycastTarget": False}]),
        shape("Hill", [1500, 300], [667, 60], [0.62, 0.84, 0.55, 1.0], "circle", anchor=[0, 0]),
        image("TitlePill", [420, 70], [0, -50], PILL, "pill", anchor=[0.5, 1], children=[
            text("Title", [400, 64], [0, 0], "泡泡关卡", 38)]),
        node("LevelButtons", [rect(stretch=True)], buttons),
        image("Avatar", [70, 70], [307, 212], WHITE, "cathead", anchor=[0, 0]),
        node("LivesPill", [rect([150, 60], [-110, -50], anchor=[1, 1]), {"type": "Image", "color": PILL},
                           {"type": "UIIconImage", "icon": "pill"}, {"type": "MButton"}], [
            shape("Heart", [36, 36], [-40, 0], RED, "circle"), text("Lives", [80, 50], [20, 0], "5", 32)]),
        round_button("BackBtn", [70, -58], [0.549, 0.42, 0.839, 1.0], "back", 84, anchor=[0, 1],
                     extra=[{"type": "BackToMain"}]),
        node("TinyGameMask", [rect([1700, 1700], [0, 0]), {"type": "Image", "color": [0.55, 0.75, 1.0, 1.0], "raycastTarget": False},
                              {"type": "UIIconImage", "icon": "circle"}, {"type": "TinyGameMask"}]),
    ])
    return {"objects": [camera(SKY), root]}


# ---------------------------------------------------------------- the game


def game_screen():
    left, right = 487, 847  # the walls: the sides of a board of nine columns
    shooter = [667, 86]
    second = [559, 70]  # 1.5 units (of 72 pixels) left of the shooter: the hand's curves are in those units
    boosters = []
    names = ["瞄准", "彩虹", "横排", "圆形"]
    colours = [BLUE, [0.95, 0.45, 0.7, 1.0], ORANGE, RED]
    sprites = ["triangle", "star", "pill", "ring"]
    icon_sizes = [[40, 40], [40, 40], [46, 18], [40, 40]]
    for i in range(4):
        boosters.append(node("Booster%d" % i, [rect([84, 84], [90, 470 - i * 118], anchor=[0, 0]),
                                                {"type": "Image", "color": colours[i]}, {"type": "UIIconImage", "icon": "circle"},
                                                {"type": "MButton"}], [
            shape("Icon", icon_sizes[i], [0, 4], WHITE, sprites[i]),
            text("Name", [120, 30], [0, -56], names[i], 22, BROWN),
            # How many the player holds (or "+": a video gives some); shown only where the level offers it.
            node("Badge", [rect([42, 42], [32, 32]), {"type": "Image", "color": BADGE, "sprite": "Shapes/circle",
                                                       "raycastTarget": False}], [
                shape("Rim", [42, 42], [0, 0], WHITE, "ring"),
                text("Count", [42, 38], [0, 1], "", 26)]),
        ]))
    guides = [
        # Beside the playfield, so the aim line it explains stays in sight.
        image("Guide0", [330, 120], [1130, 390], PILL, "panel", anchor=[0, 0], children=[
            image("Hand", [52, 52], [-125, 0], WHITE, "hand"),
            text("Label", [250, 100], [25, 0], "按住往上拖动瞄准\n松开就发射", 28)]),
        image("Guide1", [340, 60], [559, 150], PILL, "pill", anchor=[0, 0], children=[
            text("Label", [320, 56], [0, 0], "点这里交换两个泡泡", 28)]),
        image("Guide2", [320, 60], [860, 170], PILL, "pill", anchor=[0, 0], children=[
            text("Label", [300, 56], [0, 0], "能量球满了，点它！", 28)]),
    ]
    root = node("GameScreen", [{"type": "Canvas", "sortingOrder": 30},
                               {"type": "GameScreen", "tileSize": 44, "Speed": 1400, "MaxAngle": 12}], [
        node("Background", [rect(stretch=True), {"type": "Image", "color": SKY, "raycastTarget": False}]),
        shape("Playfield", [right - left + 40, 760], [667, 375], [1.0, 1.0, 1.0, 0.45], "rounded", anchor=[0, 0]),
        shape("LeftWall", [8, 760], [left - 22, 375], [0.45, 0.3, 0.2, 0.5], "rounded", anchor=[0, 0]),
        shape("RightWall", [8, 760], [right + 22, 375], [0.45, 0.3, 0.2, 0.5], "rounded", anchor=[0, 0]),
        node("Board", [rect(stretch=True)], [node("Content", [rect([1334, 750], [0, 0], anchor=[0, 0], pivot=[0, 0])])]),
        node("Dots", [rect(stretch=True)]),
        node("Hand", [rect(stretch=True)], [
            shape("Mascot", [120, 120], [770, 70], [1, 1, 1, 0], "circle", anchor=[0, 0], children=[
                image("Cat", [96, 96], [0, 0], WHITE, "cathead")]),
            shape("primaryBubblePivot", [56, 56], shooter, [1, 1, 1, 0.5], "ring", anchor=[0, 0]),
            node("secondaryBubblePivot", [rect([56, 56], second, anchor=[0, 0]), {"type": "Image", "color": [1, 1, 1, 0.5],
                                                                                  "sprite": "Shapes/ring"}, {"type": "MButton"}]),
            node("SwapIcon", [rect([48, 48], [498, 50], anchor=[0, 0]), {"type": "Image", "color": BLUE},
                              {"type": "UIIconImage", "icon": "circle"}, {"type": "MButton"}], [
                image("Icon", [30, 30], [0, 0], WHITE, "arrow_left")]),
            node("EnergyOrb", [rect([80, 80], [870, 80], anchor=[0, 0]), {"type": "Image", "color": [0.3, 0.25, 0.35, 0.6],
                                                                          "sprite": "Shapes/circle"}, {"type": "MButton"}], [
                node("Fill", [rect([80, 80], [0, 0]), {"type": "Image", "color": [1.0, 0.85, 0.3, 1.0], "sprite": "Shapes/circle",
                                                       "imageType": "filled", "fillMethod": "vertical", "fillAmount": 0,
                                                       "raycastTarget": False}]),
                shape("Glow", [104, 104], [0, 0], [1.0, 0.9, 0.4, 0.9], "ring", active=False),
            ]),
            node("Bubbles", [rect(stretch=True)]),
            text("BubblesLeftOutline", [80, 40], [shooter[0] + 2, 34], "0", 30, [0.2, 0.12, 0.1, 1], anchor=[0, 0]),
            text("BubblesLeft", [80, 40], [shooter[0], 36], "0", 30, WHITE, anchor=[0, 0]),
        ]),
        node("TopBar", [rect(stretch=True)], [
            image("LevelPill", [200, 56], [1110, 700], PILL, "pill", anchor=[0, 0], children=[
                text("LevelText", [190, 50], [0, 0], "第 1 关", 30)]),
            image("ScorePill", [230, 56], [1130, 630], PILL, "pill", anchor=[0, 0], children=[
                text("ScoreLabel", [100, 50], [-55, 0], "得分", 24)]),
            text("ScoreText", [120, 50], [1185, 630], "0", 32, WHITE, anchor=[0, 0]),
            node("ScoreBar", [rect([220, 22], [1130, 570], anchor=[0, 0])], [
                shape("Back", [220, 22], [0, 0], [0.3, 0.2, 0.15, 0.5], "bar"),
                node("Fill", [rect([220, 22], [0, 0]), {"type": "Image", "color": GOLD, "sprite": "Shapes/bar",
                                                        "imageType": "filled", "fillMethod": "horizontal", "fillAmount": 0,
                                                        "raycastTarget": False}]),
                shape("Star1", [34, 34], [0, 0], [0.6, 0.55, 0.5, 1], "star"),
                shape("Star2", [34, 34], [0, 0], [0.6, 0.55, 0.5, 1], "star"),
                shape("Star3", [34, 34], [110, 0], [0.6, 0.55, 0.5, 1], "star"),
            ]),
            image("LivesPill", [150, 52], [1130, 505], PILL, "pill", anchor=[0, 0], children=[
                shape("Heart", [34, 34], [-40, 0], RED, "circle"), text("Lives", [80, 46], [20, 0], "5", 28)]),
            image("GoalsCard", [390, 150], [245, 640], [1.0, 0.965, 0.902, 0.92], "panel", anchor=[0, 0]),
            dict(goal_rows([245, 624], 380, 20, 30, "count", "目标"),
                 components=[rect([380, 90], [245, 624], anchor=[0, 0])]),
        ]),
        node("BoosterBar", [rect(stretch=True)], boosters),
        round_button("PauseBtn", [1285, 700], [0.549, 0.42, 0.839, 1.0], "back", 76, anchor=[0, 0]),
        node("Guide", [rect(stretch=True)], guides),
        image("LevelCompleted", [560, 110], [667, 375], PILL, "pill", anchor=[0, 0], children=[
            text("Label", [540, 100], [0, 0], "过关啦！", 56, GOLD)]),
        node("TinyGameMask", [rect([1700, 1700], [0, 0]), {"type": "Image", "color": [0.55, 0.75, 1.0, 1.0], "raycastTarget": False},
                              {"type": "UIIconImage", "icon": "circle"}, {"type": "TinyGameMask"}]),
    ])
    return {"objects": [camera(SKY), root]}


def main():
    write("Scenes/LevelScreen.json", level_screen())
    write("Scenes/GameScreen.json", game_screen())
    write("Popups/LevelGoalsPopup.json", goals_popup())
    write("Popups/AlertPopup.json", alert_popup())
    write("Popups/StartGamePopup.json", start_popup())
    write("Popups/BuyBoostersPopup.json", boosters_popup())
    write("Popups/OutOfBubblesPopup.json", out_of_bubbles_popup())
    write("Popups/LivesPopup.json", lives_popup())
    write("Popups/WinPopup.json", result_popup("WinPopup", "过关啦！", GREEN, True))
    write("Popups/LosePopup.json", result_popup("LosePopup", "闯关失败", RED, False))


if __name__ == "__main__":
    main()
