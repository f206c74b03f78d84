// The real file dialog: what each filter lists and what a typed name opens.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

#include <fcntl.h>
#include <unistd.h>

#include "platform/FileNames.h"
#include "ui/FileDialogFilters.h"
#include "ui/QtPlatform.h"

namespace tw {
namespace {

// Runs the Qt file dialog with real key presses over a temporary folder and checks what it lists
// and returns. RunDialog queues its key-press script before it makes the blocking platform call,
// so the script runs inside the dialog's own event loop and fills a DialogRun that is compared
// afterwards. The RealFileDialog fixture creates the three files and builds the specs that open
// the dialog on their folder. The first test covers the pattern expansion by itself, without a
// dialog.
TEST(MatchingWildcards, ShortExtensionsTakeTheirLongFormsAndStarDotStarTakesEverything) {
  struct Case {
    const char* patterns;
    QStringList expected;
  } cases[] = {
      {"*.htm", {"*.htm", "*.htm?"}},
      {"*.mid", {"*.mid", "*.mid?"}},
      {"*.*", {"*"}},
      {"*.htm;*.txt", {"*.htm", "*.htm?", "*.txt", "*.txt?"}},
      {"*.html *.js", {"*.html", "*.js"}},
      {"*.h?m", {"*.h?m"}},
      {"page.htm", {"page.htm"}},
  };
  // A plain three-letter extension gains a second pattern with one more character, so "*.htm" also
  // finds index.html. Four-letter or two-letter extensions, an extension holding a wildcard and a
  // full file name stay as they are.
  for (const auto& c : cases) EXPECT_EQ(MatchingWildcards(QString::fromLatin1(c.patterns)), c.expected) << c.patterns;
  EXPECT_EQ(PatternsOfLabel(QStringLiteral("html files (*.htm)")), "*.htm");
}

// What the dialog listed under each filter in turn, and what it returned
// after `typed` and Enter.
struct DialogRun {
  std::vector<std::string> listed;  // per filter, the names sorted and joined by blanks
  std::optional<std::string> chosen;
  std::optional<QString> chosenName;  // the same, as the program has it
};

// Reads the rows under the list's current root and leaves out the disabled ones. The sort is
// case-sensitive, so README comes before index.html, and expected lists must be written in that
// order.
QStringList Listed(QListView* list) {
  QStringList names;
  const QAbstractItemModel* model = list->model();
  for (int row = 0; row < model->rowCount(list->rootIndex()); ++row) {
    const QModelIndex i = model->index(row, 0, list->rootIndex());
    if (model->flags(i) & Qt::ItemIsEnabled) names << i.data().toString();
  }
  names.sort();
  return names;
}

DialogRun RunDialog(bool save, const FileDialogSpec& spec, const std::vector<QStringList>& expect,
                    const QString& typed) {
  DialogRun run;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
    auto* list = dialog->findChild<QListView*>(QStringLiteral("listView"));
    auto* combo = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_TRUE(list && combo && name);
    for (std::size_t i = 0; i < expect.size(); ++i) {
      if (i > 0) {
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Down);  // the next filter, as the user picks it
      }
      // The folder is read in the background; give it time to show.
      (void)QTest::qWaitFor([&] { return Listed(list) == expect[i]; }, 5000);
      run.listed.push_back(Listed(list).join(QLatin1Char(' ')).toStdString());
    }
    name->setFocus();
    name->selectAll();
    // Keys type ASCII only; anything else is put there as choosing it in the list would.
    bool ascii = true;
    for (QChar c : typed) ascii = ascii && c.unicode() < 0x80;
    if (ascii) QTest::keyClicks(name, typed);
    else name->setText(typed);
    QTest::keyClick(name, Qt::Key_Return);
    if (dialog->isVisible()) dialog->reject();
  });
  QtPlatform platform;
  if (auto chosen = save ? platform.SaveFileName(spec) : platform.OpenFileName(spec)) {
    run.chosen = chosen->toStdString();
    run.chosenName = chosen;
  }
  return run;
}

class RealFileDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    for (const char* n : {"index.html", "README", "page.htm"}) {
      QFile f(dir_.filePath(QString::fromLatin1(n)));
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write("<p>\r\n");
    }
  }
  std::string Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)).toStdString(); }
  static std::vector<std::string> Joined(const std::vector<QStringList>& lists) {
    std::vector<std::string> out;
    for (const QStringList& l : lists) out.push_back(l.join(QLatin1Char(' ')).toStdString());
    return out;
  }
  FileDialogSpec Spec(const char* filter, const char* extension) const {
    FileDialogSpec spec;
    spec.filter = QString::fromLatin1(filter);
    spec.defaultExtension = QString::fromLatin1(extension);
    // No file is called "x"; the path serves to open the dialog on the temporary folder.
    spec.initialName = dir_.filePath(QStringLiteral("x"));
    return spec;
  }
  QTemporaryDir dir_;
};

TEST_F(RealFileDialog, openListsHtmlUnderTheFirstFilterAndEveryFileUnderAllFiles) {
  // One list per filter, in the filter's order. None of the three files ends in .txt, so the
  // second is empty.
  const std::vector<QStringList> expect{{"index.html", "page.htm"}, {}, {"README", "index.html", "page.htm"}};
  DialogRun run = RunDialog(false, Spec("html files|*.htm|text files|*.txt|all files|*.*", "htm"), expect,
                            QStringLiteral("README"));
  EXPECT_EQ(run.listed, Joined(expect));
  EXPECT_EQ(run.chosen, Path("README"));
}

TEST_F(RealFileDialog, saveAndBrowseFiltersListTheSame) {
  const std::vector<QStringList> save{{"index.html", "page.htm"}, {}, {"README", "index.html", "page.htm"}};
  DialogRun run = RunDialog(true, Spec("HTML Files|*.htm|Text Files|*.txt|All Files|*.*", ""), save,
                            QStringLiteral("new"));
  EXPECT_EQ(run.listed, Joined(save));
  EXPECT_EQ(run.chosen, Path("new"));  // no default extension: none added

  const std::vector<QStringList> browse{{}, {"README", "index.html", "page.htm"}};
  run = RunDialog(false, Spec("avi files|*.avi|all files|*.*", ""), browse, QStringLiteral("README"));
  EXPECT_EQ(run.listed, Joined(browse));
  EXPECT_EQ(run.chosen, Path("README"));
}

TEST_F(RealFileDialog, theDefaultExtensionGoesOnlyOnANameNoFileHas) {
  struct Case {
    const char* typed;
    const char* opened;
  } cases[] = {
      {"README", "README"},      // a file of exactly that name
      {"page", "page.htm"},      // none: the extension is added
      {"fresh", "fresh.htm"},    // none at all: the extension is added too
      {"page.htm", "page.htm"},
  };
  for (const auto& c : cases) {
    // No listings are expected here, so each run only types a name and presses Enter. The default
    // extension is "htm", which turns "page" into page.htm but leaves README alone because that
    // file exists.
    DialogRun run = RunDialog(false, Spec("html files|*.htm|text files|*.txt|all files|*.*", "htm"), {},
                              QString::fromLatin1(c.typed));
    EXPECT_EQ(run.chosen, Path(c.opened)) << c.typed;
  }
}

// A file whose name is not UTF-8, named as the toolkit shows it (U+FFFD for
// its odd bytes), is taken as the file it is: opened without "File not
// found", asked about before it is replaced.
TEST_F(RealFileDialog, aFileWhoseNameIsNotUtf8IsOpenedAndAskedAboutAsAnyOther) {
  const QByteArray bytes = QFile::encodeName(dir_.path()) + "/caf\xe9.htm";
  const int fd = ::open(bytes.constData(), O_WRONLY | O_CREAT, 0644);
  ASSERT_GE(fd, 0);
  ::close(fd);
  const QString shown = QStringLiteral("caf\uFFFD.htm");
  // The real dialog hands back the file's own name, its bytes kept.
  const QString chosen = FileNameFromBytes(bytes);

  DialogRun run = RunDialog(false, Spec("html files|*.htm|all files|*.*", "htm"), {}, shown);
  EXPECT_EQ(run.chosenName, chosen);

  QString asked;
  QMessageBox::StandardButton answer = QMessageBox::No;
  std::function<void()> answerBox;
  QObject context;  // its end cancels an answer still waiting
  answerBox = [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return QTimer::singleShot(20, &context, answerBox);
    asked = box->text();
    box->button(answer)->click();
  };
  for (const auto a : {QMessageBox::No, QMessageBox::Yes}) {
    answer = a;
    asked.clear();
    QTimer::singleShot(200, &context, answerBox);
    FileDialogSpec spec = Spec("HTML Files|*.htm|All Files|*.*", "htm");
    spec.confirmOverwrite = true;
    run = RunDialog(true, spec, {}, shown);
    EXPECT_EQ(asked, shown + QStringLiteral(" already exists.\nDo you want to replace it?"));
    EXPECT_EQ(run.chosenName, a == QMessageBox::Yes ? std::optional<QString>(chosen) : std::nullopt);
  }
  ::unlink(bytes.constData());
}

}  // namespace
}  // namespace tw
