// Program: start-up order.
#include "app/Program.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QKeySequence>
#include <QShortcut>
#include <QTimer>
#include <QWindow>
#include <utility>

#include "app/DocumentRecovery.h"
#include "app/DocumentStatus.h"
#include "app/RecentFilesMenu.h"
#include "app/MainWindow.h"
#include "app/MenuMap.h"
#include "commands/EditorSearch.h"
#include "commands/MarkupCommands.h"
#include "commands/PageCheckCommands.h"
#include "commands/TemplateCommands.h"
#include "dialogs/AboutBox.h"
#include "dialogs/AdvancedImage.h"
#include "dialogs/BodyProperties.h"
#include "dialogs/ColourDialog.h"
#include "dialogs/FormProperties.h"
#include "dialogs/FrameBuilder.h"
#include "dialogs/GotoLine.h"
#include "dialogs/PositionPrompts.h"
#include "dialogs/RuleOptions.h"
#include "dialogs/SearchDialogs.h"
#include "dialogs/SymbolPalette.h"
#include "dialogs/TableDialog.h"
#include "document/DocumentCommands.h"
#include "document/PageCheckOptions.h"
#include "document/Settings.h"
#include "ui/FormKit.h"
#include "ui/InstantPress.h"
#include "ui/QtPlatform.h"

namespace tw {

namespace {

// The syntax colours switch, kept in the settings file.
class RememberedSyntaxColours : public SyntaxColoursStore {
 public:
  explicit RememberedSyntaxColours(Settings& settings) : settings_(settings) {}
  bool Load() const override { return settings_.Flag(kKey, false); }
  void Save(bool on) override { settings_.SetFlag(kKey, on); }

 private:
  inline static const QString kKey = QStringLiteral("View/SyntaxColours");
  Settings& settings_;
};

// Runs `then` from the event loop once `window` has been exposed, and so
// painted and shown, the first time.
class AfterFirstExpose : public QObject {
 public:
  AfterFirstExpose(QWindow* window, std::function<void()> then) : QObject(window), then_(std::move(then)) {
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
      watched->removeEventFilter(this);
      QTimer::singleShot(0, watched, then_);
      deleteLater();
    }
    return false;
  }

 private:
  std::function<void()> then_;
};

}  // namespace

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
  windows_.mainWindow->Document().SetRememberHooks({});
  // The dialogs refer to the main window's buffers: they go first, newest first.
  while (!dialogs_.empty()) dialogs_.pop_back();
}

template <typename T>
T* Program::Own(T* dialog) {
  dialogs_.emplace_back(dialog);
  return dialog;
}

template <typename T>
void Program::OnFirstUse(BuiltOnUse<T>& window, std::type_identity_t<std::function<T*(const FormContext&)>> make) {
  window = BuiltOnUse<T>([this, make = std::move(make)] { return Own(make(windows_.mainWindow->Context())); });
}

void Program::CreateWindows() {
  // Dialogs are windows of their own, so the main window can come to the
  // front over one that stays open; those that must stay on top say so.
  // Each is made on first use; one that needs another makes that one first,
  // so every window still goes after those it refers to.
  // What the last run remembered is there before the first command is bound.
  settings_ = std::make_unique<Settings>(Settings::DefaultPath());
  syntaxColours_ = std::make_unique<RememberedSyntaxColours>(*settings_);
  mainWindow_ = std::make_unique<MainWindow>(platform_);
  ProgramWindows& w = windows_;
  w.mainWindow = mainWindow_.get();
  MainWindow& main = *w.mainWindow;
  InstantPress::Install(&main);
  OnFirstUse(w.tableData, [&w](const FormContext& ctx) {
    auto* table = new TableDataDialog(ctx, nullptr);
    table->SetColumnWidthDialog([&w] { return w.columnWidth.Get(); });
    return table;
  });
  OnFirstUse(w.colourSelection, [](const FormContext& ctx) { return new ColourSelectionDialog(ctx, nullptr); });
  OnFirstUse(w.bodyProperties, [](const FormContext& ctx) { return new BodyPropertiesDialog(ctx, nullptr); });
  OnFirstUse(w.frameBuilder, [](const FormContext& ctx) { return new FrameBuilderDialog(ctx, nullptr); });
  OnFirstUse(w.formElements, [](const FormContext& ctx) { return new FormPropertiesDialog(ctx, nullptr); });
  OnFirstUse(w.advancedImage, [](const FormContext& ctx) { return new AdvancedImageDialog(ctx, nullptr); });
  OnFirstUse(w.ruleOptions, [](const FormContext& ctx) { return new RuleOptionsDialog(ctx, nullptr); });
  OnFirstUse(w.columnWidth,
             [&w](const FormContext& ctx) { return new ColumnWidthDialog(ctx, *w.tableData, nullptr); });
  OnFirstUse(w.about, [](const FormContext& ctx) { return new AboutBox(ctx, nullptr); });
  OnFirstUse(w.symbols, [](const FormContext& ctx) { return new SymbolPalette(ctx, nullptr); });
  OnFirstUse(w.headPrompt,
             [&main](const FormContext& ctx) { return new HeadTextPrompt(ctx, main.Memos().headStage); });
  OnFirstUse(w.bodyPrompt, [&main, &w](const FormContext& ctx) {
    HeadTextPrompt& head = *w.headPrompt;
    return new BodyTextPrompt(ctx, main.Memos().bodyStage, head);
  });
  OnFirstUse(w.stylePrompt, [](const FormContext& ctx) { return new StyleBlockPrompt(ctx, nullptr); });
  search_ = std::make_unique<EditorSearch>(main.Editor(), platform_);
  OnFirstUse(w.find, [this, &main](const FormContext& ctx) { return new FindDialog(ctx, *search_, &main); });
  OnFirstUse(w.replace, [this, &main](const FormContext& ctx) { return new ReplaceDialog(ctx, *search_, &main); });
  OnFirstUse(w.gotoLine, [&main](const FormContext& ctx) { return new GotoLineDialog(ctx, &main); });

  // The script snippets and the page template, which place their texts
  // through the position prompts.
  templates_ = std::make_unique<TemplateCommands>(
      main.Editor(), main.Memos(),
      platform_.SystemClipboard(), main.Document(),
      TemplateCommands::Hooks{[&w] { w.headPrompt->ShowPrompt(); }, [&w] { w.bodyPrompt->ShowPrompt(); }});
  Settings& settings = *settings_;
  pageCheck_ = std::make_unique<PageCheckCommands>(main.Context(), LoadPageCheckOptions(settings));
  pageCheck_->SetOptionsHook(
      [&settings](const PageCheckOptions& options) { SavePageCheckOptions(options, settings); });
  BindCommands();
  recovery_ = std::make_unique<DocumentRecovery>(main, platform_);
  main.SetNormalEndHook([this] { recovery_->ProgramEnded(); });
  CreateRemembering();

  // F6 takes the keyboard from the editor to the prompt that is up, which
  // never takes it by itself, so OK is reachable without a window manager.
  auto* toPrompt = new QShortcut(QKeySequence(Qt::Key_F6), w.mainWindow);
  QObject::connect(toPrompt, &QShortcut::activated, w.mainWindow, [&w] {
    // A prompt not yet made is not up.
    for (PositionPrompt* p : std::initializer_list<PositionPrompt*>{w.stylePrompt.IfBuilt(), w.bodyPrompt.IfBuilt(),
                                                                    w.headPrompt.IfBuilt()})
      if (p && p->isVisible()) return p->TakeKeyboard();
  });
}

void Program::CreateRemembering() {
  MainWindow& main = *windows_.mainWindow;
  documentStatus_ = std::make_unique<DocumentStatus>(main);
  recentFiles_ = std::make_unique<RecentFilesMenu>(main, *settings_, [this] { documentStatus_->Refresh(); });
  main.Document().SetRememberHooks({[this](const QString& name) { recentFiles_->FileUsed(name); },
                                    [this](const QString& name) { recentFiles_->DialogChose(name); }});
  // The dialogs start in the folder of the last run's choice.
  const QString folder = recentFiles_->LastFolder();
  if (!folder.isEmpty() && main.Document().OpenDialogName().isEmpty())
    main.Document().SetOpenDialogName(folder + QLatin1Char('/'));
}

void Program::BindCommands() {
  const std::vector<CommandBinding> table = CommandTable();
  RequireAgreement(MainMenuMap(), table);
  for (const CommandBinding& binding : table) windows_.mainWindow->Bind(binding);
  windows_.mainWindow->BindKey(QStringLiteral("FindPrevious"), QKeySequence(Qt::SHIFT | Qt::Key_F3),
                               [this] { FindAgain(true); });
  windows_.mainWindow->BindKey(QStringLiteral("NextCheckMessage"), QKeySequence(Qt::Key_F8),
                               [this] { pageCheck_->GoToNextMessage(); });
  windows_.mainWindow->BindKey(QStringLiteral("PreviousCheckMessage"), QKeySequence(Qt::SHIFT | Qt::Key_F8),
                               [this] { pageCheck_->GoToPreviousMessage(); });
}

void Program::FindAgain(bool backwards) {
  if (!search_->RepeatLast(backwards)) windows_.find->Open();
}

void Program::ShowAdvancedImage() { windows_.advancedImage->ShowModeless(); }

void Program::Start(std::function<void()> afterFirstFrame) {
  MainWindow& main = *windows_.mainWindow;
  // Whatever building the windows did to the editor, the start-up text is
  // no unsaved change. Only here: showing the window again changes nothing.
  main.Editor().SetModifiedFlag(false);
  main.show();
  documentStatus_->Refresh();  // showing the window leaves the document clean
  // The dialogs' button pictures are loaded while the user looks at the
  // first frame, not when the first dialog that has them opens.
  if (QWindow* window = main.windowHandle())
    new AfterFirstExpose(window, [&main, afterFirstFrame = std::move(afterFirstFrame)] {
      if (afterFirstFrame) afterFirstFrame();
      PreloadStandardIcons(*main.style());  // last: it gives back what start-up freed
    });
  QTimer::singleShot(0, &main, [this, &main] {
    // A box leaves no window active when it closes; the keyboard goes back
    // to the editor, as after any command.
    if (recovery_->OfferLeftText()) main.FocusEditor();
    documentStatus_->Refresh();
  });
}

void Program::OpenAtStart(const QString& fileName) {
  // A full name, as the open dialog gives: Save and the status line use it.
  const QString name = QFileInfo(fileName).absoluteFilePath();
  MainWindow& main = *windows_.mainWindow;
  QTimer::singleShot(0, &main, [this, &main, name] {
    // As after the open dialog: the name is remembered even if loading fails.
    main.Document().SetOpenDialogName(name);
    main.RunCommand([&main, &name] { main.Document().OpenDocumentFile(name); });
    documentStatus_->Refresh();
  });
}

}  // namespace tw
