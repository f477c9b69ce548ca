// savetool: looks into save files.
//   savetool dump FILE   prints the stream as JSON (classes, members, values, references)
//   savetool check DIR   reads every ".bytes" file of a save folder (or of the "UserData"
//                        folder of a data folder): good, partial or damaged, and why
// Exit codes: 0 all good, 1 a damaged or partial file was found, 2 usage or I/O error.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "core/save/NrbfJson.h"
#include "core/save/SaveCheck.h"
#include "core/save/SaveFile.h"
#include "data/persist/UserStoreList.h"
#include "engine/base/Debug.h"

namespace {

// Documents whose files are also checked against their record classes.
void RegisterDocuments(SaveCheck& check) {
    Nq::Game::Data::AllUserStores::ForEach([&]<class Store> { check.Register<typename Store::Document>(); });
}

int Usage() {
    std::cerr << "usage: savetool dump FILE\n       savetool check DIR\n";
    return 2;
}

int Dump(const std::string& file) {
    std::vector<uint8_t> bytes;
    std::string error;
    if (!SaveFile::Read(file, bytes, &error)) {
        std::cerr << "savetool: " << error << "\n";
        return 2;
    }
    NrbfReadResult r = NrbfReader::Read(bytes);
    if (!r.ok()) {
        std::cerr << file << ": damaged: " << r.error << "\n";
        return 1;
    }
    nlohmann::ordered_json j = NrbfJson::ToJson(*r.graph);
    if (r.trailingBytes) j["trailingBytes"] = r.trailingBytes;
    std::cout << j.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
    return 0;
}

int Check(const std::string& given) {
    SaveCheck check;
    RegisterDocuments(check);
    const std::filesystem::path dir = SaveCheck::SaveFolderOf(given);
    if (dir != std::filesystem::path(given)) std::cout << "checking " << dir.string() << "\n";
    std::vector<SaveCheck::Report> reports;
    std::string error;
    if (!check.CheckFolder(dir, reports, error)) {
        std::cerr << "savetool: " << error << "\n";
        return 2;
    }
    int damaged = 0, partial = 0, unreadable = 0;
    for (const auto& r : reports) {
        std::cout << SaveCheck::Describe(r);
        if (r.unreadable) {
            ++unreadable;
        } else if (!r.good) {
            ++damaged;
        } else if (r.partial) {
            ++partial;
        }
    }
    std::cout << reports.size() << " files, " << damaged << " damaged, " << partial << " partial, " << unreadable
              << " unreadable\n";
    if (damaged || partial) return 1;
    return unreadable ? 2 : 0;
}

} // namespace

int main(int argc, char** argv) {
    TesselEngine::Debug::SetConsoleEnabled(false); // findings go to stdout, not the log
    if (argc != 3) return Usage();
    std::string cmd = argv[1];
    if (cmd == "dump") return Dump(argv[2]);
    if (cmd == "check") return Check(argv[2]);
    return Usage();
}
