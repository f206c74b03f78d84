// Text recovered after a kill still knows the file as it last saw it: a
// change another program made meanwhile is not overwritten unasked.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <string>

#include "app/MainWindow.h"
#include "app/Program.h"
#include "document/RecoveryStore.h"
#include "support/FakePlatform.h"
#include "support/RawFile.h"

namespace tw {
namespace {

using test::ReadRaw;

// One page goes through two runs of the program: the first opens it, types and waits for the
// recovery record, then the page is changed from outside, and the second run restores the text and
// tries to save it. The program is driven through its menu actions, while the fake platform hands
// out queued answers and records the messages shown. Answers must therefore be queued before the
// step that asks for them.
void WriteRaw(const QString& path, const std::string& bytes, QIODevice::OpenMode mode = QIODevice::Truncate) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | mode));
  ASSERT_EQ(f.write(bytes.data(), static_cast<qint64>(bytes.size())), static_cast<qint64>(bytes.size()));
}

class RecoveredFileIdentity : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home.isValid());
    // Set before any Program exists, so its records land in this test's own folder.
    qputenv("XDG_STATE_HOME", QFile::encodeName(home.filePath("state")));
  }
  void TearDown() override { qunsetenv("XDG_STATE_HOME"); }

  void StartProgram() {
    program = std::make_unique<Program>(platform);
    program->Start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&program->Main()));
    QTest::qWait(50);  // the offer runs once the loop turns
  }
  // Polls for up to four seconds. A record must exist and yet not be offered as an orphan, which
  // shows that the running program still holds it.
  bool RecordWritten() {
    for (int waited = 0; waited < 4000; waited += 50) {
      if (RecoveryStore(home.filePath("state/tagwright")).FindOrphans().empty() &&
          !QDir(home.filePath("state/tagwright")).entryList({QStringLiteral("*.recovery")}, QDir::Files).isEmpty())
        return true;
      QTest::qWait(50);
    }
    return false;
  }

  QTemporaryDir home;
  test::FakePlatform platform;
  // Declared after the platform it is given, so it is destroyed first.
  std::unique_ptr<Program> program;
};

TEST_F(RecoveredFileIdentity, saveAfterARestoreAsksWhenAnotherProgramChangedTheFile) {
  const QString page = home.filePath("a.htm");
  WriteRaw(page, "first\r\n");
  StartProgram();
  platform.openAnswers.push_back(page);
  program->Main().Item(QStringLiteral("Open1"))->trigger();
  program->Main().Editor().ReplaceSelection("typed ");
  ASSERT_TRUE(RecordWritten());
  program.reset();  // as a kill would: the record stays

  WriteRaw(page, "appended by another program\r\n", QIODevice::Append);
  const std::string theirs = ReadRaw(page);

  // Cleared so that the recovery offer is message 0 and the overwrite question message 1.
  platform.messages.clear();
  platform.messageAnswers.assign({MsgButton::Yes, MsgButton::No});  // recover; do not overwrite
  StartProgram();
  // The caret was at the start when the text was typed, hence its place before the page's own
  // words.
  ASSERT_EQ(program->Main().Editor().Text(), "typed first\r\n");
  program->Main().Item(QStringLiteral("Save1"))->trigger();
  ASSERT_EQ(platform.messages.size(), 2u);
  EXPECT_EQ(platform.messages[1].text, page + " was changed by another program. Overwrite it?");
  EXPECT_EQ(ReadRaw(page), theirs);
  EXPECT_TRUE(program->Main().Editor().ModifiedFlag());
}

}  // namespace
}  // namespace tw
