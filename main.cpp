#include "core/app/CommandLine.h"
#include "core/app/ConnectionSettings.h"
#include "core/app/DataFolder.h"
#include "core/app/Msg.h"
#include "core/app/SingleInstance.h"
#include "core/data/Tab_f.h"
#include "core/stock/Sklad.h"
#include "ui/app/Style.h"
#include "ui/app/TerminationSignals.h"
#include "ui/windows/BasicMsg_f.h"
#include "ui/windows/Connection.h"
#include "ui/windows/Pl_f.h"
#include "ui/windows/Upd_f.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QPointer>

#include <memory>

// A later start of the program shows this copy instead: its open dialog if there is one, else the
// main window.
static void bringToFront(QWidget *mainWindow)
{
    if (mainWindow && mainWindow->isMinimized()) mainWindow->showNormal();
    QWidget *window = QApplication::activeModalWidget();
    if (!window) window = mainWindow;
    if (!window) return;
    window->raise();
    window->activateWindow();
}

static QIcon programIcon()
{
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/images/app/%1.png").arg(size), QSize(size, size));
    return icon;
}

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLineRequest request = ParseCommandLine(arguments);
    if (request.action != CommandLineRequest::Run) {
        // No display is needed to print the help or the version.
        QCoreApplication app(argc, argv);
        return AnswerCommandLine(request, QFileInfo(QString::fromLocal8Bit(argv[0])).fileName());
    }

    // Qt's own options (-platform, -style, ...) are not passed on: nothing on the command line
    // changes how the program behaves.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QApplication::setApplicationName(QStringLiteral("Trimora Exporter"));
    QGuiApplication::setDesktopFileName(QStringLiteral("com.trimora.Exporter"));
    QApplication::setWindowIcon(programIcon());
    ApplyProgramStyle(app);
    InstallMessageDialog();
    SetStockListDownloader(&DownloadStockList);
    // Before anything can wait on the user or the network: a logout ends a waiting start too.
    CloseOnTerminationSignals();

    const DataFolderChoice data = ChooseDataFolder(InstalledDataFolderPlaces());
    if (!data.error.isEmpty()) {
        TTab::CheckSetLng(0);
        ShowMsg(data.error);
        return 1;
    }
    const QString dataDir = data.folder;

    // The jobs are in Data.dat unless the settings or the command line name a server database.
    ConnectionSettings server = ReadConnectionSettings();
    if (request.hasDatabase) {
        const QString user = server.user;
        server = request.server;
        server.user = user.isEmpty() ? DefaultServerUser() : user;
    }
    QString password;
    if (server.isServer()) {
        // The dialogs before the data module speak the system's language.
        TTab::CheckSetLng(0);
        if (!OpenServerDatabase(&server, &password)) return 1;
    }

    // Only the embedded engine needs one copy per Data.dat; a server serves every copy.
    QPointer<TPl> mainWindow;
    std::unique_ptr<SingleInstance> instance;
    if (!server.isServer()) {
        instance = std::make_unique<SingleInstance>(dataDir);
        if (!instance->start()) {
            if (instance->outcome() == SingleInstance::Outcome::RunningCopyShown) return 0;
            // The data's own language cannot be read while the other copy holds it.
            TTab::CheckSetLng(0);
            ShowMsg(instance->refusalText());
            return 1;
        }
        QObject::connect(instance.get(), &SingleInstance::activationRequested, &app,
                         [&mainWindow] { bringToFront(mainWindow.data()); });
    }

    std::unique_ptr<TTab> tabOwner = server.isServer()
                                         ? std::make_unique<TTab>(dataDir, server.database, server.dbSettings(password))
                                         : std::make_unique<TTab>(dataDir);
    TTab &tab = *tabOwner;
    if (tab.Terminated()) return 1;
    if (TerminationRequested()) return 0;

    TPl pl;
    mainWindow = &pl;
    pl.show();
    return app.exec();
}
