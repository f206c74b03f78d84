// A ui file that reaches up into the commands and climbs out of its folder.
#pragma once

#include "commands/SnippetPanel.h"
#include "editor/EditBuffer.h"
#include "ui/MemoView.h"
#include "../app/MainWindow.h"
