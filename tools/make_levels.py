#!/usr/bin/env python3
"""Writes the shipped level files and the footprint masks into assets/Resources/Levels.

Deterministic: the same script always writes the same bytes. Run from anywhere:
    python3 tools/make_levels.py
"""
import json
import random
from pathlib import Path

OUT = Path(__file__).resolve().parent.parent / "assets" / "Resources" / "Levels"
LEVELS = 30

# Enumeration values as the level file writes them.
TREASURES = ["None", "Sword", "Anchor", "Coin", "Bomb", "Bottle", "Bottle2", "Hook", "Pistol",
             "Tube", "BonusDiamondShovel", "BonusShovel", "Bandana", "Barrel", "Bone", "Boot",
             "Chest", "Compass", "Suspension", "Poison", "Map", "Knife", "Flag", "Had", "Rudder"]
STONES = ["None", "StoneSimple", "Stone1x2", "Stone2x2", "Stump1x1", "Stump2x2"]
T = {name: i for i, name in enumerate(TREASURES)}
S = {name: i for i, name in enumerate(STONES)}
CRAB, TORTOISE = 0, 1

# Footprints as (row, column) offsets from the anchor. Every piece covers its anchor and
# at most 4 cells, so a child can dig a whole piece within one turn of the die.
PIECE_SHAPES = {
    "Sword": [(-1, 0), (0, 0), (1, 0)],
    "Anchor": [(-1, 0), (0, -1), (0, 0), (0, 1)],
    "Coin": [(0, 0)],
    "Bomb": [(0, 0), (0, 1)],
    "Bottle": [(0, 0), (1, 0)],
    "Bottle2": [(-1, 0), (0, 0)],
    "Hook": [(-1, 0), (0, 0), (0, 1)],
    "Pistol": [(0, -1), (0, 0), (1, -1)],
    "Tube": [(0, -1), (0, 0), (0, 1)],
    "BonusDiamondShovel": [(0, 0)],
    "BonusShovel": [(0, 0)],
    "Bandana": [(0, 0), (0, 1)],
    "Barrel": [(0, 0), (0, 1), (1, 0), (1, 1)],
    "Bone": [(0, -1), (0, 0)],
    "Boot": [(0, 0), (1, 0), (1, 1)],
    "Chest": [(0, 0), (0, 1), (1, 0), (1, 1)],
    "Compass": [(0, 0), (1, 0)],
    "Suspension": [(-1, 0), (0, 0)],
    "Poison": [(0, 0), (1, 0)],
    "Map": [(0, 0), (0, 1), (1, 0), (1, 1)],
    "Knife": [(0, 0), (0, 1)],
    "Flag": [(-1, 0), (-1, 1), (0, 0), (1, 0)],
    "Had": [(0, -1), (0, 0), (0, 1)],
    "Rudder": [(0, -1), (0, 0), (0, 1), (1, 0)],
}
STONE_SHAPES = {
    "StoneSimple": [(0, 0)],
    "Stone1x2": [(0, 0), (0, 1)],
    "Stone2x2": [(0, 0), (0, 1), (1, 0), (1, 1)],
    "Stump1x1": [(0, 0)],
    "Stump2x2": [(0, 0), (0, 1), (1, 0), (1, 1)],
}

# Pieces a level may draw from, growing with the level number.
EASY = ["Sword", "Bomb", "Bottle", "Bone", "Knife", "Bandana", "Compass"]
MEDIUM = EASY + ["Hook", "Pistol", "Tube", "Had", "Boot", "Bottle2", "Suspension", "Poison"]
HARD = MEDIUM + ["Anchor", "Barrel", "Chest", "Map", "Flag", "Rudder"]


def mask(shape):
    rows = [[False] * 7 for _ in range(7)]
    for dx, dy in shape:
        rows[dx + 3][dy + 3] = True
    return {"rows": [{"row": row} for row in rows]}


def turn(shape, rotation):
    # One clockwise quarter turn moves offset (dx, dy) to (dy, -dx).
    for _ in range(rotation):
        shape = [(dy, -dx) for dx, dy in shape]
    return shape


def board_size(n):
    for last, size in ((3, (3, 4)), (6, (3, 5)), (10, (4, 6)), (15, (4, 8)), (20, (5, 9)),
                       (25, (5, 10)), (30, (6, 12))):
        if n <= last:
            return size
    raise ValueError(n)


def pitch(cols):
    return 120.0 if cols <= 4 else 110.0 if cols <= 6 else 100.0 if cols <= 8 else 90.0 if cols <= 10 else 75.0


def pieces_for(n, rng):
    count = 2 + (n - 1) // 4
    pool = EASY if n <= 6 else MEDIUM if n <= 15 else HARD
    kinds = ["Coin"] + [rng.choice(pool) for _ in range(count - 1)]
    if n >= 5:
        kinds[-1] = "BonusShovel"
    if n >= 9 and n % 3 == 0:
        kinds.append("BonusDiamondShovel")
    return kinds


def stones_for(n, rng):
    if n < 8:
        return []
    pool = ["StoneSimple", "Stump1x1"] + (["Stone1x2"] if n >= 14 else []) + \
           (["Stone2x2", "Stump2x2"] if n >= 20 else [])
    return [rng.choice(pool) for _ in range(1 + (n - 8) // 6)]


def critters_for(n):
    if n >= 27:
        return [TORTOISE, CRAB, CRAB]
    if n >= 22:
        return [TORTOISE, CRAB]
    if n >= 18:
        return [CRAB, CRAB]
    return [CRAB] if n >= 13 else []


def place(shape, anchor, rows, cols, enabled, taken):
    cells = [(anchor[0] + dx, anchor[1] + dy) for dx, dy in shape]
    if all(0 <= x < rows and 0 <= y < cols and enabled[x][y] and (x, y) not in taken for x, y in cells):
        return cells
    return None


def try_layout(n, rng):
    rows, cols = board_size(n)
    enabled = [[True] * cols for _ in range(rows)]
    holes = 0 if n < 6 else min(4, 1 + (n - 6) // 6)
    for _ in range(holes):
        enabled[rng.randrange(rows)][rng.randrange(cols)] = False
    cells = {}
    covered = set()
    for kind in pieces_for(n, rng):
        for _ in range(300):
            anchor = (rng.randrange(rows), rng.randrange(cols))
            rotation = 0 if n <= 3 else rng.randrange(4)
            spot = place(turn(PIECE_SHAPES[kind], rotation), anchor, rows, cols, enabled, covered)
            if spot:
                covered.update(spot)
                cells[anchor] = {"treasure": (T[kind], rotation)}
                break
        else:
            return None
    under_stone = set()
    for kind in stones_for(n, rng):
        for _ in range(300):
            anchor = (rng.randrange(rows), rng.randrange(cols))
            rotation = rng.randrange(4)
            spot = place(turn(STONE_SHAPES[kind], rotation), anchor, rows, cols, enabled, under_stone)
            if spot and "stone" not in cells.get(anchor, {}):
                under_stone.update(spot)
                cells.setdefault(anchor, {})["stone"] = (S[kind], rotation)
                break
        else:
            return None
    return rows, cols, enabled, cells, under_stone


def level(n, beach):
    rng = random.Random(n * 2 + (1 if beach else 0))
    layout = None
    while layout is None:
        layout = try_layout(n, rng)
    rows, cols, enabled, cells, under_stone = layout
    offset = pitch(cols)
    nodes = []
    for x in range(rows):
        for y in range(cols):
            here = cells.get((x, y), {})
            treasure = here.get("treasure", (0, 0))
            stone = here.get("stone", (0, 0))
            nodes.append({"Enable": enabled[x][y], "HasTreasure": "treasure" in here,
                          "HasStone": "stone" in here, "UnderStone": (x, y) in under_stone,
                          "Index": {"x": x, "y": y}, "rotationTreasure": treasure[1],
                          "rotationStone": stone[1], "typeTreasure": treasure[0],
                          "typeStone": stone[0]})
    return {"startPosX": -(cols - 1) * offset / 2, "startPosY": (rows - 1) * offset / 2,
            "offset": offset, "sixeField": {"x": rows, "y": cols},
            "hasBoard": not beach and n >= 26, "interfere": critters_for(n),
            "Back": (n - 1) // 10, "ImageLvl": (n - 1) % 15 + 1, "node": nodes}


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    compact = {"separators": (",", ":")}
    for n in range(1, LEVELS + 1):
        for beach in (False, True):
            name = f"{n}$2.json" if beach else f"{n}.json"
            (OUT / name).write_text(json.dumps(level(n, beach), **compact), encoding="utf-8")
    templates = {"TypeTreasure": {k: mask(v) for k, v in PIECE_SHAPES.items()},
                 "TypeStone": {k: mask(v) for k, v in STONE_SHAPES.items()}}
    (OUT / "Templates.json").write_text(json.dumps(templates, **compact), encoding="utf-8")


if __name__ == "__main__":
    main()
