// FileDialogFilters: the file dialogs' filters matched as their users mean
// them, and the default extension added only to a name no file has.
#pragma once

#include <QFileDialog>
#include <QString>
#include <QStringList>

namespace tw {

// The wildcards a filter's patterns ("*.htm;*.txt" or "*.htm *.txt") match
// with. "*.*" matches every name, one without a dot included; a three-letter
// extension also matches the four-letter ones that begin with it ("*.htm"
// lists "index.html", "*.mid" lists "song.midi"), as the short names the
// filters were written for did.
QStringList MatchingWildcards(const QString& patterns);

// The patterns a Qt name filter label shows: "html files (*.htm)" -> "*.htm".
QString PatternsOfLabel(const QString& label);

// A non-native file dialog whose name filters match by MatchingWildcards,
// whichever is selected, and which adds its default extension to a typed
// name without one only when no file of exactly the typed name exists.
class MeantFileDialog : public QFileDialog {
 public:
  explicit MeantFileDialog(QWidget* parent);
  // Qt's own default suffix stays empty; this one is added as said above.
  void SetDefaultExtension(const QString& extension) { extension_ = extension; }
  // Filters in Qt's "name (patterns)" form; the first is selected.
  void SetFilters(const QStringList& labels);

 protected:
  void accept() override;

 private:
  void MatchSelectedFilter();

  QString extension_;
};

}  // namespace tw
