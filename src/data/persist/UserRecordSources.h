#pragma once
// How a record's rules reach other records and services that they do not own: the rooms of
// a map (open-room counts, diamond-type entries), the garden and map records, and the
// analytics events. The save-store root plugs these in when it starts; until then (and in
// tests that leave them empty) a rule sees "no record" and no event is sent.
#include <functional>
#include <string>

namespace Nq::Game::Data {

class UserHouseInfos;
class UserGardenInfo;
class UserMapInfos;

class UserRecordSources {
public:
    using HouseInfosSource = std::function<UserHouseInfos*(int mapId)>;
    using GardenInfoSource = std::function<UserGardenInfo*(int mapId)>;
    using MapInfosSource = std::function<UserMapInfos*()>;
    using EventSink = std::function<void(const std::string& eventName)>;

    static HouseInfosSource& HouseInfos() {
        static HouseInfosSource s;
        return s;
    }
    static GardenInfoSource& GardenInfo() {
        static GardenInfoSource s;
        return s;
    }
    static MapInfosSource& MapInfos() {
        static MapInfosSource s;
        return s;
    }
    static EventSink& Events() {
        static EventSink s;
        return s;
    }

    static UserHouseInfos* GetHouseInfos(int mapId) { return HouseInfos() ? HouseInfos()(mapId) : nullptr; }
    static UserGardenInfo* GetGardenInfo(int mapId) { return GardenInfo() ? GardenInfo()(mapId) : nullptr; }
    static UserMapInfos* GetMapInfos() { return MapInfos() ? MapInfos()() : nullptr; }
    static void SendEvent(const std::string& eventName) {
        if (Events()) Events()(eventName);
    }
    // Back to "nothing plugged in" (tests).
    static void Reset() {
        HouseInfos() = nullptr;
        GardenInfo() = nullptr;
        MapInfos() = nullptr;
        Events() = nullptr;
    }
};

} // namespace Nq::Game::Data
