// Recovery writes from a copy in pieces: the bytes are the record's own
// whatever the pieces, a write given up part way leaves the last record
// whole, and the keeper's copy survives a text that outgrows it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "document/RecoveryKeeper.h"
#include "document/RecoveryStore.h"
#include "editor/EditBuffer.h"
#include "support/FakePlatform.h"
#include "support/RawFile.h"

namespace tw {
namespace {

using namespace std::chrono_literals;

std::string Length(std::size_t n) {
  std::string out;
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>((n >> (8 * i)) & 0xFF));
  return out;
}

// Version 3 laid out field by field, as a reader of the format would.
std::string ByHand(const RecoveryRecord& r, std::string_view identity) {
  std::string out = "Tagwright recovery file 3\n";
  for (std::string_view field : {std::string_view(r.encoding), std::string_view("/home/u/p.htm"),
                                 std::string_view(r.text), identity, std::string_view(r.lfLineEnds ? "lf" : "crlf")})
    out += Length(field.size()) + std::string(field);
  return out + QCryptographicHash::hash(QByteArray::fromStdString(out), QCryptographicHash::Sha256).toStdString();
}

std::string Streamed(const RecoveryRecord& fields, const std::vector<std::string_view>& pieces) {
  std::string out;
  EXPECT_TRUE(EncodeRecoveryRecord(fields, pieces, [&](std::string_view bytes) {
    out += bytes;
    return true;
  }));
  return out;
}

TEST(RecoveryRecordPieces, aTextInAnyPiecesIsWrittenAsTheWholeRecordIs) {
  std::string text;
  for (std::size_t i = 0; text.size() < kRecoveryTextChunk * 5 / 2; ++i) text += "line " + std::to_string(i) + "\r\n";
  RecoveryRecord record{text, std::string(kRecoveryUtf8), "/home/u/p.htm", FileIdentity{1, 2, 3, 4, 5, 6, 7}};
  record.lfLineEnds = true;
  std::string identity;
  for (std::size_t n = 1; n <= 7; ++n) identity += Length(n);
  const std::string expected = ByHand(record, identity);
  ASSERT_EQ(EncodeRecoveryRecord(record), expected);

  const std::string_view all = text;
  const std::size_t cuts[][2] = {{0, 0}, {0, all.size()}, {1, 2}, {kRecoveryTextChunk - 1, kRecoveryTextChunk + 1},
                                 {all.size() / 2, all.size() / 2}, {all.size() - 1, all.size()}};
  RecoveryRecord fields = record;
  fields.text = "not this";
  for (const auto& [a, b] : cuts) {
    SCOPED_TRACE(std::to_string(a) + ", " + std::to_string(b));
    EXPECT_EQ(Streamed(fields, {all.substr(0, a), all.substr(a, b - a), all.substr(b)}), expected);
  }
  RecoveryRecord empty = record;
  empty.text.clear();
  EXPECT_EQ(Streamed(fields, {}), ByHand(empty, identity));
}

// Every length of the checksummed bytes modulo its 64-byte blocks.
TEST(RecoveryRecordPieces, theChecksumIsSha256AtEveryLength) {
  std::string text;
  for (int length = 0; length < 200; ++length) {
    SCOPED_TRACE(length);
    const RecoveryRecord record{text, std::string(kRecoveryWindows1252), "/home/u/p.htm"};
    ASSERT_EQ(EncodeRecoveryRecord(record), ByHand(record, ""));
    text.push_back(static_cast<char>(length * 37));
  }
}

// Each chunk of the text asks whether to go on; a write given up anywhere
// is a write that did not happen.
TEST(RecoveryStorePieces, aWriteGivenUpPartWayLeavesTheLastRecordWholeAndNothingElse) {
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  RecoveryStore store(home.filePath("state"));
  const RecoveryRecord last{"the last record\r\n", std::string(kRecoveryWindows1252), "/home/u/p.htm"};
  ASSERT_TRUE(store.Save(last));
  const std::string next(kRecoveryTextChunk * 3, 'n');
  const std::string_view pieces[] = {next};
  for (int goOnFor : {0, 1, 2, 3}) {
    SCOPED_TRACE(goOnFor);
    int asked = 0;
    QString whyNot;
    EXPECT_FALSE(store.Save(last, pieces, &whyNot, [&] { return asked++ < goOnFor; }));
    EXPECT_TRUE(whyNot.isEmpty()) << "a write given up is not a failure to tell";
    EXPECT_EQ(DecodeRecoveryRecord(test::ReadRaw(store.RecordPath())), last);
    EXPECT_EQ(QDir(store.Folder()).entryList({"*.tmp"}, QDir::Files | QDir::Hidden), QStringList());
  }
  EXPECT_TRUE(store.Save(last, pieces, nullptr, [] { return true; }));
  const auto written = DecodeRecoveryRecord(test::ReadRaw(store.RecordPath()));
  ASSERT_TRUE(written);
  EXPECT_EQ(written->text, next);
  store.Remove();
}

class KeeperCopy : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(home.isValid()); }
  QString Folder() const { return home.filePath("state"); }
  QStringList Entries() const { return QDir(Folder()).entryList(QDir::Files | QDir::Hidden | QDir::System); }

  QTemporaryDir home;
  test::FakePlatform platform;
  RecoveryRecord fields{{}, std::string(kRecoveryWindows1252), "/home/u/p.htm"};
};

// Pastes larger than the room the copy leaves for typing land while a copy
// is taken; each record written is still a text the editor had.
TEST_F(KeeperCopy, aCopyTheTextOutgrowsIsStillATextTheEditorHad) {
  using Clock = std::chrono::steady_clock;
  RecoveryStore store(Folder());
  const std::string start(2 * 1024 * 1024, 'x');
  EditBuffer editor{start};
  std::set<std::size_t> completeCopies;
  Clock::time_point copied = Clock::now();  // when the last copy was complete
  RecoveryKeeper keeper{store, editor,
                        [&] {
                          completeCopies.insert(std::hash<std::string_view>()(editor.Text()));
                          copied = Clock::now();
                          return fields;
                        },
                        platform};
  const std::string paste(1024 * 1024, 'p');
  std::set<std::size_t> written;
  Clock::time_point seen = copied;
  int pastes = 0;
  const auto deadline = Clock::now() + 30s;
  for (int step = 1; written.size() < 3 && Clock::now() < deadline; ++step) {
    if (copied != seen) {  // a write began: the next copy starts from the same text again
      seen = copied;
      pastes = 0;
      editor.AssignText(start);
    }
    // Once the next copy is under way, a few pastes go into it.
    if (Clock::now() - copied > RecoveryKeeper::kWriteDelay + 5ms && pastes < 6) {
      ++pastes;
      editor.SetCaret(editor.TextLength() / 3);
      editor.ReplaceSelection(paste);
    } else {
      editor.TypeText("k");
    }
    keeper.DocumentChanged();
    QCoreApplication::processEvents();  // about one piece of the copy a step
    if (step % 4 != 0 || !store.HasRecord()) continue;
    const auto onDisk = DecodeRecoveryRecord(test::ReadRaw(store.RecordPath()));
    if (!onDisk) continue;  // replaced between the check and the read
    const std::size_t hash = std::hash<std::string>()(onDisk->text);
    ASSERT_TRUE(completeCopies.count(hash)) << "a record that was never the editor's text";
    written.insert(hash);
  }
  EXPECT_EQ(written.size(), 3u) << "records written while pasting";
  keeper.ProgramEnded();
}

// A normal end during a big write stops the write at its next chunk: the
// program does not wait out its fsync, and nothing is left behind.
TEST_F(KeeperCopy, endingDuringABigWriteLeavesNothingBehind) {
  for (const bool keepText : {false, true}) {
    SCOPED_TRACE(keepText);
    {
      RecoveryStore store(Folder());
      EditBuffer editor{std::string(kEditCapacity - 16, 'b')};
      RecoveryKeeper keeper{store, editor, [&] { return fields; }, platform};
      editor.TypeText("typed");
      keeper.DocumentChanged();
      ASSERT_TRUE(QTest::qWaitFor([&] { return !keeper.WritePending(); }, 10'000));
      if (keepText) {
        editor.TypeText(" and more");
        ASSERT_TRUE(keeper.ProgramEndedKeepingText());
        const auto kept = DecodeRecoveryRecord(test::ReadRaw(store.RecordPath()));
        ASSERT_TRUE(kept);
        EXPECT_TRUE(kept->text == editor.Text()) << "the text as it was at the end";
        store.Remove();
      } else {
        keeper.ProgramEnded();
      }
    }
    EXPECT_EQ(Entries(), QStringList());
  }
}

}  // namespace
}  // namespace tw
