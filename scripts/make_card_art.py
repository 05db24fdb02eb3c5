#!/usr/bin/env python3
"""Writes the card album's pictures, Card/<id>, into assets/art/collections/card_album.json.

Every card has a motif of its own, drawn on a round backdrop in its group's colour, with a frame ring in its rarity's
colour and its season's mark in a corner; the backdrop grows rays for the orange card and sparkles for the legend. The
motifs follow the card table (assets/tables/Card.json) group by group; the script refuses a group whose motifs and cards
differ in number. Also writes the box rig's parts and the notices' pictures.
"""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent

# Nine motifs a group, in the card table's order.
MOTIFS = [
    # Season 0: the bay in early summer
    ["🚤", "🌫️", "🪢", "🕊️", "🧺", "🏮", "🌊", "🔨", "🌅"],
    ["🫖", "☕", "🫘", "⚙️", "🪟", "🥐", "🥛", "📀", "👵"],
    ["⛱️", "🏰", "🐚", "🏄", "🥥", "🏐", "⭐", "😎", "🌇"],
    ["🐠", "🐢", "🐙", "🪼", "🦐", "🪸", "🐋", "🦔", "🤿"],
    ["🗼", "👴", "🔦", "⛴️", "✨", "🐚", "🚩", "📔", "🌕"],
    ["🥬", "🐟", "💐", "⚖️", "🧺", "📣", "🍅", "🧈", "🤝"],
    ["🍰", "🍬", "🧁", "🍮", "🥮", "🥧", "🍫", "🍪", "🕯️"],
    ["📮", "💡", "📚", "🚲", "📰", "🌷", "🐈", "🎨", "☕"],
    ["🍉", "🎐", "🎆", "🪭", "🍦", "🏮", "🐡", "👘", "🌙"],
    # Season 1: the hillside orchard
    ["🌱", "🌰", "🟫", "⛏", "🍃", "🐌", "💧", "🌾", "🌬️"],
    ["🍎", "🌸", "💮", "🤍", "🌼", "👑", "🦋", "🌺", "🏞️"],
    ["🛖", "🍯", "🧑‍🌾", "🕯️", "🐝", "🌻", "🟡", "🐞", "🍰"],
    ["🍓", "🫐", "🍒", "🍇", "⚫", "🟢", "🧺", "🫙", "🥧"],
    ["🍈", "🌼", "🌳", "🍊", "🥤", "👨‍🌾", "🗳️", "👃", "🍂"],
    ["🍅", "🥒", "🎃", "🥕", "🟩", "🧍", "🚿", "🧺", "🌿"],
    ["⛏️", "🔱", "🌙", "🪣", "👒", "🛒", "🚧", "🏚️", "🚜"],
    ["🟥", "🥪", "🍋", "🧺", "🌿", "🪁", "🍱", "🏞️", "⌛"],
    ["🦃", "🥧", "🍽️", "🍞", "🍷", "🔥", "💃", "💌", "🎶"],
    # Season 2: a voyage's log
    ["⚓", "⛵", "🧢", "📯", "👋", "🗺️", "🔭", "🎫", "🚀"],
    ["🪢", "🛳️", "👕", "🛏️", "🎵", "🧹", "🗼", "🧔", "🧒"],
    ["🧭", "🌌", "📐", "〰️", "⭐", "🚩", "🗺️", "🧲", "↗️"],
    ["🦅", "🐦", "🦜", "🦢", "🐧", "🕊️", "🐤", "🪶", "🪺"],
    ["☁️", "⚡", "🌊", "🌧️", "⛵", "🌀", "🧥", "🌩️", "🌤️"],
    ["🌴", "🏡", "🏝️", "🌋", "💦", "🦜", "🛶", "🏜️", "🧑"],
    ["📜", "🪙", "💎", "🏴‍☠️", "🗝️", "🚢", "🦪", "👑", "🕳️"],
    ["🏪", "🌶️", "🥖", "🏮", "🧶", "🌉", "🕰️", "🎻", "📮"],
    ["🏠", "📢", "🧳", "🎁", "🫂", "📖", "📓", "🖼️", "🌄"],
    # Season 3: the town's festivals
    ["🧧", "🥟", "💰", "🧨", "🍲", "🈵", "🙇", "🦁", "👗"],
    ["🏮", "❓", "🍡", "🎠", "🐇", "🌠", "👧", "🎄", "🌕"],
    ["🧚", "🍥", "🚶", "🔖", "💐", "👀", "☂️", "🍵", "🌸"],
    ["🐉", "🍙", "👛", "🌿", "🥁", "🚣", "🏁", "🟨", "🎗️"],
    ["🌉", "🧵", "🐂", "🌌", "🥨", "🙏", "🪷", "🌃", "💞"],
    ["🥮", "🌼", "🐰", "🎑", "🏮", "🍊", "🍚", "🍶", "🧝‍♀️"],
    ["🎪", "🎸", "🥁", "🪄", "🎤", "🎙️", "🙌", "🎵", "👏"],
    ["🍡", "🔥", "🧣", "🍜", "🌑", "⛄", "🧤", "🌒", "👨‍👩‍👧"],
    ["🎆", "🌃", "🌠", "🎇", "🔟", "🥳", "🎉", "🪅", "🎊"],
    # Season 4: animal neighbours
    ["🐈", "🐈‍⬛", "🪜", "🎣", "🥫", "😴", "🧶", "🐾", "🏠"],
    ["🐕", "🦮", "🐕‍🦺", "🥏", "🦴", "📿", "🛖", "🐶", "🐩"],
    ["🐄", "🐑", "🐖", "🐔", "🥚", "🐎", "🌾", "🥛", "🤠"],
    ["🐿️", "🦊", "🦔", "🦉", "🦌", "🌲", "🪵", "🍄", "🛤️"],
    ["🐸", "🍀", "🦆", "🦢", "🐟", "🪷", "🪰", "🎋", "🌙"],
    ["🐦", "🐦‍⬛", "🪵", "🦜", "🦚", "🪺", "🪶", "🌄", "🦩"],
    ["🐞", "🦋", "🐜", "✨", "🦗", "🐌", "🦟", "🐝", "🪲"],
    ["🐧", "🐻‍❄️", "🦭", "🦌", "🦊", "🧊", "🛷", "🌌", "🛖"],
    ["🦒", "🦓", "🐘", "🦁", "🦛", "🦏", "🐆", "🌳", "🌅"],
    # Season 5: tastes of the world
    ["🍞", "🍳", "🥛", "🥣", "🥞", "🥓", "🧃", "🫗", "🥖"],
    ["🍜", "🍝", "🥟", "🥠", "🔪", "🥡", "🍲", "🍚", "👨‍🍳"],
    ["🍢", "🐙", "🌯", "🧇", "🍗", "🌭", "🍠", "🍥", "🍡"],
    ["🫕", "🥘", "🍵", "🦞", "🌽", "🏺", "🥗", "🥄", "♨️"],
    ["🥩", "🐟", "🌽", "🍄", "🔲", "🔥", "🖌️", "🍡", "🎉"],
    ["🍉", "🥭", "🍍", "🍇", "🍌", "🍒", "🥝", "🍱", "🟢"],
    ["🧋", "🍋", "🥤", "☕", "🫧", "🥥", "🧊", "🍵", "🍾"],
    ["🍭", "☁️", "🐻", "🟤", "🍬", "🫙", "🌈", "🧈", "🏚️"],
    ["🍗", "🦞", "🍣", "🍱", "🎂", "🥂", "🍽️", "🧑‍🍳", "😋"],
    # Season 6: sea winds of the four seasons
    ["🌦️", "☂️", "👢", "🌿", "🐦", "🎍", "💧", "🟦", "🌧️"],
    ["🌊", "🏄", "💨", "🎋", "🍧", "🔊", "🛟", "🐬", "☀️"],
    ["🍂", "🍁", "🟨", "🌾", "🌰", "🧣", "🍃", "🍅", "🌘"],
    ["❄️", "☃️", "⛷️", "☕", "🛷", "🧊", "🔥", "⚪", "🌨️"],
    ["🔵", "☁️", "🌞", "🛏️", "⛳", "🪁", "😊", "🌻", "🏖️"],
    ["🌈", "🌦️", "🎨", "🌉", "🌫️", "🍀", "🍬", "💫", "🎁"],
    ["🌆", "🐦", "🏘️", "🌅", "🚣", "🏙️", "🍃", "👤", "🟧"],
    ["♌", "☄️", "🌌", "🔭", "🪐", "💡", "⭐", "🌃", "🌟"],
    ["🟩", "🏔️", "⭐", "💚", "🦌", "🌠", "🥶", "🎇", "🪄"],
    # Season 7: the childhood box
    ["🧱", "🪆", "🚂", "🪀", "🔮", "🎡", "🏇", "🧩", "🧸"],
    ["✏️", "🧽", "🖍️", "🗃️", "📒", "📏", "🏷️", "🎒", "✂️"],
    ["🎡", "🎠", "🎢", "🚗", "🍭", "🎈", "🏴‍☠️", "👻", "🎟️"],
    ["🏃", "🤸", "💪", "🏅", "🛣️", "📣", "⚽", "🏀", "🏆"],
    ["🎻", "🎹", "🎼", "🪘", "🪗", "🎶", "🎺", "🪕", "📜"],
    ["🏰", "👸", "🤺", "📕", "🧚", "🐲", "👠", "🎃", "💖"],
    ["🤡", "🎩", "🤹", "🦁", "🎪", "🔴", "🚲", "⭕", "🙇"],
    ["🥳", "🎂", "🕯️", "🎁", "🌠", "🎉", "🎊", "💌", "🎶"],
    ["🧑‍🚀", "🧑‍🎨", "🧑‍⚕️", "🧑‍🍳", "🧑‍🚒", "🧑‍✈️", "🧑‍🔬", "🧑‍🏫", "🌱"],
]

# Each season's mark in the corner of its cards.
SEASON_MARKS = ["🏖️", "🍊", "⛵", "🏮", "🐾", "🍴", "🍃", "🧸"]
# A backdrop colour for each group of a season; the season turns the wheel a little.
GROUP_COLOURS = ["#8fd3ff", "#ffcf8a", "#ffe38a", "#7fdcd0", "#a9b8ff", "#b9f08a", "#ffb3c7", "#d7b8ff", "#ff9f80"]
# The ring by rarity: green, blue, purple, orange, legend.
RARITY_RINGS = ["#5fcb3f", "#4db6f0", "#a47fd6", "#ffa92e", "#f5483b"]


def rarity(index):
    return 0 if index <= 2 else 1 if index <= 4 else 2 if index <= 6 else 3 if index == 7 else 4


def card_recipe(season, group, index):
    main = GROUP_COLOURS[group]
    ring = RARITY_RINGS[rarity(index)]
    layers = []
    if index == 7:
        layers.append({"use": "Fx/rays", "scale": 1.0, "tint": main, "opacity": 0.55})
    if index == 8:
        layers.append({"use": "Fx/rays", "scale": 1.05, "tint": "#ffd34e", "opacity": 0.8})
    layers += [
        {"ellipse": [112, 112], "fill": [main + "+35", main], "gradient": "radial", "stroke": ring, "strokeWidth": 6,
         "hue": season * 9},
        {"emoji": MOTIFS[season * 9 + group][index], "scale": 0.66, "at": [0, 2]},
        {"ellipse": [38, 38], "at": [40, -40], "fill": "#fffaf0", "stroke": ring, "strokeWidth": 3},
        {"emoji": SEASON_MARKS[season], "scale": 0.24, "at": [40, -40]},
    ]
    if index == 8:
        layers.append({"use": "Fx/spark", "scale": 0.3, "copies": [[-42, -38], [-46, 36, 0.8], [44, 40, 0.7]]})
    return layers


def main():
    table = json.loads((ROOT / "assets/tables/Card.json").read_text())
    art = {}
    for season, groups in enumerate(table):
        for group, cards in enumerate(groups):
            motifs = MOTIFS[season * 9 + group]
            if len(motifs) != len(cards):
                raise SystemExit(f"season {season} group {group}: {len(motifs)} motifs for {len(cards)} cards")
            for index in range(len(cards)):
                art[f"Card/{season * 10000 + group * 100 + index}"] = card_recipe(season, group, index)
    art.update(RIG)
    out = ROOT / "assets/art/collections/card_album.json"
    out.write_text(json.dumps(art, ensure_ascii=False, indent=1) + "\n")
    print(f"{len(art)} pictures written to {out.relative_to(ROOT)}")


# The box rig, its glow, and the notices' pictures.
RIG = {
    "CardBox/body": {"size": [220, 150], "layers": [
        {"rect": [210, 140], "radius": 18, "fill": ["#ff8aa8", "#e8506e"], "stroke": "#ffffff", "strokeWidth": 6},
        {"rect": [36, 140], "fill": "#ffd34e"},
        {"emoji": "🃏", "scale": 0.5, "at": [0, 6]}]},
    "CardBox/lid": {"size": [236, 90], "layers": [
        {"rect": [228, 70], "at": [0, 8], "radius": 16, "fill": ["#ffb3c7", "#ff7f9f"], "stroke": "#ffffff",
         "strokeWidth": 6},
        {"rect": [36, 70], "at": [0, 8], "fill": "#ffd34e"},
        {"ellipse": [56, 34], "at": [-26, -22], "fill": "#ffd34e", "stroke": "#e8a81c", "strokeWidth": 4},
        {"ellipse": [56, 34], "at": [26, -22], "fill": "#ffd34e", "stroke": "#e8a81c", "strokeWidth": 4}]},
    "CardBox/rays": {"size": [300, 300], "layers": [
        {"polygon": [0, 0, -22, -148, 22, -148], "fill": ["#ffffffff", "#00ffffff"], "opacity": 0.85,
         "copies": [[0, 0, 1, a] for a in range(0, 360, 30)]}]},
    "CardBox/halo": {"size": [200, 200], "layers": [
        {"ellipse": [196, 196], "fill": ["#ffffffff", "#00ffffff"], "gradient": "radial"}]},
    "CardNotice/start": {"size": [560, 320], "layers": [
        {"rect": [556, 316], "radius": 28, "fill": ["#8fdcff", "#3aa5e8"], "stroke": "#ffffff", "strokeWidth": 6},
        {"use": "Fx/rays", "scale": 2.4, "silhouette": "#55ffffff"},
        {"use": "Card/back_0", "at": [-150, 20], "scale": 1.3, "rotate": -14},
        {"use": "CardFront/4", "at": [0, 0], "scale": 1.6},
        {"use": "Card/8", "at": [0, -14], "scale": 1.25},
        {"use": "Card/back_8", "at": [150, 20], "scale": 1.3, "rotate": 14},
        {"text": "卡牌收藏", "at": [0, 120], "fontSize": 54, "fill": "#ffffff", "stroke": "#1b679e", "strokeWidth": 10}]},
    "CardNotice/end": {"size": [560, 320], "layers": [
        {"rect": [556, 316], "radius": 28, "fill": ["#ffcd63", "#f08a3a"], "stroke": "#ffffff", "strokeWidth": 6},
        {"use": "Fx/rays", "scale": 2.4, "silhouette": "#44ffffff"},
        {"use": "CardBox/body", "at": [-120, 40], "scale": 0.9},
        {"use": "Icon/coin", "at": [60, -10], "scale": 0.9},
        {"use": "Icon/energy", "at": [150, 30], "scale": 0.8},
        {"use": "Icon/gem", "at": [90, 70], "scale": 0.7},
        {"text": "感谢收藏", "at": [0, -110], "fontSize": 50, "fill": "#ffffff", "stroke": "#a85a0a", "strokeWidth": 10}]},
    "CardNotice/countdown": {"size": [520, 280], "layers": [
        {"rect": [516, 276], "radius": 26, "fill": ["#c9a7f2", "#8a5fd0"], "stroke": "#ffffff", "strokeWidth": 6},
        {"use": "Fx/rays", "scale": 2.2, "silhouette": "#44ffffff"},
        {"emoji": "⏰", "at": [-130, 0], "scale": 1.2},
        {"use": "Card/back_4", "at": [60, 0], "scale": 1.2, "rotate": -8},
        {"use": "Card/back_2", "at": [150, 10], "scale": 1.2, "rotate": 10}]},
}

if __name__ == "__main__":
    main()
