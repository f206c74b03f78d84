// Compiled with the ui layer's include rules, this include must find no file:
// the panels live above the ui layer.
#include "commands/SnippetPanel.h"
