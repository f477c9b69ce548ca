#pragma once
// The scripted player of the balance tool. It plays map 1's shown branch through the entry points
// a player's taps reach, never through the rules behind them:
//   1. closes the pop-ups it meets with their own buttons (a free chest taken, rewards that ask
//      for an ad declined, anything else by its close or cancel button);
//   2. collects the coins of every room that has some (the room's tap on its coins) and cleans
//      dust (the tap on the room);
//   3. starts the next room when no dig runs on the branch and the room's condition holds (the tap
//      on the room's lock, then the research window's cell of the best developed type and its
//      confirm); a room that asks for a room type has it researched first when the gold is there;
//   4. researches the next room type (the research window from the main view) when it is unlocked
//      by medals and the gold covers it;
//   5. hires a worker ant (the main view's hire button) when the gold covers its price and there
//      is a place for it;
//   6. upgrades the cheapest track of the open rooms that the gold covers (the room's upgrade tap,
//      then the track's price button in the upgrade window), as long as some track is covered;
//   7. merges three ants of one level when every ant place is taken, and now and then trains the
//      waiters with the books it has, raises the guests' levels and buys garden items the gold
//      covers, uses the props of the backpack, claims the daily diamonds and opens the map's next
//      branch once the medals reach it, then plays there.
// It watches no ads, buys no packs or gifts and spends no diamonds.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace balance {

// What the player acts through: stepped frames and presses, each counted by the run.
class PlayerHost {
public:
    virtual ~PlayerHost() = default;
    // Steps the game `seconds` of game time in the run's frames.
    virtual void Run(float seconds) = 0;
    // Presses the active UI element at the scene path; false when it is not there.
    virtual bool Click(const std::string& path) = 0;
    // Runs an action (a tap a view would pass on) so its gold change is counted.
    virtual void Act(const std::function<void()>& action) = 0;
    // A line for the run's trace (what the player did and why).
    virtual void Note(const std::string& what) = 0;
    // Game minutes since the game scene started.
    virtual double Minute() const = 0;
};

class ScriptedPlayer {
public:
    // One turn: every rule above once, in that order.
    void Turn(PlayerHost& host);

    int hires = 0, upgrades = 0, researches = 0, roomsStarted = 0, coinTaps = 0, dustTaps = 0, popUpsClosed = 0;
    int merges = 0, trainings = 0, guestUpgrades = 0, gardenBuys = 0, propsUsed = 0, dailyClaims = 0,
        branchesOpened = 0;
    std::set<std::string> otherViews;
    // The game minute of each pop-up closed.
    std::vector<double> closedAt;
    // The game minute each feature was first played at.
    std::map<std::string, double> firstPlayed;

private:
    void ClosePopUps(PlayerHost& host);
    void CollectAndClean(PlayerHost& host);
    void StartNextRoom(PlayerHost& host);
    void Research(PlayerHost& host);
    void Hire(PlayerHost& host);
    void Upgrade(PlayerHost& host);
    bool DevelopInWindow(PlayerHost& host, int type);
    // The later features (ScriptedPlayerFeatures.cpp).
    void Features(PlayerHost& host);
    void Merge(PlayerHost& host);
    void TrainWaiters(PlayerHost& host);
    void Guests(PlayerHost& host);
    void BuyGarden(PlayerHost& host);
    void UseProps(PlayerHost& host);
    void DailyDiamonds(PlayerHost& host);
    void NextBranch(PlayerHost& host);
    void First(PlayerHost& host, const std::string& feature);
    int turns_ = 0;
};

}  // namespace balance
