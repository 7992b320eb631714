/*
 * Checks the mapping between C++ structs and JSON text, driven by the field list that each struct
 * declares with a macro. JsonRecord::write turns a record into text, and read fills an existing
 * record from text and returns a status. Members absent from the text keep the value they had. A
 * failed read changes nothing in the target and names the path of the member at fault.
 */
#include "platform/json/JsonRecord.h"
#include "support/CaseName.h"
#include "support/CasePrinter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

namespace
{

using platform::JsonRecord;

// The values have gaps, so the 7 written for Boss shows that the enumerator's value is stored and
// not its position.
enum class Kind
{
    None = 0,
    Gold = 2,
    Boss = 7
};

// The defaults are not zero or empty, which lets a test tell a member that kept its default from
// one that was cleared.
struct Floor
{
    int level = 1;
    float speed = 0.1f;
    std::string name = "floor";
    bool operator==(const Floor&) const = default;
    // The macro names the struct and then the fields to store; their order here is the order in
    // the text.
    RAVELWICK_RECORD(Floor, level, speed, name)
};

// Brings the supported field types together: integers of several widths, floating point, bool,
// enum, string, lists, a nested record, optionals and a map.
struct SceneSave
{
    int32_t cash = 5;
    int64_t lastTick = 0;
    uint64_t counter = 0;
    double idle = 0.0;
    float factor = 1.0f;
    bool active = true;
    Kind kind = Kind::Gold;
    std::string title;
    std::vector<Floor> floors;
    std::vector<int64_t> ticks;
    Floor base;
    std::optional<Floor> spare;
    std::optional<std::string> note;
    std::map<std::string, int> steps;
    int notPersistent = 99; // left out of the field list
    // Compares notPersistent too, although the text does not carry it.
    bool operator==(const SceneSave&) const = default;
    RAVELWICK_RECORD(SceneSave, cash, lastTick, counter, idle, factor, active, kind, title, floors, ticks, base, spare,
                     note, steps)
};

struct EventForm
{
    std::string userId = "u";
    int64_t time = 0;
    RAVELWICK_RECORD(EventForm, userId, time)
};

struct PurchaseForm : EventForm
{
    int amount = 3;
    // Lists just the fields added here; those of EventForm come from its own list through the base
    // named as second argument.
    RAVELWICK_RECORD_DERIVED(PurchaseForm, EventForm, amount)
};

TEST(JsonRecordTest, WritesMembersPrettyInDeclarationOrder)
{
    SceneSave save;
    save.lastTick = 638400000000000001;
    save.kind = Kind::Boss;
    save.title = "New \"York\"";
    save.floors = {Floor{}};
    save.steps = {{"A1", 3}};
    save.notPersistent = 1;

    // The two empty optionals still appear, as a default Floor and as an empty string. The float
    // 0.1f is written as 0.1, not with the digits it would have as a double, and notPersistent is
    // absent.
    const std::string expected = R"({
  "cash": 5,
  "lastTick": 638400000000000001,
  "counter": 0,
  "idle": 0.0,
  "factor": 1.0,
  "active": true,
  "kind": 7,
  "title": "New \"York\"",
  "floors": [
    {
      "level": 1,
      "speed": 0.1,
      "name": "floor"
    }
  ],
  "ticks": [],
  "base": {
    "level": 1,
    "speed": 0.1,
    "name": "floor"
  },
  "spare": {
    "level": 1,
    "speed": 0.1,
    "name": "floor"
  },
  "note": "",
  "steps": {
    "A1": 3
  }
})";
    EXPECT_EQ(JsonRecord::write(save), expected);
    EXPECT_EQ(JsonRecord::writeCompact(Floor{}), R"({"level":1,"speed":0.1,"name":"floor"})");
}

TEST(JsonRecordTest, RoundTripKeepsEveryValueExactly)
{
    SceneSave save;
    save.cash = std::numeric_limits<int32_t>::min();
    save.lastTick = 638400000000000001; // beyond 2^53: a double would lose the last digit
    // Above the largest int64_t, so it is lost if unsigned values pass through a signed type.
    save.counter = std::numeric_limits<uint64_t>::max();
    save.idle = 0.1 + 0.2;
    // 16777217 does not fit a float and becomes 16777216; a third of that rounds to 5592405.5.
    save.factor = 16777217.0f / 3.0f;
    save.active = false;
    save.kind = Kind::None;
    save.title = "line\nbreak\ttab \u00e9\u4e2d";
    save.floors = {Floor{4, 2.5e-7f, "a"}, Floor{-2, -0.0f, ""}};
    save.ticks = {std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::min(), 0};
    // An empty optional gives the same text as one holding defaults, so both optionals get other
    // values for an exact comparison.
    save.spare = Floor{9, 3.0f, "s"};
    save.note = "n";
    save.steps = {{"A1", 1}, {"B2", -4}};

    SceneSave read;
    // Copied by hand, or the comparison of the whole records below would fail on this one member.
    read.notPersistent = save.notPersistent;
    ASSERT_TRUE(JsonRecord::read(JsonRecord::write(save), read).ok);
    EXPECT_EQ(read, save);
    // -0.0 == 0.0 is true, so the comparison above would not notice a lost sign.
    EXPECT_TRUE(std::signbit(read.floors[1].speed)); // -0.0 keeps its sign
}

TEST(JsonRecordTest, FloatsAndDoublesReadBackBitForBit)
{
    struct Numbers
    {
        float f = 0;
        double d = 0;
        RAVELWICK_RECORD(Numbers, f, d)
    };
    // The fixed seed gives the same sequence in each run, so a failure can be repeated.
    std::mt19937_64 random(42);
    for (int i = 0; i < 20000; ++i)
    {
        Numbers n;
        const uint64_t bits = random();
        // The low 32 bits serve as the float and all 64 as the double. Random bits rather than
        // random values reach very small, very large and subnormal numbers alike.
        const auto floatBits = static_cast<uint32_t>(bits);
        std::memcpy(&n.f, &floatBits, sizeof n.f);
        std::memcpy(&n.d, &bits, sizeof n.d);
        // Bit patterns that are infinite or not a number do not keep their value in JSON; the next
        // test deals with them.
        if (!std::isfinite(n.f) || !std::isfinite(n.d))
            continue;
        Numbers back;
        ASSERT_TRUE(JsonRecord::read(JsonRecord::write(n), back).ok);
        // Compares bytes because == would accept 0.0 for -0.0.
        ASSERT_EQ(std::memcmp(&back.f, &n.f, sizeof n.f), 0) << JsonRecord::write(n);
        ASSERT_EQ(std::memcmp(&back.d, &n.d, sizeof n.d), 0) << JsonRecord::write(n);
    }
}

TEST(JsonRecordTest, NonFiniteNumbersBecomeTheLargestFiniteOfTheirSign)
{
    struct Numbers
    {
        float f = 0;
        double d = 0;
        std::vector<double> list;
        RAVELWICK_RECORD(Numbers, f, d, list)
    };
    Numbers n;
    n.f = std::numeric_limits<float>::quiet_NaN();
    n.d = -std::numeric_limits<double>::infinity();
    // A NaN has a sign bit as well, and that bit decides between the largest and the lowest value.
    n.list = {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::quiet_NaN()};
    const std::string text = JsonRecord::write(n);
    // JSON has no form for these values, so a text containing them could not be parsed again.
    EXPECT_EQ(text.find("nan"), std::string::npos) << text;
    EXPECT_EQ(text.find("inf"), std::string::npos) << text;

    Numbers back;
    ASSERT_TRUE(JsonRecord::read(text, back).ok) << text;
    // The replacement is the largest float, not the largest double, which would be out of range
    // when read back into a float.
    EXPECT_EQ(back.f, std::numeric_limits<float>::max());
    EXPECT_EQ(back.d, -std::numeric_limits<double>::max());
    EXPECT_EQ(back.list,
              (std::vector<double>{std::numeric_limits<double>::max(), -std::numeric_limits<double>::max()}));
}

TEST(JsonRecordTest, MissingMembersKeepDefaultsAndUnknownMembersAreIgnored)
{
    SceneSave read;
    const auto status = JsonRecord::read(
        R"({"unknown": {"deep": [1, {"x": null}]}, "cash": 12, "base": {"level": 3, "extra": "?"}, "notPersistent": 1})",
        read);
    ASSERT_TRUE(status.ok) << status.error;
    EXPECT_EQ(read.cash, 12);
    // The nested record is filled in place: level comes from the text, while speed and name keep
    // their defaults because the text leaves them out.
    EXPECT_EQ(read.base.level, 3);
    EXPECT_EQ(read.base.speed, 0.1f);
    EXPECT_EQ(read.base.name, "floor");
    EXPECT_TRUE(read.active);
    EXPECT_EQ(read.kind, Kind::Gold);
    // The text does contain "notPersistent", but a member outside the field list is treated like
    // an unknown one.
    EXPECT_EQ(read.notPersistent, 99);

    // Elements of a list start from the element type's defaults.
    ASSERT_TRUE(JsonRecord::read(R"({"floors": [{"name": "x"}]})", read).ok);
    ASSERT_EQ(read.floors.size(), 1u);
    EXPECT_EQ(read.floors[0], (Floor{1, 0.1f, "x"}));
}

TEST(JsonRecordTest, WholeNumbersWithAFractionReadIntoIntegers)
{
    SceneSave read;
    // 7.0 has no fractional part and is accepted for an int, while 1.5 is refused in the cases
    // further down. Floating-point fields take integers as they are.
    ASSERT_TRUE(JsonRecord::read(R"({"cash": 7.0, "idle": 3, "factor": 2})", read).ok);
    EXPECT_EQ(read.cash, 7);
    EXPECT_EQ(read.idle, 3.0);
    EXPECT_EQ(read.factor, 2.0f);
}

TEST(JsonRecordTest, DerivedRecordWritesBaseFieldsFirst)
{
    PurchaseForm form;
    form.time = 638400000000000001;
    EXPECT_EQ(JsonRecord::writeCompact(form), R"({"userId":"u","time":638400000000000001,"amount":3})");
    PurchaseForm back;
    // The order of members matters for writing but not for reading, and a missing `time` is no
    // error.
    ASSERT_TRUE(JsonRecord::read(R"({"amount": 8, "userId": "z"})", back).ok);
    EXPECT_EQ(back.amount, 8);
    EXPECT_EQ(back.userId, "z");
}

TEST(JsonRecordTest, TopLevelListOfRecords)
{
    const std::vector<Floor> floors = {Floor{2, 0.5f, "a"}, Floor{3, 0.25f, "b"}};
    std::vector<Floor> back;
    ASSERT_TRUE(JsonRecord::read(JsonRecord::write(floors), back).ok);
    EXPECT_EQ(back, floors);
    EXPECT_EQ(JsonRecord::write(std::vector<Floor>{}), "[]");

    const auto status = JsonRecord::read(R"({"level": 1})", back);
    EXPECT_FALSE(status.ok);
    // The fault lies in the top-level value, so the message has no member path in front.
    EXPECT_EQ(status.error, "expected an array, found an object");
}

TEST(JsonRecordTest, TextThatIsNotUtf8IsWrittenReadably)
{
    Floor floor;
    // FF can never occur in UTF-8, and C3 announces a second byte that "(" is not. Each of the two
    // becomes the replacement character EF BF BD, while "(" and the valid three-byte character
    // after it stay.
    floor.name = std::string("ok\xff\xc3(") + "\xe2\x82\xac";
    Floor back;
    ASSERT_TRUE(JsonRecord::read(JsonRecord::write(floor), back).ok);
    EXPECT_EQ(back.name, "ok\xEF\xBF\xBD\xEF\xBF\xBD(\xe2\x82\xac");
}

struct BadInput
{
    const char* text;
    const char* error; // a part of the error text
};

void PrintTo(const BadInput& c, std::ostream* out)
{
    testsupport::printCase(out, testsupport::caseName(c.text), {{"text", c.text}, {"error", c.error}});
}

class JsonRecordRefusesTest : public ::testing::TestWithParam<BadInput>
{
};

TEST_P(JsonRecordRefusesTest, ReportsWhatWasWrongAndLeavesTheTargetUntouched)
{
    SceneSave read;
    // These values differ from the defaults, so a read that reset the target before failing would
    // be caught as well.
    read.cash = 77;
    read.floors = {Floor{5, 1.0f, "kept"}};
    const SceneSave before = read;
    platform::JsonStatus status;
    // Bad input is reported through the status; an exception from the parser must not get out.
    EXPECT_NO_THROW(status = JsonRecord::read(GetParam().text, read));
    EXPECT_FALSE(status.ok);
    EXPECT_NE(status.error.find(GetParam().error), std::string::npos) << status.error;
    // In the case of floors[1].level the first element is read without fault before the second
    // fails, and even then nothing of it may show in the target.
    EXPECT_EQ(read, before);
}

// The path in the message joins list indexes and member or map names, as in 'floors[1].level' and
// 'steps.A1'. Numbers are checked against the field's type: 3000000000 is above the int32_t limit
// of 2147483647, and 1e39 is above the largest float, about 3.4e38. There is no conversion between
// types: "12" is not an integer, 1 is not true, and null is not an empty string.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonRecordRefusesTest,
    ::testing::Values(BadInput{"", "malformed JSON"}, BadInput{"{\"cash\": 1", "malformed JSON"},
                      BadInput{"{\"cash\": }", "malformed JSON"}, BadInput{"{\"title\": \"SECRET}", "malformed JSON"},
                      BadInput{"[1, 2]", "expected an object, found an array"},
                      BadInput{R"({"cash": "12"})", "member 'cash': expected an integer, found a string"},
                      BadInput{R"({"cash": 1.5})", "member 'cash': expected a whole number"},
                      BadInput{R"({"cash": 3000000000})", "member 'cash': number out of range"},
                      BadInput{R"({"counter": -1})", "member 'counter': number out of range"},
                      BadInput{R"({"active": 1})", "member 'active': expected true or false, found an integer"},
                      BadInput{R"({"title": null})", "member 'title': expected a string, found null"},
                      BadInput{R"({"factor": 1e39})", "member 'factor': number out of range for a float"},
                      BadInput{R"({"floors": {}})", "member 'floors': expected an array, found an object"},
                      BadInput{R"({"floors": [{"level": 1}, {"level": "x"}]})",
                               "member 'floors[1].level': expected an integer, found a string"},
                      BadInput{R"({"ticks": [1, 2.5]})", "member 'ticks[1]': expected a whole number"},
                      BadInput{R"({"steps": {"A1": true}})", "member 'steps.A1': expected an integer"}),
    [](const auto& c) { return testsupport::caseName(c.param.text); });

TEST(JsonRecordTest, MalformedTextErrorDoesNotQuoteTheInput)
{
    Floor floor;
    // hunter2 is a valid value read before the fault and hunter3 is the token that causes it; the
    // message may contain neither and gives the position instead.
    const auto status = JsonRecord::read(R"({"name": "hunter2", "level": hunter3})", floor);
    ASSERT_FALSE(status.ok);
    EXPECT_EQ(status.error.find("hunter"), std::string::npos) << status.error;
    EXPECT_NE(status.error.find("line 1"), std::string::npos) << status.error;
}

} // namespace
