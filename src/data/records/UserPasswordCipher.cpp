#include "data/records/UserPasswordCipher.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include "engine/loop/Application.h"
#include "engine/base/Debug.h"

namespace Nq::Game::Data {

namespace {

constexpr size_t kKeySize = 32, kNonceSize = 12, kTagSize = 16;
constexpr std::string_view kAad = "Nq.Game.Data.UserInfo.Password";
using Key = std::array<unsigned char, kKeySize>;

void Wipe(void* p, size_t n) {
    volatile unsigned char* v = static_cast<volatile unsigned char*>(p);
    while (n--) *v++ = 0;
}

bool ReadKey(const std::string& path, Key& key) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size == static_cast<off_t>(kKeySize) &&
              ::read(fd, key.data(), kKeySize) == static_cast<ssize_t>(kKeySize);
    if (ok && (st.st_mode & 077)) ::fchmod(fd, S_IRUSR | S_IWUSR); // tighten a loosened key file
    ::close(fd);
    return ok;
}

// Written to a fresh temporary file with mode 0600 that then replaces the key file, so a
// crash never leaves a half-written key behind.
bool WriteKey(const std::string& path, const Key& key) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    std::string tmp = path + ".tmp";
    ::unlink(tmp.c_str());
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    if (fd < 0) return false;
    bool ok = ::write(fd, key.data(), kKeySize) == static_cast<ssize_t>(kKeySize) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = ::rename(tmp.c_str(), path.c_str()) == 0;
    if (!ok) ::unlink(tmp.c_str());
    return ok;
}

bool LoadOrCreateKey(Key& key) {
    std::string path = UserPasswordCipher::KeyFilePath();
    if (ReadKey(path, key)) return true;
    if (std::filesystem::exists(path)) {
        TesselEngine::Debug::LogError("[UserPasswordCipher] key file unreadable: " + path);
        return false;
    }
    if (RAND_bytes(key.data(), static_cast<int>(kKeySize)) != 1) {
        TesselEngine::Debug::LogError("[UserPasswordCipher] no random source for the key");
        return false;
    }
    if (!WriteKey(path, key)) {
        Wipe(key.data(), key.size());
        TesselEngine::Debug::LogError("[UserPasswordCipher] cannot write the key file: " + path);
        return false;
    }
    return true;
}

struct CtxFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};

std::string Base64(const std::vector<unsigned char>& bytes) {
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(), static_cast<int>(bytes.size()));
    out.resize(static_cast<size_t>(n));
    return out;
}

std::optional<std::vector<unsigned char>> Unbase64(std::string_view text) {
    if (text.empty() || text.size() % 4 != 0 || text.size() > 4096) return std::nullopt;
    std::vector<unsigned char> out(text.size() / 4 * 3);
    int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                            static_cast<int>(text.size()));
    if (n < 0) return std::nullopt;
    size_t pad = (text.back() == '=') + (text.size() > 1 && text[text.size() - 2] == '=');
    out.resize(static_cast<size_t>(n) - pad);
    return out;
}

} // namespace

std::string& UserPasswordCipher::keyFolder() {
    static std::string f;
    return f;
}

void UserPasswordCipher::SetKeyFolder(std::string folder) { keyFolder() = std::move(folder); }

std::string UserPasswordCipher::KeyFilePath() {
    const std::string& folder =
        keyFolder().empty() ? TesselEngine::Application::persistentDataPath() : keyFolder();
    return folder + "/" + kKeyFileName;
}

std::optional<std::string> UserPasswordCipher::Encipher(std::string_view plain) {
    Key key{};
    if (!LoadOrCreateKey(key)) return std::nullopt;
    std::vector<unsigned char> out(kNonceSize + plain.size() + kTagSize);
    std::unique_ptr<EVP_CIPHER_CTX, CtxFree> ctx(EVP_CIPHER_CTX_new());
    int len = 0, total = 0;
    bool ok = ctx && RAND_bytes(out.data(), static_cast<int>(kNonceSize)) == 1 &&
              EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.data(), out.data()) == 1 &&
              EVP_EncryptUpdate(ctx.get(), nullptr, &len, reinterpret_cast<const unsigned char*>(kAad.data()),
                                static_cast<int>(kAad.size())) == 1 &&
              EVP_EncryptUpdate(ctx.get(), out.data() + kNonceSize, &len,
                                reinterpret_cast<const unsigned char*>(plain.data()), static_cast<int>(plain.size())) == 1;
    total = len;
    ok = ok && EVP_EncryptFinal_ex(ctx.get(), out.data() + kNonceSize + total, &len) == 1;
    total += len;
    ok = ok && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagSize),
                                   out.data() + kNonceSize + total) == 1;
    Wipe(key.data(), key.size());
    if (!ok) {
        TesselEngine::Debug::LogError("[UserPasswordCipher] encipher failed");
        return std::nullopt;
    }
    return Base64(out);
}

std::optional<std::string> UserPasswordCipher::Decipher(std::string_view cipherText) {
    auto bytes = Unbase64(cipherText);
    if (!bytes || bytes->size() < kNonceSize + kTagSize) return std::nullopt;
    Key key{};
    if (!ReadKey(KeyFilePath(), key)) return std::nullopt;
    size_t ctSize = bytes->size() - kNonceSize - kTagSize;
    std::string plain(ctSize, '\0');
    std::unique_ptr<EVP_CIPHER_CTX, CtxFree> ctx(EVP_CIPHER_CTX_new());
    int len = 0;
    bool ok = ctx && EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.data(), bytes->data()) == 1 &&
              EVP_DecryptUpdate(ctx.get(), nullptr, &len, reinterpret_cast<const unsigned char*>(kAad.data()),
                                static_cast<int>(kAad.size())) == 1 &&
              EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()), &len,
                                bytes->data() + kNonceSize, static_cast<int>(ctSize)) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagSize),
                                  bytes->data() + kNonceSize + ctSize) == 1;
    int fin = 0;
    ok = ok && EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()) + len, &fin) == 1;
    Wipe(key.data(), key.size());
    if (!ok) {
        Wipe(plain.data(), plain.size());
        return std::nullopt;
    }
    return plain;
}

} // namespace Nq::Game::Data
