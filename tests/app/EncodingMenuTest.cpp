// Customise > Encoding on the whole program: the check follows Open and New,
// a switch re-reads the bytes, invalid UTF-8 and UTF-16 files are refused.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "document/DocumentCommands.h"
#include "support/ProgramFixture.h"

namespace tw {
namespace {

// Runs the Encoding menu against real files in a temporary directory that lasts for one test.
// Write puts exact bytes on disk, OpenFile hands the path to the fake platform as the open
// dialog's answer and then triggers the Open item, and the tests compare the editor's encoding
// with the item that is checked. The answer must be queued before the command runs, because the
// command asks for it.
class EncodingMenuTest : public test::ProgramFixture {
 protected:
  // The length comes from the string, so zero bytes are written too. The file closes as the
  // function returns, before a caller can open the path. EXPECT is used since ASSERT needs a
  // function returning void.
  QString Write(const char* name, const std::string& bytes) {
    const QString path = dir_.filePath(QString::fromLatin1(name));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
    return path;
  }
  void OpenFile(const QString& path) {
    platform.openAnswers.push_back(path);
    Trigger("Open1");
  }
  bool Checked(const char* item) { return form()->Item(QString::fromLatin1(item))->isChecked(); }

  QTemporaryDir dir_;
};

TEST_F(EncodingMenuTest, TheCheckFollowsEveryOpenAndNew) {
  EXPECT_TRUE(Checked("Windows12521"));
  EXPECT_FALSE(Checked("UTF81"));
  // C3 A9 is a complete two-byte UTF-8 sequence. The "<" after it also ends the hex escape, as it
  // is no hex digit.
  OpenFile(Write("page.htm", "<p>caf\xC3\xA9</p>"));
  EXPECT_EQ(editor().Encoding(), TextEncoding::Utf8);
  EXPECT_TRUE(Checked("UTF81"));
  EXPECT_FALSE(Checked("Windows12521"));
  // In UTF-8, E9 starts a three-byte sequence, but "<" cannot continue one, so the bytes fail as
  // UTF-8 and are taken as Windows-1252.
  OpenFile(Write("latin.htm", "<p>caf\xE9</p>"));
  EXPECT_EQ(editor().Encoding(), TextEncoding::Windows1252);
  EXPECT_TRUE(Checked("Windows12521"));
  // After the byte order mark all is ASCII, which reads the same in both encodings, so the mark is
  // what tells them apart.
  OpenFile(Write("page2.htm", "\xEF\xBB\xBF<p>x</p>"));
  ASSERT_TRUE(Checked("UTF81"));
  Trigger("AnnualReport1");  // a new page from a template
  EXPECT_EQ(editor().Encoding(), TextEncoding::Windows1252);
  EXPECT_TRUE(Checked("Windows12521"));
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(EncodingMenuTest, ASwitchRereadsTheBytesAsWordWrapDoes) {
  OpenFile(Write("page.htm", "caf\xC3\xA9"));
  editor().SetCaret(editor().TextLength());
  editor().TypeText("!");
  // Undo must be available here, or its absence after the switch would prove nothing.
  ASSERT_TRUE(form()->Item(QStringLiteral("Undo1"))->isEnabled());
  Trigger("Windows12521");
  EXPECT_EQ(editor().Encoding(), TextEncoding::Windows1252);
  // The bytes stay the same and just their reading changes. The unsaved "!" is still there, so the
  // switch works on the editor's text and not on the file.
  EXPECT_EQ(editor().Text(), "caf\xC3\xA9!");
  EXPECT_TRUE(editor().ModifiedFlag());
  EXPECT_FALSE(editor().CanUndo());
  EXPECT_EQ(editor().Caret(), 0);
  // Back again, and it saves the bytes it holds.
  Trigger("UTF81");
  EXPECT_EQ(editor().Encoding(), TextEncoding::Utf8);
  EXPECT_TRUE(Checked("UTF81"));
  Trigger("Save1");
  QFile saved(dir_.filePath(QStringLiteral("page.htm")));
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(saved.readAll(), QByteArray("caf\xC3\xA9!"));
  EXPECT_EQ(editor().Encoding(), TextEncoding::Utf8);
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(EncodingMenuTest, Utf8ForBytesThatAreNotUtf8ChangesNothing) {
  OpenFile(Write("latin.htm", "caf\xE9"));
  // A switch that succeeds moves the caret to 0, so a caret still at 2 shows that no re-read took
  // place.
  editor().SetCaret(2);
  Trigger("UTF81");
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, "The text is not valid UTF-8.");
  EXPECT_EQ(platform.messages[0].caption, "Tagwright");
  EXPECT_EQ(editor().Encoding(), TextEncoding::Windows1252);
  EXPECT_EQ(editor().Caret(), 2);
  // Triggering a checkable action moves its check, so a refusal has to put the check back.
  EXPECT_TRUE(Checked("Windows12521"));
  EXPECT_FALSE(Checked("UTF81"));
}

TEST_F(EncodingMenuTest, Utf16AndUtf32FilesAreRefusedAndTheDocumentStays) {
  OpenFile(Write("page.htm", "<p>caf\xC3\xA9</p>"));
  // The typed "x" makes the document differ from its file, so a lost or reloaded document would be
  // noticed.
  editor().SetCaret(3);
  editor().TypeText("x");
  struct Case {
    const char* name;
    std::string bytes;
    const char* encoding;
  };
  // The explicit length of 8 keeps the zero bytes, at which a plain C string would end. The second
  // file has no byte order mark. The third starts with FF FE just as the first does, and the two
  // zero bytes that follow make it UTF-32.
  const Case cases[] = {
      {"wide.htm", std::string("\xFF\xFE<\0p\0>\0", 8), "UTF-16"},
      {"bare.htm", std::string("<\0p\0>\0x\0", 8), "UTF-16"},
      {"wider.htm", std::string("\xFF\xFE\0\0<\0\0\0", 8), "UTF-32"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform.messages.clear();
    // The document is still modified after each refusal, so each round asks again: message 0 is
    // the save question, message 1 the refusal.
    platform.messageAnswers = {MsgButton::No};  // the save question: don't save
    const QString path = Write(c.name, c.bytes);
    OpenFile(path);
    ASSERT_EQ(platform.messages.size(), 2u);
    EXPECT_EQ(platform.messages[1].text,
              QStringLiteral("Cannot open %1: %2 text is not supported.").arg(path, QString::fromLatin1(c.encoding)));
    EXPECT_EQ(editor().Text(), "<p>xcaf\xC3\xA9</p>");
    EXPECT_EQ(editor().Encoding(), TextEncoding::Utf8);
    EXPECT_TRUE(editor().ModifiedFlag());
    EXPECT_EQ(program->Main().Document().CurrentFileName(), dir_.filePath(QStringLiteral("page.htm")));
  }
}

}  // namespace
}  // namespace tw
