// MainWindow: builds the main window and holds its edit and view commands.
#include "app/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QResizeEvent>
#include <QShowEvent>
#include <QVBoxLayout>
#include <memory>
#include <type_traits>

#include "app/CustomiseCommands.h"
#include "app/EditCommands.h"
#include "app/EncodingCommands.h"
#include "app/MenuMap.h"
#include "app/ProgramEnd.h"
#include "commands/AudioPanel.h"
#include "commands/ColumnsPanel.h"
#include "commands/ListPanel.h"
#include "commands/QuickTimePanel.h"
#include "commands/SpacerPanel.h"
#include "commands/TemplateCommands.h"
#include "commands/VideoPanel.h"
#include "document/DocumentCommands.h"
#include "editor/CommandError.h"
#include "platform/RunCommand.h"
#include "statusline/StatusLine.h"
#include "ui/FormKit.h"
#include "ui/LowerCaseEdit.h"
#include "ui/MemoView.h"

namespace tw {

namespace {

constexpr int kLeft = 231;
constexpr int kTop = 163;
constexpr int kOuterWidth = 542;
constexpr int kOuterHeight = 429;
constexpr int kMinOuterWidth = 500;

}  // namespace

MainWindow::MainWindow(Platform& platform, QWidget* parent)
    : QMainWindow(parent), platform_(platform), panelStack_(this) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Tagwright"));
  // The window font is 13-pixel "System"; Linux has no such face, so it
  // stands in as the Arial twin, which also keeps all ten menus on the bar.
  QFont::insertSubstitution(QStringLiteral("System"), QStringLiteral("Liberation Sans"));
  QFont system(QStringLiteral("System"));
  system.setPixelSize(13);
  setFont(system);
  CreateEditor();
  CreateHiddenControls();
  FillTemplateMemos(memos_);
  CreateMenus();
  CreateMenuCommands(FontChoice{system, palette().color(QPalette::WindowText)});
  document_ = std::make_unique<DocumentCommands>(
      editor_, platform_,
      [this](const QString& caption) {
        status_->SetCaption(caption);
        // A screen reader names the editor after the document, as the status line does.
        editorView_->setAccessibleName(caption.trimmed());
      },
      [this](bool on) { Item(QStringLiteral("Save1"))->setEnabled(on); });
  move(kLeft, kTop);
  resize(kOuterWidth, kOuterHeight);
}

MainWindow::~MainWindow() {
  // The dialogs are windows of their own, owned by the Program, which ends
  // them before this window. The view, the panels and the status line are
  // children of the client area and refer to the buffers and the document
  // state, which are members and so would die before QWidget's destructor
  // reached the children: the client area goes first.
  delete centralWidget();
}

void MainWindow::CreateEditor() {
  auto* central = new QWidget(this);
  central->setObjectName(QStringLiteral("ClientArea"));
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  editor_.SetLineWrap(true);
  QFont arial(QStringLiteral("Arial"));
  arial.setPixelSize(16);
  editorView_ = new MemoView(editor_, platform_, arial, central);
  editorView_->setObjectName(QStringLiteral("Memo1"));
  editorView_->setFrameShape(QFrame::NoFrame);
  editorView_->SetTextColour(Qt::white);
  editorView_->SetBackgroundColour(QColor(0, 128, 0));
  // A refusal at the capacity, whichever command or key asked, shows the error
  // box once, after the event that asked has run: never in the middle of an
  // edit, and one box for a burst of refused keys.
  editor_.onRefused = [this, pending = std::make_shared<bool>(false)] {
    if (*pending) return;
    *pending = true;
    QMetaObject::invokeMethod(
        this,
        [this, pending] {
          *pending = false;
          platform_.ShowMessage(ErrorBox(QString::fromLatin1(kCapacityRefusal)));
        },
        Qt::QueuedConnection);
  };
  layout->addWidget(editorView_, 1);

  status_ = new StatusLine(platform_, central);
  status_->setObjectName(QStringLiteral("status"));
  QFont statusFont(QStringLiteral("Arial"));
  statusFont.setPixelSize(11);
  status_->setFont(statusFont);
  status_->setToolTipDuration(-1);
  status_->SetCaption(QStringLiteral(" new file"));
  editorView_->setAccessibleName(QStringLiteral("new file"));
  layout->addWidget(status_);
  setCentralWidget(central);
  setFocusProxy(editorView_);

}

void MainWindow::CreateHiddenControls() {
  QWidget* client = centralWidget();
  lowerCaseField_ = BuiltOnUse<LowerCaseEdit>([this, client] {
    auto* field = new LowerCaseEdit(client);
    field->setObjectName(QStringLiteral("Edit11"));
    field->setGeometry(384, 312, 121, 24);
    field->setText(QStringLiteral("edit11"));
    field->hide();
    field->stackUnder(editorView_);  // it lies under the editor
    return field;
  });
  CreatePanels();
}

void MainWindow::CreateMenus() {
  menuBar()->setObjectName(QStringLiteral("MainMenu1"));
  for (const MenuEntry& e : MainMenuMap()) {
    const QString name = QString::fromLatin1(e.name);
    const QString caption = QString::fromLatin1(e.caption);
    QMenu* parent = e.parent ? menus_.value(QString::fromLatin1(e.parent)) : nullptr;
    switch (e.kind) {
      case MenuKind::Menu:
      case MenuKind::Submenu: {
        QMenu* m = parent ? parent->addMenu(caption) : menuBar()->addMenu(caption);
        m->setObjectName(name);
        m->menuAction()->setObjectName(name);
        menus_.insert(name, m);
        items_.insert(name, m->menuAction());
        break;
      }
      case MenuKind::Separator: {
        QAction* a = parent->addSeparator();
        a->setObjectName(name);
        items_.insert(name, a);
        break;
      }
      case MenuKind::Item: {
        auto* a = new QAction(caption, this);
        a->setObjectName(name);
        a->setEnabled(e.enabled);
        a->setCheckable(e.checked);
        a->setChecked(e.checked);
        if (e.shortcut) a->setShortcut(QKeySequence(QString::fromLatin1(e.shortcut)));
        parent->addAction(a);
        items_.insert(name, a);
        break;
      }
    }
  }
}

QGroupBox* MainWindow::Panel(const QString& name) const {
  // Made from the bottom of the stack up, as start-up once made them.
  for (QGroupBox* box : std::initializer_list<QGroupBox*>{panels_.list, panels_.video, panels_.columns,
                                                          panels_.spacer, panels_.audio, panels_.quickTime})
    if (box->objectName() == name) return box;
  return nullptr;
}

void MainWindow::CreateMenuCommands(const FontChoice& startFont) {
  edit_ = std::make_unique<EditCommands>(editor_, platform_, Item(QStringLiteral("Undo1")));
  customise_ = std::make_unique<CustomiseCommands>(editor_, *editorView_, platform_,
                                                   Item(QStringLiteral("WordWrap1")), startFont);
  encoding_ = std::make_unique<EncodingCommands>(editor_, Item(QStringLiteral("Windows12521")),
                                                 Item(QStringLiteral("UTF81")), this);
}

QAction* MainWindow::Item(const QString& name) const { return items_.value(name); }

void MainWindow::Bind(const CommandBinding& binding) {
  const QString name = QString::fromLatin1(binding.item.data(), static_cast<qsizetype>(binding.item.size()));
  QAction* a = Item(name);
  // A misspelt name would leave an item that does nothing, in every build.
  if (!a) qFatal("No menu item \"%s\" to bind", qPrintable(name));
  // Run for the editor: BackToForm hands it the keyboard again.
  ConnectCommand(editorView_, platform_, a, &QAction::triggered, binding.handler, binding.after);
}

void MainWindow::BindKey(const QString& name, const QKeySequence& keys, const std::function<void()>& handler) {
  auto* a = new QAction(this);
  a->setObjectName(name);
  a->setShortcut(keys);
  addAction(a);
  ConnectCommand(this, platform_, a, &QAction::triggered, handler, FocusAfterCommand::AsLeft);
}

void MainWindow::RunCommand(const std::function<void()>& command) { tw::RunCommand(platform_, command); }

FormContext MainWindow::Context() {
  return FormContext{editor_, memos_.scratch, platform_, this, [this] { FocusEditor(); }, panelValues_,
                    [this](const QString& filter) { return document_->RunOpenDialog(filter); }};
}

void MainWindow::FocusEditor() {
  raise();
  activateWindow();
  editorView_->setFocus(Qt::OtherFocusReason);
}

// ------------------------------------------------------- snippet panels

void MainWindow::CreatePanels() {
  // Each is made when first needed, at its rank in the stack, from the
  // bottom to the top, above the editor; the commands show them without
  // raising, so the order holds whatever is open.
  auto onFirstUse = [this](auto& panel, std::size_t rank, auto make) {
    using Kind = std::remove_pointer_t<decltype(panel.IfBuilt())>;
    panel = BuiltOnUse<Kind>([this, rank, make] {
      Kind* made = make(Context(), centralWidget());
      panelStack_.Place(made, rank);
      return made;
    });
  };
  onFirstUse(panels_.list, 0, [](const FormContext& c, QWidget* p) { return new ListPanel(c, p); });
  onFirstUse(panels_.video, 1, [](const FormContext& c, QWidget* p) { return new VideoPanel(c, p); });
  onFirstUse(panels_.columns, 2, [](const FormContext& c, QWidget* p) { return new ColumnsPanel(c, p); });
  onFirstUse(panels_.spacer, 3, [](const FormContext& c, QWidget* p) { return new SpacerPanel(c, p); });
  onFirstUse(panels_.audio, 4, [](const FormContext& c, QWidget* p) { return new AudioPanel(c, p); });
  onFirstUse(panels_.quickTime, 5, [](const FormContext& c, QWidget* p) { return new QuickTimePanel(c, p); });
}

// ------------------------------------------------------- window events

void MainWindow::KeepMinimumWidth() {
  const int frameExtra = frameGeometry().width() - width();
  setMinimumWidth(kMinOuterWidth - frameExtra);
  if (frameGeometry().width() < kMinOuterWidth) resize(kMinOuterWidth - frameExtra, height());
}

void MainWindow::showEvent(QShowEvent* e) {
  QMainWindow::showEvent(e);
  if (e->spontaneous()) return;
  if (!shownOnce_) {
    shownOnce_ = true;
    // The stated size is the outer one; take the frame off once it is known.
    const QSize frame = frameGeometry().size() - size();
    if (!frame.isEmpty()) resize(kOuterWidth - frame.width(), kOuterHeight - frame.height());
  }
  editorView_->setFocus();
}

// Closing the main window ends the program, whatever dialogs are open;
// nothing is asked.
void MainWindow::closeEvent(QCloseEvent* e) {
  QMainWindow::closeEvent(e);
  // A session that ends closes the windows too; that end is not the user's.
  if (normalEnd_ && !qApp->isSavingSession()) normalEnd_();
  tw::EndProgram();
}

void MainWindow::EndProgram() {
  if (normalEnd_) normalEnd_();
  tw::EndProgram();
}

void MainWindow::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  KeepMinimumWidth();
}

}  // namespace tw
