// TemplateCommands: the script snippets and the page template, kept in
// hidden memos from start-up and copied into the document whole, at once or
// through the position prompts.
#pragma once

#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "editor/Clipboard.h"
#include "document/HiddenMemos.h"
#include "editor/EditBuffer.h"

namespace tw {

class DocumentCommands;

// The main window's hidden memos the template commands work with.

// A template memo and the built-in text it is filled from.
struct TemplateFile {
  EditBuffer* memo;
  QString path;  // resource path of the text
};
std::vector<TemplateFile> TemplateFiles(HiddenMemos& memos);

// Reads a built-in template; throws CommandError when the program lacks it.
std::string ReadTemplateFile(const QString& path);

// Fills every template memo line by line, each line followed by CR LF.
void FillTemplateMemos(HiddenMemos& memos);

class TemplateCommands {
 public:
  struct Hooks {
    std::function<void()> showHeadPrompt;  // it inserts headStage
    std::function<void()> showBodyPrompt;  // it inserts bodyStage, then shows the head prompt
  };

  TemplateCommands(EditBuffer& editor, HiddenMemos& memos, Clipboard& clipboard,
                   DocumentCommands& document, Hooks hooks);

  void InsertDateAndTime();        // at the caret, at once
  void StageBrowserDetect();       // the script waits for the head prompt
  void StageScrollingMessage();    // the ticker form at once, the rest through the prompts
  void StageScrollingBanner();     // the script and its attribute through the prompts
  void StartAnnualReport();        // the sample page replaces the document

 private:
  EditBuffer& editor_;
  HiddenMemos& memos_;
  Clipboard& clipboard_;
  DocumentCommands& document_;
  Hooks hooks_;
};

}  // namespace tw
