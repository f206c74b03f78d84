// FakePlatform: a scripted desktop for tests; answers dialogs from queues and
// records every message box.
#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "platform/Platform.h"

namespace tw::test {

class FakePlatform : public Platform {
 public:
  MemoryClipboard clipboard;
  std::vector<MessageSpec> messages;          // every box shown, in order
  std::deque<MsgButton> messageAnswers;       // answers; empty: the default button
  std::vector<FileDialogSpec> openDialogs;    // every open dialog run
  std::vector<FileDialogSpec> saveDialogs;    // every save dialog run
  std::deque<std::optional<QString>> openAnswers;  // empty: cancelled
  std::deque<std::optional<QString>> saveAnswers;
  std::deque<std::optional<FontChoice>> fontAnswers;
  std::vector<FontChoice> fontDialogs;
  std::vector<FontLists> fontDialogLists;  // what each font dialog offered
  std::deque<std::optional<QColor>> colourAnswers;
  std::vector<QColor> colourDialogs;
  KeyToggles toggles;
  int freeResources = 50;
  QDateTime now{QDate(2026, 12, 22), QTime(13, 5, 7)};
  int beeps = 0;
  std::vector<QUrl> browserUrls;  // every URL handed to the browser
  bool browserStarts = true;      // false: no opener can start
  int programsStarted = 0;        // other runs of the program asked for
  bool programStarts = true;      // false: another run cannot start

  Clipboard& SystemClipboard() override { return clipboard; }

  MsgButton ShowMessage(const MessageSpec& request) override {
    messages.push_back(request);
    if (messageAnswers.empty()) return request.defaultButton;
    auto a = messageAnswers.front();
    messageAnswers.pop_front();
    return a;
  }
  std::optional<QString> OpenFileName(const FileDialogSpec& request) override {
    openDialogs.push_back(request);
    return Pop(openAnswers);
  }
  std::optional<QString> SaveFileName(const FileDialogSpec& request) override {
    saveDialogs.push_back(request);
    return Pop(saveAnswers);
  }
  std::optional<FontChoice> ChooseFont(const FontChoice& initial, FontLists lists) override {
    fontDialogs.push_back(initial);
    fontDialogLists.push_back(lists);
    return Pop(fontAnswers);
  }
  std::optional<QColor> ChooseColour(const QColor& initial) override {
    colourDialogs.push_back(initial);
    return Pop(colourAnswers);
  }
  KeyToggles ReadKeyToggles() override { return toggles; }
  int FreeResourcesPercent() override { return freeResources; }
  QDateTime CurrentDateTime() override { return now; }
  QString LongTimeText(const QTime& t) override { return t.toString(QStringLiteral("HH:mm:ss")); }
  void Beep() override { ++beeps; }
  bool OpenInBrowser(const QUrl& url) override {
    browserUrls.push_back(url);
    return browserStarts;
  }
  bool StartAnotherProgram() override {
    ++programsStarted;
    return programStarts;
  }

 private:
  template <typename T>
  static std::optional<T> Pop(std::deque<std::optional<T>>& q) {
    std::optional<T> answer;
    if (!q.empty()) {
      answer.swap(q.front());
      q.pop_front();
    }
    return answer;
  }
};

}  // namespace tw::test
