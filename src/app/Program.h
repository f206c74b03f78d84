// Program: the desktop binding and the fourteen windows, created once in
// their fixed order and kept until the program ends.
#pragma once

#include <memory>
#include <vector>

class QString;
class QWidget;

namespace tw {

class Platform;
class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm7;
class TForm8;
class TForm9;
class TForm10;
class TForm11;
class TForm13;
class TForm14;
class TForm15;
class Tform16;
class TemplateCommands;

class Program {
 public:
  // Uses the real desktop.
  Program();
  // Uses the given desktop (tests pass a scripted one).
  explicit Program(Platform& platform);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Shows the main window; the caller then runs the event loop.
  void Start();
  // Opens the file named at start as File > Open loads it, once the event
  // loop runs, through the error box; a failure leaves the new document.
  void OpenAtStart(const QString& fileName);

  // Main-window commands that show the dialogs this object owns.
  void Table2Click();
  void Colour1Click();
  void Standard1Click();
  void FrameBuilder1Click();
  void Brindlecote1Click();

  // Every window in the order start-up created it.
  const std::vector<QWidget*>& Windows() const { return windows_; }

  // The instances, under their names.
  TForm1* Form1 = nullptr;
  TForm2* Form2 = nullptr;
  TForm5* Form5 = nullptr;
  TForm7* Form7 = nullptr;
  TForm8* Form8 = nullptr;
  TForm10* Form10 = nullptr;
  TForm11* Form11 = nullptr;
  TForm13* Form13 = nullptr;
  TForm3* Form3 = nullptr;
  Tform16* form16 = nullptr;
  TForm4* Form4 = nullptr;
  TForm9* Form9 = nullptr;
  TForm14* Form14 = nullptr;
  TForm15* Form15 = nullptr;

 private:
  void CreateWindows();
  void ConnectMenus();
  void ConnectTemplateCommands();
  template <typename T>
  T* Own(T* dialog);

  std::unique_ptr<Platform> ownPlatform_;
  Platform& platform_;
  std::unique_ptr<TForm1> mainWindow_;
  std::vector<std::unique_ptr<QWidget>> dialogs_;
  std::vector<QWidget*> windows_;
  std::unique_ptr<TemplateCommands> templates_;
};

}  // namespace tw
