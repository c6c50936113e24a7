#!/usr/bin/env python3
"""Writes the built-in competitor list data/ListPlayers/default.json ("ListPlayers/default").

Slot 0 is the player's own profile (data/Players/default.json); slots 1 .. 50 are computer
jumpers with invented names from the game's nations, skills spread from the field's leaders to its
tail and outfit colours drawn per jumper. The names are made up: nobody real. The output is the
same on every run (a fixed seed), so the file only changes when this script does.

    tools/competitors/generate_default_list.py [DATA_DIR]    (default: data/)
"""

import json
import os
import random
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")

# Nation values of DataModel::Countries.
NATIONS = {
    "AUSTRIA": 2, "BULGARIA": 6, "CANADA": 7, "CHINA": 8, "CZECH_REPUBLIC": 10, "ESTONIA": 13,
    "FINLAND": 14, "FRANCE": 15, "GERMANY": 17, "ITALY": 22, "JAPAN": 23, "KAZAKHSTAN": 24,
    "NORWAY": 28, "POLAND": 29, "ROMANIA": 30, "SLOVAKIA": 33, "SLOVENIA": 34, "SOUTH_KOREA": 35,
    "SWEDEN": 37, "SWITZERLAND": 38, "TURKEY": 39, "UKRAINE": 40, "UNITED_STATES": 42,
}

# Invented jumpers, strongest first; each name is a made-up pairing.
JUMPERS = [
    ("TORVALD BREKKESTAD", "NORWAY"), ("FLORIAN WEIDENHOLZ", "AUSTRIA"), ("JANEK WIERZBOWIAK", "POLAND"),
    ("MATIC ZORNIK", "SLOVENIA"), ("HARUTO KIRISAWA", "JAPAN"), ("LUKAS BRANDSTETTNER", "GERMANY"),
    ("EINAR HOLMSVIKEN", "NORWAY"), ("TOBIAS GRUNLECHNER", "AUSTRIA"), ("DOMINIK PASTERNIK", "POLAND"),
    ("ZIGA KOVALCIC", "SLOVENIA"), ("SORA MIYANOHARA", "JAPAN"), ("JONAS EBERLEITNER", "GERMANY"),
    ("ANTTI KORPELAINEN", "FINLAND"), ("SIMON ZURBRIGGLI", "SWITZERLAND"), ("VOJTECH HRUDKA", "CZECH_REPUBLIC"),
    ("SIGURD FJELLHAUG", "NORWAY"), ("MAXIMILIAN OBERSTALLER", "AUSTRIA"), ("BARTOSZ KLIMOWICZ", "POLAND"),
    ("ROK BEDENCIC", "SLOVENIA"), ("KAITO OSHIRANE", "JAPAN"), ("NIKLAS FAHRENSTEIG", "GERMANY"),
    ("GIACOMO VALLESTRIN", "ITALY"), ("ETHAN CALLOWAY", "UNITED_STATES"), ("MATHIS DELACOURTE", "FRANCE"),
    ("OLEKSIY MARCHENKIV", "UKRAINE"), ("ARVID LINDQVARN", "SWEDEN"), ("ILYA SAGINTAYEV", "KAZAKHSTAN"),
    ("KRISTJAN VAHERMETS", "ESTONIA"), ("LIAM HARGREAVE", "CANADA"), ("MIN-JUN SEOHWAN", "SOUTH_KOREA"),
    ("PETKO DRAGANOV", "BULGARIA"), ("ANDREI VLADUCEANU", "ROMANIA"), ("MAREK KOSTOLANSKY", "SLOVAKIA"),
    ("YUSUF KARADENIZLI", "TURKEY"), ("WEI LONGQIAN", "CHINA"), ("MIKKO TAIPALVESI", "FINLAND"),
    ("LORENZ AMSTALDEN", "SWITZERLAND"), ("ONDREJ STUPKA", "CZECH_REPUBLIC"), ("HALVOR SKJERDINGEN", "NORWAY"),
    ("PAUL HINTERSEEBER", "AUSTRIA"), ("KACPER ZAWIERUCHA", "POLAND"), ("ANZE PREMELC", "SLOVENIA"),
    ("RIKU TAKAMIZU", "JAPAN"), ("FELIX RAUSCHENTAL", "GERMANY"), ("MATTEO BRUNACCINI", "ITALY"),
    ("CALEB WESTBROOKE", "UNITED_STATES"), ("LUCAS ARMANDIER", "FRANCE"), ("DMYTRO HALUSHKEVYCH", "UKRAINE"),
    ("OSKAR BERGSTRAND", "SWEDEN"), ("TIMUR ZHANBEKOV", "KAZAKHSTAN"),
]

# Suit, helmet and ski base colours per nation (RGB 0..1), varied per jumper.
PALETTE = {
    "AUSTRIA": [(0.8, 0.1, 0.15), (0.95, 0.95, 0.95)], "BULGARIA": [(0.0, 0.55, 0.3), (0.8, 0.1, 0.1)],
    "CANADA": [(0.85, 0.1, 0.1), (0.95, 0.95, 0.95)], "CHINA": [(0.85, 0.1, 0.1), (1.0, 0.85, 0.1)],
    "CZECH_REPUBLIC": [(0.1, 0.25, 0.6), (0.85, 0.1, 0.15)], "ESTONIA": [(0.0, 0.45, 0.8), (0.1, 0.1, 0.1)],
    "FINLAND": [(0.0, 0.2, 0.55), (0.95, 0.95, 0.95)], "FRANCE": [(0.0, 0.2, 0.6), (0.9, 0.1, 0.2)],
    "GERMANY": [(0.1, 0.1, 0.1), (0.85, 0.1, 0.1), (1.0, 0.8, 0.0)], "ITALY": [(0.0, 0.5, 0.25), (0.1, 0.35, 0.75)],
    "JAPAN": [(0.95, 0.95, 0.95), (0.8, 0.0, 0.15), (0.1, 0.15, 0.45)], "KAZAKHSTAN": [(0.0, 0.65, 0.8), (1.0, 0.8, 0.1)],
    "NORWAY": [(0.75, 0.05, 0.15), (0.0, 0.15, 0.45)], "POLAND": [(0.95, 0.95, 0.95), (0.85, 0.05, 0.2)],
    "ROMANIA": [(0.0, 0.2, 0.55), (1.0, 0.8, 0.0)], "SLOVAKIA": [(0.05, 0.3, 0.65), (0.9, 0.1, 0.15)],
    "SLOVENIA": [(0.0, 0.3, 0.65), (0.0, 0.6, 0.3)], "SOUTH_KOREA": [(0.95, 0.95, 0.95), (0.1, 0.2, 0.55)],
    "SWEDEN": [(0.0, 0.35, 0.6), (1.0, 0.8, 0.0)], "SWITZERLAND": [(0.85, 0.05, 0.1), (0.95, 0.95, 0.95)],
    "TURKEY": [(0.85, 0.05, 0.1), (0.95, 0.95, 0.95)], "UKRAINE": [(0.0, 0.35, 0.7), (1.0, 0.85, 0.0)],
    "UNITED_STATES": [(0.1, 0.15, 0.45), (0.8, 0.1, 0.15), (0.95, 0.95, 0.95)],
}


def colour(rgb, rnd, spread=0.08):
    return {k: round(min(1.0, max(0.0, v + rnd.uniform(-spread, spread))), 3) for k, v in zip("rgb", rgb)} | {"a": 1}


def outfit(nation, rnd):
    base = PALETTE[nation]
    main = base[rnd.randrange(len(base))]
    second = base[(base.index(main) + 1) % len(base)]
    dark = (0.1, 0.1, 0.12)
    # 0 skis, 2 helmet, 4 shirt, 5 sleeves, 7 gloves, 9 trousers, 13 boots.
    slots = [colour(rnd.choice([second, main, (0.9, 0.9, 0.2)]), rnd)] + [colour(dark, rnd, 0.02)] * 14
    slots[2] = colour(rnd.choice([main, second]), rnd)
    slots[4] = colour(main, rnd)
    slots[5] = colour(second if rnd.random() < 0.5 else main, rnd)
    slots[7] = colour(rnd.choice([dark, second]), rnd, 0.03)
    slots[9] = colour(main if rnd.random() < 0.7 else second, rnd)
    slots[13] = colour(dark, rnd, 0.03)
    return {"colors": slots}


# A real World Cup field in calm air: the winner lands near HS, half the field beyond K, the 10th to
# 90th percentile spread over 15 to 35 m on a large hill, and a jump short of 0.8 K is rare. The
# computer jump scales its distance from half the weak test jumper's up to the strong one's by form,
# so form runs from the leaders' 1.0 down to the tail's value per hill-size class (normal, large,
# flying); the flying hills' K lies further below the strong test jumper, so their field sits lower.
# Stability sets how often a jump fails and how far it may miss; it is drawn apart from form, except
# that the tail of the field jumps steadily (from 0.84 a jump never fails): its jumps land closest
# to 0.8 K already, so nearly every failure there would land short of it.
FORM_TOP = (1.0, 1.0, 0.98)
FORM_TAIL = (0.74, 0.68, 0.58)
FORM_NOISE = 0.03
STABILITY = (0.37, 0.97)
STEADY_TAIL = 0.3
STEADY_STABILITY = (0.84, 0.97)


def jumper(slot, strength, name, nation, rnd):
    rank = 1.0 - strength
    stability = STEADY_STABILITY if rank > 1.0 - STEADY_TAIL else STABILITY
    cpu = {}
    for k in (1, 2, 3):
        top, tail = FORM_TOP[k - 1], FORM_TAIL[k - 1]
        form = top - (top - tail) * rank + rnd.uniform(-FORM_NOISE, FORM_NOISE)
        cpu[f"form{k}"] = round(min(1.0, max(0.0, form)), 3)
        cpu[f"stability{k}"] = round(rnd.uniform(*stability), 3)
    return {
        "profileID": slot,
        "listID": 0,
        "MSP": {"name": name, "description": "", "sensitivity": 0, "tip_flying_angle": 1, "tip_take_off": 1,
                "easy_mode": 0, "nation": NATIONS[nation], "player_type": 1},
        "SC": outfit(nation, rnd),
        "flightProps": {"param_preset": 0, "param_legsAngle": rnd.randint(-4, 1), "param_spineAngle": rnd.randint(2, 6),
                        "param_handsAngle": rnd.randint(-2, 2), "param_skisAngle": rnd.randint(5, 9),
                        "param_legsSpread": rnd.randint(1, 5), "param_handsSpread": rnd.randint(0, 4),
                        "param_handsStability": rnd.randint(0, 3), "param_skisStability": rnd.randint(0, 3),
                        "param_skisBindings": 0, "param_skisLength": rnd.randint(-2, 2),
                        "param_skiOffsetL": rnd.randint(3, 7), "param_skiOffsetR": -rnd.randint(3, 7)},
        "postureProps": {"param_preset": 0},
        "playerProps": {"skis": 3, "suit": 3, "equi": 3, "stab": 3},
        "cpuProps": cpu,
    }


def main():
    rnd = random.Random(2024)
    with open(os.path.join(ROOT, "data", "Players", "default.json")) as f:
        own = json.load(f)
    # Slot order is the first hill's starting order: the tail of the field first, the leaders last.
    field = list(reversed(JUMPERS))
    profiles = [own] + [jumper(i + 1, i / (len(field) - 1), n, c, rnd) for i, (n, c) in enumerate(field)]
    out = {"name": "DEFAULT", "SJP_list": profiles}
    data = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "data")
    path = os.path.join(data, "ListPlayers", "default.json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(out, f, separators=(",", ":"))
        f.write("\n")
    print(f"{path}: {len(profiles) - 1} computer jumpers and the player's own slot")


if __name__ == "__main__":
    assert len(JUMPERS) == 50 and len({n for n, _ in JUMPERS}) == 50
    main()
