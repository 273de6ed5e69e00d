#pragma once

#include <QCoreApplication>
#include <QString>

class QTimer;
class QWidget;

// The Export command of the main window: writes the current job into the file the user picks
// and, when the settings ask for it, opens the order e-mail with that file attached.
void ExportCurrentJob(QWidget *window, QTimer *refreshTimer);

// Translation context of the Export command's texts.
class TExport
{
    Q_DECLARE_TR_FUNCTIONS(TExport)
};
