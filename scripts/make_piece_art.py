#!/usr/bin/env python3
"""Writes assets/art/pieces/pieces.json: one picture recipe for every piece of every chain in the piece catalogue.

Each chain has a motif for each of its levels (the table below) and a colour of its own. The level decides how the
piece grows: the motif gets bigger, a glow and then a ring appear behind it, and the last level sparkles. A piece
carries no number of its level: at cell size it would be too small to read, and the growth is what tells the levels
apart. Run it again after changing a chain here or in assets/tables/GroupDatabase:

    scripts/make_piece_art.py && build/bin/art_sheet /tmp/pieces.png --board Piece/

A motif is a small text:
    "🥐"            an emoji                  "🥐~#c8955a"   the emoji repainted in shades of a colour
    "🪙*3"          three in a heap           "🥐&☕"        two side by side (or three)
    "🛍️+🌾"         a small mark at the lower right
    "coin", "chest:#e8503a:⚡", "crate:#c98a4b:🎣", "oven:#c0c8d0", "pack:#5fcb3f", "medal:🌷", "frame:🌊"
                    the kit's own shapes, with a colour and an emblem
    "brewer:#c0c8d0:3", "ring:#4db6f0:🦄", "teabag"
                    the coffee maker at a stage, a swim ring with its rider, a tea bag
"""
import colorsys
import glob
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")

MOTIFS = {
    0: ["📄~#c8955a", "🛍️~#c8955a", "🛍️", "🛍️+🌾", "👜", "👜~#4a90e2", "🧺", "🧺+🥕", "🛒", "🛒+🍉"],
    1: ["🌾", "🥣", "🫓", "🍞", "🥖", "🥐", "🥯", "🥪", "🧇", "🥞", "🍕", "🍳&🥐"],
    2: ["🥔", "🍠", "🍟", "🍛", "🍲"],
    3: ["brewer:#f4ecd8:0", "brewer:#d9b38c:1", "brewer:#a0703a:2", "brewer:#c0c8d0:3", "brewer:#4db6f0:4",
        "brewer:#e8503a:5", "brewer:#c0c8d0:6", "brewer:#3a3a48:7", "brewer:#ffc93c:8"],
    4: ["🫘", "🫘*3", "☕~#7a4a2a", "☕", "☕+❤️", "🥤~#a0703a", "🥤+🧊", "☕+🍦", "🍧", "🍨", "☕&🍰"],
    5: ["🍃", "teabag", "🍵", "🧋", "🫖+🌸"],
    6: ["🪝", "🪀", "🧵", "🎣~#c8a060", "🎣", "🪣+🐟", "🛶", "🚢"],
    7: ["🐟~#9ad0ff*3", "🐟", "🐠", "🐡", "🥩~#ff9a6a", "🍣", "🍱", "🛶+🍣"],
    8: ["🦪~#cdbfa6", "🦪+⚪", "🦐", "🍤", "🦑", "🐙", "🦀", "🦞", "🍝", "🦞&🦀"],
    9: ["🌰", "🌱", "🪴", "🌳", "🌳+🍊", "🌳+🧺", "🌳~#ffc93c"],
    10: ["🍋~#ff8c1a", "🍊", "🧃", "🍯~#ff8c1a", "🍹", "🧺+🍊"],
    11: ["🔑", "🧣", "🪣~#ff6b7d", "🧺~#4db6f0", "🧳", "🗄️", "🛖", "🏡+🛟"],
    12: ["ring:#f5483b:ball", "ring:#ffb020:arm", "ring:#4db6f0:", "ring:#f5483b:", "ring:#5fcb3f:🍉", "ring:#ff9db4:🍩",
         "ring:#ffd23c:🐤", "ring:#ff7fa8:🦩", "ring:#b48cf0:🦄", "ring:#35c2b5:🐲"],
    13: ["🥽", "🩴", "🤿", "🩱", "🧯~#ffce45", "🪖~#d0a040", "🛥️"],
    14: ["🪵", "🛋️", "🏠~#c8955a", "🏡+🐕"],
    15: ["🐾", "🦴", "🎾", "🥣~#f5644d", "🐶", "🐕", "🐩+⭐"],
    16: ["🪨", "🪨+🌿", "🌱~#ff8fa3", "🪸", "🪸~#f5483b", "🪸*3", "🪸&🐠", "🏰~#ff8fa3"],
    17: ["🐚~#f0dcc4", "🐚~#ff7f50", "⭐~#ff8c5a", "🐚", "🐚+🌈", "🐚+🫧", "📿", "🎐", "👑"],
    18: ["📦~#b08a5a", "crate:#c98a4b:", "📦+🪀", "🧸&🪁"],
    19: ["🟥", "🟥&🟦", "⛩️", "🏠", "🚂", "🗼", "🏯"],
    20: ["coin", "coin*2", "coin*3", "coin*5", "💰"],
    21: ["💎", "💎*2", "💎*3", "💰~#4db6f0+💎"],
    22: ["🥤~#5fcb3f+⚡", "🧪~#5fcb3f+⚡", "🥫~#5fcb3f+⚡", "🍾~#5fcb3f+⚡", "🛢️~#5fcb3f+⚡"],
    23: ["chest:#e8503a:", "chest:#e8503a:🌟"],
    24: ["chest:#5fcb3f:", "chest:#5fcb3f:🌟"],
    25: ["chest:#4db6f0:⚡", "chest:#4db6f0:⚡"],
    26: ["chest:#a47fd6:❓", "chest:#a47fd6:🎉"],
    27: ["chest:#ffb020:🪙", "chest:#ffb020:💰"],
    28: ["chest:#ff7f6b:🎊", "chest:#ff7f6b:🎉"],
    29: ["medal:🌷", "medal:🌸", "medal:🍁", "medal:❄️", "medal:🌙", "medal:🌻", "medal:🎵", "medal:🦋",
         "medal:🍓", "medal:🏮", "medal:🎃", "medal:🔔", "medal:🍀", "medal:🐬", "medal:🪁", "medal:🍉",
         "medal:🍄", "medal:🌈", "medal:🎆", "medal:⛄", "medal:🍇", "medal:🐝", "medal:⛵", "medal:🌴",
         "medal:🍬", "medal:🪶", "medal:🪷", "medal:⚓", "medal:🖌️", "medal:🪐", "medal:🧧", "medal:👑"],
    30: ["chest:#f5a94a:🍳"],
    31: ["chest:#ff9db4:🧁"],
    32: ["chest:#35c2b5:⛱️"],
    33: ["chest:#b36ad9:🍽️"],
    34: ["chest:#a0703a:👵"],
    35: ["🖍️", "🖌️", "🎨", "🖼️"],
    36: ["use:Icon/coin", "use:Icon/gem", "use:Icon/energy", "🎫", "🎁+🌱", "💳~#ffc93c+👑", "🗓️", "🎫~#a47fd6",
         "🍾~#8fd6ff+📜", "🎖️", "🏅", "use:Icon/exp", "🐱+🎫", "🐈+🎟️", "⏩", "🗺️", "🗝️", "🎫+🗝️", "🧭",
         "🎲", "🏄", "⛏️", "🪱"],
    37: ["🎁~#ff8fa3"],
    38: ["🎁~#a47fd6+✨"],
    39: ["crate:#c98a4b:🎣", "crate:#c98a4b:🎣"],
    40: ["crate:#d9a05b:🍊", "crate:#d9a05b:🍊"],
    41: ["✂️", "✂️~#c0c8d0", "✂️~#ffc93c"],
    42: ["🔧", "🔧~#c0c8d0", "🔧~#ffc93c"],
    43: ["📷", "📷~#c0c8d0", "📷~#ffc93c"],
    44: ["🪄", "🪄~#c0c8d0", "🪄~#ffc93c"],
    45: ["crate:#e8c27a:⛱️", "crate:#e8c27a:⛱️"],
    46: ["🥄~#ff6b7d", "🥄~#c0c8d0", "🥄~#ffc93c"],
    47: ["🎀", "🎁+🎀"],
    48: ["chest:#b07a45:", "chest:#c0c8d0:", "chest:#ffc93c:"],
    49: ["chest:#35c2b5:🗓️", "chest:#35c2b5:🗓️"],
    50: ["chest:#3f6db3:🎖️", "chest:#3f6db3:🎖️"],
    51: ["🎈", "🎈*2", "🎈*3", "🎈*5"],
    52: ["🌼", "🍫", "📕", "💐", "🧸", "🎻"],
    53: ["🖼️+🐶", "📜+🏰", "🖼️+🎂"],
    54: ["👝+💎", "🗃️~#4db6f0+💎", "chest:#4db6f0:💎"],
    55: ["🎵", "🎶", "💿~#ffc93c"],
    56: ["⚡", "⚡*2", "⚡*3", "⛈️"],
    57: ["🧰", "🧰+✨"],
    58: ["🧧", "👝~#f5483b", "💰~#f5483b", "💰~#f5483b+🎏"],
    59: ["chest:#7fd6e6:💠", "chest:#7fd6e6:💠"],
    60: ["🧶", "🐭", "🪶"],
    61: ["🧩", "🧩*2", "📦+🃏", "chest:#f5a94a:🃏"],
    62: ["chest:#8a6fd8:❔"],
    63: ["chest:#6a4fc8:❓"],
    64: ["🍔", "🍔*2", "🍔&🍟"],
    65: ["🫘~#e8c060", "🌾*2", "🧺+🌾", "🚜"],
    66: ["oven:#c0c8d0:🔥", "🧱+🔥", "oven:#ff6b7d:🎂"],
    67: ["🥚", "🧈", "🍪", "🍩", "🧁", "🍰", "🎂", "🍮", "🥧", "🎂~#ff9db4", "🎂+🎊"],
    68: ["frame:🌊", "frame:🌺", "frame:🌟", "frame:👑"],
    69: ["⏳", "⏳~#c0c8d0", "⏳~#ffc93c"],
    70: ["⏱️", "⏱️~#c0c8d0", "⏱️~#ffc93c"],
    71: ["🪝~#4db6f0", "🪝*2", "🧰+🪝"],
    72: ["pack:#5fcb3f", "pack:#4db6f0", "pack:#a47fd6", "pack:#ff9a2e", "pack:#f5483b"],
}

# Chains whose entries are things of their own rather than stages of one thing: no growth, no level badge.
NOT_GROWING = {29, 36, 52, 53, 68, 72}

HEAPS = {
    2: [[-20, 10, 0.78], [20, -10, 0.78]],
    3: [[-24, 16, 0.7], [24, 16, 0.7], [0, -18, 0.74]],
    5: [[-30, 22, 0.58], [0, 26, 0.6], [30, 22, 0.58], [-16, -12, 0.6], [16, -14, 0.62]],
}
SIDE_BY_SIDE = {
    2: [[-26, 8, 0.68], [26, -8, 0.68]],
    3: [[-30, 14, 0.6], [30, 14, 0.6], [0, -20, 0.64]],
}


def chain_colour(chain):
    """A colour of the chain's own: hues spread by the golden angle, so neighbours differ."""
    r, g, b = colorsys.hsv_to_rgb((chain * 0.381966) % 1.0, 0.55, 0.92)
    return "#{:02x}{:02x}{:02x}".format(round(r * 255), round(g * 255), round(b * 255))


def kit_item(text):
    kind, _, rest = text.partition(":")
    colour, _, emblem = rest.partition(":")
    if kind == "coin":
        return {"shape": "kit/coin", "scale": 0.9}
    if kind == "use":
        return {"use": rest}
    if kind == "chest":
        layers = [{"shape": "kit/chest", "with": {"main": colour}}]
        if emblem:
            layers.append({"emoji": emblem, "at": [0, 30], "scale": 0.36, "outline": "#ffffff", "outlineWidth": 4})
        return {"layers": layers}
    if kind == "crate":
        return {"layers": [{"shape": "kit/crate", "with": {"main": colour}},
                           {"emoji": emblem, "at": [0, 4], "scale": 0.44, "outline": "#ffffff", "outlineWidth": 4}]}
    if kind == "oven":
        return {"layers": [
            {"rect": [104, 96], "radius": 16, "fill": [colour + "+25", colour + "-10"], "stroke": "#5a3a26",
             "strokeWidth": 4},
            {"rect": [72, 46], "at": [0, 8], "radius": 10, "fill": ["#3a2a24", "#6a4a34"], "stroke": "#5a3a26",
             "strokeWidth": 3},
            {"ellipse": [10, 10], "at": [-34, -34], "fill": "#5a3a26", "copies": [[0, 0], [16, 0]]},
            {"emoji": emblem, "at": [0, 10], "scale": 0.32}]}
    if kind == "brewer":
        return brewer(colour, int(emblem))
    if kind == "ring":
        return swim_ring(colour, emblem)
    if kind == "teabag":
        return {"layers": [
            {"line": [0, -40, 0, -56, 22, -56], "stroke": "#e8e0d0", "strokeWidth": 4},
            {"rect": [22, 16], "at": [22, -56], "radius": 3, "fill": "#f5483b", "stroke": "#ffffff", "strokeWidth": 2},
            {"polygon": [-34, -40, 34, -40, 40, 46, -40, 46], "fill": ["#fbf3e0", "#e6d8b8"], "stroke": "#b89c6a",
             "strokeWidth": 4},
            {"emoji": "🍃", "at": [0, 6], "scale": 0.5}]}
    if kind == "pack":
        return {"layers": [
            {"rect": [84, 108], "radius": 12, "fill": [colour + "+35", colour + "-15"], "stroke": "#ffffff",
             "strokeWidth": 6, "rotate": -8, "at": [-8, 0]},
            {"rect": [84, 108], "radius": 12, "fill": [colour + "+20", colour + "-25"], "stroke": "#ffffff",
             "strokeWidth": 6, "rotate": 6, "at": [8, 2]},
            {"emoji": "⭐", "at": [8, 2], "scale": 0.4}]}
    if kind == "medal":
        # Each badge has a ribbon and a face of its own, so that the emblem is not all that tells them apart.
        number = MOTIFS[29].index(text)
        ribbon = ["#f5483b", "#4db6f0", "#5fcb3f", "#a47fd6", "#ff9a2e", "#35c2b5", "#ff6b9d", "#6b7be0"][number % 8]
        face = ["#fff6dc", "#e3f6ff", "#eaffdf", "#ffe6f0"][number // 8 % 4]
        return {"layers": [
            {"polygon": [-26, -58, -8, -58, 0, -30, 8, -58, 26, -58, 12, -20, -12, -20], "fill": [ribbon, ribbon + "-20"],
             "stroke": ribbon + "-50", "strokeWidth": 3},
            {"ellipse": [96, 96], "at": [0, 12], "fill": ["#ffe08a", "#f0a830"], "stroke": "#a0600f", "strokeWidth": 4},
            {"ellipse": [76, 76], "at": [0, 12], "fill": [face, face + "-8"]},
            {"emoji": rest, "at": [0, 12], "scale": 0.52}]}
    if kind == "frame":
        return {"layers": [
            {"ellipse": [100, 100], "fill": "none", "stroke": "#ffc93c", "strokeWidth": 12},
            {"ellipse": [100, 100], "fill": "none", "stroke": "#a0600f", "strokeWidth": 2},
            {"emoji": rest, "at": [0, 44], "scale": 0.42, "outline": "#ffffff", "outlineWidth": 3},
            {"emoji": rest, "at": [0, -46], "scale": 0.3}]}
    return None


def brewer(colour, level):
    """The coffee maker, one machine at every level: a little paper filter over a cup that grows, stage by stage,
    into a chrome espresso machine with two spouts, and at the end a golden one."""
    width = 52 + level * 6
    height = 46 + level * 6
    top = -height / 2 - 6
    layers = []
    if level < 2:
        # A filter cone (in a holder from the second level) over the cup.
        layers.append({"polygon": [-30, -34, 30, -34, 8, 14, -8, 14], "fill": [colour + "+10", colour + "-12"], "stroke": "#8a6a44", "strokeWidth": 4})
        if level == 1:
            layers.append({"rect": [72, 12], "at": [0, -34], "radius": 5, "fill": "#8a5a34", "stroke": "#5a3a26",
                           "strokeWidth": 3})
    else:
        body = colour
        layers.append({"rect": [width, height], "at": [0, top + height / 2], "radius": 12,
                       "fill": [body + "+25", body + "-12"], "stroke": "#4a3024", "strokeWidth": 4})
        # The head that the coffee runs from, and from the fourth level a dial.
        layers.append({"rect": [width * 0.62, 12], "at": [0, top + height - 2], "radius": 4, "fill": "#4a3024"})
        if level >= 4:
            layers.append({"ellipse": [18, 18], "at": [0, top + 16], "fill": "#ffffff", "stroke": "#4a3024",
                           "strokeWidth": 3})
            layers.append({"line": [0, top + 16, 5, top + 11], "stroke": "#e8503a", "strokeWidth": 3})
        if level >= 6:
            layers.append({"line": [width / 2 - 2, top + 24, width / 2 + 10, top + 40, width / 2 + 8, top + 58],
                           "stroke": "#8a8f98", "strokeWidth": 5})
        if level == 2:
            layers.append({"line": [0, top - 2, 0, top - 16, 20, top - 20], "stroke": "#5a3a26", "strokeWidth": 5})
            layers.append({"ellipse": [12, 12], "at": [22, top - 20], "fill": "#e8503a"})
        if level == 3:
            layers.append({"polygon": [-12, top, 12, top, 6, top - 12, -6, top - 12], "fill": "#4a3024"})
    cups = [-20, 20] if level >= 7 else [0]
    for x in cups:
        layers.append({"ellipse": [34, 10], "at": [x, 46], "fill": "#e0e0e0", "stroke": "#8a8f98", "strokeWidth": 2})
        layers.append({"emoji": "☕", "at": [x, 30], "scale": 0.34 if level >= 7 else 0.4})
    if level == 8:
        layers.append({"emoji": "⭐", "at": [0, top + 16], "scale": 0.22})
    # The small first stages are drawn larger, so that they fill a cell as the other pieces do.
    return {"layers": layers, "scale": 1.35 if level < 2 else 1.15}


def swim_ring(colour, rider):
    """A swim ring with white bands; bigger rides carry their animal's head on the ring."""
    if rider == "ball":
        return {"layers": [
            {"ellipse": [92, 92], "fill": [colour + "+20", colour + "-10"],
             "stroke": "#ffffff", "strokeWidth": 4},
            {"ellipse": [36, 92], "fill": "#ffffff"},
            {"ellipse": [92, 30], "fill": "#ffd23c", "opacity": 0.9},
            {"ellipse": [20, 20], "fill": "#ffffff", "stroke": colour, "strokeWidth": 3}]}
    small = rider == "arm"
    size = 70 if small else 104
    hole = 30 if small else 46
    layers = [
        {"ellipse": [size, size * 0.9], "fill": [colour + "+25", colour + "-15"], "stroke": colour + "-40",
         "strokeWidth": 3},
        {"rect": [16, size * 0.9], "fill": "#ffffff", "copies": [[0, 0, 1, 45], [0, 0, 1, -45]]},
        {"ellipse": [hole, hole * 0.8], "fill": "#000000", "blend": "erase"},
        {"ellipse": [hole + 4, hole * 0.8 + 4], "fill": "none", "stroke": colour + "-40", "strokeWidth": 3}]
    if small:
        layers = [{"layers": layers, "at": [-18, 0], "rotate": -10},
                  {"layers": layers, "at": [20, 6], "rotate": 12}]
    if rider and not small:
        layers.append({"emoji": rider, "at": [-30, -30], "scale": 0.5, "outline": "#ffffff", "outlineWidth": 4})
    return {"layers": layers}


def emoji_item(text):
    """One emoji, maybe repainted, maybe heaped."""
    count = 1
    if "*" in text:
        text, _, number = text.partition("*")
        count = int(number)
    glyph, _, tint = text.partition("~")
    layer = kit_item(glyph) or {"emoji": glyph}
    if tint:
        layer["tint"] = tint
    if count > 1:
        layer["copies"] = HEAPS[count]
    return layer


def motif_layers(spec):
    main, _, accent = spec.partition("+")
    parts = main.split("&")
    layers = []
    if len(parts) == 1:
        layers.append(emoji_item(parts[0]))
    else:
        for part, (x, y, scale) in zip(parts, SIDE_BY_SIDE[len(parts)]):
            layer = emoji_item(part)
            layer["at"] = [x, y]
            layer["scale"] = scale
            layers.append(layer)
    if accent:
        layers.append({"emoji": accent, "at": [34, 34], "scale": 0.4, "outline": "#ffffff", "outlineWidth": 4})
    return layers


def piece_recipe(chain, level, count, spec):
    colour = chain_colour(chain)
    grows = chain not in NOT_GROWING and count > 1
    stage = level / (count - 1) if grows else 1.0
    layers = []
    if grows and stage >= 0.3:
        size = round(78 + 36 * stage)
        layers.append({"ellipse": [size, size], "fill": [colour + "+75", colour + "+35"], "gradient": "radial",
                       "opacity": round(0.45 + 0.3 * stage, 2)})
    if grows and stage >= 0.65:
        layers.append({"ellipse": [112, 112], "fill": "none", "stroke": "#ffffff", "strokeWidth": 4, "opacity": 0.8})
    # The kit's chest leaves a wide margin inside its square, and chests are mostly seen small, in reward rows: a
    # chest starts nearer its full size, and still grows.
    smallest = 0.84 if spec.startswith("chest:") else 0.66
    scale = round(smallest + (0.96 - smallest) * stage, 3) if grows else 0.92
    layers.append({"layers": motif_layers(spec), "scale": scale, "outline": "#ffffff", "outlineWidth": 3})
    if grows and level == count - 1 and count >= 3:
        layers.append({"emoji": "✨", "scale": 0.3, "copies": [[46, -44], [-48, 40, 0.7]]})
    return layers


def badge_layers(colour, level, at, font_size):
    return [{"ellipse": [34, 34], "at": at, "fill": [colour + "+10", colour + "-25"], "stroke": "#ffffff",
             "strokeWidth": 3},
            {"text": str(level + 1), "at": at, "fontSize": font_size, "fill": "#ffffff", "stroke": colour + "-55",
             "strokeWidth": 2}]


def badge_recipe(chain, level):
    """The level badge alone, for places that show a piece too small for the badge it carries to be read (an order's
    goods): drawn over the piece's own badge at a size where its number is at least the smallest text."""
    return {"size": [36, 36], "layers": badge_layers(chain_colour(chain), level, [0, 0], 26)}


def main():
    chains = {}
    for path in sorted(glob.glob(os.path.join(ROOT, "assets/tables/GroupDatabase/*.json"))):
        chain = int(os.path.basename(path).split("_")[0])
        with open(path, encoding="utf-8") as file:
            chains[chain] = len(json.load(file)["items"])
    problems = [f"chain {c}: {len(MOTIFS.get(c, []))} motifs for {n} pieces" for c, n in chains.items()
                if len(MOTIFS.get(c, [])) != n]
    if problems:
        raise SystemExit("\n".join(problems))
    lines = []
    badges = []
    for chain, count in sorted(chains.items()):
        for level, spec in enumerate(MOTIFS[chain]):
            key = f"Piece/{chain * 100 + level}"
            recipe = {"size": [128, 128], "layers": piece_recipe(chain, level, count, spec)}
            lines.append(f"  {json.dumps(key)}: {json.dumps(recipe, ensure_ascii=False, separators=(',', ':'))}")
            if chain not in NOT_GROWING and count > 1:
                badge = json.dumps(badge_recipe(chain, level), ensure_ascii=False, separators=(',', ':'))
                badges.append(f"  {json.dumps(f'PieceBadge/{chain * 100 + level}')}: {badge}")
    folder = os.path.join(ROOT, "assets/art/pieces")
    os.makedirs(folder, exist_ok=True)
    for name, entries, what in (("pieces.json", lines, "pieces"), ("badges.json", badges, "badges")):
        with open(os.path.join(folder, name), "w", encoding="utf-8") as file:
            file.write("{\n" + ",\n".join(entries) + "\n}\n")
        print(f"{os.path.join(folder, name)}: {len(entries)} {what}")


if __name__ == "__main__":
    main()
