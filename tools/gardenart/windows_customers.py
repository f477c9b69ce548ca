"""The customers' windows: the customers list with its row template, the customer upgrade window and the new
customer window."""
from artkit.artkit import image, rt, stretch, ui

from common import (BROWN, OUTLINE, UI, close_button, coloured_button, fit, label, mask, panel, picture, ribbon,
                    view_comp)

ROW = (900, 250)
LIST_VIEW = (920, 1330)

# The row's pictures by state, as the row component reads them.
ROW_SPRITES = {
    "sprite_BGLight": UI + "cus_row", "sprite_BGDark": UI + "cus_row_dark", "sprite_TopLight": UI + "cus_plate",
    "sprite_TopDark": UI + "cus_plate_dark", "sprite_Unlock": UI + "cus_unlock", "sprite_Lock": UI + "cus_lock",
    "sprite_LockSelect": UI + "cus_select_lock", "sprite_Select": UI + "cus_select",
}


def row_button():
    """The row's one button: four faces, one shown at a time, over a press area."""
    def face(name, colour, icon=None):
        children = []
        if icon:
            children.append(picture("Icon", (54, 54), (-78, 2), UI + icon, preserveAspect=True))
        children.append(label("Value", (140 if icon else 200, 70), (32 if icon else 0, 4), 34,
                              OUTLINE if colour == "yellow" else "#ffffff"))
        return ui(name, stretch(), comps=[image(UI + "ui_btn_" + colour, imageType="Sliced")], active=False,
                  children=children)
    return ui("Button", rt((240, 112), (310, -20)), comps=[image(color="#ffffff00", raycast=True), {"type": "NQButton"}],
              children=[face("DiamondLock", "yellow", "icon_diamond"), face("Upgrade", "green"),
                        face("UnUpgrade", "grey"), face("Lock", "grey", "cus_lock")])


def customer_row():
    comp = {"type": "CustomerViewItem"}
    comp.update(ROW_SPRITES)
    return ui("Item", rt(ROW), comps=[comp], active=False, children=[
        picture("BG", ROW, (0, 0), UI + "cus_row", imageType="Sliced"),
        picture("Top", (220, 220), (-322, 0), UI + "cus_plate"),
        ui("Icon", rt((180, 180), (-322, 8)), children=[picture("Icon", (180, 180), (0, 0), None, preserveAspect=True)]),
        ui("Level", rt((120, 54), (-322, -92)), comps=[image(UI + "cus_level", imageType="Sliced")], children=[
            label("Text", (110, 50), (0, 2), 32, "#ffffff")]),
        picture("Select", (64, 64), (-414, 86), UI + "cus_select"),
        label("Name", (390, 56), (-8, 76), 40, "#ab4444", "MiddleLeft"),
        label("Introduction", (390, 70), (-8, 18), 26, "#5e474a", "UpperLeft", bold=False),
        ui("UnlockText", rt((350, 56), (12, -64)), comps=[fit(28, BROWN, "MiddleLeft", bold=False)], children=[
            picture("Unlock", (44, 44), (-202, 0), UI + "cus_lock")]),
        ui("AdditionText", rt((350, 56), (12, -64)), comps=[fit(28, "#8a5a00", "MiddleLeft")], children=[
            picture("Addition", (48, 48), (-204, 0), UI + "cus_wealthy")]),
        picture("New", (84, 84), (-232, 92), UI + "cus_new", active=False),
        row_button(),
    ])


def customer_view():
    grid = ui("Grid", rt((ROW[0], 0), (0, 0), (0.5, 1), (0.5, 1), (0.5, 1)),
              comps=[{"type": "VerticalLayoutGroup", "spacing": 18, "childAlignment": "UpperCenter",
                      "childControlWidth": False, "childControlHeight": False, "childForceExpandWidth": False,
                      "childForceExpandHeight": False, "padding": [0, 0, 8, 8]},
                     {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}],
              children=[customer_row()])
    scroll = ui("Customer", rt(LIST_VIEW, (0, 0)),
                comps=[image(color="#ffffff00", raycast=True), {"type": "Mask", "showMaskGraphic": False},
                       {"type": "ScrollRect", "content": "Grid", "horizontal": False, "vertical": True,
                        "movementType": "Elastic"}],
                children=[grid])
    bg = panel("BG", (980, 1560), (0, 0), children=[
        ribbon("Title", 730),
        close_button("Exit", (438, 730)),
        ui("go_CustomerPanel", rt(LIST_VIEW, (0, -40)), children=[scroll]),
    ])
    info = ui("Info", rt((980, 1560), (0, -20)), children=[bg])
    root_bg = ui("BG", stretch(), comps=[image(color="#00000099", raycast=True)], children=[info])
    return ui("CustomerView", stretch(), comps=[view_comp("CustomerView", "Main", "UILT_DialogView", "UIAT_Center",
                                                         "BG/Info")], children=[root_bg])


def stat_row(name, y, icon):
    return ui(name, rt((820, 150), (0, y)), comps=[image(UI + "cus_stat_row", imageType="Sliced")], children=[
        picture("Icon", (96, 96), (-340, 0), UI + icon, preserveAspect=True),
        label("Describe", (300, 60), (-120, 0), 36, BROWN, "MiddleLeft"),
        label("Text", (340, 70), (210, 0), 40, "#2e7d32", "MiddleRight"),
    ])


def upgrade_view():
    top = ui("TopPanel", rt((820, 360), (0, 290)), children=[
        ui("IconBG", rt((240, 240), (-278, 40)), comps=[image(UI + "cus_plate")], children=[
            picture("Icon", (200, 200), (0, 6), None, preserveAspect=True)]),
        ui("LevelBG", rt((130, 60), (-278, -112)), comps=[image(UI + "cus_level", imageType="Sliced")], children=[
            label("Text", (120, 56), (0, 2), 34, "#ffffff")]),
        label("Name", (460, 70), (120, 110), 46, "#ab4444", "MiddleLeft"),
        ui("Level", rt((200, 56), (40, 36)), children=[
            picture("Star", (48, 48), (-76, 0), UI + "cus_select"),
            label("Text", (140, 56), (26, 0), 38, OUTLINE, "MiddleLeft")]),
        ui("LoadingBG", rt((460, 56), (120, -50)), comps=[image(UI + "win_bar_bg", imageType="Sliced")], children=[
            picture("Loading", (460, 56), (0, 0), UI + "cus_bar_fill", imageType="Filled", fillMethod="Horizontal",
                    fillOrigin=0, fillAmount=0),
            label("Text", (440, 50), (0, 2), 30, "#ffffff")]),
    ])
    middle = ui("MiddlePanel", rt((820, 340), (0, -50)), children=[
        stat_row("TipGiven", 84, "cus_tip"), stat_row("SnackStack", -84, "cus_snack")])

    def price_button(name, colour, active=None):
        return coloured_button(name, (380, 130), (0, 0), colour, active=active, children=[
            picture("Gold", (64, 64), (-120, 4), UI + "icon_gold", preserveAspect=True),
            label("Text", (240, 90), (40, 4), 44, "#ffffff")])
    bottom = ui("BottomPanel", rt((820, 180), (0, -380)), children=[price_button("Upgrade", "green"),
                                                                    price_button("NotUpgrade", "grey", False)])
    bg = panel("BG", (900, 1180), (0, 0), children=[
        ribbon("Title", 540, 600), close_button("Exit", (396, 540)),
        ui("Panel", stretch(), children=[top, middle, bottom]),
    ])
    return ui("CustomUpgradeView", stretch(), comps=[view_comp("CustomUpgradeView", "Main", "UILT_ComDialogView",
                                                              "UIAT_Center", "BG")], children=[mask(), bg])


def unlock_animal_view():
    bg = panel("BG", (860, 1040), (0, 0), children=[
        ribbon("Title", 470, 600), close_button("Exit", (378, 470)),
        picture("Burst", (560, 560), (0, 170), UI + "cus_burst"),
        ui("Icon", rt((300, 300), (0, 170)), comps=[image(UI + "cus_plate")], children=[
            picture("Image", (250, 250), (0, 8), None, preserveAspect=True)]),
        label("Name", (700, 80), (0, -40), 52, "#ab4444"),
        label("Introduction", (720, 110), (0, -140), 32, BROWN, bold=False),
        label("Addition", (720, 60), (0, -230), 30, BROWN, bold=False),
        coloured_button("OK", (320, 120), (0, -380), "green", children=[label("Text", (280, 90), (0, 4), 44, "#ffffff")]),
    ])
    return ui("UnlockAnimalView", stretch(), comps=[view_comp("UnlockAnimalView", "Main", "UILT_DialogView",
                                                             "UIAT_Center", "BG")], children=[mask(), bg])
