#include "services/EventSub.h"

#include <nlohmann/json.hpp>

std::string EventSub::ToJson() const {
    nlohmann::ordered_json j;
    j["Stars"] = Stars;
    j["Coins"] = Coins;
    j["Ants"] = Ants;
    // Always a list of integers: before the status walk has found a map it is empty, never null.
    j["BranchRooms"] = HasBranchRooms ? nlohmann::ordered_json(BranchRooms) : nlohmann::ordered_json::array();
    j["Money"] = Money;
    j["Lang"] = Lang;
    j["GameRecord"] = GameRecord;
    j["Branch"] = Branch;
    j["Diamond"] = Diamond;
    j["Snack"] = Snack;
    // Texts from the player's data may hold anything: invalid UTF-8 is replaced, not thrown.
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
