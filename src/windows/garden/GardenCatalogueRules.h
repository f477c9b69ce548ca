#pragma once
// The garden catalogue's rules without its view: the state of an item's card, the item the list
// scrolls to (the cheapest gold item on sale), where the grid stands for an item, the press on a
// card, the paid purchase and the stage gift every 30 steps bought on a map.
#include <vector>

#include "windows/garden/ItemShowState.h"

namespace Nq::Game::Data {
class UserGardenInfo;
class UserGardenItemInfo;
class UserMapInfos;
class UserResInfo;
class UserInfo;
}  // namespace Nq::Game::Data

class GardenCatalogueRules {
public:
    using UserGardenInfo = Nq::Game::Data::UserGardenInfo;
    using UserGardenItemInfo = Nq::Game::Data::UserGardenItemInfo;

    // Cards per row of a type block, the height of a row, and the visible height of the list.
    static constexpr int kColumns = 3;
    static constexpr float kRowHeight = 388.0f;
    static constexpr float kVisibleHeight = 1293.7f;
    // Units per second of the scroll to the focus item.
    static constexpr float kScrollSpeed = 1000.0f;
    // Steps bought on a map per stage gift, and the gift they grant.
    static constexpr int kStepsPerGift = 30;
    static constexpr int kGardenGiftId = 7;

    // SellOut once bought out; else CanBuy or UnCanUnlock while its branch is open, else
    // UnCanBuy. The records default to the live ones.
    static ItemShowState State(const UserGardenItemInfo& item, const UserGardenInfo* garden = nullptr,
                               const Nq::Game::Data::UserMapInfos* maps = nullptr);

    // The focus item: among the gold items on sale (branch open, earlier steps bought, not sold
    // out) the cheapest, the earlier in the list on a tie; none without a garden or items.
    static UserGardenItemInfo* FocusItem(const UserGardenInfo* garden,
                                         const Nq::Game::Data::UserMapInfos* maps = nullptr);

    // The grid's position for the item at `index` of its type's cards (-1: not among them), with
    // the heights of the blocks before its type and the grid's height. One row of margin stands
    // above the item's row; the position is never below 0, also in a grid shorter than the list.
    static float GridPosition(float blocksBefore, int index, float gridHeight);
    // Seconds of the scroll from one position to another.
    static float ScrollSeconds(float from, float to);

    enum class Press { OpenPanel, ShortGold, ShortDiamond, Nothing };
    // A press on a card on sale: whether the confirmation may open (the currency suffices; equal
    // is enough) or which shortage to tell; Nothing for a sold-out item or another currency.
    static Press PressItem(const UserGardenItemInfo& item, const Nq::Game::Data::UserResInfo& res);

    enum class Buy { Bought, Short, Nothing };
    // Pays the item's price (stamping the currencies and telling the counters), adds its step to
    // the bought steps, moves it to its next step and stamps the garden. Short and Nothing change
    // nothing.
    static Buy Purchase(UserGardenInfo& garden, UserGardenItemInfo& item);
    // Moves the item past the step just bought: records the step, raises the count and takes the
    // next step's price. False (nothing changed) when the item is sold out or its rows are missing.
    static bool Advance(UserGardenInfo& garden, UserGardenItemInfo& item);

    // The stage gifts the map's bought steps have earned (one per 30).
    static int GiftsEarned(const UserGardenInfo& garden);
    // Whether a new stage gift is due; if so the player's count is raised to it (not stored).
    static bool TakeGiftDue(Nq::Game::Data::UserInfo& user, const UserGardenInfo& garden);
};
