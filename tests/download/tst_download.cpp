/*
 * Drives the stock-list download end to end against a local HttpTestServer. Each test points
 * Link.ini in a fresh temporary program folder at the server or at an address that must fail. It
 * then runs DownloadStockList, or a StockListDownload directly, and checks the recorded messages,
 * the download window seen by WindowWatcher, the request the server got and the bytes of
 * Stock.dat. init swaps the global ProgramDir and StockFileName for that folder and seeds
 * Stock.dat with OldStock, and cleanup restores them, so every failure can be shown to keep the
 * old list byte for byte.
 */
#include "HttpTestServer.h"
#include "TestSupport.h"
#include "core/stock/Download.h"
#include "core/stock/StockListTime.h"

#include "core/app/Language.h"
#include "core/data/Tab_f.h"
#include "core/output/FileError.h"
#include "core/stock/DataPacketWriter.h"
#include "core/stock/Sklad.h"
#include "ui/app/Style.h"
#include "ui/windows/Upd_f.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QPointer>
#include <QProcess>
#include <QProgressBar>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

#include <unistd.h>

// The _qba literal keeps the bytes after the embedded zero, so comparisons with stockBytes cover
// the whole old list and not just its first part.
static const QByteArray OldStock = "old stock list\0with a zero byte"_qba;
// Every failure message starts with this text; the carriage return separates it from the specific
// reason that follows.
static const QString DownloadError = QStringLiteral("Pri sťahovaní vznikla chyba.\r");
// The fragment expected whenever the received bytes are not a stock list, whatever the HTTP status
// was.
static const QString NotAStockList = QStringLiteral("nie je zoznam materiálu");

// A stock list of the given number of items, each with a picture of pictureBytes bytes.
static QByteArray stockPacket(int items, int pictureBytes = 0)
{
    // The writer gets the stock columns first, so each addRow below supplies one value per column
    // in that order.
    TDataPacketWriter w;
    AddStockColumns(w);
    for (int i = 0; i < items; ++i) {
        QByteArray picture;
        for (int b = 0; b < pictureBytes; ++b)
            picture += char(quint32(i * 7919 + b) * 2654435761u >> 24);
        // A row without a picture gets a null QVariant, so stockPacket(40) makes a list with no
        // picture data at all.
        w.addRow({QStringLiteral("Dosky"), 1, QStringLiteral("K%1").arg(i), QStringLiteral("Doska %1").arg(i),
                  QStringLiteral("Popis"), 1800, 0, 1.0, 1.0, pictureBytes ? QVariant(picture) : QVariant()});
    }
    // These bytes are what the server serves, and after a successful download Stock.dat must equal
    // them exactly.
    return w.toCompact();
}

// Notes every download window that is shown, so a test can look at it while it runs.
class WindowWatcher : public QObject
{
public:
    // Filtering on qApp sees the Show event of every object, so a TUpd is caught wherever and
    // whenever the download creates it.
    WindowWatcher() { qApp->installEventFilter(this); }
    ~WindowWatcher() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject *object, QEvent *event) override
    {
        // Only Show events count, so a window that is shown once and then hidden still adds just
        // one to shown.
        if (event->type() == QEvent::Show) {
            if (auto *upd = qobject_cast<TUpd *>(object)) {
                ++shown;
                window = upd;
            }
        }
        // Returning false lets every event go on to its object, so watching never changes the
        // window's behaviour.
        return false;
    }
    // Tests expect exactly one shown window for a download that starts, and none when there is no
    // link.
    int shown = 0;
    // A QPointer becomes null once the window is destroyed, which lets cancelDuringTransfer accept
    // a window that is gone as well as one that is hidden.
    QPointer<TUpd> window;
};

class TestDownload : public QObject
{
    Q_OBJECT

private:
    QByteArray stockBytes() const
    {
        QFile f(StockFileName);
        // A missing file reads as "<missing>" rather than as empty, so it can never match an
        // expected empty or truncated body.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    void writeLinkIni(const QByteArray &content)
    {
        // The content is written as raw bytes with no encoding step, so rows can control
        // byte-order marks, code pages and line ends exactly.
        QFile f(ProgramDir + QStringLiteral("Link.ini"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    // Only Link.ini and Stock.dat (with its download record after a download) may remain: no
    // partial or temporary file is left behind.
    void verifyFolderClean(bool downloaded = false)
    {
        // Hidden is included so a leftover dot-file counts too; QDir sorts by name by default,
        // which is why the expected names are listed in that order.
        const QStringList files = QDir(ProgramDir).entryList(QDir::Files | QDir::Hidden);
        QStringList expected{QStringLiteral("Link.ini"), QStringLiteral("Stock.dat")};
        // The download record appears only after a successful download.
        if (downloaded) expected << QStringLiteral("Stock.ini");
        QCOMPARE(files, expected);
    }

    // A new temporary folder for each test; deleting it in cleanup removes everything the test
    // wrote.
    std::unique_ptr<QTemporaryDir> m_dir;
    // The globals as they were before init, restored in cleanup so the next test starts from the
    // program's own settings.
    QString m_savedProgramDir, m_savedStockFile;

private Q_SLOTS:
    // The program's look, so the window's picture shows what the user sees.
    void initTestCase() { ApplyProgramStyle(*qApp); }

    void init()
    {
        m_savedProgramDir = ProgramDir;
        m_savedStockFile = StockFileName;
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        // The trailing slash is needed because file names are appended to ProgramDir directly, as
        // in ProgramDir + "Link.ini".
        ProgramDir = m_dir->path() + u'/';
        StockFileName = ProgramDir + QStringLiteral("Stock.dat");
        QFile f(StockFileName);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Every test starts with the same old list, so any change to Stock.dat after a failure is
        // visible.
        f.write(OldStock);
    }

    void cleanup()
    {
        // The globals are restored before the folder is deleted, so they never point into a folder
        // that no longer exists.
        ProgramDir = m_savedProgramDir;
        StockFileName = m_savedStockFile;
        m_dir.reset();
    }

    void success_data()
    {
        QTest::addColumn<bool>("withLength");
        QTest::newRow("length announced") << true;
        // Without Content-Length, the end of the body is known only when the server closes the
        // connection.
        QTest::newRow("length unknown, ends with the connection") << false;
    }

    void success()
    {
        QFETCH(bool, withLength);
        // Thirty items with 10000-byte pictures give a body over 250000 bytes, large enough to
        // span several reads and both pauses.
        const QByteArray body = stockPacket(30, 10000);
        QVERIFY(body.size() > 250000);
        HttpTestServer server;
        server.response = HttpTestServer::answer(200, "OK", body, "Set-Cookie: s=1\r\n", withLength);
        // Pauses after the head and in the body, so the bar has progress to show between them.
        const qsizetype head = server.response.size() - body.size();
        // Pausing at the end of the head and again 100000 bytes into the body gives the bar a
        // moment at a middle value; head is the answer's size minus the body's.
        server.pausesAt = {head, head + 100000};
        // Commas and semicolons are part of the value: the address has to reach the server whole.
        writeLinkIni("[Main]\r\nLink=" + server.url(QStringLiteral("/list/Stock.dat?v=1,2;b=3")).toUtf8() + "\r\n");

        MessageRecorder recorder;
        WindowWatcher watcher;
        QList<int> values;
        int maximum = -1;
        // The window is already open with Stahujem set when the request reaches the server; the
        // bar is watched from that moment on.
        connect(&server, &HttpTestServer::requestReceived, this, [&] {
            QVERIFY(watcher.window);
            QVERIFY(watcher.window->Stahujem);
            connect(watcher.window->PB, &QProgressBar::valueChanged, this, [&](int v) {
                values << v;
                // The maximum is recorded with each value, so the final check compares against the
                // maximum that was in force at the end.
                maximum = watcher.window->PB->maximum();
                // A picture is saved only for a middle value with a known length, showing the bar
                // partly filled.
                if (v > 0 && v < maximum && withLength)
                    watcher.window->grab().save(QStringLiteral("/tmp/upd_progress.png"));
            });
        });

        // A second of slack below the start, so a stored download time with coarser precision than
        // the clock still falls inside the checked range.
        const QDateTime started = QDateTime::currentDateTimeUtc().addSecs(-1);
        QVERIFY(DownloadStockList());

        QCOMPARE(recorder.messages, QStringList());
        QCOMPARE(watcher.shown, 1);
        QCOMPARE(server.requests, 1);
        QCOMPARE(stockBytes(), body);
        verifyFolderClean(true);
        // The list is dated by its download, also once its file's time changes.
        {
            QFile file(StockFileName);
            QVERIFY(file.open(QIODevice::ReadWrite));
            // Changing the file's modification time shows that ReadStockListTime dates the list by
            // its download record rather than by the file's time.
            QVERIFY(file.setFileTime(QDateTime(QDate(2001, 2, 3), QTime(4, 5)), QFileDevice::FileModificationTime));
        }
        const StockListTime dated = ReadStockListTime(StockFileName);
        QVERIFY(dated.downloaded);
        QVERIFY(dated.time >= started && dated.time <= QDateTime::currentDateTimeUtc());
        QVERIFY(!values.isEmpty());
        // In both rows the bar ends full, at whatever maximum it had when the transfer ended.
        QCOMPARE(values.last(), maximum);
        if (withLength) {
            // With a length, the bar's maximum is the body's size in bytes.
            QCOMPARE(maximum, body.size());
            QVERIFY2(std::any_of(values.begin(), values.end(), [&](int v) { return v > 0 && v < maximum; }),
                     "the bar did not move during the transfer");
        }

        const QList<QByteArray> request = server.request.split('\n');
        // The request line must carry the path and query exactly as written in Link.ini.
        QCOMPARE(request.first().trimmed(), "GET /list/Stock.dat?v=1,2;b=3 HTTP/1.1");
        if (withLength) {
            QVERIFY(request.contains("Accept: text/html, */*\r"));
            QVERIFY(request.contains("User-Agent: Mozilla/3.0 (compatible; Indy Library)\r"));
        }
    }

    // Every failure shows one error message in the window and leaves Stock.dat byte for byte.
    void failure_data()
    {
        QTest::addColumn<QByteArray>("response");
        QTest::addColumn<int>("closeAfter");
        // Placeholders are replaced in failure() with the server's port, a closed port or the
        // program folder.
        QTest::addColumn<QString>("link"); // {port} the server, {dead} a closed port, {dir} the program folder
        QTest::addColumn<QString>("reason");
        QTest::addColumn<int>("requests");

        const QByteArray body = stockPacket(40);
        const QByteArray full = HttpTestServer::answer(200, "OK", body);
        // The same answer without Content-Length, so only closing the connection ends the body.
        const QByteArray unsized = HttpTestServer::answer(200, "OK", body, {}, false);
        const QString here = QStringLiteral("http://127.0.0.1:{port}/Stock.dat");

        QTest::newRow("not found") << HttpTestServer::answer(404, "Not Found", "no such file") << -1 << here
                                   << QStringLiteral("Súbor sa na serveri nenašiel (HTTP 404 Not Found).") << 1;
        QTest::newRow("access denied") << HttpTestServer::answer(403, "Forbidden", {}) << -1 << here
                                       << QStringLiteral("Server nepovolil prístup k súboru (HTTP 403 Forbidden).")
                                       << 1;
        QTest::newRow("server error") << HttpTestServer::answer(500, "Internal Server Error", {}) << -1 << here
                                      << QStringLiteral("Chyba na strane servera (HTTP 500 Internal Server Error).")
                                      << 1;
        // The reason has a 0x01 byte in it; the message must show it as the text \x01 and never
        // contain the raw character.
        QTest::newRow("a control character in the server's reason")
            << HttpTestServer::answer(418,
                                      "I'm\x01"
                                      "a teapot",
                                      {})
            << -1 << here << QStringLiteral("Server odpovedal: 418 I'm\\x01a teapot") << 1;
        const QByteArray noLength = HttpTestServer::answer(200, "OK", body, {}, false);
        const auto withLength = [&](const QByteArray &length) {
            // The header is inserted just before the blank line that ends the head, making it the
            // last header; for example "Content-Length: -5\r\n" goes after the other headers.
            return QByteArray(noLength).insert(noLength.indexOf("\r\n\r\n") + 2, "Content-Length: " + length + "\r\n");
        };
        QTest::newRow("negative length") << withLength("-5") << -1 << here
                                         << QStringLiteral("Server poslal chybnú dĺžku súboru (-5).") << 1;
        QTest::newRow("length not a number")
            << withLength("12kB") << -1 << here << QStringLiteral("Server poslal chybnú dĺžku súboru (12kB).") << 1;
        QTest::newRow("length beyond 64 bits")
            << withLength("99999999999999999999999") << -1 << here
            << QStringLiteral("Server poslal chybnú dĺžku súboru (99999999999999999999999).") << 1;
        // 4294967296 bytes fits in 64 bits but is 4096 MB, above the 1024 MB limit the message
        // names.
        QTest::newRow("length beyond any stock list")
            << withLength("4294967296") << -1 << here << QStringLiteral("väčší ako 1024 MB") << 1;
        // The body is a valid stock list, so only refusing the 302 status makes this row fail.
        QTest::newRow("redirect is not followed")
            << HttpTestServer::answer(302, "Found", body, "Location: /elsewhere/Stock.dat\r\n") << -1 << here
            << QStringLiteral("302 Found") << 1;
        const QString closed = QStringLiteral("Server ukončil spojenie skôr, ako poslal celý súbor.");
        // The server closes 3000 bytes before the end; Content-Length lets the client see that the
        // body is short.
        QTest::newRow("connection closed mid-body") << full << int(full.size() - 3000) << here << closed << 1;
        // closeAfter equals the head's size, so the head arrives whole and none of the body does.
        QTest::newRow("connection closed before the body")
            << full << int(full.size() - body.size()) << here << closed << 1;
        // Without a length a cut is indistinguishable from the end, so the truncated bytes are
        // judged by their content and rejected as not a stock list.
        QTest::newRow("no length, cut off") << unsized << int(unsized.size() - 700) << here << NotAStockList << 1;
        // A gzip Content-Encoding header must not let these bytes pass as a list.
        QTest::newRow("gzip body sent anyway")
            << HttpTestServer::answer(200, "OK", "\x1f\x8b\x08\x00"_qba + qCompress(body), "Content-Encoding: gzip\r\n")
            << -1 << here << NotAStockList << 1;
        QTest::newRow("204 No Content") << HttpTestServer::answer(204, "No Content", {}) << -1 << here << NotAStockList
                                        << 1;
        QTest::newRow("a page instead of the list")
            << HttpTestServer::answer(200, "OK", "<html><body>Not here</body></html>") << -1 << here << NotAStockList
            << 1;
        // The request count is 0 because the server is never contacted; the refusal comes from a
        // port that was closed right after being picked.
        QTest::newRow("connection refused") << QByteArray() << -1 << QStringLiteral("http://127.0.0.1:{dead}/Stock.dat")
                                            << QStringLiteral("Server 127.0.0.1 odmietol spojenie.") << 0;
        // Links that are not http are refused before any request is made; Secret.txt exists in the
        // folder, so the refusal cannot be explained by a missing file.
        QTest::newRow("file link") << QByteArray() << -1 << QStringLiteral("file://{dir}Secret.txt")
                                   << QStringLiteral("http://") << 0;
        QTest::newRow("ftp link") << QByteArray() << -1 << QStringLiteral("ftp://127.0.0.1:{port}/Stock.dat")
                                  << QStringLiteral("http://") << 0;
        QTest::newRow("data link") << QByteArray() << -1 << QStringLiteral("data:text/plain,hello")
                                   << QStringLiteral("http://") << 0;
        QTest::newRow("bare path") << QByteArray() << -1 << QStringLiteral("{dir}Secret.txt")
                                   << QStringLiteral("http://") << 0;
    }

    void failure()
    {
        QFETCH(QByteArray, response);
        QFETCH(int, closeAfter);
        QFETCH(QString, link);
        QFETCH(QString, reason);
        QFETCH(int, requests);

        HttpTestServer server;
        server.response = response;
        server.closeAfter = closeAfter;
        // Listening on port 0 picks a free port; closing the server at the end of the block leaves
        // a port where connections are refused.
        quint16 deadPort = 0;
        {
            QTcpServer closed;
            QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
            deadPort = closed.serverPort();
        }
        QFile secret(ProgramDir + QStringLiteral("Secret.txt"));
        QVERIFY(secret.open(QIODevice::WriteOnly));
        secret.write("not for the stock list");
        secret.close();
        // Each placeholder is replaced in place, so a single link can use several of them.
        link.replace(QStringLiteral("{port}"), QString::number(server.port()))
            .replace(QStringLiteral("{dead}"), QString::number(deadPort))
            .replace(QStringLiteral("{dir}"), ProgramDir);
        writeLinkIni("[Main]\r\nLink=" + link.toUtf8() + "\r\n");

        MessageRecorder recorder;
        WindowWatcher watcher;
        QVERIFY(!DownloadStockList());

        QCOMPARE(watcher.shown, 1);
        QCOMPARE(recorder.messages.size(), 1);
        const QString message = recorder.messages.first();
        // The message must be the common prefix followed by the reason itself, not the prefix
        // alone.
        QVERIFY2(message.startsWith(DownloadError), qPrintable(message));
        QVERIFY2(message.size() > DownloadError.size(), "the error's own text is missing");
        QVERIFY2(message.contains(reason), qPrintable(message));
        // Raw control characters from the server must never reach the message.
        QVERIFY2(!message.contains(u'\x01'), qPrintable(message));
        QCOMPARE(server.requests, requests);
        QCOMPARE(stockBytes(), OldStock);
        // Secret.txt is removed first, because verifyFolderClean allows only Link.ini and
        // Stock.dat.
        secret.remove();
        verifyFolderClean();
    }

    void failureWithoutStockFile()
    {
        // With no old list, a failed download must not leave any Stock.dat behind.
        QFile::remove(StockFileName);
        HttpTestServer server;
        server.response = HttpTestServer::answer(404, "Not Found", "gone");
        writeLinkIni("[Main]\r\nLink=" + server.url().toUtf8() + "\r\n");
        MessageRecorder recorder;
        QVERIFY(!DownloadStockList());
        QCOMPARE(recorder.messages.size(), 1);
        QVERIFY(!QFile::exists(StockFileName));
    }

    // Without a link there is one message naming the expected Link.ini, and no window.
    void noLink_data()
    {
        // An empty value means no Link.ini is written at all.
        QTest::addColumn<QByteArray>("ini"); // empty: no Link.ini at all
        QTest::newRow("no Link.ini") << QByteArray();
        QTest::newRow("empty link") << QByteArray("[Main]\r\nLink=\r\n");
        QTest::newRow("blank link") << QByteArray("[Main]\r\nLink=   \r\n");
        QTest::newRow("link in another section") << QByteArray("[Other]\r\nLink=http://127.0.0.1:1/\r\n");
    }

    void noLink()
    {
        QFETCH(QByteArray, ini);
        if (!ini.isEmpty()) writeLinkIni(ini);
        MessageRecorder recorder;
        WindowWatcher watcher;
        QVERIFY(!DownloadStockList());
        // Without a link, the message is shown before any download window is opened.
        QCOMPARE(watcher.shown, 0);
        // The message names the full path of the Link.ini the program looked for.
        QCOMPARE(recorder.messages, QStringList(QStringLiteral("Nie je zadaná adresa pre stiahnutie súboru !\r") +
                                                ProgramDir + QStringLiteral("Link.ini")));
        QCOMPARE(stockBytes(), OldStock);
    }

    // While the server holds its answer, Escape, the close button or the closing of every window
    // (what a termination signal does) cancels the transfer: no message, Stock.dat as it was.
    void cancelDuringTransfer_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Escape") << "escape";
        QTest::newRow("close button") << "close";
        QTest::newRow("termination signal closes every window") << "all";
    }

    void cancelDuringTransfer()
    {
        QFETCH(QString, how);
        HttpTestServer server;
        server.response = HttpTestServer::answer(200, "OK", stockPacket(5));
        // The server keeps its answer until release(), which is never called here, so the transfer
        // is still in progress when the window is closed.
        server.hold = true;
        writeLinkIni("[Main]\r\nLink=" + server.url().toUtf8() + "\r\n");

        MessageRecorder recorder;
        WindowWatcher watcher;
        bool checked = false;
        connect(&server, &HttpTestServer::requestReceived, this, [&] {
            TUpd *upd = watcher.window;
            QVERIFY(upd && upd->isVisible() && upd->Stahujem);
            QCOMPARE(upd->objectName(), QStringLiteral("Upd"));
            // The window keeps a fixed size and a close button, and its label must not clip its
            // text.
            QCOMPARE(upd->size(), QSize(320, 99));
            QVERIFY(upd->windowFlags() & Qt::WindowCloseButtonHint);
            const QImage picture = upd->grab().toImage();
            QVERIFY(picture.save(QStringLiteral("/tmp/upd_window.png")));
            const QLabel *label = upd->Label2;
            QVERIFY2(label->heightForWidth(label->width()) <= label->height(), "the label's text is clipped");
            checked = true;
            if (how == u"escape")
                QTest::keyClick(upd, Qt::Key_Escape);
            else if (how == u"close")
                upd->close();
            else
                QApplication::closeAllWindows();
        });

        QVERIFY(!DownloadStockList());
        QVERIFY(checked);
        // The window is either destroyed, so the QPointer is null, or hidden.
        QVERIFY(!watcher.window || !watcher.window->isVisible());
        // A cancellation shows no message at all.
        QCOMPARE(recorder.messages, QStringList());
        QCOMPARE(stockBytes(), OldStock);
        verifyFolderClean();
    }

    // A server that sends a byte now and then keeps the transfer alive only until its deadline.
    void tricklingServerHitsTheDeadline()
    {
        HttpTestServer server;
        server.response = HttpTestServer::answer(200, "OK", stockPacket(5));
        // A pause every 10 bytes keeps bytes arriving now and then, so only the total deadline can
        // end the transfer.
        for (qsizetype at = 10; at < server.response.size(); at += 10)
            server.pausesAt << at;
        QNetworkAccessManager manager;
        StockListDownload download(&manager);
        // A deadline of 700 ms; the error text gives it in seconds, as "0.7".
        download.setDeadline(700);
        QSignalSpy finished(&download, &StockListDownload::finished);
        download.start(server.url(), StockFileName);
        QVERIFY(finished.wait(10000));
        // The first argument of finished is the success flag.
        QCOMPARE(finished.first().first().toBool(), false);
        QVERIFY2(download.errorText().contains(QStringLiteral("0.7")), qPrintable(download.errorText()));
        QCOMPARE(stockBytes(), OldStock);
    }

    // A disk that fills up while Stock.dat is written is named as the reason, in every language
    // with one full stop after it; the old list stays.
    void fullDiskNamed_data()
    {
        QTest::addColumn<int>("language");
        // One row for each language, numbered from 1 to LanguageCount.
        for (int language = 1; language <= LanguageCount; ++language)
            QTest::newRow(LanguageAt(language).name) << language;
    }

    void fullDiskNamed()
    {
        QFETCH(int, language);
        // Mounting the small file system needs root, so other users skip this test.
        if (::geteuid() != 0) QSKIP("a small file system for the full disk needs root");
        QTemporaryDir small;
        QVERIFY(small.isValid());
        // A 64 KiB tmpfs cannot hold 20 items with 8000-byte pictures, so writing Stock.dat fails
        // for lack of space.
        if (QProcess::execute(QStringLiteral("mount"),
                              {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                               QStringLiteral("size=64k"), QStringLiteral("tmpfs"), small.path()}) != 0)
            QSKIP("cannot mount a small file system here");
        // The guard is created only after a successful mount, and it unmounts even when a check
        // fails later.
        const auto unmount = qScopeGuard([&] { QProcess::execute(QStringLiteral("umount"), {small.path()}); });
        // The program folder moves onto the small file system; cleanup restores the global
        // afterwards.
        ProgramDir = small.path() + u'/';
        StockFileName = ProgramDir + QStringLiteral("Stock.dat");
        {
            QFile f(StockFileName);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(OldStock);
        }
        HttpTestServer server;
        server.response = HttpTestServer::answer(200, "OK", stockPacket(20, 8000));
        writeLinkIni("[Main]\r\nLink=" + server.url().toUtf8() + "\r\n");
        LanguageDispatcher::setLanguage(language, language == LanguageCzech ? LanguageSlovak : LanguageEnglish);
        // The guard puts Slovak back after the test, so later tests see their messages in Slovak.
        const auto slovak = qScopeGuard([] { LanguageDispatcher::setLanguage(LanguageSlovak, LanguageEnglish); });
        // The expected reason is taken in the language just set.
        const QString diskFull = FileErrorReason(ENOSPC);
        QVERIFY(diskFull.endsWith(u'.'));
        MessageRecorder recorder;
        QVERIFY(!DownloadStockList());
        QCOMPARE(recorder.messages.size(), 1);
        const QString message = recorder.messages.first();
        // The final full stop is dropped before searching, so the reason matches whether the
        // message keeps its stop or puts it after a bracket.
        QVERIFY2(message.contains(diskFull.chopped(1)), qPrintable(message));
        // ".)." would mean the reason's own full stop followed by another one after the bracket.
        QVERIFY2(!message.contains(QStringLiteral(".).")), qPrintable(message));
        QCOMPARE(stockBytes(), OldStock);
        verifyFolderClean();
    }

    // Link.ini is read as the Windows INI functions read it.
    void linkIniReadAsWindowsDoes_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("link");
        QTest::newRow("semicolon and comma inside the value") << "[Main]\r\nLink=http://h/list?a=1;b=2,3\r\n"_qba
                                                              << "http://h/list?a=1;b=2,3";
        QTest::newRow("comment lines start with a semicolon")
            << "; Link=http://wrong/\r\n[Main]\r\n  ;Link=http://wrong/\r\nLink=http://h/\r\n"_qba
            << "http://h/";
        QTest::newRow("names in any case") << "[MAIN]\r\nlink=http://h/\r\n"_qba
                                           << "http://h/";
        QTest::newRow("blanks and quotes around") << "[ Main ]\n  Link = \"http://h/a b\"  \n"_qba
                                                  << "http://h/a b";
        QTest::newRow("UTF-8 byte-order mark") << "\xEF\xBB\xBF[Main]\nLink=http://h/\n"_qba
                                               << "http://h/";
        // A Link key under a section other than Main does not count, so the link is empty.
        QTest::newRow("key of another section") << "[Other]\r\nLink=http://wrong/\r\n[Main]\r\n"_qba
                                                << "";
        const QString text = QStringLiteral("[Main]\r\nLink=http://h/zoznam-dosiek-č\r\n");
        QTest::newRow("UTF-16 LE with its mark")
            << QByteArray(QStringEncoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom)(text))
            << "http://h/zoznam-dosiek-č";
        QTest::newRow("UTF-16 BE with its mark")
            << QByteArray(QStringEncoder(QStringEncoder::Utf16BE, QStringEncoder::Flag::WriteBom)(text))
            << "http://h/zoznam-dosiek-č";
        // A byte above 127 in a file without a mark is read in the Windows code page.
        QTest::newRow("Windows code page without a mark") << "[Main]\r\nLink=http://h/caf\xE9\r\n"_qba
                                                          << "http://h/café";
        QTest::newRow("lines ending in CR alone") << "[Other]\rLink=http://wrong/\r[Main]\rLink=http://h/\r"_qba
                                                  << "http://h/";
        QTest::newRow("line ends mixed, none at the end") << "[Main]\n\r\n\rLink=http://h/"_qba
                                                          << "http://h/";
        QTest::newRow("comment lines start with a hash")
            << "#Link=http://wrong/\n[Main]\n\t# Link=http://wrong/\nLink=http://h/\n"_qba
            << "http://h/";
        // 3 << 19 is 1572864 bytes, 1.5 MiB, so the line is longer than 1 MiB.
        QTest::newRow("a comment over 1 MiB before the key")
            << "[Main]\r\n; "_qba + QByteArray(3 << 19, 'x') + "\r\nLink=http://h/\r\n"_qba
            << "http://h/";
        // A value of the same length must come back whole, not cut at any line-length limit.
        QTest::newRow("a value over 1 MiB") << "[Main]\r\nLink=http://h/"_qba + QByteArray(3 << 19, 'x')
                                            << QStringLiteral("http://h/") + QString(3 << 19, u'x');
    }

    void linkIniReadAsWindowsDoes()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QString, link);
        writeLinkIni(ini);
        QCOMPARE(ReadDownloadLink(ProgramDir + QStringLiteral("Link.ini")), link);
    }

    // Failures of the connection itself read in the program's words, not in Qt's English.
    void connectionFailuresInOwnWords_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a server without TLS behind an https address")
            << "tls"
            << "Zabezpečené spojenie (TLS) so serverom sa nepodarilo nadviazať.";
        QTest::newRow("a proxy that refuses") << "proxy"
                                              << "Spojenie cez proxy server zlyhalo.";
    }

    void connectionFailuresInOwnWords()
    {
        QFETCH(QString, how);
        QFETCH(QString, reason);
        HttpTestServer server;
        // An empty 200 answer; its contents never matter, because the connection fails first.
        server.response = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n";
        // The server sends plain HTTP as soon as a client connects, so a TLS handshake receives
        // text it cannot use.
        server.answerAtOnce = true;
        QNetworkAccessManager manager;
        QString link = server.url();
        if (how == u"tls") {
            link.replace(QStringLiteral("http:"), QStringLiteral("https:"));
        } else {
            // The proxy's port is closed when this block ends, before the download starts, so the
            // proxy refuses the connection.
            QTcpServer closed;
            QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
            manager.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), closed.serverPort()));
        }
        StockListDownload download(&manager);
        QSignalSpy finished(&download, &StockListDownload::finished);
        download.start(link, StockFileName);
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.first().first().toBool(), false);
        // The whole text must match the program's wording, with nothing from Qt's English message.
        QCOMPARE(download.errorText(), reason);
        QCOMPARE(stockBytes(), OldStock);
    }

    // A server that answers and then falls silent ends the transfer instead of keeping the window forever.
    void silentServer()
    {
        HttpTestServer server;
        // The 1000-byte body is shortened by 600 bytes, so the head and the first 400 body bytes
        // arrive and nothing more.
        server.response = HttpTestServer::answer(200, "OK", QByteArray(1000, 'z')).chopped(600);
        // The connection stays open, so the transfer neither finishes nor fails by itself.
        server.keepOpen = true;
        QNetworkAccessManager manager;
        StockListDownload download(&manager);
        // An idle limit of 300 ms; the error text gives it as "0.3".
        download.setIdleTimeout(300);
        QSignalSpy finished(&download, &StockListDownload::finished);
        download.start(server.url(), StockFileName);
        QVERIFY(finished.wait(5000));
        QCOMPARE(finished.first().first().toBool(), false);
        QVERIFY2(download.errorText().contains(QStringLiteral("0.3")), qPrintable(download.errorText()));
        QCOMPARE(stockBytes(), OldStock);
    }
};

QTEST_MAIN(TestDownload)
#include "tst_download.moc"
