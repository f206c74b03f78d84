// StatusLine: the self-updating status line along the foot of a window: a file
// name area, the document's state (caret position, encoding, line ends,
// modified), the date and time, a free-resources gauge and the Num Lock,
// Insert and Caps Lock states, refreshed once a second.
#pragma once

#include <QFrame>
#include <QString>
#include <vector>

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

  // The document's areas, told by the window on every change; each stores
  // and shows only what differs, so the typing path pays for little more
  // than the new text. Each area is as wide as the widest text it showed.
  void SetPositionText(const QString& text);   // "Ln 12, Col 5"
  void SetEncodingText(const QString& text);   // "Windows-1252" or "UTF-8"
  void SetLineEndsText(const QString& text);   // "CR LF" or "LF"
  void SetModified(bool modified);             // "Modified", or empty
  QString PositionText() const;

  // True until the next tick after construction, a Show write or a font change.
  bool RecomputeWidths() const { return flags_.recomputeWidths; }

  // One refresh, as the timer runs it once a second.
  void Tick();

 protected:
  bool event(QEvent* e) override;
  void changeEvent(QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void LayoutAreas();
  void MeasureDocumentAreas();
  int DocumentAreaWidth(const QString& text) const;
  // Shows `text` in `area`, widening it (and laying the line out) when it
  // needs more room than it has.
  void ShowInArea(QLabel* area, int& width, const QString& text);
  void ShowGaugeLevel(GaugeLevel level);
  int TextWidthOf(const QString& text) const;
  // The areas a key changes hold their new text at once (for whoever reads
  // it) but paint it just after the key's own change reached the screen,
  // not before it in the same paint; see event().
  void PaintAfterTheEdit(QLabel* area);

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
  QLabel* positionPanel_ = nullptr;
  QLabel* encodingPanel_ = nullptr;
  QLabel* lineEndsPanel_ = nullptr;
  QLabel* modifiedPanel_ = nullptr;
  QTimer* updateTimer_ = nullptr;
  // Area widths in pixels; the file name area takes what they leave.
  int dateTimeWidth_ = 0;
  int resourceWidth_ = 0;
  int numWidth_ = 0;
  int insWidth_ = 0;
  int capWidth_ = 0;
  int positionWidth_ = 0;
  int encodingWidth_ = 0;
  int lineEndsWidth_ = 0;
  int modifiedWidth_ = 0;
  qsizetype longestPosition_ = 0;  // characters of the longest position text measured
  std::vector<QLabel*> paintLater_;  // areas whose painting waits for the paint of an edit
  GaugeLevel gaugeLevel_ = GaugeLevel::Lime;
};

}  // namespace tw
