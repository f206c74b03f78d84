// Ending the program: File > Exit and closing the main window leave the
// event loop at once, whatever else is shown, and nothing is asked.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <functional>

#include "support/ProgramFixture.h"

namespace tw {
namespace {

class EndingTheProgram : public test::ProgramFixture {
 protected:
  static constexpr int kStillRunning = -1;

  // Runs the event loop, does `end` from inside it and gives the loop's
  // exit code, or kStillRunning when the loop was still running a second
  // later.
  int LoopAfter(std::function<void()> end) {
    QTimer::singleShot(0, form(), std::move(end));
    QTimer stillRunning;
    stillRunning.setSingleShot(true);
    QObject::connect(&stillRunning, &QTimer::timeout, [] { QCoreApplication::exit(kStillRunning); });
    stillRunning.start(1000);
    return QApplication::exec();
  }
};

// What may be up when the user ends the program: each position prompt
// (which refuses every close but its OK), the modeless dialogs, the palette.
const char* const kShownBy[][2] = {
    {"BrowserDetect1", "Form9"},   {"ScrollingBanner1", "Form14"}, {"ScrollingMessage1", "Form14"},
    {"body1", "Form15"},           {"Table2", "Form2"},            {"Symbol1", "Form4"},
    {"Colour1", "Form5"},          {"ImageAdvanced1", "Form11"},   {"Custom1", "Form13"},
    {"Combobox1", "Form10"},
};

TEST_F(EndingTheProgram, ExitEndsTheLoopWhateverWindowIsShownAndAsksNothing) {
  editor().AssignText("unsaved");
  editor().SetModifiedFlag(true);
  for (const auto& [item, window] : kShownBy) {
    SCOPED_TRACE(item);
    Trigger(item);
    QWidget* shown = nullptr;
    for (QWidget* w : program->Windows().InCreationOrder())
      if (w->objectName() == window) shown = w;
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(shown->isVisible());
    EXPECT_EQ(LoopAfter([this] { Trigger("Exit1"); }), 0);
  }
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(EndingTheProgram, ClosingTheMainWindowEndsTheLoopWithAPromptShown) {
  for (const char* item : {"BrowserDetect1", "ScrollingBanner1", "body1"}) {
    SCOPED_TRACE(item);
    Trigger(item);
    form()->show();
    EXPECT_EQ(LoopAfter([this] { form()->close(); }), 0);
    EXPECT_FALSE(form()->isVisible());
  }
}

}  // namespace
}  // namespace tw
