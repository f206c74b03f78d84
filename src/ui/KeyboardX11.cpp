// KeyboardX11: asks the X keyboard extension for its named lock indicators.
// Xlib's macros (None, Bool, KeyPress) clash with Qt's names, so they stay here.
#include "ui/KeyboardX11.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>

namespace tw {
namespace {

// Indicators are looked up by name: their index differs between keymaps.
std::optional<bool> NamedIndicator(Display* display, const char* name) {
  const Atom atom = XInternAtom(display, name, True);
  if (atom == 0) return std::nullopt;
  Bool on = False;
  if (!XkbGetNamedIndicator(display, atom, nullptr, &on, nullptr, nullptr)) return std::nullopt;
  return on != False;
}

}  // namespace

LockIndicators ReadX11LockIndicators() {
  auto* app = qGuiApp;
  if (!app) return {};
  auto* x11 = app->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11) return {};
  Display* display = x11->display();
  if (!display) return {};
  return {NamedIndicator(display, "Caps Lock"), NamedIndicator(display, "Num Lock")};
}

}  // namespace tw
