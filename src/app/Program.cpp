// Program: start-up order.
#include "app/Program.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QKeySequence>
#include <QShortcut>
#include <QTimer>

#include "app/DocumentRecovery.h"
#include "app/MainWindow.h"
#include "app/MenuMap.h"
#include "commands/TemplateCommands.h"
#include "dialogs/AboutBox.h"
#include "dialogs/AdvancedImage.h"
#include "dialogs/BodyProperties.h"
#include "dialogs/ColourDialog.h"
#include "dialogs/FormProperties.h"
#include "dialogs/FrameBuilder.h"
#include "dialogs/PositionPrompts.h"
#include "dialogs/RuleOptions.h"
#include "dialogs/SearchDialogs.h"
#include "dialogs/SymbolPalette.h"
#include "dialogs/TableDialog.h"
#include "document/DocumentCommands.h"
#include "ui/QtPlatform.h"

namespace tw {

std::vector<QWidget*> ProgramWindows::InCreationOrder() const {
  return {mainWindow, tableData, colourSelection, bodyProperties, frameBuilder, formElements, advancedImage,
          ruleOptions, columnWidth, about, symbols, headPrompt, bodyPrompt, stylePrompt};
}

Program::Program() : ownPlatform_(std::make_unique<QtPlatform>()), platform_(*ownPlatform_) {
  CreateWindows();
  auto& desktop = static_cast<QtPlatform&>(platform_);
  desktop.SetDialogParent(windows_.mainWindow);
  // Other programs get and give characters; inside, they are the document's bytes.
  desktop.DesktopClipboard().FollowEncoding(
      [&editor = windows_.mainWindow->Editor()] { return editor.Encoding(); });
}

Program::Program(Platform& platform) : platform_(platform) { CreateWindows(); }

Program::~Program() {
  windows_.mainWindow->SetNormalEndHook({});
  // The dialogs refer to the main window's buffers: they go first, newest first.
  while (!dialogs_.empty()) dialogs_.pop_back();
}

template <typename T>
T* Program::Own(T* dialog) {
  dialogs_.emplace_back(dialog);
  return dialog;
}

void Program::CreateWindows() {
  // Dialogs are windows of their own, so the main window can come to the
  // front over one that stays open; those that must stay on top say so.
  mainWindow_ = std::make_unique<MainWindow>(platform_);
  ProgramWindows& w = windows_;
  w.mainWindow = mainWindow_.get();
  const AppContext ctx = w.mainWindow->Context();
  w.tableData = Own(new TableDataDialog(ctx, nullptr));
  w.colourSelection = Own(new ColourSelectionDialog(ctx, nullptr));
  w.bodyProperties = Own(new BodyPropertiesDialog(ctx, nullptr));
  w.frameBuilder = Own(new FrameBuilderDialog(ctx, nullptr));
  w.formElements = Own(new FormPropertiesDialog(ctx, nullptr));
  w.advancedImage = Own(new AdvancedImageDialog(ctx, nullptr));
  w.ruleOptions = Own(new RuleOptionsDialog(ctx, nullptr));
  w.columnWidth = Own(new ColumnWidthDialog(ctx, *w.tableData, nullptr));
  w.tableData->SetColumnWidthDialog(w.columnWidth);
  w.about = Own(new AboutBox(ctx, nullptr));
  w.symbols = Own(new SymbolPalette(ctx, nullptr));
  w.headPrompt = Own(new HeadTextPrompt(ctx, w.mainWindow->Memos().headStage));
  w.bodyPrompt = Own(new BodyTextPrompt(ctx, w.mainWindow->Memos().bodyStage, *w.headPrompt));
  w.stylePrompt = Own(new StyleBlockPrompt(ctx, nullptr));
  search_ = std::make_unique<EditorSearch>(w.mainWindow->Editor(), platform_);
  w.find = Own(new FindDialog(ctx, *search_, w.mainWindow));
  w.replace = Own(new ReplaceDialog(ctx, *search_, w.mainWindow));

  // The script snippets and the page template, which place their texts
  // through the position prompts.
  MainWindow& main = *w.mainWindow;
  templates_ = std::make_unique<TemplateCommands>(
      main.Editor(), main.Memos(),
      platform_.SystemClipboard(), main.Document(),
      TemplateCommands::Hooks{[&main] { main.Item(QStringLiteral("Save1"))->setEnabled(false); },
                              [&w] { w.headPrompt->ShowPrompt(); }, [&w] { w.bodyPrompt->ShowPrompt(); }});
  BindCommands();
  recovery_ = std::make_unique<DocumentRecovery>(main, platform_);
  main.SetNormalEndHook([this] { recovery_->ProgramEnded(); });

  // F6 takes the keyboard from the editor to the prompt that is up, which
  // never takes it by itself, so OK is reachable without a window manager.
  auto* toPrompt = new QShortcut(QKeySequence(Qt::Key_F6), w.mainWindow);
  QObject::connect(toPrompt, &QShortcut::activated, w.mainWindow, [&w] {
    for (PositionPrompt* p : std::initializer_list<PositionPrompt*>{w.stylePrompt, w.bodyPrompt, w.headPrompt})
      if (p->isVisible()) return p->TakeKeyboard();
  });
}

void Program::BindCommands() {
  const std::vector<CommandBinding> table = CommandTable();
  RequireAgreement(MainMenuMap(), table);
  for (const CommandBinding& binding : table) windows_.mainWindow->Bind(binding);
  windows_.mainWindow->BindKey(QStringLiteral("FindPrevious"), QKeySequence(Qt::SHIFT | Qt::Key_F3),
                               [this] { FindAgain(true); });
}

void Program::FindAgain(bool backwards) {
  if (!search_->RepeatLast(backwards)) windows_.find->Open();
}

void Program::ShowAdvancedImage() { windows_.advancedImage->ShowModeless(); }

void Program::Start() {
  MainWindow& main = *windows_.mainWindow;
  main.show();
  QTimer::singleShot(0, &main, [this, &main] {
    // A box leaves no window active when it closes; the keyboard goes back
    // to the editor, as after any command.
    if (recovery_->OfferLeftText()) main.FocusEditor();
  });
}

void Program::OpenAtStart(const QString& fileName) {
  // A full name, as the open dialog gives: Save and the status line use it.
  const QString name = QFileInfo(fileName).absoluteFilePath();
  MainWindow& main = *windows_.mainWindow;
  QTimer::singleShot(0, &main, [&main, name] {
    // As after the open dialog: the name is remembered even if loading fails.
    main.Document().SetOpenDialogName(name);
    main.RunCommand([&main, &name] { main.Document().OpenDocumentFile(name); });
  });
}

}  // namespace tw
