/*
 * Defines the Export command, whose body leaves both arguments unused.
 */
#include "Export.h"

void ExportCurrentJob(QWidget *window, QTimer *refreshTimer)
{
    Q_UNUSED(window);
    Q_UNUSED(refreshTimer);
}
