// The switches the settings file keeps: the syntax colours and the page
// check's options come back as the last run left them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>

#include "support/ProgramFixture.h"

namespace tw {
namespace {

// Flips switches in one run of the program, replaces that run with a new one in the same process,
// and looks at what the new one shows. The first values seen are the defaults: colours off,
// warnings on, accessibility off. Actions and check boxes belong to one run, so they are looked up
// again after each Restart.
class RememberedSwitches : public test::ProgramFixture {
 protected:
  // The reset comes first because assigning alone would build the new program while the old one is
  // still alive.
  void Restart() {
    program.reset();
    program = std::make_unique<Program>(platform);
    program->Start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form()));
  }
  QAction* Colours() { return form()->Item(QStringLiteral("SyntaxColours1")); }
  QCheckBox* CheckBox(const char* name) {
    QWidget* window = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QLatin1String("CheckPageWindow")) window = w;
    EXPECT_NE(window, nullptr);
    return window ? window->findChild<QCheckBox*>(QString::fromLatin1(name)) : nullptr;
  }
};

TEST_F(RememberedSwitches, syntaxColoursStartOffAndComeBackAsLeft) {
  ASSERT_NE(Colours(), nullptr);
  EXPECT_TRUE(Colours()->isCheckable());
  EXPECT_FALSE(Colours()->isChecked());
  Colours()->trigger();
  EXPECT_TRUE(Colours()->isChecked());
  Restart();
  EXPECT_TRUE(Colours()->isChecked());
  // Switching back shows that off is stored as well, over the on kept before.
  Colours()->trigger();
  Restart();
  EXPECT_FALSE(Colours()->isChecked());
}

TEST_F(RememberedSwitches, pageCheckOptionsComeBackAsLeft) {
  Trigger("CheckPage1");
  QCheckBox* warnings = CheckBox("CheckPageWarnings");
  QCheckBox* access = CheckBox("CheckPageAccessibility");
  ASSERT_TRUE(warnings && access);
  EXPECT_TRUE(warnings->isChecked());
  EXPECT_FALSE(access->isChecked());
  // Both boxes leave their defaults, so a run that had forgotten them would show.
  warnings->click();
  access->click();
  Restart();
  Trigger("CheckPage1");
  warnings = CheckBox("CheckPageWarnings");
  access = CheckBox("CheckPageAccessibility");
  ASSERT_TRUE(warnings && access);
  EXPECT_FALSE(warnings->isChecked());
  EXPECT_TRUE(access->isChecked());
}

}  // namespace
}  // namespace tw
