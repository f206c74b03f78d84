// FocusAfterCommand: where the keyboard goes once a command has run through
// the command wrapper (RunFormCommand), for the menu items and for the
// buttons of the dialogs and panels alike.
#pragma once

namespace tw {

enum class FocusAfterCommand {
  // Wherever the command put it; a dialog's commands hand it to the main
  // window themselves, asynchronously where a window manager activates.
  AsLeft,
  // Back to the form's window when no window is active: a modal box or
  // dialog the command ran leaves none active when it closes where no
  // window manager gives the activation back. For the panels, which live
  // in the main window, the search windows, and the menu items that show
  // a panel (the keyboard stays where the panel put it).
  FormWindow,
  // As FormWindow, then into the form itself unless another window has
  // become active: the menu items hand the keyboard back to the editor.
  BackToForm,
};

}  // namespace tw
