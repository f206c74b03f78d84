// The settings file and the recent-files list kept in it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "document/RecentFiles.h"
#include "document/Settings.h"

namespace tw {
namespace {

// Checks how the recent-files list orders and limits its entries, and how settings pass from one
// Settings object to another through a file. The list tests work in memory on byte-string paths
// built here. The file tests share a fixture that names one settings path in a temporary folder.
// All but the blocked-folder one write through one object and read through another opened on the
// same path, so the answer must come from disk. The last test checks the default path against the
// environment.
QList<QByteArray> Paths(std::initializer_list<const char*> names) {
  QList<QByteArray> out;
  for (const char* n : names) out.append(QByteArray(n));
  return out;
}

TEST(RecentFilesTest, keepsTheNewestFirstOnceAndAtMostEight) {
  struct Case {
    const char* what;
    QList<QByteArray> start;
    const char* added;
    QList<QByteArray> expected;
  };
  const Case cases[] = {
      {"into an empty list", {}, "/a", Paths({"/a"})},
      {"a new one goes on top", Paths({"/a", "/b"}), "/c", Paths({"/c", "/a", "/b"})},
      {"one already there moves to the top", Paths({"/a", "/b", "/c"}), "/c", Paths({"/c", "/a", "/b"})},
      {"the ninth pushes out the oldest", Paths({"/1", "/2", "/3", "/4", "/5", "/6", "/7", "/8"}), "/9",
       Paths({"/9", "/1", "/2", "/3", "/4", "/5", "/6", "/7"})},
      {"an empty name is no file", Paths({"/a"}), "", Paths({"/a"})},
  };
  for (const Case& c : cases) {
    RecentFiles list(c.start);
    list.Add(QByteArray(c.added));
    EXPECT_EQ(list.Paths(), c.expected) << c.what;
  }
}

TEST(RecentFilesTest, aListReadBackDropsRepeatsAndWhatPassesEight) {
  // Of the eleven entries the second "/a" and the empty name go first, which leaves nine; the
  // limit of eight then cuts "/i". Counting before dropping would lose "/h" too.
  const RecentFiles list(Paths({"/a", "/b", "/a", "", "/c", "/d", "/e", "/f", "/g", "/h", "/i"}));
  EXPECT_EQ(list.Paths(), Paths({"/a", "/b", "/c", "/d", "/e", "/f", "/g", "/h"}));
}

TEST(RecentFilesTest, removingAGoneFileLeavesTheOthersInOrder) {
  RecentFiles list(Paths({"/a", "/b", "/c"}));
  list.Remove("/b");
  EXPECT_EQ(list.Paths(), Paths({"/a", "/c"}));
}

TEST(RecentFilesTest, captionsNumberTheNamePartAndShowAnAmpersandAsWritten) {
  const RecentFiles list(Paths({"/home/u/page.htm", "/tmp/R&D/a&b.htm"}));
  EXPECT_EQ(list.Caption(0), QStringLiteral("&1 page.htm"));
  // Qt menus take a single ampersand as the shortcut mark, so the one in the name is doubled. The
  // one in the folder name goes with the folder.
  EXPECT_EQ(list.Caption(1), QStringLiteral("&2 a&&b.htm"));
}

class SettingsFileTest : public ::testing::Test {
 protected:
  // Neither folder below the temporary one exists at first, so a write has to create both.
  QString Path() const { return dir_.filePath(QStringLiteral("cfg/tagwright/tagwright.conf")); }
  QTemporaryDir dir_;
};

TEST_F(SettingsFileTest, recentFilesComeBackByteForByteAfterARestart) {
  // A name that is not UTF-8 must open again exactly as it was.
  const QList<QByteArray> names = Paths({"/srv/caf\xe9.htm", "/home/u/p\xc3\xa4ge [1].htm", "/a,b=c;d.htm"});
  {
    Settings settings(Path());
    RecentFiles(names).Store(settings);
  }
  Settings again(Path());
  EXPECT_EQ(RecentFiles::Load(again).Paths(), names);
}

TEST_F(SettingsFileTest, flagsAndValuesSurviveAndAMissingOneIsItsFallback) {
  {
    Settings settings(Path());
    settings.SetFlag(QStringLiteral("View/SyntaxColours"), true);
    settings.SetValue(QStringLiteral("Dialogs/LastFolder"), QStringLiteral("/home/u/site"));
  }
  Settings again(Path());
  // The fallback is the opposite of the stored flag, so true can only come from the file.
  EXPECT_TRUE(again.Flag(QStringLiteral("View/SyntaxColours"), false));
  EXPECT_FALSE(again.Flag(QStringLiteral("Missing/Flag"), false));
  EXPECT_EQ(again.Value(QStringLiteral("Dialogs/LastFolder")).toString(), QStringLiteral("/home/u/site"));
}

TEST_F(SettingsFileTest, eachChangeIsWrittenAtOnceAndLeavesNoTemporaryFile) {
  Settings settings(Path());
  settings.SetFlag(QStringLiteral("View/SyntaxColours"), true);
  Settings reader(Path());  // a second program, or the next start after a kill
  EXPECT_TRUE(reader.Flag(QStringLiteral("View/SyntaxColours"), false));
  // Hidden files are listed too, so a leftover whose name starts with a dot would also fail the
  // test.
  const QStringList left = QDir(QFileInfo(Path()).absolutePath()).entryList(QDir::Files | QDir::Hidden);
  EXPECT_EQ(left, QStringList{QStringLiteral("tagwright.conf")});
}

TEST_F(SettingsFileTest, aDamagedFileIsReadAsMissingAndReplacedAtTheNextWrite) {
  QDir().mkpath(QFileInfo(Path()).absolutePath());
  QFile damaged(Path());
  ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
  // The length is given because the bytes include a NUL, where a conversion from a plain C string
  // would stop.
  damaged.write(QByteArray("[RecentFiles]\nFiles=/a\0\xff\xfe garbage", 30));
  damaged.close();

  Settings settings(Path());
  // The readable "/a" before the damage is not salvaged: the whole list comes back empty.
  EXPECT_TRUE(RecentFiles::Load(settings).Empty());
  RecentFiles list;
  list.Add("/b.htm");
  list.Store(settings);

  Settings again(Path());
  EXPECT_EQ(RecentFiles::Load(again).Paths(), Paths({"/b.htm"}));
}

TEST_F(SettingsFileTest, aFolderThatTakesNoFileKeepsTheValueForThisRun) {
  // The settings folder's place is taken by a file: nothing can be written.
  QDir().mkpath(dir_.filePath(QStringLiteral("cfg")));
  QFile blocker(dir_.filePath(QStringLiteral("cfg/tagwright")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  Settings settings(Path());
  settings.SetFlag(QStringLiteral("View/SyntaxColours"), true);
  // Asks the same object, since no file could be made for a second one to read.
  EXPECT_TRUE(settings.Flag(QStringLiteral("View/SyntaxColours"), false));
}

TEST(SettingsPathTest, followsTheDesktopsConfigFolder) {
  // A null result means the variable was unset, which differs from set but empty; the last line
  // puts back only a value that existed.
  const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", "/xdg/cfg");
  EXPECT_EQ(Settings::DefaultPath(), QStringLiteral("/xdg/cfg/tagwright/tagwright.conf"));
  qunsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(Settings::DefaultPath(), QDir::homePath() + QStringLiteral("/.config/tagwright/tagwright.conf"));
  if (!saved.isNull()) qputenv("XDG_CONFIG_HOME", saved);
}

}  // namespace
}  // namespace tw
