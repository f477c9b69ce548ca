#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "net/wire/IHeadFormater.h"

// The game's head formatter; it has no state.
class DefaultHeadFormater : public IHeadFormater {
public:
    bool TryParse(std::string_view data, NetworkType type, std::optional<PackageHead>& head,
                  nlohmann::json& body) override;
    bool TryParse(std::span<const std::uint8_t> data, std::optional<PackageHead>& head,
                  std::optional<NetBytes>& bodyBytes) override;
    NetBytes BuildHearbeatPackage(int serverID) override;

    // Bounds-checked head readers: none when the field does not fit in what
    // remains; pos advances only on success.
    static std::optional<int> GetInt(std::span<const std::uint8_t> data, std::size_t& pos);
    static std::optional<std::string> GetString(std::span<const std::uint8_t> data, std::size_t& pos);
};
