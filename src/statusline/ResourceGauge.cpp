// ResourceGauge: the flat painting of the free-resources gauge.
#include "statusline/ResourceGauge.h"

#include <QPainter>
#include <QStyle>

namespace tw {

ResourceGauge::ResourceGauge(QWidget* parent) : QProgressBar(parent) {
  // A bare percentage says nothing of what it measures.
  setAccessibleName(QStringLiteral("Free resources"));
}

void ResourceGauge::SetFillColour(const QColor& colour) {
  if (colour == fill_) return;
  fill_ = colour;
  update();
}

void ResourceGauge::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRect r = rect();
  p.fillRect(r, palette().color(QPalette::Window));
  // The filled part is cut down to whole pixels, as style sheets cut it.
  const qint64 span = qint64(maximum()) - minimum();
  const double ratio = span == 0 ? 0.5 : static_cast<double>(qint64(value()) - minimum()) / static_cast<double>(span);
  const int filled = static_cast<int>(r.width() * ratio);
  if (filled > 0) p.fillRect(QRect(r.x(), r.y(), filled, r.height()), fill_);
  if (!isTextVisible()) return;
  const QString label = text();
  if (label.isEmpty()) return;
  const QRect box = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, fontMetrics().size(0, label), r);
  p.setPen(palette().color(QPalette::Text));
  p.drawText(box, static_cast<int>(alignment()) | Qt::TextSingleLine, label);
}

}  // namespace tw
