// StatusLine: builds the status line's areas, lays them out and applies each tick.
#include "statusline/StatusLine.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QTimer>
#include <algorithm>

#include "statusline/ResourceGauge.h"
#include "statusline/StatusLineAccessible.h"

namespace tw {
namespace {

QLabel* MakeArea(const QString& name, Qt::Alignment align, QWidget* parent) {
  auto* area = new QLabel(parent);
  area->setObjectName(name);
  area->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  area->setLineWidth(1);
  area->setAlignment(align | Qt::AlignVCenter);
  // File names are shown as they are, never read as markup.
  area->setTextFormat(Qt::PlainText);
  area->setWordWrap(false);
  return area;
}

// Posted behind the paint request of the edit that changed an area.
const QEvent::Type kPaintAreasNow = static_cast<QEvent::Type>(QEvent::registerEventType());

// Any level other than Red and Yellow falls through to green, so a level added later shows green
// until it gets its own branch.
QColor GaugeColour(GaugeLevel level) {
  return level == GaugeLevel::Red      ? QColor(255, 0, 0)
         : level == GaugeLevel::Yellow ? QColor(255, 255, 0)
                                       : QColor(0, 255, 0);
}

}  // namespace

StatusLine::StatusLine(Platform& platform, QWidget* parent) : QFrame(parent), platform_(platform) {
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setLineWidth(1);
  setFixedHeight(17);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  setFocusPolicy(Qt::NoFocus);
  setAutoFillBackground(true);  // so a changed background colour shows
  setFont(QFont(QStringLiteral("Arial"), 8));
  InstallStatusLineAccessibility();

  dateTimePanel_ = MakeArea(QStringLiteral("DateTimePanel"), Qt::AlignHCenter, this);
  QuietClock(dateTimePanel_);
  resourcePanel_ = MakeArea(QStringLiteral("ResourcePanel"), Qt::AlignHCenter, this);
  resourceGauge_ = new ResourceGauge(resourcePanel_);
  resourceGauge_->setObjectName(QStringLiteral("ResourceGauge"));
  resourceGauge_->setOrientation(Qt::Horizontal);
  resourceGauge_->setRange(0, 100);
  resourceGauge_->setValue(0);
  resourceGauge_->setTextVisible(true);
  resourceGauge_->setFormat(QStringLiteral("%p%"));
  resourceGauge_->setAlignment(Qt::AlignCenter);
  resourceGauge_->SetFillColour(GaugeColour(gaugeLevel_));
  capPanel_ = MakeArea(QStringLiteral("CapPanel"), Qt::AlignHCenter, this);
  numPanel_ = MakeArea(QStringLiteral("NumPanel"), Qt::AlignHCenter, this);
  insPanel_ = MakeArea(QStringLiteral("InsPanel"), Qt::AlignHCenter, this);
  fileNamePanel_ = MakeArea(QStringLiteral("FileNamePanel"), Qt::AlignLeft, this);
  positionPanel_ = MakeArea(QStringLiteral("PositionPanel"), Qt::AlignHCenter, this);
  encodingPanel_ = MakeArea(QStringLiteral("EncodingPanel"), Qt::AlignHCenter, this);
  lineEndsPanel_ = MakeArea(QStringLiteral("LineEndsPanel"), Qt::AlignHCenter, this);
  modifiedPanel_ = MakeArea(QStringLiteral("ModifiedPanel"), Qt::AlignHCenter, this);
  NameDocumentArea(positionPanel_, QStringLiteral("Position"));
  NameDocumentArea(encodingPanel_, QStringLiteral("Encoding"));
  NameDocumentArea(lineEndsPanel_, QStringLiteral("Line ends"));
  NameDocumentArea(modifiedPanel_, QStringLiteral("Modified"), QStringLiteral("Not modified"));
  positionPanel_->setText(QStringLiteral("Ln 1, Col 1"));
  encodingPanel_->setText(QStringLiteral("Windows-1252"));
  lineEndsPanel_->setText(QStringLiteral("CR LF"));
  MeasureDocumentAreas();

  dateTimeWidth_ = TextWidthOf(kInitialDateTimeWidthText);
  resourceWidth_ = TextWidthOf(kResourceWidthText);
  capWidth_ = TextWidthOf(kCapText);
  numWidth_ = TextWidthOf(kNumText);
  insWidth_ = TextWidthOf(kInsText);
  LayoutAreas();

  updateTimer_ = new QTimer(this);
  updateTimer_->setObjectName(QStringLiteral("UpdateTimer"));
  updateTimer_->setInterval(1000);
  connect(updateTimer_, &QTimer::timeout, this, &StatusLine::Tick);
  updateTimer_->start();
}

StatusLine::~StatusLine() { updateTimer_->stop(); }

void StatusLine::SetShowDate(bool on) {
  flags_.showDate = on;
  flags_.recomputeWidths = true;
}
// One switch governs three areas. Switched off, the next tick gives them width 0 and leaves their
// texts alone.
void StatusLine::SetShowKeys(bool on) {
  flags_.showKeys = on;
  flags_.recomputeWidths = true;
}
void StatusLine::SetShowTime(bool on) {
  flags_.showTime = on;
  flags_.recomputeWidths = true;
}
void StatusLine::SetShowResources(bool on) {
  flags_.showResources = on;
  flags_.recomputeWidths = true;
}

// Caption returns the leading blank too, so it is not the exact inverse: "a.txt" reads back as "
// a.txt".
void StatusLine::SetCaption(const QString& value) { fileNamePanel_->setText(QLatin1Char(' ') + value); }
QString StatusLine::Caption() const { return fileNamePanel_->text(); }

void StatusLine::SetPositionText(const QString& text) {
  if (positionPanel_->text() == text) return;
  // Digits are alike in width: only a text longer than any before can need more room.
  PaintAfterTheEdit(positionPanel_);
  if (text.size() > longestPosition_) {
    longestPosition_ = text.size();
    ShowInArea(positionPanel_, positionWidth_, text);
  } else {
    positionPanel_->setText(text);
  }
}

// The edit's lines are the change the user waits for; a paint request for
// them is already queued when the listeners that set these areas run. An
// area's updates are held until an event posted now, which comes after
// that request, so the edit is painted and shown without waiting for the
// area, which is painted in the next paint, a fraction of a millisecond
// later. The text itself is set at once.
void StatusLine::PaintAfterTheEdit(QLabel* area) {
  if (!isVisible()) return;
  if (std::find(paintLater_.begin(), paintLater_.end(), area) != paintLater_.end()) return;
  if (paintLater_.empty()) QCoreApplication::postEvent(this, new QEvent(kPaintAreasNow), Qt::LowEventPriority);
  paintLater_.push_back(area);
  area->setUpdatesEnabled(false);
}

bool StatusLine::event(QEvent* e) {
  if (e->type() != kPaintAreasNow) return QFrame::event(e);
  for (QLabel* area : paintLater_) area->setUpdatesEnabled(true);  // which repaints it
  paintLater_.clear();
  return true;
}

QString StatusLine::PositionText() const { return positionPanel_->text(); }

void StatusLine::SetEncodingText(const QString& text) { ShowInArea(encodingPanel_, encodingWidth_, text); }

void StatusLine::SetLineEndsText(const QString& text) { ShowInArea(lineEndsPanel_, lineEndsWidth_, text); }

void StatusLine::SetModified(bool modified) {
  const QString text = modified ? QStringLiteral("Modified") : QString();
  if (modifiedPanel_->text() == text) return;
  PaintAfterTheEdit(modifiedPanel_);
  modifiedPanel_->setText(text);
}

void StatusLine::ShowInArea(QLabel* area, int& width, const QString& text) {
  if (area->text() == text) return;
  area->setText(text);
  const int needed = DocumentAreaWidth(text);
  if (needed <= width) return;
  width = needed;
  LayoutAreas();
}

// A blank's room either side of the text, inside the bevel: the file name
// area, which takes what the others leave, keeps room at the window's
// smallest width.
int StatusLine::DocumentAreaWidth(const QString& text) const {
  return TextWidthOf(QLatin1Char(' ') + text + QLatin1Char(' ')) + 2 * lineWidth();
}

// Room for the widest text each area shows: both encodings, both line-end
// styles; the position grows with the widest one it has shown.
void StatusLine::MeasureDocumentAreas() {
  auto widest = [this](std::initializer_list<QString> texts) {
    int w = 0;
    for (const QString& t : texts) w = std::max(w, DocumentAreaWidth(t));
    return w;
  };
  positionWidth_ = widest({positionPanel_->text()});
  longestPosition_ = positionPanel_->text().size();
  encodingWidth_ = widest({QStringLiteral("Windows-1252"), QStringLiteral("UTF-8"), encodingPanel_->text()});
  lineEndsWidth_ = widest({QStringLiteral("CR LF"), QStringLiteral("LF"), lineEndsPanel_->text()});
  modifiedWidth_ = widest({QStringLiteral("Modified")});
}

void StatusLine::Tick() {
  StatusReadings r;
  r.now = platform_.CurrentDateTime();
  // Formatted from the time already read, so the text and StatusTick's midnight test speak of the
  // same moment.
  r.longTimeText = platform_.LongTimeText(r.now.time());
  r.toggles = platform_.ReadKeyToggles();
  r.freeResources = platform_.FreeResourcesPercent();

  // StatusTick decides and this method applies. It takes flags_ by reference and clears
  // recomputeWidths, so the widths come back filled only on a tick that was asked to measure.
  const StatusUpdate u =
      StatusTick(flags_, r, [this](const QString& s) { return TextWidthOf(s); });

  dateTimePanel_->setText(u.dateTimeText);
  // Empty when the gauge is switched off or the reading lies outside 0..100; the bar then keeps
  // its value and colour.
  if (u.gauge) {
    resourceGauge_->setValue(u.gauge->value);
    ShowGaugeLevel(u.gauge->level);
  }
  // An empty optional and an empty string differ: a key that is off gives an empty string, which
  // blanks its area, while no value at all means ShowKeys is off.
  if (u.numText) numPanel_->setText(*u.numText);
  if (u.insText) insPanel_->setText(*u.insText);
  if (u.capText) capPanel_->setText(*u.capText);
  if (u.dateTimeWidth) dateTimeWidth_ = *u.dateTimeWidth;
  if (u.resourceWidth) resourceWidth_ = *u.resourceWidth;
  if (u.numWidth) numWidth_ = *u.numWidth;
  if (u.insWidth) insWidth_ = *u.insWidth;
  if (u.capWidth) capWidth_ = *u.capWidth;
  LayoutAreas();
}

void StatusLine::changeEvent(QEvent* e) {
  if (e->type() == QEvent::FontChange) {
    flags_.recomputeWidths = true;
    if (positionPanel_) {
      MeasureDocumentAreas();
      LayoutAreas();
    }
  }
  QFrame::changeEvent(e);
}

void StatusLine::resizeEvent(QResizeEvent* e) {
  QFrame::resizeEvent(e);
  LayoutAreas();
}

void StatusLine::LayoutAreas() {
  if (!modifiedPanel_) return;  // a resize during construction
  const QRect inner = contentsRect();
  int right = inner.right() + 1;
  // Right to left: CapPanel stands at the right end.
  const struct {
    QWidget* area;
    int width;
  } fromRight[] = {{capPanel_, capWidth_},           {insPanel_, insWidth_},
                   {numPanel_, numWidth_},           {dateTimePanel_, dateTimeWidth_},
                   {resourcePanel_, resourceWidth_}, {modifiedPanel_, modifiedWidth_},
                   {lineEndsPanel_, lineEndsWidth_}, {encodingPanel_, encodingWidth_},
                   {positionPanel_, positionWidth_}};
  for (const auto& a : fromRight) {
    right -= a.width;
    a.area->setGeometry(right, inner.top(), a.width, inner.height());
  }
  fileNamePanel_->setGeometry(inner.left(), inner.top(), std::max(0, right - inner.left()),
                              inner.height());
  resourceGauge_->setGeometry(resourcePanel_->contentsRect());
}

void StatusLine::ShowGaugeLevel(GaugeLevel level) {
  gaugeLevel_ = level;
  resourceGauge_->SetFillColour(GaugeColour(level));
}

int StatusLine::TextWidthOf(const QString& text) const {
  // Measures in the bar's own font. The advance counts blanks, which matters because the measured
  // texts are padded with them, and kResourceWidthText is nothing else.
  return QFontMetrics(font()).horizontalAdvance(text);
}

}  // namespace tw
