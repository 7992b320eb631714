/*
 * Exercises AtomicFile on real files in a scratch folder, mostly through its static calls on one
 * path. A successful write moves the content that stood there to the previous generation, and
 * readGenerations falls back to that one when the current content is refused. Refused content is
 * moved to a name of its own, which the tests follow through damagedOf. The fixture also captures
 * the log and clears the injected write fault, the one piece of state that would pass from one
 * test to the next.
 */
#include "engine/core/AtomicFile.h"
#include "support/LogCapture.h"
#include "support/ScratchFolder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

using engine::AtomicFile;
using engine::FileRead;
namespace fs = std::filesystem;

namespace
{
std::string contentOf(const fs::path& file)
{
    // A failed read becomes a text that no test writes, so a comparison fails with a readable
    // message and nothing has to unwrap an empty result.
    return AtomicFile::read(file).value_or("<unreadable>");
}

class AtomicFileTest : public ::testing::Test
{
protected:
    // The fault is set through a static call and would outlast the test that set it; an empty
    // function removes it, even after a failed assertion.
    ~AtomicFileTest() override { AtomicFile::setWriteFault({}); }

    testsupport::ScratchFolder data;
    // Built from data, so it must stay declared after it: members are initialised in the order of
    // their declaration.
    fs::path file = data / "save.dat";
    testsupport::LogCapture log;
};

TEST_F(AtomicFileTest, EveryWriteKeepsThePreviousGenerationAndLeavesNoTemporaryFile)
{
    ASSERT_TRUE(AtomicFile::write(file, "one"));
    EXPECT_FALSE(fs::exists(AtomicFile::previousOf(file))) << "a first write has nothing to keep";
    ASSERT_TRUE(AtomicFile::write(file, "two"));
    // Only one older generation is kept: "two" takes the place of "one" in save.dat.prev, and
    // "one" is gone.
    ASSERT_TRUE(AtomicFile::write(file, "three"));
    EXPECT_EQ(contentOf(file), "three");
    EXPECT_EQ(contentOf(AtomicFile::previousOf(file)), "two");
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(data.path()))
        names.push_back(entry.path().filename().string());
    // A directory iterator gives its entries in no set order, so they are sorted before the
    // comparison.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"save.dat", "save.dat.prev"}));
}

TEST_F(AtomicFileTest, ARefusedFileIsMovedAsideAndThePreviousGenerationRead)
{
    ASSERT_TRUE(AtomicFile::write(file, "good"));
    ASSERT_TRUE(AtomicFile::write(file, "damaged"));
    // A check answers with the reason for a refusal, and an empty text accepts the content. Here
    // the current "damaged" is refused and the older "good" passes.
    const auto check = [](const std::string& content) { return content == "damaged" ? "it is damaged" : ""; };
    FileRead read = AtomicFile::readGenerations(file, check);
    ASSERT_TRUE(read.loaded());
    EXPECT_EQ(read.content, "good");
    EXPECT_TRUE(read.fromPrevious);
    EXPECT_EQ(contentOf(AtomicFile::damagedOf(file)), "damaged");
    EXPECT_FALSE(fs::exists(file)) << "moved, so no write can turn it into the previous generation";
    EXPECT_TRUE(log.contains("save.dat cannot be read (it is damaged); it is kept as save.dat.bad"));
    // The next write keeps the good generation as the previous one.
    ASSERT_TRUE(AtomicFile::write(file, "new"));
    // The refused file was moved away, so this write found no current file to rotate and "good"
    // stayed where it was.
    EXPECT_EQ(contentOf(AtomicFile::previousOf(file)), "good");
}

TEST_F(AtomicFileTest, NeitherGenerationReadingIsRefusedAndNothingIsMissing)
{
    ASSERT_TRUE(AtomicFile::write(file, "bad one"));
    ASSERT_TRUE(AtomicFile::write(file, "bad two"));
    // This check refuses whatever it is given, so the fallback fails as well and the result is
    // Refused, which is told apart from Missing.
    FileRead read = AtomicFile::readGenerations(file, [](const std::string&) { return "never good"; });
    EXPECT_EQ(read.status, FileRead::Status::Refused);
    EXPECT_EQ(contentOf(AtomicFile::damagedOf(file)), "bad two");
    // Each generation has its own name to be moved to, so the second refusal does not overwrite
    // the first one's content.
    EXPECT_EQ(contentOf(AtomicFile::damagedOf(AtomicFile::previousOf(file))), "bad one");
    EXPECT_EQ(AtomicFile::readGenerations(data / "none.dat").status, FileRead::Status::Missing);
}

// Something other than a regular file, together with the action that puts it at a given path.
struct Intruder
{
    const char* name;
    std::function<void(const fs::path&)> place;
};

const std::vector<Intruder>& intruders()
{
    // Both links point into the folder they stand in, so a test can look at "target" afterwards.
    // Opening a pipe for reading normally blocks until a writer comes, so a reader that simply
    // opened it would hang the test.
    static const std::vector<Intruder> all{
        {"a link to another file", [](const fs::path& at) { fs::create_symlink(at.parent_path() / "target", at); }},
        {"a dangling link", [](const fs::path& at) { fs::create_symlink(at.parent_path() / "nowhere", at); }},
        {"a named pipe", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); }},
        {"a folder", [](const fs::path& at) { fs::create_directory(at); }},
    };
    return all;
}

// Nothing standing in the file's place blocks the read or is written through.
TEST_F(AtomicFileTest, WhatStandsInTheFilesPlaceIsRefusedMovedAsideAndReplacedByTheNextWrite)
{
    for (const Intruder& intruder : intruders())
    {
        SCOPED_TRACE(intruder.name);
        // A new folder for each intruder, so that neither the moved-aside entry nor the saved file
        // of one round meets the next.
        testsupport::ScratchFolder folder;
        const fs::path at = folder / "save.dat";
        std::ofstream(folder / "target") << "someone else's file";
        intruder.place(at);
        FileRead read = AtomicFile::readGenerations(at);
        EXPECT_EQ(read.status, FileRead::Status::Refused);
        // symlink_status looks at the link itself. A plain exists would follow the dangling link
        // and report nothing there, although it was moved aside.
        EXPECT_TRUE(fs::exists(fs::symlink_status(AtomicFile::damagedOf(at))));
        ASSERT_TRUE(AtomicFile::write(at, "saved"));
        EXPECT_EQ(contentOf(at), "saved");
        EXPECT_EQ(contentOf(folder / "target"), "someone else's file");
    }
}

TEST_F(AtomicFileTest, WhatStandsAtAnOldTemporaryNameIsNeverWrittenThrough)
{
    for (const Intruder& intruder : intruders())
    {
        SCOPED_TRACE(intruder.name);
        testsupport::ScratchFolder folder;
        std::ofstream(folder / "target") << "someone else's file";
        intruder.place(folder / "save.dat.tmp");
        // A second temporary name, besides the fixed one above. The two must differ, as creating a
        // link where one already stands throws.
        intruder.place(AtomicFile::temporaryFor(folder / "save.dat"));
        ASSERT_TRUE(AtomicFile::write(folder / "save.dat", "saved"));
        EXPECT_EQ(contentOf(folder / "save.dat"), "saved");
        EXPECT_EQ(contentOf(folder / "target"), "someone else's file");
    }
}

TEST_F(AtomicFileTest, AFailingDiskLeavesBothGenerationsAsTheyWere)
{
    ASSERT_TRUE(AtomicFile::write(file, "one"));
    ASSERT_TRUE(AtomicFile::write(file, "two"));
    AtomicFile::setWriteFault([](const fs::path&) { return "no space left on device"; });
    EXPECT_FALSE(AtomicFile::write(file, "three"));
    EXPECT_EQ(AtomicFile::lastWriteError(), "no space left on device");
    // A write that rotated the generations before it met the fault would show here as "two" in the
    // previous file.
    EXPECT_EQ(contentOf(file), "two");
    EXPECT_EQ(contentOf(AtomicFile::previousOf(file)), "one");
}

TEST_F(AtomicFileTest, AFolderThatCannotTakeFilesIsNotWritable)
{
    std::string why;
    EXPECT_TRUE(AtomicFile::folderWritable(data.path(), &why)) << why;
    std::ofstream(data / "a file") << "x";
    EXPECT_FALSE(AtomicFile::folderWritable(data / "a file", &why));
    EXPECT_EQ(why, "it is not a folder");
    // Not even root can create a file there.
    EXPECT_FALSE(AtomicFile::folderWritable("/proc/self", &why));
    EXPECT_FALSE(why.empty());
}

} // namespace
