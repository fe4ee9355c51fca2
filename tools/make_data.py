#!/usr/bin/env python3
"""Writes assets/easydata.dat, the piece data file of Velmora, and
assets/easydata-en.dat, the same table with English names and header.

The fleet, the ranges, the names and the result table live here as plain
data; edit them and run `python3 tools/make_data.py` from the repository
root. The file is written in code page 932 with CR LF line ends, 23 lines:

  line 1       piece count of types 1..14, one digit each
  lines 2..17  for type 0..15: 16 result codes (defender type 0..15),
               the movement range, then the display name
  line 18      header line of the result table window
  lines 19..23 the symbol of result code 0..4

Result codes: 0 the attacker is destroyed, 1 the attacker wins, 2 both are
destroyed, 3 the attacker moves in (empty sea), 4 does not happen.
"""
import pathlib
import sys

# type: (short name, display name, range, count per side)
# Display names are all four full-width characters wide, so that the rows of
# the result table window line up without padding the names in battle logs.
TYPES = {
    1: ("正空", "正規空母", 1, 1),
    2: ("軽空", "軽空母艦", 2, 2),
    3: ("ド戦", "ド級戦艦", 1, 1),
    4: ("戦艦", "主力戦艦", 1, 2),
    5: ("巡戦", "巡洋戦艦", 2, 2),
    6: ("巡洋", "重巡洋艦", 2, 3),
    7: ("軽巡", "軽巡洋艦", 2, 2),
    8: ("駆逐", "駆逐艦隊", 3, 3),
    9: ("工作", "工作母艦", 1, 1),
    10: ("潜水", "潜水艦隊", 2, 2),
    11: ("機雷", "係留機雷", 0, 3),
    12: ("戦闘", "戦闘機隊", 4, 2),
    13: ("雷撃", "雷撃機隊", 4, 2),
    14: ("輸送", "輸送船団", 4, 4),
}
# Four transports of range 4: a landing is the computer player's one
# purposeful road to a win (it runs its transports to cells no player piece
# reaches and lands when it can). With a single slow transport it lost most
# games to an opponent that takes every capture it wins; the convoy makes the
# landing a real threat for both sides.

# The English names, in the same order. They are padded with blanks to the
# width of the longest (half-width letters in the table's fixed-pitch font),
# so that the result table's rows line up there too.
NAMES_EN = {
    1: "Fleet carrier",
    2: "Light carrier",
    3: "Dreadnought",
    4: "Battleship",
    5: "Battlecruiser",
    6: "Heavy cruiser",
    7: "Light cruiser",
    8: "Destroyers",
    9: "Repair ship",
    10: "Submarines",
    11: "Mine",
    12: "Fighters",
    13: "Torp. bombers",
    14: "Transports",
}

# Symbols of the result codes 0..4 as shown in the result table window.
MARKS = ["×", "○", "△", "→", "－"]
SYMBOL_CODE = {m: i for i, m in enumerate(MARKS)}

# Header of the result table: one full-width character per defender type,
# each naming one type alone and no two side by side reading as a short
# name (the labels of the pieces): 正空 over columns 1 and 2 would read as
# the fleet carrier alone. The key:
#   正 正規空母  母 軽空母艦  ド ド級戦艦  主 主力戦艦  巡 巡洋戦艦
#   重 重巡洋艦  軽 軽巡洋艦  駆 駆逐艦隊  工 工作母艦  潜 潜水艦隊
#   雷 係留機雷  闘 戦闘機隊  撃 雷撃機隊  輸 輸送船団
COLUMN_HEADS = "正母ド主巡重軽駆工潜雷闘撃輸"
# The corner over the names is as wide as a name, so each head stands over
# its column.
HEADER = "攻＼防　" + COLUMN_HEADS
# In English the columns are lettered in the order of the rows: column Ｃ is
# the third row's type (the dreadnought). Full-width letters, one column of
# symbols each, that no piece's label can be taken for.
COLUMN_HEADS_EN = "ＡＢＣＤＥＦＧＨＩＪＫＬＭＮ"
NAME_WIDTH_EN = max(len(n) for n in NAMES_EN.values())
HEADER_EN = "Att/Def".ljust(NAME_WIDTH_EN) + COLUMN_HEADS_EN

# The result table: one row per attacker type 1..14, one symbol per defender
# type 1..14 in the order of the header. ○ the attacker wins, × it is lost,
# △ both are lost. The mine's row is what happens to a ship that runs onto
# the mine, seen from the mine; mines never move. Aircraft that strike a
# transport convoy are lost with it (△): otherwise they pick off every
# transport on its run down the board.
#
#      defender: 正母ド主巡重軽駆工潜雷闘撃輸
TABLE = {
    1:  "△○×××○○×○××○○○",  # 正規空母
    2:  "×△××××××○××△○○",  # 軽空母艦
    3:  "○○△○○○○○○××○×○",  # ド級戦艦
    4:  "○○×△○○○○○××○×○",  # 主力戦艦
    5:  "○○××△○○○○××○×○",  # 巡洋戦艦
    6:  "×○×××△○○○××○△○",  # 重巡洋艦
    7:  "×○××××△○○○×○○○",  # 軽巡洋艦
    8:  "○○×××××△○○○○○○",  # 駆逐艦隊
    9:  "××××××××△×○××△",  # 工作母艦
    10: "○○○○○○××○△×××○",  # 潜水艦隊
    11: "○○○○○○○××○△××○",  # 係留機雷
    12: "×△××××××○○○△○△",  # 戦闘機隊
    13: "××○○○△××○○○×△△",  # 雷撃機隊
    14: "××××××××△××××△",  # 輸送船団
}


def check():
    """Refuses a table that breaks what the computer player relies on."""
    errors = []
    kekka = {}
    for t, row in TABLE.items():
        if len(row) != 14:
            errors.append(f"type {t}: {len(row)} symbols, 14 needed")
            continue
        for d, sym in enumerate(row, start=1):
            if sym not in SYMBOL_CODE:
                errors.append(f"type {t} against {d}: unknown symbol {sym}")
            kekka[t, d] = SYMBOL_CODE.get(sym, 0)
    shorts = {short for short, _, _, _ in TYPES.values()}
    for language, header, heads, names in (
        ("Japanese", HEADER, COLUMN_HEADS, names_of("ja")),
        ("English", HEADER_EN, COLUMN_HEADS_EN, names_of("en")),
    ):
        if len(heads) != 14 or len(set(heads)) != 14:
            errors.append(f"the {language} header needs 14 different column heads")
        if not header.endswith(heads):
            errors.append(f"the {language} header must end in its column heads")
        for a, b in zip(heads, heads[1:]):
            if a + b in shorts:
                errors.append(f"the {language} header's {a}{b} reads as a piece's label")
        corner = header[: len(header) - len(heads)]
        if any(len(names[t]) != len(corner) for t in TYPES):
            errors.append(f"the {language} header's corner must be as wide as every name")
    if set(NAMES_EN) != set(TYPES) or any(not n.strip() for n in NAMES_EN.values()):
        errors.append("every type needs an English name")
    if errors:
        return errors
    if sum(c for _, _, _, c in TYPES.values()) != 30:
        errors.append("the fleet must hold 30 pieces")
    for t in TYPES:
        if all(kekka[t, d] == 1 for d in TYPES if d != t):
            errors.append(f"type {t} beats everything")
    for d in (3, 4, 5):
        if kekka[13, d] != 1:
            errors.append(f"torpedo bombers must beat type {d}")
    if kekka[12, 13] != 1:
        errors.append("fighters must beat torpedo bombers")
    for t in (8, 9):
        if kekka[t, 11] != 1:
            errors.append(f"type {t} must clear mines")
    ships = [t for t in range(1, 15) if t not in (11, 12, 13)]
    if sum(kekka[s, 11] == 0 for s in ships) * 2 <= len(ships):
        errors.append("mines must destroy most ships")
    if any(kekka[14, d] == 1 for d in TYPES):
        errors.append("transports must not beat anything")
    if not any(kekka[t, 10] == 1 for t in TYPES):
        errors.append("submarines need a counter")
    # The mine's row mirrors its column, since the computer player tries
    # battles from both sides.
    for t in TYPES:
        if t != 11 and kekka[11, t] != {0: 1, 1: 0, 2: 2}[kekka[t, 11]]:
            errors.append(f"mine row against {t} does not mirror its column")
    return errors


def names_of(language):
    """The display names of types 1..14 as the file of a language holds them."""
    if language == "en":
        return {t: NAMES_EN[t].ljust(NAME_WIDTH_EN) for t in NAMES_EN}
    return {t: name for t, (_, name, _, _) in TYPES.items()}


# The files written: name, language. Both hold the same fleet and table.
FILES = (("easydata.dat", "ja"), ("easydata-en.dat", "en"))


def lines(language="ja"):
    names = names_of(language)
    out = ["".join(str(TYPES[t][3]) for t in range(1, 15))]
    for t in range(16):
        if t in TYPES:
            move = TYPES[t][2]
            codes = "3" + "".join(str(SYMBOL_CODE[s]) for s in TABLE[t]) + "0"
            out.append(codes + str(move) + names[t])
        else:
            # Type 0 (empty sea) and type 15 (no such piece) never move.
            out.append("0" * 16 + "0")
    out.append(HEADER_EN if language == "en" else HEADER)
    out.extend(MARKS)
    return out


def main():
    errors = check()
    if errors:
        for e in errors:
            print("make_data:", e, file=sys.stderr)
        return 1
    root = pathlib.Path(__file__).resolve().parent.parent
    (root / "assets").mkdir(exist_ok=True)
    for name, language in FILES:
        text = "".join(line + "\r\n" for line in lines(language))
        (root / "assets" / name).write_bytes(text.encode("cp932"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
