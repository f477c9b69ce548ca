/*
 * Registers a log listener, sends one message of each of three kinds through Debug, and checks the
 * kind, text and trace received.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/Debug.h"

using namespace TesselEngine;

TEST(Debug, ListenersReceiveKindAndTraceUntilRemoved) {
    Debug::SetConsoleEnabled(false);
    std::vector<std::pair<LogKind, std::string>> seen;
    // Text and trace are joined with "|", so an empty trace shows as a trailing bar, as in "no
    // room|".
    int h = Debug::AddLogListener(
        [&](const std::string& c, const std::string& st, LogKind k) { seen.emplace_back(k, c + "|" + st); });
    Debug::LogWarning("no room");
    Debug::LogException("boom", "at frame 1");
    Debug::LogFormat(LogKind::Error, "count {0}", 3);
    Debug::RemoveLogListener(h);
    Debug::Log("not seen");
    // Three, not four: the message logged after removal must not arrive.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], std::make_pair(LogKind::Warning, std::string("no room|")));
    EXPECT_EQ(seen[1], std::make_pair(LogKind::Exception, std::string("boom|at frame 1")));
    EXPECT_EQ(seen[2], std::make_pair(LogKind::Error, std::string("count 3|")));
    Debug::SetConsoleEnabled(true);
}
