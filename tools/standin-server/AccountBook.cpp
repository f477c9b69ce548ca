/*
 * Keeps issued accounts in a map and mirrors that map to a JSON file when a file name is set. The
 * constructor loads the file through ReadText; Add and Clear change the map and then have Store
 * rewrite the file. A password enters through Add, is hashed by Digest with a fresh salt, and
 * Verify repeats that hash to compare. The methods share the map without a lock, so callers must
 * serialise them.
 */
#include "AccountBook.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <system_error>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "data/persist/JsonSerializaed.h"
#include "engine/base/Debug.h"
#include "engine/platform/DataFile.h"

namespace standin {

using TesselEngine::Debug;

namespace {

// Two digits for each byte, leading zero kept: the bytes 0a ff give 0aff, and 16 bytes of salt
// become 32 characters.
std::string Hex(const unsigned char* bytes, std::size_t n) {
    std::string out;
    out.reserve(n * 2);
    for (std::size_t i = 0; i < n; ++i) out += fmt::format("{:02x}", bytes[i]);
    return out;
}

// Replaces `file` whole: written to a temporary file (mode 0600) that is then renamed over it.
bool WriteWhole(const std::string& file, const std::string& text) {
    std::error_code ec;
    const std::filesystem::path path(file);
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    // The temporary file sits beside the target, so the rename stays within one file system and
    // swaps the book in one step. A leftover from an earlier run is removed first, because O_EXCL
    // refuses a name that exists.
    const std::string tmp = file + ".tmp";
    ::unlink(tmp.c_str());
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return false;
    // The data is synced before the rename, so that the book's name does not come to point at text
    // not yet on disk. A write shorter than the text counts as a failure and leaves the old book
    // in place.
    bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && ::fsync(fd) == 0;
    // close stands first in the condition so that it runs even after a failed write.
    ok = ::close(fd) == 0 && ok;
    if (ok) ok = ::rename(tmp.c_str(), file.c_str()) == 0;
    if (!ok) ::unlink(tmp.c_str());
    return ok;
}

} // namespace

AccountBook::AccountBook(std::string file) : _file(std::move(file)) {
    if (!_file.empty()) Load();
}

std::string AccountBook::Digest(const std::string& salt, const std::string& password) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> md{};
    unsigned int len = 0;
    const std::string input = salt + ":" + password;
    // An empty string reports a failed digest; a real one has 64 characters.
    if (EVP_Digest(input.data(), input.size(), md.data(), &len, EVP_sha256(), nullptr) != 1) return {};
    return Hex(md.data(), len);
}

void AccountBook::Add(const std::string& passport, const std::string& password, int userId) {
    std::array<unsigned char, 16> salt{};
    // Without a salt nothing is stored, and an entry the passport already had stays as it was.
    if (RAND_bytes(salt.data(), static_cast<int>(salt.size())) != 1) {
        Debug::LogError("standin: no random source for an account");
        return;
    }
    Entry e;
    e.salt = Hex(salt.data(), salt.size());
    e.hash = Digest(e.salt, password);
    e.userId = userId;
    _entries[passport] = std::move(e);
    Store();
}

bool AccountBook::Verify(const std::string& passport, const std::string& password) const {
    auto it = _entries.find(passport);
    // An empty hash means the digest failed in Add; refusing it keeps two failed digests from
    // comparing equal.
    if (it == _entries.end() || it->second.hash.empty()) return false;
    return Digest(it->second.salt, password) == it->second.hash;
}

std::optional<int> AccountBook::UserId(const std::string& passport) const {
    auto it = _entries.find(passport);
    if (it == _entries.end()) return std::nullopt;
    return it->second.userId;
}

int AccountBook::MaxUserId() const {
    int max = 0;
    for (const auto& [passport, e] : _entries) max = std::max(max, e.userId);
    return max;
}

void AccountBook::Clear() {
    _entries.clear();
    Store();
}

void AccountBook::Load() {
    std::error_code ec;
    TesselEngine::DataFileRead file = TesselEngine::ReadDataFile(_file, kMaxBookBytes);
    // No file yet is the normal first start: the book stays empty and nothing is logged.
    if (file.status == TesselEngine::DataFileStatus::Missing) return;
    if (file.status == TesselEngine::DataFileStatus::Odd) {
        TesselEngine::SetAsideOdd(_file, "standin: the account book", file.why);
        return;
    }
    if (file.status == TesselEngine::DataFileStatus::Unreadable) {
        Debug::LogError(fmt::format("standin: the account book {0} cannot be read ({1}); starting empty", _file,
                                    file.why));
        return;
    }
    if (!ReadText(file.bytes)) {
        const std::string aside = _file + ".damaged";
        std::filesystem::rename(_file, aside, ec);
        Debug::LogError(fmt::format("standin: the account book {0} cannot be read; {1}, starting empty", _file,
                                    ec ? "left in place" : "moved to " + aside));
    }
}

bool AccountBook::ReadText(std::string_view text) {
    _entries.clear();
    // Parsed with the tables' reader: objects only, and never nested deeper than a document is.
    const std::optional<nlohmann::json> parsed = Nq::Game::Data::JsonSerializaed::ParseDocument(text);
    const nlohmann::json j = parsed.value_or(nlohmann::json());
    bool ok = j.is_object() && j.contains("accounts") && j["accounts"].is_array();
    if (ok) {
        for (const auto& a : j["accounts"]) {
            // value() with a null default turns a missing key into a failed type test instead of
            // an exception. One bad entry voids the whole book, so a half-read list is not kept;
            // of two entries with the same passport the later wins.
            if (!a.is_object() || !a.value("passport", nlohmann::json()).is_string() ||
                !a.value("salt", nlohmann::json()).is_string() || !a.value("hash", nlohmann::json()).is_string() ||
                !a.value("userId", nlohmann::json()).is_number_integer()) {
                ok = false;
                break;
            }
            Entry e;
            e.salt = a["salt"].get<std::string>();
            e.hash = a["hash"].get<std::string>();
            e.userId = a["userId"].get<int>();
            _entries[a["passport"].get<std::string>()] = std::move(e);
        }
    }
    if (!ok) _entries.clear();
    return ok;
}

void AccountBook::Store() const {
    if (_file.empty()) return;
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [passport, e] : _entries)
        list.push_back({{"passport", passport}, {"salt", e.salt}, {"hash", e.hash}, {"userId", e.userId}});
    const nlohmann::json j = {{"accounts", list}};
    // A failed write is only logged; the accounts in memory stay usable.
    if (!WriteWhole(_file, j.dump(1))) Debug::LogError("standin: cannot write the account book " + _file);
}

} // namespace standin
