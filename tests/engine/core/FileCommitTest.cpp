// The commit of one action's files: held back and readable while the action runs, all replaced at
// its end, none when the action fails; a start completes a commit cut short after its journal and
// drops one cut short before it, at every step.
#include "engine/core/FileCommit.h"
#include "engine/core/AtomicFile.h"
#include "support/KilledChild.h"
#include "support/LogCapture.h"
#include "support/ScratchFolder.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

using engine::AtomicFile;
using engine::FileCommit;
namespace fs = std::filesystem;

namespace
{
// Gives each test a scratch folder, a captured log and two views of the result: the content of a
// file by name, and the sorted list of what lies in the folder.
class FileCommitTest : public ::testing::Test
{
protected:
    ~FileCommitTest() override
    {
        // Both hooks are static and would otherwise stay in force for the tests that follow.
        FileCommit::setStepHook({});
        AtomicFile::setWriteFault({});
    }

    std::string contentOf(const std::string& name) const { return AtomicFile::read(data / name).value_or("<none>"); }
    std::vector<std::string> names() const
    {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(data.path()))
            found.push_back(entry.path().filename().string());
        std::sort(found.begin(), found.end());
        return found;
    }
    /// Writes the three files of one action: two replaced, one new.
    void writeAction() const
    {
        // The commit runs when this object goes out of scope, after the last write, so a caller
        // finds the action finished when the method returns.
        FileCommit action;
        ASSERT_TRUE(AtomicFile::write(data / "a.dat", "a2"));
        ASSERT_TRUE(AtomicFile::write(data / "b.dat", "b2"));
        ASSERT_TRUE(AtomicFile::write(data / "c.dat", "c1"));
    }

    testsupport::ScratchFolder data;
    testsupport::LogCapture log;
};

TEST_F(FileCommitTest, AnActionsFilesAreHeldBackReadableAndReplacedTogetherAtItsEnd)
{
    ASSERT_TRUE(AtomicFile::write(data / "a.dat", "a1"));
    {
        FileCommit action;
        ASSERT_TRUE(AtomicFile::write(data / "a.dat", "a2"));
        {
            // The end of this inner scope must not commit: the checks below still find no b.dat in
            // the folder, and only the outer object's end puts it there.
            FileCommit inner; // joins the outer one
            ASSERT_TRUE(AtomicFile::write(data / "b.dat", "b1"));
        }
        EXPECT_EQ(AtomicFile::readGenerations(data / "b.dat").content, "b1") << "the action reads its own writes";
        EXPECT_TRUE(AtomicFile::stands(data / "b.dat"));
        EXPECT_FALSE(fs::exists(data / "b.dat")) << "nothing reaches the folder before the end";
        // A plain stream goes past AtomicFile and shows what is on disk: still "a1", while the
        // action already holds "a2".
        std::ifstream direct(data / "a.dat");
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(direct), {}), "a1");
    }
    EXPECT_EQ(contentOf("a.dat"), "a2");
    EXPECT_EQ(contentOf("a.dat.prev"), "a1") << "each file keeps its previous generation";
    EXPECT_EQ(contentOf("b.dat"), "b1");
    // The replaced files are readable as soon as the scope has closed, but the absence of a
    // journal and staged files is checked only after this wait.
    FileCommit::waitForDisk();
    EXPECT_EQ(names(), (std::vector<std::string>{"a.dat", "a.dat.prev", "b.dat"})) << "no journal, no staged file";
}

TEST_F(FileCommitTest, AnActionThatThrowsWritesNoneOfItsFilesAndARefusedWriteOnlyItself)
{
    ASSERT_TRUE(AtomicFile::write(data / "a.dat", "a1"));
    try
    {
        FileCommit action;
        AtomicFile::write(data / "a.dat", "a2");
        // The action's destructor runs here too, during unwinding. It has to tell this from a
        // normal end and drop the held "a2".
        throw std::runtime_error("the click failed");
    }
    catch (const std::runtime_error&)
    {
    }
    EXPECT_EQ(contentOf("a.dat"), "a1");

    // As written one by one: the caller hears of the refusal at once and decides what else to write.
    AtomicFile::setWriteFault([](const fs::path& file) { return file.filename() == "b.dat" ? "disk full" : ""; });
    {
        FileCommit action;
        EXPECT_TRUE(AtomicFile::write(data / "a.dat", "a2"));
        // The fault answers with a text for b.dat alone; the empty text for a.dat means no fault.
        // The refusal is returned while the action is still open, and it does not stop a.dat from
        // being committed.
        EXPECT_FALSE(AtomicFile::write(data / "b.dat", "b1"));
        EXPECT_EQ(AtomicFile::lastWriteError(), "disk full");
    }
    EXPECT_EQ(contentOf("a.dat"), "a2");
    EXPECT_EQ(names(), (std::vector<std::string>{"a.dat", "a.dat.prev"}));
}

TEST_F(FileCommitTest, SomethingElseThanAFileAtATargetKeepsEveryFileAsItWas)
{
    ASSERT_TRUE(AtomicFile::write(data / "a.dat", "a1"));
    // A folder in the place of a target cannot be replaced by a file, which the commit has to find
    // out before it touches a.dat.
    fs::create_directory(data / "b.dat");
    {
        FileCommit action;
        AtomicFile::write(data / "a.dat", "a2");
        AtomicFile::write(data / "b.dat", "b1");
    }
    EXPECT_EQ(contentOf("a.dat"), "a1");
    EXPECT_TRUE(fs::is_directory(data / "b.dat"));
    // No a.dat.prev either: had a.dat been replaced first and put back later, its older generation
    // would be lying here.
    EXPECT_EQ(names(), (std::vector<std::string>{"a.dat", "b.dat"}));
    EXPECT_EQ(log.linesWith("b.dat could not be written (something else than a file stands in its place)"), 1u);
}

// A child process writes one action and is killed after its n-th step; the next start finds every
// file from before (a kill before the journal's rename) or every file from after, never a mix.
TEST_F(FileCommitTest, AKillAfterAnyStepLeavesTheFilesBeforeOrAfterTheActionAtTheNextStart)
{
    // Eight steps in all. The loop goes one further: at 9 the hook matches no step and the child
    // ends normally, which shows that no step was left uncounted.
    constexpr int kSteps = 3 + 1 + 3 + 1; // staged files, journal, replacements, journal deleted
    // Remembers that an earlier round already ended with the new files, as a later kill must not
    // bring the old ones back.
    bool committed = false;
    for (int kill = 1; kill <= kSteps + 1; ++kill)
    {
        SCOPED_TRACE("killed after step " + std::to_string(kill));
        // Every round starts from the same two files, without staged files, a journal or
        // generations left by the round before.
        fs::remove_all(data.path());
        fs::create_directories(data.path());
        ASSERT_TRUE(AtomicFile::write(data / "a.dat", "a1"));
        ASSERT_TRUE(AtomicFile::write(data / "b.dat", "b1"));
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0)
        {
            // Set in the child only, so the parent's own writes and its recovery run without a
            // kill.
            FileCommit::setStepHook(
                [kill](int step)
                {
                    // SIGKILL cannot be caught, so no destructor or exit handler of the child gets
                    // to tidy up, and the folder stays as that step left it.
                    if (step == kill)
                        ::raise(SIGKILL);
                });
            // The child then leaves through _exit, which skips destructors and exit handlers. A
            // normal return would go on running the tests in a second process and remove the
            // folder the parent is about to examine.
            writeAction();
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_EQ(kill <= kSteps, WIFSIGNALED(status)) << "the hook ran at each step, and only then";

        // Plays the part of the next start, in the parent, on the folder the child left behind.
        const int completed = FileCommit::recover(data.path());
        const std::vector<std::string> files{contentOf("a.dat"), contentOf("b.dat"), contentOf("c.dat")};
        const bool before = files == std::vector<std::string>{"a1", "b1", "<none>"};
        const bool after = files == std::vector<std::string>{"a2", "b2", "c1"};
        EXPECT_TRUE(before || after) << files[0] << " " << files[1] << " " << files[2];
        EXPECT_FALSE(committed && before) << "once committed, always after";
        committed = committed || after;
        // Killed after step 3, the three staged files have no journal and are dropped, so a1 and
        // b1 remain. Killed after step 4, the journal stands and recovery carries out all three
        // replacements.
        EXPECT_EQ(after, kill >= 4) << "the journal's rename, step 4, is the commit";
        // After step 7 every file is already replaced and just the journal is left, so there is
        // nothing to complete, although the new files are in place.
        EXPECT_EQ(completed > 0, kill >= 4 && kill <= 6) << "a start completes what the kill left";
        const std::vector<std::string> left = names();
        EXPECT_TRUE(std::none_of(left.begin(), left.end(),
                                 [](const std::string& name)
                                 { return name.find(".staged.") != std::string::npos || name.starts_with("commit"); }))
            << "the start leaves no staged file and no journal";
        log.clear();
    }
}

TEST_F(FileCommitTest, AJournalThatIsNoWholeJournalOrNamesFilesOutsideIsDroppedAndKeptAside)
{
    // A whole journal has a heading, one line for each file with the staged name, a tab and the
    // target, and a closing "end". The first case lacks the end, the second has a target that
    // leaves the folder, and the third pairs a staged file of b.dat with a.dat.
    const struct
    {
        const char* what;
        std::string journal;
    } cases[] = {
        {"cut short", "ravelwick commit\na.dat.staged.x\ta.dat\n"},
        {"a target outside the folder", "ravelwick commit\n..%2Fa.staged.x\t../a\nend\n"},
        {"a staged file of another target", "ravelwick commit\nb.dat.staged.x\ta.dat\nend\n"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        data.write("a.dat", "a1");
        // A staged file that matches the first journal's entry, so a recovery that trusted the
        // cut-off journal would turn a.dat into "a2".
        data.write("a.dat.staged.x", "a2");
        data.write("b.dat.staged.x", "b2");
        data.write("commit.journal", c.journal);
        FileCommit::recover(data.path());
        EXPECT_EQ(contentOf("a.dat"), "a1");
        // Both staged files are gone as well, including the one the journal did not name.
        EXPECT_EQ(names(), (std::vector<std::string>{"a.dat", "commit.journal.bad"}));
        EXPECT_EQ(log.linesWith("commit.journal cannot be read (it is not a whole journal"), 1u);
        // Cleared by hand, since the next round expects to find exactly one journal set aside, its
        // own.
        fs::remove(data / "commit.journal.bad");
        log.clear();
    }
}

} // namespace

namespace
{
/// Two files with their previous generations, then one action that replaces the set: one file
/// rewritten, one deleted, one new, and no previous generation kept.
class FileSetCommitTest : public FileCommitTest
{
protected:
    // Two writes for each file leave both generations filled: for a.dat, "a1" is current and "a0"
    // is the previous one.
    void writeOldSet() const
    {
        for (const char* name : {"a.dat", "b.dat"})
        {
            ASSERT_TRUE(AtomicFile::write(data / name, std::string(1, name[0]) + "0"));
            ASSERT_TRUE(AtomicFile::write(data / name, std::string(1, name[0]) + "1"));
        }
    }
    void replaceSet() const
    {
        FileCommit action;
        // Called while the action is open, and it holds for that action alone; a later one keeps
        // previous generations again.
        FileCommit::dropPreviousGenerations();
        ASSERT_TRUE(AtomicFile::write(data / "a.dat", "a2"));
        ASSERT_TRUE(FileCommit::stageDeletion(data / "b.dat"));
        ASSERT_TRUE(AtomicFile::write(data / "c.dat", "c1"));
    }
    // The order of the names here must match that of oldSet and newSet, which are compared
    // position by position.
    std::vector<std::string> contents() const
    {
        std::vector<std::string> found;
        for (const char* name : {"a.dat", "a.dat.prev", "b.dat", "b.dat.prev", "c.dat", "c.dat.prev"})
            found.push_back(contentOf(name));
        return found;
    }
    const std::vector<std::string> oldSet{"a1", "a0", "b1", "b0", "<none>", "<none>"};
    // The rewritten a.dat has no previous generation, and b.dat is gone in both, so nothing of the
    // old set can be read back.
    const std::vector<std::string> newSet{"a2", "<none>", "<none>", "<none>", "c1", "<none>"};
};

TEST_F(FileSetCommitTest, ADeletionIsSeenByTheActionAndComesTrueWithItsWritesLeavingNoOlderGeneration)
{
    writeOldSet();
    {
        FileCommit action;
        FileCommit::dropPreviousGenerations();
        ASSERT_TRUE(FileCommit::stageDeletion(data / "b.dat"));
        EXPECT_FALSE(AtomicFile::stands(data / "b.dat"));
        // The deletion covers the previous generation too; otherwise a read would fall back to
        // "b0" and the file would seem to be back.
        EXPECT_FALSE(AtomicFile::stands(data / "b.dat.prev"));
        EXPECT_FALSE(AtomicFile::readGenerations(data / "b.dat").loaded()) << "no fallback to the old generation";
        EXPECT_TRUE(fs::exists(data / "b.dat")) << "nothing is deleted before the end";
        ASSERT_TRUE(AtomicFile::write(data / "a.dat", "a2"));
        ASSERT_TRUE(AtomicFile::write(data / "c.dat", "c1"));
    }
    EXPECT_EQ(contents(), newSet);

    // A write after the deletion in the same action takes it back.
    {
        // This action does not drop previous generations, so the "c1" committed above becomes
        // c.dat.prev.
        FileCommit action;
        ASSERT_TRUE(FileCommit::stageDeletion(data / "c.dat"));
        ASSERT_TRUE(AtomicFile::write(data / "c.dat", "c2"));
    }
    EXPECT_EQ(contentOf("c.dat"), "c2");
    EXPECT_EQ(contentOf("c.dat.prev"), "c1") << "an ordinary action keeps the generation before";
    EXPECT_FALSE(FileCommit::stageDeletion(data / "c.dat")) << "no action is open";
}

TEST_F(FileSetCommitTest, AKillAfterAnyStepLeavesTheWholeOldSetOrTheWholeNewOne)
{
    // The deletion needs no staged file, so there are two of those for three changes, seven steps
    // in all. Round 8 lets the child finish.
    constexpr int kSteps = 2 + 1 + 3 + 1; // staged files, journal, two replacements and a deletion, journal deleted
    for (int kill = 1; kill <= kSteps + 1; ++kill)
    {
        SCOPED_TRACE("killed after step " + std::to_string(kill));
        fs::remove_all(data.path());
        fs::create_directories(data.path());
        writeOldSet();
        // The kill is armed inside the child, straight before the action. The old set was written
        // by the parent beforehand, so its writes are not among the counted steps.
        const bool killed = testsupport::KilledChild::run(kill,
                                                          [this](const testsupport::KilledChild::Arm& arm)
                                                          {
                                                              arm();
                                                              replaceSet();
                                                          });
        EXPECT_EQ(kill <= kSteps, killed);
        FileCommit::recover(data.path());
        // A kill after step 2 leaves two staged files and no journal, which gives the old set;
        // after step 3 the deletion of b.dat is completed together with the two writes.
        EXPECT_EQ(contents(), kill >= 3 ? newSet : oldSet) << "the journal's rename, step 3, is the commit";
        log.clear();
    }
}
} // namespace
