#pragma once
// The accounts a stand-in server has issued: passport id -> user id and a salted SHA-256 of
// the password (the password itself is never kept). With a file, the book survives the
// server, so a program that embeds the server anew at every start still knows its returning
// player; without one it lives in memory only. Not thread-safe: the server locks around it.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace standin {

class AccountBook {
public:
    // `file` empty: memory only. Otherwise the book is read from it (a file that cannot be
    // read back, or is no regular file, is moved aside as "<file>.damaged" and logged) and rewritten on every change.
    explicit AccountBook(std::string file = {});

    void Add(const std::string& passport, const std::string& password, int userId);
    bool Contains(const std::string& passport) const { return _entries.contains(passport); }
    // True when the passport is known and the password is the one it was issued with.
    bool Verify(const std::string& passport, const std::string& password) const;
    std::optional<int> UserId(const std::string& passport) const;
    // The largest user id in the book, or 0.
    int MaxUserId() const;
    std::size_t Size() const { return _entries.size(); }
    // Forgets every account (a server that was reset).
    void Clear();

    const std::string& File() const { return _file; }

    // Replaces the entries with those of a book's text; false (and no entries) when the text is
    // not a book. The file reader's own step, public for the fuzz target.
    bool ReadText(std::string_view text);

    // The largest book file read: far more than the accounts one machine is ever issued.
    static constexpr std::size_t kMaxBookBytes = 16u << 20;

private:
    struct Entry {
        std::string salt;
        std::string hash;
        int userId = 0;
    };

    static std::string Digest(const std::string& salt, const std::string& password);
    void Load();
    void Store() const;

    std::string _file;
    std::map<std::string, Entry> _entries;
};

} // namespace standin
