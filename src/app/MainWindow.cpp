// MainWindow: builds the main window and holds its edit and view commands.
#include "app/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QResizeEvent>
#include <QShowEvent>
#include <QVBoxLayout>

#include "app/MenuMap.h"
#include "commands/AudioPanel.h"
#include "commands/ColumnsPanel.h"
#include "commands/InputCommands.h"
#include "commands/ListPanel.h"
#include "commands/MediaCommands.h"
#include "commands/QuickTimePanel.h"
#include "commands/SpacerPanel.h"
#include "commands/TagCommands.h"
#include "commands/TemplateCommands.h"
#include "commands/VideoPanel.h"
#include "document/DocumentCommands.h"
#include "platform/RunCommand.h"
#include "statusline/StatusLine.h"
#include "ui/LowerCaseEdit.h"
#include "ui/MemoView.h"

namespace tw {

namespace {

constexpr int kLeft = 231;
constexpr int kTop = 163;
constexpr int kOuterWidth = 542;
constexpr int kOuterHeight = 429;
constexpr int kMinOuterWidth = 500;

// Hidden memos and the text each starts with; the template memos are
// filled by the commands that own them.
constexpr std::pair<int, const char*> kHiddenMemos[] = {
    {2, "Memo2"}, {3, "Memo3"}, {4, "Memo4"}, {5, ""},  {6, ""},
    {7, ""},      {9, ""},      {10, ""},     {12, ""}, {13, ""},
};

}  // namespace

MainWindow::MainWindow(Platform& platform, QWidget* parent) : QMainWindow(parent), platform_(platform) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Tagwright"));
  // The window font is 13-pixel "System"; Linux has no such face, so it
  // stands in as the Arial twin, which also keeps all ten menus on the bar.
  QFont::insertSubstitution(QStringLiteral("System"), QStringLiteral("Liberation Sans"));
  QFont system(QStringLiteral("System"));
  system.setPixelSize(13);
  setFont(system);
  fontDialog1_ = FontChoice{system, palette().color(QPalette::WindowText)};
  CreateEditor();
  CreateHiddenControls();
  FillTemplateMemos([this](int n) -> EditBuffer& { return Memo(n); });
  CreateMenus();
  document_ = std::make_unique<DocumentCommands>(
      memo1_, platform_, [this](const QString& caption) { status_->SetCaption(caption); },
      [this](bool on) { Item(QStringLiteral("Save1"))->setEnabled(on); });
  ConnectCommands();
  move(kLeft, kTop);
  resize(kOuterWidth, kOuterHeight);
}

MainWindow::~MainWindow() {
  // The dialogs and the editor's view refer to the memos, which are members
  // and so die before the children would: take the children first.
  for (QDialog* d : findChildren<QDialog*>(QString(), Qt::FindDirectChildrenOnly)) delete d;
  delete centralWidget();
}

void MainWindow::CreateEditor() {
  auto* central = new QWidget(this);
  central->setObjectName(QStringLiteral("ClientArea"));
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  memo1_.SetLineWrap(true);
  QFont arial(QStringLiteral("Arial"));
  arial.setPixelSize(16);
  memo1View_ = new MemoView(memo1_, platform_.SystemClipboard(), arial, central);
  memo1View_->setObjectName(QStringLiteral("Memo1"));
  memo1View_->setFrameShape(QFrame::NoFrame);
  memo1View_->SetTextColour(Qt::white);
  memo1View_->SetBackgroundColour(QColor(0, 128, 0));
  // Every refusal at the capacity beeps once, whichever command or key asked.
  memo1_.onRefused = [this] { platform_.Beep(); };
  layout->addWidget(memo1View_, 1);

  status_ = new StatusLine(platform_, central);
  status_->setObjectName(QStringLiteral("status"));
  QFont statusFont(QStringLiteral("Arial"));
  statusFont.setPixelSize(11);
  status_->setFont(statusFont);
  status_->setToolTipDuration(-1);
  status_->SetCaption(QStringLiteral(" new file"));
  layout->addWidget(status_);
  setCentralWidget(central);
  setFocusProxy(memo1View_);

  memo1_.AddListener([this](const BufferEvent& e) {
    if (e.textChanged) Memo1Change();
  });
}

void MainWindow::CreateHiddenControls() {
  for (auto [n, text] : kHiddenMemos) memos_[n] = std::make_unique<EditBuffer>(text);

  QWidget* client = centralWidget();
  edit11_ = new LowerCaseEdit(client);
  edit11_->setObjectName(QStringLiteral("Edit11"));
  edit11_->setGeometry(384, 312, 121, 24);
  edit11_->setText(QStringLiteral("edit11"));
  edit11_->hide();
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
        parent->addAction(a);
        items_.insert(name, a);
        break;
      }
    }
  }
}

void MainWindow::ConnectCommands() {
  for (const TagCommand& row : TagCommandTable()) {
    Connect(QString::fromLatin1(row.item.data(), static_cast<qsizetype>(row.item.size())),
            [this, &row] { RunTagCommand(row, Context().Transfer()); });
  }
  Connect(QStringLiteral("FontFace1"), [this] { FontFace1Click(fontDialog1_, platform_, Context().Transfer()); });
  Connect(QStringLiteral("Image1"), [this] { Image1Click(*document_, *edit11_, Context().Transfer()); });
  Connect(QStringLiteral("Cut1"), [this] { Cut1Click(); });
  Connect(QStringLiteral("Copy1"), [this] { Copy1Click(); });
  Connect(QStringLiteral("Paste1"), [this] { Paste1Click(); });
  Connect(QStringLiteral("Delete1"), [this] { Delete1Click(); });
  Connect(QStringLiteral("Undo1"), [this] { Undo1Click(); });
  Connect(QStringLiteral("WordWrap1"), [this] { WordWrap1Click(); });
  Connect(QStringLiteral("Font1"), [this] { Font1Click(); });
  Connect(QStringLiteral("PaddockColour1"), [this] { PaddockColour1Click(); });
  Connect(QStringLiteral("Open1"), [this] { document_->Open1Click(); });
  Connect(QStringLiteral("Save1"), [this] { document_->Save1Click(); });
  Connect(QStringLiteral("Saveas1"), [this] { document_->Saveas1Click(); });
  // Ends at once: nothing is asked and nothing saved.
  Connect(QStringLiteral("Exit1"), [] { QApplication::quit(); });
  ConnectPanelCommands();
}

EditBuffer& MainWindow::Memo(int n) { return *memos_.at(n); }

QGroupBox* MainWindow::Panel(const QString& name) const { return panels_.value(name); }

QAction* MainWindow::Item(const QString& name) const { return items_.value(name); }

void MainWindow::Connect(const QString& item, std::function<void()> handler, KeyboardAfter after) {
  QAction* a = Item(item);
  Q_ASSERT(a);
  connect(a, &QAction::triggered, this, [this, after, h = std::move(handler)] {
    RunCommand(h);
    // A modal box or dialog the command ran leaves no window active when it
    // closes (no window manager does it for us, at least); take it back.
    const bool noneActive = !QApplication::activeWindow();
    if (noneActive) activateWindow();
    if (after == KeyboardAfter::Editor && (noneActive || isActiveWindow())) memo1View_->setFocus();
  });
}

void MainWindow::RunCommand(const std::function<void()>& command) { tw::RunCommand(platform_, command); }

AppContext MainWindow::Context() {
  return AppContext{memo1_, Memo(2), platform_, this, [this] { FocusEditor(); }, panelValues_,
                    [this](const QString& filter) { return document_->RunOpenDialog(filter); }};
}

void MainWindow::FocusEditor() {
  raise();
  activateWindow();
  memo1View_->setFocus(Qt::OtherFocusReason);
}

// ------------------------------------------------------- snippet panels

void MainWindow::CreatePanels() {
  const PanelContext ctx = Context();
  QWidget* client = centralWidget();
  // Created from the bottom of the stack to its top, above the editor; the
  // commands show them without raising, so the order holds whatever is open.
  groupBox1_ = new ListPanel(ctx, client);
  groupBox3_ = new VideoPanel(ctx, client);
  groupBox4_ = new ColumnsPanel(ctx, client);
  groupBox7_ = new SpacerPanel(ctx, client);
  groupBox2_ = new AudioPanel(ctx, client);
  groupBox5_ = new QuickTimePanel(ctx, client);
  for (QGroupBox* box : std::initializer_list<QGroupBox*>{groupBox1_, groupBox3_, groupBox4_,
                                                          groupBox7_, groupBox2_, groupBox5_})
    panels_.insert(box->objectName(), box);
}

void MainWindow::ConnectPanelCommands() {
  Connect(QStringLiteral("Unordered1"), [this] { groupBox1_->Unordered1Click(); }, KeyboardAfter::Command);
  Connect(QStringLiteral("Ordered1"), [this] { groupBox1_->Ordered1Click(); }, KeyboardAfter::Command);
  Connect(QStringLiteral("Directory1"), [this] { groupBox1_->Directory1Click(); }, KeyboardAfter::Command);
  Connect(QStringLiteral("Menu1"), [this] { groupBox1_->Menu1Click(); }, KeyboardAfter::Command);
  Connect(QStringLiteral("Embedded1"), [this] { groupBox2_->Embedded1Click(); }, KeyboardAfter::Command);
  Connect(QStringLiteral("Video1"), [this] { groupBox3_->Video1Click(); }, KeyboardAfter::Command);
  Connect(QStringLiteral("QuickTime1"), [this] { groupBox5_->QuickTime1Click(); }, KeyboardAfter::Command);
  Connect(QStringLiteral("MultipleColumns1"), [this] { groupBox4_->MultipleColumns1Click(); }, KeyboardAfter::Command);
  Connect(QStringLiteral("Spacer1"), [this] { groupBox7_->Spacer1Click(); }, KeyboardAfter::Command);
  Connect(QStringLiteral("BackgroundIE1"), [this] {
    BackgroundIE1Click(Context().Transfer(),
                       [this](const QString& filter) { return document_->RunOpenDialog2(filter); },
                       *edit11_);
  });
  Connect(QStringLiteral("VRML1"), [this] { VRML1Click(Context().Transfer()); });
}

// ------------------------------------------------------- edit and view

void MainWindow::Cut1Click() { memo1_.CutSelection(platform_.SystemClipboard()); }

void MainWindow::Copy1Click() { memo1_.CopySelection(platform_.SystemClipboard()); }

void MainWindow::Paste1Click() { memo1_.PasteClipboard(platform_.SystemClipboard()); }

void MainWindow::Delete1Click() {
  memo1_.CutSelection(platform_.SystemClipboard());
  platform_.SystemClipboard().Clear();
}

void MainWindow::Undo1Click() { memo1_.UndoLast(); }

void MainWindow::WordWrap1Click() {
  QAction* item = Item(QStringLiteral("WordWrap1"));
  // The item toggles its check mark itself when triggered; the buffer follows it.
  memo1_.SetLineWrap(item->isChecked());
}

void MainWindow::Font1Click() {
  auto chosen = platform_.ChooseFont(fontDialog1_);
  if (!chosen) return;
  fontDialog1_ = *chosen;
  memo1_.SelectAllText();
  memo1View_->SetEditorFont(chosen->font);
  memo1View_->SetTextColour(chosen->colour);
}

void MainWindow::PaddockColour1Click() {
  auto chosen = platform_.ChooseColour(colorDialog1_);
  if (!chosen) return;
  colorDialog1_ = *chosen;
  memo1View_->SetBackgroundColour(*chosen);
}

void MainWindow::Memo1Change() { Item(QStringLiteral("Undo1"))->setEnabled(memo1_.CanUndo()); }

// ------------------------------------------------------- window events

void MainWindow::FormShow() { memo1_.SetModifiedFlag(false); }

void MainWindow::FormResize() {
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
  FormShow();
  memo1View_->setFocus();
}

// Closing the main window ends the program, whatever dialogs are open;
// nothing is asked.
void MainWindow::closeEvent(QCloseEvent* e) {
  QMainWindow::closeEvent(e);
  QCoreApplication::quit();
}

void MainWindow::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  FormResize();
}

}  // namespace tw
