// PageCheckCommands: the check started on the worker, its outcome shown,
// and the caret sent to the messages' places.
#include "commands/PageCheckCommands.h"

#include <QTimer>
#include <algorithm>

#include "commands/PageCheckWindow.h"
#include "editor/CommandError.h"

namespace tw {

PageCheckCommands::PageCheckCommands(const FormContext& ctx, const PageCheckOptions& options)
    : ctx_(ctx), options_(options) {
  // A flag per edit, nothing more: the typing path stays as fast as it was.
  editorChanges_ = ctx_.editor.AddListener([this](const BufferEvent& e) {
    if (!e.textChanged) return;
    placesKnown_ = false;
    if (outOfDate_) return;
    outOfDate_ = true;
    if (window_ && result_ && !worker_.Running()) window_->MarkOutOfDate();
  });
}

PageCheckCommands::~PageCheckCommands() = default;

PageCheckWindow& PageCheckCommands::Window() {
  if (!window_) {
    PageCheckWindow::Hooks hooks;
    hooks.goToRow = [this](int row) { GoToRow(row); };
    hooks.checkAgain = [this] { CheckAgain(); };
    hooks.optionsChanged = [this](const PageCheckOptions& options) {
      options_ = options;
      CheckAgain();
    };
    window_ = std::make_unique<PageCheckWindow>(ctx_, options_, std::move(hooks));
  }
  return *window_;
}

void PageCheckCommands::CheckPage() {
  Window().Open();
  Start();
}

void PageCheckCommands::CheckAgain() { Start(); }

void PageCheckCommands::Start() {
  // The worker reads a copy: the editor goes on taking keys meanwhile.
  std::string page(ctx_.editor.Text());
  Window().ShowChecking();
  worker_.Start(std::move(page), ctx_.editor.Encoding(), options_,
                [this](PageCheckOutcome outcome) { Finished(std::move(outcome)); });
  // The text checked is the text as it is now.
  outOfDate_ = false;
}

void PageCheckCommands::Finished(PageCheckOutcome outcome) {
  if (!outcome.result) {
    // Nothing else changes: the list and its places stay the last check's.
    Window().ShowPreviousSummary();
    if (result_ && outOfDate_) Window().MarkOutOfDate();
    const std::string failure = outcome.failure;
    RunFormCommand(&Window(), ctx_.platform, [failure] { throw CommandError(failure); },
                   FocusAfterCommand::AsLeft);
    return;
  }
  result_ = std::make_shared<const PageCheckResult>(std::move(*outcome.result));
  placesKnown_ = false;
  Window().ShowResult(result_);
  if (outOfDate_) Window().MarkOutOfDate();
}

const std::vector<std::ptrdiff_t>& PageCheckCommands::Places() {
  if (!placesKnown_) {
    // The rows' lines and columns, found in the text as it is now: after an
    // edit they lead where the list says, which is then marked out of date.
    places_ = result_ ? PageCheckPlaces(ctx_.editor.Text(), ctx_.editor.Encoding(), result_->rows)
                      : std::vector<std::ptrdiff_t>{};
    placesKnown_ = true;
  }
  return places_;
}

void PageCheckCommands::PutCaret(std::ptrdiff_t place) {
  ctx_.editor.SetSelection(place, place, ScrollRequest::ShowCaret);
  if (ctx_.focusEditor) ctx_.focusEditor();
}

void PageCheckCommands::GoToRow(int row) {
  const std::vector<std::ptrdiff_t>& places = Places();
  if (row < 0 || static_cast<std::size_t>(row) >= places.size()) return;
  PutCaret(places[static_cast<std::size_t>(row)]);
}

void PageCheckCommands::GoToNextMessage() {
  const std::vector<std::ptrdiff_t>& places = Places();
  const auto next = std::upper_bound(places.begin(), places.end(), ctx_.editor.Caret());
  if (next == places.end()) return;
  const std::ptrdiff_t place = *next;
  ctx_.editor.SetSelection(place, place, ScrollRequest::ShowCaret);
}

void PageCheckCommands::GoToPreviousMessage() {
  const std::vector<std::ptrdiff_t>& places = Places();
  const auto after = std::lower_bound(places.begin(), places.end(), ctx_.editor.Caret());
  if (after == places.begin()) return;
  const std::ptrdiff_t place = *std::prev(after);
  ctx_.editor.SetSelection(place, place, ScrollRequest::ShowCaret);
}

}  // namespace tw
