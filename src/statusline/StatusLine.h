// StatusLine: the self-updating status line along the foot of a window: a file
// name area, the date and time, a free-resources gauge and the Num Lock,
// Insert and Caps Lock states, refreshed once a second.
#pragma once

#include <QFrame>
#include <QString>

#include "platform/Platform.h"
#include "statusline/StatusTick.h"

class QLabel;
class QTimer;

namespace tw {

class ResourceGauge;

class StatusLine : public QFrame {
  Q_OBJECT
  Q_PROPERTY(bool ShowDate READ ShowDate WRITE SetShowDate)
  Q_PROPERTY(bool ShowKeys READ ShowKeys WRITE SetShowKeys)
  Q_PROPERTY(bool ShowTime READ ShowTime WRITE SetShowTime)
  Q_PROPERTY(bool ShowResources READ ShowResources WRITE SetShowResources)
  Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)

 public:
  explicit StatusLine(Platform& platform, QWidget* parent = nullptr);
  ~StatusLine() override;

  // Each setter only stores the value and asks for new widths at the next tick.
  bool ShowDate() const { return flags_.showDate; }
  void SetShowDate(bool on);
  bool ShowKeys() const { return flags_.showKeys; }
  void SetShowKeys(bool on);
  bool ShowTime() const { return flags_.showTime; }
  void SetShowTime(bool on);
  bool ShowResources() const { return flags_.showResources; }
  void SetShowResources(bool on);

  // The file name area shows one blank followed by the value.
  void SetCaption(const QString& value);
  // The file name area's text, leading blank included.
  QString Caption() const;

  // True until the next tick after construction, a Show write or a font change.
  bool RecomputeWidths() const { return flags_.recomputeWidths; }

  // One refresh, as the timer runs it once a second.
  void Tick();

 protected:
  void changeEvent(QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void LayoutAreas();
  void ShowGaugeLevel(GaugeLevel level);
  int TextWidthOf(const QString& text) const;

  Platform& platform_;
  StatusFlags flags_;
  // Children, in the order they are created.
  QLabel* dateTimePanel_ = nullptr;
  QLabel* resourcePanel_ = nullptr;
  ResourceGauge* resourceGauge_ = nullptr;
  QLabel* capPanel_ = nullptr;
  QLabel* numPanel_ = nullptr;
  QLabel* insPanel_ = nullptr;
  QLabel* fileNamePanel_ = nullptr;
  QTimer* updateTimer_ = nullptr;
  // Area widths in pixels; the file name area takes what they leave.
  int dateTimeWidth_ = 0;
  int resourceWidth_ = 0;
  int numWidth_ = 0;
  int insWidth_ = 0;
  int capWidth_ = 0;
  GaugeLevel gaugeLevel_ = GaugeLevel::Lime;
};

}  // namespace tw
