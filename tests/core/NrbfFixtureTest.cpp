/*
 * Reads each stored stream up to its end record, then writes the graph back and compares the
 * bytes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "NrbfFixtureFiles.h"
#include "core/save/NrbfReader.h"
#include "core/save/NrbfWriter.h"

namespace fs = std::filesystem;

namespace {

std::vector<uint8_t> ReadFile(const fs::path& p) { return NrbfFixtureFiles::Read(p); }

std::vector<fs::path> Fixtures() { return NrbfFixtureFiles::All(); }

} // namespace

TEST(NrbfFixtures, EveryFixtureReadsToTheEndRecord) {
    auto files = Fixtures();
    // The fixed count makes a lost fixture fail here instead of quietly narrowing both tests;
    // adding a .bin file means raising it.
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
        // Comparing bytes also catches changes in record order, object ids or null runs, which
        // comparing values alone could miss.
        EXPECT_EQ(w.bytes, bytes) << f.filename();
    }
}
