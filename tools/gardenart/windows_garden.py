"""The garden's windows: the garden menu, the garden catalogue with its confirmation panel, the type block and
the item card with its four faces."""
from artkit.artkit import button, image, rt, stretch, ui

from common import (CREAM, OUTLINE, UI, close_button, coloured_button, fit, label, mask, panel, picture, ribbon,
                    view_comp)

# The catalogue's list: three cards of 260 x 360 a row, 388 units a row, 1293.7 units in view.
CARD = (260, 360)
CARD_SPACING = (36, 28)
LIST_WIDTH = 900
LIST_VIEW = 1293.7
TITLE_HEIGHT = 110


def garden_menu_view():
    """Two round buttons at the lower right, above the bottom menu: the catalogue and the way back."""
    def round_button(name, y, sprite, colour):
        return ui(name, rt((190, 190), (-120, y), (1, 0), (1, 0)), comps=[image(UI + sprite, raycast=True), button()],
                  children=[picture("TextBG", (230, 62), (0, -112), UI + "gdn_label", imageType="Sliced"),
                            ui("Text", rt((210, 56), (0, -112)), comps=[fit(36, "#ffffff")])])
    anim = ui("AnimGo", stretch(), children=[
        round_button("Btn_OpenBuy", 560, "gdn_menu_buy", "green"),
        round_button("Btn_BackMain", 320, "gdn_menu_back", "yellow"),
    ])
    return ui("GardenMenuView", stretch(), comps=[view_comp("GardenMenuView", "Garden", "UILT_Function", "UIAT_Right",
                                                            "AnimGo")], children=[anim])


def confirm_panel():
    box = panel("BG", (760, 860), (0, 0), children=[
        ribbon("Title", 400, 560),
        close_button("Btn_Close", (334, 400)),
        ui("Content", rt((700, 440), (0, 120)), children=[
            picture("Shine", (420, 420), (0, 40), UI + "gdn_shine"),
            picture("Img_ItemIcon", (300, 300), (0, 40), None, preserveAspect=True),
            label("Txt_ItemName", (640, 70), (0, -170), 46),
        ]),
        ui("DescInfo", rt((700, 150), (0, -170)), children=[
            label("Txt_Tip", (660, 60), (0, 36), 36, "#8a5a2e", bold=False),
            picture("EarnBG", (660, 64), (0, -36), UI + "gdn_earn_pill", imageType="Sliced"),
            label("Txt_AddEarn", (620, 60), (0, -36), 38, "#2e7d32"),
        ]),
        coloured_button("Btn_Ok", (320, 120), (0, -340), "green", children=[
            label("Text", (280, 90), (0, 4), 44, "#ffffff")]),
    ])
    return ui("BuyItemSuccPanel", stretch(), active=False, children=[mask("Mask", "#00000088"), box])


def garden_view():
    grid = ui("Grid", rt((LIST_WIDTH, 0), (0, 0), (0.5, 1), (0.5, 1), (0.5, 1)),
              comps=[{"type": "VerticalLayoutGroup", "spacing": 0, "childAlignment": "UpperCenter",
                      "childControlWidth": False, "childControlHeight": False, "childForceExpandWidth": False,
                      "childForceExpandHeight": False, "padding": [0, 0, 0, 0]},
                     {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}])
    scroll = ui("Scroll", rt((920, LIST_VIEW), (0, -50)),
                comps=[image(color="#ffffff00", raycast=True), {"type": "Mask", "showMaskGraphic": False},
                       {"type": "ScrollRect", "content": "Grid", "horizontal": False, "vertical": True,
                        "movementType": "Elastic"}],
                children=[grid])
    bg = panel("BG", (980, 1560), (0, -20), children=[
        ribbon("Title", 730),
        close_button("Btn_Exit", (438, 730)),
        picture("Leaves", (940, 90), (0, -744), UI + "gdn_leaves"),
        scroll,
    ])
    parent = ui("Parent", stretch(), children=[mask(), bg, confirm_panel()])
    # On the over-view layer: leaving the garden by a tab closes it with the garden's other views.
    return ui("GardenView", stretch(), comps=[view_comp("GardenView", "Garden", "UILT_OverView", "UIAT_Center",
                                                       "Parent/BG")], children=[parent])


def garden_type_item():
    """One block: the type's title bar with its icon, then its cards three a row."""
    title = ui("TypeTitle", rt((860, 96), (0, -8), (0.5, 1), (0.5, 1), (0.5, 1)),
               comps=[image(UI + "gdn_type_bar", imageType="Sliced")], children=[
                   picture("Img_TypeIcon", (84, 84), (-370, 2), None, preserveAspect=True),
                   label("Txt_ItemType", (680, 70), (30, 2), 40, "#ffffff", "MiddleLeft"),
               ])
    grid = ui("TypeItemGrid", rt((3 * CARD[0] + 2 * CARD_SPACING[0], 0), (0, -TITLE_HEIGHT), (0.5, 1), (0.5, 1),
                                 (0.5, 1)),
              comps=[{"type": "GridLayoutGroup", "cellSize": list(CARD), "spacing": list(CARD_SPACING),
                      "constraint": "FixedColumnCount", "constraintCount": 3, "childAlignment": "UpperLeft",
                      "padding": [0, 0, 0, 0]}])
    return ui("GardenTypeItem", rt((LIST_WIDTH, TITLE_HEIGHT + 388)), children=[title, grid])


def card_face(name, background, extra, price=None):
    """One face of a card: its background, the item's name, picture and count, then the face's own line."""
    children = [
        picture("Face", CARD, (0, 0), UI + background, imageType="Sliced"),
        label("Txt_ItemName", (236, 48), (0, 146), 32),
        ui("Content", rt((240, 240), (0, 16)), children=[
            picture("Img_ItemIcon", (190, 190), (0, 16), None, preserveAspect=True),
            picture("NumBG", (110, 44), (0, -100), UI + "gdn_count", imageType="Sliced"),
            label("Txt_Num", (100, 40), (0, -100), 28, "#ffffff"),
        ]),
    ]
    if price is not None:
        children.append(price)
    children += extra
    return ui(name, stretch(), active=False, children=children)


def res_icons(kind):
    """The gold and diamond icons of a price line; the sale face's icons are selectables that grey out."""
    comps = (lambda s: [image(UI + s, preserveAspect=True), {"type": "Button"}]) if kind == "Select" else (
        lambda s: [image(UI + s, preserveAspect=True)])
    prefix = "Select_" if kind == "Select" else "Img_"
    return ui("ResIcon", rt((52, 52), (-72, 2)), children=[
        ui(prefix + "GoldIcon", rt((52, 52)), comps=comps("icon_gold")),
        ui(prefix + "DiamondIcon", rt((52, 52)), comps=comps("icon_diamond")),
    ])


def price_line(kind, sprite, text_name="Txt_Piece", with_icons=True, selectable=False, font_colour=CREAM):
    comps = [image(UI + sprite, imageType="Sliced")]
    if selectable:
        comps.append({"type": "Button"})
    children = [res_icons(kind)] if with_icons else []
    children.append(label(text_name, (150, 60) if with_icons else (210, 60), (24, 2) if with_icons else (0, 2), 32,
                          font_colour))
    return ui("DownBtn", rt((228, 72), (0, -140)), comps=comps, children=children)


def garden_item():
    """A card: the whole card is its button; one face shows at a time."""
    wait = card_face("UnCanUnlock", "gdn_card_wait", [picture("Lock", (70, 70), (92, 140), UI + "gdn_lock")],
                     price_line("Img", "gdn_price_grey", font_colour="#ffffff"))
    branch = card_face("UnCanBuy", "gdn_card_branch", [picture("Lock", (76, 76), (92, 140), UI + "gdn_branch_lock")],
                       price_line("Img", "gdn_price_grey", "Txt_Tip", with_icons=False, font_colour="#ffffff"))
    sale = card_face("CanBuy", "gdn_card", [], price_line("Select", "gdn_price", selectable=True))
    sold = card_face("SellOut", "gdn_card_done", [
        picture("Stamp", (200, 120), (0, -130), UI + "gdn_stamp", children=[
            label("Text", (170, 60), (0, 4), 32, "#ffffff")])])
    return ui("GardenItem", rt(CARD), comps=[image(color="#ffffff00", raycast=True), button(),
                                             {"type": "GardenItemView"}],
              children=[wait, branch, sale, sold])
