// The bodies of the event-tracking streams, byte for byte against their golden texts, written from
// fixed session values; and the number forms every body shares.
#include "game/online/AdsetsEventTracking.h"
#include "game/online/BossMoneyEventTracking.h"
#include "game/online/DeviceEventTracking.h"
#include "game/online/DonBonusEventTracking.h"
#include "game/online/GameProgressEventTracking.h"
#include "game/online/LoginEventTracking.h"
#include "game/online/LogoutEventTracking.h"
#include "game/online/PaymentsEventTracking.h"
#include "game/online/PosterElementEventTracking.h"
#include "game/online/QuestEventTracking.h"
#include "game/online/RateGameEventTracking.h"
#include "game/online/RevolverSpinEventTracking.h"
#include "game/online/TestAWSAPI.h"
#include "game/online/TrackingBody.h"
#include "game/online/TutorialEventTracking.h"
#include "game/online/UserformEventTracking.h"
#include "support/CasePrinter.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <clocale>
#include <cmath>
#include <functional>
#include <locale>
#include <string>

namespace
{
// Appears as a literal in the Login and Logout bodies and through session() in the streams that
// take the session's values, so changing it means changing all those golden texts together.
const char* const kSession = "6f1c2a3b-4d5e-4f60-8a7b-9c0d1e2f3a4b";
const char* const kSystem = "Debian GNU/Linux 12 (bookworm) (6.1.0)";
// The double quotes are the point of this name: they have to come out as \" in every body that
// carries it, or the text is no longer JSON.
const char* const kDevice = "Tom's \"Desk\" PC";

// Returned by value, so each case starts from the same figures whatever a body writer does with
// its copy. The fractions in 75.9 and 3675.5 let the golden texts show how each one is cut or
// rounded.
TrackedSessionValues session()
{
    return {"42", kSession, "DE", "Linux", 1'800'000'000, 75.9, 3675.5, 3};
}

// Editors end a file with a newline that the bodies do not have, so exactly one is taken off. The
// empty() check comes first because back() on an empty string is undefined. A carriage return or a
// second newline stays and fails the comparison.
std::string golden(const std::string& name)
{
    std::string text = testsupport::readTestFile("golden/tracking/" + name + ".json");
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

// One row of the table. `golden` names both the expected file and the test itself, so it must be
// unique and hold only letters, digits and underscores. `write` is a callable rather than a
// finished string, so that the body is produced inside the test.
struct BodyCase
{
    const char* golden;
    const char* streamName;
    std::string (*stream)();
    std::function<std::string()> write;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BodyCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const BodyCase& c, std::ostream* out)
{
    testsupport::printCase(out, c.golden);
}

// The table is built before the tests run, while the process still has its start-up locale. Only
// the lambdas' later calls run under the comma locale, so a body must not be computed here in
// advance.
const BodyCase kBodies[] = {
    {"CreateUser", "CreateUserEventTrackingStreamRavelwick", &UserformEventTracking::getDataStreamName,
     []
     {
         // The empty text between "Player" and "ad-1" covers a field without a value, and 0.25f is
         // exact in binary, so widening it to double adds no digits.
         UserDataForm r{"42", 1'800'000'000, "1.0.0",  kSystem, kDevice, "DE",  "Organic", "Organic", "spring",
                        "g1", "c1",          "Player", "",      "ad-1",  "CPI", 0.25f,     "EUR"};
         return UserformEventTracking::createUserJSONString(r);
     }},
    {"Device", "DeviceEventTrackingStreamRavelwick", &DeviceEventTracking::getDataStreamName,
     []
     {
         return DeviceEventTracking::createDEviceJSONString(
             {std::string("42_") + kDevice, "42", kDevice, "ThinkPad X1", "Desktop", 16384, 540, 960});
     }},
    {"Login", "LoginEventTrackingStreamRavelwick", &LoginEventTracking::getDataStreamName,
     []
     {
         return LoginEventTracking::createLoginJSONString(
             {"42", kSession, "DE", "Linux", 1'800'000'000, 2, kSystem, "1.0.0", kDevice});
     }},
    {"Logout", "LogoutEventTrackingStreamRavelwick", &LogoutEventTracking::getDataStreamName,
     []
     {
         // The figures mix the forms that the TrackingNumbers tests check one by one: 0.125 is an
         // exact half at two decimals, 1.5e36 needs an exponent, and 15872 is long enough to show
         // an unwanted thousands separator.
         return LogoutEventTracking::createLogoutJSONString(
             {"42", kSession, std::string("42_") + kDevice, 612.8, 1234.56, 0.125, 1.5e36, 15872, 0, 59.5f});
     }},
    {"Tutorial", "TutorialEventTrackingStreamRavelwick", &TutorialEventTracking::getDataStreamName,
     [] {
         return TutorialEventTracking::createLoginJSONString({session(), TutorialStep::TutorialSkipped, "A1"});
     }},
    {"Payments", "PaymentsEventTrackingStreamRavelwick", &PaymentsEventTracking::getDataStreamName,
     []
     {
         return PaymentsEventTracking::createPaymentsJSONString(
             session(), {"pay-1", "GPA.3301-2211", true, {"welcomepack", 0.99, "EUR", 1, "Shop"}});
     }},
    {"Payments_whole", "PaymentsEventTrackingStreamRavelwick", &PaymentsEventTracking::getDataStreamName,
     []
     {
         // A whole price beside the 0.99 above: 5.0 could be written as 5 or as 5.00, and the
         // golden text settles which.
         return PaymentsEventTracking::createPaymentsJSONString(
             session(), {"pay-2", "GPA.3301-2212", false, {"bosspack", 5.0, "USD", 1, "Shop"}});
     }},
    {"Adsets", "AdsetsEventTrackingStreamRavelwick", &AdsetsEventTracking::getDataStreamName,
     []
     {
         return AdsetsEventTracking::createAdsetsJSONString(
             {session(), VideoRequestors::WelcomeBack, "RewardedAd", false, true, true, true, true, false});
     }},
    {"BossMoneyPurchase", "BossMoneyPurchaseEventTrackingStreamRavelwick", &BossMoneyEventTracking::getDataStreamName,
     [] {
         return BossMoneyEventTracking::createLoginJSONString({session(), 250, BossMoneyPurchase::PowerUp12h2x, "B2"});
     }},
    {"GameProgress", "GameProgressEventTrackingStreamRavelwick", &GameProgressEventTracking::getDataStreamName,
     [] {
         return GameProgressEventTracking::createGameProgressJSONString(session(),
                                                                        {GameProgress::UnlockFloor, "A1", -6});
     }},
    {"Quest", "QuestEventTrackingStreamRavelwick", &QuestEventTracking::getDataStreamName,
     [] {
         return QuestEventTracking::createFulfilledQuestJSONString(session(), {"StoryQuest", "B1", 2, "1.5K", 3, 3});
     }},
    {"DonBonus", "DonBonusEventTrackingStreamRavelwick", &DonBonusEventTracking::getDataStreamName,
     [] {
         return DonBonusEventTracking::createDonBonusJSONString({session(), "Cash", false, true, 15.f});
     }},
    {"RateGame", "RateGameEventTrackingStreamRavelwick", &RateGameEventTracking::getDataStreamName,
     [] {
         return RateGameEventTracking::createRateGameJSONString({session(), "JoinDiscord"});
     }},
    {"PosterCard", "PosterCardEventTrackingStreamRavelwick", &PosterElementEventTracking::getDataStreamName,
     [] {
         return PosterElementEventTracking::createPosterElementJSONString(session(), {4, 17, 3});
     }},
    {"RevolverSpin", "RevolverSpinEventTrackingStreamRavelwick", &RevolverSpinEventTracking::getDataStreamName,
     [] {
         // No rewards here and two in the next case, so both the empty list and the separator
         // between entries are covered.
         return RevolverSpinEventTracking::createRevolverSpinJSONString(session(), {0, false, {}});
     }},
    {"RevolverSpin_rewards", "RevolverSpinEventTrackingStreamRavelwick", &RevolverSpinEventTracking::getDataStreamName,
     []
     {
         return RevolverSpinEventTracking::createRevolverSpinJSONString(session(),
                                                                        {3, true, {{1, "PowerUp1"}, {2, "Chest2"}}});
     }},
};

// Decimal commas and thousands groups, as a German device writes numbers.
struct CommaNumbers : std::numpunct<char>
{
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The byte 3, not the digit: groups of three counted from the right. A stream that picks up
    // this locale writes 15872 as 15.872 and 0.5 as 0,5, and both break the golden comparison.
    std::string do_grouping() const override { return "\3"; }
};

// Numbers are written as the C locale writes them whatever the process's locale: the bodies are
// written under a global C++ locale with decimal commas, and the C library's one too where the
// machine has such a locale.
class TrackingBodies : public ::testing::TestWithParam<BodyCase>
{
protected:
    // locale::global returns the locale it replaces, so it is saved and swapped in one step. The
    // new locale owns the facet and deletes it. A locale built from a custom facet has no name, so
    // the C library's locale cannot be relied on to follow and is set separately below.
    TrackingBodies() : _before(std::locale::global(std::locale(std::locale::classic(), new CommaNumbers)))
    {
        // setlocale returns null for a locale the machine lacks, so the first one installed wins.
        // With none of them, the cases still run under the C++ locale alone.
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"})
            if (std::setlocale(LC_ALL, name))
                break;
    }
    ~TrackingBodies() override
    {
        // Back to "C", the locale a C program starts in, because the plain tests of this program
        // parse numbers with std::stod, which follows it. The C++ locale goes last: if the saved
        // one has a name, restoring it sets the C library's locale too.
        std::setlocale(LC_ALL, "C");
        std::locale::global(_before);
    }

private:
    std::locale _before;
};

// The body is written while the fixture's locales are in force, then compared as raw text, so key
// order, spacing and number forms all count.
TEST_P(TrackingBodies, MatchTheirGoldenTextByteForByte)
{
    const BodyCase& c = GetParam();
    const std::string body = c.write();
    EXPECT_EQ(body, golden(c.golden));
    EXPECT_EQ(c.stream(), c.streamName);
    // An independent check: a golden text recorded with a broken escape would match an equally
    // broken body, but a parser refuses both.
    EXPECT_TRUE(nlohmann::json::accept(body)) << body;
}

INSTANTIATE_TEST_SUITE_P(Streams, TrackingBodies, ::testing::ValuesIn(kBodies),
                         [](const auto& p) { return std::string(p.param.golden); });

// Shortest means the fewest digits that still give the same double: 0.1 stays "0.1", not
// 0.10000000000000001. Plain digits last up to 999999999999999.9, and 1e15 is the first to take an
// exponent, with a capital E and a plus sign.
TEST(TrackingNumbers, OtherNumbersAreTheShortestTextThatReadsBack)
{
    // Negative zero loses its sign, and NaN and infinity, which JSON cannot express, become 0.
    const struct
    {
        double value;
        const char* text;
    } cases[] = {{0.0, "0"},
                 {-0.0, "0"},
                 {1234.56, "1234.56"},
                 {0.1, "0.1"},
                 {-2.5, "-2.5"},
                 {123456789012345.0, "123456789012345"},
                 {999999999999999.9, "999999999999999.9"},
                 {1e15, "1E+15"},
                 {1.5e36, "1.5E+36"},
                 {-1.5e36, "-1.5E+36"},
                 {std::nan(""), "0"},
                 {HUGE_VAL, "0"}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(TrackingBody::number(c.value), c.text) << c.value;
        // The two values written as 0 in place of NaN and infinity cannot read back. Negative zero
        // can stay in, since -0.0 == 0.0.
        if (std::isfinite(c.value))
        {
            EXPECT_EQ(std::stod(TrackingBody::number(c.value)), c.value);
        }
    }
    EXPECT_EQ(TrackingBody::number(0.25f), "0.25") << "a float reads back as the float it was";
}

// 0.125 and 0.375 are exact in binary, so they are true ties: 0.125 goes down to 0.12 and 0.375 up
// to 0.38, each to the even digit. Rounding halves up would give 0.13 for the first.
TEST(TrackingNumbers, TwoDecimalsRoundAHalfToEven)
{
    const struct
    {
        double value;
        const char* rounded;
        const char* twoDecimals;
    } cases[] = {{0.125, "0.12", "0.12"}, {0.375, "0.38", "0.38"}, {2.5, "2.5", "2.50"},       {0.99, "0.99", "0.99"},
                 {5.0, "5", "5.00"},      {0.0, "0", "0.00"},      {-0.125, "-0.12", "-0.12"}, {15.0, "15", "15.00"}};
    for (const auto& c : cases)
    {
        // `rounded` drops trailing zeros and `twoDecimals` keeps both places, so 2.5 gives 2.5 and
        // 2.50. A new body for each check keeps earlier keys out of the text.
        EXPECT_EQ(TrackingBody().rounded("v", c.value).str(), std::string("{\"Data\":{\"v\":") + c.rounded + "}}")
            << c.value;
        EXPECT_EQ(TrackingBody().twoDecimals("v", c.value).str(),
                  std::string("{\"Data\":{\"v\":") + c.twoDecimals + "}}")
            << c.value;
    }
}

TEST(TrackingNumbers, TextsAreValidJsonWhateverTheyHold)
{
    EXPECT_EQ(TrackingBody::quoted("a\"b\\c\n\x01"), "\"a\\\"b\\\\c\\n\\u0001\"");
    // The byte 0xff never occurs in UTF-8. Only the validity of the result is fixed here, not what
    // takes the byte's place.
    EXPECT_TRUE(nlohmann::json::accept(TrackingBody().text("k", std::string("bad \xff byte")).str()));
    // Seconds are cut toward zero, not floored: -3.7 gives -3, where a floor would give -4.
    EXPECT_EQ(TrackingBody().seconds("t", 75.9).seconds("n", -3.7).str(), "{\"Data\":{\"t\":75,\"n\":-3}}");
}

TEST(TrackingNumbers, TheGatewayTestCarriesAUserIdThatIsNoNumberAsAText)
{
    EXPECT_EQ(TestAWSAPI::testBody("42"), "{\"Data\":{\"roundsPlayed\":1,\"rewardEarned\":2,\"user_id\":42}}");
    EXPECT_EQ(TestAWSAPI::testBody("4\"2"),
              "{\"Data\":{\"roundsPlayed\":1,\"rewardEarned\":2,\"user_id\":\"4\\\"2\"}}");
    // An empty id written bare would leave "user_id": with nothing after it, which no parser
    // accepts.
    EXPECT_TRUE(nlohmann::json::accept(TestAWSAPI::testBody("")));
}
} // namespace
