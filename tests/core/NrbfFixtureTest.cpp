#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "core/NrbfReader.h"
#include "core/NrbfWriter.h"

namespace fs = std::filesystem;

namespace {

std::vector<uint8_t> ReadFile(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

std::vector<fs::path> Fixtures() {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(fs::path(TW_SHARED_DIR) / "fixtures" / "nrbf"))
        if (e.path().extension() == ".bin") out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

TEST(NrbfFixtures, EveryFixtureReadsToTheEndRecord) {
    auto files = Fixtures();
    ASSERT_EQ(files.size(), 27u);
    for (const auto& f : files) {
        auto bytes = ReadFile(f);
        NrbfReadResult r = NrbfReader::Read(bytes);
        EXPECT_TRUE(r.ok()) << f.filename() << ": " << r.error;
        EXPECT_EQ(r.bytesRead, bytes.size()) << f.filename();
        EXPECT_EQ(r.trailingBytes, 0u) << f.filename();
    }
}

TEST(NrbfFixtures, RewritingAReadGraphGivesTheSameBytes) {
    for (const auto& f : Fixtures()) {
        auto bytes = ReadFile(f);
        NrbfReadResult r = NrbfReader::Read(bytes);
        ASSERT_TRUE(r.ok()) << f.filename();
        NrbfWriteResult w = NrbfWriter::Write(*r.graph);
        ASSERT_TRUE(w.ok()) << f.filename() << ": " << w.error;
        EXPECT_EQ(w.bytes, bytes) << f.filename();
    }
}
