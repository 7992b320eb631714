/*
 * Checks the event holder: what it keeps per scene, the exact text it saves, what it reads back,
 * and how it treats damaged files and image paths. Tests fill the holder or write the event file,
 * then ask through `holder()`, `EventInfos::getInstance(true)` or the `IEventInfos` service. Order
 * matters: a first call of `getInstance(true)` reads the file, but once `holder()` has been used,
 * the same call returns the existing holder without reading.
 */
#include "EventFixture.h"

#include "engine/core/AtomicFile.h"
#include "engine/core/PlayerPrefs.h"
#include "game/foundation/BeginAnimation.h"
#include "game/foundation/IEventInfos.h"
#include "game/foundation/SaveLoadManager.h"
#include "game/foundation/Service.h"
#include "game/interface/EventInfoSpriteCache.h"
#include "support/CasePrinter.h"

namespace interfacetest
{
namespace
{
using Names = std::vector<std::string>;

// The file as the holder writes it: members in declaration order, maps as parallel lists in the
// order their keys were first added, two spaces per level.
constexpr const char* kGolden = R"({
  "_enabledEventNames": [
    "W1"
  ],
  "eventInfos4SceneKeys": [
    "W1",
    "X2"
  ],
  "eventInfos4SceneVals": [
    {
      "enabled": true,
      "eventId": "spring",
      "sceneId": "W1",
      "_eventPropertyHashKeys": [
        "EventTitle",
        "Logo"
      ],
      "_eventPropertyHashVals": [
        "Spring Fair",
        "/data/logo.png"
      ],
      "_eventUrlHashKeys": [
        "Logo"
      ],
      "_eventUrlHashVals": [
        "https://cdn.test/logo.png"
      ]
    },
    {
      "enabled": false,
      "eventId": "",
      "sceneId": "X2",
      "_eventPropertyHashKeys": [],
      "_eventPropertyHashVals": [],
      "_eventUrlHashKeys": [],
      "_eventUrlHashVals": []
    }
  ]
})";

class EventDataTest : public EventFixture
{
protected:
    EventDataTest()
    {
        // The callback adds nothing, since these tests look at the data and not at screen objects.
        build([](engine::GameObject&) {});
    }

    // Builds the content of `kGolden`. The order of the calls is part of the expected text,
    // because keys are saved in the order they were first added.
    void fill(EventInfos& h)
    {
        h.SetEventEnabled("W1", true);
        h.getEventInfos4Scene("W1").eventId = "spring";
        h.addProperty("W1", EventInfos::kEventTitleProperty, "Spring Fair");
        h.addProperty("W1", "Logo", "/data/logo.png");
        // The title is already set, so this one is dropped: the first value stays and the file
        // holds "Spring Fair".
        h.addProperty("W1", EventInfos::kEventTitleProperty, "Autumn Fair");
        h.addUrl("W1", "Logo", "https://cdn.test/logo.png");
        // A disabled event still gets an entry of its own, but its name does not enter the enabled
        // list. The file therefore has two scenes and one enabled name.
        h.SetEventEnabled("X2", false);
    }
};

TEST_F(EventDataTest, TheFileRoundTripsMemberForMember)
{
    fill(holder());
    ASSERT_TRUE(holder().SaveInfos());
    EXPECT_EQ(readText(eventFile()), kGolden);
    // No temporary file may be left next to the event file after a save.
    EXPECT_FALSE(std::filesystem::exists(engine::AtomicFile::temporaryFor(eventFile())));

    // Returns a separate holder and empties the one it is called on, so the checks below must ask
    // `read`.
    std::unique_ptr<EventInfos> read = holder().LoadInfos();
    EXPECT_FALSE(holder().isEventScene("W1")) << "reading clears the old holder's map";
    EXPECT_EQ(read->getEnabledEventNames(), Names{"W1"});
    EXPECT_TRUE(read->isEventScene("W1"));
    EXPECT_TRUE(read->isEventEnabled("W1"));
    EXPECT_TRUE(read->isEventScene("X2"));
    EXPECT_FALSE(read->isEventEnabled("X2"));
    EXPECT_EQ(read->getEventInfos4Scene("W1").eventId, "spring");
    EXPECT_EQ(read->getProperty("W1", EventInfos::kEventTitleProperty), "Spring Fair");
    EXPECT_EQ(read->getProperty("W1", "Logo"), "/data/logo.png");
    // A property that was never added gives `nullopt`.
    EXPECT_EQ(read->getProperty("W1", "Nothing"), std::nullopt);
    EXPECT_EQ(*read->getURLDict("W1").find("Logo"), "https://cdn.test/logo.png");
    // Saving from the read copy shows that reading neither loses nor reorders anything.
    ASSERT_TRUE(read->SaveInfos());
    EXPECT_EQ(readText(eventFile()), kGolden) << "written again, the same file";
}

TEST_F(EventDataTest, DisablingAnEventKeepsItsNameListed)
{
    EventInfos& h = holder();
    h.SetEventEnabled("W1", true);
    h.SetEventEnabled("W1", false);
    // The answer cannot come from the name list, which still holds "W1" after the event is
    // disabled.
    EXPECT_FALSE(h.isEventEnabled("W1"));
    EXPECT_TRUE(h.isEventScene("W1"));
    EXPECT_EQ(h.getEnabledEventNames(), Names{"W1"});
    h.SetEventEnabled("W1", true);
    EXPECT_EQ(h.getEnabledEventNames(), Names{"W1"}) << "listed once";
    EXPECT_TRUE(h.isEventEnabled("W1"));
}

TEST_F(EventDataTest, NothingIsWrittenWhileSavingIsStopped)
{
    fill(holder());
    SaveLoadManager::STOP_SAVING() = true;
    EXPECT_FALSE(holder().SaveInfos());
    // The flag is static and outlives this test, so it is put back; left on, it would refuse the
    // saves of later tests in the same process.
    SaveLoadManager::STOP_SAVING() = false;
    EXPECT_FALSE(std::filesystem::exists(eventFile()));
}

TEST_F(EventDataTest, AfterTheStartUpsCallWithoutReadingNothingReadsTheFile)
{
    writeText(eventFile(), kGolden);
    // This first use creates the holder without reading. The `true` in the next call comes too
    // late to change that.
    EXPECT_FALSE(holder().isEventScene("W1"));
    EventInfos& asked = EventInfos::getInstance(true);
    EXPECT_EQ(&asked, &holder()) << "the same holder";
    EXPECT_FALSE(asked.isEventScene("W1"));
    EXPECT_FALSE(Service<IEventInfos>::get().isEventScene("W1"));
    EXPECT_EQ(readText(eventFile()), kGolden) << "the file is left alone";
}

TEST_F(EventDataTest, AFirstCallThatReadsAnswersThroughTheFoundationsInterface)
{
    writeText(eventFile(), kGolden);
    // No `holder()` call may come before this line, or the file would not be read.
    EventInfos::getInstance(true);
    IEventInfos& events = Service<IEventInfos>::get();
    EXPECT_TRUE(events.isEventScene("W1"));
    EXPECT_TRUE(events.isEventEnabled("W1"));
    EXPECT_FALSE(events.isEventEnabled("X2"));
    EXPECT_FALSE(events.isEventScene("A1"));
    EXPECT_EQ(events.getProperty("W1", EventInfos::kEventTitleProperty), "Spring Fair");
    // The same call also puts the container object into the scene, with the sprite cache on it.
    ASSERT_NE(engine::GameObject::find(EventInfoContainer::kObjectName), nullptr);
    EXPECT_NE(engine::GameObject::find(EventInfoContainer::kObjectName)->getComponent<EventInfoSpriteCache>(), nullptr);
}

TEST_F(EventDataTest, TheBrokenFileCounterEmptiesAReadMapOncePerRun)
{
    writeText(eventFile(), kGolden);
    // Must be set before the first reading call, which empties the map it has just read.
    engine::PlayerPrefs::SetInt(BeginAnimation::PlayerPrefsDeleteBrokenFileCounterKey, 1);
    EXPECT_FALSE(EventInfos::getInstance(true).isEventScene("W1")) << "read, then emptied";
    EXPECT_FALSE(EventInfoContainer::canCheckEventDataCompleteness());
    // A new entry made after the emptying: a second emptying would remove "Y3" again.
    holder().SetEventEnabled("Y3", true);
    EXPECT_TRUE(EventInfos::getInstance(true).isEventScene("Y3")) << "only once";
    // Only the map in memory is emptied; the file keeps its content.
    EXPECT_EQ(readText(eventFile()), kGolden);
}

TEST_F(EventDataTest, TheAvailabilityCheckNamesWhatIsMissing)
{
    // `nullopt` means there are no events to check. Once "W1" exists, the same question gets a
    // message naming the scene and the key.
    EXPECT_EQ(holder().checkSpriteAvailability("W1", "Logo"), std::nullopt) << "no events at all";
    holder().SetEventEnabled("W1", true);
    EXPECT_EQ(holder().checkSpriteAvailability("W1", "Logo"),
              "file info not found for eventName W1 and urlEventName Logo");
    // A full path inside the data folder with no file behind it, so only the absence of the file
    // can be the reason.
    const std::string missing = (dataDir() / "gone.png").string();
    holder().addProperty("W1", "Logo", missing);
    EXPECT_EQ(holder().checkSpriteAvailability("W1", "Logo"), "file not found in " + missing);
    holder().addProperty("W1", "Banner", writePng("banner.png", 40, 10, {engine::Color::white()}));
    EXPECT_EQ(holder().checkSpriteAvailability("W1", "Banner"), "");
}

// Hostile files: whatever the text, reading logs, crashes nothing and writes nothing.
struct HostileFile
{
    const char* name;
    const char* text;
    bool damaged;                // refused whole: the holder stays empty
    size_t properties;           // of W1 when read
    const char* firstTitle = ""; // the value kept for a repeated key
};

// GoogleTest finds this function through the namespace of `HostileFile`, so the two must stay
// together. Failures then list named fields instead of raw bytes.
void PrintTo(const HostileFile& c, std::ostream* out)
{
    testsupport::printCase(
        out, c.name,
        {{"text", c.text}, {"damaged", c.damaged}, {"properties", c.properties}, {"first title", c.firstTitle}});
}

// Unlike `EventDataTest`, it builds nothing in its constructor: each case writes its file first
// and builds afterwards.
class HostileEventFileTest : public EventFixture, public ::testing::WithParamInterface<HostileFile>
{
};

TEST_P(HostileEventFileTest, ReadingLogsAndWritesNothing)
{
    const HostileFile& c = GetParam();
    writeText(eventFile(), c.text);
    build([](engine::GameObject&) {});
    EventInfos& read = EventInfos::getInstance(true);
    EXPECT_EQ(readText(eventFile()), c.text) << "the file is left as it was";
    // Files that are partly read must log an error too, not only those refused whole.
    EXPECT_TRUE(log.contains("EventInfos:", engine::LogLevel::Error));
    if (c.damaged)
    {
        EXPECT_FALSE(read.isEventScene("W1"));
        return;
    }
    ASSERT_TRUE(read.isEventScene("W1"));
    // Counts the pairs that were kept, so a value merged in from a repeated scene would be
    // noticed.
    EXPECT_EQ(read.getEventInfos4Scene("W1")._eventPropertyHash.size(), c.properties);
    if (*c.firstTitle)
    {
        EXPECT_EQ(read.getProperty("W1", EventInfos::kEventTitleProperty), c.firstTitle);
    }
}

// In "MoreKeysThanEvents" the surplus is cut: two keys but one value leave one property,
// "EventTitle" with "Fair". In "RepeatedNamesAndKeys" the first entry wins twice: the title stays
// "A", and the second "W1" is not merged, as its "Logo" would raise the count to 2. GoogleTest
// needs each name to be unique and free of spaces, since it becomes part of the test's name.
INSTANTIATE_TEST_SUITE_P(
    Files, HostileEventFileTest,
    ::testing::Values(HostileFile{"NotJson", "{\"_enabledEventNames\": [\"W1\"", true, 0},
                      HostileFile{"Binary", "\x89PNG\r\n\x1a\n\x01\x02", true, 0},
                      HostileFile{"WrongTopType", "{\"_enabledEventNames\": 5}", true, 0},
                      HostileFile{"WrongMemberType",
                                  R"({"eventInfos4SceneKeys": ["W1"], "eventInfos4SceneVals": [{"enabled": "yes"}]})",
                                  true, 0},
                      HostileFile{"MoreKeysThanEvents",
                                  R"({"eventInfos4SceneKeys": ["W1", "X2"], "eventInfos4SceneVals": [{"sceneId": "W1",
                       "_eventPropertyHashKeys": ["EventTitle", "Logo"], "_eventPropertyHashVals": ["Fair"]}]})",
                                  false, 1, "Fair"},
                      HostileFile{"RepeatedNamesAndKeys",
                                  R"({"eventInfos4SceneKeys": ["W1", "W1"], "eventInfos4SceneVals": [
                       {"_eventPropertyHashKeys": ["EventTitle", "EventTitle"], "_eventPropertyHashVals": ["A", "B"]},
                       {"_eventPropertyHashKeys": ["Logo"], "_eventPropertyHashVals": ["/x.png"]}]})",
                                  false, 1, "A"}),
    [](const ::testing::TestParamInfo<HostileFile>& param) { return std::string(param.param.name); });

TEST_F(EventDataTest, ImagePathsOutsideTheDataFolderCountAsMissing)
{
    const std::filesystem::path outside = dataDir().parent_path() / "outside.png";
    // A real image is placed outside, so a refusal is due to where it lies and not to a missing
    // file.
    std::filesystem::copy_file(writePng("inside.png", 30, 10, {engine::Color::white()}), outside);
    // The link's own path lies inside the data folder and only its target is outside, so comparing
    // the path text would not be enough.
    std::filesystem::create_symlink(outside, dataDir() / "link.png");
    const std::string climbing = (dataDir() / ".." / "outside.png").string();
    const std::string linked = (dataDir() / "link.png").string();
    // The folder has to exist for the "sub/.." step below to resolve on disk.
    std::filesystem::create_directories(dataDir() / "sub");
    holder().addProperty("W1", "Climb", climbing);
    holder().addProperty("W1", "Link", linked);
    // The file exists in the data folder, yet a relative path is not looked up there and counts as
    // missing.
    holder().addProperty("W1", "Relative", "inside.png");
    // Contains ".." but ends inside the folder, so it is accepted: the resolved place decides, not
    // the spelling.
    holder().addProperty("W1", "Inside", (dataDir() / "sub" / ".." / "inside.png").string());
    EXPECT_EQ(holder().checkSpriteAvailability("W1", "Climb"), "file not found in " + climbing);
    EXPECT_EQ(holder().checkSpriteAvailability("W1", "Link"), "file not found in " + linked);
    EXPECT_EQ(holder().checkSpriteAvailability("W1", "Relative"), "file not found in inside.png");
    EXPECT_EQ(holder().checkSpriteAvailability("W1", "Inside"), "");
    // The loader refuses the path by itself, without relying on an earlier availability check.
    EXPECT_EQ(EventInfoSpriteCache::loadSpriteFromFile("W1", "Climb", 1), std::nullopt);
}

} // namespace
} // namespace interfacetest
