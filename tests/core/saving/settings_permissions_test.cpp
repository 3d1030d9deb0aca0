// Saving over a settings file whose permissions say what this user may do with it.  These
// cases mean something only for an ordinary user (root may read and write any file), so the
// suite runs this program as one: as nobody when it is run as root (as_ordinary_user.sh).
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "core/saving/settings_file.h"
#include "scores_fixtures.h"

namespace {

const std::string kTwoScores = "Lexipeek Initialization Data\r\n"
                               " 2             1 \r\n"
                               "ANN, 2350 \r\n"
                               "BOB, 1200 \r\n";

mode_t modeOf(const std::filesystem::path& path)
{
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

class AsPlayer : public ConfigFolder {
protected:
    void SetUp() override
    {
        ASSERT_NE(::geteuid(), 0u) << "run by ctest, which runs it as an ordinary user";
        ConfigFolder::SetUp();
    }

    // The game as it runs: the file loaded at start-up, then an option chosen and saved.
    WriteResult startAndChooseHardPlay()
    {
        ScoreBook book;
        SettingsFile settings(file());
        settings.load(book);
        book.playLevel = PlayLevel::Hard;
        return settings.save(book, Option::PlayLevel);
    }
};

} // namespace

TEST_F(AsPlayer, ASaveReplacesOnlyAFileItMayReadAndWriteAndKeepsItsMode)
{
    struct Case {
        mode_t mode;
        bool replaced;
    };
    for (const Case c : {Case{0000, false}, Case{0200, false}, Case{0400, false},
                         Case{0444, false}, Case{0600, true}, Case{0640, true}, Case{0604, true}}) {
        SCOPED_TRACE(testing::Message() << std::oct << "mode " << c.mode);
        writeFile(file(), kTwoScores);
        ASSERT_EQ(::chmod(file().c_str(), c.mode), 0);

        // A file kept unreadable or read-only is the player's choice: declined, not failed.
        EXPECT_EQ(startAndChooseHardPlay().outcome, c.replaced ? WriteResult::Outcome::Written
                                                               : WriteResult::Outcome::Declined);
        EXPECT_EQ(modeOf(file()), c.mode);
        ASSERT_EQ(::chmod(file().c_str(), 0600), 0);
        if (c.replaced) {
            ScoreBook read;
            ASSERT_TRUE(readSettings(readFile(file()), read));
            EXPECT_EQ(read.playLevel, PlayLevel::Hard);
            EXPECT_EQ(read.highScores[1].name, "BOB");
        } else {
            EXPECT_EQ(readFile(file()), kTwoScores);
        }
        EXPECT_EQ(leftovers(), std::vector<std::string>{"LEXPK.INI"});
    }
}

// Permission to read that comes only after start-up does not let a save replace the scores
// the game never saw.
TEST_F(AsPlayer, AFileThatCouldNotBeReadAtStartUpIsNeverReplaced)
{
    writeFile(file(), kTwoScores);
    ASSERT_EQ(::chmod(file().c_str(), 0), 0);
    ScoreBook book;
    SettingsFile settings(file());
    settings.load(book);
    EXPECT_EQ(book.highScores[0].points, 0);

    ASSERT_EQ(::chmod(file().c_str(), 0600), 0);
    book.wordSet = WordSet::AllWords;
    EXPECT_EQ(settings.save(book, Option::WordSet).outcome, WriteResult::Outcome::Declined);
    EXPECT_EQ(readFile(file()), kTwoScores);
}

TEST_F(AsPlayer, AMissingFileIsCreatedAndAFolderClosedToWritingLosesNothing)
{
    const mode_t mask = ::umask(022);
    EXPECT_TRUE(startAndChooseHardPlay().written());
    EXPECT_EQ(modeOf(file()), 0644u);
    ::umask(mask);

    writeFile(file(), kTwoScores);
    ASSERT_EQ(::chmod(root().c_str(), 0555), 0);
    const WriteResult refused = startAndChooseHardPlay();
    EXPECT_EQ(refused.outcome, WriteResult::Outcome::Failed);
    EXPECT_EQ(refused.reason, "Permission denied");
    ASSERT_EQ(::chmod(root().c_str(), 0755), 0);
    EXPECT_EQ(readFile(file()), kTwoScores);
    EXPECT_EQ(leftovers(), std::vector<std::string>{"LEXPK.INI"});
}
