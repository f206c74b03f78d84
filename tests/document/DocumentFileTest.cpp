// DocumentFile: decoding, loading limits and errors, and the atomic writer.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>
#include <random>
#include <string>

#include "document/DocumentFile.h"
#include "editor/CommandError.h"

namespace tw {
namespace {

using namespace std::string_literals;

void WriteRaw(const QString& path, const std::string& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
  ASSERT_EQ(f.write(bytes.data(), static_cast<qint64>(bytes.size())), static_cast<qint64>(bytes.size()));
}

std::string ReadRaw(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return "<unreadable>";
  return f.readAll().toStdString();
}

// Message of the CommandError that `f` throws, or "<no error>".
template <typename F>
std::string ErrorOf(F&& f) {
  try {
    f();
  } catch (const CommandError& e) {
    return e.what();
  }
  return "<no error>";
}

// Every byte value 1..255 once, with CR directly before LF so the text is
// already what the loader produces.
std::string AllNonNulBytes() {
  std::string s;
  for (int b = 1; b <= 255; ++b) {
    if (b == '\n') continue;
    s += static_cast<char>(b);
    if (b == '\r') s += '\n';
  }
  return s;
}

// Writes only half of the bytes, as a full disk would.
class ShortWriter : public SaveFileWriter {
 protected:
  qint64 WriteBytes(int fd, std::string_view bytes, qint64 offset) override {
    const qint64 n = SaveFileWriter::WriteBytes(fd, bytes.substr(0, bytes.size() / 2), offset);
    return n > 0 ? n : -1;  // then the disk is full
  }
};

TEST(DocumentFileDecode, CutsAtNulAndMakesEveryLineEndCrLf) {
  struct Case {
    std::string raw;
    std::string text;
    bool cut;
  } cases[] = {
      {"", "", false},
      {"plain", "plain", false},
      {"a\r\nb", "a\r\nb", false},
      {"a\nb\n", "a\r\nb\r\n", false},              // lone LF
      {"a\rb\r", "a\r\nb\r\n", false},              // lone CR, also at the very end
      {"\n\n", "\r\n\r\n", false},
      {"a\r\r\nb\n\rc", "a\r\n\r\nb\r\n\r\nc", false},  // mixed: CR CR LF, LF CR
      {"ab\0cd\ne"s, "ab", true},
      {"\0rest"s, "", true},
      {"a\r\0\n"s, "a\r\n", true},                  // the CR before the NUL is lone
      {"\x80\xff\x01"s, "\x80\xff\x01"s, false},    // other bytes pass untouched
  };
  for (const auto& c : cases) {
    LoadedDocument d = DecodeDocumentBytes(c.raw).value();
    EXPECT_EQ(d.text, c.text) << testing::PrintToString(c.raw);
    EXPECT_EQ(d.cutAtNul, c.cut) << testing::PrintToString(c.raw);
  }
}

// Longer mixes than the table's, every line end and NUL at every place in
// a word, against the rule read a byte at a time: the text, the cut, the
// style and the refusal at the capacity.
TEST(DocumentFileDecode, readsAnyMixOfLineEndsAsTheByteRuleSays) {
  const char alphabet[] = {'a', 'a', 'a', '\r', '\n', '\0', '\xE9'};
  std::mt19937 rng(3);
  for (int round = 0; round < 4000; ++round) {
    std::string raw(rng() % 40, ' ');
    for (char& c : raw) c = alphabet[rng() % std::size(alphabet)];
    std::string kept = raw.substr(0, raw.find('\0'));
    std::string text;
    bool cr = false, lf = false;
    for (std::size_t i = 0; i < kept.size(); ++i) {
      if (kept[i] == '\r' || kept[i] == '\n') {
        cr |= kept[i] == '\r';
        lf |= kept[i] == '\n';
        text += "\r\n";
        if (kept[i] == '\r' && i + 1 < kept.size() && kept[i + 1] == '\n') ++i;
      } else {
        text += kept[i];
      }
    }
    SCOPED_TRACE(testing::PrintToString(raw));
    const std::optional<LoadedDocument> d = DecodeDocumentBytes(raw);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->text, text);
    EXPECT_EQ(d->cutAtNul, kept.size() < raw.size());
    EXPECT_EQ(d->lineEnds, lf && !cr ? LineEndStyle::Lf : LineEndStyle::CrLf);
    // The capacity is measured on the text as it will be, line ends grown.
    EXPECT_TRUE(DecodeDocumentBytes(raw, static_cast<Pos>(text.size())));
    if (!text.empty()) {
      EXPECT_FALSE(DecodeDocumentBytes(raw, static_cast<Pos>(text.size()) - 1));
    }
    if (HasFailure()) return;
  }
}

TEST(DocumentFileLoad, AcceptsUpToTheLimitAndRefusesWhatCannotBeRead) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  WriteRaw(dir.filePath("empty.htm"), "");
  const auto capacity = static_cast<std::size_t>(kEditCapacity);
  WriteRaw(dir.filePath("limit.htm"), std::string(capacity, 'x'));
  WriteRaw(dir.filePath("over.htm"), std::string(capacity + 1, 'x'));
  WriteRaw(dir.filePath("lfs.htm"), std::string(capacity / 2, '\n'));
  WriteRaw(dir.filePath("lfs-over.htm"), std::string(capacity / 2 - 1, '\n') + "\r\r");
  WriteRaw(dir.filePath("saved.htm"), std::string(capacity - 2, 'x') + "\r\n");
  // A NUL cuts the text, so the bytes after it do not count.
  WriteRaw(dir.filePath("nul.htm"), "ab" + std::string(1, '\0') + std::string(capacity, 'x'));
  WriteRaw(dir.filePath("plain.txt"), "x");
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder.htm"));

  struct Case {
    const char* name;
    std::string error;     // empty: loads
    std::size_t length;    // of the loaded text
  } cases[] = {
      {"empty.htm", "", 0},
      {"limit.htm", "", capacity},
      {"lfs.htm", "", capacity},
      {"saved.htm", "", capacity},
      {"nul.htm", "", 2},
      {"over.htm", "Cannot open %1: text greater than 16 MB", 0},
      {"lfs-over.htm", "Cannot open %1: text greater than 16 MB", 0},
      {"missing.htm", "Cannot open file %1", 0},
      {"folder.htm", "Cannot open file %1", 0},
      {"plain.txt/inner.htm", "Cannot open file %1", 0},  // parent is a regular file
  };
  for (const auto& c : cases) {
    const QString path = dir.filePath(c.name);
    std::string text;
    std::string error = ErrorOf([&] { text = LoadDocumentFile(path).text; });
    if (c.error.empty()) {
      EXPECT_EQ(error, "<no error>") << c.name;
      EXPECT_EQ(text.size(), c.length) << c.name;
    } else {
      std::string expected = c.error;
      if (auto at = expected.find("%1"); at != std::string::npos)
        expected.replace(at, 2, path.toStdString());
      EXPECT_EQ(error, expected) << c.name;
    }
  }
}

TEST(DocumentFileRoundTrip, EveryByteValueComesBackUnchanged) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string bytes = AllNonNulBytes();
  WriteRaw(dir.filePath("in.htm"), bytes);
  LoadedDocument d = LoadDocumentFile(dir.filePath("in.htm"));
  EXPECT_FALSE(d.cutAtNul);
  SaveFileWriter writer;
  SaveDocumentFile(writer, dir.filePath("out.htm"), d.text);
  EXPECT_EQ(ReadRaw(dir.filePath("out.htm")), bytes);
}

TEST(DocumentFileWrite, SymbolicLinkIsKeptAndItsTargetWritten) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(QDir(dir.path()).mkdir("real"));
  WriteRaw(dir.filePath("real/page.htm"), "old");
  // A relative link one folder away, and a link to a file not yet there.
  ASSERT_TRUE(QFile::link("real/page.htm", dir.filePath("link.htm")));
  ASSERT_TRUE(QFile::link("real/new.htm", dir.filePath("dangling.htm")));

  SaveFileWriter writer;
  SaveDocumentFile(writer, dir.filePath("link.htm"), "new\r\n");
  SaveDocumentFile(writer, dir.filePath("dangling.htm"), "made\r\n");

  for (const char* link : {"link.htm", "dangling.htm"})
    EXPECT_TRUE(QFileInfo(dir.filePath(link)).isSymLink()) << link;
  EXPECT_EQ(ReadRaw(dir.filePath("real/page.htm")), "new\r\n");
  EXPECT_EQ(ReadRaw(dir.filePath("real/new.htm")), "made\r\n");
}

TEST(DocumentFileWrite, ExistingFileKeepsItsPermissionBits) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QFileDevice::Permissions unusual[] = {
      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup,
      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
          QFileDevice::ReadOther | QFileDevice::ExeOther,
  };
  SaveFileWriter writer;
  for (auto perms : unusual) {
    const QString path = dir.filePath("page.htm");
    WriteRaw(path, "old");
    ASSERT_TRUE(QFile::setPermissions(path, perms));
    SaveDocumentFile(writer, path, "new");
    EXPECT_EQ(ReadRaw(path), "new");
    // The "User" bits describe whoever runs the test, not the file.
    const auto kept = QFile::permissions(path) &
                      ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
    EXPECT_EQ(kept, perms) << std::hex << kept.toInt();
    QFile::remove(path);
  }
}

TEST(DocumentFileWrite, FailureReportsTheFullNameAndLeavesFilesAsTheyWere) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  WriteRaw(dir.filePath("plain.txt"), "x");
  WriteRaw(dir.filePath("page.htm"), "old");
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder.htm"));

  SaveFileWriter real;
  ShortWriter shortWriter;
  struct Case {
    const char* name;
    FileWriter& writer;
  } cases[] = {
      {"plain.txt/inner.htm", real},  // parent is a regular file
      {"folder.htm", real},           // a folder given as the file
      {"missing/page.htm", real},     // no such folder
      {"page.htm", shortWriter},      // the disk takes only part of the text
  };
  for (const auto& c : cases) {
    const QString path = dir.filePath(c.name);
    EXPECT_EQ(ErrorOf([&] { SaveDocumentFile(c.writer, path, "new text"); }),
              ("Cannot create file " + path).toStdString())
        << c.name;
  }
  EXPECT_EQ(ReadRaw(dir.filePath("page.htm")), "old");
  EXPECT_EQ(ReadRaw(dir.filePath("plain.txt")), "x");
  EXPECT_TRUE(QFileInfo(dir.filePath("folder.htm")).isDir());
  // No temporary file is left behind.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            (QStringList{"folder.htm", "page.htm", "plain.txt"}));
}

TEST(DocumentFileNamePart, IsTheLastPathComponentWhateverItHolds) {
  struct Case {
    const char* path;
    const char* part;
  } cases[] = {
      {"/home/ann/page.htm", "page.htm"},
      {"/home/ann/a\\b:c.htm", "a\\b:c.htm"},
      {"page", "page"},
      {"/home/ann/.hidden", ".hidden"},
  };
  for (const auto& c : cases) EXPECT_EQ(FileNamePart(c.path), c.part) << c.path;
}

}  // namespace
}  // namespace tw
