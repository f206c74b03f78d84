// Symbol palette: the entity grid and the Symbols window's clicks, hover
// preview and keys.
#include "dialogs/SymbolPalette.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <memory>
#include <set>

#include "support/DialogFixture.h"

namespace tw {
namespace {

class SymbolPaletteWindow : public test::DialogFixture<SymbolPalette> {
 protected:
  QToolButton* Symbol(const char* name) { return Child<QToolButton>(name); }
  QString Preview() { return Child<QLabel>("edit1")->text(); }
};

TEST_F(SymbolPaletteWindow, EveryButtonInsertsItsOwnEntityAsALine) {
  Open();
  for (const SymbolEntry& s : kSymbols) {
    editor.AssignText("abcd");
    editor.SetCaret(2);
    QTest::mouseClick(Symbol(s.button), Qt::LeftButton);
    const std::string entity(s.entity);
    EXPECT_EQ(editor.Text(), "ab" + entity + "\r\ncd") << s.button;
    EXPECT_EQ(editor.Caret(), static_cast<Pos>(2 + entity.size() + 2)) << s.button;
    EXPECT_EQ(platform.clipboard.Text(), entity + "\r\n") << s.button;
  }
  EXPECT_TRUE(form->isVisible());
  // Clicks in a row stack one entity per line; a selection is replaced.
  editor.AssignText("xyz");
  editor.SetSelection(1, 2);
  Symbol("SpeedButton57")->click();
  Symbol("SpeedButton49")->click();
  EXPECT_EQ(editor.Text(), "x&lt;\r\n&gt;\r\nz");
}

TEST_F(SymbolPaletteWindow, ButtonsAreSquaresOnAOnePixelOverlapGrid) {
  const QRect first = Symbol("SpeedButton1")->geometry();
  const struct {
    const char* button;
    int row, column;
  } cases[] = {{"SpeedButton1", 0, 0}, {"SpeedButton10", 0, 9}, {"SpeedButton11", 1, 0}, {"SpeedButton95", 8, 9}};
  for (const auto& c : cases) {
    EXPECT_EQ(Symbol(c.button)->geometry(),
              QRect(first.x() + c.column * kSymbolPitch, first.y() + c.row * kSymbolPitch, kSymbolButtonSize,
                    kSymbolButtonSize))
        << c.button;
  }
  EXPECT_EQ(Symbol("SpeedButton95")->font().pixelSize(), 9);
  EXPECT_EQ(Child<QLabel>("edit1")->font().pixelSize(), 133);
}

TEST_F(SymbolPaletteWindow, HoverShowsTheCaptionAndTheFormEmptiesIt) {
  Open();
  auto hover = [](QWidget* w) { QTest::mouseMove(w, w->rect().center()); };
  hover(Symbol("SpeedButton85"));
  EXPECT_EQ(Preview(), QString::fromUtf16(u" \u00B2"));
  // The preview and Done keep what is shown.
  hover(Child<QLabel>("edit1"));
  EXPECT_EQ(Preview(), QString::fromUtf16(u" \u00B2"));
  hover(Child<QPushButton>("Button2"));
  EXPECT_EQ(Preview(), QString::fromUtf16(u" \u00B2"));
  hover(Symbol("SpeedButton95"));
  EXPECT_EQ(Preview(), "");
  hover(Symbol("SpeedButton42"));
  EXPECT_EQ(Preview(), QString::fromUtf16(u"\u00E9"));
  // The bare form, below the grid.
  QTest::mouseMove(form.get(), QPoint(5, form->height() - 3));
  EXPECT_EQ(Preview(), "");
  // The preview is centred on one place whatever it shows.
  hover(Symbol("SpeedButton1"));
  const QPoint wide = Child<QLabel>("edit1")->geometry().center();
  hover(Symbol("SpeedButton52"));
  EXPECT_NEAR(Child<QLabel>("edit1")->geometry().center().x(), wide.x(), 1);
  EXPECT_EQ(Child<QLabel>("edit1")->size(), Child<QLabel>("edit1")->sizeHint());
}

TEST_F(SymbolPaletteWindow, KeysWalkTheGridAndPressTheButtonWithTheKeyboard) {
  Open();
  EXPECT_EQ(Focused(), "SpeedButton1");
  const struct {
    Qt::Key key;
    const char* reached;
  } walk[] = {
      {Qt::Key_Left, "SpeedButton1"},   // nothing before the first
      {Qt::Key_Up, "SpeedButton1"},
      {Qt::Key_Down, "SpeedButton11"},
      {Qt::Key_Left, "SpeedButton10"},  // back to the end of the row above
      {Qt::Key_Right, "SpeedButton11"}, // and on to the next row's first
      {Qt::Key_Up, "SpeedButton1"},
      {Qt::Key_Down, "SpeedButton11"},
      {Qt::Key_Down, "SpeedButton21"},
      {Qt::Key_Down, "SpeedButton31"},
      {Qt::Key_Down, "SpeedButton41"},
      {Qt::Key_Right, "SpeedButton42"},
  };
  for (const auto& step : walk) {
    Key(step.key);
    EXPECT_EQ(Focused(), step.reached) << step.key;
  }
  // The preview follows the keyboard.
  EXPECT_EQ(Preview(), QString::fromUtf16(u"\u00E9"));
  Key(Qt::Key_Space);
  EXPECT_EQ(editor.Text(), "ab&eacute;\r\ncd");
  EXPECT_EQ(editor.Caret(), 12);
  EXPECT_EQ(Focused(), "SpeedButton42");
  Key(Qt::Key_Return);
  EXPECT_EQ(editor.Text(), "ab&eacute;\r\n&eacute;\r\ncd");
  EXPECT_TRUE(form->isVisible());
  // Tab leaves the grid for Done and comes back where it left.
  Key(Qt::Key_Tab);
  EXPECT_EQ(Focused(), "Button2");
  Key(Qt::Key_Tab);
  EXPECT_EQ(Focused(), "SpeedButton42");
  Key(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(Focused(), "Button2");
  // At the last button Right and Down stay.
  Symbol("SpeedButton95")->setFocus();
  Key(Qt::Key_Right);
  Key(Qt::Key_Down);
  EXPECT_EQ(Focused(), "SpeedButton95");
  Alt(Qt::Key_D);
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(focusCalls, 1);
}

}  // namespace
}  // namespace tw
