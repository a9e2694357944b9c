/*
 * Tests what reaches the disk and what happens when that fails, then how JSON text becomes
 * structs. The preference tests change values through the engine, make it save by a loss of focus,
 * a call or a relaunch, and read the file back through a second Preferences or after the restart.
 * The JSON tests need no engine and look at the place named in each complaint.
 */
#include "engine/core/Files.h"

#include <sqlite3.h>
#include <sys/resource.h>

#include <csignal>

#include "engine/core/Json.h"
#include "engine/prefs/Preferences.h"
#include "support/EngineTest.h"

namespace mm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using DataFiles = EngineTest;

TEST_F(DataFiles, PreferencesAreWrittenAtALossOfFocusAndAtTheEnd) {
    Prefs().SetString("it's", "a 'text'");
    Prefs().SetInt("gone", 1);
    engine->SetFocus(false);
    // A second store on the same file sees what was written, not what the engine holds in memory.
    // The quotes would break a statement that pasted them in as they are.
    EXPECT_EQ(Preferences(DataPath("prefs.db")).GetString("it's"), "a 'text'");

    Prefs().SetFloat("real", 0.1f);
    // This key is already in the file, so the deletion has to be written as well.
    Prefs().DeleteKey("gone");
    Relaunch();
    EXPECT_EQ(Prefs().GetFloat("real"), 0.1f);
    // A float is not converted for GetInt, which returns the default instead.
    EXPECT_EQ(Prefs().GetInt("real", 7), 7);
    EXPECT_FALSE(Prefs().HasKey("gone"));
}

TEST_F(DataFiles, AFailedWriteIsReportedLeavesTheOldValuesAndIsTriedAgain) {
    Prefs().SetString("save", "old");
    ASSERT_TRUE(Prefs().Save());

    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    // Just the soft limit goes down, to 32 KiB, so it may be raised again afterwards. The value of
    // 64 KiB cannot fit below it.
    const rlimit fullDisk{1 << 15, usual.rlim_max};
    // By default this signal ends the process; ignored, it lets the write fail with an error.
    std::signal(SIGXFSZ, SIG_IGN);
    Prefs().SetString("save", std::string(1 << 16, 'x'));
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    const bool saved = Prefs().Save();
    // The limit holds for the whole process, so it is lifted before anything else needs to write.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(saved);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("could not be written")));
    EXPECT_EQ(Preferences(DataPath("prefs.db")).GetString("save"), "old");
    Relaunch();
    EXPECT_EQ(Prefs().GetString("save").size(), 1u << 16);
}

TEST_F(DataFiles, AStoreThatCannotBeOpenedIsMovedAsideButNeverOverAnother) {
    for (const std::string junk : {"the first heap of junk", "the second heap of junk"}) {
        // The engine saves as it ends, so it must be gone before junk replaces its file.
        engine.reset();
        WriteDataFile("prefs.db", junk);
        Relaunch();
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("prefs.db.damaged")));
    }
    EXPECT_EQ(ReadFile(DataPath("prefs.db.damaged")), "the first heap of junk");
    EXPECT_EQ(ReadFile(DataPath("prefs.db.damaged2")), "the second heap of junk");
}

TEST_F(DataFiles, AStoreThatIsOnlyLockedStaysWhereItIs) {
    const std::string path = DataPath("prefs.db");
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // The exclusive transaction lasts until its connection closes, which keeps the store busy for
    // the attempt below.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_THAT([&] { Preferences{path}; }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("locked")));
    sqlite3_close(other);
    EXPECT_FALSE(ReadFile(path + ".damaged"));
}

TEST_F(DataFiles, ALineFileKeepsItsNewestLinesWhole) {
    LineFile file(DataPath("lines"), 100);
    for (int line = 1000; line <= 1100; ++line)
        file.Append(std::to_string(line));
    const std::string text = ReadFile(DataPath("lines")).value();
    EXPECT_LE(text.size(), 100u);
    // Each line takes five bytes, so 100 bytes hold at most twenty of the 101 written. The pattern
    // must match the whole text, which rules out a line cut in half at the front.
    EXPECT_THAT(text, testing::MatchesRegex("(10[0-9][0-9]\n)+1100\n"));
}

BOOST_DEFINE_ENUM_CLASS(Size, Small, Large)

struct Crate {
    int count = 1;
    Size size = Size::Small;
    Color color = kWhite;

    // Runs on the filled struct, so it also sees defaults. Going through the member's JSON puts
    // its path into the complaint.
    void Check(const Json& json) const { json["count"].Require(count > 0, "must be above 0"); }
};
BOOST_DESCRIBE_STRUCT(Crate, (), (count, size, color))

std::vector<Crate> ReadCrates(const std::string& text) {
    return Json::Parse(text, "crates.json")["crates"].As<std::vector<Crate>>();
}

TEST(AuthoredJson, FillsStructsAndNamesThePlaceOfAFault) {
    // Members left out keep their initial values, here a count of 1. The colour's pairs are read
    // in order, ff giving 1 and the last 00 an alpha of 0.
    const Crate crate = ReadCrates(R"({"crates": [{"size": "Large", "color": "#ff000000"}]})").at(0);
    EXPECT_EQ(crate.count, 1);
    EXPECT_EQ(crate.size, Size::Large);
    EXPECT_EQ(crate.color, Color(1, 0, 0, 0));

    // A misspelt member is an error rather than ignored, and 3000000000 does not fit an int. For
    // text that breaks off, the file's name is all that is checked.
    for (const auto& [text, fault] : std::vector<std::pair<std::string, std::string>>{
             {R"({})", "crates.json: crates: is missing"},
             {R"({"crates": [{}, {"count": 0}]})", "crates.json: crates[1].count: must be above 0"},
             {R"({"crates": [{"count": 1.5}]})", "count: must be a whole number"},
             {R"({"crates": [{"count": 3000000000}]})", "count: is out of range"},
             {R"({"crates": [{"size": "Huge"}]})", "size: \"Huge\" is not one of"},
             {R"({"crates": [{"color": "#12"}]})", "color: must be a colour"},
             {R"({"crates": [{"cuont": 1}]})", "cuont: is not a known member"},
             {R"({"crates": [)", "crates.json: "}})
        EXPECT_THAT([&] { ReadCrates(text); }, testing::ThrowsMessage<ContentError>(HasSubstr(fault)));
}

}  // namespace
}  // namespace mm
