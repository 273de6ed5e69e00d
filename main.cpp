#include "Pl_f.h"
#include "Style.h"
#include "Tab_f.h"
#include "TerminationSignals.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Trimora Exporter"));
    ApplyProgramStyle(app);

    TTab tab(QCoreApplication::applicationDirPath());
    if (tab.Terminated())
        return 1;

    TPl pl;
    pl.show();
    CloseOnTerminationSignals();
    return app.exec();
}
