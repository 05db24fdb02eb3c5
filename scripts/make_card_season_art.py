#!/usr/bin/env python3
"""Writes assets/art/collections/card_season.json: the pictures of the card season.

Every card of the tables has a picture of its own (`CardIcon/<icon>`): its motif on a tile in its group's colour, the
rarer cards with a glow and sparkles. Every group has its emblem (`CardIcon/<group icon>`) and a dim motif for the
cards not owned yet (`CardTip/<group icon>`). The frames (`CardBg/front_<rarity>`, `CardBg/back_<rarity>`), the pack
of the fifth rarity and the pages' own pictures (`CardSeason/...`) follow. Run it again after changing the tables:

    scripts/make_card_season_art.py && build/bin/art_sheet /tmp/cards.png CardIcon/ CardBg/ CardSeason/
"""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")

RARITY = ["#5fcb3f", "#4db6f0", "#a47fd6", "#ffa92e", "#ff5fa2"]

# By group: its colour, its emblem, and a motif per card in table order (a second glyph after "+" is a small mark).
GROUPS = {
    "group_1_0": ("#4db6f0", "⚓", ["🕊️", "🗼", "⛵", "🪢", "🛟", "🪵", "🌅", "🎩", "👴"]),
    "group_1_1": ("#ff9f5a", "🏮", ["🧺", "💐", "🥖", "🍡", "📚", "🎐", "🧼", "🎻", "🎪"]),
    "group_1_2": ("#a0703a", "☕", ["🫘", "☕", "🧊", "🫖", "🪟", "🐈", "🍰", "📋", "🌤️"]),
    "group_1_3": ("#ffc930", "🏖️", ["⛱️", "🏰", "🩴", "🍉", "🏄", "🕶️", "🥥", "🏐", "🌇"]),
    "group_1_4": ("#35c2b5", "🪸", ["🐠", "⭐", "🐢", "🪼", "🐙", "🐉", "🪸", "🪙", "🐋"]),
    "group_1_5": ("#6b8fd6", "🎣", ["🕸️", "🐟", "👕", "🛖", "🏮", "🌫️", "👵", "🚤", "🌕"]),
    "group_1_6": ("#ff8c1a", "🍊", ["🌼", "🐝", "🧺", "🎃", "🍯", "🌳", "🪁", "🍊", "🎑"]),
    "group_1_7": ("#c98a4b", "🐶", ["🐾", "🥏", "🦴", "🏠", "☔", "🛁", "📷", "🐕", "🤝"]),
    "group_1_8": ("#a47fd6", "🎆", ["💡", "🎈", "🎇", "🎺", "🍭", "🎠", "🚋", "🔥", "🌃"]),
}
SPARKS = [[-44, -40, 0.22], [46, -34, 0.18], [40, 44, 0.2]]


def tables():
    base = os.path.join(ROOT, "assets", "config", "tables")
    with open(os.path.join(base, "card_group.json"), encoding="utf-8") as f:
        groups = json.load(f)
    with open(os.path.join(base, "card_single.json"), encoding="utf-8") as f:
        cards = json.load(f)
    return groups, cards


def card_icon(colour, motif, rare):
    layers = [{"rect": [120, 120], "radius": 26, "fill": [colour + "+45", colour + "+15"],
               "stroke": colour + "-15", "strokeWidth": 4}]
    if rare >= 2:
        layers.append({"ellipse": [104, 104], "fill": "#80ffffff", "strokeWidth": 0})
    if rare >= 4:
        layers.append({"ellipse": [118, 118], "fill": "#00000000", "stroke": RARITY[4] + "+30", "strokeWidth": 5})
    layers.append({"emoji": motif, "scale": 0.7 if rare < 3 else 0.76, "at": [0, 2]})
    if rare >= 3:
        layers.append({"emoji": "✨", "copies": SPARKS})
    return {"layers": layers}


def frame(colour, back):
    size = [168, 216]
    if back:
        return {"size": size, "layers": [
            {"rect": [164, 212], "radius": 18, "fill": [colour + "+10", colour + "-20"], "stroke": "#ffffff",
             "strokeWidth": 6},
            {"rect": [136, 184], "radius": 12, "fill": "#00000000", "stroke": colour + "+40", "strokeWidth": 3},
            {"ellipse": [120, 120], "fill": colour + "+20", "strokeWidth": 0, "opacity": 0.6},
            {"emoji": "🐚", "scale": 0.3, "at": [0, 64], "opacity": 0.7}]}
    return {"size": size, "layers": [
        {"rect": [164, 212], "radius": 18, "fill": [colour + "+25", colour],
         "stroke": colour + "-25", "strokeWidth": 5},
        {"rect": [144, 168], "radius": 12, "at": [0, -8], "fill": ["#fffaf0", colour + "+55"], "strokeWidth": 0},
        {"rect": [150, 44], "radius": 14, "at": [0, 78], "fill": colour + "-10", "strokeWidth": 0}]}


def star(full):
    shape = [0, -46, 13, -15, 45, -14, 20, 7, 28, 40, 0, 22, -28, 40, -20, 7, -45, -14, -13, -15]
    if full:
        return {"size": [100, 100], "layers": [
            {"polygon": shape, "fill": ["#ffe680", "#ffb700"], "stroke": "#c27a00", "strokeWidth": 5}]}
    return {"size": [100, 100], "layers": [
        {"polygon": shape, "fill": "#d9c6a3", "stroke": "#b39b74", "strokeWidth": 5}]}


def pages():
    art = {
        "CardBag/4": {"layers": [
            {"rect": [84, 112], "at": [6, 6], "radius": 14, "fill": "#40000000", "rotate": 8},
            {"rect": [84, 112], "radius": 14, "fill": ["#ffd34e", "#ff5fa2", "#a47fd6"], "stroke": "#ffffff",
             "strokeWidth": 6, "rotate": 8},
            {"emoji": "🃏", "scale": 0.5, "rotate": 8},
            {"emoji": "🌈", "at": [22, -40], "scale": 0.28}]},
        "CardBg/group": {"size": [168, 216], "layers": [
            {"rect": [164, 212], "radius": 18, "fill": ["#ffd27a", "#f5a94a"], "stroke": "#d9822c", "strokeWidth": 5},
            {"rect": [144, 168], "radius": 12, "at": [0, -8], "fill": ["#fffaf0", "#ffe9c2"], "strokeWidth": 0}]},
        "CardSeason/star_full": star(True),
        "CardSeason/star_empty": star(False),
        "CardSeason/new_tag": {"size": [120, 72], "layers": [
            {"rect": [112, 60], "radius": 30, "fill": ["#ff8a73", "#f5483b"], "stroke": "#ffffff", "strokeWidth": 5},
            {"text": "新", "fontSize": 40, "fill": "#ffffff", "stroke": "#951d14", "strokeWidth": 6}]},
        "CardSeason/check": {"size": [100, 100], "layers": [
            {"ellipse": [92, 92], "fill": ["#8fe468", "#3c9a27"], "stroke": "#ffffff", "strokeWidth": 6},
            {"line": [-22, 2, -6, 20, 24, -18], "stroke": "#ffffff", "strokeWidth": 12}]},
        "CardSeason/season_tip": {"size": [64, 64], "layers": [
            {"ellipse": [60, 60], "fill": ["#ffe680", "#ffb700"], "stroke": "#ffffff", "strokeWidth": 4},
            {"emoji": "👑", "scale": 0.34}]},
        "CardSeason/lock": [{"ellipse": [110, 110], "fill": "#99000000", "strokeWidth": 0},
                            {"emoji": "🔒", "scale": 0.6}],
        "CardSeason/group_chest": [{"ellipse": [120, 120], "fill": ["#ffe9a8", "#ffc56c"], "strokeWidth": 0},
                                   {"emoji": "🎁", "scale": 0.7}],
        "CardSeason/glow": {"size": [300, 300], "layers": [
            {"ellipse": [290, 290], "fill": ["#ccfff6c2", "#00ffd34e"], "gradient": "radial", "strokeWidth": 0},
            {"polygon": [0, 0, -30, -150, 30, -150], "fill": "#66fff3a0", "strokeWidth": 0,
             "copies": [[0, 0, 1, 0], [0, 0, 1, 45], [0, 0, 1, 90], [0, 0, 1, 135], [0, 0, 1, 180], [0, 0, 1, 225],
                        [0, 0, 1, 270], [0, 0, 1, 315]]}]},
        "CardSeason/burst": {"size": [400, 400], "layers": [
            {"ellipse": [390, 390], "fill": ["#99ffe39a", "#00ffc56c"], "gradient": "radial", "strokeWidth": 0},
            {"polygon": [0, 0, -26, -200, 26, -200], "fill": "#40fff6d0", "strokeWidth": 0,
             "copies": [[0, 0, 1, a] for a in range(0, 360, 30)]}]},
        "CardSeason/sparkle": [{"emoji": "✨", "copies": [[-30, -20, 0.5], [34, 10, 0.4], [0, 36, 0.3]]}],
        "CardSeason/banner": {"size": [640, 210], "layers": [
            {"rect": [640, 210], "radius": 26, "fill": ["#ffd0e6", "#8ad6fc"], "stroke": "#ffffff", "strokeWidth": 6},
            {"ellipse": [300, 80], "at": [-170, 70], "fill": "#66ffffff", "strokeWidth": 0},
            {"use": "CardBg/front_3", "scale": 0.55, "at": [40, 20], "rotate": -12},
            {"use": "CardBg/front_1", "scale": 0.55, "at": [110, 14], "rotate": 6},
            {"emoji": "🐚", "scale": 0.45, "at": [110, 4]},
            {"emoji": "🌅", "scale": 0.42, "at": [40, 8], "rotate": -12},
            {"emoji": "✨", "scale": 0.3, "at": [-40, -50]}]},
        "CardSeason/notice": {"size": [560, 320], "layers": [
            {"rect": [560, 320], "radius": 26, "fill": ["#8ad6fc", "#ffe9c2"], "stroke": "#ffffff", "strokeWidth": 6},
            {"use": "CardBag/2", "scale": 1.2, "at": [-150, 30], "rotate": -10},
            {"use": "CardBg/front_4", "scale": 0.9, "at": [30, 0], "rotate": -6},
            {"emoji": "🐋", "scale": 0.7, "at": [30, -10], "rotate": -6},
            {"use": "CardBg/front_0", "scale": 0.8, "at": [170, 20], "rotate": 10},
            {"emoji": "🕊️", "scale": 0.6, "at": [170, 10], "rotate": 10},
            {"emoji": "✨", "copies": [[-220, -110, 0.3], [240, -120, 0.25], [-60, 120, 0.2]]}]},
        "CardSeason/end_warn": {"size": [420, 280], "layers": [
            {"rect": [420, 280], "radius": 26, "fill": ["#ffe39a", "#ffb340"], "stroke": "#ffffff", "strokeWidth": 6},
            {"use": "CardBag/3", "scale": 1.1, "at": [-90, 20], "rotate": -10},
            {"emoji": "⏳", "scale": 1.0, "at": [80, 10]},
            {"use": "CardSeason/star_full", "scale": 0.5, "at": [-160, -90]}]},
        "CardSeason/end_over": {"size": [420, 280], "layers": [
            {"rect": [420, 280], "radius": 26, "fill": ["#d6e8f5", "#9ab8d6"], "stroke": "#ffffff", "strokeWidth": 6},
            {"use": "CardBg/back_1", "scale": 0.8, "at": [-70, 10], "rotate": -8},
            {"emoji": "🌙", "scale": 0.9, "at": [100, -10]},
            {"emoji": "💤", "scale": 0.4, "at": [150, -90]}]},
        "CardSeason/season_1": {"size": [420, 300], "layers": [
            {"rect": [420, 300], "radius": 26, "fill": ["#ffd0e6", "#ffc56c"], "stroke": "#ffffff", "strokeWidth": 6},
            {"emoji": "🐚", "scale": 1.3, "at": [0, -10]},
            {"emoji": "👑", "scale": 0.6, "at": [0, -110]},
            {"emoji": "✨", "copies": [[-150, -90, 0.4], [150, -80, 0.35], [-140, 100, 0.3], [150, 100, 0.3]]}]},
        "CardSeason/rule_0": {"size": [420, 360], "layers": [
            {"rect": [420, 360], "radius": 26, "fill": ["#fff3d9", "#ffe0a3"], "stroke": "#f5a94a", "strokeWidth": 5},
            {"emoji": "📋", "scale": 1.0, "at": [-100, 0]},
            {"line": [-30, 0, 30, 0], "stroke": "#d9822c", "strokeWidth": 10},
            {"use": "CardBag/0", "scale": 1.3, "at": [110, 0]}]},
        "CardSeason/rule_1": {"size": [420, 360], "layers": [
            {"rect": [420, 360], "radius": 26, "fill": ["#e7f6ff", "#b9e3fb"], "stroke": "#4db6f0", "strokeWidth": 5},
            {"use": "CardBg/front_0", "scale": 0.5, "copies": [[-110, -70], [-40, -70], [30, -70],
                                                              [-110, 60], [-40, 60], [30, 60]]},
            {"emoji": "🎁", "scale": 0.8, "at": [130, 0]}]},
        "CardSeason/rule_2": {"size": [420, 360], "layers": [
            {"rect": [420, 360], "radius": 26, "fill": ["#fdf0ff", "#e3d0fa"], "stroke": "#a47fd6", "strokeWidth": 5},
            {"use": "CardBg/front_2", "scale": 0.6, "copies": [[-120, 0, 1, -8], [-70, 0, 1, 8]]},
            {"line": [-20, 0, 30, 0], "stroke": "#a47fd6", "strokeWidth": 10},
            {"use": "CardSeason/star_full", "scale": 1.0, "at": [110, 0]}]},
    }
    for rare, colour in enumerate(RARITY):
        art[f"CardBg/front_{rare}"] = frame(colour, False)
        art[f"CardBg/back_{rare}"] = frame(colour, True)
        art[f"CardSeason/pack_strip_{rare}"] = {"size": [250, 70], "layers": [
            {"rect": [246, 60], "radius": 12, "fill": [colour + "+35", colour], "stroke": "#ffffff",
             "strokeWidth": 4},
            {"line": [-110, 20, -90, 30, -70, 20, -50, 30, -30, 20, -10, 30, 10, 20, 30, 30, 50, 20, 70, 30, 90, 20,
                      110, 30], "stroke": "#ffffff", "strokeWidth": 4}]}
    return art


def main():
    groups, cards = tables()
    art = pages()
    for group in groups:
        colour, emblem, motifs = GROUPS[group["icon"]]
        art["CardIcon/" + group["icon"]] = {"layers": [
            {"ellipse": [122, 122], "fill": [colour + "+40", colour], "stroke": "#ffffff", "strokeWidth": 6},
            {"emoji": emblem, "scale": 0.66}]}
        art["CardTip/" + group["icon"]] = {"layers": [{"emoji": emblem, "scale": 0.8, "silhouette": "#99ffffff"}]}
        members = [card for card in cards if card["group"] == group["id"]]
        if len(members) != len(motifs):
            raise SystemExit(f"{group['icon']}: {len(members)} cards but {len(motifs)} motifs")
        for card, motif in zip(members, motifs):
            art["CardIcon/" + card["icon"]] = card_icon(colour, motif, card["rare"])
    out = os.path.join(ROOT, "assets", "art", "collections", "card_season.json")
    with open(out, "w", encoding="utf-8") as f:
        json.dump(art, f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
