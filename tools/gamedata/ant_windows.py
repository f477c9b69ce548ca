"""The ant windows' share of the tables make_gamedata.py writes: the high-level ants of the merge window's
shop row, the pictures of the ant props, the windows' own labels and the merge tutorial's steps.

make_gamedata.py imports this module and calls each part where its table is written.
"""

# The ants the merge window's shop row sells for diamonds: props 34 to 37, a prop's level being its id
# modulo 10 (the rows as make_gamedata.PROPS lists them: id, type, level, num type, used at once, names,
# description, price in diamonds).
SHOP_ANTS = [
    (34, 3, 4, 2, True, "4级蚂蚁", "Level 4 ant", ("一只4级蚂蚁", "One level 4 ant"), 60),
    (35, 3, 5, 2, True, "5级蚂蚁", "Level 5 ant", ("一只5级蚂蚁", "One level 5 ant"), 150),
    (36, 3, 6, 2, True, "6级蚂蚁", "Level 6 ant", ("一只6级蚂蚁", "One level 6 ant"), 350),
    (37, 3, 7, 2, True, "7级蚂蚁", "Level 7 ant", ("一只7级蚂蚁", "One level 7 ant"), 800),
]

ANT_ICONS = "Textures/UI/AntIcon"
NORMAL_ANT_PROP = 3


def dress_ant_props(prop_rows):
    """A normal-ant prop shows the portrait of its ant's level; the level is also the picture's name, which the
    merge window's shop row prints as the level."""
    for row in prop_rows:
        if row["PropType"] == NORMAL_ANT_PROP:
            row["IconPath"] = ANT_ICONS
            row["IconName"] = str(row["PropParam"])


# The windows' own labels (the ids of windows/ants/AntWindowTexts.h) and the merge tutorial's tips.
TEXTS = {
    23100: ("合成", "Merge"),
    23101: ("商店", "Shop"),
    23102: ("太棒了", "Great!"),
    23103: ("选三只同级的蚂蚁来合成", "Pick three ants of one level"),
    23104: ("总数：{0}", "Total:{0}"),
    23105: ("新", "New"),
    23106: ("蚂蚁图鉴", "Ant kinds"),
    23107: ("蚂蚁位", "Ant place"),
    23108: ("购买蚂蚁", "Buy an ant"),
    23109: ("暂时无法解锁", "Not available yet"),
    9: ("三只同级的蚂蚁可以合成一只更强的蚂蚁！", "Three ants of one level merge into one stronger ant!"),
    23180: ("点击合成，打开合成窗口。", "Tap Merge to open the merge window."),
    23181: ("选一只蚂蚁……", "Choose an ant..."),
    23182: ("再选一只同级的……", "...one more of the same level..."),
    23183: ("……还有第三只！", "...and a third one!"),
    23184: ("点击合成！", "Now tap Merge!"),
    23185: ("一只更强的蚂蚁加入了蚁巢！", "A stronger ant joins your colony!"),
}


def add_texts(text):
    for tid, (cn, en) in sorted(TEXTS.items()):
        text(tid, cn, en)


MERGE_VIEW = "Center/MergeAntView(Clone)/"
# The tutorial's three ants: the main screen points these at the chosen ants' places when it starts the
# tutorial ("Grid/" + the ant's id + "/Icon"), for the run.
MERGE_GRID = MERGE_VIEW + "BG/Down/BG/Scroll/Grid/"


def merge_guides(guide, ui, main, click, delay, tip_up, tip_down, main_tab):
    """The merge tutorial: -152 (no dig under way) says what merging is and hands over to -151, which presses
    the main screen's merge button; in the window -153 to -155 choose the three ants, -156 merges them and
    -157 confirms the new ant once its properties have been shown."""
    placeholder = ui + MERGE_GRID + "0/Icon"
    ok = ui + MERGE_VIEW + "go_MerageAntPanel/Info/go_MerageAntGrid/btn_MerageAntOK"
    merge = ui + MERGE_VIEW + "BG/Top/Merge"
    return [
        guide(-152, 0, delay, (9,) + TEXTS[9], nxt=-151, tab=main_tab),
        guide(-151, 0, click, (23180,) + TEXTS[23180], main + "Merge", [main + "Merge"], nxt=-153, tab=main_tab),
        guide(-153, 0, click, (23181,) + TEXTS[23181], placeholder, [placeholder], nxt=-154, delay=1.0),
        guide(-154, 0, click, (23182,) + TEXTS[23182], placeholder, [placeholder], nxt=-155, delay=0.3),
        guide(-155, 0, click, (23183,) + TEXTS[23183], placeholder, [placeholder], nxt=-156, delay=0.3),
        guide(-156, 0, click, (23184,) + TEXTS[23184], merge, [merge], nxt=-157, dialog=tip_down, delay=0.3),
        # The merge plays for 3.5 s, the new ant's panel grows for 1 s and shows its properties one a second.
        guide(-157, 0, click, (23185,) + TEXTS[23185], ok, [ok], delay=7.0, dialog=tip_up),
    ]
