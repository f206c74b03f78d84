// FileDialogFilters: wildcards as meant and the default extension rule.
#include "ui/FileDialogFilters.h"

#include <QFileInfo>
#include <QFileSystemModel>
#include <QRegularExpression>

namespace tw {

QStringList MatchingWildcards(const QString& patterns) {
  static const QRegularExpression separators(QStringLiteral("[;\\s]+"));
  static const QRegularExpression threeLetterExtension(QStringLiteral("^\\*\\.[^.*?\\[\\]]{3}$"));
  QStringList out;
  for (const QString& p : patterns.split(separators, Qt::SkipEmptyParts)) {
    if (p == QStringLiteral("*.*")) {
      out << QStringLiteral("*");
      continue;
    }
    out << p;
    if (threeLetterExtension.match(p).hasMatch()) out << p + QLatin1Char('?');
  }
  return out;
}

QString PatternsOfLabel(const QString& label) {
  const qsizetype open = label.lastIndexOf(QLatin1Char('('));
  const qsizetype close = label.lastIndexOf(QLatin1Char(')'));
  if (open < 0 || close < open) return label;
  return label.mid(open + 1, close - open - 1);
}

MeantFileDialog::MeantFileDialog(QWidget* parent) : QFileDialog(parent) {
  setOption(QFileDialog::DontUseNativeDialog, true);
  // Qt sets the model's wildcards from the label when a filter is chosen;
  // ours replace them right after (the combo box tells Qt first).
  connect(this, &QFileDialog::filterSelected, this, [this] { MatchSelectedFilter(); });
}

void MeantFileDialog::SetFilters(const QStringList& labels) {
  setNameFilters(labels);
  MatchSelectedFilter();
}

void MeantFileDialog::MatchSelectedFilter() {
  auto* model = findChild<QFileSystemModel*>();
  if (!model) return;
  model->setNameFilters(MatchingWildcards(PatternsOfLabel(selectedNameFilter())));
}

void MeantFileDialog::accept() {
  // With no default suffix, the selection is the name exactly as typed.
  setDefaultSuffix(QString());
  const QStringList typed = selectedFiles();
  const bool exists = !typed.isEmpty() && QFileInfo::exists(typed.front());
  if (!exists) setDefaultSuffix(extension_);
  QFileDialog::accept();
}

}  // namespace tw
