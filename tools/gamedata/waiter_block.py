"""The waiter-ant windows' texts and the waiter tutorial's steps, for make_gamedata.py.

add(g) is called with make_gamedata's globals before the tutorial table is written: it writes the
texts through g["text"] (ahead of the placeholder wording the table fills in later) and appends the
steps to g["GUIDES"].
"""

# The wording of the ids the waiter windows name.
WAITER_TEXTS = {
    2231: ("工作 {0}秒（下一级 +{1}秒）", "Works {0} s (next level +{1} s)"),
    2232: ("工作 {0}秒（已满级）", "Works {0} s (top level)"),
    2233: ("休息 {0}秒（下一级 -{1}秒）", "Rests {0} s (next level -{1} s)"),
    2234: ("休息 {0}秒（已满级）", "Rests {0} s (top level)"),
    2235: ("用技能书训练服务蚁：工作更久，休息更短", "Skill books train waiter ants: longer work, shorter rests"),
    2236: ("服务蚁", "Waiter ants"),
    2237: ("奖章不足，尚未解锁", "Locked: not enough medals yet"),
    2238: ("每挖{0}块石头得到技能书", "Every {0} stones dug bring skill books"),
    2239: ("兑换技能书", "Buy skill books"),
    2240: ("用钻石兑换技能书，训练服务蚁", "Trade diamonds for skill books to train your waiters"),
    2241: ("提前解锁", "Unlock now"),
    2801: ("新的服务蚁！", "A new waiter ant!"),
    # (windows/ants/WaiterTexts.h)
    22450: ("训练", "Train"),
    22451: ("全部", "All"),
    22452: ("×{0}", "x{0}"),
    22453: ("敬请期待", "Coming soon"),
    22454: ("好的", "OK"),
    22455: ("{0}级", "Lv.{0}"),
}

# The waiter tutorial: the waiter window asks for -202 when it presents the first new waiter while
# the main tutorial runs (the card's unlock animation lasts 2 s, so the step waits for it); -203
# follows on the Train button, the window having given the branch its first books.
WAITER_VIEW = "Center/AntWaiterView(Clone)/BG/TrainPanel/"


def add(g):
    text, guide, ui = g["text"], g["guide"], g["GUIDE_UI"]
    for tid, (cn, en) in WAITER_TEXTS.items():
        text(tid, cn, en)
    card = ui + WAITER_VIEW + "AntWaiterItems/0/Content"
    train = ui + WAITER_VIEW + "Btn_Train"
    g["GUIDES"] += [
        guide(-202, 0, g["G_CLICK"], (22460, "你的新服务蚁来了！点一下，看看它会做什么。",
                                      "Your new waiter ant is here! Tap it to see what it does."),
              card, [card], nxt=-203, delay=2.5),
        guide(-203, 0, g["G_CLICK"], (22461, "用技能书训练它：工作更久，休息更短。点击训练！",
                                      "Skill books train it to work longer and rest less. Tap Train!"),
              train, [train], dialog=g["TIP_UP"]),
    ]
