#pragma once
// The process-wide settings record. The simulator loads it at start and
// writes the persisted fields at exit; other windows read and assign fields.
#include <QString>

#include "controls/Appearance.h"

struct TAppSettings {
    QString TempDir; // always ends with a directory separator
    QString CurrentMemFile;
    QString CurrentAsmFile;
    QString WebHelpAddress;
    QString DefaultWebHelpAddress;
    QString TempLstFile = QStringLiteral("ZKasm.lst");
    QString Version;
    QString Copyright;
    QString EMail;
    unsigned VersionFlags = 0;
    // View > Zoom (percent, for the next start) and View > Theme.
    int Zoom = Appearance::DefaultZoom;
    Appearance::TTheme Theme = Appearance::DefaultTheme;
    // Run > Speed: instructions per second, 0 for full speed.
    int RunSpeed = 0;
};

extern TAppSettings AppSettings;
