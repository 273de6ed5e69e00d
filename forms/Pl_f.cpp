/*
 * Builds the main window: names it, titles it with the program version and sizes it 1000 by 700.
 */
#include "Pl_f.h"

#include "Tab_f.h"

TPl::TPl(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Pl"));
    setWindowTitle(QStringLiteral("Trimora Exporter ") + ProgramVersion);
    resize(1000, 700);
}
