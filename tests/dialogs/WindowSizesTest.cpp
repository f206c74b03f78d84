// Each dialog's size: where its stated size is the whole window's, the
// client area is that less the title bar; where it is the client area's,
// exactly that. Everything the dialog holds lies inside it.
#include <gtest/gtest.h>

#include <QApplication>

#include "app/MainWindow.h"
#include "app/Program.h"
#include "support/FakePlatform.h"
#include "ui/DialogForm.h"

namespace tw {
namespace {

TEST(WindowSizes, OuterSizesLeaveTheTitleBarAndClientSizesAreExact) {
  test::FakePlatform platform;
  Program program(platform);
  constexpr int bar = DialogForm::kDecorationHeight;
  const struct {
    const char* name;
    QSize size;
  } cases[] = {
      {"Form2", {277, 292 - bar}},  // Table Data, outer
      {"Form3", {339, 195 - bar}},  // Column Width, outer, all five rows
      {"Form5", {223, 286 - bar}},  // Colour Selection, outer
      {"Form7", {339, 235}},        // Body Properties, client
      {"Form10", {428, 329 - bar}}, // Form Properties, outer
      {"Form11", {329, 267 - bar}}, // Advanced Image, outer
      {"Form13", {224, 133 - bar}}, // HR Options, outer
      {"Form4", {417, 253 - bar}},  // Symbols, outer
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget* window = nullptr;
    for (QWidget* w : program.Windows().InCreationOrder())
      if (w->objectName() == QLatin1String(c.name)) window = w;
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->size(), c.size);
    for (QWidget* child : window->findChildren<QWidget*>()) {
      // Only the controls: the frame's size grip places itself when shown.
      if (child->parentWidget() != window || child->isHidden() || child->objectName().isEmpty()) continue;
      EXPECT_TRUE(window->rect().contains(child->geometry()))
          << child->metaObject()->className() << " " << child->objectName().toStdString() << " at "
          << child->y() << "+" << child->height();
    }
  }
}

}  // namespace
}  // namespace tw
