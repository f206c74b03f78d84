// Line ends: a file whose lines end with LF is written back with LF, every
// other file and every new page with CR LF; the recovery record keeps the style.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "document/DocumentCommands.h"
#include "document/LineEnds.h"
#include "document/RecoveryRecord.h"
#include "support/FakePlatform.h"

namespace tw {
namespace {

using namespace std::string_literals;

// Each text goes through DetectLineEnds and through DecodeDocumentBytes, so the two must agree on
// the style. Lf needs at least one LF and no CR anywhere: "a\nb\rc\n" has two LFs, yet its single
// CR makes it CrLf, and a text without line ends is CrLf too.
TEST(LineEnds, onlyAFileOfLoneLfsIsLf) {
  const struct {
    std::string raw;
    LineEndStyle style;
  } cases[] = {
      {"a\nb\n", LineEndStyle::Lf},
      {"a\nb", LineEndStyle::Lf},
      {"\n", LineEndStyle::Lf},
      {"a\r\nb\r\n", LineEndStyle::CrLf},
      {"a\rb\r", LineEndStyle::CrLf},
      {"a\nb\r\n", LineEndStyle::CrLf},   // mixed
      {"a\nb\rc\n", LineEndStyle::CrLf},  // a lone CR among LFs
      {"no line end", LineEndStyle::CrLf},
      {"", LineEndStyle::CrLf},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.raw);
    EXPECT_EQ(DetectLineEnds(c.raw), c.style);
    const auto doc = DecodeDocumentBytes(c.raw);
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->lineEnds, c.style);
  }
}

// Only a CR directly before an LF is dropped. In "a\rb\r\n\r" the middle pair becomes LF, while
// the CR after "a" and the one at the very end stay.
TEST(LineEnds, lfWritesEveryCrLfAsLfAndKeepsALoneCr) {
  EXPECT_EQ(TextWithLineEnds("a\r\nb\r\n\r\n", LineEndStyle::Lf), "a\nb\n\n");
  EXPECT_EQ(TextWithLineEnds("a\rb\r\n\r", LineEndStyle::Lf), "a\rb\n\r");
  EXPECT_EQ(TextWithLineEnds("a\r\nb", LineEndStyle::CrLf), "a\r\nb");
  EXPECT_EQ(TextWithLineEnds("", LineEndStyle::Lf), "");
}

class LineEndsOfADocument : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }
  QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
  // The file is opened without QIODevice::Text, so line ends reach the disk exactly as given.
  // QFile closes when it goes out of scope, so the bytes are written out before a test opens the
  // file.
  void WriteRaw(const char* name, const std::string& bytes) {
    QFile f(Path(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
  }
  std::string ReadRaw(const char* name) const {
    QFile f(Path(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : "<missing>";
  }

  QTemporaryDir dir;
  test::FakePlatform platform;
  EditBuffer editor{"\r\n"};
  // Members are initialized in declaration order, so docs must stay below the platform and editor
  // it is built from.
  DocumentCommands docs{editor, platform, [](const QString&) {}, [](bool) {}};
};

TEST_F(LineEndsOfADocument, anLfFileOpenedEditedAndSavedKeepsLfEverywhere) {
  WriteRaw("lf.htm", "<p>one</p>\n<p>two</p>\n");
  docs.OpenDocumentFile(Path("lf.htm"));
  EXPECT_EQ(editor.Text(), "<p>one</p>\r\n<p>two</p>\r\n");  // CR LF inside
  EXPECT_EQ(docs.LineEnds(), LineEndStyle::Lf);
  // The typed line has to land after the last one. It carries CR LF like the rest of the text in
  // the editor, and comes out as LF only when saved.
  editor.SetCaret(editor.TextLength());
  editor.TypeText("three\r\n");
  docs.Save();
  EXPECT_EQ(ReadRaw("lf.htm"), "<p>one</p>\n<p>two</p>\nthree\n");
  // Save as writes the same style.
  platform.saveAnswers = {Path("copy.htm")};
  docs.SaveAs();
  EXPECT_EQ(ReadRaw("copy.htm"), "<p>one</p>\n<p>two</p>\nthree\n");
}

TEST_F(LineEndsOfADocument, aSwitchMarksModifiedAndTheNextSaveWritesTheNewStyle) {
  WriteRaw("lf.htm", "a\nb\n");
  docs.OpenDocumentFile(Path("lf.htm"));
  ASSERT_FALSE(editor.ModifiedFlag());
  docs.SetLineEnds(LineEndStyle::CrLf);
  EXPECT_TRUE(editor.ModifiedFlag());
  docs.Save();
  EXPECT_EQ(ReadRaw("lf.htm"), "a\r\nb\r\n");
  // The text in the editor is the same for both styles; the switch changes what the next save
  // writes.
  docs.SetLineEnds(LineEndStyle::Lf);
  docs.Save();
  EXPECT_EQ(ReadRaw("lf.htm"), "a\nb\n");
}

TEST_F(LineEndsOfADocument, crLfMixedAndNewPagesStayCrLf) {
  WriteRaw("mixed.htm", "a\nb\r\n");
  docs.OpenDocumentFile(Path("mixed.htm"));
  EXPECT_EQ(docs.LineEnds(), LineEndStyle::CrLf);
  // One CR LF made the whole file CrLf, so saving also turns its lone LF into CR LF.
  docs.Save();
  EXPECT_EQ(ReadRaw("mixed.htm"), "a\r\nb\r\n");

  // An LF file comes first so that the new page has a style to reset; after the mixed file the
  // check would pass even if the style were carried over.
  WriteRaw("lf.htm", "a\n");
  docs.OpenDocumentFile(Path("lf.htm"));
  ASSERT_EQ(docs.LineEnds(), LineEndStyle::Lf);
  docs.StartNewPage([this] { editor.AssignText("<html>\r\n</html>\r\n"); });
  EXPECT_EQ(docs.LineEnds(), LineEndStyle::CrLf);
  platform.saveAnswers = {Path("new.htm")};
  docs.SaveAs();
  EXPECT_EQ(ReadRaw("new.htm"), "<html>\r\n</html>\r\n");
}

TEST_F(LineEndsOfADocument, aRestoredTextGetsItsStyleBack) {
  WriteRaw("lf.htm", "a\n");
  // The restored text has CR LF and a second line that the file on disk lacks, so the save below
  // shows both the new text and the style passed in here.
  ASSERT_TRUE(docs.RestoreUnsavedText("a\r\nb\r\n", Path("lf.htm"), TextEncoding::Windows1252, std::nullopt,
                                      LineEndStyle::Lf));
  EXPECT_EQ(docs.LineEnds(), LineEndStyle::Lf);
  docs.Save();
  EXPECT_EQ(ReadRaw("lf.htm"), "a\nb\n");
}

TEST(RecoveryRecordLineEnds, theStyleComesBackAndAnOlderFileReadsAsCrLf) {
  for (bool lf : {false, true}) {
    RecoveryRecord record{"a\r\n", std::string(kRecoveryUtf8), "/home/u/a.htm"};
    record.lfLineEnds = lf;
    const auto back = DecodeRecoveryRecord(EncodeRecoveryRecord(record));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, record);
  }
  // A file the program wrote before it kept line ends: version 1, three fields.
  std::string old = "Tagwright recovery file 1\n";
  auto field = [&old](std::string_view v) {
    // The length precedes the bytes as eight bytes, lowest first: "old\r\n" gives 5 and then seven
    // zeros.
    for (int i = 0; i < 8; ++i) old.push_back(static_cast<char>((v.size() >> (8 * i)) & 0xFF));
    old += v;
  };
  field(kRecoveryWindows1252);
  field("/home/u/old.htm");
  field("old\r\n");
  // The raw 32-byte digest covers the header line and all three fields, so it must be appended
  // last.
  old += QCryptographicHash::hash(QByteArray::fromStdString(old), QCryptographicHash::Sha256).toStdString();
  const auto back = DecodeRecoveryRecord(old);
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, (RecoveryRecord{"old\r\n", std::string(kRecoveryWindows1252), "/home/u/old.htm"}));
}

}  // namespace
}  // namespace tw
