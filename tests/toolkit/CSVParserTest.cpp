/*
 * Parses text into rows of cells and fills described structs from them, either one object per row
 * or one object from rows of names and values. The struct's description supplies the field names
 * that headers are matched against, and its defaults show which cells were left out.
 */
#include "toolkit/csv/CSVParser.h"

#include <gmock/gmock.h>

#include "engine/core/ScopeGuard.h"

namespace mm::CSVParser {
namespace {

using testing::ElementsAre;

enum class Kind { Melee, Ranged, Boss };
BOOST_DESCRIBE_ENUM(Kind, Melee, Ranged, Boss)

struct Unit {
    std::string name = "none";
    // These names differ only in case: the header "maxHP" fills the first two and leaves MaxHp at
    // -1.
    int maxhp = -1, maxHP = -1, MaxHp = -1;
    std::int16_t level = 1;
    float speed = 0;
    bool flies = false;
    Kind kind = Kind::Melee;
    std::vector<int> drops;
    std::vector<std::string> tags;
};
BOOST_DESCRIBE_STRUCT(Unit, (), (name, maxhp, maxHP, MaxHp, level, speed, flies, kind, drops, tags))

TEST(CSVParser, SplitsTextIntoRowsAndCells) {
    // Blank lines vanish, and so does an empty cell after a line's last comma unless it is quoted.
    // Inside quotes both a doubled quote and a backslash escape work, while an unclosed quote runs
    // to the end of the text.
    for (const auto& [text, rows] :
         std::vector<std::pair<std::string, Rows>>{{"", {}},
                                                   {R"(a,"b,c",d)", {{"a", "b,c", "d"}}},
                                                   {R"("x""y\"z\n!")", {{"x\"y\"z\n!"}}},
                                                   {"x,y,\n,,z", {{"x", "y"}, {"", "", "z"}}},
                                                   {"a\r\n\r\n\nb\r\n", {{"a"}, {"b"}}},
                                                   {"\"two\nlines\"tail,\"\"", {{"two\nlines", "tail", ""}}},
                                                   {"a,\"open\\", {{"a", "open\\"}}}})
        EXPECT_EQ(ParseCSV(text), rows) << text;
    EXPECT_EQ(ParseCSV("\"a\";b,c", ';'), (Rows{{"a", "b,c"}}));
}

TEST(CSVParser, FillsOneObjectForEachRowByTheHeadersNames) {
    // Halves round to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Empty or absent cells
    // keep the defaults, and an enum may be written as its number.
    const auto units = Deserialize<Unit>(
        "Name,maxHP,Level,speed,flies,kind,drops,tags\n"
        "Bat,2.5,3.5, 1.5 ,TRUE,Ranged,\"1, 2,3\",\"a, b\"\n"
        ",7,,,,2");
    ASSERT_EQ(units.size(), 2u);
    EXPECT_THAT(units[0], testing::FieldsAre("Bat", 2, 2, -1, 4, 1.5f, true, Kind::Ranged,
                                             ElementsAre(1, 2, 3), ElementsAre("a", " b")));
    EXPECT_THAT(units[1],
                testing::FieldsAre("none", 7, 7, -1, 1, 0, false, Kind::Boss, ElementsAre(), ElementsAre()));
    EXPECT_EQ(Deserialize<Unit>("Max HP\n9").at(0).maxhp, 9);
    EXPECT_TRUE(Deserialize<Unit>("").empty());
}

TEST(CSVParser, RefusesWhatDoesNotFit) {
    // 32767.5 is refused because it would round to 32768, one more than the field holds.
    for (const char* text : {"level\nhigh", "level\n3x", "level\n40000", "level\n32767.5", "kind\nFlying",
                             "flies\nyes", "drops\n\"1,,2\"", "name,name\na,b", "Name,name\na,b"})
        EXPECT_THROW(Deserialize<Unit>(text), Error) << text;
    EXPECT_THROW(DeserializeIdValue<Unit>("id,value\nlevel,1\nlevel ,2"), Error);
}

TEST(CSVParser, FillsOneObjectFromRowsOfNamesAndValues) {
    std::vector<std::string> log;
    Log::SetSink([&](Log::Level, std::string_view line) { log.emplace_back(line); });
    // Declared after the log, so the sink is reset before the vector it writes to is destroyed.
    const ScopeGuard restoreLog([] { Log::SetSink({}); });

    // Names come from column 1 and values from column 2. The first row is skipped as a header, so
    // its 99 never reaches speed, and a name without a value counts as present.
    const auto unit = DeserializeIdValue<Unit>("#,speed,99\n1,level  ,5\nshort\n2,name\n3,,8", 1, 2);
    EXPECT_EQ(unit.level, 5);
    EXPECT_EQ(unit.name, "none");
    EXPECT_EQ(unit.speed, 0);
    EXPECT_THAT(log, testing::Contains("Miss speed"));
    EXPECT_THAT(log, testing::Not(testing::Contains("Miss name")));
}

}  // namespace
}  // namespace mm::CSVParser
