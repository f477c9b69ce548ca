#pragma once
// Checks save files: each must be one complete stream, and a document whose class is
// registered must also bind to that record class. A document that binds only by skipping
// members the records lack, or by keeping defaults for members the file lacks, is partial:
// the game reads it, but copies the file aside before it overwrites it. Used by the save tool.
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/NrbfGraph.h"
#include "core/save/SaveCodec.h"

class SaveCheck {
public:
    struct Report {
        std::string file;
        bool good = false;                // readable; also set for a partial file
        bool partial = false;             // good, but with unknown or missing members
        bool unreadable = false;          // the file itself could not be read
        std::string reason;               // why it is damaged
        std::vector<std::string> notes;   // warnings on a good file
        std::vector<std::string> unknownMembers;
        std::vector<std::string> missingMembers;
    };

    struct Binding {
        std::string error; // empty when the graph binds
        std::vector<std::string> warnings;
        std::vector<std::string> unknownMembers;
        std::vector<std::string> missingMembers;
    };
    using Binder = std::function<Binding(const NrbfGraph&)>;

    // Registers a document class by its saved class name.
    template <class T>
    void Register() {
        binders_[SaveRecordInfo<T>::Get().Name()] = [](const NrbfGraph& g) {
            auto r = SaveCodec::FromGraph<T>(g);
            return Binding{r.ok() ? std::string() : r.error, r.warnings, r.unknownMembers, r.missingMembers};
        };
    }

    Report CheckBytes(const std::string& name, std::span<const uint8_t> bytes) const;
    Report CheckFile(const std::filesystem::path& file) const;
    // Every ".bytes" file of the folder, by name. False when the folder cannot be listed.
    bool CheckFolder(const std::filesystem::path& dir, std::vector<Report>& reports, std::string& error) const;

    // The folder to check for `dir`: its "UserData" folder when `dir` is a data folder (it holds
    // no ".bytes" file itself but has a "UserData" folder), else `dir` itself.
    static std::filesystem::path SaveFolderOf(const std::filesystem::path& dir);
    // One report as the save tool prints it: "<file>: good|partial|damaged|unreadable[: why]",
    // then its notes, each on a line of its own starting with two spaces.
    // Every text from the file (its name, member and class names, reasons) is printed escaped.
    static std::string Describe(const Report& report);
    // `text` safe to print: printable ASCII and well-formed UTF-8 characters other than control
    // and direction characters as they are, a backslash doubled, every other byte as "\xNN".
    static std::string Escape(std::string_view text);

private:
    std::map<std::string, Binder> binders_;
};
