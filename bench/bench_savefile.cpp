// Writing and reading a save graph of 200 rooms and 300 ants (records shaped like
// the room and ant store rows).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/num/IdleNumSave.h"
#include "core/save/SaveCodec.h"
#include "data/persist/UserBaseInfo.h"

using NQ::Core::Num::IdleNum;
using Num = std::shared_ptr<IdleNum>;

namespace Bench {
// The numbers are given explicitly and leave gaps, so a new state needs its own value; inserting
// one without a number would take the previous value plus one.
enum class Status : int { Locked = 1, Opened = 6, Renting = 7 };
// MakeColony casts its loop counter 0, 1, 2 straight to this type, so the values must stay
// contiguous from zero.
enum class Track : int { Price = 0, Movemont = 1, Diamond = 2 };
} // namespace Bench

// A specialisation has to sit in the namespace of its template, which is why Bench is closed here
// and reopened below. It must also come before the record descriptions that use the enum, or the
// primary template could be instantiated first.
template <>
struct SaveEnum<Bench::Status> {
    static constexpr std::string_view Name = "Nq.Game.Data.UserHouseStatus";
    static constexpr std::string_view Library = SaveLibrary::Game;
};
template <>
struct SaveEnum<Bench::Track> {
    static constexpr std::string_view Name = "Nq.Game.Data.HouseUpgradeType";
    static constexpr std::string_view Library = SaveLibrary::Game;
};

namespace Bench {

// MakeColony gives every room three of these, one per Track, so the graph holds 600. The two
// numbers are null until it fills them; CurLevel keeps its default of 1.
struct Upgrade {
    Track HouseUpgradeType = Track::Price;
    int MaxLevel = 0;
    int CurLevel = 1;
    float CurValue = 0;
    Num NextCost, NextPrice;
    // The description is a function-local static: it is built on the first call, and later calls
    // return the same object. The strings are the field names handed to the codec, separate from
    // the member pointers, so renaming a member leaves its string unchanged.
    static const SaveClass<Upgrade>& SaveClassInfo() {
        static const SaveClass<Upgrade> d = SaveClass<Upgrade>("Nq.Game.Data.UserHouseUpgradeInfo", SaveLibrary::Game)
                                                .Field("HouseUpgradeType", &Upgrade::HouseUpgradeType)
                                                .Field("MaxLevel", &Upgrade::MaxLevel)
                                                .Field("CurLevel", &Upgrade::CurLevel)
                                                .Field("CurValue", &Upgrade::CurValue)
                                                .Field("NextCost", &Upgrade::NextCost)
                                                .Field("NextPrice", &Upgrade::NextPrice);
        return d;
    }
};

// Each room owns six numbers and, through its three upgrades, six more, so 200 rooms bring 2400
// separate IdleNum objects. MapId, BranchId and CurGoldNum keep their defaults in the test graph.
struct Room {
    int MapId = 1, BranchId = 1, HouseId = 0, NumHouseId = 0, CurLevel = 1;
    Num CurHouseUpgradeGold, NextHouseUpgradeGold, CurHouseRentGold, NextHouseRentGold;
    Status HouseStatus = Status::Locked;
    int CurGoldNum = 0;
    Num AccRentGold, AccAnimalRentGold;
    std::vector<std::shared_ptr<Upgrade>> UserHouseUpgradeInfo_List;
    int64_t ProRentHouseTime = 0;
    static const SaveClass<Room>& SaveClassInfo() {
        static const SaveClass<Room> d = SaveClass<Room>("Nq.Game.Data.UserHouseInfo", SaveLibrary::Game)
                                             .Field("MapId", &Room::MapId)
                                             .Field("BranchId", &Room::BranchId)
                                             .Field("HouseId", &Room::HouseId)
                                             .Field("NumHouseId", &Room::NumHouseId)
                                             .Field("CurLevel", &Room::CurLevel)
                                             .Field("CurHouseUpgradeGold", &Room::CurHouseUpgradeGold)
                                             .Field("NextHouseUpgradeGold", &Room::NextHouseUpgradeGold)
                                             .Field("CurHouseRentGold", &Room::CurHouseRentGold)
                                             .Field("NextHouseRentGold", &Room::NextHouseRentGold)
                                             .Field("HouseStatus", &Room::HouseStatus)
                                             .Field("CurGoldNum", &Room::CurGoldNum)
                                             .Field("AccRentGold", &Room::AccRentGold)
                                             .Field("AccAnimalRentGold", &Room::AccAnimalRentGold)
                                             .Field("UserHouseUpgradeInfo_List", &Room::UserHouseUpgradeInfo_List)
                                             .Field("ProRentHouseTime", &Room::ProRentHouseTime);
        return d;
    }
};

// Unlike a room, this record mixes a string, a number object and a list of plain ints, so the
// graph also covers those field kinds.
struct Ant {
    int AntId = 0, Level = 1, BranchId = 1;
    SharedString Name;
    Num Power;
    std::vector<int> DigIndex;
    bool IsWorking = false;
    static const SaveClass<Ant>& SaveClassInfo() {
        static const SaveClass<Ant> d = SaveClass<Ant>("Nq.Game.Data.NormalAntInfo", SaveLibrary::Game)
                                            .Field("AntId", &Ant::AntId)
                                            .Field("Level", &Ant::Level)
                                            .Field("BranchId", &Ant::BranchId)
                                            .Field("Name", &Ant::Name)
                                            .Field("Power", &Ant::Power)
                                            .Field("DigIndex", &Ant::DigIndex)
                                            .Field("IsWorking", &Ant::IsWorking);
        return d;
    }
};

// Root of the graph. It owns its records through shared pointers, so copying a Colony copies the
// pointers and both copies refer to the same rooms and ants.
class Colony : public Nq::Game::Data::UserBaseInfo {
public:
    int MapId = 1;
    std::vector<std::shared_ptr<Room>> Rooms;
    std::vector<std::shared_ptr<Ant>> Ants;
    // Base takes the parent's own description, so the inherited fields need not be listed again
    // here.
    static const SaveClass<Colony>& SaveClassInfo() {
        static const SaveClass<Colony> d = SaveClass<Colony>("Nq.Game.Data.UserColonyInfos", SaveLibrary::Game)
                                               .Field("MapId", &Colony::MapId)
                                               .Field("Rooms", &Colony::Rooms)
                                               .Field("Ants", &Colony::Ants)
                                               .Base(UserBaseInfo::SaveClassInfo());
        return d;
    }
};

// Adds a small second term to the first: N(10, 1) is IdleNum(10, 1) + IdleNum(11). The remainder
// keeps that term within 1 to 999 for non-negative v. Each call allocates a new object, so no two
// fields share a number.
Num N(int v, int t) { return std::make_shared<IdleNum>(IdleNum(v, t) + IdleNum(v % 999 + 1)); }

// Everything is derived from the loop counters, with no randomness or clock, so each call builds
// an equal graph and the benchmarks work on the same content.
Colony MakeColony() {
    Colony c;
    for (int i = 0; i < 200; ++i) {
        auto r = std::make_shared<Room>();
        r->HouseId = i;
        r->NumHouseId = i + 1;
        // Cycles through 1 to 50: room 49 gets 50 and room 50 starts again at 1.
        r->CurLevel = i % 50 + 1;
        r->CurHouseUpgradeGold = N(i + 1, i % 5);
        r->NextHouseUpgradeGold = N(i + 2, i % 5);
        r->CurHouseRentGold = N(i + 3, i % 4);
        r->NextHouseRentGold = N(i + 4, i % 4);
        r->AccRentGold = N(i + 5, 1);
        r->AccAnimalRentGold = N(i + 6, 0);
        // Every third room, starting with room 0, is Renting: 67 of the 200, the other 133 Opened.
        r->HouseStatus = i % 3 ? Status::Opened : Status::Renting;
        r->ProRentHouseTime = 1798243200 + i;
        for (int k = 0; k < 3; ++k) {
            auto u = std::make_shared<Upgrade>();
            u->HouseUpgradeType = static_cast<Track>(k);
            u->MaxLevel = 20;
            // Gives 0, 1.5 and 3 for the three tracks.
            u->CurValue = 1.5f * static_cast<float>(k);
            u->NextCost = N(k + 10, 1);
            u->NextPrice = N(k + 20, 1);
            r->UserHouseUpgradeInfo_List.push_back(u);
        }
        c.Rooms.push_back(r);
    }
    for (int i = 0; i < 300; ++i) {
        auto a = std::make_shared<Ant>();
        a->AntId = i;
        a->Level = i % 30 + 1;
        a->Name = SharedString("ant " + std::to_string(i));
        a->Power = N(i + 1, i % 3);
        // Neighbouring ants overlap: ant 5 gets 5, 6, 7 and ant 6 gets 6, 7, 8.
        a->DigIndex = {i, i + 1, i + 2};
        c.Ants.push_back(a);
    }
    // Fixed text rather than the current time, so the saved content does not change between runs.
    c.LastModifyTime = "12/26/2026 11:00:00";
    c.LastLoadInfoTime = "";
    return c;
}

} // namespace Bench

// The graph is built before the loop and stays out of the timing. The result is created and
// destroyed within each pass, so freeing it is timed too.
static void BM_WriteSave(benchmark::State& state) {
    Bench::Colony c = Bench::MakeColony();
    size_t bytes = 0;
    for (auto _ : state) {
        auto w = SaveCodec::Write(c);
        // Copied out because the result is gone once the pass ends, while the counters below need
        // the size.
        bytes = w.bytes.size();
        benchmark::DoNotOptimize(w.bytes.data());
    }
    state.counters["file_bytes"] = static_cast<double>(bytes);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_WriteSave)->Unit(benchmark::kMicrosecond);

// The input comes from the writer itself, so a change to what Write produces also changes what is
// measured here. Each pass builds a whole new document and releases it.
static void BM_ReadSave(benchmark::State& state) {
    auto bytes = SaveCodec::Write(Bench::MakeColony()).bytes;
    for (auto _ : state) {
        auto r = SaveCodec::Read<Bench::Colony>(bytes);
        if (!r.ok()) state.SkipWithError(r.error.c_str());
        benchmark::DoNotOptimize(r.document.get());
    }
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ReadSave)->Unit(benchmark::kMicrosecond);

// Takes the same bytes as BM_ReadSave but names no record type and ends with the reader's graph
// instead of a Colony. Comparing the two shows how much of a load goes beyond parsing.
static void BM_ParseStreamOnly(benchmark::State& state) {
    auto bytes = SaveCodec::Write(Bench::MakeColony()).bytes;
    for (auto _ : state) {
        auto r = NrbfReader::Read(bytes);
        benchmark::DoNotOptimize(r.graph.get());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ParseStreamOnly)->Unit(benchmark::kMicrosecond);
