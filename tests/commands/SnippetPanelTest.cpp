// What every snippet panel shares: where it stands in the main window, its
// keyboard (Tab order, accelerators, Escape) and its browse button.
#include <QMenu>
#include <algorithm>

#include "support/FakePlatform.h"

#include "commands/PanelWindow.h"
#include "commands/SnippetPanel.h"
#include "document/DocumentCommands.h"

namespace tw {
namespace {

// Drives all six snippet panels through the behaviour they have in common: position and stacking,
// Tab order, accelerators, Escape and the browse buttons. Menu commands open the panels, simulated
// keys and clicks work them, and the results are read from the focus, the editor and the scripted
// dialogs. Most tests run on the shared fixture; the one about panels made on first use builds two
// programs of its own and compares them. Focus is checked after pending events have run.
class SnippetPanels : public test::PanelWindow {
 protected:
  void Settle() { QApplication::processEvents(); }
};

TEST_F(SnippetPanels, StandAtTheirPlacesStackedInTheirFixedOrder) {
  struct Case {
    const char* name;
    const char* caption;
    QRect geometry;
  } cases[] = {
      // Bottom to top.
      {"GroupBox1", "List Options", {5, 6, 209, 120}},
      {"GroupBox3", "Video", {8, 8, 409, 177}},
      {"GroupBox4", "Multiple Columns", {0, 112, 273, 113}},
      {"GroupBox7", "Spacer", {1, 128, 249, 105}},
      {"GroupBox2", "Audio", {8, 8, 441, 233}},
      {"GroupBox5", "Quick Time", {8, 8, 481, 281}},
  };
  QWidget* client = Form1()->centralWidget();
  // Qt keeps sibling widgets in stacking order, later ones on top, so rising indexes from the
  // editor onwards prove both that the panels lie above it and that they follow the order of the
  // table.
  qsizetype below = client->children().indexOf(Form1()->EditorView());
  for (const auto& c : cases) {
    QGroupBox* p = Panel(c.name);
    EXPECT_EQ(p->title(), c.caption);
    EXPECT_EQ(p->geometry(), c.geometry) << c.name;
    EXPECT_EQ(p->parentWidget(), client) << c.name;
    const qsizetype at = client->children().indexOf(p);
    EXPECT_GT(at, below) << c.name;
    below = at;
  }

  // Shown top first, the panels still overlap in their order; one closing
  // leaves the other open.
  Trigger("Embedded1");
  // The list panel is opened last yet must appear under the audio panel. The point (100, 60) lies
  // inside both rectangles, so it shows which one is on top.
  Trigger("Unordered1");
  const QPoint both(100, 60);
  // The lookup may return a control inside the panel or the panel itself, so either is accepted.
  EXPECT_TRUE(Panel("GroupBox2")->isAncestorOf(client->childAt(both)) || client->childAt(both) == Panel("GroupBox2"));
  Click("GroupBox2", "Button3");
  EXPECT_FALSE(Panel("GroupBox2")->isVisible());
  EXPECT_TRUE(Panel("GroupBox1")->isVisible());
  // With the audio panel closed, the same point must now belong to the list panel beneath it.
  QWidget* atPoint = client->childAt(both);
  EXPECT_TRUE(atPoint == Panel("GroupBox1") || Panel("GroupBox1")->isAncestorOf(atPoint));
}

// Panels are made when first shown; made in any order, they stand and take
// Tab as if all had been made at start-up.
TEST(SnippetPanelsMadeOnUse, stackAndTabAsIfMadeAtStartUp) {
  struct Seen {
    std::vector<std::string> stack;  // bottom first
    std::vector<std::string> tabs;   // from the editor on
  };
  // Builds a separate program for each call and records what it sees. The two calls differ only in
  // whether the panels are asked for before the commands run.
  auto run = [](bool makeAllFirst) {
    test::FakePlatform platform;
    Program program(platform);
    program.Start();
    MainWindow& main = program.Main();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&main));
    QApplication::setActiveWindow(&main);
    if (makeAllFirst) main.Panel({});
    // Top of the stack first, so each is made under one already there.
    for (const char* item : {"QuickTime1", "Spacer1", "Ordered1"}) main.Item(QString::fromLatin1(item))->trigger();
    Seen seen;
    for (QObject* o : main.centralWidget()->children())
      if (auto* box = qobject_cast<QGroupBox*>(o)) seen.stack.push_back(box->objectName().toStdString());
    main.EditorView()->setFocus();
    // Forty presses cover more than a full round: by the orders listed in the next test, the three
    // open panels have 24, 4 and 4 stops, which makes 33 with the editor.
    for (int i = 0; i < 40; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QApplication::processEvents();
      QWidget* w = QApplication::focusWidget();
      // The same climb as FocusName, written out because this test does not use the fixture. An
      // empty string is recorded if no named widget has the keyboard.
      while (w && (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"))))
        w = w->parentWidget();
      seen.tabs.push_back(w ? w->objectName().toStdString() : std::string());
    }
    return seen;
  };
  const Seen atStart = run(true);
  const Seen onUse = run(false);
  // The program that made its panels on use has fewer of them, so the full stack is first cut down
  // to the names both have, keeping its order. The Tab sequences need no such cut, because hidden
  // panels take no Tab.
  std::vector<std::string> madeOnUse;
  for (const std::string& name : atStart.stack)
    if (std::find(onUse.stack.begin(), onUse.stack.end(), name) != onUse.stack.end()) madeOnUse.push_back(name);
  EXPECT_EQ(onUse.stack, madeOnUse);
  EXPECT_EQ(onUse.tabs, atStart.tabs);
  EXPECT_EQ(onUse.tabs.front(), "Edit2");  // the list panel's first control, the lowest panel's
}

TEST_F(SnippetPanels, TabRunsFromTheEditorThroughThePanelAndBack) {
  struct Case {
    const char* item;
    std::vector<QString> order;  // from the editor, back to it
  } cases[] = {
      {"Ordered1", {"Edit2", "RadioButton4", "Button5", "Button2", "Memo1"}},
      {"Embedded1",
       {"Edit3", "BitBtn1", "CheckBox2", "CheckBox3", "CheckBox4", "SpinEdit1", "CheckBox5",
        "CheckBox6", "ComboBox2", "SpinEdit2", "SpinEdit3", "ComboBox3", "SpinEdit4", "SpinEdit5",
        "SpinEdit6", "SpinEdit7", "SpinEdit8", "Button1", "Button3", "Memo1"}},
      {"Video1",
       {"Edit5", "BitBtn2", "CheckBox7", "CheckBox8", "CheckBox10", "CheckBox11", "SpinEdit10",
        "SpinEdit11", "ComboBox4", "Button4", "Button6", "Memo1"}},
      {"QuickTime1",
       {"Edit9", "BitBtn3", "Edit7", "Edit8", "CheckBox16", "CheckBox17", "CheckBox18", "CheckBox19",
        "CheckBox20", "CheckBox14", "CheckBox15", "CheckBox21", "CheckBox22", "CheckBox9",
        "CheckBox12", "CheckBox13", "SpinEdit9", "SpinEdit19", "SpinEdit23", "SpinEdit22",
        "SpinEdit21", "SpinEdit24", "Button7", "Button10", "Memo1"}},
      {"MultipleColumns1", {"SpinEdit12", "SpinEdit13", "SpinEdit14", "Button8", "Button9", "Memo1"}},
      {"Spacer1", {"RadioButton13", "SpinEdit16", "Button13", "Button14", "Memo1"}},
  };
  // Tab enters a group of radio buttons at the checked one, so this choice is what makes
  // RadioButton13 the first stop of the spacer panel.
  Control<QRadioButton>("GroupBox7", "RadioButton13")->setChecked(true);
  for (const auto& c : cases) {
    Trigger(c.item);
    // Opening a panel may already have moved the keyboard into it, and the listed orders count
    // from the editor.
    Form1()->EditorView()->setFocus();
    std::vector<QString> visited;
    for (std::size_t i = 0; i < c.order.size(); ++i) {
      Key(Qt::Key_Tab);
      Settle();
      visited.push_back(FocusName());
    }
    EXPECT_EQ(visited, c.order) << c.item;
    // Shift+Tab walks back the same way.
    Key(Qt::Key_Backtab);
    Settle();
    // The last entry is the editor itself, so one step back is the entry before it, for example
    // Button2 for the ordered list.
    EXPECT_EQ(FocusName(), c.order[c.order.size() - 2]) << c.item;
    // A panel left open would add its own stops to the next round.
    for (QGroupBox* p : Form1()->findChildren<QGroupBox*>()) p->hide();
  }
}

TEST_F(SnippetPanels, InsideAPanelAltOIsOkAltCIsCancelAndEscapeCancels) {
  struct Case {
    const char* item;
    const char* panel;
  } cases[] = {{"Menu1", "GroupBox1"},      {"Embedded1", "GroupBox2"},        {"Video1", "GroupBox3"},
               {"QuickTime1", "GroupBox5"}, {"MultipleColumns1", "GroupBox4"}, {"Spacer1", "GroupBox7"}};
  struct Press {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    bool inserts;
  } presses[] = {{Qt::Key_O, Qt::AltModifier, true},
                 {Qt::Key_C, Qt::AltModifier, false},
                 {Qt::Key_Escape, Qt::NoModifier, false}};
  for (const auto& c : cases) {
    for (const auto& p : presses) {
      // The document is emptied before every press, so any text found afterwards came from this
      // one.
      StartWith("", 0);
      Trigger(c.item);
      // The keys count as the panel's only while the keyboard is inside it, so a wrong focus stops
      // the test here.
      ASSERT_TRUE(Panel(c.panel)->isAncestorOf(QApplication::focusWidget())) << c.item;
      Key(p.key, p.mods);
      Settle();
      EXPECT_FALSE(Panel(c.panel)->isVisible()) << c.item << " " << p.key;
      EXPECT_EQ(!Editor().Text().empty(), p.inserts) << c.item << " " << p.key;
      EXPECT_TRUE(EditorHasFocus()) << c.item << " " << p.key;
      // Alt with a letter could also open a menu of the main window; the panel has to take the key
      // first.
      EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "a menu opened: " << c.item;
    }
  }
}

TEST_F(SnippetPanels, FromTheEditorAltOPressesNoPanelButton) {
  StartWith("", 0);
  Trigger("Directory1");
  // The directory command put the keyboard in Edit2, so it is moved back out: the panel is open,
  // but the key is pressed outside it.
  Form1()->EditorView()->setFocus();
  Key(Qt::Key_O, Qt::AltModifier);
  Settle();
  EXPECT_TRUE(Panel("GroupBox1")->isVisible());
  EXPECT_EQ(Editor().Text(), "");
}

TEST_F(SnippetPanels, BrowseButtonsPutTheChosenNamePartInLowerCase) {
  struct Case {
    const char* item;
    const char* panel;
    const char* button;
    const char* field;
    const char* filter;
  } cases[] = {
      {"Embedded1", "GroupBox2", "BitBtn1", "Edit3", "Wav file|*.wav|all files|*.*"},
      {"Video1", "GroupBox3", "BitBtn2", "Edit5", "avi files|*.avi|all files|*.*"},
      {"QuickTime1", "GroupBox5", "BitBtn3", "Edit9", "avi files|*.avi|all files|*.*"},
  };
  for (const auto& c : cases) {
    // The dialog is File > Open's: it starts at that dialog's last name and keeps the choice.
    Form1()->Document().SetOpenDialogName(QStringLiteral("/docs/Page.htm"));
    platform.openDialogs.clear();
    // A single answer serves the first click; the second finds none left and is treated as
    // cancelled.
    platform.openAnswers.push_back(QStringLiteral("/media/Clips/My Movie.AVI"));
    Trigger(c.item);
    Click(c.panel, c.button);
    ASSERT_EQ(platform.openDialogs.size(), 1u) << c.button;
    EXPECT_EQ(platform.openDialogs[0].filter, c.filter);
    EXPECT_EQ(platform.openDialogs[0].initialName, "/docs/Page.htm");
    // Only the field gets the shortened lower-case name; the dialog keeps the full path with its
    // capitals.
    EXPECT_EQ(Control<QLineEdit>(c.panel, c.field)->text(), "my movie.avi") << c.button;
    EXPECT_EQ(Form1()->Document().OpenDialogName(), "/media/Clips/My Movie.AVI");
    EXPECT_TRUE(Panel(c.panel)->isVisible());

    Click(c.panel, c.button);  // cancelled
    EXPECT_EQ(Control<QLineEdit>(c.panel, c.field)->text(), "my movie.avi") << c.button;
  }
}

TEST_F(SnippetPanels, FieldsTakeMoreThan255Characters) {
  const QString longName = QString(400, QLatin1Char('x')) + QStringLiteral(".avi");
  StartWith("", 0);
  Trigger("Video1");
  // Typed into whatever control the command focused, so the test also needs the keyboard to be in
  // the source field. The name has 404 characters.
  QTest::keyClicks(QApplication::focusWidget(), longName);
  Click("GroupBox3", "Button4");
  EXPECT_EQ(Editor().Text(),
            "<embed src=" + longName.toStdString() + " autostart= loop= width=0 height=0 align=Top>\r\n");
}

}  // namespace
}  // namespace tw
