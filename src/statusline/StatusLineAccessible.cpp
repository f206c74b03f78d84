// StatusLineAccessible: the status bar role and the quiet clock.
#include "statusline/StatusLineAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <mutex>

#include "statusline/StatusLine.h"

namespace tw {

namespace {

const char* const kQuietClock = "tw_quietClock";

// A label changed with a name of its own sends no name change; this one
// gives its text as its name all the same, read whenever a reader asks.
class AccessibleClock : public QAccessibleWidget {
 public:
  explicit AccessibleClock(QLabel* clock) : QAccessibleWidget(clock, QAccessible::StaticText) {}
  QString text(QAccessible::Text t) const override {
    const auto* label = static_cast<const QLabel*>(widget());
    if (t == QAccessible::Name) return label->text().trimmed();
    if (t == QAccessible::Description) return label->accessibleName();
    return QAccessibleWidget::text(t);
  }
};

QAccessibleInterface* StatusLineFactory(const QString& className, QObject* object) {
  if (className == QLatin1String("tw::StatusLine") && qobject_cast<StatusLine*>(object))
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::StatusBar);
  if (className == QLatin1String("QLabel") && object->property(kQuietClock).toBool())
    return new AccessibleClock(static_cast<QLabel*>(object));
  return nullptr;
}

}  // namespace

void InstallStatusLineAccessibility() {
  static std::once_flag installed;
  std::call_once(installed, [] { QAccessible::installFactory(StatusLineFactory); });
}

void QuietClock(QLabel* clock) {
  clock->setProperty(kQuietClock, true);
  clock->setAccessibleName(QStringLiteral("Date and time"));
}

}  // namespace tw
