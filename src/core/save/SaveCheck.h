#pragma once
// Checks save files: each must be one complete stream, and a document whose class is
// registered must also bind to that record class. Used by the save tool.
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/save/NrbfGraph.h"
#include "core/save/SaveCodec.h"

class SaveCheck {
public:
    struct Report {
        std::string file;
        bool good = false;
        bool unreadable = false;          // the file itself could not be read
        std::string reason;               // why it is damaged
        std::vector<std::string> notes;   // warnings on a good file
    };

    // Returns an error text, empty when the graph binds.
    using Binder = std::function<std::string(const NrbfGraph&, std::vector<std::string>& warnings)>;

    // Registers a document class by its saved class name.
    template <class T>
    void Register() {
        binders_[SaveRecordInfo<T>::Get().Name()] = [](const NrbfGraph& g, std::vector<std::string>& warnings) {
            auto r = SaveCodec::FromGraph<T>(g);
            warnings = r.warnings;
            return r.ok() ? std::string() : r.error;
        };
    }

    Report CheckBytes(const std::string& name, std::span<const uint8_t> bytes) const;
    Report CheckFile(const std::filesystem::path& file) const;
    // Every ".bytes" file of the folder, by name. False when the folder cannot be listed.
    bool CheckFolder(const std::filesystem::path& dir, std::vector<Report>& reports, std::string& error) const;

private:
    std::map<std::string, Binder> binders_;
};
