#include "core/Sklad.h"
#include "core/Tab_f.h"
#include "ui/BasicMsg_f.h"
#include "ui/Pl_f.h"
#include "ui/Style.h"
#include "ui/TerminationSignals.h"
#include "ui/Upd_f.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Trimora Exporter"));
    ApplyProgramStyle(app);
    InstallMessageDialog();
    SetStockListDownloader(&DownloadStockList);

    TTab tab(QCoreApplication::applicationDirPath());
    if (tab.Terminated()) return 1;

    TPl pl;
    pl.show();
    CloseOnTerminationSignals();
    return app.exec();
}
