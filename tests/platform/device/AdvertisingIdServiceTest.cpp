/*
 * Checks a service that makes a random UUID once, keeps it in a file in the data folder and hands
 * it to callbacks. A request is not answered on the spot: the answer comes with the next engine
 * step, or when the engine quits. The tests restart engines on the same folder, damage the file or
 * block its folder, and compare the answers with what is on disk.
 */
#include "platform/device/AdvertisingIdService.h"

#include "engine/core/AtomicFile.h"
#include "engine/core/Engine.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

namespace
{

using platform::AdvertisingIdAnswer;
using platform::AdvertisingIdService;

engine::EngineOptions optionsFor(const std::filesystem::path& dataDir)
{
    engine::EngineOptions options;
    options.dataDir = dataDir;
    // All engines here share one seed, so the different ids expected for two data folders cannot
    // come from seeding.
    options.seed = 1;
    options.clock = std::make_shared<engine::ManualClock>();
    return options;
}

/// Asks the engine's service once and runs frames until the answer came.
AdvertisingIdAnswer askOnce(engine::Engine& engine, int& framesWaited)
{
    std::optional<AdvertisingIdAnswer> answer;
    int calls = 0;
    AdvertisingIdService::of(engine).request(
        [&](const AdvertisingIdAnswer& a)
        {
            answer = a;
            ++calls;
        });
    framesWaited = 0;
    // The limit of five frames turns a missing answer into a failed check instead of an endless
    // loop.
    while (!answer && framesWaited < 5)
    {
        EXPECT_FALSE(answer) << "answered before a frame ran";
        engine.step();
        ++framesWaited;
    }
    // Two more frames give a wrongly repeated callback the chance to show up in the count.
    engine.runFrames(2);
    EXPECT_EQ(calls, 1);
    return answer.value_or(AdvertisingIdAnswer{});
}

TEST(AdvertisingIdServiceTest, MadeOnceAndKeptAcrossEngines)
{
    testsupport::ScratchFolder data;
    std::string first;
    {
        // The block ends this engine before the next one starts on the same folder, so the second
        // answer has to come from the file and not from memory.
        engine::Engine engine(optionsFor(data.path()));
        int frames = 0;
        const auto answer = askOnce(engine, frames);
        EXPECT_EQ(frames, 1);
        EXPECT_TRUE(answer.error.empty()) << answer.error;
        EXPECT_TRUE(AdvertisingIdService::isUuid(answer.advertisingId)) << answer.advertisingId;
        // Index 14 is the first digit of the third group: eight digits, a dash, four digits and a
        // dash come before it.
        EXPECT_EQ(answer.advertisingId[14], '4'); // version 4: random
        first = answer.advertisingId;
        EXPECT_EQ(engine::AtomicFile::read(data / AdvertisingIdService::kFileName).value_or(""), first);
    }
    {
        engine::Engine engine(optionsFor(data.path()));
        int frames = 0;
        EXPECT_EQ(askOnce(engine, frames).advertisingId, first);
    }
    testsupport::ScratchFolder otherData;
    engine::Engine other(optionsFor(otherData.path()));
    int frames = 0;
    EXPECT_NE(askOnce(other, frames).advertisingId, first);
}

TEST(AdvertisingIdServiceTest, DamagedFileIsReplacedByANewId)
{
    testsupport::ScratchFolder data;
    data.write(AdvertisingIdService::kFileName, "not-a-uuid");
    engine::Engine engine(optionsFor(data.path()));
    int frames = 0;
    // The answer and the file must agree, or the next start would report a different id from the
    // one given out now.
    const auto id = askOnce(engine, frames).advertisingId;
    EXPECT_TRUE(AdvertisingIdService::isUuid(id));
    EXPECT_EQ(engine::AtomicFile::read(data / AdvertisingIdService::kFileName).value_or(""), id);
}

TEST(AdvertisingIdServiceTest, AnsweredWithAnErrorWhenItCannotBeKept)
{
    testsupport::ScratchFolder data;
    // A folder cannot be made below a regular file, so saving under "file/sub" fails whatever
    // rights the user running the test has.
    const auto blocker = data.write("file", "a file where the folder should be");
    engine::Engine engine(optionsFor(data.path()));
    auto& service = engine.addModule<AdvertisingIdService>(blocker / "sub");
    std::optional<AdvertisingIdAnswer> answer;
    service.request([&](const AdvertisingIdAnswer& a) { answer = a; });
    engine.step();
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->error.empty());
    // A failed save still yields a usable id; the error tells the caller that it was not kept.
    EXPECT_TRUE(AdvertisingIdService::isUuid(answer->advertisingId));
}

TEST(AdvertisingIdServiceTest, RequestFromACallbackIsAnsweredOnTheNextFrame)
{
    testsupport::ScratchFolder data;
    engine::Engine engine(optionsFor(data.path()));
    auto& service = AdvertisingIdService::of(engine);
    int outer = 0;
    int inner = 0;
    service.request(
        [&](const AdvertisingIdAnswer&)
        {
            ++outer;
            // Requests made during a round of answers wait for the next one. Answering them at
            // once could keep a callback that asks again running within a single frame.
            service.request([&](const AdvertisingIdAnswer&) { ++inner; });
        });
    engine.step();
    EXPECT_EQ(outer, 1);
    EXPECT_EQ(inner, 0);
    engine.step();
    EXPECT_EQ(inner, 1);
}

TEST(AdvertisingIdServiceTest, PendingRequestIsAnsweredWhenTheAppQuits)
{
    testsupport::ScratchFolder data;
    engine::Engine engine(optionsFor(data.path()));
    bool answered = false;
    AdvertisingIdService::of(engine).request([&](const AdvertisingIdAnswer&) { answered = true; });
    // No step has run since the request, so the answer has to come out of quit() itself and not be
    // dropped with the queue.
    engine.quit();
    EXPECT_TRUE(answered);
}

} // namespace
