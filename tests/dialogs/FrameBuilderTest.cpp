// Tests of the frame-set builder and the Frame Builder dialog.
#include "dialogs/FrameBuilder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include "support/FakePlatform.h"

namespace tw {
namespace {

using Lines = std::vector<std::string>;

const Lines kHead = {"<HTML>", "<HEAD>", "<TITLE> Add Title Here </TITLE>", "</HEAD>"};

Lines Doc(const Lines& middle) {
  Lines d = kHead;
  d.insert(d.end(), middle.begin(), middle.end());
  d.emplace_back("</HTML>");
  return d;
}

// Start values of the boxes: sizes "*", scrolling "Auto", the rest empty.
FrameRow StartRow() { return {"", "", "*", "*", "Auto", false}; }

TEST(FrameLine, joinsTheBoxesAndAddsNoResizeWhenTicked) {
  EXPECT_EQ(FrameLine(StartRow()), R"(<FRAME SRC="" NAME="" SCROLLING="Auto">)");
  EXPECT_EQ(FrameLine({"main.htm", "_top", "1", "2", "No", true}),
            R"(<FRAME SRC="main.htm" NAME="_top" SCROLLING="No" NORESIZE>)");
  EXPECT_EQ(FrameLine({" ", " ", "*", "*", "Auto", false}),
            R"(<FRAME SRC=" " NAME=" " SCROLLING="Auto">)");
}

TEST(FrameDocument, buildsEachLayoutFromTheBoxesItUses) {
  const std::string start = FrameLine(StartRow());
  // Frame 1 100 wide, frame 2's height box 200, frame 3's height box 50;
  // frame 3's width box holds a value no layout may use.
  std::array<FrameRow, 3> sized = {
      FrameRow{"a.htm", "", "100", "*", "Auto", false},
      FrameRow{"b.htm", "", "*", "200", "Auto", false},
      FrameRow{"c.htm", "", "W3", "50", "Auto", false}};
  const std::string a = R"(<FRAME SRC="a.htm" NAME="" SCROLLING="Auto">)";
  const std::string b = R"(<FRAME SRC="b.htm" NAME="" SCROLLING="Auto">)";
  const std::string c = R"(<FRAME SRC="c.htm" NAME="" SCROLLING="Auto">)";
  std::array<FrameRow, 3> rows20 = {StartRow(), StartRow(), StartRow()};
  rows20[0].height = "20%";
  std::array<FrameRow, 3> hidden3 = {StartRow(), StartRow(), StartRow()};
  hidden3[2].noResize = true;
  hidden3[2].source = "never.htm";

  const struct {
    const char* what;
    FrameLayout layout;
    std::array<FrameRow, 3> rows;
    Lines expected;
  } cases[] = {
      {"no layout", FrameLayout::None, sized, Doc({})},
      {"two columns at start values", FrameLayout::TwoColumns,
       {StartRow(), StartRow(), StartRow()},
       Doc({R"(<FRAMESET COLS="*,*">)", start, start, "</FRAMESET>"})},
      {"two columns use the width boxes", FrameLayout::TwoColumns, sized,
       Doc({R"(<FRAMESET COLS="100,*">)", a, b, "</FRAMESET>"})},
      {"two rows use the height boxes", FrameLayout::TwoRows, rows20,
       Doc({R"(<FRAMESET ROWS="20%,*">)", start, start, "</FRAMESET>"})},
      {"frame 3 of a two-frame layout has no effect", FrameLayout::TwoRows, hidden3,
       Doc({R"(<FRAMESET ROWS="*,*">)", start, start, "</FRAMESET>"})},
      {"columns above a row", FrameLayout::ColumnsAboveRow, sized,
       Doc({R"(<FRAMESET ROWS="*,50">)", R"(<FRAMESET COLS="100,200">)", a, b, "</FRAMESET>", c,
            "</FRAMESET>"})},
      {"a row above columns", FrameLayout::RowAboveColumns, sized,
       Doc({R"(<FRAMESET ROWS="50,*">)", c, R"(<FRAMESET COLS="100,200">)", a, b, "</FRAMESET>",
            "</FRAMESET>"})},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.what);
    EXPECT_EQ(FrameDocument(tc.layout, tc.rows), tc.expected);
  }
}

TEST(FrameDocument, keepsLongLinesWhole) {
  std::array<FrameRow, 3> rows = {StartRow(), StartRow(), StartRow()};
  rows[0].source = std::string(300, 's');
  const Lines doc = FrameDocument(FrameLayout::TwoColumns, rows);
  EXPECT_EQ(doc[5], "<FRAME SRC=\"" + rows[0].source + R"(" NAME="" SCROLLING="Auto">)");
}

// ---------------------------------------------------------------- window

std::string Joined(const Lines& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\r\n";
  return s;
}

class FrameBuilderWindow : public ::testing::Test {
 protected:
  FrameBuilderWindow()
      : editor("old page\r\nkept until confirmed"),
        ctx{editor, scratch, platform, &mainWindow, [this] { ++focusReturns; }},
        form(ctx) {
    editor.SetCaret(3);
  }

  template <typename T>
  T* Control(const char* name) {
    T* c = form.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
  }
  QLineEdit* Edit(const char* name) { return Control<QLineEdit>(name); }
  void Click(const char* button) {
    QTest::mouseClick(Control<QAbstractButton>(button), Qt::LeftButton);
  }
  void Choose(int layout) {
    QTest::mouseClick(Control<QRadioButton>(("RadioButton" + std::to_string(layout)).c_str()),
                      Qt::LeftButton);
  }
  void Open() {
    form.ShowModeless();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  }
  void Alt(Qt::Key key) {
    QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
    QTest::qWait(200);  // an accelerator clicks after a short press animation
  }

  EditBuffer editor;
  EditBuffer scratch;
  test::FakePlatform platform;
  QWidget mainWindow;
  int focusReturns = 0;
  AppContext ctx;
  FrameBuilderDialog form;
};

TEST_F(FrameBuilderWindow, coolBananasReplacesTheDocumentInEachLayout) {
  const std::string start = R"(<FRAME SRC="" NAME="" SCROLLING="Auto">)";
  const struct {
    const char* what;
    int layout;
    std::vector<std::pair<const char*, const char*>> typed;  // box, text
    Lines expected;
  } cases[] = {
      {"two columns at start values", 1, {},
       Doc({R"(<FRAMESET COLS="*,*">)", start, start, "</FRAMESET>"})},
      {"two rows with 20% in H1", 2, {{"Edit4", "20%"}},
       Doc({R"(<FRAMESET ROWS="20%,*">)", start, start, "</FRAMESET>"})},
      {"columns above a row", 3, {{"Edit3", "100"}, {"Edit11", "200"}, {"Edit12", "50"}},
       Doc({R"(<FRAMESET ROWS="*,50">)", R"(<FRAMESET COLS="100,200">)", start, start,
            "</FRAMESET>", start, "</FRAMESET>"})},
      {"a row above columns", 4, {{"Edit3", "100"}, {"Edit11", "200"}, {"Edit12", "50"}},
       Doc({R"(<FRAMESET ROWS="50,*">)", start, R"(<FRAMESET COLS="100,200">)", start, start,
            "</FRAMESET>", "</FRAMESET>"})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    editor.AssignText("old page\r\nkept until confirmed");
    editor.SetCaret(3);
    Open();
    Click("Button2");  // No Chance, then back to the start values of the boxes
    for (const char* e : {"Edit1", "Edit5", "Edit6"}) Edit(e)->clear();
    for (const char* n : {"ComboBox4", "ComboBox5", "ComboBox6"})
      Control<QComboBox>(n)->setEditText("");
    Choose(c.layout);
    for (const auto& [box, text] : c.typed) {
      Edit(box)->selectAll();
      QTest::keyClicks(Edit(box), text);
    }
    Click("Button1");
    const std::string doc = Joined(c.expected);
    EXPECT_EQ(editor.Text(), doc);
    EXPECT_EQ(editor.SelectionStart(), static_cast<Pos>(doc.size()));
    EXPECT_TRUE(editor.ModifiedFlag());
    EXPECT_EQ(platform.clipboard.Text(), doc);
    EXPECT_EQ(scratch.Text(), "");  // the dialog's own memo carries the document
    EXPECT_FALSE(form.isVisible());

    editor.UndoLast();
    EXPECT_EQ(editor.Text(), "");
  }
  EXPECT_EQ(focusReturns, 4);
}

TEST_F(FrameBuilderWindow, startValuesAndCoolBananasWithoutALayout) {
  Open();
  for (const char* e : {"Edit1", "Edit5", "Edit6"}) EXPECT_EQ(Edit(e)->text(), "") << e;
  for (const char* e : {"Edit3", "Edit4", "Edit9", "Edit11", "Edit10", "Edit12"})
    EXPECT_EQ(Edit(e)->text(), "*") << e;
  for (const char* n : {"ComboBox4", "ComboBox5", "ComboBox6"}) {
    auto* c = Control<QComboBox>(n);
    EXPECT_EQ(c->currentText(), "") << n;
    ASSERT_EQ(c->count(), 4);
    EXPECT_EQ(c->itemText(0), "_blank");
    EXPECT_EQ(c->itemText(3), "_top");
  }
  for (const char* n : {"ComboBox1", "ComboBox2", "ComboBox3"})
    EXPECT_EQ(Control<QComboBox>(n)->currentText(), "Auto") << n;
  for (int i = 1; i <= 4; ++i)
    EXPECT_FALSE(Control<QRadioButton>(("RadioButton" + std::to_string(i)).c_str())->isChecked());
  for (QWidget* w : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    EXPECT_TRUE(w->isVisibleTo(&form)) << w->objectName().toStdString();

  Click("Button1");
  EXPECT_EQ(editor.Text(), Joined(Doc({})));
  EXPECT_FALSE(form.isVisible());
}

TEST_F(FrameBuilderWindow, layoutsShowTheirBoxesAndSetTheHeight) {
  const char* row3[] = {"Edit6", "SpeedButton3", "ComboBox6", "ComboBox3", "CheckBox3"};
  const char* alwaysShown[] = {"Edit1", "SpeedButton1", "ComboBox4", "ComboBox1", "CheckBox1",
                               "Edit5", "SpeedButton2", "ComboBox5", "ComboBox2", "CheckBox2",
                               "Button1", "Button2", "Button3"};
  const struct {
    int layout;
    bool row3;
    bool w1, h1, w2, h2, w3, h3;
    int outerHeight;
  } cases[] = {
      {1, false, true, false, true, false, false, false, 228},
      {2, false, false, true, false, true, false, false, 228},
      {3, true, true, false, false, true, false, true, 263},
      {4, true, true, false, false, true, false, true, 263},
  };
  Open();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.layout);
    Choose(c.layout);
    for (const char* n : row3) EXPECT_EQ(Control<QWidget>(n)->isVisible(), c.row3) << n;
    EXPECT_EQ(Edit("Edit3")->isVisible(), c.w1);
    EXPECT_EQ(Edit("Edit4")->isVisible(), c.h1);
    EXPECT_EQ(Edit("Edit9")->isVisible(), c.w2);
    EXPECT_EQ(Edit("Edit11")->isVisible(), c.h2);
    EXPECT_EQ(Edit("Edit10")->isVisible(), c.w3);
    EXPECT_EQ(Edit("Edit12")->isVisible(), c.h3);
    EXPECT_EQ(form.height() + FrameBuilderDialog::kDecorationHeight, c.outerHeight);
    EXPECT_EQ(form.width(), 515);
    for (const char* n : alwaysShown) {
      QWidget* w = Control<QWidget>(n);
      EXPECT_TRUE(w->isVisible()) << n;
      EXPECT_LE(w->geometry().bottom(), form.height()) << n;
    }
  }
}

TEST_F(FrameBuilderWindow, noChanceResetsTheBoxesButNotTheLayout) {
  Open();
  Choose(3);
  for (const char* e : {"Edit1", "Edit5", "Edit6", "Edit3", "Edit4", "Edit9", "Edit10", "Edit11",
                        "Edit12"})
    Edit(e)->setText("x");
  for (const char* n : {"ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4", "ComboBox5",
                        "ComboBox6"})
    Control<QComboBox>(n)->setCurrentIndex(1);
  for (const char* n : {"CheckBox1", "CheckBox2", "CheckBox3"})
    Control<QCheckBox>(n)->setChecked(true);

  Click("Button2");
  for (const char* e : {"Edit1", "Edit5", "Edit6"}) EXPECT_EQ(Edit(e)->text(), " ") << e;
  for (const char* e : {"Edit3", "Edit4", "Edit9", "Edit10", "Edit11", "Edit12"})
    EXPECT_EQ(Edit(e)->text(), "*") << e;
  for (const char* n : {"ComboBox4", "ComboBox5", "ComboBox6"})
    EXPECT_EQ(Control<QComboBox>(n)->currentText(), " ") << n;
  for (const char* n : {"ComboBox1", "ComboBox2", "ComboBox3"})
    EXPECT_EQ(Control<QComboBox>(n)->currentText(), "Auto") << n;
  for (const char* n : {"CheckBox1", "CheckBox2", "CheckBox3"})
    EXPECT_FALSE(Control<QCheckBox>(n)->isChecked()) << n;
  EXPECT_TRUE(form.isVisible());
  EXPECT_TRUE(Control<QRadioButton>("RadioButton3")->isChecked());
  EXPECT_TRUE(Edit("Edit6")->isVisible());
  EXPECT_EQ(form.height() + FrameBuilderDialog::kDecorationHeight, 263);

  Click("Button1");
  const std::string blank = R"(<FRAME SRC=" " NAME=" " SCROLLING="Auto">)";
  EXPECT_EQ(editor.Text(), Joined(Doc({R"(<FRAMESET ROWS="*,*">)", R"(<FRAMESET COLS="*,*">)",
                                       blank, blank, "</FRAMESET>", blank, "</FRAMESET>"})));
}

TEST_F(FrameBuilderWindow, browseFillsItsSourceBoxWithTheLowerCaseNamePart) {
  Open();
  Choose(4);
  Edit("Edit5")->setText("keep.htm");
  platform.openAnswers = {QStringLiteral("/Site/Pages/Main Page.HTM"), std::nullopt,
                          QStringLiteral("/other/Top.htm")};
  Click("SpeedButton1");
  Click("SpeedButton2");
  Click("SpeedButton3");
  EXPECT_EQ(Edit("Edit1")->text(), "main page.htm");
  EXPECT_EQ(Edit("Edit5")->text(), "keep.htm");
  EXPECT_EQ(Edit("Edit6")->text(), "top.htm");
  ASSERT_EQ(platform.openDialogs.size(), 3u);
  EXPECT_EQ(platform.openDialogs[0].filter, "");
  EXPECT_EQ(platform.openDialogs[1].initialName, "/Site/Pages/Main Page.HTM");
  EXPECT_EQ(platform.openDialogs[2].initialName, "/Site/Pages/Main Page.HTM");

  Control<QCheckBox>("CheckBox1")->setChecked(true);
  Control<QCheckBox>("CheckBox3")->setChecked(true);
  Control<QComboBox>("ComboBox5")->setEditText("_self");
  Control<QComboBox>("ComboBox3")->setEditText("No");
  Click("Button1");
  EXPECT_EQ(editor.LineText(4), R"(<FRAMESET ROWS="*,*">)");
  EXPECT_EQ(editor.LineText(5), R"(<FRAME SRC="top.htm" NAME="" SCROLLING="No" NORESIZE>)");
  EXPECT_EQ(editor.LineText(7), R"(<FRAME SRC="main page.htm" NAME="" SCROLLING="Auto" NORESIZE>)");
  EXPECT_EQ(editor.LineText(8), R"(<FRAME SRC="keep.htm" NAME="_self" SCROLLING="Auto">)");
}

TEST_F(FrameBuilderWindow, enterInABoxPressesNoButton) {
  Open();
  Choose(1);
  for (const char* e : {"Edit1", "Edit3", "Edit5"}) {
    Edit(e)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  }
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(editor.Text(), "old page\r\nkept until confirmed");
}

TEST_F(FrameBuilderWindow, letMeOutKeepsTheOldTextAndShowingAgainKeepsEverything) {
  Open();
  Choose(2);
  Edit("Edit4")->setText("30%");
  Click("Button3");
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(editor.Text(), "old page\r\nkept until confirmed");
  EXPECT_FALSE(platform.clipboard.Text().has_value());
  EXPECT_EQ(focusReturns, 1);

  Open();
  EXPECT_TRUE(Control<QRadioButton>("RadioButton2")->isChecked());
  EXPECT_EQ(Edit("Edit4")->text(), "30%");
  EXPECT_FALSE(Edit("Edit6")->isVisible());
  EXPECT_EQ(form.height() + FrameBuilderDialog::kDecorationHeight, 228);
  EXPECT_TRUE(form.windowFlags() & Qt::WindowStaysOnTopHint);
}

TEST_F(FrameBuilderWindow, keyboardAloneChoosesALayoutFillsTheBoxesAndConfirms) {
  Open();
  auto focused = [] {
    QWidget* w = QApplication::focusWidget();
    if (w && qobject_cast<QComboBox*>(w->parentWidget())) w = w->parentWidget();
    return w ? w->objectName() : QString();
  };
  EXPECT_EQ(focused(), "RadioButton1");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  EXPECT_TRUE(Control<QRadioButton>("RadioButton1")->isChecked());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
  EXPECT_EQ(focused(), "RadioButton3");
  EXPECT_TRUE(Control<QRadioButton>("RadioButton3")->isChecked());
  EXPECT_TRUE(Edit("Edit6")->isVisible());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
  EXPECT_TRUE(Control<QRadioButton>("RadioButton2")->isChecked());
  EXPECT_FALSE(Edit("Edit6")->isVisible());
  EXPECT_EQ(form.height() + FrameBuilderDialog::kDecorationHeight, 228);

  // The group is one stop; then the visible boxes row by row, then the buttons.
  const QStringList expected = {"Edit1",     "SpeedButton1", "ComboBox4", "Edit4",
                                "ComboBox1", "CheckBox1",    "Edit5",     "SpeedButton2",
                                "ComboBox5", "Edit11",       "ComboBox2", "CheckBox2",
                                "Button1",   "Button2",      "Button3",   "RadioButton2"};
  QStringList visited;
  for (int i = 0; i < expected.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited << focused();
  }
  EXPECT_EQ(visited, expected);

  Edit("Edit4")->setFocus(Qt::TabFocusReason);
  QTest::keyClicks(QApplication::focusWidget(), "10");
  Alt(Qt::Key_N);
  EXPECT_EQ(Edit("Edit1")->text(), " ");
  EXPECT_EQ(Edit("Edit4")->text(), "*");
  Edit("Edit4")->selectAll();  // the focus stayed in the box
  QTest::keyClicks(QApplication::focusWidget(), "40%");
  Alt(Qt::Key_C);
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(editor.LineText(4), R"(<FRAMESET ROWS="40%,*">)");

  Open();
  Alt(Qt::Key_L);
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(focusReturns, 2);
}

}  // namespace
}  // namespace tw
