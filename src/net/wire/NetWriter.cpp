/*
 * Collects request parameters as text and turns them into the bytes to send. ResetUnlocked starts
 * the text with message number, session, user and time; the write methods append to it, and
 * PostData signs, encodes and, for sockets, frames it. A head buffer replaces the text entirely.
 * Changing the session, time or user restarts the text, so those setters must run before the
 * parameters are written. The content type is shared by all writers, while the other state belongs
 * to one writer and is guarded by its recursive lock.
 */
#include "net/wire/NetWriter.h"

#include "net/wire/AsciiNoCase.h"

#include <atomic>
#include <climits>

#include <fmt/format.h>

#include "core/tools/MD5Utils.h"
#include "engine/base/Debug.h"

namespace {
// Guards only the table; the contents of a writer are guarded by its own lock.
std::mutex g_tableLock;
std::map<int, std::unique_ptr<NetWriter>> NW_List;
std::atomic<ResponseContentType> g_respContentType{ResponseContentType::Stream};

// Lowest byte first on any host: 300 becomes 2C 01 00 00.
void appendLE32(NetBytes& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
}

} // namespace

// The first reset runs without the writer's lock: nobody else can see the writer
// yet, and the table lock is held while it is made.
NetWriter::NetWriter() { ResetUnlocked(); }

// The returned reference outlives the table lock: the writer sits behind a unique_ptr, so later
// insertions do not move it, and entries are not removed.
NetWriter& NetWriter::GetNetWriter(int serverID) {
    std::lock_guard guard(g_tableLock);
    auto& slot = NW_List[serverID];
    if (!slot) {
        slot = std::make_unique<NetWriter>();
    }
    return *slot;
}

ResponseContentType NetWriter::GetResponseContentType() { return g_respContentType.load(); }

// The mutex is recursive, so methods can call each other, and callers can hold this lock around
// several calls without deadlock.
std::unique_lock<std::recursive_mutex> NetWriter::Lock() const { return std::unique_lock(_lock); }

// The URL and GET flag belong to this writer, but the content type switches for every writer at
// once.
void NetWriter::SetUrl(const std::string& szUrl, ResponseContentType respContentType, bool isGet) {
    auto guard = Lock();
    IsGet = isGet;
    s_strUrl = szUrl;
    g_respContentType.store(respContentType);
}

void NetWriter::SetUrl(const std::string& szUrl) { SetUrl(szUrl, ResponseContentType::Stream, false); }

// Holds the lock across both steps, so no other thread sees the new URL with the old server type.
void NetWriter::SetUrl(const std::string& szUrl, NetServerType serverType) {
    auto guard = Lock();
    SetUrl(szUrl, ResponseContentType::Stream, false);
    s_serverType = serverType;
}

// Any URL without "http" in it counts as a socket address, and so does an empty one before SetUrl
// was called.
bool NetWriter::IsSocket() const {
    auto guard = Lock();
    return s_strUrl.find("http") == std::string::npos;
}

std::string NetWriter::GetUrl() const {
    auto guard = Lock();
    return s_strUrl;
}

int NetWriter::MsgId() const {
    auto guard = Lock();
    return s_Counter;
}

std::uint64_t NetWriter::UserID() const {
    auto guard = Lock();
    return s_userID;
}

std::string NetWriter::SessionID() const {
    auto guard = Lock();
    return s_strSessionID;
}

std::string NetWriter::St() const {
    auto guard = Lock();
    return s_strSt;
}

bool NetWriter::GetIsGet() const {
    auto guard = Lock();
    return IsGet;
}

void NetWriter::SetIsGet(bool value) {
    auto guard = Lock();
    IsGet = value;
}

NetServerType NetWriter::ServerType() const {
    auto guard = Lock();
    return s_serverType;
}

void NetWriter::resetData() {
    auto guard = Lock();
    ResetUnlocked();
}

// The caller must hold the lock, except in the constructor. Drops the head and body buffers along
// with the parameters.
void NetWriter::ResetUnlocked() {
    _bodyBuffer.reset();
    _headBuffer.reset();
    s_strPostData.clear();
    // Uses the counter before it advances: a new writer's text begins MsgId=1&Sid=&Uid=0&St= and
    // the counter then stands at 2.
    s_strUserData = fmt::format("MsgId={0}&Sid={1}&Uid={2}&St={3}", s_Counter, s_strSessionID, s_userID, s_strSt);
    // Message numbers run 1, 2, 3 ...; after the largest int they start again at 1
    // instead of overflowing.
    s_Counter = (s_Counter == INT_MAX) ? 1 : s_Counter + 1;
}

// Takes effect at the next reset; the text under construction keeps its number.
void NetWriter::SetCounter(int next) {
    auto guard = Lock();
    s_Counter = next < 1 ? 1 : next;
}

void NetWriter::writeInt32(std::string_view szKey, int nValue) {
    auto guard = Lock();
    s_strUserData += fmt::format("&{0}={1}", szKey, nValue);
}

void NetWriter::writeString(std::string_view szKey, std::optional<std::string_view> szValue) {
    if (!szValue) {
        return;
    }
    auto guard = Lock();
    s_strUserData += fmt::format("&{0}=", szKey);
    // Only the value is encoded. An '&' in it becomes %26 and cannot start a new parameter, but
    // keys must already be fit for the text.
    s_strUserData += url_encode(*szValue);
}

void NetWriter::writeFloat(std::string_view szKey, float fvalue) {
    auto guard = Lock();
    s_strUserData += fmt::format("&{0}={1}", szKey, fvalue);
}

void NetWriter::writeInt64(std::string_view szKey, std::uint64_t nValue) {
    auto guard = Lock();
    s_strUserData += fmt::format("&{0}={1}", szKey, nValue);
}

void NetWriter::writeWord(std::string_view szKey, std::uint16_t sValue) {
    auto guard = Lock();
    s_strUserData += fmt::format("&{0}={1}", szKey, sValue);
}

void NetWriter::writeBuf(std::string_view, std::span<const std::uint8_t>, int) {}

// Works byte by byte, so a UTF-8 é becomes %c3%a9. The hex digits are lower case, which matters
// because the signature is computed over the encoded text.
std::string NetWriter::url_encode(std::string_view str) {
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(str.size() * 3);
    for (char ch : str) {
        // A plain char may be negative, and its shifted value would then index outside the hex
        // table.
        auto b = static_cast<unsigned char>(ch);
        bool plain = (b >= '0' && b <= '9') || (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || b == '-' ||
                     b == '.' || b == '_' || b == '~' || b == '(' || b == ')' || b == '*';
        if (b == ' ') {
            out += '+';
        } else if (plain) {
            out += static_cast<char>(b);
        } else {
            out += '%';
            out += hex[b >> 4];
            out += hex[b & 0x0F];
        }
    }
    return out;
}

std::string NetWriter::getMd5String(std::string_view input) {
    return getMd5String(std::span(reinterpret_cast<const std::uint8_t*>(input.data()), input.size()));
}

std::string NetWriter::getMd5String(std::span<const std::uint8_t> buf) {
    return MD5Utils::Encrypt(NetBytes(buf.begin(), buf.end()));
}

void NetWriter::SetMd5Key(const std::string& value) {
    auto guard = Lock();
    s_md5Key = value;
}

// None leaves the session as it is, while an empty value replaces it. The reset puts the new id
// into the text, discards parameters already written and uses up a message number.
void NetWriter::setSessionID(std::optional<std::string_view> pszSessionID) {
    if (!pszSessionID) {
        return;
    }
    auto guard = Lock();
    s_strSessionID = std::string(*pszSessionID);
    resetData();
}

void NetWriter::setStime(std::optional<std::string_view> pszTime) {
    if (!pszTime) {
        return;
    }
    auto guard = Lock();
    s_strSt = std::string(*pszTime);
    resetData();
}

void NetWriter::setUserID(std::uint64_t value) {
    auto guard = Lock();
    s_userID = value;
    resetData();
}

void NetWriter::SetHeadBuffer(std::span<const std::uint8_t> buffer) {
    auto guard = Lock();
    _headBuffer = NetBytes(buffer.begin(), buffer.end());
}

void NetWriter::SetBodyData(std::optional<std::span<const std::uint8_t>> buffer) {
    auto guard = Lock();
    // None becomes an empty body that is present, so a head can be sent without content; with no
    // body set at all, GetDataBufferLocked returns nothing.
    _bodyBuffer = buffer ? NetBytes(buffer->begin(), buffer->end()) : NetBytes{};
}

NetBytes NetWriter::GetDataBuffer() const {
    auto guard = Lock();
    return GetDataBufferLocked();
}

// Layout: head length in 4 bytes, head, body. The length lets the receiver find where the body
// starts.
NetBytes NetWriter::GetDataBufferLocked() const {
    NetBytes out;
    if (_headBuffer && !_headBuffer->empty() && _bodyBuffer) {
        appendLE32(out, static_cast<std::uint32_t>(_headBuffer->size()));
        out.insert(out.end(), _headBuffer->begin(), _headBuffer->end());
        out.insert(out.end(), _bodyBuffer->begin(), _bodyBuffer->end());
    }
    return out;
}

// Does not reset the writer, so the same text can be posted again; a caller starting a new request
// calls resetData.
NetBytes NetWriter::PostData() {
    auto guard = Lock();
    NetBytes data;
    const bool socket = IsSocket();
    if (_headBuffer && !_headBuffer->empty()) {
        // Leaves s_strPostData alone, so PostDataText still shows the last text request.
        data = GetDataBufferLocked();
    } else if (g_respContentType.load() == ResponseContentType::Json) {
        // The key goes into the hash but not into the text that is sent. Parameter order counts,
        // since the hash covers the text exactly as written.
        s_strPostData = s_strUserData + "&sign=" + getMd5String(s_strUserData + s_md5Key);
        // The text carries the login password; only its masked form goes to the log.
        TesselEngine::Debug::Log("request param:" + MaskCredentials(s_strPostData));
        data.assign(s_strPostData.begin(), s_strPostData.end());
    } else {
        const std::string signedText = s_strUserData + "&sign=" + getMd5String(s_strUserData + s_md5Key);
        // Encodes the whole signed text a second time, so it travels as the single parameter d:
        // the value "a b" was written as a+b and leaves as a%2Bb.
        s_strPostData = (socket ? "?d=" : "d=") + url_encode(signedText);
        data.assign(s_strPostData.begin(), s_strPostData.end());
    }
    if (!socket) {
        return data;
    }
    // A socket has no message boundaries, so the length goes in front; it counts the data without
    // its own 4 bytes.
    NetBytes framed;
    framed.reserve(data.size() + 4);
    appendLE32(framed, static_cast<std::uint32_t>(data.size()));
    framed.insert(framed.end(), data.begin(), data.end());
    return framed;
}

std::string NetWriter::UserData() const {
    auto guard = Lock();
    return s_strUserData;
}

// Restores the text only; the counter and the head and body buffers stay as they are.
void NetWriter::RestoreUserData(const std::string& text) {
    auto guard = Lock();
    s_strUserData = text;
}

std::string NetWriter::PostDataText() const {
    auto guard = Lock();
    return s_strPostData;
}

// Works on the plain parameter text, so it must run before that text is encoded as a whole:
// a=1&Pwd=x&b=2 becomes a=1&Pwd=***&b=2.
std::string NetWriter::MaskCredentials(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    // The equal case lets a trailing '&' yield one last empty piece, so the output keeps the
    // separators of the input.
    while (pos <= text.size()) {
        std::size_t amp = text.find('&', pos);
        std::string_view piece = text.substr(pos, amp == std::string_view::npos ? std::string_view::npos : amp - pos);
        std::size_t eq = piece.find('=');
        std::string_view key = piece.substr(0, eq);
        if (eq != std::string_view::npos && (EqualsAsciiNoCase(key, "Pwd") || EqualsAsciiNoCase(key, "Password"))) {
            out += key;
            out += "=***";
        } else {
            out += piece;
        }
        if (amp == std::string_view::npos) {
            break;
        }
        out += '&';
        pos = amp + 1;
    }
    return out;
}
