"""The labels of the prop and shop windows (the backpack, the use-prop and props received windows, the shop
page, the gift pack and stage gift windows), ids 19720 up. make_gamedata.py adds them with add(text)."""

TEXTS = {
    # the prop windows (windows/props/PropTexts.h)
    19720: ("背包", "Backpack"),
    19721: ("商店", "Shop"),
    19722: ("使用", "Use"),
    19723: ("道具使用失败", "Item use failed"),
    19724: ("获得道具", "You got"),
    19725: ("好的", "OK"),
    # the shop windows (windows/shop/ShopTexts.h)
    19740: ("每日钻石", "Daily diamonds"),
    19741: ("免费", "Free"),
    19742: ("看广告", "Watch"),
    19743: ("刷新倒计时\r\n{0}", "Refresh in\r\n{0}"),
    19744: ("今日剩余：", "Left today:"),
    19745: ("明天再来", "Back tomorrow"),
    19746: ("礼包", "Gift packs"),
    19747: ("新手礼包", "Starter Package"),
    19748: ("进阶礼包", "Advance Package"),
    19749: ("分钟", "min"),
    19750: ("每日礼包", "Daily gifts"),
    19751: ("阶段礼包", "Stage gift"),
    19752: ("金币", "Gold"),
    19753: ("自动收租", "Auto collect"),
    19754: ("双倍收入", "Double income"),
    19755: ("自动清洁", "Auto clean"),
    19756: ("已领取", "Taken"),
}


def add(text):
    for tid, (cn, en) in TEXTS.items():
        text(tid, cn, en)
