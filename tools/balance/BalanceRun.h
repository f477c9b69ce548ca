#pragma once
// A headless run of the real game for balancing: a fresh save in a throwaway data folder, the
// start scene and the game scene with the packaged world, main screen and windows, on a stepped
// engine clock (the real clock follows the game clock), played by the scripted player of
// ScriptedPlayer.h. Every game minute it takes one row of figures.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace balance {

// The figures of one game minute (counted from the moment the game scene starts).
struct MinuteRow {
    int minute = 0;
    double gold = 0;     // gold held at the end of the minute
    double earned = 0;   // gold that came in during the minute (coins collected, chests)
    double spent = 0;    // gold spent during the minute (hires, research, upgrades)
    double rentSum = 0;  // one rent of every open room, as the rooms' titles show it
    int roomsOpen = 0;   // rooms of the map that are opened or renting
    int ants = 0;        // worker ants of the map
    int antPlaces = 0;   // places for them
    int medals = 0;
    int totalLevel = 0;      // room levels of the open rooms added up
    int roomTypes = 0;       // room types developed
    std::string roomLevels;  // "1:12 2:7 ..." room number and level of each open room
    std::size_t objects = 0;     // game objects of every loaded scene at the end of the minute
    std::size_t residentKb = 0;  // resident memory of the process then (0 when it cannot be read)
};

// When a room first counted as open.
struct RoomOpening {
    int branchId = 0;
    int houseId = 0;
    double seconds = 0;  // game seconds since the game scene started
};

struct BalanceOptions {
    double hours = 2.0;
    std::uint64_t seed = 1;
    float frameStep = 0.1f;   // seconds of game time per engine frame
    float thinkEvery = 1.0f;  // seconds of game time between the scripted player's turns
    // Hours the scripted player plays; after them the colony runs on by itself, untouched (as the
    // program left running). Below zero: the whole run.
    double playHours = -1.0;
    std::string dataDir;      // empty: a temporary folder, removed at the end
    // Go on with the save an earlier run left in dataDir (it holds the marker file) instead of
    // emptying it first; the real clock then starts clockStartSeconds after the fixed date.
    bool resume = false;
    double clockStartSeconds = 0;
    // Private table copies the fresh save starts with, as a player's own copies in the data
    // folder (<data>/GameData/<name>.txt): table name (without extension) -> document text.
    std::map<std::string, std::string> privateTables;
    // Called with each row as it is taken (the program prints it).
    std::function<void(const MinuteRow&)> onMinute;
    // Called with what happened, when (game seconds since the game scene started): the player's
    // actions, windows shown, rooms changing state, ants hired.
    std::function<void(double, const std::string&)> onEvent;
};

struct BalanceResult {
    bool ok = false;
    std::string error;
    std::vector<MinuteRow> rows;
    std::vector<RoomOpening> openings;
    // What the player did, in counts.
    int hires = 0, upgrades = 0, researches = 0, roomsStarted = 0, coinTaps = 0, dustTaps = 0, popUpsClosed = 0;
    int merges = 0, trainings = 0, guestUpgrades = 0, gardenBuys = 0, propsUsed = 0, dailyClaims = 0,
        branchesOpened = 0;
    // The game minute of each pop-up the player closed.
    std::vector<double> closedAt;
    // Each feature the player came to, with the game minute it first played it, in that order.
    std::vector<std::pair<std::string, double>> firstPlayed;
    // Windows the player met and closed that it has no rule for (by name), and errors the game logged.
    std::vector<std::string> otherViews;
    int errorsLogged = 0;
    std::vector<std::string> firstErrors;  // the first distinct ones
    std::vector<int> firstErrorCounts;     // how often each of them was logged
};

// Runs the game for options.hours of game time. Restores the process-wide state it changed
// (clocks, stores, asset root, log console) before it returns.
BalanceResult RunBalance(const BalanceOptions& options);

}  // namespace balance
