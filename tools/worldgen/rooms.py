"""The room control's object tree ("Prefab/Map/HouseCtrl") and the furnished rooms
("Prefab/HouseType/HouseType_{type}_{grade}").

The room control is placed on a room's centre. Its panels float in front of the stone (z -6); the
room-type model hangs under "HouseType" behind the walkers (z +1). Only engine components are on the
control's template; the control component itself is added by the map manager when it loads a room.
"""
from tpl import node, sprite, text

ROOM_W, ROOM_H = 7.0, 4.2
PANEL_Z = -6.0
WHITE, DARK = "#ffffff", "#3a1c0c"


def t(name, pos, **kw):
    return node(name, pos, [text(**kw)])


def house_ctrl():
    # Every panel starts hidden: the control shows the ones of the room's state.
    lock = node("LockInfo", None, None, [
        node("LockBg", (0, 0.2, 0), [sprite("Rooms/panel_lock_plate")]),
        node("UnlockTip", (0, -1.2, 0), [sprite("Rooms/panel_tip_bubble")], [
            t("Txt_UnlockTip", (0, 0, -0.05), fontsize=18, size=0.025)], active=False)], active=False)

    def skip(name, on_look, off_look, label):
        return node(name, (-1.15 if name == "AdSkip" else 1.15, 0, 0), [
            {"type": "BoxCollider", "size": [2.0, 0.9, 0.5]}], [
            node("Can" + label, None, [sprite(on_look)], [t("Txt_%sNum" % label, (0.25, 0, -0.05), fontsize=18,
                                                               size=0.025, color=WHITE)]),
            node("No" + label, None, [sprite(off_look)], [t("Txt_%sNum" % label, (0.25, 0, -0.05), fontsize=18,
                                                              size=0.025, color=WHITE)], active=False)],
            tag="SkipBuild")

    build = node("BuildInfo", None, None, [
        node("BuildPlate", (0, 0.9, 0.05), [sprite("Rooms/panel_build_plate")]),
        t("BuildRemainTime", (0, 0.9, 0), fontsize=24, size=0.025, color=WHITE),
        node("BuildSkip", (0, -0.6, 0), None, [
            skip("AdSkip", "Rooms/panel_skip_ad", "Rooms/panel_skip_ad_off", "Ad"),
            skip("DiamondSkip", "Rooms/panel_skip_diamond", "Rooms/panel_skip_diamond_off", "Diamond")])],
        active=False)
    # Coins drop inside the room, below its ceiling; the rent bar runs along the ceiling.
    rent = node("RentInfo", (0, 1.1, 0), None, [
        node("GoldNum", (0, 0.6, -0.2), None, [
            t("Txt_NormalRentGold", (0, 0.25, 0), fontsize=22, size=0.025, color="#ffd25e"),
            t("Txt_DoubleRentGold", (0, -0.25, 0), fontsize=22, size=0.025, color="#ffd25e")], active=False),
        node("RentTime", (0, 0.65, 0), [sprite("Rooms/panel_bar_back")], [
            node("Sp_Process", (0, 0, -0.05), [dict(sprite("Rooms/panel_bar_fill"), material={
                "name": "RentProcess", "floats": {"_Progress": 1}})])], active=False)], active=False)
    title = node("TitleInfo", (0, ROOM_H / 2 + 0.75, 0), [sprite("Rooms/panel_title_plate")], [
        node("HouseNoBg", (-1.9, 0.05, -0.05), [sprite("Rooms/panel_number_badge")], [
            t("Txt_HouseNo", (0, 0, -0.05), fontsize=20, size=0.025, color=WHITE)]),
        # Between the badge and the upgrade button (x -1.4 .. 1.4): the level ends at the right, the room control
        # centres the name in the rest and makes a long one smaller.
        t("Txt_HouseName", (-0.2, 0.22, -0.05), fontsize=18, size=0.025),
        t("Txt_HouseLevel", (1.4, 0.22, -0.05), fontsize=18, size=0.025, color="#c4622f", alignment="Right",
          anchor="MiddleRight"),
        node("Sp_CanUp", (2.05, 0.45, -0.1), [sprite("Rooms/panel_can_up")], active=False),
        node("UpgradeBtn", (1.9, 0.05, -0.08), [sprite("Rooms/panel_upgrade_button"),
                                                {"type": "BoxCollider", "size": [0.9, 0.9, 0.5]}], tag="HouseUpgrade"),
        node("DownInfo", (0, -0.25, -0.05), None, [
            t("Txt_HouseRentGold", (-0.5, 0, 0), fontsize=18, size=0.025, alignment="Right", anchor="MiddleRight"),
            t("Txt_HouseNextRentGold", (-0.4, 0, 0), fontsize=18, size=0.025, alignment="Left", anchor="MiddleLeft"),
            node("UpgradeBg", (0, 0, 0.02), [sprite("Rooms/panel_flow_strip")], active=False),
            node("Sp_RentUp", (1.3, 0, -0.02), [sprite("Rooms/panel_rent_up")], active=False)])], active=False)
    heaps = [node("Heap_%d" % i, (x, -ROOM_H / 2 + 0.35, -0.05), [sprite("Rooms/panel_dust_heap")], active=False)
             for i, x in ((1, -2.3), (2, -0.8), (3, 0.9), (4, 2.4))]
    dust = node("DustInfo", None, None, [node("DustIcon", (0, 0, 0.5), [
        sprite("Rooms/panel_dust_overlay", color=[1, 1, 1, 0])], heaps)])
    tip = node("TipInfo", (1.6, 0.6, -0.3), [sprite("Rooms/panel_hint")], active=False)
    info = node("HouseInfo", (0, 0, PANEL_Z), None, [lock, build, rent, title, dust, tip])
    house_type = node("HouseType", (0, 0, 1.0))
    return node("HouseCtrl", None, [{"type": "BoxCollider", "size": [ROOM_W, ROOM_H, 1], "center": [0, 0, 0.5]}],
                [info, house_type])


def house_type(kind, grade, customer_kinds):
    """A furnished room of one type and grade: the shell with its furniture under "House", the grade's
    finish, the props of the types that play a little scene, and the customers' seats under "AnimPos"."""
    shell = [node("Shell", None, [sprite("Rooms/room_%d" % kind)])]
    if grade > 0:
        shell.append(node("Finish", (0, 0, -0.05), [sprite("Rooms/finish_%d" % grade)]))
    floor = -ROOM_H / 2 + 0.9
    extra = []
    if kind == 5:
        shell += [node("polySurface125", (0, 0.95, -0.1), [sprite("Rooms/prop_cinema_picture")], active=False),
                  node("polySurface126", (-1.8, 0.6, -0.15), [sprite("Rooms/prop_cinema_beam")], active=False),
                  node("d_yanjing", (0.2, -0.4, -0.2), [sprite("Rooms/prop_glasses")], active=False)]
    elif kind == 6:
        shell += [node("Teapot", (0, -0.9, -0.1), None, [
            node("fangzi_asset:polySurface112", (0.2, 0.5, 0), [sprite("Rooms/prop_steam")], active=False),
            node("fangzi_asset:polySurface113", (0.6, 0.6, 0), [sprite("Rooms/prop_steam")], active=False)])]
    elif kind == 7:
        extra.append(node("PaoPao", (-0.3, -0.6, -0.2), [
            {"type": "Animation", "clip": "PaoPao", "playAutomatically": False,
             "clips": [{"name": "PaoPao", "length": 2.0, "wrapMode": "Loop"}]}, sprite("Rooms/prop_bubbles")]))
    elif kind == 8:
        extra.append(node("AntPos", None, None, [node("Pos_%d" % (i + 1), (-1.8 + 3.6 * (i % 2), floor + 0.6, -0.3))
                                                  for i in range(customer_kinds)]))
        extra.append(node("AnmoAnt", None, None, [node("MasseurAnt", (-0.067, 0.775, 0.182), [
            {"type": "Animation", "clip": "Idle", "clips": [{"name": "Idle", "length": 1.0, "wrapMode": "Loop"},
                                                            {"name": "Anmo", "length": 0.8, "wrapMode": "Loop"}]},
            sprite("Rooms/prop_masseur")])]))
    elif kind == 14:
        shell.insert(0, node("Bag", (2.2, 0.3, -0.1), [
            {"type": "Animation", "clip": "Quanji", "playAutomatically": False,
             "clips": [{"name": "Quanji", "length": 1.2, "wrapMode": "Loop"}]}, sprite("Rooms/prop_punch_bag")]))
    if kind < 5:
        seats = node("AnimPos", (0.4, floor, -0.5))
    else:
        # One seat per customer kind, in the order of the kinds' ids.
        seats = node("AnimPos", None, None, [
            node("Seat_%d" % (i + 1), (-2.4 + 4.8 * i / max(1, customer_kinds - 1), floor, -0.5))
            for i in range(customer_kinds)])
    return node("HouseType_%d_%d" % (kind, grade), None, None, [node("House", None, None, shell), seats] + extra)
