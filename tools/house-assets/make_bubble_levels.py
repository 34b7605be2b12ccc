#!/usr/bin/env python3
"""Writes the bubble game's levels (Levels/<n>) and its settings record (OrbVolley/GameConfiguration).
Each level is drawn below as rows of tokens, one per slot (odd rows are one slot shorter):
  R B G Y P O   colour bubbles (Red, Blue, Green, Yellow, Purple, Orange); suffix i = ice, c = cloud
  1..9          random colour slot (Random1..), from the level's shuffled colours
  S I V K       stone, iron, void, sticky blockers
  * = @         bomb, horizontal bomb, colour bomb
  F             fish (a collectable)
  .             empty
Run from anywhere:  python3 tools/house-assets/make_bubble_levels.py"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_tiny_games import write  # noqa: E402

COLOURS = {"R": "Red", "B": "Blue", "G": "Green", "Y": "Yellow", "P": "Purple", "O": "Orange"}
BLOCKERS = {"S": "Stone", "I": "IronBubble", "V": "VoidBubble", "K": "StickyBubble"}
BOOSTERS = {"*": "Bomb", "=": "HorizontalBomb", "@": "ColorBomb"}
COVERS = {"i": "Ice", "c": "Cloud"}

CONFIG = {"DefaultBubbleScore": 10, "MaxLives": 5, "TimeToNextLife": 1200, "LivesRefillCost": 100,
          "SuperAimBoosterAmount": 3, "RainbowBubbleBoosterAmount": 2, "HorizontalBombBoosterAmount": 2,
          "CircleBombBoosterAmount": 2, "NumExtraBubbles": 5}

# (what it introduces, colours, bubbles, goals, boosters offered, rows)
LEVELS = [
    ("three colours", "RBG", 30, [("CollectBubblesGoal", "Red", 8)], "", [
        "R R B B G G R R B",
        " R B B G G R R B",
        "G G R R B B G G R",
        " G R R B B G G R",
        "B B G G R R B B G",
    ]),
    ("islands fall", "RBGY", 30, [("CollectBubblesGoal", "Blue", 10)], "S", [
        "Y Y R R G G B B Y",
        " Y R . . . . B Y",
        "B B R . . . G B B",
        " B G G . . R R Y",
        "R R G G Y Y R R B",
        " B B Y Y G G B B",
    ]),
    ("random colours", "RBGY", 30, [("CollectRandomBubblesGoal", "Random1", 10)], "S", [
        "1 1 2 2 3 3 4 4 1",
        " 1 2 2 3 3 4 4 1",
        "3 3 4 4 1 1 2 2 3",
        " 3 4 4 1 1 2 2 3",
        "2 2 1 1 4 4 3 3 2",
    ]),
    ("ice covers", "RBG", 34, [("CollectBubblesGoal", "Green", 10)], "SR", [
        "Gi Gi R R B B Gi Gi R",
        " G R R B B G G R",
        "B B Gi G R R B B G",
        " B G G R R B B G",
        "R R B B G G R R B",
    ]),
    ("clouds", "RBGY", 34, [("CollectBubblesGoal", "Yellow", 10)], "SR", [
        "Yc Yc R R G G B B Yc",
        " Y R Rc G Gc B B Y",
        "B B Yc Y R R G G B",
        " B Y Y R R G G B",
        "R R B B Y Y G G R",
    ]),
    ("stones", "RBG", 34, [("CollectBubblesGoal", "Red", 12)], "SRH", [
        "R R S B B S G G R",
        " R S B B S G G R",
        "G G R R S B B R R",
        " G R R S B B G G",
        "B B G G R R S R R",
    ]),
    ("iron", "RBGY", 36, [("CollectBubblesGoal", "Blue", 12)], "SRH", [
        "B B Y Y I R R G G",
        " B Y Y I R R G G",
        "G G B B R R Y Y B",
        " G I B B R I Y B",
        "R R G G B B Y Y R",
    ]),
    ("bombs", "RBGY", 34, [("CollectBubblesGoal", "Green", 14)], "SRHC", [
        "G G R R Y Y B B G",
        " G R * Y Y * B G",
        "B B G G R R Y Y B",
        " B G G R R Y Y B",
        "Y Y B B * G G R R",
    ]),
    ("horizontal bombs", "RBGY", 34, [("CollectBubblesGoal", "Yellow", 14)], "SRHC", [
        "Y Y R R G G B B Y",
        " Y R R G G B B Y",
        "B B = Y Y R R G G",
        " B G G Y Y R R G",
        "R R B B Y Y = G G",
    ]),
    ("colour bombs", "RBGYP", 36, [("CollectBubblesGoal", "Purple", 8)], "SRHC", [
        "P P R R G G B B Y",
        " P R R @ G B B Y",
        "Y Y P P R R G G B",
        " Y P P R R G G B",
        "B B Y Y P P @ R R",
    ]),
    ("void bubbles", "RBG", 36, [("CollectBubblesGoal", "Red", 14)], "SRHC", [
        "R R V V B B G G R",
        " R V V B B G G R",
        "G G R R V V B B G",
        " G R R V B B G G",
        "B B G G R R V B B",
    ]),
    ("sticky bubbles", "RBGY", 36, [("CollectBubblesGoal", "Green", 14)], "SRHC", [
        "G G R R Y Y B B G",
        " G R R Y Y B B G",
        "B K G G R R Y Y B",
        " B G G K R Y Y B",
        "Y Y B B G G R R K",
    ]),
    ("fish", "RBGY", 38, [("CollectCollectablesGoal", "Fish", 3), ("CollectBubblesGoal", "Red", 8)], "SRHC", [
        "R R B B G G Y Y R",
        " R B B G G Y Y R",
        "Y Y R R B B G G Y",
        " Y F R R B F G Y",
        "G G Y Y F R B B G",
    ]),
    ("leaves", "RBGY", 40, [("CollectLeavesGoal", None, 5)], "SRHC", [
        "R R B B G G Y Y R",
        " R B B G G Y Y R",
        "Y Y R R B B G G Y",
        " Y R R B B G G Y",
        "G G Y Y R R B B G",
    ]),
    ("a tall board", "RBGYP", 60, [("CollectBubblesGoal", "Purple", 16), ("CollectBubblesGoal", "Blue", 12)], "SRHC", [
        "P P R R G G B B Y",
        " P R R G G B B Y",
        "Y Y P P R R G G B",
        " Y P P Ri R G G B",
        "B B Y Y P P R R G",
        " B Y Y P P * R G",
        "G G B B Y Y P P R",
        " G B B Yc Y P P R",
        "R R G G B B Y Y P",
        " R G G S B Y Y P",
        "P P R R G G B B Y",
        " P R R G G B B Y",
        "Y Y P P = R G G B",
        " Y P P R R G G B",
    ]),
]


def tile(token):
    if token == ".":
        return None
    if token[0] in COLOURS:
        t = {"tile": "BubbleTileInfo", "Type": COLOURS[token[0]], "CoverType": "None"}
        if len(token) > 1:
            t["CoverType"] = COVERS[token[1]]
        return t
    if token[0].isdigit():
        t = {"tile": "RandomBubbleTileInfo", "Type": "Random" + token[0], "CoverType": "None"}
        if len(token) > 1:
            t["CoverType"] = COVERS[token[1]]
        return t
    if token in BLOCKERS:
        return {"tile": "BlockerTileInfo", "BubbleType": BLOCKERS[token]}
    if token in BOOSTERS:
        return {"tile": "BoosterTileInfo", "BubbleType": BOOSTERS[token]}
    if token == "F":
        return {"tile": "CollectableTileInfo", "Type": "Fish"}
    raise ValueError("unknown token " + token)


def level(number, entry, last_top):
    _, colours, bubbles, goals, boosters, rows = entry
    columns = len(rows[0].split())
    tiles = []
    for r, line in enumerate(rows):
        tokens = line.split()
        width = columns if r % 2 == 0 else columns - 1
        assert len(tokens) == width, (number, r, len(tokens))
        tiles.append({"Tiles": [tile(t) for t in tokens]})
    goal_docs = []
    total = 0
    for kind, typ, amount in goals:
        g = {"goal": kind, "Amount": amount}
        if typ is not None:
            g["Type"] = typ
        goal_docs.append(g)
        total += amount
    # One star for meeting the goals; more for clearing more of the board (and bubbles left).
    base = total * CONFIG["DefaultBubbleScore"]
    return {
        "Number": number, "Rows": len(rows), "Columns": columns, "NumBubbles": bubbles,
        "Star1Score": base, "Star2Score": base * 2 + 40, "Star3Score": max(base * 3 + 120, last_top + 20),
        "BackgroundSprite": "background_%d" % (1 + (number - 1) % 3),
        "Tiles": tiles, "AvailableColors": [COLOURS[c] for c in colours], "Goals": goal_docs,
        "IsSuperAimAvailable": "S" in boosters, "IsRainbowBombAvailable": "R" in boosters,
        "IsHorizontalBombAvailable": "H" in boosters, "IsCircleBombAvailable": "C" in boosters,
    }


def main():
    last_top = 0
    for i, entry in enumerate(LEVELS):
        doc = level(i + 1, entry, last_top)
        last_top = doc["Star3Score"]
        write("Levels/%d.json" % (i + 1), doc)
    write("OrbVolley/GameConfiguration.json", CONFIG)


if __name__ == "__main__":
    main()
