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
//      then the track's price button in the upgrade window), as long as some track is covered.
// It watches no ads and spends no diamonds.
#include <functional>
#include <set>
#include <string>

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
};

class ScriptedPlayer {
public:
    // One turn: every rule above once, in that order.
    void Turn(PlayerHost& host);

    int hires = 0, upgrades = 0, researches = 0, roomsStarted = 0, coinTaps = 0, dustTaps = 0, popUpsClosed = 0;
    std::set<std::string> otherViews;

private:
    void ClosePopUps(PlayerHost& host);
    void CollectAndClean(PlayerHost& host);
    void StartNextRoom(PlayerHost& host);
    void Research(PlayerHost& host);
    void Hire(PlayerHost& host);
    void Upgrade(PlayerHost& host);
    bool DevelopInWindow(PlayerHost& host, int type);
};

}  // namespace balance
