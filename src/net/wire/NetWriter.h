#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "net/wire/NetBytes.h"
#include "core/app/NetServerType.h"
#include "net/wire/ResponseContentType.h"

// Builds the request text of one server and encodes it for the transport.
// One writer per server id, created on first use and kept for the whole run.
// A writer is locked: every operation takes its lock, and a caller that needs
// several operations in a row (write, post, reset) holds Lock() around them.
class NetWriter {
public:
    static NetWriter& GetNetWriter(int serverID);

    static ResponseContentType GetResponseContentType();

    void SetUrl(const std::string& szUrl, ResponseContentType respContentType, bool isGet);
    void SetUrl(const std::string& szUrl);
    void SetUrl(const std::string& szUrl, NetServerType serverType);

    bool IsSocket() const;
    std::string GetUrl() const;
    int MsgId() const;
    std::uint64_t UserID() const;
    std::string SessionID() const;
    std::string St() const;
    bool GetIsGet() const;
    void SetIsGet(bool value);
    NetServerType ServerType() const;

    void resetData();
    // Where the numbering goes on (tools and tests); values below 1 count as 1.
    void SetCounter(int next);

    void writeInt32(std::string_view szKey, int nValue);
    // An absent value appends nothing, not even the key.
    void writeString(std::string_view szKey, std::optional<std::string_view> szValue);
    void writeFloat(std::string_view szKey, float fvalue);
    void writeInt64(std::string_view szKey, std::uint64_t nValue);
    void writeWord(std::string_view szKey, std::uint16_t sValue);
    void writeBuf(std::string_view szKey, std::span<const std::uint8_t> buf, int nSize);

    static std::string url_encode(std::string_view str);
    static std::string getMd5String(std::string_view input);
    static std::string getMd5String(std::span<const std::uint8_t> buf);

    void SetMd5Key(const std::string& value);
    void setSessionID(std::optional<std::string_view> pszSessionID);
    void setStime(std::optional<std::string_view> pszTime);
    void setUserID(std::uint64_t value);

    void SetHeadBuffer(std::span<const std::uint8_t> buffer);
    void SetBodyData(std::optional<std::span<const std::uint8_t>> buffer);
    NetBytes GetDataBuffer() const;

    NetBytes PostData();

    // The request text under construction and the last posted text, for the
    // actions (which roll back a request that could not be built) and tests.
    std::string UserData() const;
    void RestoreUserData(const std::string& text);
    std::string PostDataText() const;

    // The text with every credential value replaced, fit for the log.
    static std::string MaskCredentials(std::string_view text);

    std::unique_lock<std::recursive_mutex> Lock() const;

    NetWriter();

private:
    NetBytes GetDataBufferLocked() const;
    void ResetUnlocked();

    mutable std::recursive_mutex _lock;
    std::uint64_t s_userID = 0;
    std::string s_strSessionID;
    std::string s_strSt;
    std::string s_strUrl;
    std::string s_strPostData;
    std::string s_strUserData;
    int s_Counter = 1;
    std::string s_md5Key;
    std::optional<NetBytes> _bodyBuffer;
    std::optional<NetBytes> _headBuffer;
    bool IsGet = false;
    NetServerType s_serverType = NetServerType::MainServer;
};
