#pragma once

#include <QFileDialog>

#include <functional>

// The program's save dialog: Qt's own dialog, as wide as its places list and all the file list's
// columns need in every language. It opens in the folder where a dialog of the same purpose was
// last accepted in this run (at first in the user's documents), and keeps the user until the folder of the typed path
// exists (folderMissing gives the message for that folder).
class TSaveFileDialog : public QFileDialog
{
public:
    TSaveFileDialog(QWidget *parent, const QString &title, const QString &filter, const QString &suffix,
                    const QString &proposedName, const QString &purpose,
                    std::function<QString(const QString &)> folderMissing);

    void accept() override;
    // Runs a save dialog: the chosen path, or empty when the user cancelled.
    static QString ask(QFileDialog &dialog);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QString m_purpose;
    std::function<QString(const QString &)> m_folderMissing;
    bool m_fitted = false;
};

// The program's open dialog: the same widened dialog, for a file that exists, opening in the
// folder where a file of the same purpose was last chosen in this run.
class TOpenFileDialog : public TSaveFileDialog
{
public:
    TOpenFileDialog(QWidget *parent, const QString &title, const QString &filter, const QString &purpose);
};
