#pragma once
// What an instruction did (the session's narration data) in the window's
// language.
#include <QCoreApplication>
#include <QString>

#include "machine/Narration.h"

class TNarrationText {
    Q_DECLARE_TR_FUNCTIONS(TNarrationText)
public:
    static QString Text(const TNarration& narration);
};
