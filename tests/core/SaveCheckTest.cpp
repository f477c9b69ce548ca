/*
 * Feeds whole, cut, wrongly typed and partly unknown save streams to SaveCheck and compares its
 * verdicts and printed text. The record classes are registered first; CheckFolder then gives one
 * report for each save file in a folder, while CheckBytes judges bytes handed over with a file
 * name. A report is good, good but partial, or not good with a reason, and Describe turns it into
 * text in which names taken from the file are escaped.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/save/SaveCheck.h"
#include "core/save/SaveFile.h"
#include "data/records/UserResInfo.h"

using Nq::Game::Data::UserResInfo;

TEST(SaveCheck, ReportsEachSaveFileAsGoodOrDamagedWithTheReason) {
    auto dir = std::filesystem::temp_directory_path() / "tw_save_check";
    // The directory name is fixed, so files left by a run that stopped halfway are removed first;
    // they would change the number of reports.
    std::filesystem::remove_all(dir);
    UserResInfo doc;
    doc.Diamond = 5;
    auto good = SaveCodec::Write(doc).bytes;
    ASSERT_TRUE(SaveFile::Write(dir / "UserResInfo.bytes", good));
    auto cut = good;
    cut.resize(cut.size() / 2);
    ASSERT_TRUE(SaveFile::Write(dir / "UserBuildInfos_1.bytes", cut));
    // A stream of the right shape whose document has a wrong member type.
    NrbfGraph g = SaveCodec::ToGraph(doc);
    auto ci = std::make_shared<NrbfClassInfo>(*g.root->classInfo);
    // Position 1 is Diamond, which the reason has to name. The type and the value change together,
    // so the stream can be read and only the record disagrees with it.
    ci->memberTypes[1] = NrbfTypeInfo::Primitive(NrbfPrimitiveType::Int64);
    g.root->classInfo = ci;
    g.root->values[1] = NrbfValue::Int64(5);
    ASSERT_TRUE(SaveFile::Write(dir / "UserResInfo_2.bytes", NrbfWriter::Write(g).bytes));
    ASSERT_TRUE(SaveFile::Write(dir / "notes.txt", good)); // not a save file

    SaveCheck check;
    // UserBuildInfos is not registered, yet its cut file still gets a report, because a stream
    // that breaks off is damaged whatever class it holds.
    check.Register<UserResInfo>();
    std::vector<SaveCheck::Report> reports;
    std::string error;
    ASSERT_TRUE(check.CheckFolder(dir, reports, error)) << error;
    // The text file is left out although its bytes are a good save, so the file name decides. The
    // reports come in name order, where the dot of UserResInfo.bytes sorts before the underscore
    // of UserResInfo_2.bytes.
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[0].file, "UserBuildInfos_1.bytes");
    EXPECT_FALSE(reports[0].good);
    EXPECT_NE(reports[0].reason.find("breaks off"), std::string::npos) << reports[0].reason;
    EXPECT_EQ(reports[1].file, "UserResInfo.bytes");
    EXPECT_TRUE(reports[1].good) << reports[1].reason;
    EXPECT_FALSE(reports[2].good);
    EXPECT_NE(reports[2].reason.find("Diamond"), std::string::npos) << reports[2].reason;

    // A folder that does not exist makes the call itself fail, unlike damaged files, which only
    // show up in the reports.
    EXPECT_FALSE(check.CheckFolder(dir / "missing", reports, error));
    std::filesystem::remove_all(dir);
}

TEST(SaveCheck, ADataFolderIsCheckedThroughItsSaveFolder) {
    auto dir = std::filesystem::temp_directory_path() / "tw_save_check_folders";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "data" / "UserData");
    std::filesystem::create_directories(dir / "empty");
    UserResInfo doc;
    ASSERT_TRUE(SaveFile::Write(dir / "data" / "UserData" / "UserResInfo.bytes", SaveCodec::Write(doc).bytes));
    // The saves folder has not been created at this point, so Write has to make it.
    ASSERT_TRUE(SaveFile::Write(dir / "saves" / "UserResInfo.bytes", SaveCodec::Write(doc).bytes));
    // An empty UserData beside real saves must not win: a folder that holds saves is checked as it
    // stands, and one with neither saves nor UserData is returned unchanged.
    std::filesystem::create_directories(dir / "saves" / "UserData");
    const struct {
        std::filesystem::path given, checked;
    } cases[] = {
        {dir / "data", dir / "data" / "UserData"},           // the data folder, as a user gives it
        {dir / "data" / "UserData", dir / "data" / "UserData"},
        {dir / "saves", dir / "saves"},                      // holds saves itself
        {dir / "empty", dir / "empty"},
    };
    for (const auto& c : cases) EXPECT_EQ(SaveCheck::SaveFolderOf(c.given), c.checked) << c.given;
    std::filesystem::remove_all(dir);
}

TEST(SaveCheck, AFileWithAnUnknownMemberIsPartialNotGood) {
    UserResInfo doc;
    NrbfGraph g = SaveCodec::ToGraph(doc);
    auto ci = std::make_shared<NrbfClassInfo>(*g.root->classInfo);
    // Renaming one member causes two findings at once, an unknown Diamonx and a missing Diamond,
    // while its type and value stay valid.
    ci->memberNames[1] = "Diamonx";
    g.root->classInfo = ci;
    SaveCheck check;
    check.Register<UserResInfo>();
    const auto r = check.CheckBytes("UserResInfo.bytes", NrbfWriter::Write(g).bytes);
    EXPECT_TRUE(r.good);
    EXPECT_TRUE(r.partial);
    // Searching backwards from position 0 can match only at the start, so this tests a prefix and
    // lets more text follow.
    EXPECT_EQ(SaveCheck::Describe(r).rfind("UserResInfo.bytes: partial: unknown members UserResInfo.Diamonx; "
                                           "missing members UserResInfo.Diamond",
                                           0),
              0u)
        << SaveCheck::Describe(r);
    const auto whole = check.CheckBytes("UserResInfo.bytes", SaveCodec::Write(doc).bytes);
    EXPECT_FALSE(whole.partial);
    EXPECT_EQ(SaveCheck::Describe(whole), "UserResInfo.bytes: good\n");
}

TEST(SaveCheck, MemberNamesFromTheFileArePrintedEscapedNeverAsRawBytes) {
    UserResInfo doc;
    NrbfGraph g = SaveCodec::ToGraph(doc);
    auto ci = std::make_shared<NrbfClassInfo>(*g.root->classInfo);
    // A terminal escape, a bare newline, bytes that are no UTF-8, a C1 control, a backslash and
    // a name in Chinese (printed as it is).
    ci->memberNames[1] = std::string("Dia\x1b[2Jmond\nx\xff\xfe\xc2\x85\\蚁");
    g.root->classInfo = ci;
    SaveCheck check;
    check.Register<UserResInfo>();
    const auto r = check.CheckBytes("UserResInfo.bytes", NrbfWriter::Write(g).bytes);
    ASSERT_TRUE(r.partial);
    const std::string text = SaveCheck::Describe(r);
    // The newline becomes \x0a and the backslash is doubled, so an escape in the output cannot be
    // confused with the same characters standing in the name.
    EXPECT_NE(text.find("unknown members UserResInfo.Dia\\x1b[2Jmond\\x0ax\\xff\\xfe\\xc2\\x85\\\\蚁;"), std::string::npos)
        << text;
    // Leaves out the last byte, the one newline that is allowed. The cast matters because a signed
    // char would make the bytes of the Chinese name negative and fail the comparison.
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        EXPECT_GE(static_cast<unsigned char>(text[i]), 0x20) << "byte " << i << " of " << text;
    EXPECT_EQ(text.back(), '\n');

    // Invalid sequences are escaped byte by byte, and so are valid characters that would control
    // the display, such as \x7f; other letters beyond ASCII pass unchanged.
    const struct {
        std::string in, out;
    } cases[] = {
        {"plain", "plain"}, {"a\\b", "a\\\\b"}, {"\x7f", "\\x7f"}, {"\xe8\x9a", "\\xe8\\x9a"},  // cut short
        {"\xe0\x80\x80", "\\xe0\\x80\\x80"},                                                     // overlong
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},                                                     // a surrogate
        {"\xe2\x80\xae", "\\xe2\\x80\\xae"},                                                     // turns text around
        {"é", "é"},
    };
    for (const auto& c : cases) EXPECT_EQ(SaveCheck::Escape(c.in), c.out) << c.out;
}
