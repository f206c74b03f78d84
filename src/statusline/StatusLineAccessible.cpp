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
const char* const kDocumentArea = "tw_documentArea";      // what the area shows
const char* const kDocumentAreaEmpty = "tw_documentAreaEmpty";  // its name while it shows nothing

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

// The document's areas: what the area is, then what it shows; when it shows
// nothing, whether a state holds ("Modified" / "Not modified").
class AccessibleDocumentArea : public QAccessibleWidget {
 public:
  explicit AccessibleDocumentArea(QLabel* area) : QAccessibleWidget(area, QAccessible::StaticText) {}
  QString text(QAccessible::Text t) const override {
    const auto* label = static_cast<const QLabel*>(widget());
    const QString what = label->property(kDocumentArea).toString();
    if (t == QAccessible::Name) {
      const QString shown = label->text().trimmed();
      if (shown.isEmpty()) return label->property(kDocumentAreaEmpty).toString();
      return shown == what ? shown : what + QStringLiteral(": ") + shown;
    }
    if (t == QAccessible::Description) return what;
    return QAccessibleWidget::text(t);
  }
};

QAccessibleInterface* StatusLineFactory(const QString& className, QObject* object) {
  if (className == QLatin1String("tw::StatusLine") && qobject_cast<StatusLine*>(object))
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::StatusBar);
  if (className == QLatin1String("QLabel") && object->property(kQuietClock).toBool())
    return new AccessibleClock(static_cast<QLabel*>(object));
  if (className == QLatin1String("QLabel") && object->property(kDocumentArea).isValid())
    return new AccessibleDocumentArea(static_cast<QLabel*>(object));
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

void NameDocumentArea(QLabel* area, const QString& what, const QString& whenEmpty) {
  area->setProperty(kDocumentArea, what);
  area->setProperty(kDocumentAreaEmpty, whenEmpty);
  // A name of its own keeps the label from announcing each new text.
  area->setAccessibleName(what);
}

}  // namespace tw
