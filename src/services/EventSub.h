#pragma once
// The player's status sent with every analytics event (Action19804.EventSub). Members are
// the JSON keys, in this order.
#include <string>
#include <vector>

class EventSub {
public:
    int Stars = 0;
    std::string Coins;
    int Ants = 0;
    std::vector<int> BranchRooms;
    bool HasBranchRooms = false;  // "no array" until the status walk sets one
    float Money = 0.0f;
    std::string Lang;
    std::string GameRecord;
    int Branch = 0;
    int Diamond = 0;
    std::string Snack;

    // One JSON object, first member "Stars", last "Snack"; BranchRooms is an empty list when unset.
    std::string ToJson() const;

    void Dispose() { _disposed = true; }

private:
    bool _disposed = false;
};
