// savetool: looks into save files.
//   savetool dump FILE   prints the stream as JSON
//   savetool check DIR   reads every ".bytes" file of a save folder, good or damaged
// Exit codes: 0 all good, 1 a damaged file was found, 2 usage or I/O error.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "core/NrbfJson.h"
#include "core/NrbfReader.h"

namespace fs = std::filesystem;

namespace {

bool ReadAll(const fs::path& p, std::vector<uint8_t>& out) {
    std::ifstream f(p, std::ios::binary);
    if (!f) return false;
    out.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    return !f.bad();
}

int Usage() {
    std::cerr << "usage: savetool dump FILE\n       savetool check DIR\n";
    return 2;
}

int Dump(const fs::path& file) {
    std::vector<uint8_t> bytes;
    if (!ReadAll(file, bytes)) {
        std::cerr << "savetool: cannot read " << file.string() << "\n";
        return 2;
    }
    NrbfReadResult r = NrbfReader::Read(bytes);
    if (!r.ok()) {
        std::cerr << file.string() << ": damaged: " << r.error << "\n";
        return 1;
    }
    nlohmann::json j = NrbfJson::ToJson(*r.graph);
    if (r.trailingBytes) j["trailingBytes"] = r.trailingBytes;
    std::cout << j.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
    return 0;
}

int Check(const fs::path& dir) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        std::cerr << "savetool: not a folder: " << dir.string() << "\n";
        return 2;
    }
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(dir, ec))
        if (e.is_regular_file() && e.path().extension() == ".bytes") files.push_back(e.path());
    if (ec) {
        std::cerr << "savetool: cannot list " << dir.string() << ": " << ec.message() << "\n";
        return 2;
    }
    std::sort(files.begin(), files.end());
    int damaged = 0, unreadable = 0;
    for (const auto& f : files) {
        std::vector<uint8_t> bytes;
        if (!ReadAll(f, bytes)) {
            std::cout << f.filename().string() << ": unreadable file\n";
            ++unreadable;
            continue;
        }
        NrbfReadResult r = NrbfReader::Read(bytes);
        if (!r.ok()) {
            std::cout << f.filename().string() << ": damaged: " << r.error << "\n";
            ++damaged;
            continue;
        }
        std::cout << f.filename().string() << ": good";
        if (r.trailingBytes) std::cout << " (" << r.trailingBytes << " bytes after the end record ignored)";
        std::cout << "\n";
    }
    std::cout << files.size() << " files, " << damaged << " damaged\n";
    if (damaged) return 1;
    return unreadable ? 2 : 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) return Usage();
    std::string cmd = argv[1];
    if (cmd == "dump") return Dump(argv[2]);
    if (cmd == "check") return Check(argv[2]);
    return Usage();
}
