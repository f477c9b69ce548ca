"""The garden's and the customers' windows in the balancing data: their texts and the tutorial's garden
(74..77) and customer (81..83) steps. make_gamedata.py calls add() with its own names before it writes the
tutorial table; the texts land in the one text table with everything else."""

GUIDE_UI = "UIRoot/UIManager/Container/"
GARDEN_MENU = GUIDE_UI + "Center/GardenMenuView(Clone)/AnimGo/"
GARDEN = GUIDE_UI + "Center/GardenView(Clone)/Parent/"
CUSTOMERS = GUIDE_UI + "Center/CustomerView(Clone)/BG/Info/BG/go_CustomerPanel/Customer/Grid/"
MAIN_TAB_BUTTON = GUIDE_UI + "Bottom/MainMenuView(Clone)/Grid/Main"

# The windows' own texts (19700 up).
WINDOW_TEXTS = {
    19700: ("分店{0}", "Hotel {0}"),
    19701: ("花园商店", "Garden shop"),
    19702: ("装饰花园", "Decorate"),
    19703: ("回蚁巢", "Colony"),
    19704: ("买下这件装饰？", "Buy this decoration?"),
    19705: ("购买", "Buy"),
    19706: ("已售完", "Sold out"),
    19710: ("顾客升级", "Guest upgrade"),
    19711: ("满级", "MAX"),
}
# Shared ids whose wording must suit the garden's and the customers' windows too (written before the
# game's defaults, which only fill in what is not written yet): 2310 labels the customers' upgrade
# buttons as well as the room upgrade window; 2701 is the garden's confirmation before the purchase.
SHARED_TEXTS = {
    2310: ("升级", "Upgrade"),
    2701: ("买下它，花园更美，小吃摊收入更多", "Buy it: a nicer garden and more snack-stand income"),
}


def add(g):
    text, guide, guides = g["text"], g["guide"], g["GUIDES"]
    for tid, (cn, en) in list(WINDOW_TEXTS.items()) + list(SHARED_TEXTS.items()):
        text(tid, cn, en)
    G_CLICK, G_DELAY, TIP_UP, TIP_DOWN, MAIN_TAB = g["G_CLICK"], g["G_DELAY"], g["TIP_UP"], g["TIP_DOWN"], g["MAIN_TAB"]
    main = g["GUIDE_MAIN"]
    guides.extend([
        # 71 Garden, the menu's part: the garden menu has shown (after the letterbox's tap, or the garden
        # tab). The catalogue opens on the mushroom house, the cheapest piece; its confirmation buys it, and
        # once the garden has shown the new piece (about 2 s) the Main tab leads on to the guests.
        guide(74, 71, G_CLICK, (19830, "点这里打开花园商店。", "Tap here to open the garden shop."),
              GARDEN_MENU + "Btn_OpenBuy", [GARDEN_MENU + "Btn_OpenBuy"], nxt=75, delay=1.0),
        guide(75, 71, G_CLICK, (19831, "选一件装饰：先买一座蘑菇屋吧。", "Pick a decoration: start with a mushroom house."),
              GARDEN + "BG/Scroll/Grid/House/TypeItemGrid/1", [GARDEN + "BG/Scroll/Grid/House/TypeItemGrid/1"], nxt=76,
              dialog=TIP_DOWN),
        guide(76, 71, G_CLICK, (19832, "花园的装饰会让小吃摊赚得更多，点击购买。", "Garden decorations make the snack stands earn more: tap Buy."),
              GARDEN + "BuyItemSuccPanel/BG/Btn_Ok", [GARDEN + "BuyItemSuccPanel/BG/Btn_Ok"], nxt=77, delay=0.8),
        guide(77, 71, G_CLICK, (19833, "蘑菇屋建好了！回到蚁巢看看你的顾客。", "Your mushroom house is up! Back to the colony to meet your guests."),
              MAIN_TAB_BUTTON, [MAIN_TAB_BUTTON], nxt=81, end=81, delay=3.0),
        # 81 CustomerUpgrade: the Main tab was tapped in the garden (or 77 ends); a restart begins at 82. The
        # customers window scrolls to the first guest and asks for 83 itself.
        guide(81, 81, G_DELAY, (10, "顾客升级后小费更多，还会让小吃摊赚得更多。", "Upgraded guests tip more and buy more snacks."),
              nxt=82, tab=MAIN_TAB),
        guide(82, 81, G_CLICK, (19834, "点这里看看你的顾客。", "Tap here to see your guests."),
              main + "Animal", [main + "Animal"], nxt=83, tab=MAIN_TAB),
        guide(83, 81, G_CLICK, (19835, "点击升级，让小兔更满意！", "Tap Upgrade to make the Bunny happier!"),
              CUSTOMERS + "1/Button", [CUSTOMERS + "1/Button"], end=91, delay=1.0),
    ])
