#pragma once
// Helpers several features share: sprites from textures, the weighted pick of a random event,
// colours written as hexadecimal text, deep copies and the display words of room levels and
// ant skills.
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "core/save/SaveCodec.h"
#include "data/tables/AntSkillType.h"
#include "data/records/UserHouseLevel.h"
#include "engine/base/Color.h"
#include "engine/base/Debug.h"
#include "engine/base/Random.h"

namespace TesselEngine {
class Sprite;
}

class CommonTool {
    template <typename T>
    struct IsSharedPtr : std::false_type {};
    template <typename E>
    struct IsSharedPtr<std::shared_ptr<E>> : std::true_type {};
    template <typename T>
    struct IsVector : std::false_type {};
    template <typename E, typename A>
    struct IsVector<std::vector<E, A>> : std::true_type {};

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

    // A copy that shares nothing with `t`. A save record is written with the save format and
    // read back, so the records and numbers it holds through shared pointers are new objects
    // too; lists and shared pointers of records are copied element by element; table rows,
    // which hold values only, are copied as they are. A record that cannot be written or read
    // back throws std::runtime_error.
    template <typename T>
    static T CloneBySerializable(const T& t) {
        if constexpr (SaveRecord<T>) {
            NrbfWriteResult w = SaveCodec::Write(t);
            if (!w.ok()) throw std::runtime_error("CloneBySerializable: " + w.error);
            SaveReadResult<T> r = SaveCodec::Read<T>(w.bytes);
            if (!r.ok()) throw std::runtime_error("CloneBySerializable: " + r.error);
            return std::move(*r.document);
        } else if constexpr (IsSharedPtr<T>::value) {
            if (!t) return nullptr;
            return std::make_shared<typename T::element_type>(CloneBySerializable(*t));
        } else if constexpr (IsVector<T>::value) {
            T out;
            out.reserve(t.size());
            for (const auto& e : t) out.push_back(CloneBySerializable(e));
            return out;
        } else {
            static_assert(std::is_copy_constructible_v<T>, "CloneBySerializable needs a record or a copyable value");
            return T(t);
        }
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
