#pragma once
// The rules of the merge ants window and of the windows it opens, on the save records alone:
// merging three owned normal ants of one level below the top level into one of the next level,
// the grid's order, buying the next ant place and high-level ants for diamonds, the black ants
// offered after a super-ant visit, and the one-time merge reward. Every refusal leaves the
// records as they were.
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Nq::Game::Data {
class NormalAntInfo;
class UserAntInfos;
class UserInfo;
}  // namespace Nq::Game::Data

class MergeAntRules {
public:
    using NormalAntInfoPtr = std::shared_ptr<Nq::Game::Data::NormalAntInfo>;

    static constexpr int kMergeCount = 3;
    // Ants of this level cannot be merged further.
    static constexpr int kTopLevel = 7;
    // The tutorial's mark that the merge reward was given.
    static constexpr int kRewardMark = -156;
    // The high-level ants of the window's shop row, props whose id modulo 10 is the level.
    static constexpr int kShopAntProps[] = {34, 35, 36, 37};
    static constexpr int kBlackAntProp = 52;
    static constexpr int kBlackAntCount = 5;

    // The level the selected ants would merge from: exactly three distinct ids of owned normal
    // ants of one level below the top; none otherwise.
    static std::optional<int> SelectionLevel(const Nq::Game::Data::UserAntInfos& ants,
                                             const std::vector<std::string>& uids);
    // Replaces the three ants by one of the next level, new now, for the branch; the new ant,
    // or none when the selection is refused (nothing changed then).
    static NormalAntInfoPtr Merge(Nq::Game::Data::UserAntInfos& ants, const std::vector<std::string>& uids,
                                  int branchId);
    // Newest first, then the highest level first.
    static void SortForGrid(std::vector<NormalAntInfoPtr>& list);
    // Every owned ant stops counting as new; whether any did.
    static bool ClearNewMarks(Nq::Game::Data::UserAntInfos& ants);

    // --- ant places ---
    // The places that hold or may hold ants: the opened places and those props added.
    static int OpenPlaces(const Nq::Game::Data::UserAntInfos& ants);
    // The index of the first locked place, the one that can be bought.
    static int FirstLockedPlace(const Nq::Game::Data::UserAntInfos& ants) { return OpenPlaces(ants); }
    // The diamond price of the place at `index` from the player's price table; none for a place
    // the table has no entry for.
    static std::optional<int> PlacePrice(const Nq::Game::Data::UserInfo& user, int index, int initHaveAntNum);
    enum class Unlock { Done, NotFirst, NoPrice, AllOpen, Short };
    // Buys the place at `index` for diamonds: only the first locked place, while the grid has
    // a locked place, at its table price. Done: the diamonds are taken (-3005 posted) and the
    // map has one more place.
    static Unlock UnlockPlace(Nq::Game::Data::UserInfo& user, Nq::Game::Data::UserAntInfos& ants, int index,
                              int initHaveAntNum, int maxHaveAntNum);

    // --- purchases for diamonds ---
    enum class Purchase { Done, NoRow, Full, Short, Refused };
    // One high-level ant (a shop prop) for the prop's price: a free place and the diamonds are
    // checked first, the ant is given, and only then are the diamonds taken.
    static Purchase BuyShopAnt(int propId, int mapId);
    // The price of the black-ant offer: five of prop 52 at its shop price; none without its row.
    static std::optional<int> BlackAntCost();
    // Five black ants into the backpack, paid only when the backpack took them.
    static Purchase BuyBlackAnts();

    // --- the merge reward ---
    static bool MergeRewardDue(const Nq::Game::Data::UserInfo& user);
    static void MarkMergeRewardGiven(Nq::Game::Data::UserInfo& user);
};
