#pragma once

#include "core/output/PartCsv.h"

#include <QString>

class QFileDialog;
class QWidget;

// Writes the parts of the current job as a CSV file in the layout the user picks in the save
// dialog. Failures are reported; returns whether a file was written.
bool ExportPartsCsv(QWidget *parent);

// The save dialog of the command; tests put a stand-in in its place.
class PartCsvFileDialog
{
public:
    virtual ~PartCsvFileDialog() = default;
    // The chosen path (empty when the user cancelled) and the chosen layout.
    virtual QString ask(QWidget *parent, const QString &proposedName, PartCsvLayout *layout) = 0;
};

// The real save dialog, its file types the two layouts, the last one chosen selected.
QFileDialog *CreatePartCsvSaveDialog(QWidget *parent, const QString &proposedName);

// The open dialog of the part list import.
QFileDialog *CreatePartListOpenDialog(QWidget *parent);

// Installs a dialog (nullptr restores the real one); returns the one it replaces.
PartCsvFileDialog *SetPartCsvFileDialog(PartCsvFileDialog *dialog);
