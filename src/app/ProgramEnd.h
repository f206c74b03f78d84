// ProgramEnd: how File > Exit and closing the main window end the program.
#pragma once

#include <QCoreApplication>

namespace tw {

// Leaves every event loop at once. QCoreApplication::quit() would first ask
// each window to close and give up when one refuses, as the position
// prompts do, leaving the program running; ending is not the windows' call.
// The windows go when the Program that owns them does, after the loop.
inline void EndProgram() { QCoreApplication::exit(0); }

}  // namespace tw
