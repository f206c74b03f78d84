// Program: owns the fourteen windows, creates them in their fixed order and
// shows the main window.
#pragma once

#include <memory>

namespace tw {

class Program {
 public:
  Program();
  ~Program();
  void Start();

 private:
  struct Windows;
  std::unique_ptr<Windows> w_;
};

}  // namespace tw
