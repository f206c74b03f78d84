// TemplateCommands: the template memos and the five commands that use them.
#include "commands/TemplateCommands.h"

#include <QFile>

#include "document/DocumentCommands.h"
#include "editor/CommandError.h"
#include "editor/Transfer.h"
#include "snippets/TemplateLines.h"

namespace tw {

// Loads the built-in page and script templates into hidden memos and copies them from there into
// the document. FillTemplateMemos() has to run before the commands, since they read only the memos
// and not the resource files. A command either pastes its memo into the editor at once or copies
// it to the head or body stage and opens a prompt that inserts the stage later. TemplateFiles() is
// the single table that pairs each memo with its resource path.
std::vector<TemplateFile> TemplateFiles(HiddenMemos& m) {
  return {
      {&m.bannerScript, QStringLiteral(":/templates/ScrollingBanner.js")},
      {&m.bannerOnLoad, QStringLiteral(":/templates/ScrollingBannerOnLoad.txt")},
      {&m.browserDetect, QStringLiteral(":/templates/BrowserDetect.js")},
      {&m.messageScript, QStringLiteral(":/templates/ScrollingMessage.js")},
      {&m.messageOnLoad, QStringLiteral(":/templates/ScrollingMessageOnLoad.txt")},
      {&m.dateAndTime, QStringLiteral(":/templates/DateAndTime.js")},
      {&m.annualReport, QStringLiteral(":/templates/AnnualReport.htm")},
  };
}

std::string ReadTemplateFile(const QString& path) {
  QFile f(path);
  // The exception also ends FillTemplateMemos(), so the memos listed after the missing template
  // stay unfilled.
  if (!f.open(QIODevice::ReadOnly)) throw CommandError("Cannot open file " + path.toStdString());
  const QByteArray bytes = f.readAll();
  // The length is passed along, so a zero byte in the template would not cut the text short.
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

void FillTemplateMemos(HiddenMemos& memos) {
  for (const TemplateFile& t : TemplateFiles(memos)) {
    // Cleared first, so that a second fill replaces the text instead of appending to it.
    t.memo->ClearText();
    for (const std::string& line : TemplateLines(ReadTemplateFile(t.path))) t.memo->AppendLine(line);
  }
}

TemplateCommands::TemplateCommands(EditBuffer& editor, HiddenMemos& memos, Clipboard& clipboard,
                                   DocumentCommands& document, Hooks hooks)
    : editor_(editor), memos_(memos), clipboard_(clipboard), document_(document),
      hooks_(std::move(hooks)) {}

void TemplateCommands::InsertDateAndTime() { TemplateTransfer(memos_.dateAndTime, editor_, clipboard_); }

void TemplateCommands::StageBrowserDetect() {
  StageTemplate(memos_.browserDetect, memos_.headStage, clipboard_);
  hooks_.showHeadPrompt();
}

void TemplateCommands::StageScrollingBanner() {
  // Both stages must be full before the prompt opens, because the body prompt leads on to the head
  // prompt.
  StageTemplate(memos_.bannerScript, memos_.headStage, clipboard_);
  StageTemplate(memos_.bannerOnLoad, memos_.bodyStage, clipboard_);
  hooks_.showBodyPrompt();
}

void TemplateCommands::StageScrollingMessage() {
  ScratchTransfer({editor_, memos_.scratch, clipboard_}, TickerFormLines());
  StageTemplate(memos_.messageScript, memos_.headStage, clipboard_);
  StageTemplate(memos_.messageOnLoad, memos_.bodyStage, clipboard_);
  hooks_.showBodyPrompt();
}

void TemplateCommands::StartAnnualReport() {
  // An unmodified document skips the question. Only Cancelled stops here; with any other outcome
  // the document is replaced.
  if (editor_.ModifiedFlag() && document_.SaveChangesPrompt() == PromptOutcome::Cancelled) return;
  document_.LeaveFile();
  editor_.ClearText();
  // The paste marks the new page as changed again: it is not saved anywhere.
  TemplateTransfer(memos_.annualReport, editor_, clipboard_);
}

}  // namespace tw
