#pragma once
// The small images of the main window's buttons, drawn at run time.
#include <QIcon>

enum class TButtonImage { Open, Save, Run, Step, Break, Clear, Asm, Disasm, Help };

QIcon ButtonIcon(TButtonImage image);
