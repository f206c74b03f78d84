// Program's command table: every menu item and what it runs, in one place.
#include <QAction>
#include <QApplication>
#include <memory>

#include "app/CustomiseCommands.h"
#include "app/EditCommands.h"
#include "app/EncodingCommands.h"
#include "app/MainWindow.h"
#include "app/Program.h"
#include "app/ProgramEnd.h"
#include "commands/AudioPanel.h"
#include "commands/ColumnsPanel.h"
#include "commands/InputCommands.h"
#include "commands/ListPanel.h"
#include "commands/MarkupCommands.h"
#include "commands/MediaCommands.h"
#include "commands/PageCheckCommands.h"
#include "commands/QuickTimePanel.h"
#include "commands/SpacerPanel.h"
#include "commands/TagCommands.h"
#include "commands/TemplateCommands.h"
#include "commands/VideoPanel.h"
#include "dialogs/AboutBox.h"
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
#include "document/BrowserView.h"
#include "document/DocumentCommands.h"
#include "editor/CommandError.h"
#include "ui/LowerCaseEdit.h"
#include "ui/MarkupColouring.h"
#include "ui/MemoView.h"

namespace tw {

// Called once from CreateWindows through BindCommands, which checks the result against
// MainMenuMap() and then binds each row. It does more than list commands: it makes a
// MarkupCommands, sets the check mark of the SyntaxColours1 item and may colour the editor
// straight away. A second call would make a second MarkupCommands, with its own colour hook, and
// set the check mark again.
std::vector<CommandBinding> Program::CommandTable() {
  using K = FocusAfterCommand;
  // Handlers reach the dialogs through this reference only when a command runs. Building the table
  // therefore makes no dialog; writing `w.find->Open()` outside a lambda would make that window at
  // start-up.
  const ProgramWindows& w = windows_;
  // The handlers outlive this call. Capturing `main`, `document` or `templates` with & is sound
  // because each is itself a reference, so the lambda refers to the lasting object and not to a
  // local. A true local such as `markup` or `colours` has to be captured by value, or it would
  // dangle once the table is returned.
  MainWindow& main = *w.mainWindow;
  DocumentCommands& document = main.Document();
  const SnippetPanels& panels = main.Panels();
  // Dereferenced now, so CreateWindows has to make templates_ before it calls BindCommands. The
  // page check and the search are reached through `this` only when their command runs.
  TemplateCommands& templates = *templates_;
  // Owned by its handlers; the switch starts as the last run left it.
  const auto markup = std::make_shared<MarkupCommands>(main.Editor(), syntaxColours_.get());
  QAction* colours = main.Item(QStringLiteral("SyntaxColours1"));
  // Only a checkable action can be checked, so this comes before setChecked. The item's handler
  // further down relies on it too: it passes on the state isChecked() reports instead of flipping
  // a switch of its own.
  colours->setCheckable(true);
  colours->setChecked(markup->SyntaxColours());
  // The hook is stored inside the MarkupCommands it uses, so it takes a plain pointer. Capturing
  // the shared_ptr here would make the object own itself, and it would never be freed.
  markup->onSyntaxColoursChanged = [&main, m = markup.get()](bool on) {
    // Stays null when the switch is off, and SetColouring is then given that null in place of a
    // colouring.
    std::shared_ptr<MarkupColouring> colouring;
    // Each switch-on builds a new colouring. Index() is asked once here and its result kept in the
    // lambda, so later caret lookups go to the index of this same MarkupCommands.
    if (on)
      colouring = std::make_shared<MarkupColouring>(
          main.Editor(), [index = m->Index()](Pos caret) { return index->MatchingTag(caret); });
    main.EditorView()->SetColouring(colouring);
  };
  // The check mark was set before the hook existed, so nothing has coloured the editor yet. A
  // remembered "on" is applied by hand here; with "off" there is nothing to do.
  if (markup->SyntaxColours()) markup->onSyntaxColoursChanged(true);
  // Fixed tags and the one-field ones come from their own table.
  std::vector<CommandBinding> table;
  // `row` is captured by reference and so refers to the element in TagCommandTable() itself. That
  // table has to stay in place, unmoved, for as long as the bindings can run.
  for (const TagCommand& row : TagCommandTable())
    table.push_back({row.item, K::BackToForm, [&main, &row] { RunTagCommand(row, main.Context().Transfer()); }});
  // A panel's command leaves the keyboard in the panel it shows.
  const std::vector<CommandBinding> others = {
      // File
      {"Standard1", K::BackToForm,
       [&document, &w] { document.StartNewPage([&w] { w.bodyProperties->ShowModeless(); }); }},
      {"FrameBuilder1", K::BackToForm,
       [&document, &w] { document.StartNewPage([&w] { w.frameBuilder->ShowModeless(); }); }},
      {"NewWindow1", K::BackToForm,
       [&main] {
         // A false return becomes a CommandError, so the handler shows no message itself and
         // leaves the reporting to whoever runs the command.
         if (!main.Desktop().StartAnotherProgram()) throw CommandError("Cannot start a new window");
       }},
      {"Open1", K::BackToForm, [&document] { document.Open(); }},
      {"Save1", K::BackToForm, [&document] { document.Save(); }},
      {"Saveas1", K::BackToForm, [&document] { document.SaveAs(); }},
      {"ViewinBrowser1", K::BackToForm, [&main, &document] { ViewInBrowser(document, main.Editor(), main.Desktop()); }},
      // The window takes the keyboard.
      {"CheckPage1", K::FormWindow, [this] { pageCheck_->CheckPage(); }},
      // Ends at once: nothing is asked and nothing saved.
      {"Exit1", K::BackToForm, [&main] { main.EndProgram(); }},
      // Edit
      {"Cut1", K::BackToForm, [&main] { main.Edit().Cut(); }},
      {"Copy1", K::BackToForm, [&main] { main.Edit().Copy(); }},
      {"Paste1", K::BackToForm, [&main] { main.Edit().Paste(); }},
      {"Delete1", K::BackToForm, [&main] { main.Edit().Delete(); }},
      {"Undo1", K::BackToForm, [&main] { main.Edit().Undo(); }},
      {"WordWrap1", K::BackToForm, [&main] { main.Customise().ToggleWordWrap(); }},
      // The search windows keep the keyboard; Find Next from the editor leaves it there.
      {"Find1", K::FormWindow, [&w] { w.find->Open(); }},
      {"FindNext1", K::FormWindow, [this] { FindAgain(false); }},
      {"Replace1", K::FormWindow, [&w] { w.replace->Open(); }},
      {"GotoLine1", K::FormWindow, [&w] { w.gotoLine->Open(); }},
      {"GotoMatchingTag1", K::BackToForm, [markup] { markup->GoToMatchingTag(); }},
      {"SelectElement1", K::BackToForm, [markup] { markup->SelectElement(); }},
      {"CloseTag1", K::BackToForm, [markup] { markup->CloseTag(); }},
      // Text
      {"Colour1", K::BackToForm, [&w] { w.colourSelection->ShowModeless(); }},
      {"FontFace1", K::BackToForm,
       [&main] { InsertFontFace(main.Customise().LastFontChoice(), main.Desktop(), main.Context().Transfer()); }},
      {"Unordered1", K::FormWindow, [&panels] { panels.list->ShowUnorderedList(); }},
      {"Ordered1", K::FormWindow, [&panels] { panels.list->ShowOrderedList(); }},
      {"Directory1", K::FormWindow, [&panels] { panels.list->ShowDirectoryList(); }},
      {"Menu1", K::FormWindow, [&panels] { panels.list->ShowMenuList(); }},
      // Layout
      {"Table2", K::BackToForm, [&w] { w.tableData->ShowModeless(); }},
      {"MultipleColumns1", K::FormWindow, [&panels] { panels.columns->Open(); }},
      {"Spacer1", K::FormWindow, [&panels] { panels.spacer->Open(); }},
      // Forms
      {"Form1", K::BackToForm, [&w] { w.formElements->ShowFormPanel(); }},
      {"Input1", K::BackToForm, [&w] { w.formElements->ShowTextInputPanel(); }},
      {"Textarea1", K::BackToForm, [&w] { w.formElements->ShowTextAreaPanel(); }},
      {"Radiobutton9", K::BackToForm, [&w] { w.formElements->ShowRadioButtonPanel(); }},
      {"Checkbox1", K::BackToForm, [&w] { w.formElements->ShowCheckBoxPanel(); }},
      {"Combobox1", K::BackToForm, [&w] { w.formElements->ShowSelectListPanel(); }},
      // Insert
      {"Image1", K::BackToForm,
       [&main, &document] { InsertImage(document, *main.LowerCaseField(), main.Context().Transfer()); }},
      {"ImageAdvanced1", K::BackToForm, [this] { ShowAdvancedImage(); }},
      {"Embedded1", K::FormWindow, [&panels] { panels.audio->Open(); }},
      {"BackgroundIE1", K::BackToForm,
       [&main, &document] {
         // The sound command gets only a function that asks for a file, not the document. The
         // filter it chooses is passed on unchanged to the document's own image dialog.
         InsertBackgroundSound(main.Context().Transfer(),
                            [&document](const QString& filter) { return document.RunImageOpenDialog(filter); },
                            *main.LowerCaseField());
       }},
      {"QuickTime1", K::FormWindow, [&panels] { panels.quickTime->Open(); }},
      {"Video1", K::FormWindow, [&panels] { panels.video->Open(); }},
      {"VRML1", K::BackToForm, [&main] { InsertVrmlEmbed(main.Context().Transfer()); }},
      {"DateandTime1", K::BackToForm, [&templates] { templates.InsertDateAndTime(); }},
      {"BrowserDetect1", K::BackToForm, [&templates] { templates.StageBrowserDetect(); }},
      {"ScrollingMessage1", K::BackToForm, [&templates] { templates.StageScrollingMessage(); }},
      {"ScrollingBanner1", K::BackToForm, [&templates] { templates.StageScrollingBanner(); }},
      {"Symbol1", K::BackToForm, [&w] { w.symbols->ShowModeless(); }},
      {"Custom1", K::BackToForm, [&w] { w.ruleOptions->ShowModeless(); }},
      // Style Sheets
      {"body1", K::BackToForm, [&w] { w.stylePrompt->ShowPrompt(); }},
      {"AnnualReport1", K::BackToForm, [&templates] { templates.StartAnnualReport(); }},
      // Customise
      {"Font1", K::BackToForm, [&main] { main.Customise().ChooseEditorFont(); }},
      {"PaddockColour1", K::BackToForm, [&main] { main.Customise().ChooseBackgroundColour(); }},
      {"Windows12521", K::BackToForm, [&main] { main.Encoding().ChooseEncoding(TextEncoding::Windows1252); }},
      {"UTF81", K::BackToForm, [&main] { main.Encoding().ChooseEncoding(TextEncoding::Utf8); }},
      {"CRLF1", K::BackToForm, [&document] { document.SetLineEnds(LineEndStyle::CrLf); }},
      {"LF1", K::BackToForm, [&document] { document.SetLineEnds(LineEndStyle::Lf); }},
      {"SyntaxColours1", K::BackToForm, [markup, colours] { markup->SetSyntaxColours(colours->isChecked()); }},
      // About
      {"Brindlecote1", K::BackToForm, [&w] { w.about->ShowModeless(); }},
  };
  // `others` is const, so its rows are copied. The copied handlers still share one MarkupCommands,
  // because they hold it by shared_ptr.
  table.insert(table.end(), others.begin(), others.end());
  // Once the local `markup` is gone, the four handlers that captured it are its only owners:
  // matching tag, select element, close tag and syntax colours. It lives until the last copy of
  // them is dropped.
  return table;
}

}  // namespace tw
