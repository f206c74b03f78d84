// ProgramFixture: the whole program on a scripted desktop, shown, with its
// menu items triggered by name.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/Program.h"
#include "app/MainWindow.h"
#include "support/FakePlatform.h"
#include "ui/MemoView.h"

namespace tw::test {

class ProgramFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each test's recovery files apart, so none is offered to the next.
    ASSERT_TRUE(stateHome.isValid());
    qputenv("XDG_STATE_HOME", QFile::encodeName(stateHome.path()));
    // And each its own settings file: no recent file or folder of another test.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(stateHome.filePath(QStringLiteral("config"))));
    program = std::make_unique<Program>(platform);
    program->Start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form()));
  }
  MainWindow* form() { return &program->Main(); }
  EditBuffer& editor() { return form()->Editor(); }
  void Trigger(const char* item) {
    QAction* a = form()->Item(QString::fromLatin1(item));
    ASSERT_NE(a, nullptr) << item;
    a->trigger();
  }
  bool SaveEnabled() { return form()->Item(QStringLiteral("Save1"))->isEnabled(); }

  QTemporaryDir stateHome;  // declared first: it outlives the program
  FakePlatform platform;
  std::unique_ptr<Program> program;
};

}  // namespace tw::test
