// An editor file that reaches into the toolkit binding.
#pragma once

#include "ui/MemoView.h"
