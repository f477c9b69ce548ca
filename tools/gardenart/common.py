"""Template helpers shared by the garden and customer windows: the view component, panels, ribbons, the
close button and the coloured buttons, in the look of the game's other windows (the shared panel, ribbon and
button pictures under Textures/UI)."""
from artkit.artkit import button, image, rt, stretch, text, ui  # noqa: F401

OUTLINE = "#3a1c0c"
CREAM = "#fff3dc"
BROWN = "#7a5a3a"
UI = "Textures/UI/"


def view_comp(kind, scene, layer, anim="UIAT_Center", anim_go=None):
    c = {"type": kind, "UISceneType": scene, "UIContainer": "UICT_Center", "UILayer": layer, "UIAnim": anim}
    if anim_go:
        c["UIAnimGo"] = anim_go
    return c


def fit(size, color=OUTLINE, align="MiddleCenter", bold=True, **extra):
    """A label that shrinks its text to fit (the longer of the two languages)."""
    c = text(size, color, align, resizeTextForBestFit=True, resizeTextMinSize=max(14, size // 2),
             resizeTextMaxSize=size, **extra)
    if bold:
        c["fontStyle"] = "Bold"
    return c


def mask(name="Mask", colour="#00000099"):
    return ui(name, stretch(), comps=[image(color=colour, raycast=True)])


def panel(name, size, pos=(0, 0), children=None):
    return ui(name, rt(size, pos), comps=[image(UI + "ui_panel", imageType="Sliced", raycast=True)], children=children)


def ribbon(name, y, width=640, text_name="Text"):
    return ui(name, rt((width, 130), (0, y)), comps=[image(UI + "ui_ribbon", imageType="Sliced")],
              children=[ui(text_name, rt((width - 90, 100), (0, 8)), comps=[fit(50, "#ffffff")])])


def close_button(name, pos):
    return ui(name, rt((110, 110), pos), comps=[image(UI + "ui_btn_close", raycast=True), button()])


def coloured_button(name, size, pos, colour, children=None, active=None):
    """A button whose colour says what it does: green buys or confirms, yellow rewards, grey is unavailable."""
    return ui(name, rt(size, pos), comps=[image(UI + "ui_btn_" + colour, imageType="Sliced", raycast=True), button()],
              children=children, active=active)


def label(name, size, pos, font, colour=OUTLINE, align="MiddleCenter", bold=True, **extra):
    return ui(name, rt(size, pos), comps=[fit(font, colour, align, bold, **extra)])


def picture(name, size, pos, sprite, raycast=False, active=None, children=None, **extra):
    return ui(name, rt(size, pos), comps=[image(sprite, raycast=raycast, **extra)], active=active, children=children)
