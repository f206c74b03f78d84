// Program: the desktop binding and the fourteen windows, created once in
// their fixed order and kept until the program ends, and the one table that
// binds every menu item to its command.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "app/BuiltOnUse.h"
#include "app/CommandTable.h"

class QString;
class QWidget;

namespace tw {

class Platform;
class MainWindow;
struct FormContext;
class TableDataDialog;
class ColumnWidthDialog;
class SymbolPalette;
class ColourSelectionDialog;
class BodyPropertiesDialog;
class FrameBuilderDialog;
class HeadTextPrompt;
class FormPropertiesDialog;
class AdvancedImageDialog;
class RuleOptionsDialog;
class BodyTextPrompt;
class StyleBlockPrompt;
class AboutBox;
class TemplateCommands;
class EditorSearch;
class FindDialog;
class ReplaceDialog;
class DocumentRecovery;
class DocumentStatus;
class GotoLineDialog;
class RecentFilesMenu;
class Settings;
class SyntaxColoursStore;
class PageCheckCommands;

// Every window of the program, in their fixed order; the comments give their
// object names. Start-up makes the main window; each other one is made the
// first time it is reached for, so a window that never shows costs nothing.
struct ProgramWindows {
  MainWindow* mainWindow = nullptr;                    // Form1
  BuiltOnUse<TableDataDialog> tableData;               // Form2
  BuiltOnUse<ColourSelectionDialog> colourSelection;   // Form5
  BuiltOnUse<BodyPropertiesDialog> bodyProperties;     // Form7
  BuiltOnUse<FrameBuilderDialog> frameBuilder;         // Form8
  BuiltOnUse<FormPropertiesDialog> formElements;       // Form10
  BuiltOnUse<AdvancedImageDialog> advancedImage;       // Form11
  BuiltOnUse<RuleOptionsDialog> ruleOptions;           // Form13
  BuiltOnUse<ColumnWidthDialog> columnWidth;           // Form3
  BuiltOnUse<AboutBox> about;                          // form16
  BuiltOnUse<SymbolPalette> symbols;                   // Form4
  BuiltOnUse<HeadTextPrompt> headPrompt;               // Form9
  BuiltOnUse<BodyTextPrompt> bodyPrompt;               // Form14
  BuiltOnUse<StyleBlockPrompt> stylePrompt;            // Form15
  // Over the main window, made on first use too; not among the fourteen.
  BuiltOnUse<FindDialog> find;                         // FindDialog
  BuiltOnUse<ReplaceDialog> replace;                   // ReplaceDialog
  BuiltOnUse<GotoLineDialog> gotoLine;                 // GotoLineDialog

  // The same windows, in the same order, as a list; makes those not yet made.
  std::vector<QWidget*> InCreationOrder() const;
};

class Program {
 public:
  // Uses the real desktop.
  Program();
  // Uses the given desktop (tests pass a scripted one).
  explicit Program(Platform& platform);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Shows the main window; the caller then runs the event loop, whose first
  // turns offer the text a program that did not end normally left behind.
  // `afterFirstFrame` runs from the loop once the window has been painted.
  void Start(std::function<void()> afterFirstFrame = {});
  // Opens the file named at start as File > Open loads it, once the event
  // loop runs, through the error box; a failure leaves the new document.
  // Called before Start(), so that text recovered afterwards is not lost
  // to the file.
  void OpenAtStart(const QString& fileName);

  const ProgramWindows& Windows() const { return windows_; }
  // File > Reopen and the remembered dialog folder.
  RecentFilesMenu& RecentFiles() const { return *recentFiles_; }
  MainWindow& Main() const { return *windows_.mainWindow; }

  // Every menu item's command, in menu order. Start-up binds this table and
  // stops when it disagrees with the menu map.
  std::vector<CommandBinding> CommandTable();

 private:
  void CreateWindows();
  void BindCommands();
  // The document's state on show, the settings file and File > Reopen.
  void CreateRemembering();
  template <typename T>
  T* Own(T* dialog);
  // Makes `window` on its first use from what `make` builds with the main
  // window's context, and owns it from then on.
  template <typename T>
  void OnFirstUse(BuiltOnUse<T>& window, std::type_identity_t<std::function<T*(const FormContext&)>> make);
  // Apart from the table: the dialog's header and the image command's both
  // declare a kImageFilter of their own.
  void ShowAdvancedImage();
  // Edit > Find Next and Shift+F3: the last search again, or the Find
  // window when nothing was searched yet.
  void FindAgain(bool backwards);

  std::unique_ptr<Platform> ownPlatform_;
  Platform& platform_;
  std::unique_ptr<MainWindow> mainWindow_;
  std::vector<std::unique_ptr<QWidget>> dialogs_;  // in the order made; they go first, newest first
  ProgramWindows windows_;
  std::unique_ptr<TemplateCommands> templates_;
  std::unique_ptr<EditorSearch> search_;  // the last search, shared by Find, Replace and Find Next
  std::unique_ptr<DocumentRecovery> recovery_;  // refers to the main window: goes before it
  std::unique_ptr<Settings> settings_;
  std::unique_ptr<SyntaxColoursStore> syntaxColours_;  // refers to the settings
  // Both refer to the main window (and the list to the settings): they go first.
  std::unique_ptr<DocumentStatus> documentStatus_;
  std::unique_ptr<RecentFilesMenu> recentFiles_;
  std::unique_ptr<PageCheckCommands> pageCheck_;  // File > Check Page; refers to the main window
};

}  // namespace tw
