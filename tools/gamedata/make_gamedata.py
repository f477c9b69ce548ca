#!/usr/bin/env python3
"""Writes the balancing tables of maps 1 and 2 into assets/GameData.

The JSON files are the source of truth once written; this script records how the numbers were
chosen (see assets/GameData/README.md) so that a change of curve is one edit and one run:

    python3 tools/gamedata/make_gamedata.py
"""
import json
import math
import os
import sys

sys.dont_write_bytecode = True  # the import below leaves no cache in the source tree
import ant_windows  # noqa: E402  the ant windows' rows, pictures, texts and tutorial steps

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "GameData"))
MAP = 1
TEXTS = {}  # text id -> (Chinese, English)
# The texts of the tables' own rows live from 20000 up, clear of every id the game's code names.
OWN = 20000


def text(tid, cn, en):
    if tid in TEXTS and TEXTS[tid] != (cn, en):
        raise SystemExit("text id %d written twice" % tid)
    TEXTS[tid] = (cn, en)
    return tid


def num(n):
    """An amount in the serialised big-number form: base-1000 digits, highest first."""
    n = int(math.ceil(n))
    units = []
    t = 0
    while n > 0:
        v = n % 1000
        if v:
            units.append({"value": v, "type": t})
        n //= 1000
        t += 1
    return {"NumList": list(reversed(units))}


def write(name, doc):
    path = os.path.join(OUT, name + ".json")
    with open(path, "w", encoding="utf-8") as f:
        json.dump(doc, f, ensure_ascii=False, indent=1)
        f.write("\n")


# ---------------------------------------------------------------- texts named by the game's rules
text(0, "普通", "Basic")
text(1, "状态", "State")
for tid, cn, en in [(30, "白胚", "Bare shell"), (31, "装修", "Decorated"), (32, "精品", "Fine"), (33, "豪华", "Luxury")]:
    text(tid, cn, en)
HOUSE_TYPES = [
    # type, Chinese, English, Addition, UpdExtAddition, gold price, medals, rent seconds, diamond
    (0, "唱歌房", "Karaoke Room", 1.0, 1.0, 0, 0, 8.0, False),
    (1, "日光浴房", "Sun Lounge", 1.6, 1.5, 300, 5, 9.0, False),
    (2, "跑步房", "Running Track", 2.5, 2.2, 2500, 15, 10.0, False),
    (3, "呼啦圈房", "Hoop Hall", 4.0, 3.4, 12000, 30, 11.0, False),
    (4, "书房", "Reading Nook", 1.5, 1.0, 0, 20, 10.0, True),
    (5, "影院", "Cinema", 6.5, 5.2, 60000, 50, 12.0, False),
    (6, "茶室", "Tea Room", 10.0, 8.0, 300000, 80, 12.0, False),
    (7, "浴池", "Bath House", 16.0, 12.5, 1500000, 120, 13.0, False),
    (8, "按摩房", "Massage Parlour", 25.0, 19.0, 8000000, 170, 13.0, False),
    (9, "瑜伽房", "Yoga Studio", 2.0, 1.5, 0, 150, 12.0, True),
    (10, "剧场", "Show Stage", 40.0, 30.0, 40000000, 230, 14.0, False),
    (11, "钓鱼池", "Fishing Pond", 65.0, 47.0, 200000000, 300, 14.0, False),
    (12, "牛排馆", "Steak House", 100.0, 72.0, 1000000000, 380, 15.0, False),
    (13, "泳池", "Swimming Pool", 160.0, 110.0, 5000000000, 470, 15.0, False),
    (14, "拳击馆", "Boxing Ring", 250.0, 170.0, 25000000000, 570, 16.0, False),
]
for t, cn, en, *_ in HOUSE_TYPES:
    text(100 + t, cn, en)
text(120, "暂时无法观看广告，请稍后再试", "No ad is available right now. Please try again later.")
for tid, cn, en in [(200, "挖土", "Digging"), (201, "运输", "Hauling"), (202, "凿石", "Stone cutting"),
                    (203, "锯木", "Sawing"), (204, "游泳", "Swimming"), (205, "防毒", "Gas mask")]:
    text(tid, cn, en)
text(642, "土豪顾客：点击它获得金币", "Rich guest: tap for gold")
text(643, "土豪顾客：点击它获得钻石", "Rich guest: tap for diamonds")
text(900, "解锁成功", "Unlocked!")
text(1000, "新的房间可以建造了", "A new room can be built")
for tid, cn, en in [(2690, "房子", "Houses"), (2691, "地形", "Terrain"), (2692, "植物", "Plants"),
                    (2693, "设施", "Facilities")]:
    text(tid, cn, en)

# ---------------------------------------------------------------- economy formulas
ANT_STEPS = [
    ("AntBaseGold", 0), ("AntUpdGold_Num<=3", 0), ("AntUpdGold_Num=4", 300), ("AntUpdGold_Num<10", 120),
    ("AntUpdGold_Num=10", 600), ("AntUpdGold_Num<20", 300), ("AntUpdGold_Num=20", 1500),
    ("AntUpdGold_Num<30", 800), ("AntUpdGold_Num=30", 4000), ("AntUpdGold_Num<40", 2000),
    ("AntUpdGold_Num=40", 10000), ("AntUpdGold_Num<50", 5000), ("AntUpdGold_Num=50", 25000),
    ("AntUpdGold_Num<100", 12000), ("AntUpdGold_Num=100", 100000), ("AntUpdGold_Num<200", 40000),
    ("AntUpdGold_Num=200", 300000), ("AntUpdGold_Num<=9", 150000), ("AntUpdGold_Num=500", 2000000),
    ("AntUpdGold_Num>500", 500000),
]
HOUSE_UPD_STEPS = [
    ("HouseUpdGold_Lv<=4", 15), ("HouseUpdGold_Lv<9", 35), ("HouseUpdGold_Lv=9", 220), ("HouseUpdGold_Lv<19", 90),
    ("HouseUpdGold_Lv=19", 800), ("HouseUpdGold_Lv<29", 300), ("HouseUpdGold_Lv=29", 2800),
    ("HouseUpdGold_Lv<39", 1000), ("HouseUpdGold_Lv=39", 9000), ("HouseUpdGold_Lv<49", 3200),
    ("HouseUpdGold_Lv=49", 30000),
]
RENT_STEPS = [
    ("HouseUpdRentGold_Lv<=5", 4), ("HouseUpdRentGold_Lv<10", 6), ("HouseUpdRentGold_Lv=10", 30),
    ("HouseUpdRentGold_Lv<20", 12), ("HouseUpdRentGold_Lv=20", 80), ("HouseUpdRentGold_Lv<30", 25),
    ("HouseUpdRentGold_Lv=30", 200), ("HouseUpdRentGold_Lv<40", 55), ("HouseUpdRentGold_Lv=40", 450),
    ("HouseUpdRentGold_Lv<50", 120), ("HouseUpdRentGold_Lv=50", 1200),
]
EQUATIONS = [(k, [v]) for k, v in ANT_STEPS]
EQUATIONS += [("HouseBaseUpdGold", [20, 5])] + [(k, [v]) for k, v in HOUSE_UPD_STEPS]
EQUATIONS += [("HouseBaseRentGold", [8, 2])] + [(k, [v]) for k, v in RENT_STEPS]
EQUATIONS += [
    ("OffLineRentGold", [0.02]),          # 2 % of a rent-sum per second away (a rent takes ~11 s)
    ("BaoxiangRewardGold", [30, 200]),    # a chest: 30 rent-sums, at least 200 gold
    ("CalInstantMoney", [0.05]),          # instant gold: 5 % of a rent-sum per second bought
    ("DiamondHouseType_BaseDiamondNum", [20]),
    ("DiamondHouseType_BaseAddition", [0.3]),
    ("DiamondHouseType_BaseUpdExtAdd", [0.2]),
    ("DiamondHouseType_BaseUpdGold", [10]),
    ("UnlockWaiterAntDiamondNum", [20]),
]
write("EquationBaseInfos", {"EquationBaseInfos_List": [
    {"EquationKey": k, "CoefficientKList": c} for k, c in EQUATIONS]})

# ---------------------------------------------------------------- tunables
PARAMS = [
    ("offline_ear_frequency", 300), ("offline_reward_max", 7200), ("Init_Have_Ant_Num", 3),
    ("Max_Have_Ant_Num", 12), ("Begin_Add_Ant_Num_House_Id", 2), ("House_Max_Lv", 50),
    ("lucky_chest_frequence", 120), ("WaiterAnt_DigStoneNum", 20), ("WaiterAnt_BookNum", 2),
    ("Build_House_Ad_Reduce_Time", 300), ("Build_House_Ad_Play_Max_Num", 3),
    ("Build_House_Diamond_Reduce_Time", 60), ("Build_House_Diamond_Reduce_Num", 1),
    ("auto_clean_frequence", 180), ("double_profits_time", 1800), ("auto_clean_time", 1800),
    ("auto_collect_times", 20), ("anto_pub_times", 600), ("anto_pub_cd", 1800), ("HireAdNum", 5),
    ("Merge_Ant_Reward", 500), ("Ad_House_Upgrade_Max_Count", 3), ("Diamond_Change_Book_BookNum", 10),
    ("Diamond_Change_Book_DiamondNum", 20), ("random_affair_times", 3), ("random_affair_frequency_min", 180),
    ("random_affair_frequency_max", 420), ("speed_ants1_interval_time", 60), ("speed_ants1_disapper_time", 30),
    ("super_ants1_num", 5), ("super_ants2_num", 2), ("super_ants1_show_time", 60), ("super_ants2_show_time", 45),
    ("super_ants1_interval_time", 600), ("super_ants2_interval_time", 900),
]
write("ParamsBaseInfos", {"ParamsBaseInfos_List": [{"ParamKey": k, "ParamValue": v} for k, v in PARAMS]})

# ---------------------------------------------------------------- branches
BRANCHES = [
    # id, Chinese, English, medals, ant rate, upgrade rate, rent rate
    (1, "蚁丘总店", "Anthill Home", 0, 1.0, 1.0, 1.0),
    (2, "苔藓分店", "Moss Hollow", 80, 1.5, 4.0, 4.0),
    (3, "晶洞分店", "Crystal Grotto", 250, 2.0, 16.0, 16.0),
]
branch_rows = []
for bid, cn, en, medals, ant_rate, upd, rent in BRANCHES:
    branch_rows.append({
        "SeqId": bid, "MapId": MAP, "BranchId": bid, "BranchNameNo": text(OWN + 300 + bid, cn, en),
        "UnlockResType": 2, "UnlockResNum": medals, "BuyAntRate": ant_rate, "HouseUpgradeRate": upd,
        "HouseOtherUpgradeRate": upd, "HouseRentRate": rent, "SuperAntDigRate": rent, "AnimRentTipRate": rent,
        "AnimAddEarnRate": rent, "AnimUpgradeRate": upd, "AnimUpdBaseGold": num(50 * upd),
        "AntBuyBaseGold": num(0)})
write("MapBranchInfos", {"MapBranchBaseInfo_List": branch_rows})

# ---------------------------------------------------------------- rooms
ROOMS = {
    # branch: [(room id, room skill, road skill, depends on)]
    1: [(1, 2, 1, []), (2, 2, 2, [1]), (3, 2, 1, [2]), (4, 3, 2, [3]), (5, 3, 3, [4]), (6, 4, 3, [5]),
        (21, 4, 4, [3])],
    2: [(7, 4, 3, []), (8, 4, 4, [7]), (9, 4, 4, [8]), (10, 5, 4, [9]), (11, 5, 5, [10]), (12, 5, 5, [11])],
    3: [(13, 5, 4, []), (14, 5, 5, [13]), (15, 6, 5, [14]), (16, 6, 6, [15]), (17, 6, 6, [16]),
        (18, 6, 6, [17])],
}
house_rows = []
for bid, rooms in ROOMS.items():
    for hid, skill, road, dep in rooms:
        special = hid >= 21
        name = text(OWN + 400 + hid, ("特别房间 %d" if special else "房间 %d") % hid,
                    ("Special room %d" if special else "Room %d") % hid)
        house_rows.append({
            "MapId": MAP, "BranchId": bid, "HouseId": hid, "HouseNameNo": name, "DepondSkill": skill,
            "DepondRoadSkill": road, "DepondHouses": dep,
            "HouseModelPath": "Houses/House_%d" % hid, "RoadModelPath": "Roads/Road_%d" % hid,
            "SpecialHouseModelPath": "Houses/House_%d_Special" % hid if special else "",
            "SpecialRoadModelPath": "Roads/Road_%d_Special" % hid if special else ""})
NUMS = {
    # branch: [(build seconds, strokes per chunk, unlock type, needed type, needed total level)]
    1: [(10, 1, 0, 0, 0), (30, 2, 0, 0, 0), (60, 2, 2, 0, 6), (120, 3, 1, 1, 0), (240, 3, 2, 0, 30),
        (420, 4, 1, 2, 0), (600, 4, 2, 0, 70)],
    2: [(120, 3, 0, 0, 0), (300, 3, 2, 0, 10), (600, 4, 1, 3, 0), (900, 4, 2, 0, 60), (1200, 5, 1, 5, 0),
        (1800, 5, 2, 0, 120)],
    3: [(600, 4, 0, 0, 0), (1200, 5, 2, 0, 20), (1800, 5, 1, 6, 0), (2700, 6, 2, 0, 90), (3600, 6, 1, 7, 0),
        (5400, 7, 2, 0, 180)],
}
num_rows = []
for bid, rows in NUMS.items():
    for i, (build, strokes, unlock, need_type, need_level) in enumerate(rows, start=1):
        num_rows.append({
            "MapId": MAP, "BranchId": bid, "HouseNumId": i, "BuildNeedTime": build, "DigOnceStoneTimes": strokes,
            "TeamAntEffectTime": 30 + 10 * i, "SuperAntEffectTime": 20 + 5 * i, "SuperAntDigNum": 4 + 2 * i,
            "HouseUnlockType": unlock, "NeedHouseType": need_type, "NeedTotalLevel": need_level,
            "RandomAppAnimTime": 5.0, "AppearDoubleAnimRate": 0.1})
write("HouseBaseInfos_%d" % MAP, {"HouseBaseInfo_List": house_rows, "HouseBaseNumInfo_List": num_rows})

# ---------------------------------------------------------------- room types and upgrade tracks
type_rows = []
for t, cn, en, addition, upd, price, medals, rent_seconds, diamond in HOUSE_TYPES:
    scale = max(upd, 1.0)
    type_rows.append({
        "MapId": MAP, "HouseType": t, "HouseTypeNameNo": 100 + t, "Icon": "Icon_HouseType_%d" % t,
        "Introduction": str(text(1400 + t, "%s：顾客在这里度过快乐时光。" % cn, "%s: guests spend a happy hour here." % en)),
        "Addition": addition, "GameResType": 1 if diamond else 0, "GoldPrice": num(price),
        "DiamondPrice": 60 if t == 4 else (150 if t == 9 else 0), "UpdExtAddition": upd,
        "UpdExtBaseValue": [num(5 * scale), num(10 * scale), num(20 * scale), num(20 * scale)],
        "BaseMovementTime": rent_seconds, "ReduceMovTimeRate": 0.01, "MinSpawnAnimTime": 2.0,
        "MaxSpawnAnimTime": 4.0 + t * 0.2, "UnlockMedalNum": medals})
TRACKS = [
    # track, Chinese name, English name, max level, values, costs
    (0, "等级", "Level", 50, [], []),
    (1, "租期", "Rent time", 10, [0, 0.06, 0.06, 0.06, 0.07, 0.07, 0.07, 0.08, 0.08, 0.08],
     [0, 100, 300, 800, 2000, 5000, 12000, 30000, 75000, 180000]),
    (2, "钻石概率", "Diamond chance", 10, [0.02, 0.03, 0.04, 0.05, 0.06, 0.07, 0.08, 0.09, 0.10, 0.12],
     [0, 200, 600, 1500, 4000, 10000, 25000, 60000, 150000, 400000]),
    (3, "钻石上限", "Diamond limit", 5, [1, 2, 3, 4, 5], [0, 500, 2000, 8000, 30000]),
]
track_rows = []
for tr, cn, en, max_level, values, costs in TRACKS:
    track_rows.append({
        "HouseUpgradeType": tr, "Name": str(text(2301 + 2 * tr, cn, en)),
        "Explain": str(text(2302 + 2 * tr, "提升%s" % cn, "Improves the %s" % en.lower())),
        "MaxLevel": max_level, "ValueArr": values, "CostArr": [num(c) for c in costs]})
write("HouseTypeBaseInfos_%d" % MAP, {"HouseTypeBaseInfoList": type_rows, "HouseUpgradeBaseInfoList": track_rows})

# ---------------------------------------------------------------- customers
ANIMALS = [
    # id, Chinese, English, unlock room order, unlock level, weight, wait, speed, wealthy type, rate
    (1, "小兔", "Bunny", 1, 1, 40, 30.0, 1.6, 0, 0.0),
    (2, "松鼠", "Squirrel", 1, 3, 30, 30.0, 1.8, 0, 0.0),
    (3, "刺猬", "Hedgehog", 2, 5, 20, 35.0, 1.2, 0, 0.0),
    (4, "鼹鼠", "Mole", 3, 8, 10, 40.0, 1.0, 0, 0.0),
    (5, "狐狸先生", "Mr Fox", 4, 10, 4, 25.0, 1.5, 1, 0.5),
    (6, "孔雀小姐", "Ms Peacock", 5, 15, 2, 25.0, 1.4, 2, 1.0),
]
animal_rows = []
for aid, cn, en, room, level, weight, wait, speed, wealthy, rate in ANIMALS:
    max_level = 10
    base = 2 * aid
    animal_rows.append({
        "MapId": MAP, "AnimId": aid, "ModelId": aid, "AnimName": text(601 + aid, cn, en),
        "Introduction": text(616 + aid, "%s喜欢地下的房间。" % cn, "%s loves a room underground." % en),
        "UnlockHouseId": room, "UnlockHouseLv": level, "AnimApperaWeight": weight, "MaxWaitRentTime": wait,
        "MoveSpeed": speed, "IsWealthy": wealthy != 0, "WealthyType": wealthy, "ClickGiveMoneyRate": rate,
        "MaxLevel": max_level,
        "RentTips": [num(base * 1.35 ** i) for i in range(max_level)],
        "AddEarnings": [num(base * 2 * 1.35 ** i) for i in range(max_level)],
        "UpgradePieces": [num(base * 40 * 1.8 ** i) for i in range(max_level)],
        "DiamondPrice": 20 + 10 * aid})
write("AnimalBaseInfos_%d" % MAP, {"AnimalBaseInfo_List": animal_rows})

# ---------------------------------------------------------------- snack stands
STANDS = [(1, 1, "冰淇淋店", "Ice Cream Stand", 60), (2, 2, "热狗店", "Hot Dog Stand", 600),
          (3, 3, "披萨店", "Pizza Stand", 6000)]
write("SnackStandInfos_%d" % MAP, {"MapId": MAP, "SnackStandBaseInfo_List": [
    {"MapId": MAP, "BranchId": bid, "NameId": text(2500 + kind, cn, en),
     "DescId": text(2510 + kind, "%s为顾客提供小吃，每分钟带来收入。" % cn, "%s feeds the guests and earns every minute." % en),
     "SnackStandType": kind, "BasicEarnings": num(earn)} for bid, kind, cn, en, earn in STANDS]})

# ---------------------------------------------------------------- garden
ITEMS = [(1, 0, "蘑菇屋", "Mushroom House"), (2, 1, "小土坡", "Little Hill"), (3, 2, "蒲公英", "Dandelions"),
         (4, 3, "秋千", "Swing")]
item_rows = []
seq_rows = []
seq = 0
for iid, kind, cn, en in ITEMS:
    seqs = []
    for step in range(3):
        seq += 1
        seqs.append(seq)
        diamond = iid == 4 and step == 2
        seq_rows.append({
            "MapId": MAP, "BranchId": step + 1, "SeqId": seq, "ItemId": iid,
            "UnlockPrepIds": [seq - 1] if step else [0], "ModelPath": "Garden/Item_%d_%d" % (iid, step + 1),
            "BuyNeedResType": 1 if diamond else 0, "DiamondBuyPiece": 50 if diamond else 0,
            # (the very first piece costs what a player holds when the garden opens: the tutorial buys it)
            "BuyPiece": num(0 if diamond else 100 if seq == 1 else 500 * iid * 20 ** step),
            "AddEarn": num(5 * iid * 10 ** step)})
    item_rows.append({
        "MapId": MAP, "ItemId": iid, "ItemType": kind, "NameId": text(2600 + iid, cn, en),
        "Desc": str(text(OWN + 810 + iid, "%s让花园更美。" % cn, "The %s makes the garden nicer." % en.lower())),
        "MaxBuyNum": 3, "BranchAddNum": [1, 1, 1], "ItemSeqIds": seqs})
write("GardenBaseInfo_%d" % MAP, {"MapId": MAP, "GardenSeqBaseInfo_List": seq_rows,
                                  "GardenItemBaseInfo_List": item_rows})

# ---------------------------------------------------------------- ants
# A property's text shows its value times 100 in {0} (the merge window, the ant kinds page and the purchase
# window print it so); the strong dig's text stands alone, the purchase window putting the value after it.
PROPERTIES = [
    (1, "每挖一块石头赚取全部租金的{0}%", "Each stone dug earns {0}% of all rents"),
    (2, "挖掘速度提高{0}%", "Digs {0}% faster"), (3, "奔跑速度提高{0}%", "Runs {0}% faster"),
    (4, "重击力量 ", "Blow strength "), (5, "搬运力{0}%", "Carrying power {0}%"),
    (6, "一次多挖{0}%的石头", "Digs {0}% more stones per stroke")]
for pid, cn, en in PROPERTIES:
    text(OWN + 1120 + pid, cn, en)
LEVEL_PROPS = {
    1: [], 2: [(1, 1.0)], 3: [(1, 1.5), (3, 1)], 4: [(1, 2.0), (3, 1), (2, 1)],
    5: [(1, 2.5), (3, 1), (2, 1), (5, 2)], 6: [(1, 3.0), (3, 1), (2, 1), (5, 2), (4, 1)],
    7: [(1, 4.0), (3, 1), (2, 1), (5, 3), (4, 1), (6, 1)]}
ANT_NAMES = ["工蚁", "挖掘蚁", "快腿蚁", "大力蚁", "搬运蚁", "巨颚蚁", "蚁王"]
ANT_NAMES_EN = ["Worker", "Digger", "Sprinter", "Strongjaw", "Hauler", "Crusher", "Ant Royal"]
ANT_DESCS = [("勤劳的普通工蚁", "A hard-working ant"), ("挖土时还能赚金币", "Earns gold as it digs"),
             ("跑得飞快的挖掘好手", "A quick and able digger"), ("又快又能干的老手", "Fast, and it digs faster"),
             ("一次能搬好几块石头", "Carries several stones at a time"), ("一击就能敲碎石块", "Breaks a stone in one blow"),
             ("蚁巢里最强的蚂蚁", "The strongest ant of the colony")]


def prop(e, v):
    return {"MapId": MAP, "AntPropertyEnem": e, "PropertyDescId": OWN + 1120 + e, "PropertyValue": v}


ant_entities = [{
    "MapId": MAP, "AntType": 0, "AntLv": lv, "AntNameId": text(2000 + lv, ANT_NAMES[lv - 1], ANT_NAMES_EN[lv - 1]),
    "AntDescId": text(2014 + lv, *ANT_DESCS[lv - 1]),
    "AntPropertysList": [prop(e, v) for e, v in props]} for lv, props in LEVEL_PROPS.items()]
WAITERS = [(1, "收银蚁", "Cashier Ant", "自动收取租金", "Collects the rent"),
           (2, "清洁蚁", "Sweeper Ant", "自动清扫灰尘", "Sweeps the dust"),
           (3, "宣传蚁", "Crier Ant", "自动招揽顾客", "Calls in guests")]
for wid, cn, en, dcn, den in WAITERS:
    text(2200 + wid, cn, en)
    text(2210 + wid, dcn, den)
WAITER_MEDALS = {1: [8, 20, 40], 2: [100, 120, 140], 3: [280, 300, 320]}
waiters = []
for bid in (1, 2, 3):
    for wid, *_ in WAITERS:
        waiters.append({
            "MapId": MAP, "BranchId": bid, "WaiterAntType": wid, "AntNameId": 2200 + wid, "AntDescId": 2210 + wid,
            "MaxLv": 5, "WorkTime": [60, 90, 120, 150, 180], "RestTime": [300, 270, 240, 210, 180],
            "UnlockNeedBook": [10, 20, 40, 80, 0], "UnlockMedalNum": WAITER_MEDALS[bid][wid - 1],
            "UnlockDiamondNum": [50, 80, 100][wid - 1] * bid})
write("AntBaseInfos_%d" % MAP, {"MapId": MAP, "AntProperty_List": [prop(e, 1) for e, *_ in PROPERTIES],
                                "AntEntity_List": ant_entities, "AntWaiterEntity_List": waiters})

# ---------------------------------------------------------------- medals
# The skills medals unlock (each announced by the skill unlocked pop-up). The basic skill is every
# ant's from the start: it has no row, so the medal sweep never announces it.
SKILL_MEDALS = [(1, 0), (2, 0), (3, 10), (4, 30), (5, 60), (6, 100)]
write("MedalBaseInfos", {"MedalBaseInfo_List": [
    {"SeqId": s, "AntSkillType": s, "NeedMedalNum": n} for s, n in SKILL_MEDALS]})
MEDAL_WAYS = [(0, 2, "建造房间"), (1, 5, "建造特别房间"), (2, 1, "增加蚂蚁"), (3, 1, "升级房间"), (4, 1, "合成2级蚂蚁"),
              (5, 2, "合成3级蚂蚁"), (6, 3, "合成4级蚂蚁"), (7, 4, "合成5级蚂蚁"), (8, 5, "合成6级蚂蚁"),
              (9, 6, "合成7级蚂蚁"), (10, 2, "升级服务蚁"), (11, 1, "升级顾客"), (12, 2, "购买花园物品")]
write("MedalGetBaseInfos", {"MedalGetBaseInfo_List": [
    {"SeqId": w + 1, "MedalGetWay": w, "GetWayDesc": d, "GetMedalNum": n, "GetMedalMax": 9999}
    for w, n, d in MEDAL_WAYS]})

# ---------------------------------------------------------------- shop and props
PROPS = [
    # id, type, param, num type, immediate, Chinese, English, description (Chinese, English), price
    (11, 1, 0, 4, True, "金币", "Gold", ("获得{0}金币", "Gain {0} gold"), 0),
    (12, 1, 0, 2, True, "钻石", "Diamonds", ("获得{0}钻石", "Gain {0} diamonds"), 0),
    (13, 1, 0, 2, True, "奖章", "Medals", ("奖章", "Medals"), 0),
    (14, 1, 0, 2, True, "技能书", "Skill books", ("服务蚁训练用书", "Books to train waiter ants"), 0),
    (15, 1, 0, 5, True, "租金礼包", "Rent bundle", ("获得{0}金币", "Gain {0} gold"), 0),
    (31, 3, 2, 2, True, "2级蚂蚁", "Level 2 ant", ("一只2级蚂蚁", "One level 2 ant"), 30),
    (32, 3, 3, 2, True, "3级蚂蚁", "Level 3 ant", ("一只3级蚂蚁", "One level 3 ant"), 80),
    (41, 4, 0, 1, True, "永久双倍收入", "Double income forever", ("收入永久翻倍", "Income doubled for good"), 0),
    (42, 4, 0, 1, True, "永久自动清洁", "Auto clean forever", ("房间永不积灰", "Rooms never gather dust"), 0),
    (43, 4, 0, 1, True, "永久自动收租", "Auto collect forever", ("租金自动收取", "Rent is collected for you"), 0),
    (44, 4, 0, 1, True, "永久蚂蚁加速", "Fast ants forever", ("蚂蚁永久加速", "Ants stay fast"), 0),
    (51, 5, 1, 2, False, "蚂蚁小队", "Ant team", ("召唤一支蚂蚁小队", "Calls a team of ants"), 20),
    (52, 5, 2, 2, False, "超级蚂蚁", "Super ant", ("召唤超级蚂蚁", "Calls super ants"), 40),
    (101, 10, 0, 2, True, "蚂蚁位", "Ant place", ("增加蚂蚁位", "Adds ant places"), 0),
    (200, 20, 0, 3, True, "即时金币", "Instant gold", ("立即获得金币", "Gold right now"), 0),
    (201, 20, 1, 2, False, "1小时金币", "1 hour of gold", ("立即获得{0}小时的金币", "{0} hours of gold at once"), 30),
    (210, 21, 0, 3, True, "双倍收入", "Double income", ("收入翻倍", "Income doubled"), 0),
    (211, 21, 2, 2, False, "2小时双倍收入", "2 hours double income", ("{0}小时收入翻倍", "{0} hours of double income"), 40),
    (220, 22, 0, 3, True, "自动清洁", "Auto clean", ("自动清扫灰尘", "Dust swept for you"), 0),
    (221, 22, 2, 2, False, "2小时自动清洁", "2 hours auto clean", ("{0}小时自动清洁", "{0} hours of auto clean"), 30),
    (230, 23, 0, 2, True, "自动收租", "Auto collect", ("自动收取租金", "Rent collected for you"), 0),
    (231, 23, 10, 2, False, "10次自动收租", "10 auto collections", ("自动收租{0}次", "{0} automatic collections"), 30),
    (240, 24, 0, 3, True, "蚂蚁加速", "Ant speed-up", ("蚂蚁跑得更快", "Ants run faster"), 0),
    (241, 24, 1, 2, False, "1小时蚂蚁加速", "1 hour ant speed-up", ("{0}小时蚂蚁加速", "{0} hours of fast ants"), 30),
]
PROPS += ant_windows.SHOP_ANTS
def prop_text_ids(pid, kind):
    """(name, description, use description) ids of a prop, in the blocks the game's code names."""
    if kind == 1:
        x = pid - 10  # Money, Jewel, Medal, TrainingBook, GrowthMoney
        return 10000 + x, 10100 + x, 10200 + x
    if kind == 3:
        x = PROPS_BY_ID[pid][2]  # ant level
        return 11000 + x, 11100 + x, 11200 + x
    if kind == 4:
        x = pid - 40
        return 12000 + x, 12100 + x, 12200 + x
    if kind == 5:  # Golden (team) and Super, numbered as the code pairs them
        return (13001, 13201, 13102) if PROPS_BY_ID[pid][2] == 1 else (13101, 13002, 13202)
    if kind == 10:
        return 14001, 14101, 14201
    c = {20: 15, 21: 16, 22: 17, 23: 18, 24: 19}[kind]
    if pid == kind * 10:
        return c * 1000 + 1, c * 1000 + 101, c * 1000 + 201
    return c * 1000 + 1, c * 1000 + 102, c * 1000 + 202


PROPS_BY_ID = {p[0]: p for p in PROPS}
prop_rows = []
for i, (pid, kind, param, numtype, immediate, cn, en, desc, price) in enumerate(PROPS):
    name_id, desc_id, use_id = prop_text_ids(pid, kind)
    # The timed props counted in hours (not their kind's base id) carry the clock badge.
    timed_units = kind >= 20 and pid != kind * 10 and kind != 23
    # Their use text is also what their cards show as the amount, as it stands: the hours one of
    # them gives, with no placeholder.
    use_text = ("%d小时" % param, "%d h" % param) if timed_units else ("使用：" + desc[0], "Use: " + desc[1])
    if kind >= 20 and pid != kind * 10:
        cn, en = TEXTS[name_id] if name_id in TEXTS else (cn, en)
    prop_rows.append({
        "PropId": pid, "PropType": kind, "PropNameId": text(name_id, cn, en),
        "PropDescId": text(desc_id, desc[0], desc[1]), "PropUseDescId": text(use_id, *use_text),
        "PropParam": param, "PropNumType": numtype, "IconPath": "Textures/UI/Props", "IconName": "Prop_%d" % pid,
        "IsUseImmediate": immediate, "IsExtIcon": timed_units, "ExtIconPath": "Textures/UI/PropBadge" if timed_units else "",
        "ExtIconName": "time" if timed_units else "", "Price": price})
ant_windows.dress_ant_props(prop_rows)
GIFTS = [
    # id, gift type, Chinese, English, props, amounts, price label, icon folder, icon name
    # 1 to 6: the shop page's packs (1 and 2 hold the permanent ant speed-up and double income)
    (1, 1, "疾速蚁群礼包", "Swift colony pack", [44, 12], [1, 100], 4.99, "Textures/UI/ShopPacks", "Pack_1"),
    (2, 1, "双倍收入礼包", "Double income pack", [41, 12], [1, 100], 9.99, "Textures/UI/ShopPacks", "Pack_2"),
    (3, 1, "特别蚂蚁礼包", "Special ants pack", [51, 52, 12], [2, 1, 60], 2.99, "Textures/UI/ShopPacks", "Pack_3"),
    (4, 1, "加速礼包", "Boost pack", [201, 211, 12], [1, 1, 80], 3.99, "Textures/UI/ShopPacks", "Pack_4"),
    (5, 1, "管家礼包", "Caretaker pack", [221, 231, 241], [1, 2, 1], 3.99, "Textures/UI/ShopPacks", "Pack_5"),
    (6, 1, "富翁礼包", "Tycoon pack", [12, 14, 15], [500, 50, 120], 19.99, "Textures/UI/ShopPacks", "Pack_6"),
    # 7 to 10: the stage gifts (third room, new branch, later rooms, garden and waiter training)
    (7, 2, "新手礼包", "Starter pack", [12, 51], [50, 1], 0.99, "Textures/UI/Gifts", "Gift_7"),
    (8, 2, "分店礼包", "New branch pack", [12, 201, 14], [80, 1, 20], 1.99, "Textures/UI/ShopPacks", "Pack_8"),
    (9, 2, "成长礼包", "Growth pack", [12, 52, 211], [120, 1, 1], 2.99, "Textures/UI/Gifts", "Gift_9"),
    (10, 2, "勤劳礼包", "Hard worker pack", [12, 14], [30, 10], 0.99, "Textures/UI/Gifts", "Gift_10"),
    # 11 and 12: the daily gifts of the gift pack window's top and down packs
    (11, 1, "豪华每日礼包", "Deluxe daily pack", [12, 211, 221], [50, 1, 1], 4.99, "Textures/UI/Gifts", "Gift_11"),
    (12, 1, "超值每日礼包", "Value daily pack", [12, 14], [20, 10], 1.99, "Textures/UI/Gifts", "Gift_12"),
    # 13 and 14: the starter and advance packs (amounts: rent bundles, collections, double income in
    # seconds, auto clean in units of its hours). A timed prop kept in the backpack comes one to a pack:
    # its card shows the hours one of it gives.
    (13, 2, "新手特惠礼包", "Starter package", [15, 230, 210, 221], [60, 20, 1800, 1], 0.99, "Textures/UI/ShopGiftType", "13"),
    (14, 2, "进阶特惠礼包", "Advance package", [15, 230, 210, 221], [300, 50, 3600, 1], 2.99, "Textures/UI/ShopGiftType",
     "14"),
]
gift_rows = [{
    "GiftBagId": gid, "GiftType": kind, "GiftBagNameId": str(text(OWN + 1700 + gid, cn, en)), "PropIds": ids,
    "PropNums": nums, "GiftBagPrice": price, "GiftBagPayId": gid, "IconPath": folder,
    "IconName": icon} for gid, kind, cn, en, ids, nums, price, folder, icon in GIFTS]
DIAMONDS = [(1, 60, 0.99, 0, 0), (2, 330, 4.99, 1, 1), (3, 700, 9.99, 0, 2), (4, 1500, 19.99, 2, 3)]
diamond_rows = [{
    "DiamondId": did, "DiamondNameId": str(text(OWN + 1720 + did, "{0}钻石", "{0} diamonds")),
    "DiamondBuyStatus": status, "ExtAddRate": ext, "DimaondNum": n, "BuyPrice": price, "PayId": 100 + did,
    "IconPath": "Textures/UI/Diamonds", "IconName": "Diamond_%d" % did} for did, n, price, status, ext in DIAMONDS]
GOLDS = [(1, 1, 20), (2, 4, 70), (3, 12, 180)]
gold_rows = [{
    "GoldId": gid, "GoldNameId": str(text(OWN + 1730 + gid, "{0}金币", "{0} gold")),
    "PropIds": [15], "PropNums": [n * 60], "DimaondNum": price, "IconPath": "Textures/UI/Gold",
    "IconName": "Gold_%d" % gid} for gid, n, price in GOLDS]
write("ShopBaseInfos", {"GiftBagBaseInfos": gift_rows, "DiamondBaseInfos": diamond_rows, "GoldBaseInfos": gold_rows,
                        "PropBaseInfos": prop_rows})

# ---------------------------------------------------------------- random events
# Each story holds "{0}" where the window puts the amount; the title names the event's picture in
# Textures/UI/RandonEventTitle (tools/windowart draws one per event).
EVENTS = [
    (1, "金币雨", "Gold shower", "天花板上下起了金币雨！蚂蚁们捡到了{0}。", "Gold rains from the ceiling! The ants gather {0}.",
     10.0, 0.0, True, 30),
    (2, "顾客团", "Tour group", "一群顾客留下了{0}的小费。", "A tour group leaves a tip of {0}.", 5.0, 0.0, True, 40),
    (3, "宝藏", "Buried treasure", "蚂蚁挖到了价值{0}的宝藏。", "The ants dug up a treasure worth {0}.", 20.0, 0.0, True, 15),
    (4, "漏水", "Leaking pipe", "隧道漏水了！修理花了{0}。", "A leak in the tunnels! Mending it costs {0}.",
     0.05, 5.0, False, 10),
    (5, "小偷", "Sneaky beetle", "一只甲虫偷走了{0}。", "A beetle ran off with {0}.", 0.1, 8.0, False, 5),
    (6, "蜜露丰收", "Honeydew harvest", "蚜虫产了很多蜜露，卖得{0}。", "The aphids gave extra honeydew, sold for {0}.",
     8.0, 0.0, True, 25),
    (7, "捡到钱袋", "Lost purse", "工蚁捡到一个钱袋，里面有{0}。", "A worker ant found a lost purse with {0} inside.",
     6.0, 0.0, True, 25),
    (8, "满意的顾客", "Happy guest", "一位顾客非常满意，多付了{0}。", "A delighted guest pays {0} extra.", 4.0, 0.0, True, 30),
    (9, "塌方", "Cave-in", "发生了小塌方！清理碎石花了{0}。", "A small cave-in! Clearing the rubble costs {0}.",
     0.05, 4.0, False, 8),
    (10, "发霉", "Mouldy pantry", "储藏室发霉了，补充食物花了{0}。", "Mould in the pantry: new stores cost {0}.",
     0.04, 3.0, False, 8),
    (11, "雨水倒灌", "Flooded entrance", "雨水灌进了洞口，排水花了{0}。", "Rain floods the entrance; pumping it out costs {0}.",
     0.06, 5.0, False, 6),
    (12, "检查员", "Tunnel inspector", "隧道检查员收取了{0}的费用。", "The tunnel inspector charges a fee of {0}.",
     0.03, 2.0, False, 8),
]
event_rows = []
for eid, tcn, ten, icn, ien, value, cap, reward, weight in EVENTS:
    event_rows.append({
        "MapId": MAP, "EventId": eid, "Info": str(text(1200 + eid, icn, ien)), "Title": str(text(1100 + eid, tcn, ten)),
        "RewardValue": value, "TopLimited": cap, "IsReward": reward, "Weights": weight})
BUFF_EVENTS = [e[0] for e in EVENTS if e[7]]
DEBUFF_EVENTS = [e[0] for e in EVENTS if not e[7]]
write("RandomEventBaseInfos_1", {"RandomEventBaseInfoList": event_rows,
                                 "BuffRandomEventList": [[MAP, e] for e in BUFF_EVENTS],
                                 "DebuffRandomEventList": [[MAP, e] for e in DEBUFF_EVENTS]})

# ---------------------------------------------------------------- tutorial: the steps that lead a new player
# through the colony. Positive ids are the main line, grouped in chapters (the GuideValue the player has
# reached); negative ids are one-off steps started by their own moment in the game. Every chapter's first
# step is requested by the game (the main screen, the build manager, the rent, the dust, the snack-stand
# window, ...); the rest follow by NextGuideId, and a chapter's last step names the next chapter in
# EndGuideId, the last one 1000, which ends the main line. Click paths are full paths of the live tree: UI
# under "UIRoot/UIManager/Container/", the world from "GameManager/". tests/game/guide checks every row
# against the running game.
# Every step a hook requests has a row. The merge steps -151..-157 are ant_windows.py's, the waiter steps
# -202 and -203 waiter_block's; the garden menu's steps 74..77 and the customer chapter 81..83 come from
# garden_customer_rows.py; chapter 71 hands over to 81, and 81 to 91.
GUIDE_UI = "UIRoot/UIManager/Container/"
GUIDE_MAIN = GUIDE_UI + "Center/MainView(Clone)/"
GUIDE_RESEARCH = GUIDE_UI + "Center/HouseResearchView(Clone)/BG/Info/BG/"
GUIDE_UPGRADE = GUIDE_UI + "Center/HouseUpgradeView(Clone)/BG/"
GUIDE_BRANCHES = GUIDE_UI + "Center/MapBranchView(Clone)/BG/"
GUIDE_ROOM_1 = "GameManager/MapManager/HouseCtrls/HouseCtrl_1_1"
GUIDE_MAP_1 = "GameManager/MapManager/Maps/Map_1_1(Clone)/"
# GameGuideType
G_CLICK, G_OBJECT, G_DELAY = 1, 2, 4
# GuideDialogViewType: the tip panel above or below the middle of the screen
TIP_UP, TIP_DOWN = 13, 14
MAIN_TAB = 3
DIM, LIGHT = "00000099", "00000066"


def guide(gid, chapter, kind, tip, path="", lift=(), nxt=0, end=0, dialog=TIP_UP, delay=0.5, clicks=1, tab=-1):
    """One step. tip is (text id, Chinese, English); a delay step's ShowTip is also its length in seconds,
    so the tips of delay steps take the small ids 2..29, the id being the seconds the tip stays."""
    tid, cn, en = tip
    if kind == G_DELAY and not 2 <= tid <= 29:
        raise SystemExit("delay step %d: its tip id is its length in seconds (2..29)" % gid)
    lift = list(lift)
    return {"MapId": MAP, "GuideId": gid, "GuideValue": chapter, "EndGuideId": end, "BeforeGuideId": 0,
            "NextGuideId": nxt, "Delay": delay, "GuideDialogViewType": dialog, "ShowTip": str(text(tid, cn, en)),
            "GameGuideType": kind, "ClickPath": path, "HighLightPathList": lift, "IsHighLight": bool(lift),
            "ClickNum": clicks, "AnimationSpeed": 1.0, "MaskColor": LIGHT if kind == G_OBJECT else DIM,
            "TipType": tab}


# The tip stands at the top of the screen (TIP_UP) unless its target lies in the upper half, where it moves
# to the bottom (TIP_DOWN): a lifted target is drawn above the tip and would hide its text.
GUIDES = [
    # 1 Playing: the main screen asks for it on a fresh save.
    guide(1, 1, G_DELAY, (3, "欢迎来到蚂蚁地下城！你的蚁巢就在地下。", "Welcome to Tunnelwork! Your colony lives underground."),
          nxt=2, tab=MAIN_TAB),
    guide(2, 1, G_CLICK, (19800, "先雇一只蚂蚁来干活吧！", "First, hire an ant to do the work!"),
          GUIDE_MAIN + "Hire", [GUIDE_MAIN + "Hire"], nxt=11, end=11, tab=MAIN_TAB),
    # 11 HouseDig: the first room's lock in the world, then the research window it opens (which asks for 12
    # itself each time it has shown).
    guide(11, 11, G_OBJECT, (19801, "点击这里，挖开第一个房间。", "Tap here to dig out your first room."),
          GUIDE_ROOM_1, [GUIDE_ROOM_1], nxt=12, delay=1.0, tab=MAIN_TAB),
    guide(12, 11, G_CLICK, (19802, "选一种房间：唱歌房已经可以建了。", "Pick a room type: the Karaoke Room is ready to build."),
          GUIDE_RESEARCH + "go_HousePanel/House/Grid/1#0", [GUIDE_RESEARCH + "go_HousePanel/House/Grid/1#0"], nxt=13,
          dialog=TIP_DOWN),
    guide(13, 11, G_CLICK, (19803, "点击确定，蚂蚁就开始挖了。", "Confirm, and the ants start digging."),
          GUIDE_RESEARCH + "go_HousePanel/btn_HouseConfirm", [GUIDE_RESEARCH + "go_HousePanel/btn_HouseConfirm"],
          end=21),
    # 21 SpeedUp: the fourth stone of the road to room 1. Step 22 brings an ant team for 80 s.
    guide(21, 21, G_DELAY, (4, "蚂蚁正在挖通往房间的隧道。", "Your ants are digging the tunnel to the room."), nxt=22,
          tab=MAIN_TAB),
    # (the stone heap at the colony's mouth, where the ants bring what they dig: it stands for good, where a
    # stone of the room may be dug away while the step waits; nothing is lifted, the step's mask is all but
    # invisible)
    guide(22, 21, G_OBJECT, (19804, "点一点屏幕，蚂蚁会挖得更快！", "Tap the screen and your ants dig faster!"),
          GUIDE_MAP_1 + "MapModel/StoneHeap", nxt=23, tab=MAIN_TAB),
    guide(23, 21, G_DELAY, (6, "一队帮手蚂蚁来了，它们会帮你挖80秒！", "A team of helper ants digs with you for 80 seconds!"),
          end=31),
    # 31 HouseEngage: room 1 has been built.
    guide(31, 31, G_DELAY, (5, "房间建好了！顾客会来租房间，付给你租金。", "The room is open! Guests come to rent it and pay you."),
          end=41, tab=MAIN_TAB),
    # 41 HouseUpgrade: the first rent has been paid. A restart of the chapter begins at 43.
    guide(41, 41, G_DELAY, (2, "顾客付了租金！", "A guest paid the rent!"), nxt=43, tab=MAIN_TAB),
    guide(43, 41, G_OBJECT, (19805, "升级房间能收到更多租金，点击升级按钮。", "Upgraded rooms earn more: tap the upgrade button."),
          GUIDE_ROOM_1 + "/HouseInfo/TitleInfo/UpgradeBtn", [GUIDE_ROOM_1 + "/HouseInfo/TitleInfo"], nxt=45,
          tab=MAIN_TAB),
    # (the first rents do not pay for an upgrade yet: the step shows the button rather than press it)
    guide(45, 41, G_DELAY, (7, "升级要花金币，金币够了就点这里，租金就涨了。", "Upgrades cost gold: once you have enough, tap here and the rent goes up."),
          lift=[GUIDE_UPGRADE + "Scroll/Grid/0/btn_Price"], nxt=46, dialog=TIP_DOWN),
    guide(46, 41, G_CLICK, (19807, "关掉窗口，回到蚁巢。", "Close the window and go back to the colony."),
          GUIDE_UPGRADE + "btn_Exit", [GUIDE_UPGRADE + "btn_Exit"], nxt=51, end=51, dialog=TIP_DOWN),
    # 51 Publicity: the publicity button is revealed as the chapter opens; a restart begins at 52. The
    # end of 54 gives a free double-profits boost (the left menu).
    guide(51, 51, G_CLICK, (19808, "点击宣传，招揽更多顾客。", "Tap Publicity to call in more guests."),
          GUIDE_MAIN + "Publicity", [GUIDE_MAIN + "Publicity"], nxt=52, tab=MAIN_TAB),
    guide(52, 51, G_CLICK, (19809, "多点几次，顾客来得更快！", "Tap it a few more times: guests come faster!"),
          GUIDE_MAIN + "Publicity", [GUIDE_MAIN + "Publicity"], nxt=54, clicks=3, tab=MAIN_TAB),
    guide(54, 51, G_DELAY, (8, "顾客们来了！再送你一次免费的双倍收益。", "Here come the guests! And here is a free double-profits boost."),
          end=61, tab=MAIN_TAB),
    # 61 Cleaning: a room gathers dust.
    guide(61, 61, G_OBJECT, (19810, "灰尘会让租金变少，点击房间打扫干净。", "Dust lowers the rent: tap the room to sweep it."),
          GUIDE_ROOM_1, [GUIDE_ROOM_1], end=71, tab=MAIN_TAB),
    # 71 Garden: the snack-stand window has shown (with three rooms, when the garden opens too). A restart
    # begins at 73, once the garden's letterbox stands in the world. (73 lifts nothing: a lifted letterbox
    # leaves the garden's layer, where the tap that enters the garden looks for it.)
    guide(71, 71, G_CLICK, (19811, "小吃摊开张了，它也会给你赚金币！", "A snack stand opens: it earns gold for you too!"),
          GUIDE_UI + "Center/SnackView(Clone)/BG/OK", [GUIDE_UI + "Center/SnackView(Clone)/BG/OK"], nxt=73,
          dialog=TIP_DOWN),
    guide(73, 71, G_OBJECT, (19812, "花园开放了！点击信箱去花园看看，花园的装饰能增加收入。", "The garden is open! Tap the letterbox to visit it: its decorations raise your income."),
          GUIDE_MAP_1 + "MapModel/Letterbox", nxt=74, tab=MAIN_TAB),
    # 91 MapBranch: room 4 has been built and the Map tab unlocked. Its end ends the main line.
    guide(91, 91, G_CLICK, (19813, "地图开放了！点击看看你的分店。", "The map is open! Tap to see your branches."),
          GUIDE_UI + "Bottom/MainMenuView(Clone)/Grid/Map", [GUIDE_UI + "Bottom/MainMenuView(Clone)/Grid/Map"],
          nxt=92),
    guide(92, 91, G_CLICK, (19819, "收集勋章就能开下一家分店，点击看看要多少。", "Medals open the next branch: tap it to see how many."),
          GUIDE_BRANCHES + "Scroll/Grid/1-2", [GUIDE_BRANCHES + "Scroll/Grid/1-2"], nxt=93),
    guide(93, 91, G_CLICK, (19814, "回到蚁巢，继续经营吧！", "Back to the colony: keep it growing!"),
          GUIDE_BRANCHES + "Exit", [GUIDE_BRANCHES + "Exit"], end=1000),
    # -1 Hire: enough gold for another ant while the colony has at most one.
    guide(-1, 0, G_CLICK, (19815, "蚂蚁越多挖得越快，再雇一只吧！", "More ants dig faster: hire another one!"),
          GUIDE_MAIN + "Hire", [GUIDE_MAIN + "Hire"], tab=MAIN_TAB),
    # -51 HouserResearch: room 2 has been built.
    guide(-51, 0, G_CLICK, (19816, "在这里研究新的房间类型。", "Develop new room types here."),
          GUIDE_MAIN + "HouseResearch", [GUIDE_MAIN + "HouseResearch"], nxt=-52, tab=MAIN_TAB),
    guide(-52, 0, G_CLICK, (19820, "研究要花金币和勋章，研究过的房间类型才能建造。", "Developing costs gold and medals; only developed types can be built."),
          GUIDE_RESEARCH + "go_HousePanel/House/Grid/1#1", [GUIDE_RESEARCH + "go_HousePanel/House/Grid/1#1"],
          nxt=-53, dialog=TIP_DOWN),
    guide(-53, 0, G_CLICK, (19817, "关掉窗口，继续挖吧。", "Close the window and dig on."),
          GUIDE_RESEARCH + "Exit", [GUIDE_RESEARCH + "Exit"]),
    # -101 SuperAnt: the right menu offers an ant team.
    guide(-101, 0, G_CLICK, (19818, "蚂蚁小队愿意来帮忙，点击请它们来！", "An ant team offers to help: tap to call it in!"),
          GUIDE_UI + "Right/RightMenuView(Clone)/BG/AntTeam", [GUIDE_UI + "Right/RightMenuView(Clone)/BG/AntTeam"],
          dialog=TIP_DOWN, tab=MAIN_TAB),
]
GUIDES += ant_windows.merge_guides(guide, GUIDE_UI, GUIDE_MAIN, G_CLICK, G_DELAY, TIP_UP, TIP_DOWN, MAIN_TAB)
import waiter_block  # noqa: E402  (the waiter windows' texts and tutorial steps)
waiter_block.add(globals())
__import__("sys").dont_write_bytecode = True  # the module below leaves no cache in the source tree
__import__("garden_customer_rows").add(globals())  # the garden's and the customers' windows
write("GuideBaseInfos", {"GuideBaseInfoList": GUIDES})

# ---------------------------------------------------------------- map 2: one small branch of three rooms
# A second map so that the map-to-map road (scene reload, a fresh map's records) runs for real. Its
# per-map tables are the map-1 rows re-keyed, with the prices of a later map; its room ids start at 31
# so that the dig models, which are named by room id alone, never collide with map 1's.
import copy  # noqa: E402

MAP2 = 2


def rekey(rows, **fields):
    out = []
    for r in rows:
        r = copy.deepcopy(r)
        r["MapId"] = MAP2
        r.update(fields)
        out.append(r)
    return out


branch_rows.append({
    "SeqId": 11, "MapId": MAP2, "BranchId": 1, "BranchNameNo": text(OWN + 311, "蘑菇林总店", "Mushroom Wood"),
    "UnlockResType": 2, "UnlockResNum": 400, "BuyAntRate": 2.5, "HouseUpgradeRate": 32.0,
    "HouseOtherUpgradeRate": 32.0, "HouseRentRate": 40.0, "SuperAntDigRate": 40.0, "AnimRentTipRate": 40.0,
    "AnimAddEarnRate": 40.0, "AnimUpgradeRate": 32.0, "AnimUpdBaseGold": num(50 * 32), "AntBuyBaseGold": num(0)})
write("MapBranchInfos", {"MapBranchBaseInfo_List": branch_rows})

MAP2_ROOMS = [(31, 2, 1, None), (32, 2, 2, [31]), (33, 3, 2, [32])]  # room, skill, road skill, depends on
map2_house_rows = []
for hid, skill, road, dep in MAP2_ROOMS:
    row = {"MapId": MAP2, "BranchId": 1, "HouseId": hid,
           "HouseNameNo": text(OWN + 400 + hid, "蘑菇房间 %d" % (hid - 30), "Mushroom room %d" % (hid - 30)),
           "DepondSkill": skill, "DepondRoadSkill": road,
           "HouseModelPath": "Houses/House_%d" % hid, "RoadModelPath": "Roads/Road_%d" % hid,
           "SpecialHouseModelPath": "", "SpecialRoadModelPath": ""}
    if dep is not None:  # the first room has no list at all: a fresh map has no skills to ask for
        row["DepondHouses"] = dep
    map2_house_rows.append(row)
map2_num_rows = []
for i, (build, strokes, unlock, need_type, need_level) in enumerate(
        [(60, 2, 0, 0, 0), (180, 3, 2, 0, 8), (420, 4, 2, 0, 25)], start=1):
    map2_num_rows.append({
        "MapId": MAP2, "BranchId": 1, "HouseNumId": i, "BuildNeedTime": build, "DigOnceStoneTimes": strokes,
        "TeamAntEffectTime": 30 + 10 * i, "SuperAntEffectTime": 20 + 5 * i, "SuperAntDigNum": 4 + 2 * i,
        "HouseUnlockType": unlock, "NeedHouseType": need_type, "NeedTotalLevel": need_level,
        "RandomAppAnimTime": 5.0, "AppearDoubleAnimRate": 0.1})
write("HouseBaseInfos_%d" % MAP2, {"HouseBaseInfo_List": map2_house_rows, "HouseBaseNumInfo_List": map2_num_rows})
write("HouseTypeBaseInfos_%d" % MAP2, {"HouseTypeBaseInfoList": rekey(type_rows),
                                       "HouseUpgradeBaseInfoList": copy.deepcopy(track_rows)})
write("AnimalBaseInfos_%d" % MAP2, {"AnimalBaseInfo_List": rekey(animal_rows[:3])})
write("SnackStandInfos_%d" % MAP2, {"MapId": MAP2, "SnackStandBaseInfo_List": [
    {"MapId": MAP2, "BranchId": 1, "NameId": text(2504, "汉堡店", "Burger Stand"),
     "DescId": text(2514, "汉堡店为顾客提供小吃，每分钟带来收入。", "Burger Stand feeds the guests and earns every minute."),
     "SnackStandType": 4, "BasicEarnings": num(20000)}]})
map2_seq_rows = rekey(seq_rows, BranchId=1)
map2_item_rows = rekey(item_rows, BranchAddNum=[3])
write("GardenBaseInfo_%d" % MAP2, {"MapId": MAP2, "GardenSeqBaseInfo_List": map2_seq_rows,
                                   "GardenItemBaseInfo_List": map2_item_rows})
write("AntBaseInfos_%d" % MAP2, {"MapId": MAP2, "AntProperty_List": rekey([prop(e, 1) for e, *_ in PROPERTIES]),
                                 "AntEntity_List": rekey(ant_entities),
                                 "AntWaiterEntity_List": rekey([w for w in waiters if w["BranchId"] == 1])})
write("RandomEventBaseInfos_%d" % MAP2, {"RandomEventBaseInfoList": rekey(event_rows),
                                         "BuffRandomEventList": [[MAP2, e] for e in BUFF_EVENTS],
                                         "DebuffRandomEventList": [[MAP2, e] for e in DEBUFF_EVENTS]})

# ---------------------------------------------------------------- texts the game's windows name by id
# Filled in where no table row above has written its own wording. "{0}", "{1}" only where the
# caller passes that many arguments.
SKILL_NAMES = {1: ("运输", "Hauling"), 2: ("挖土", "Digging"), 3: ("锯木", "Sawing"), 4: ("凿石", "Stone cutting"),
               5: ("游泳", "Swimming"), 6: ("防毒", "Gas mask")}
DEFINE = {
    115: ("雇佣蚂蚁", "Hire an ant"), 116: ("宣传", "Publicity"), 117: ("自动宣传", "Auto publicity"),
    118: ("持续{0}秒", "Lasts {0} s"), 119: ("金币不足", "Not enough gold"), 121: ("蚂蚁已达上限", "No room for more ants"),
    122: ("钻石不足", "Not enough diamonds"), 123: ("地图", "Map"), 124: ("服务蚁", "Waiters"), 125: ("主页", "Home"),
    126: ("花园", "Garden"), 127: ("商店", "Shop"), 206: ("奖章解锁", "medals to unlock"), 207: ("蚂蚁技能", "Ant skills"),
    300: ("离线收益", "While you were away"), 301: ("领取", "Claim"), 302: ("谢谢", "Thanks"), 303: ("设置", "Settings"),
    304: ("音乐", "Music"), 305: ("音效", "Sound"), 306: ("宝箱", "Treasure chest"), 307: ("打开", "Open"),
    308: ("不用了", "No, thanks"), 400: ("双倍收益", "Double profits"), 401: ("{0}分钟内收益翻倍", "Double income for {0} min"),
    402: ("自动清洁", "Auto clean"), 403: ("{0}分钟内自动清洁", "Rooms swept for {0} min"), 404: ("自动收租", "Auto collect"),
    405: ("自动收租{0}次", "Rent collected {0} times"), 500: ("升级奖励", "Upgrade reward"), 501: ("领取", "Claim"),
    502: ("谢谢", "Thanks"), 600: ("加成", "Bonus"), 601: ("房间{0}达到{1}级解锁", "Unlocks when room {0} reaches level {1}"),
    632: ("顾客", "Guest"), 633: ("一位普通的顾客", "An ordinary guest"), 634: ("好的", "OK"), 635: ("新顾客", "New guest"),
    636: ("顾客", "Guests"), 637: ("奖章", "Medals"), 638: ("小费", "Tips"), 639: ("小吃收入", "Snack earnings"),
    640: ("{0}  (+{1})", "{0}  (+{1})"), 641: ("+{0}/分钟", "+{0}/min"),
    700: ("解锁凿石技能", "Stone cutting unlocked"), 701: ("解锁锯木技能", "Sawing unlocked"),
    702: ("解锁游泳技能", "Swimming unlocked"), 703: ("解锁防毒技能", "Gas mask unlocked"),
    803: ("点这里", "Tap here"), 804: ("做得好！", "Well done!"), 805: ("继续加油", "Keep going"), 806: ("教程完成", "Tutorial done"),
    1300: ("看广告领5倍", "Ad: 5× the gold"), 1301: ("直接领取", "Just take it"), 1302: ("看广告免除", "Ad: let me off"),
    1303: ("只好付钱", "Pay up"),
    1415: ("研究", "Research"), 1416: ("研究", "Research"), 1417: ("立即解锁", "Unlock now"), 1418: ("敬请期待", "Coming soon"),
    1419: ("未知", "Unknown"), 1420: ("租金加成{0}", "Rent bonus {0}"), 1421: ("解锁条件", "Unlock condition"),
    1501: ("选择房间类型", "Choose a room type"), 1502: ("确定", "Confirm"), 1601: ("蚁丘", "Anthill"),
    1611: ("你的蚂蚁在想你！", "Your ants miss you!"), 1612: ("租金已经堆满了", "The rent is piling up"),
    1613: ("新顾客来了", "New guests have arrived"), 1620: ("广告", "Advertisement"),
    1621: ("广告将在{0}秒后结束", "The ad ends in {0} s"), 1622: ("跳过", "Skip"), 1623: ("关闭", "Close"),
    1624: ("这是一则示例广告，没有推销任何东西", "A sample advertisement: nothing is for sale here"),
    1625: ("看完广告即可获得奖励", "Watch to the end to get your reward"), 1700: ("奖章不足", "Not enough medals"),
    1800: ("蚂蚁分布", "Ant roster"), 1801: ("蚂蚁总数：{0}", "Ants in all: {0}"), 1802: ("休息中：{0}", "Resting: {0}"),
    1803: ("分店{0}", "Branch {0}"), 1804: ("蚂蚁", "Ants"), 1901: ("正在建造中", "Being built"),
    1902: ("需要先研究{0}", "Research {0} first"), 1903: ("总等级{0}/{1}", "Total level {0}/{1}"),
    2101: ("合成蚂蚁", "Merge ants"), 2102: ("房间{0}开放后解锁", "Unlocks when room {0} opens"),
    2103: ("用钻石提前解锁", "Unlock early with diamonds"), 2231: ("工作中 {0}/{1}", "Working {0}/{1}"),
    2232: ("工作中 {0}", "Working {0}"), 2233: ("休息中 {0}/{1}", "Resting {0}/{1}"), 2234: ("休息中 {0}", "Resting {0}"),
    2235: ("训练服务蚁需要技能书", "Training a waiter takes skill books"), 2236: ("服务蚁", "Waiter ants"),
    2237: ("奖章不足，尚未解锁", "Locked: not enough medals yet"), 2238: ("每挖{0}块石头获得技能书", "Skill books every {0} stones dug"),
    2239: ("兑换技能书", "Exchange skill books"), 2240: ("用钻石兑换技能书", "Trade diamonds for skill books"),
    2241: ("提前解锁", "Unlock early"), 2309: ("升级", "Upgrade"), 2310: ("升级", "Upgrade"),
    2311: ("尚未解锁", "Not unlocked yet"), 2312: ("下一个房间需要总等级", "Total level for the next room"),
    2401: ("小吃摊", "Snack stand"), 2402: ("小吃摊每分钟都有收入", "The stand earns every minute"),
    2403: ("升级顾客可以提高收入", "Upgrade guests to earn more"), 2701: ("购买成功", "Bought!"),
    2702: ("收入增加{0}", "Income +{0}"), 2703: ("需要解锁分店{0}", "Unlock branch {0} first"),
    2704: ("需要先购买前一项", "Buy the previous one first"), 2801: ("服务蚁解锁", "Waiter unlocked"),
    2811: ("收银蚁会自动收取租金", "The cashier ant collects the rent"), 2812: ("清洁蚁会自动清扫灰尘", "The sweeper ant clears the dust"),
    2813: ("宣传蚁会自动招揽顾客", "The crier ant calls in guests"), 2901: ("金币不足", "Not enough gold"),
    2902: ("去商店看看吧", "Visit the shop"), 2911: ("钻石不足", "Not enough diamonds"), 2912: ("去商店看看吧", "Visit the shop"),
    3001: ("钻石", "Diamonds"), 3002: ("钻石", "Diamonds"), 3003: ("金币", "Gold"), 3004: ("金币", "Gold"),
    3005: ("用钻石换取金币", "Trade diamonds for gold"), 3101: ("超值", "Great value"), 3102: ("剩余时间", "Time left"),
    3201: ("五只超级蚂蚁放进背包，随时召唤来挖掘", "Five super ants for your backpack, to call any time"),
    3202: ("购买", "Buy"), 3203: ("超级蚂蚁", "Super ants"),
    3301: ("可以建造新房间了", "A new room can be dug"), 3302: ("去看看吧", "Take a look"),
}
for i in range(15):
    DEFINE.setdefault(602 + i, ("顾客%d" % (i + 1), "Guest %d" % (i + 1)))
    DEFINE.setdefault(617 + i, ("顾客%d的介绍" % (i + 1), "About guest %d" % (i + 1)))
    DEFINE.setdefault(1400 + i, ("房间类型%d" % (i + 1), "Room type %d" % (i + 1)))
for i in range(12):
    DEFINE.setdefault(1101 + i, ("随机事件%d" % (i + 1), "Event %d" % (i + 1)))
    DEFINE.setdefault(1201 + i, ("随机事件%d的内容" % (i + 1), "What happened in event %d" % (i + 1)))
for i in range(7):
    DEFINE.setdefault(800 + i, ("引导%d" % (i + 1), "Tip %d" % (i + 1)))
    DEFINE.setdefault(2001 + i, ("%d级蚂蚁" % (i + 1), "Level %d ant" % (i + 1)))
    DEFINE.setdefault(2008 + i, ("%d级蚂蚁的能力" % (i + 1), "Skills of a level %d ant" % (i + 1)))
    DEFINE.setdefault(2015 + i, ("%d级蚂蚁" % (i + 1), "A level %d ant" % (i + 1)))
    DEFINE.setdefault(11001 + i, ("%d级蚂蚁" % (i + 1), "Level %d ant" % (i + 1)))
    DEFINE.setdefault(11101 + i, ("一只%d级蚂蚁" % (i + 1), "One level %d ant" % (i + 1)))
    DEFINE.setdefault(11201 + i, ("获得一只%d级蚂蚁" % (i + 1), "Adds a level %d ant" % (i + 1)))
for i in range(10):
    DEFINE.setdefault(2301 + i, ("升级", "Upgrade"))
for i in range(4):
    DEFINE.setdefault(2501 + i, ("小吃摊%d" % (i + 1), "Snack stand %d" % (i + 1)))
    DEFINE.setdefault(2511 + i, ("小吃摊%d的介绍" % (i + 1), "About snack stand %d" % (i + 1)))
for i in range(52):
    DEFINE.setdefault(2601 + i, ("花园物品%d" % (i + 1), "Garden item %d" % (i + 1)))
for i in range(3):
    DEFINE.setdefault(2201 + i, ("服务蚁%d" % (i + 1), "Waiter %d" % (i + 1)))
    DEFINE.setdefault(2211 + i, ("服务蚁%d的介绍" % (i + 1), "About waiter %d" % (i + 1)))
# ---------------------------------------------------------------- the main road's feature windows
# (room upgrade, rewards and offline earnings, chest, research, build select, next-room tip,
# not-enough-resources): the wording their buttons and labels need.
WINDOW_TEXTS = {
    302: ("直接领取", "Just claim"),
    307: ("打开宝箱", "Open"), 308: ("不用了", "No, thanks"),
    501: ("看广告领10倍", "Watch ad: x10"), 502: ("直接领取", "Just claim"),
    1416: ("研究", "Develop"), 1417: ("已研究", "Developed"),
    2310: ("房间升级", "Room upgrade"), 2312: ("下个房间需要总等级：", "Total level for the next room: "),
    3301: ("新房间可以挖了！", "A new room can be dug!"), 3302: ("快去选择房间类型开挖吧", "Pick a room type and start digging"),
    2902: ("去商店买些金币吧", "Get more gold in the shop"), 2912: ("去商店买些钻石吧", "Get more diamonds in the shop"),
}
DEFINE.update(WINDOW_TEXTS)
for tid, (cn, en) in DEFINE.items():
    TEXTS.setdefault(tid, (cn, en))

# ---------------------------------------------------------------- texts of the UI framework's own screens
# (the ids UITextDefine names, 19500 up, clear of the prop texts below 19300: the loading screen)
UI_FRAMEWORK_TEXTS = {
    19500: ("蚂蚁地下城", "Tunnelwork"),
    19501: ("正在挖通隧道……", "Digging the tunnels..."),
}
for tid, (cn, en) in UI_FRAMEWORK_TEXTS.items():
    text(tid, cn, en)

# ---------------------------------------------------------------- the wealthy customer's banner
CUSTOMER_TEXTS = {
    19540: ("土豪顾客驾到！", "A rich guest is here!"),
}
for tid, (cn, en) in CUSTOMER_TEXTS.items():
    text(tid, cn, en)

# ---------------------------------------------------------------- the main screen: the titles of the windows it
# opens that are not built yet (19600 up)
MAIN_SCREEN_TEXTS = {
    19600: ("合成蚂蚁", "Merge ants"), 19601: ("顾客", "Customers"), 19602: ("背包", "Backpack"),
    19603: ("蚂蚁分配", "Ant distribution"), 19604: ("阶段礼包", "Stage gift"),
    19605: ("即将开放，敬请期待！", "Coming soon!"),
}
for tid, (cn, en) in MAIN_SCREEN_TEXTS.items():
    text(tid, cn, en)

ant_windows.add_texts(text)
# ---------------------------------------------------------------- the prop and shop windows' own labels
import shop_window_texts  # noqa: E402
shop_window_texts.add(text)

write("LanguageTextBaseInfos", {"LanguageTextBaseInfoList": [
    {"TextId": tid, "CNText": cn, "ENText": en} for tid, (cn, en) in sorted(TEXTS.items())]})
print("wrote %d texts, %d rooms into %s" % (len(TEXTS), len(house_rows), OUT))
