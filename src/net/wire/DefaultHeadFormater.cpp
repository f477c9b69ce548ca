#include "net/wire/DefaultHeadFormater.h"

#include "net/wire/NetWriter.h"

bool DefaultHeadFormater::TryParse(std::string_view data, NetworkType, std::optional<PackageHead>& head,
                                   nlohmann::json& body) {
    head.reset();
    body = nullptr;
    nlohmann::json doc = nlohmann::json::parse(data.begin(), data.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        return false;
    }
    PackageHead h;
    try {
        if (auto it = doc.find("StateCode"); it != doc.end()) {
            h.StatusCode = it->get<int>();
        }
        if (auto it = doc.find("StateDescription"); it != doc.end() && !it->is_null()) {
            h.Description = it->get<std::string>();
        }
    } catch (const nlohmann::json::exception&) {
        return false;
    }
    if (auto it = doc.find("Data"); it != doc.end()) {
        body = *it;
    }
    head = std::move(h);
    return true;
}

std::optional<int> DefaultHeadFormater::GetInt(std::span<const std::uint8_t> data, std::size_t& pos) {
    if (pos > data.size() || data.size() - pos < 4) {
        return std::nullopt;
    }
    std::uint32_t v = static_cast<std::uint32_t>(data[pos]) | (static_cast<std::uint32_t>(data[pos + 1]) << 8) |
                      (static_cast<std::uint32_t>(data[pos + 2]) << 16) |
                      (static_cast<std::uint32_t>(data[pos + 3]) << 24);
    pos += 4;
    return static_cast<int>(v);
}

std::optional<std::string> DefaultHeadFormater::GetString(std::span<const std::uint8_t> data, std::size_t& pos) {
    std::size_t at = pos;
    auto count = GetInt(data, at);
    if (!count) {
        return std::nullopt;
    }
    if (*count <= 0) {
        pos = at;
        return std::string();
    }
    auto n = static_cast<std::size_t>(*count);
    if (data.size() - at < n) {
        return std::nullopt; // announces more bytes than the block holds
    }
    std::string text(reinterpret_cast<const char*>(data.data() + at), n);
    pos = at + n;
    return text;
}

bool DefaultHeadFormater::TryParse(std::span<const std::uint8_t> data, std::optional<PackageHead>& head,
                                   std::optional<NetBytes>& bodyBytes) {
    head.reset();
    bodyBytes.reset();
    if (data.empty()) {
        return false;
    }
    std::size_t pos = 0;
    auto total = GetInt(data, pos);
    if (!total || *total < 0 || static_cast<std::size_t>(*total) != data.size()) {
        return false;
    }
    // A head too short for the fields it announces counts as no head at all.
    PackageHead h;
    auto status = GetInt(data, pos);
    auto msgId = status ? GetInt(data, pos) : std::nullopt;
    auto desc = msgId ? GetString(data, pos) : std::nullopt;
    auto action = desc ? GetInt(data, pos) : std::nullopt;
    auto time = action ? GetString(data, pos) : std::nullopt;
    if (!time) {
        return false;
    }
    h.StatusCode = *status;
    h.MsgId = *msgId;
    h.Description = std::move(*desc);
    h.ActionId = *action;
    h.StrTime = std::move(*time);
    head = std::move(h);
    bodyBytes = NetBytes(data.begin() + static_cast<std::ptrdiff_t>(pos), data.end());
    return true;
}

NetBytes DefaultHeadFormater::BuildHearbeatPackage(int serverID) {
    NetWriter& writer = NetWriter::GetNetWriter(serverID);
    auto guard = writer.Lock();
    writer.writeInt32("actionId", 1);
    NetBytes bytes = writer.PostData();
    writer.resetData();
    return bytes;
}
