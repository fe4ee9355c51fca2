#!/usr/bin/env python3
"""Writes the setups shipped with Velmora, assets/setups/*.pzt: placement
files of the default fleet (the counts of tools/make_data.py), which the
player picks from こま配置 → 配置を選ぶ.

Each setup is drawn as the player's four rows 7..10, front row first, one
letter a cell; `.` is empty sea, and the cells in front of the channels,
columns 4 and 8 of row 7, must stay empty. Edit them and run
`python3 tools/make_setups.py` from the repository root.

A placement file is 121 board codes as 32-bit little-endian integers,
column by column (x = 1..11 outer, y = 1..11 inner); a player's piece is
its type.
"""
import pathlib
import struct
import sys

# letter: type
LETTERS = {
    "A": 1,   # 正規空母
    "a": 2,   # 軽空母艦
    "D": 3,   # ド級戦艦
    "B": 4,   # 主力戦艦
    "C": 5,   # 巡洋戦艦
    "H": 6,   # 重巡洋艦
    "L": 7,   # 軽巡洋艦
    "d": 8,   # 駆逐艦隊
    "R": 9,   # 工作母艦
    "S": 10,  # 潜水艦隊
    "M": 11,  # 係留機雷
    "F": 12,  # 戦闘機隊
    "T": 13,  # 雷撃機隊
    "X": 14,  # 輸送船団
}
FLEET = {1: 1, 2: 2, 3: 1, 4: 2, 5: 2, 6: 3, 7: 2, 8: 3, 9: 1, 10: 2, 11: 3, 12: 2, 13: 2, 14: 4}

SETUPS = {
    # The heavy ships hold both channel mouths, a mine behind each, the
    # transports and carriers at the back.
    "defensive": [
        "..B.C.C.B..",
        ".dSM.D.MSd.",
        "dHLF.M.FLH.",
        "XXTaARHaTXX",
    ],
    # The four transports in the front row between destroyers, fighters on
    # the wings and torpedo bombers behind, ready to run for the channels.
    "transport-run": [
        "FXd.XdX.dXF",
        "TLHCH.HCLT.",
        ".SB.aDa.BS.",
        "M...ARM...M",
    ],
    # Ships of every kind at the front, the aircraft and mines behind them,
    # the transports in reserve.
    "balanced": [
        "dCH.BSB.HCd",
        "LFM.TDT.MFL",
        "X.aSMAd.aX.",
        "...X.RH.X..",
    ],
}


def board_of(name, rows):
    board = {}
    counts = {t: 0 for t in FLEET}
    if len(rows) != 4 or any(len(r) != 11 for r in rows):
        sys.exit(f"{name}: four rows of eleven cells")
    for dy, row in enumerate(rows):
        y = 7 + dy
        for dx, letter in enumerate(row):
            x = 1 + dx
            if letter == ".":
                continue
            if letter not in LETTERS:
                sys.exit(f"{name}: no piece is written {letter!r}")
            if y == 7 and x in (4, 8):
                sys.exit(f"{name}: ({x}, 7) lies in front of a channel")
            board[(x, y)] = LETTERS[letter]
            counts[LETTERS[letter]] += 1
    if counts != FLEET:
        sys.exit(f"{name}: not the default fleet: {counts}")
    return board


def main():
    out = pathlib.Path("assets/setups")
    out.mkdir(parents=True, exist_ok=True)
    for name, rows in SETUPS.items():
        board = board_of(name, rows)
        data = b"".join(
            struct.pack("<i", board.get((x, y), 0)) for x in range(1, 12) for y in range(1, 12))
        (out / f"{name}.pzt").write_bytes(data)


if __name__ == "__main__":
    main()
