// PageCheckWindow: the "Page Check" window (object name CheckPageWindow):
// the summary line, the list of the checker's messages and the options.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "document/PageCheck.h"
#include "ui/DialogForm.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTreeView;

namespace tw {

class PageCheckModel;

class PageCheckWindow : public DialogForm {
  Q_OBJECT
 public:
  struct Hooks {
    std::function<void(int row)> goToRow;                        // Enter or a double-click on a row
    std::function<void()> checkAgain;                            // Check Again
    std::function<void(const PageCheckOptions&)> optionsChanged;  // a check box changed
  };

  PageCheckWindow(const FormContext& ctx, const PageCheckOptions& options, Hooks hooks, QWidget* parent = nullptr);
  ~PageCheckWindow() override;

  // Comes to the front with the list holding the keyboard.
  void Open();
  // The summary line says so while a check goes on.
  void ShowChecking();
  // The rows of `result`, the first current; the summary and the notes.
  void ShowResult(std::shared_ptr<const PageCheckResult> result);
  // The summary line as it was before ShowChecking, after a failed check.
  void ShowPreviousSummary();
  // The text has changed since the check the list shows.
  void MarkOutOfDate();

  PageCheckOptions Options() const;
  QString SummaryText() const;
  QTreeView* List() const { return list_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void GoToCurrentRow();

  Hooks hooks_;
  QLabel* summary_;
  QLabel* notes_;
  QTreeView* list_;
  std::unique_ptr<PageCheckModel> model_;
  QCheckBox* showWarnings_;
  QCheckBox* accessibility_;
  QPushButton* checkAgain_;
  QPushButton* close_;
  QString shownSummary_;  // of the result the list holds
};

}  // namespace tw
