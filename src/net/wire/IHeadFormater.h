#pragma once
#include <optional>
#include <span>
#include <string_view>

#include <nlohmann/json.hpp>

#include "net/wire/NetBytes.h"
#include "net/transport/NetworkType.h"
#include "net/wire/PackageHead.h"

// Splits a reply into head and body and builds the socket heartbeat request.
class IHeadFormater {
public:
    virtual ~IHeadFormater() = default;

    // The Json form.
    virtual bool TryParse(std::string_view data, NetworkType type, std::optional<PackageHead>& head,
                          nlohmann::json& body) = 0;
    // The Stream form.
    virtual bool TryParse(std::span<const std::uint8_t> data, std::optional<PackageHead>& head,
                          std::optional<NetBytes>& bodyBytes) = 0;
    virtual NetBytes BuildHearbeatPackage(int serverID) = 0;
};
