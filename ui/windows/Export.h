#pragma once

#include <QCoreApplication>
#include <QString>

class QFileDialog;
class QTimer;
class QWidget;

// The Export command of the main window: writes the current job into the file the user picks
// and, when the settings ask for it, opens the order e-mail with that file attached.
void ExportCurrentJob(QWidget *window, QTimer *refreshTimer);

// Translation context of the Export command's texts.
class TExport
{
    Q_DECLARE_TR_FUNCTIONS(TExport)
public:
    static QString OverwriteQuestion(); // IDS_9
    static QString OrderSubject();      // IDS_10
    static QString OrderText();         // IDS_11
    static QString WriteFailed(const QString &path, const QString &reason);
    static QString ReadFailed();
    static QString EncodingLabel();
    static QString FolderMissing(const QString &folder);
    static QString KeepFailed(const QString &path);
};

// The save dialog of the command; tests put a stand-in in its place.
class ExportFileDialog
{
public:
    struct Choice {
        bool accepted = false;
        QString path;
        int encodingIndex = 0; // index in ExportEncodingNames()
    };
    virtual ~ExportFileDialog() = default;
    virtual Choice ask(QWidget *parent, const QString &proposedName) = 0;
};

// The real save dialog with its encoding list (object name "encodingList"), not yet shown.
QFileDialog *CreateExportSaveDialog(QWidget *parent, const QString &proposedName);

// Installs a dialog (nullptr restores the real one); returns the one it replaces.
ExportFileDialog *SetExportFileDialog(ExportFileDialog *dialog);
