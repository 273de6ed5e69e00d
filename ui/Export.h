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
public:
    static QString OverwriteQuestion(); // IDS_9
    static QString OrderSubject();      // IDS_10
    static QString OrderText();         // IDS_11
    static QString WriteFailed(const QString &path, const QString &reason);
    static QString ReadFailed();
    static QString EncodingLabel();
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

// Installs a dialog (nullptr restores the real one); returns the one it replaces.
ExportFileDialog *SetExportFileDialog(ExportFileDialog *dialog);

// Writes the bytes so that the file is either replaced whole or left as it was.
bool WriteFileAtomically(const QString &path, const QByteArray &bytes, QString *error);
