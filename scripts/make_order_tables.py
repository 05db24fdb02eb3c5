#!/usr/bin/env python3
"""Writes the customers' order tables under assets/tables/Order: the starter orders of levels 0 to 10, the six
pools of every level from 11 to 31, and beside them the push, community and card orders. The story's special
orders and the houseboat race's goods are written too (assets/tables/Special.json, Order_Special.json).

An order may only ask for what the player can make by then. What a player can make follows from the pieces they
hold: the new board and every level's reward (assets/tables/ChessBoard.json, Level.json), merged as far as they go.
The energy an order costs follows from the producer of each good: a tap spends one energy and gives a product, and
two pieces make one of the next level. An order pays the catalogue price of its goods, so the tables choose goods
whose price keeps in step with their energy. Run it again after changing the catalogue or the rewards:

    scripts/make_order_tables.py            # writes the tables and prints what each level pays and costs

tests/content checks the written tables against the same rules.
"""
import glob
import json
import math
import os
import random

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
TABLES = os.path.join(ROOT, "assets", "tables")

# Chains that belong to the story's special orders: serving them takes the whole chain off the board for good, so
# no other order may ask for them.
STORY_CHAINS = {14, 15, 18, 19, 66, 67}

# The starter orders of levels 1 to 10, in the order they come. The level caps how many are open at once (1, 2, 3,
# 3, then 4), and the sequence is played once per level. From level 5 to 8 the orders are small (under about 30
# energy each) and pay well over what the level's tasks ask: a level ends with up to four orders half made, which the
# next level serves, and small orders keep that share small beside the level's own cost.
STARTERS = {
    1: [[102], [103], [102, 101], [103, 102], [104]],
    2: [[103], [102, 102], [104], [103, 102], [104, 101], [103, 103]],
    3: [[402], [103, 401], [403], [102, 402], [403, 101], [102], [104, 403], [104, 402], [105]],
    4: [[201], [104, 200], [403, 201], [105], [404, 102], [202], [404, 403]],
    5: [[403], [104], [103, 402], [404], [201, 102], [403, 103], [104, 102], [404, 402], [201, 403],
        [103, 102, 402], [404, 102]],
    6: [[701], [702, 103], [404], [703, 402], [104, 201], [704], [403, 103], [703, 102], [104, 403], [404, 702],
        [201, 703], [704, 402], [403, 702, 102], [103, 104]],
    7: [[703], [404, 103], [801, 702], [704], [104, 402], [703, 403], [802], [404, 702], [104, 103], [704, 102],
        [801, 403], [703, 104], [403, 702, 402], [404, 103, 102], [802, 702], [704, 403]],
    8: [[704], [404, 702], [802, 103], [703, 104], [104, 403], [801, 404], [704, 402], [703, 403], [803], [404, 103],
        [704, 102], [802, 702], [104, 702, 402], [404, 403], [801, 704], [703, 103, 102], [104, 404], [704, 702],
        [802, 403], [703, 404]],
    9: [[501], [704, 403], [405, 703], [502, 704], [105, 501], [705, 402], [704, 105], [405, 104], [406, 702],
        [706], [502, 403]],
    10: [[1001], [1002, 502], [704, 1002], [106, 1001], [1003], [405, 502], [705, 1003], [106], [1004], [706],
         [803, 1002]],
}

# The six pools from level 11. Slot 4 always draws from pool 4, the others take turns over the rest; each pool
# keeps to its own corner of the bay.
POOLS = [
    ("bakery", [1, 2, 4]),
    ("cafe", [4, 5, 1]),
    ("harbour", [7, 8, 10]),
    ("beach", [10, 12, 13, 17, 7]),
    ("feast", [1, 4, 5, 7, 8, 10, 12, 13, 17]),
    ("market", [1, 2, 4, 5, 7, 8, 10, 12, 13, 17]),
]
LISTS_PER_POOL = 12

# The pieces whose merge sends a customer who wants exactly that: rare enough that the queue stays short, and paying
# in step with their energy when the order comes, at the random orders' level or later.
PUSH_PIECES = [106, 107, 204, 406, 407, 705, 706, 1004, 1205, 1206, 1705, 1706]
# A merge queues push orders up to this level; they leave the queue from the random orders' level on.
LAST_PUSH_LEVEL = 22
FIRST_RANDOM_LEVEL = 11

HOUSEBOAT = [[105, 404], [704, 1002], [803, 502], [106], [405, 703], [1003, 105], [804], [502, 403, 102],
             [1003, 802], [705, 404], [704, 1003], [406], [803, 803], [503, 104]]

COMMUNITY = [
    ([105, 403], 5200, 1), ([704, 1002], 5201, 1), ([406], 5201, 1), ([803, 502], 5202, 1),
    ([1204, 106], 5202, 1), ([1703, 405], 5203, 1), ([1303, 1003], 5203, 1), ([706], 5204, 1),
]
CARD_ORDERS = {
    "Order": [([106, 405], 7201, 1), ([805, 1003], 7201, 1), ([1205, 503], 7202, 1), ([1704, 704], 7202, 1),
              ([407], 7203, 1), ([1305, 1004], 7203, 1)],
    "Order2": [([104, 403], 7200, 1), ([703, 1002], 7200, 1), ([105], 7201, 1), ([404, 802], 7201, 1)],
}

def story_scene(character, position, lines):
    """A story step's scene: Mira and the step's resident side by side, the camera on them, then their talk."""
    x, _, z = position
    return [
        {"type": "animation", "operation": {
            "ani": [{"character": "Mira", "action": "talk", "position": [x, 0, z], "mirror": False, "loop": True},
                    {"character": character, "action": "talk", "position": [x + 56, 0, z], "mirror": True,
                     "loop": True}],
            "camera": [{"duration": 1.0, "position": [x, 0, z - 60], "distance": 200}]}},
        {"type": "dialog", "operation": {"dialog": [{"character": who, "dialogue": text} for who, text in lines]}},
    ]


# The story's special orders, one a step: the resident, the goods of the step's own chains, the pay, the pages'
# texts, and the two scenes (when the step opens, and once its order is served). The reward's text names the
# memento that the page shows (pieces 5300 + step).
SPECIAL = [
    {"character": "Ben", "order": [1503, 1502], "reward": {"coin": 20, "gem": 10},
     "title": "阿本的新伙伴",
     "content": "小狗在码头安了家，阿本每天傍晚都带它去海边散步。他把和小狗的第一张合影送给了你。",
     "plot": [
         story_scene("Ben", [293.0, 0, -649.0], [
             ("Ben", "米拉，码头边来了只小流浪狗，天天蹲在我的渔船旁边。"),
             ("Mira", "它一定是饿了，也想找个家吧。"),
             ("Ben", "我想收留它，可它没有窝，也没有吃的。你能帮我准备一下吗？"),
             ("Mira", "交给我！做个舒服的狗窝，再备上肉骨头。")]),
         story_scene("Ben", [293.0, 0, -649.0], [
             ("Ben", "你看，它在新窝里打滚呢！"),
             ("Mira", "它冲你摇尾巴啦，以后你们就是好伙伴了。"),
             ("Ben", "来，我们三个拍张合影，这张照片送给你。")])]},
    {"character": "Coco", "order": [1903, 1902], "reward": {"coin": 60, "gem": 15},
     "title": "可可的积木城堡",
     "content": "可可用积木搭出了整座贝壳湾，连灯塔都没落下。她把搭建比赛的城堡奖状送给了你。",
     "plot": [
         story_scene("Coco", [141.6, 0, -858.0], [
             ("Coco", "米拉姐姐，镇上要办积木比赛，我想搭一座最大的城堡！"),
             ("Mira", "好主意！你的积木够吗？"),
             ("Coco", "只剩几块小方块了……还差拱门和小屋。"),
             ("Mira", "别担心，我们一起把积木找齐。")]),
         story_scene("Coco", [141.6, 0, -858.0], [
             ("Coco", "城堡拿了第一名！评委说连灯塔都搭得一模一样。"),
             ("Mira", "你真厉害，可可！"),
             ("Coco", "这张奖状有你的一半，送给你！")])]},
    {"character": "Pang", "order": [6704, 6703], "reward": {"coin": 90, "gem": 20},
     "title": "庞师傅的甜点日",
     "content": "烤箱里飘出黄油香，庞师傅的甜点铺重新开张啦。这张庆典蛋糕的合照，请你收下。",
     "plot": [
         story_scene("Pang", [321.0, 0, -695.0], [
             ("Pang", "我的甜点铺关了好几年，烤箱都生锈啦。"),
             ("Mira", "镇上的孩子们一直念叨您做的甜甜圈呢。"),
             ("Pang", "那就再开一次甜点日！你帮我把烤箱用起来，做些甜甜圈和曲奇。"),
             ("Mira", "我这就去准备，先送您一台新烤箱！")]),
         story_scene("Pang", [321.0, 0, -695.0], [
             ("Pang", "门口排起长队啦，甜甜圈一出炉就卖光了！"),
             ("Mira", "大家吃得可开心了。"),
             ("Pang", "来，和庆典蛋糕一起拍张照，留个纪念。")])]},
]


def load_catalogue():
    chains = {}
    for path in sorted(glob.glob(os.path.join(TABLES, "GroupDatabase", "*.json"))):
        chain = int(os.path.basename(path)[:2])
        with open(path, encoding="utf-8") as f:
            chains[chain] = json.load(f)
    return chains


def read(name):
    with open(os.path.join(TABLES, name), encoding="utf-8") as f:
        return json.load(f)


class Economy:
    """What a player can make at each level, and what a good costs in energy then."""

    def __init__(self, chains):
        self.chains = chains
        board = read("ChessBoard.json")["Slot"]
        levels = read("Level.json")
        self.held = {1: [cell["id"] for cell in board if "id" in cell]}
        for level in range(2, 32):
            rewards = levels[level - 2]["reward"]
            pieces = [r["id"] for r in rewards for _ in range(r["count"]) if r["id"] < 3600]
            self.held[level] = self.held[level - 1] + pieces

    def is_maker(self, piece):
        chain, level = divmod(piece, 100)
        info = self.chains[chain]
        if info["type"] != "Producer" or level >= len(info["items"]):
            return False
        box = info["items"][level].get("boxInfo")
        if not box or box.get("limit", 0) <= 1 or box.get("cd", 0) <= 0:
            return False
        return any(self.chains[p["id"] // 100]["type"] == "Product" for p in box["products"])

    def makers(self, level):
        """The best producer of every producer chain: as high as the held pieces merge."""
        units = {}
        for piece in self.held[level]:
            chain = piece // 100
            if self.chains[chain]["type"] == "Producer":
                units[chain] = units.get(chain, 0) + 2 ** (piece % 100)
        best = []
        for chain, total in units.items():
            top = int(math.log2(total))
            for lvl in range(top, -1, -1):
                if self.is_maker(chain * 100 + lvl):
                    best.append(chain * 100 + lvl)
                    break
        return best

    def yield_per_tap(self, maker, chain):
        """Level-0 pieces of `chain` that one energy gives on average. A producer that needs no energy is held back by
        its cooldown instead; a tap of it counts as two energy."""
        box = self.chains[maker // 100]["items"][maker % 100]["boxInfo"]
        taps = FREE_TAP_ENERGY if box.get("freeEnergy") else 1
        total, previous = 0.0, 0
        for product in box["products"]:
            share = (product["probability"] - previous) / 100
            previous = product["probability"]
            if product["id"] // 100 == chain:
                total += share * 2 ** (product["id"] % 100)
        return total / taps

    def energy(self, piece, level):
        """None when nothing the player holds at `level` makes the piece."""
        chain = piece // 100
        best = max((self.yield_per_tap(m, chain) for m in self.makers(level)), default=0)
        if best <= 0 or piece % 100 >= len(self.chains[chain]["items"]):
            return None
        return 2 ** (piece % 100) / best

    def price(self, piece):
        return self.chains[piece // 100]["items"][piece % 100].get("price", 0)


# What an order may cost at a level, and the pay that counts as in step with it.
def energy_band(level):
    return 6 + 1.5 * level, 30 + 4.5 * level


PAY_PER_ENERGY = (0.6, 3.0)


# All starter orders of a level together, at most. From level 6 a level's orders pay about a third more than its
# tasks ask, so that a player who comes to the level with few coins still finds orders to the end of it.
def starter_energy(level):
    return 60 + 50 * level


FREE_TAP_ENERGY = 2


def order_cost(economy, goods, level):
    energies = [economy.energy(g, level) for g in goods]
    if any(e is None for e in energies):
        return None
    return sum(energies), sum(economy.price(g) for g in goods)


def make_pool(economy, chains, level, rng):
    low, high = energy_band(level)
    usable = [c for c in chains if economy.energy(c * 100, level) is not None]
    candidates = []
    for chain in usable:
        for lvl in range(1, len(economy.chains[chain]["items"])):
            candidates.append(chain * 100 + lvl)
    found = []
    attempts = 0
    while len(found) < LISTS_PER_POOL and attempts < 20000:
        attempts += 1
        count = rng.choice([1, 2, 2, 2, 3])
        goods = sorted(rng.sample(candidates, min(count, len(candidates))),
                       key=lambda g: (-economy.price(g), g))
        cost = order_cost(economy, goods, level)
        if cost is None or goods in found:
            continue
        energy, pay = cost
        if not low <= energy <= high or not PAY_PER_ENERGY[0] <= pay / energy <= PAY_PER_ENERGY[1]:
            continue
        found.append(goods)
    if len(found) < 8:
        raise SystemExit(f"level {level}: a pool of {chains} holds only {len(found)} orders")
    return found


def entries(rows):
    return [{"goods": goods, "reward": {"id": rid, "count": count}} for goods, rid, count in rows]


def write(name, data):
    path = os.path.join(TABLES, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(dumps(data))
        f.write("\n")


def dumps(data, indent=0):
    """Short lists stay on one line, so that a table reads as a table."""
    pad = "  " * indent
    if isinstance(data, list) and all(isinstance(x, int) for x in data):
        return json.dumps(data)
    if isinstance(data, list):
        inner = [dumps(x, indent + 1) for x in data]
        if indent > 0 and sum(len(x) for x in inner) < 100 and all("\n" not in x for x in inner):
            return "[" + ", ".join(inner) + "]"
        return "[\n" + ",\n".join(pad + "  " + x for x in inner) + "\n" + pad + "]"
    if isinstance(data, dict):
        inner = [json.dumps(k, ensure_ascii=False) + ": " + dumps(v, indent + 1) for k, v in data.items()]
        if indent > 0 and sum(len(x) for x in inner) < 100 and all("\n" not in x for x in inner):
            return "{" + ", ".join(inner) + "}"
        return "{\n" + ",\n".join(pad + "  " + x for x in inner) + "\n" + pad + "}"
    return json.dumps(data, ensure_ascii=False)


def main():
    chains = load_catalogue()
    economy = Economy(chains)
    rng = random.Random(20270301)

    for level in range(0, 11):
        orders = STARTERS[max(level, 1)]
        write(f"Order/Order_{level}.json", orders)
        costs = [order_cost(economy, goods, max(level, 1)) for goods in orders]
        for goods, cost in zip(orders, costs):
            if cost is None:
                raise SystemExit(f"level {level}: {goods} asks for what cannot be made yet")
            if not PAY_PER_ENERGY[0] <= cost[1] / cost[0] <= PAY_PER_ENERGY[1]:
                raise SystemExit(f"level {level}: {goods} pays {cost[1]} for {cost[0]:.1f} energy")
        energy = sum(c[0] for c in costs)
        pay = sum(c[1] for c in costs)
        if energy > starter_energy(max(level, 1)):
            raise SystemExit(f"level {level}: the starter orders cost {energy:.0f} energy")
        print(f"level {level:2}: {len(orders)} starter orders, {energy:6.1f} energy, {pay:5} coins")

    for level in range(11, 32):
        pools = [make_pool(economy, pool_chains, level, rng) for _, pool_chains in POOLS]
        write(f"Order/Order_{level}.json", pools)
        sizes = "/".join(str(len(p)) for p in pools)
        print(f"level {level:2}: pools of {sizes} orders, energy {energy_band(level)[0]:.0f}-"
              f"{energy_band(level)[1]:.0f}")

    for piece in PUSH_PIECES:
        made = next((lvl for lvl in range(1, LAST_PUSH_LEVEL + 1) if economy.energy(piece, lvl) is not None), None)
        if made is None:
            raise SystemExit(f"push order {piece}: made too late to be queued")
        energy, pay = order_cost(economy, [piece], max(made, FIRST_RANDOM_LEVEL))
        if not PAY_PER_ENERGY[0] <= pay / energy <= PAY_PER_ENERGY[1]:
            raise SystemExit(f"push order {piece}: pays {pay} for {energy:.1f} energy")
    write("Order/Push.json", {str(piece): [[piece]] for piece in PUSH_PIECES})
    write("Order/Community.json", entries(COMMUNITY))
    write("Order/Card.json", {key: entries(rows) for key, rows in CARD_ORDERS.items()})
    write("Special.json", SPECIAL)
    # Other features keep their own lists in the same file (the water challenge's); only the houseboat's is ours.
    with open(os.path.join(TABLES, "Order_Special.json"), encoding="utf-8") as f:
        special_orders = json.load(f)
    special_orders["HouseBoat"] = HOUSEBOAT
    write("Order_Special.json", special_orders)


if __name__ == "__main__":
    main()
