// PageCheckWindow: the window, its list model and its keys.
#include "commands/PageCheckWindow.h"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace tw {

// The rows of one result, read when painted: a big page's many messages
// cost nothing until they show.
class PageCheckModel : public QAbstractTableModel {
 public:
  // The begin and end calls must bracket the swap: they make the view drop its old indexes and ask
  // for the row count again. Changing result_ outside them would leave the view pointing at rows
  // of the earlier result.
  void Reset(std::shared_ptr<const PageCheckResult> result) {
    beginResetModel();
    result_ = std::move(result);
    endResetModel();
  }

  int rowCount(const QModelIndex& parent) const override {
    // The table is flat, so a valid parent has no children. Before the first Reset there is no
    // result, and the list is simply empty.
    return parent.isValid() || !result_ ? 0 : static_cast<int>(result_->rows.size());
  }
  int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : 4; }

  QVariant data(const QModelIndex& index, int role) const override {
    // The row is checked against the present result before it is used as an index into the vector,
    // so a row number beyond the end gives an empty value.
    if (!index.isValid() || !result_ || index.row() >= rowCount({})) return {};
    const PageCheckRow& row = result_->rows[static_cast<std::size_t>(index.row())];
    if (role == Qt::DisplayRole) return Cell(row, index.column());
    // A screen reader reads a row whole, as a sighted user reads it.
    if (role == Qt::AccessibleTextRole)
      return index.column() == 0 ? RowText(row) : Cell(row, index.column());
    // An empty value for the remaining roles leaves fonts, colours and alignment to the view's
    // defaults.
    return {};
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    // These heads must stay in step with the cases in Cell and with the 4 in columnCount: a new
    // column needs a change in all three.
    static const char* const kHeads[] = {"Line", "Column", "Kind", "Message"};
    return section >= 0 && section < 4 ? QString::fromLatin1(kHeads[section]) : QVariant();
  }

  static QString Cell(const PageCheckRow& row, int column) {
    switch (column) {
      case 0: return QString::number(row.line);
      case 1: return QString::number(row.column);
      case 2: return QString::fromLatin1(PageCheckKindName(row.kind));
      default: return QString::fromStdString(row.message);
    }
  }
  static QString RowText(const PageCheckRow& row) {
    return QStringLiteral("Line %1, column %2, %3: %4")
        .arg(row.line)
        .arg(row.column)
        .arg(QString::fromLatin1(PageCheckKindName(row.kind)), QString::fromStdString(row.message));
  }

 private:
  // Null until the first Reset. The result is const and shared with PageCheckCommands, so the rows
  // stay alive while either side holds them.
  std::shared_ptr<const PageCheckResult> result_;
};

PageCheckWindow::PageCheckWindow(const FormContext& ctx, const PageCheckOptions& options, Hooks hooks,
                                 QWidget* parent)
    : DialogForm(QStringLiteral("CheckPageWindow"), QStringLiteral("Page Check"), ctx, parent),
      hooks_(std::move(hooks)),
      model_(std::make_unique<PageCheckModel>()) {
  auto* layout = new QVBoxLayout(this);
  summary_ = Named<QLabel>(this, "CheckPageSummary");
  notes_ = Named<QLabel>(this, "CheckPageNotes");
  notes_->setWordWrap(true);
  list_ = Named<QTreeView>(this, "CheckPageList");
  // The view does not take ownership of the model; model_ keeps it.
  list_->setModel(model_.get());
  list_->setRootIsDecorated(false);
  list_->setUniformRowHeights(true);  // a big page's many rows lay out at once
  list_->setAllColumnsShowFocus(true);
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->header()->setStretchLastSection(true);
  list_->setMinimumSize(560, 240);
  SpeakAs(list_, QStringLiteral("Messages"));
  list_->installEventFilter(this);
  connect(list_, &QAbstractItemView::doubleClicked, this, [this] { GoToCurrentRow(); });

  showWarnings_ = Named<QCheckBox>(this, "CheckPageWarnings", QStringLiteral("Show &warnings"));
  // Both boxes get their starting state before toggled is wired below. Wired earlier, setChecked
  // could call optionsChanged while PageCheckCommands::Window is still constructing this object,
  // and the check it starts would ask for the window again before window_ is set.
  showWarnings_->setChecked(options.warningsShown);
  accessibility_ = Named<QCheckBox>(this, "CheckPageAccessibility", QStringLiteral("&Accessibility checks"));
  accessibility_->setChecked(options.accessibilityChecks);
  checkAgain_ = Named<QPushButton>(this, "CheckPageAgain", QStringLiteral("&Check Again"));
  close_ = Named<QPushButton>(this, "CheckPageClose", QStringLiteral("&Close"));

  layout->addWidget(summary_);
  layout->addWidget(notes_);
  layout->addWidget(list_, 1);
  auto* row = new QHBoxLayout;
  row->addWidget(showWarnings_);
  row->addWidget(accessibility_);
  row->addStretch(1);
  row->addWidget(checkAgain_);
  row->addWidget(close_);
  layout->addLayout(row);
  ChainTabs({list_, showWarnings_, accessibility_, checkAgain_, close_});

  for (QCheckBox* box : {showWarnings_, accessibility_})
    Wire(box, &QCheckBox::toggled, [this] {
      // Both settings are sent whichever box changed, since the hook replaces its whole copy of
      // the options and then checks again.
      if (hooks_.optionsChanged) hooks_.optionsChanged(Options());
    });
  Wire(checkAgain_, [this] {
    if (hooks_.checkAgain) hooks_.checkAgain();
  });
  // Close only hides the window: the list, the summary and the options are still there when it is
  // opened again.
  connect(close_, &QAbstractButton::clicked, this, &QWidget::hide);
}

// Defined here, where PageCheckModel is a complete type; the header only declares it, and
// unique_ptr needs the full class to delete it.
PageCheckWindow::~PageCheckWindow() = default;

void PageCheckWindow::Open() {
  ShowModeless();
  list_->setFocus(Qt::OtherFocusReason);
}

// Only the label changes. shownSummary_ keeps the finished summary, which ShowPreviousSummary puts
// back if the check fails.
void PageCheckWindow::ShowChecking() { summary_->setText(QStringLiteral("Checking...")); }

// The result must not be null, as it is read at once.
void PageCheckWindow::ShowResult(std::shared_ptr<const PageCheckResult> result) {
  shownSummary_ = QString::fromStdString(result->summary);
  QStringList notes;
  for (const std::string& note : result->notes) notes << QString::fromStdString(note);
  notes_->setText(notes.join(QLatin1Char(' ')));
  // Asked before the next line moves result away; afterwards the pointer is empty and must not be
  // read.
  const bool any = !result->rows.empty();
  model_->Reset(std::move(result));
  summary_->setText(shownSummary_);
  // The model reset clears the current row, so it is set again here, after Reset. With no messages
  // there is no row to choose.
  if (any) list_->setCurrentIndex(model_->index(0, 0));
  // Line, Column and Kind are fitted to their contents; Message, the last column, takes the
  // remaining width through the stretch set in the constructor.
  for (int c = 0; c < 3; ++c) list_->resizeColumnToContents(c);
}

void PageCheckWindow::ShowPreviousSummary() { summary_->setText(shownSummary_); }

void PageCheckWindow::MarkOutOfDate() {
  // An empty summary means there is nothing to mark. Otherwise the text is built from
  // shownSummary_ and not from the label, so a second call does not add the remark twice.
  if (shownSummary_.isEmpty()) return;
  summary_->setText(shownSummary_ + QStringLiteral(" (out of date: the page has changed since this check)"));
}

PageCheckOptions PageCheckWindow::Options() const {
  // The values are given by position, so their order must match the order of the fields in
  // PageCheckOptions.
  return {showWarnings_->isChecked(), accessibility_->isChecked()};
}

QString PageCheckWindow::SummaryText() const { return summary_->text(); }

void PageCheckWindow::GoToCurrentRow() {
  const QModelIndex current = list_->currentIndex();
  // An empty list has no current index, and Enter or a double-click then does nothing.
  if (current.isValid() && hooks_.goToRow) hooks_.goToRow(current.row());
}

bool PageCheckWindow::eventFilter(QObject* watched, QEvent* e) {
  if (watched == list_ && e->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(e);
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::NoModifier) {
      RunFormCommand(this, Context().platform, [this] { GoToCurrentRow(); }, FocusAfterCommand::AsLeft);
      // Returning true ends the key here, so the tree view does not handle Enter as well.
      return true;
    }
  }
  return DialogForm::eventFilter(watched, e);
}

}  // namespace tw
