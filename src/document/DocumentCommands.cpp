// DocumentCommands: Open, Save, Save as, the save-changes prompt and New.
#include "document/DocumentCommands.h"

#include <utility>

namespace tw {

namespace {

const QString kOpenFilter = QStringLiteral("html files|*.htm|text files|*.txt|all files|*.*");
const QString kSaveFilter = QStringLiteral("HTML Files|*.htm|Text Files|*.txt|All Files|*.*");
const QString kNewFileCaption = QStringLiteral("new file");

MessageSpec SaveChangesBox() {
  return MessageSpec{QStringLiteral("Save Changes to file?"), QStringLiteral("Information"),
                     MsgIcon::Information, {MsgButton::Yes, MsgButton::No, MsgButton::Cancel},
                     MsgButton::Yes, MsgButton::Cancel};
}

MessageSpec CutAtNulBox() {
  return MessageSpec{
      QStringLiteral("The file holds a NUL character; only the text before it was loaded."),
      QStringLiteral("Information"), MsgIcon::Information, {MsgButton::Ok}, MsgButton::Ok,
      MsgButton::Ok};
}

}  // namespace

DocumentCommands::DocumentCommands(EditBuffer& editor, Platform& platform, FileWriter& writer,
                                   CaptionHook setStatusCaption, EnableHook setSaveEnabled)
    : editor_(editor),
      platform_(platform),
      writer_(writer),
      setStatusCaption_(std::move(setStatusCaption)),
      setSaveEnabled_(std::move(setSaveEnabled)) {}

DocumentCommands::DocumentCommands(EditBuffer& editor, Platform& platform,
                                   CaptionHook setStatusCaption, EnableHook setSaveEnabled)
    : editor_(editor),
      platform_(platform),
      ownWriter_(std::make_unique<SaveFileWriter>()),
      writer_(*ownWriter_),
      setStatusCaption_(std::move(setStatusCaption)),
      setSaveEnabled_(std::move(setSaveEnabled)) {}

DocumentCommands::~DocumentCommands() = default;

std::optional<QString> DocumentCommands::RunOpenDialog(const QString& filter) {
  FileDialogSpec request;
  request.filter = filter;
  request.defaultExtension = QStringLiteral("htm");
  request.initialName = openDialogName_;
  auto name = platform_.OpenFileName(request);
  if (name) openDialogName_ = *name;  // the dialog remembers its choice, loaded or not
  return name;
}

std::optional<QString> DocumentCommands::RunImageOpenDialog(const QString& filter) {
  FileDialogSpec request;
  request.filter = filter;
  request.initialName = imageDialogName_;
  auto name = platform_.OpenFileName(request);
  if (name) imageDialogName_ = *name;
  return name;
}

std::optional<QString> DocumentCommands::RunSaveDialog() {
  FileDialogSpec request;
  request.filter = kSaveFilter;
  request.initialName = openDialogName_;
  request.confirmOverwrite = true;
  return platform_.SaveFileName(request);
}

PromptOutcome DocumentCommands::SaveChangesPrompt() {
  switch (platform_.ShowMessage(SaveChangesBox())) {
    case MsgButton::Yes: {
      auto name = RunSaveDialog();
      if (!name) return PromptOutcome::NotSaved;
      SaveDocumentFile(writer_, *name, editor_.Text());
      currentFileName_ = *name;
      return PromptOutcome::Saved;
    }
    case MsgButton::No:
      return PromptOutcome::Declined;
    default:
      return PromptOutcome::Cancelled;
  }
}

// After a successful Open, Save or Save as: the editor's text is that file.
void DocumentCommands::SetCurrentFile(const QString& name) {
  currentFileName_ = name;
  setSaveEnabled_(true);
  editor_.SetModifiedFlag(false);
  setStatusCaption_(FileNamePart(name));
}

void DocumentCommands::Open() {
  if (editor_.ModifiedFlag()) {
    auto outcome = SaveChangesPrompt();
    if (outcome == PromptOutcome::Cancelled || outcome == PromptOutcome::NotSaved) return;
  }
  auto name = RunOpenDialog(kOpenFilter);
  if (!name) return;
  OpenDocumentFile(*name);
}

void DocumentCommands::OpenDocumentFile(const QString& name) {
  // Read and check everything first: a failed Open leaves the editor as it was.
  LoadedDocument doc = LoadDocumentFile(name);
  editor_.AssignText(doc.text, SupportedEncoding(doc.detected).value_or(TextEncoding::Windows1252));
  SetCurrentFile(name);
  if (doc.cutAtNul) platform_.ShowMessage(CutAtNulBox());
}

void DocumentCommands::Save() {
  SaveDocumentFile(writer_, currentFileName_, editor_.Text());
  SetCurrentFile(currentFileName_);
}

void DocumentCommands::SaveAs() {
  auto name = RunSaveDialog();
  if (!name) return;
  SaveDocumentFile(writer_, *name, editor_.Text());
  SetCurrentFile(*name);
}

void DocumentCommands::StartNewPage(const std::function<void()>& showDialog) {
  if (editor_.ModifiedFlag() && SaveChangesPrompt() == PromptOutcome::Cancelled) return;
  showDialog();
  setSaveEnabled_(false);
  editor_.SetModifiedFlag(false);
  setStatusCaption_(kNewFileCaption);
}

}  // namespace tw
