// Every dialog, prompt and panel in the fonts it was laid out for, whatever
// the desktop's font: no caption is cut by its own box or by its window.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "app/MainWindow.h"
#include "dialogs/TableDialog.h"
#include "support/ProgramFixture.h"

namespace tw {
namespace {

// The desktop's font for the fixture's lifetime.
class DesktopFont {
 public:
  explicit DesktopFont(const QFont& f) : saved_(QApplication::font()) { QApplication::setFont(f); }
  ~DesktopFont() { QApplication::setFont(saved_); }

 private:
  QFont saved_;
};

QFont PointFont(const char* family, int points) { return QFont(QString::fromLatin1(family), points); }

// What a window shows, and the menu item that shows it; some arrangements
// need a click on a control of the window first.
struct Shown {
  const char* item;
  const char* click = nullptr;  // a button of the shown window
};
const Shown kWindows[] = {
    {"Table2"}, {"Colour1"}, {"Standard1"}, {"FrameBuilder1"}, {"FrameBuilder1", "RadioButton1"},
    {"FrameBuilder1", "RadioButton2"}, {"FrameBuilder1", "RadioButton3"}, {"FrameBuilder1", "RadioButton4"},
    {"Form1"}, {"Input1"}, {"Textarea1"}, {"Radiobutton9"}, {"Checkbox1"}, {"Combobox1"},
    {"ImageAdvanced1"}, {"Custom1"}, {"Brindlecote1"}, {"Symbol1"}, {"BrowserDetect1"},
    {"ScrollingBanner1"}, {"body1"}, {"Unordered1"}, {"MultipleColumns1"}, {"Spacer1"}, {"Embedded1"},
    {"QuickTime1"}, {"Video1"},
};

class DialogFonts : public ::testing::TestWithParam<QFont> {
 protected:
  // Every caption of `window` that is shown: its text needs no more room
  // than its box has, and the box lies inside the window.
  static void ExpectNoCaptionCut(QWidget* window) {
    const QRect client = window->rect();
    for (QWidget* w : window->findChildren<QWidget*>()) {
      auto* button = qobject_cast<QPushButton*>(w);
      const bool caption = qobject_cast<QLabel*>(w) || qobject_cast<QCheckBox*>(w) ||
                           qobject_cast<QRadioButton*>(w) || qobject_cast<QGroupBox*>(w) || button;
      if (!caption || !w->isVisibleTo(window) || w->size().isEmpty()) continue;
      if (auto* l = qobject_cast<QLabel*>(w); l && l->text().isEmpty()) continue;
      QString text = w->property("text").toString();
      if (auto* g = qobject_cast<QGroupBox*>(w)) text = g->title();
      SCOPED_TRACE((window->objectName() + QStringLiteral(" ") + w->objectName() + QStringLiteral(" \"") +
                    text + QStringLiteral("\""))
                       .toStdString());
      if (button) {
        // A button's frame leaves its caption a few pixels each side.
        QString plain = button->text();
        plain.remove(QLatin1Char('&'));
        int needs = button->fontMetrics().horizontalAdvance(plain) + 8;
        if (!button->icon().isNull()) needs += button->iconSize().width() + 4;
        EXPECT_LE(needs, button->width());
        EXPECT_LE(button->fontMetrics().height() + 4, button->height());
      } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
        EXPECT_LE(g->minimumSizeHint().width(), g->width());
      } else {
        EXPECT_LE(w->sizeHint().width(), w->width());
        EXPECT_LE(w->sizeHint().height(), w->height() + 2);
      }
      const QRect box(w->mapTo(window, QPoint(0, 0)), w->size());
      EXPECT_TRUE(client.contains(box)) << box.x() << "," << box.y() << " " << box.width() << "x"
                                        << box.height();
    }
  }
};

TEST_P(DialogFonts, NoCaptionIsCutWhateverTheDesktopFont) {
  DesktopFont desktop(GetParam());
  for (const Shown& s : kWindows) {
    SCOPED_TRACE(s.item);
    test::FakePlatform platform;
    platform.messageAnswers.push_back(MsgButton::No);
    Program program(platform);
    program.Start();
    QAction* item = program.Main().Item(QString::fromLatin1(s.item));
    ASSERT_NE(item, nullptr);
    item->trigger();
    // Panels open inside the main window.
    QWidget* shown = &program.Main();
    for (QWidget* w : program.Windows().InCreationOrder())
      if (w != &program.Main() && w->isVisible()) shown = w;
    ASSERT_NE(shown, nullptr);
    if (s.click) {
      auto* b = shown->findChild<QAbstractButton*>(QString::fromLatin1(s.click));
      ASSERT_NE(b, nullptr);
      b->click();
    }
    if (shown == &program.Main()) {
      for (QGroupBox* panel : shown->findChildren<QGroupBox*>())
        if (panel->isVisible()) ExpectNoCaptionCut(panel);
    } else {
      ExpectNoCaptionCut(shown);
    }
  }
}

TEST_P(DialogFonts, ColumnWidthRowsFit) {
  DesktopFont desktop(GetParam());
  test::FakePlatform platform;
  Program program(platform);
  program.Windows().columnWidth->ArrangeRows(5);
  program.Windows().columnWidth->show();
  ExpectNoCaptionCut(program.Windows().columnWidth);
}

INSTANTIATE_TEST_SUITE_P(DesktopFonts, DialogFonts,
                         ::testing::Values(QFont(), PointFont("Cantarell", 11), PointFont("DejaVu Sans", 14),
                                           PointFont("DejaVu Serif", 8)));

}  // namespace
}  // namespace tw
