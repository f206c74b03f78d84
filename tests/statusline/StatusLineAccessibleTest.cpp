// The status line as a screen reader reads it: the gauge says what it
// measures, its percentage as its value.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QProgressBar>

#include "statusline/ResourceGauge.h"

namespace tw {
namespace {

TEST(StatusLineAccessibleTest, theGaugeIsNamedFreeResourcesWithItsValue) {
  ResourceGauge gauge;
  gauge.setRange(0, 100);
  gauge.setValue(94);
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&gauge);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->role(), QAccessible::ProgressBar);
  EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Free resources"));
  ASSERT_NE(a->valueInterface(), nullptr);
  EXPECT_EQ(a->valueInterface()->currentValue().toInt(), 94);
  EXPECT_EQ(a->text(QAccessible::Value), QStringLiteral("94"));
}

}  // namespace
}  // namespace tw
