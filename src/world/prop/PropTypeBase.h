#pragma once
// The base of the prop kinds: each kind knows how to name, describe, count, check and use the
// props of its kind, and how to give them to the player (into the backpack, or used at once).
// Every effect applies to the map and branch on screen. Counts of 0 or less are refused.
#include <map>
#include <string>

#include "data/tables/DataEnums.h"
#include "data/tables/ShopBaseInfos.h"

class PropTypeBase {
public:
    virtual ~PropTypeBase() = default;

    virtual Nq::Game::Data::PropType PropType() const = 0;
    virtual std::string PropName(int propId);
    virtual std::string PropDesc(int propId);
    virtual std::string PropUseDesc(int propId);
    virtual std::string PropNum(int propId, int propNum);
    virtual bool IsCanUseProp(int propId, int propNum);
    // Applies propNum of the prop; true when it took effect (nothing changes otherwise).
    virtual bool UseProp(int propId, int propNum) = 0;
    // Gives propNum of the prop to the player: used at once when its row says so, else put in
    // the backpack. False when refused.
    virtual bool AddPropToUser(int propId, int propNum);

    // The prop's row, cached on first use; null for an id without a row (logged).
    const Nq::Game::Data::PropBaseInfo* GetPropInfo(int propId);

protected:
    // The language text of an id; "" for 0.
    static std::string Text(int textId);
    // `text` with every "{0}" replaced by `value` (texts are data: no other brace is read).
    static std::string Fill(std::string text, const std::string& value);
    // The map and branch on screen.
    static int MapId();
    static int BranchId();
    // propNum x unit, held to the int range (timed amounts reach seconds and collections).
    static int Scaled(int propNum, long long unit);
    static void Post(int what, bool bvalue);

    std::map<int, Nq::Game::Data::PropBaseInfo> m_PropInfo_Dic;
};
