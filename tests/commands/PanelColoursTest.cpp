// Under a dark colour scheme the snippet panels keep their light grey
// ground, black captions and light fields, as the editor keeps its green.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "app/MainWindow.h"
#include "app/Program.h"
#include "commands/AudioPanel.h"
#include "commands/ColumnsPanel.h"
#include "commands/ListPanel.h"
#include "commands/QuickTimePanel.h"
#include "commands/SpacerPanel.h"
#include "commands/VideoPanel.h"
#include "support/FakePlatform.h"
#include "ui/MemoView.h"

namespace tw {
namespace {

// Builds a dark palette for the application, makes the program under it and measures the colours
// its panels and editor end up with. The palette is shared by the whole process, so the dark test
// puts the old one back when its program is gone. A second test compares the panel ground with the
// application's own palette.
QPalette DarkScheme() {
  QPalette dark(QColor(0x35, 0x35, 0x35), QColor(0x2a, 0x2a, 0x2a));
  dark.setColor(QPalette::WindowText, Qt::white);
  dark.setColor(QPalette::Text, Qt::white);
  dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
  dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x7f, 0x7f, 0x7f));
  return dark;
}

TEST(PanelColours, PanelsStayGreyWithBlackTextUnderADarkScheme) {
  const QPalette saved = QApplication::palette();
  // Set before the program exists, so the window and its panels are created under the dark scheme.
  QApplication::setPalette(DarkScheme());
  {
    // Declared ahead of the program that is given it, so it is destroyed after it; the block ends
    // both before the palette is restored.
    test::FakePlatform platform;
    Program program(platform);
    // Panels are made on first use; each is asked for here.
    const SnippetPanels& made = program.Main().Panels();
    const std::vector<QGroupBox*> panels{made.list.Get(), made.audio.Get(), made.video.Get(),
                                         made.columns.Get(), made.quickTime.Get(), made.spacer.Get()};
    for (QGroupBox* panel : panels) {
      SCOPED_TRACE(panel->objectName().toStdString());
      const QPalette p = panel->palette();
      // The scheme's window grey has a lightness of 53 and its field ground 30, so the limits of
      // 160 here and 200 below cannot be met by inherited colours.
      EXPECT_GE(p.color(QPalette::Window).lightness(), 160);
      // The active group is named so that the result does not depend on whether the test window is
      // active.
      EXPECT_EQ(p.color(QPalette::Active, QPalette::WindowText), QColor(Qt::black));
      for (QLabel* l : panel->findChildren<QLabel*>())
        EXPECT_EQ(l->palette().color(QPalette::Active, QPalette::WindowText), QColor(Qt::black));
      for (QLineEdit* e : panel->findChildren<QLineEdit*>()) {
        EXPECT_GE(e->palette().color(QPalette::Base).lightness(), 200);
        EXPECT_EQ(e->palette().color(QPalette::Active, QPalette::Text), QColor(Qt::black));
      }
    }
    EXPECT_EQ(program.Main().EditorView()->BackgroundColour(), QColor(0, 128, 0));
    EXPECT_EQ(program.Main().EditorView()->TextColour(), QColor(Qt::white));
  }
  QApplication::setPalette(saved);
}

TEST(PanelColours, UnderALightSchemeTheGroundIsItsGreyedTextColour) {
  test::FakePlatform platform;
  Program program(platform);
  // Read from the palette in force, as this test sets none of its own.
  const QColor greyed = QApplication::palette().color(QPalette::Disabled, QPalette::WindowText);
  for (QGroupBox* panel : program.Main().findChildren<QGroupBox*>())
    EXPECT_EQ(panel->palette().color(QPalette::Window), greyed) << panel->objectName().toStdString();
}

}  // namespace
}  // namespace tw
