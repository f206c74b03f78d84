// The command table: every menu item bound once, and a misspelt name stops
// the program instead of leaving an item that does nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "app/CommandTable.h"
#include "app/MainWindow.h"
#include "app/MenuMap.h"
#include "app/Program.h"
#include "support/FakePlatform.h"
#include "support/ProgramFixture.h"
#include "ui/MemoView.h"

namespace tw {
namespace {

using Commands = test::ProgramFixture;

// The check runs both ways: every binding is counted under its item name and looked up in the menu
// map, then the map is walked, so that an item no binding names is noticed too.
TEST_F(Commands, everyEnabledItemIsBoundOnceAndEveryBindingNamesAnItem) {
  std::map<std::string, const MenuEntry*> entries;
  for (const MenuEntry& e : MainMenuMap()) entries.emplace(e.name, &e);
  std::map<std::string, int> bindings;
  for (const CommandBinding& b : program->CommandTable()) {
    const std::string item(b.item);
    // This has to stop the test at once: for a name missing from the map, the lookup on the next
    // line would insert a null pointer and then read through it.
    ASSERT_TRUE(entries.contains(item)) << item << " is not in the menu map";
    EXPECT_EQ(entries[item]->kind, MenuKind::Item) << item;
    EXPECT_TRUE(b.handler) << item;
    ++bindings[item];
  }
  for (const MenuEntry& e : MainMenuMap()) {
    if (e.kind != MenuKind::Item) continue;
    // An item that no binding names counts as 0, which fails for an enabled item and passes for a
    // disabled one.
    const int times = bindings.contains(e.name) ? bindings[e.name] : 0;
    if (e.enabled) {
      EXPECT_EQ(times, 1) << e.name;
    } else {
      EXPECT_LE(times, 1) << e.name;
    }
  }
  // File > Save starts disabled and is enabled by Open and Save as.
  EXPECT_EQ(bindings["Save1"], 1);
}

// Runs the comparison on a six-entry menu, so each kind of fault can be provoked alone. Entries
// that give neither kind nor state count as enabled items: leaving "Copy1" unbound is a fault,
// while "Funky1", disabled, may stay unbound.
TEST(CommandTableFaults, nameEveryDisagreementWithTheMenuMap) {
  constexpr MenuEntry menu[] = {
      {nullptr, "EditMenu", "&Edit", MenuKind::Menu},
      {"EditMenu", "Cut1", "&Cut"},
      {"EditMenu", "Copy1", "C&opy"},
      {"EditMenu", "N2", "-", MenuKind::Separator},
      {"EditMenu", "Save1", "&Save", MenuKind::Item, false},
      {"EditMenu", "Funky1", "&Funky", MenuKind::Item, false},
  };
  const auto none = [] {};
  struct Case {
    const char* what;
    std::vector<CommandBinding> table;
    std::vector<std::string> faults;
  } cases[] = {
      {"agreement, a disabled item bound and one not",
       {{"Cut1", FocusAfterCommand::BackToForm, none}, {"Copy1", FocusAfterCommand::BackToForm, none},
        {"Save1", FocusAfterCommand::BackToForm, none}},
       {}},
      {"a misspelt name leaves its item unbound",
       {{"Cut1", FocusAfterCommand::BackToForm, none}, {"Copy2", FocusAfterCommand::BackToForm, none}},
       {"binding of \"Copy2\", which is no menu item", "item \"Copy1\" bound to no command"}},
      {"an item bound twice",
       {{"Cut1", FocusAfterCommand::BackToForm, none}, {"Copy1", FocusAfterCommand::BackToForm, none},
        {"Cut1", FocusAfterCommand::FormWindow, none}},
       {"item \"Cut1\" bound more than once"}},
      {"a menu and a separator are no items",
       {{"Cut1", FocusAfterCommand::BackToForm, none}, {"Copy1", FocusAfterCommand::BackToForm, none},
        {"EditMenu", FocusAfterCommand::BackToForm, none}, {"N2", FocusAfterCommand::BackToForm, none}},
       {"binding of \"EditMenu\", which is a menu or a separator",
        "binding of \"N2\", which is a menu or a separator"}},
  };
  for (const Case& c : cases) {
    // Whole lists are compared, so wording, number and order all matter: in the misspelt case the
    // fault of the binding comes before that of the item left unbound.
    EXPECT_EQ(CommandTableFaults(menu, c.table), c.faults) << c.what;
  }
}

TEST(CommandTableDeathTest, aMisspeltBindingStopsTheProgramAtStartInEveryBuild) {
  // In this style GoogleTest starts the test program afresh for each death check instead of going
  // on in a forked copy, which matters in a process that may have other threads running.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  constexpr MenuEntry menu[] = {{nullptr, "EditMenu", "&Edit", MenuKind::Menu}, {"EditMenu", "Cut1", "&Cut"}};
  const std::vector<CommandBinding> table = {{"Cutt1", FocusAfterCommand::BackToForm, [] {}}};
  // The last argument is a pattern looked for in the dying process's error output, so the message
  // has to contain the misspelt name.
  EXPECT_DEATH(RequireAgreement(menu, table), "Cutt1");
  test::FakePlatform platform;
  Program program(platform);
  // Start() has not been called: binding the name on the main window must be enough to end the
  // process.
  EXPECT_DEATH(program.Main().Bind({"Cutt1", FocusAfterCommand::BackToForm, [] {}}), "Cutt1");
}

// The view, the panels and the status line refer to buffers the main window
// holds as members; they must be gone before the buffers, even when the end
// finds the editor composing text and every window open.
TEST(ProgramEnd, leavesNothingThatOutlivesWhatItRefersTo) {
  test::FakePlatform platform;
  auto program = std::make_unique<Program>(platform);
  program->Start();
  for (QWidget* w : program->Windows().InCreationOrder()) w->show();
  for (const char* item : {"Unordered1", "Embedded1", "Video1", "MultipleColumns1", "QuickTime1", "Spacer1"})
    program->Main().Item(QString::fromLatin1(item))->trigger();
  MemoView* view = program->Main().EditorView();
  view->setFocus();
  // Preedit text with no commit string leaves the composition open, so the program is destroyed in
  // the middle of it.
  QInputMethodEvent composing(QStringLiteral("composing"), {});
  QApplication::sendEvent(view, &composing);
  QApplication::processEvents();
  program.reset();
  // Whatever the destruction left in the event queue runs here, when the buffers are already gone,
  // so a late use of them falls inside the test.
  QApplication::processEvents();
  EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty() ||
              std::none_of(QApplication::topLevelWidgets().begin(), QApplication::topLevelWidgets().end(),
                           [](QWidget* w) { return w->isVisible(); }));
}

}  // namespace
}  // namespace tw
