#pragma once
// Helpers several features share: sprites from textures, the weighted pick of a random event,
// colours written as hexadecimal text, deep copies and the display words of room levels and
// ant skills.
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "data/tables/AntSkillType.h"
#include "data/records/UserHouseLevel.h"
#include "engine/base/Color.h"
#include "engine/base/Debug.h"
#include "engine/base/Random.h"

namespace TesselEngine {
class Sprite;
}

class CommonTool {
public:
    // A new sprite of the whole texture path/name, pivot at its centre; null when it is no texture.
    static std::shared_ptr<const TesselEngine::Sprite> LoadSprite(const std::string& path, const std::string& name);
    static std::shared_ptr<const TesselEngine::Sprite> LoadSprite(const std::string& path, int name);

    // A copy of one row chosen at random by its `Weights`, or null when nothing can be chosen.
    template <typename Row>
    static std::unique_ptr<Row> RandomRandomEventBaseInfo(const std::vector<Row>& randomEventBaseInfoList) {
        const std::int64_t sum = TotalWeight(randomEventBaseInfoList);
        if (sum <= 0) return nullptr;
        // The engine's generator takes int bounds; larger totals are clamped to what it can draw.
        const int bound = sum > INT32_MAX ? INT32_MAX : static_cast<int>(sum);
        return PickByWeight(randomEventBaseInfoList, TesselEngine::Random::Range(0, bound));
    }
    // The row whose share of the weights holds `r` (0 <= r < total), copied; null when none does.
    template <typename Row>
    static std::unique_ptr<Row> PickByWeight(const std::vector<Row>& rows, std::int64_t r) {
        for (const Row& row : rows) {
            r -= row.Weights;
            if (r < 0) return row.Weights > 0 ? std::make_unique<Row>(row) : nullptr;
        }
        return nullptr;
    }
    template <typename Row>
    static std::int64_t TotalWeight(const std::vector<Row>& rows) {
        std::int64_t sum = 0;
        for (const Row& row : rows) sum += row.Weights;
        return sum;
    }

    // "RRGGBBAA" (zeros put in front of shorter texts); white for an empty text or one that is
    // not hexadecimal (logged).
    static TesselEngine::Color ParseColorFromStringH(const std::string& str);

    // A copy that shares nothing with `t`. The game's serialisable records are value types, so
    // their copy is already deep.
    template <typename T>
        requires std::copy_constructible<T>
    static T CloneBySerializable(const T& t) {
        return T(t);
    }

    // Records one analytics event (AllGameRecord ids). The network layer installs the sender
    // (GameRecordSender); without one, and before login, the event is dropped.
    static void NormalGameRecord(const std::string& eventId);
    // The format form: placeholders {0}, {1}, ... filled with the arguments' text; a broken
    // pattern is recorded as it is.
    template <typename... Args>
    static void NormalGameRecord(std::string_view format, Args&&... args) {
        std::string id;
        try {
            id = fmt::vformat(format, fmt::make_format_args(args...));
        } catch (const fmt::format_error&) {
            TesselEngine::Debug::LogError("bad event format: " + std::string(format));
            id = std::string(format);
        }
        NormalGameRecord(id);
    }
    using GameRecordSink = std::function<void(const std::string& eventId)>;
    static void SetGameRecordSink(GameRecordSink sink);

    static std::string GetUserHouseLevel(Nq::Game::Data::UserHouseLevel userHouseLevel);
    static std::string GetAntSkillType(Nq::Game::Data::AntSkillType antSkillType);
};
