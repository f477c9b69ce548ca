/*
 * Turns a password into base64 text and back with AES-256-GCM, using a key kept in a file of its
 * own. Encipher loads the key or makes one on first use, then lays out nonce, cipher text and tag
 * in one buffer and encodes it. Decipher takes that buffer apart, reads the key without ever
 * making a new one, and gives out the text only after the tag has been checked. Both directions
 * must agree on the sizes, the layout and the extra authenticated text, and both wipe their copy
 * of the key before they return.
 */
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
#include "engine/platform/DataFile.h"

namespace Nq::Game::Data {

namespace {

// These sizes fix the stored layout: each text carries 12 + 16 = 28 bytes besides the cipher text,
// so changing one makes existing texts unreadable.
constexpr size_t kKeySize = 32, kNonceSize = 12, kTagSize = 16;
// Fed to the tag but not stored with the result. Encipher and Decipher must pass the same bytes,
// or the tag check fails.
constexpr std::string_view kAad = "Nq.Game.Data.UserInfo.Password";
using Key = std::array<unsigned char, kKeySize>;

// The volatile pointer keeps the compiler from dropping these writes as dead stores just before a
// buffer goes away.
void Wipe(void* p, size_t n) {
    volatile unsigned char* v = static_cast<volatile unsigned char*>(p);
    while (n--) *v++ = 0;
}

// Missing allows LoadOrCreateKey to make a new key; Unusable forbids it, because something that
// may still be the key is in place.
enum class KeyRead { Ok, Missing, Unusable };

// The key file is read only when it is a regular file (never through a link) of the key's size.
// Anything else that is no regular file, or a file far too large, is set aside so a new key can
// be made; a regular file of the wrong size is left alone (it may be a key this build cannot use).
KeyRead ReadKey(const std::string& path, Key& key) {
    std::string why;
    std::error_code ec;
    if (std::filesystem::is_symlink(path, ec)) why = "a link";
    TesselEngine::DataFileRead file;
    // A link already has its reason in why, so it is not read at all and goes straight to being
    // set aside.
    if (why.empty()) {
        file = TesselEngine::ReadDataFile(path, kKeySize);
        if (file.status == TesselEngine::DataFileStatus::Missing) return KeyRead::Missing;
        if (file.status == TesselEngine::DataFileStatus::Odd) why = file.why;
    }
    if (!why.empty()) {
        return TesselEngine::SetAsideOdd(path, "[UserPasswordCipher] the key file", why) ? KeyRead::Missing
                                                                                        : KeyRead::Unusable;
    }
    if (!file.ok() || file.bytes.size() != kKeySize) {
        // The bytes of a wrong-sized file may still be key material, so they are wiped as well.
        Wipe(file.bytes.data(), file.bytes.size());
        return KeyRead::Unusable;
    }
    std::memcpy(key.data(), file.bytes.data(), kKeySize);
    Wipe(file.bytes.data(), file.bytes.size());
    struct stat st {};
    // Any group or other permission bit triggers this: mode 0644 gives 044 under the mask, and the
    // file becomes 0600.
    if (::stat(path.c_str(), &st) == 0 && (st.st_mode & 077)) ::chmod(path.c_str(), S_IRUSR | S_IWUSR);  // tighten
    return KeyRead::Ok;
}

// Written to a fresh temporary file with mode 0600 that then replaces the key file, so a
// crash never leaves a half-written key behind.
bool WriteKey(const std::string& path, const Key& key) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    // The temporary file sits in the same folder as the key, since rename replaces a file in one
    // step only within a file system. Removing a leftover first lets O_EXCL succeed after an
    // interrupted run.
    std::string tmp = path + ".tmp";
    ::unlink(tmp.c_str());
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    if (fd < 0) return false;
    // A short write counts as failure, and the data is synced before the rename so that the key's
    // name does not point to unwritten content.
    bool ok = ::write(fd, key.data(), kKeySize) == static_cast<ssize_t>(kKeySize) && ::fsync(fd) == 0;
    // close stands first so that the descriptor is released even when the write has failed.
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = ::rename(tmp.c_str(), path.c_str()) == 0;
    if (!ok) ::unlink(tmp.c_str());
    return ok;
}

// Makes a key only when ReadKey reports Missing. An unusable file is never overwritten, because
// texts made with an older key would be lost for good.
bool LoadOrCreateKey(Key& key) {
    std::string path = UserPasswordCipher::KeyFilePath();
    const KeyRead kept = ReadKey(path, key);
    if (kept == KeyRead::Ok) return true;
    if (kept == KeyRead::Unusable) {
        TesselEngine::Debug::LogError("[UserPasswordCipher] key file unreadable: " + path);
        return false;
    }
    if (RAND_bytes(key.data(), static_cast<int>(kKeySize)) != 1) {
        TesselEngine::Debug::LogError("[UserPasswordCipher] no random source for the key");
        return false;
    }
    if (!WriteKey(path, key)) {
        // A key that did not reach the disk must not be used: a text made with it could not be
        // opened later.
        Wipe(key.data(), key.size());
        TesselEngine::Debug::LogError("[UserPasswordCipher] cannot write the key file: " + path);
        return false;
    }
    return true;
}

struct CtxFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};

// Every started group of 3 bytes becomes 4 characters. A 6-character password gives 12 + 6 + 16 =
// 34 bytes and so 48 characters, the last two being padding.
std::string Base64(const std::vector<unsigned char>& bytes) {
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(), static_cast<int>(bytes.size()));
    out.resize(static_cast<size_t>(n));
    return out;
}

std::optional<std::vector<unsigned char>> Unbase64(std::string_view text) {
    // Rejecting empty text here also makes the back() call below valid.
    if (text.empty() || text.size() % 4 != 0 || text.size() > 4096) return std::nullopt;
    std::vector<unsigned char> out(text.size() / 4 * 3);
    int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                            static_cast<int>(text.size()));
    if (n < 0) return std::nullopt;
    // EVP_DecodeBlock counts padding as zero bytes, so they are cut off here: 48 characters decode
    // to 36 bytes, and two '=' leave 34.
    size_t pad = (text.back() == '=') + (text.size() > 1 && text[text.size() - 2] == '=');
    out.resize(static_cast<size_t>(n) - pad);
    return out;
}

} // namespace

// A function-local static exists from the first call on, whatever the order in which other static
// objects are set up.
std::string& UserPasswordCipher::keyFolder() {
    static std::string f;
    return f;
}

// Call this before the first Encipher or Decipher; a later change makes them look for the key in
// another folder.
void UserPasswordCipher::SetKeyFolder(std::string folder) { keyFolder() = std::move(folder); }

std::string UserPasswordCipher::KeyFilePath() {
    const std::string& folder =
        keyFolder().empty() ? TesselEngine::Application::persistentDataPath() : keyFolder();
    return folder + "/" + kKeyFileName;
}

std::optional<std::string> UserPasswordCipher::Encipher(std::string_view plain) {
    Key key{};
    if (!LoadOrCreateKey(key)) return std::nullopt;
    // GCM cipher text is as long as the plain text, so the buffer size is known beforehand.
    std::vector<unsigned char> out(kNonceSize + plain.size() + kTagSize);
    std::unique_ptr<EVP_CIPHER_CTX, CtxFree> ctx(EVP_CIPHER_CTX_new());
    int len = 0, total = 0;
    // The chain stops at the first failure. Each call draws a fresh nonce, because GCM loses its
    // protection when a nonce repeats under one key; equal passwords therefore give different
    // texts. The update with a null output only feeds kAad and must come before the password.
    bool ok = ctx && RAND_bytes(out.data(), static_cast<int>(kNonceSize)) == 1 &&
              EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.data(), out.data()) == 1 &&
              EVP_EncryptUpdate(ctx.get(), nullptr, &len, reinterpret_cast<const unsigned char*>(kAad.data()),
                                static_cast<int>(kAad.size())) == 1 &&
              EVP_EncryptUpdate(ctx.get(), out.data() + kNonceSize, &len,
                                reinterpret_cast<const unsigned char*>(plain.data()), static_cast<int>(plain.size())) == 1;
    total = len;
    ok = ok && EVP_EncryptFinal_ex(ctx.get(), out.data() + kNonceSize + total, &len) == 1;
    total += len;
    // The tag exists only after the final step, and it goes right behind the cipher text.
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
    // Exactly 28 bytes is the shortest accepted input and means an empty cipher text.
    if (!bytes || bytes->size() < kNonceSize + kTagSize) return std::nullopt;
    Key key{};
    // ReadKey is used instead of LoadOrCreateKey, since a newly made key could not open an
    // existing text.
    if (ReadKey(KeyFilePath(), key) != KeyRead::Ok) return std::nullopt;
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
    // The final step compares the tag set above; until it succeeds, the bytes in plain are
    // unverified.
    ok = ok && EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()) + len, &fin) == 1;
    Wipe(key.data(), key.size());
    if (!ok) {
        // Unverified output is wiped and not returned.
        Wipe(plain.data(), plain.size());
        return std::nullopt;
    }
    return plain;
}

} // namespace Nq::Game::Data
