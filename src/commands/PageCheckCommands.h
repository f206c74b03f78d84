// PageCheckCommands: File > Check Page, Check Again, and F8 / Shift+F8 to
// the places of the last check's messages.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "document/PageCheck.h"
#include "document/PageCheckWorker.h"
#include "editor/Subscription.h"
#include "ui/FormKit.h"

namespace tw {

class PageCheckWindow;

class PageCheckCommands {
 public:
  // `options` as the settings file had them.
  explicit PageCheckCommands(const FormContext& ctx, const PageCheckOptions& options = {});
  ~PageCheckCommands();
  PageCheckCommands(const PageCheckCommands&) = delete;
  PageCheckCommands& operator=(const PageCheckCommands&) = delete;

  // File > Check Page: the window to the front and the editor's text, as
  // it is, checked; a check going on starts again.
  void CheckPage();
  // Check Again: the same, from the window.
  void CheckAgain();
  // F8 / Shift+F8: the caret to the place of the first message after it,
  // or the last one before it; nothing when there is none.
  void GoToNextMessage();
  void GoToPreviousMessage();
  // Enter or a double-click on a row: the caret there, the editor shown
  // with the keyboard.
  void GoToRow(int row);

  // What the settings store keeps.
  const PageCheckOptions& Options() const { return options_; }
  // The window, made on first use.
  PageCheckWindow& Window();
  // Whether a check has not yet reported.
  bool Checking() const { return worker_.Running(); }

 private:
  void Start();
  void Finished(PageCheckOutcome outcome);
  // The rows' places in the editor's text as it is now.
  const std::vector<std::ptrdiff_t>& Places();
  void PutCaret(std::ptrdiff_t place);

  FormContext ctx_;
  PageCheckOptions options_;
  std::unique_ptr<PageCheckWindow> window_;
  std::shared_ptr<const PageCheckResult> result_;  // the last check's
  bool outOfDate_ = false;                          // the text changed since that check
  std::vector<std::ptrdiff_t> places_;              // byte indices, for the rows of result_
  bool placesKnown_ = false;
  Subscription editorChanges_;
  PageCheckWorker worker_;  // last: stops its thread before the rest goes
};

}  // namespace tw
