#include "ModalScript.h"
#include "TestFirebirdServer.h"
#include "TestSupport.h"
#include "core/data/Database.h"
#include "core/data/DbCreate.h"
#include "core/data/Tab_f.h"
#include "ui/controls/LookupCombo.h"
#include "ui/controls/ZTGrid.h"
#include "ui/windows/Pl_f.h"

#include <QAbstractButton>
#include <QDialog>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <thread>

// Two copies of the whole program on one database of a Firebird server, as two people at two
// computers: this process is one copy (A); the other (B) is this executable started again, driven by
// one-line commands on its standard input and answering each with one line.
namespace
{

const char *const CopyOption = "--second-copy";

// Job 1 holds product 10 with parts 100 and 101 on board 4; jobs 2 and 3 one product each.
QStringList threeJobs()
{
    return {QStringLiteral("INSERT INTO Z (PC, NAZOV) VALUES (1, 'Kuchyňa')"),
            QStringLiteral("INSERT INTO Z (PC, NAZOV) VALUES (2, 'Kúpeľňa')"),
            QStringLiteral("INSERT INTO Z (PC, NAZOV) VALUES (3, 'Chodba')"),
            QStringLiteral("INSERT INTO ZV (PC, PCZ, NAZOV, KS) VALUES (10, 1, 'Skrinka', 1)"),
            QStringLiteral("INSERT INTO ZV (PC, PCZ, NAZOV, KS) VALUES (20, 2, 'Zrkadlo', 1)"),
            QStringLiteral("INSERT INTO ZV (PC, PCZ, NAZOV, KS) VALUES (30, 3, 'Vešiak', 1)"),
            QStringLiteral("INSERT INTO ZK (PC, PCZ, TYP, KOD, NAZOV, KS, PLDL, WT, COLOR) VALUES "
                           "(4, 1, 1, 'DTD18', 'Dub', 0, 0, 1800, 0)"),
            QStringLiteral("INSERT INTO I (PC, PCZ, PCZV, PCX, NAZOV, KR, KS, L, W, PCMAT) "
                           "VALUES (100, 1, 10, 1, 'Bok', 1, 2, 70000, 50000, 4)"),
            QStringLiteral("INSERT INTO I (PC, PCZ, PCZV, PCX, NAZOV, KR, KS, L, W, PCMAT) "
                           "VALUES (101, 1, 10, 2, 'Dno', 1, 1, 60000, 50000, 4)")};
}

// Where a copy finds the database: host, port and path on the server, as the command line passes them.
struct ServerPlace {
    QString host;
    int port = 0;
    QString database;
    DbSettings settings() const
    {
        DbSettings s;
        s.user = QString::fromLatin1(TestFirebirdServer::TestUser);
        s.password = QString::fromLatin1(TestFirebirdServer::TestPassword);
        s.host = host;
        s.port = port;
        return s;
    }
};

// The program as it starts on the server database: the data module, then the main window shown.
// The start's question (download the stock list?) is declined and not kept.
struct ProgramCopy {
    MessageRecorder messages;
    std::unique_ptr<TTab> tab;
    std::unique_ptr<TPl> pl;

    ProgramCopy(const QString &folder, const ServerPlace &place)
    {
        messages.defaultAnswer = false;
        tab = std::make_unique<TTab>(folder, place.database, place.settings());
        if (tab->Terminated()) return;
        pl = std::make_unique<TPl>();
        pl->show();
        QApplication::setActiveWindow(pl.get());
        messages.messages.clear();
        messages.kinds.clear();
        messages.defaultAnswer = true;
    }
    ~ProgramCopy()
    {
        pl.reset();
        tab.reset();
    }
    template <class T> T *child(const char *name) const { return pl->findChild<T *>(QLatin1String(name)); }
    void click(const char *button) { QTest::mouseClick(child<QAbstractButton>(button), Qt::LeftButton); }
    // Chooses a job in the job list, as the user does.
    bool chooseJob(const QString &name)
    {
        auto *combo = child<TLookupCombo>("CBZ");
        const int index = combo->findText(name);
        if (index < 0) return false;
        combo->setCurrentIndex(index);
        Q_EMIT combo->activated(index);
        return combo->currentText() == name;
    }
    // Makes a part of the shown job current, as a click on its row in the parts grid does.
    bool choosePart(int key)
    {
        auto *grid = child<TZTDBGrid>("GI");
        for (int row = 0; row < Tab->I->recordCount(); ++row)
            if (Tab->Fields.I.PC.intAt(row) == key) {
                grid->setCurrentIndex(grid->model()->index(row, 0));
                return Tab->I->key() == key;
            }
        return false;
    }

    // What the user sees: the job shown, the job list, the parts grid, the part editor's fields and
    // every message shown.
    QJsonObject state() const
    {
        QJsonObject s;
        auto *combo = child<TLookupCombo>("CBZ");
        s[QStringLiteral("job")] = combo->currentText();
        QJsonArray jobs;
        for (int i = 0; i < combo->count(); ++i)
            jobs.append(combo->itemText(i));
        s[QStringLiteral("jobs")] = jobs;
        auto *grid = child<TZTDBGrid>("GI");
        QJsonArray parts;
        for (int row = 0; row < grid->model()->rowCount(); ++row) {
            QJsonObject part;
            part[QStringLiteral("PC")] = Tab->Fields.I.PC.intAt(row);
            for (int c = 0; c < grid->columnCount(); ++c)
                part[grid->column(c).Field.name()] = grid->ColGetText(c, row).trimmed();
            parts.append(part);
        }
        s[QStringLiteral("parts")] = parts;
        s[QStringLiteral("part")] = Tab->I->key();
        if (QWidget *editor = partEditor()) {
            QJsonObject fields;
            for (const char *name : {"ENaz", "EL", "EW"})
                fields[QLatin1String(name)] = editor->findChild<QLineEdit *>(QLatin1String(name))->text().trimmed();
            s[QStringLiteral("editor")] = fields;
        }
        s[QStringLiteral("messages")] = QJsonArray::fromStringList(messages.messages);
        return s;
    }
    static QWidget *partEditor()
    {
        QWidget *w = QApplication::activeModalWidget();
        return w && w->isVisible() && w->objectName() == u"EI" ? w : nullptr;
    }
};

// Types into a field of a dialog, replacing its text, as the user does.
void typeInto(QWidget *dialog, const QString &field, const QString &text)
{
    auto *edit = dialog->findChild<QLineEdit *>(field);
    QVERIFY2(edit, qPrintable(field));
    edit->setFocus(Qt::TabFocusReason);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    // The test library's key events carry ASCII only; other letters arrive as an input method inserts them.
    bool ascii = true;
    for (const QChar c : text)
        ascii = ascii && c.unicode() < 0x80;
    if (ascii)
        QTest::keyClicks(edit, text);
    else
        edit->insert(text);
}

void clickIn(QWidget *dialog, const char *button)
{
    QTest::mouseClick(dialog->findChild<QAbstractButton *>(QLatin1String(button)), Qt::LeftButton);
}

// ---------------------------------------------------------------------------------------------
// Copy B: the commands it understands, one a line; each answered with one line on its output.
//   job NAME            choose the job in the job list
//   open-part KEY       choose the part in the grid and open it in the part editor
//   set-field NAME TEXT type into a field of the open part editor
//   store               press the part editor's store button
//   state?              what the window shows (ProgramCopy::state), as one line of JSON

void answer(const QByteArray &line)
{
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void runCommand(ProgramCopy &copy, const QString &line)
{
    const QString command = line.section(u' ', 0, 0);
    const QString argument = line.section(u' ', 1);
    if (command == u"state?") {
        answer(QJsonDocument(copy.state()).toJson(QJsonDocument::Compact));
    } else if (command == u"job") {
        answer(copy.chooseJob(argument) ? "ok" : "no such job");
    } else if (command == u"open-part") {
        if (!copy.choosePart(argument.toInt())) return answer("no such part");
        answer("ok");
        // The editor waits in its own event loop, where the next commands arrive.
        QTimer::singleShot(0, copy.pl.get(), [&copy] { copy.click("BIEd"); });
    } else if (command == u"set-field" || command == u"store") {
        QWidget *editor = ProgramCopy::partEditor();
        if (!editor) return answer("no part editor");
        if (command == u"store")
            clickIn(editor, "BUloz");
        else
            typeInto(editor, argument.section(u' ', 0, 0), argument.section(u' ', 1));
        answer("ok");
    } else {
        answer("unknown command");
    }
}

int runSecondCopy(const QString &folder, const ServerPlace &place)
{
    ProgramCopy copy(folder, place);
    if (!copy.pl) {
        answer("not started: " + copy.messages.messages.join(u'|').toUtf8());
        return 2;
    }
    answer("started");
    // Lines are read beside the event loop, so that a modal editor does not stop them.
    std::thread reader([&copy] {
        std::string line;
        while (std::getline(std::cin, line)) {
            const QString text = QString::fromStdString(line);
            QMetaObject::invokeMethod(
                qApp, [&copy, text] { runCommand(copy, text); }, Qt::QueuedConnection);
        }
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    });
    const int result = QApplication::exec();
    reader.join();
    return result;
}

// Copy A's handle of copy B.
class SecondCopy
{
public:
    bool start(const QString &folder, const ServerPlace &place, QString *error)
    {
        m_process.start(QCoreApplication::applicationFilePath(),
                        {QLatin1String(CopyOption), folder, place.host, QString::number(place.port), place.database});
        const QByteArray started = m_process.waitForStarted(10000) ? readLine(60000) : m_process.errorString().toUtf8();
        if (started != "started") *error = QString::fromUtf8(started) + u'\n' + QString::fromLocal8Bit(stderrText());
        return started == "started";
    }
    ~SecondCopy()
    {
        if (m_process.state() == QProcess::NotRunning) return;
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(20000)) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }
    QByteArray ask(const QByteArray &command)
    {
        m_process.write(command + '\n');
        return readLine(20000);
    }
    QJsonObject state() { return QJsonDocument::fromJson(ask("state?")).object(); }
    // Asks for the state until it passes the check or the time runs out; the last state.
    QJsonObject stateWhen(const std::function<bool(const QJsonObject &)> &check, int timeoutMs = 5000)
    {
        QElapsedTimer clock;
        clock.start();
        QJsonObject s = state();
        while (!check(s) && clock.elapsed() < timeoutMs) {
            QTest::qWait(10);
            s = state();
        }
        return s;
    }
    QByteArray stderrText() { return m_process.readAllStandardError(); }

private:
    QByteArray readLine(int timeoutMs)
    {
        QDeadlineTimer deadline(timeoutMs);
        while (!m_process.canReadLine() && !deadline.hasExpired() && m_process.state() == QProcess::Running)
            m_process.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
        return m_process.canReadLine() ? m_process.readLine().trimmed() : QByteArray("(no answer)");
    }
    QProcess m_process;
};

QJsonObject partIn(const QJsonObject &state, int key)
{
    for (const QJsonValue &part : state[QStringLiteral("parts")].toArray())
        if (part[QStringLiteral("PC")].toInt() == key) return part.toObject();
    return {};
}

// A length as the grid or the editor shows it, without its unit ("720 mm": "720").
QString withoutUnit(QString text)
{
    return text.endsWith(u"mm") ? text.chopped(2).trimmed() : text;
}

QString lengthIn(const QJsonObject &state, int key)
{
    return withoutUnit(partIn(state, key)[QStringLiteral("L")].toString());
}

QStringList messagesIn(const QJsonObject &state)
{
    QStringList list;
    for (const QJsonValue &m : state[QStringLiteral("messages")].toArray())
        list << m.toString();
    return list;
}

QString editorField(const QJsonObject &state, const char *name)
{
    return withoutUnit(state[QStringLiteral("editor")][QLatin1String(name)].toString());
}

} // namespace

class TwoCopiesTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void jobMadeInOneIsListedInTheOther();
    void secondStoreOfOnePartIsRefused_data();
    void secondStoreOfOnePartIsRefused();
    void jobDeletedInOneMovesTheOtherAway();
    void partStoredInOneKeepsTheOthersEditor();

private:
    // Opens the part in copy A's part editor and runs act there; an editor act leaves open is closed.
    void inPartEditor(int part, const std::function<void(QWidget *)> &act);

    TestFirebirdServer m_server;
    ServerPlace m_place;
    std::unique_ptr<TestProgramDir> m_dirA, m_dirB;
    std::unique_ptr<ProgramCopy> m_a;
    std::unique_ptr<SecondCopy> m_b;
};

void TwoCopiesTest::initTestCase()
{
    if (!TestFirebirdServer::isInstalled()) QSKIP(qPrintable(TestFirebirdServer::notInstalledReason()));
    TTab::SetSystemLanguageOverride(0x1B); // a Slovak system
    QVERIFY2(m_server.start(), qPrintable(m_server.errorText()));
}

// Every case on a database of its own, with both copies showing job 1.
void TwoCopiesTest::init()
{
    static int number = 0;
    const QString name = QStringLiteral("jobs%1.fdb").arg(++number);
    m_place = {m_server.host(), m_server.port(), m_server.databasePath(name)};
    const QString error = CreateServerDatabase(m_place.database, m_place.settings(), DefaultSchemaScript());
    QVERIFY2(error.isEmpty(), qPrintable(error));
    {
        DbConnection conn(m_place.database, m_place.settings());
        QString openError;
        QVERIFY2(conn.open(&openError), qPrintable(openError));
        for (const QString &statement : threeJobs()) {
            QSqlQuery q(conn.database());
            QVERIFY2(q.exec(statement), qPrintable(q.lastError().text()));
        }
    }
    m_dirA = std::make_unique<TestProgramDir>(false);
    m_dirB = std::make_unique<TestProgramDir>(false);
    m_a = std::make_unique<ProgramCopy>(m_dirA->path(), m_place);
    QVERIFY2(m_a->pl, qPrintable(m_a->messages.messages.join(u'\n')));
    QVERIFY(m_a->chooseJob(QStringLiteral("Kuchyňa")));
    m_b = std::make_unique<SecondCopy>();
    QString startError;
    QVERIFY2(m_b->start(m_dirB->path(), m_place, &startError), qPrintable(startError));
    QCOMPARE(m_b->ask("job Kuchyňa"), QByteArray("ok"));
}

void TwoCopiesTest::cleanup()
{
    m_b.reset();
    m_a.reset();
    m_dirA.reset();
    m_dirB.reset();
}

void TwoCopiesTest::inPartEditor(int part, const std::function<void(QWidget *)> &act)
{
    QVERIFY(m_a->choosePart(part));
    ModalScript script;
    script.then([&act](QWidget *editor) {
        act(editor);
        if (editor->isVisible()) static_cast<QDialog *>(editor)->reject();
    });
    m_a->click("BIEd");
    QCOMPARE(script.seen, QStringList{QStringLiteral("EI")});
}

// A job made in one copy is in the other's job list within a second, without anything done there.
void TwoCopiesTest::jobMadeInOneIsListedInTheOther()
{
    QElapsedTimer clock;
    ModalScript script;
    script
        .then([&clock](QWidget *job) {
            typeInto(job, QStringLiteral("ENaz"), QStringLiteral("Spálňa"));
            clickIn(job, "BUloz");
            clock.start();
        })
        // The new job's product and part editors that follow are left.
        .then([](QWidget *product) { static_cast<QDialog *>(product)->reject(); })
        .then([](QWidget *part) { static_cast<QDialog *>(part)->reject(); });
    m_a->click("BZNew");
    QVERIFY(clock.isValid());
    const QJsonObject b = m_b->stateWhen(
        [](const QJsonObject &s) { return s[QStringLiteral("jobs")].toArray().contains(QStringLiteral("Spálňa")); });
    const qint64 delay = clock.elapsed();
    qInfo("the new job was listed in the other copy after %lld ms", delay);
    QVERIFY2(b[QStringLiteral("jobs")].toArray().contains(QStringLiteral("Spálňa")),
             QJsonDocument(b).toJson().constData());
    QVERIFY2(delay < 1000, qPrintable(QString::number(delay)));
    // The other copy stays on its job, and says nothing.
    QCOMPARE(b[QStringLiteral("job")].toString(), QStringLiteral("Kuchyňa"));
    QCOMPARE(messagesIn(b), QStringList());
}

void TwoCopiesTest::secondStoreOfOnePartIsRefused_data()
{
    QTest::addColumn<bool>("deleted");
    QTest::addColumn<QString>("message");
    QTest::newRow("changed in the other copy")
        << false
        << QStringLiteral("Dielec „Bok“ medzitým zmenil iný počítač.\nVaše údaje zostali v okne. Ak ich uložíte "
                          "znova, nahradia túto zmenu.");
    QTest::newRow("deleted in the other copy")
        << true
        << QStringLiteral(
               "Dielec „Bok“ medzitým vymazal iný počítač.\nVaše údaje zostali v okne, uložiť ich už nemožno.");
}

// Both copies have the part open in the part editor; A stores (or deletes) it first. B's store is
// refused with the message, its editor keeps what was typed, and its grid shows what A stored.
void TwoCopiesTest::secondStoreOfOnePartIsRefused()
{
    QFETCH(bool, deleted);
    QFETCH(QString, message);
    QCOMPARE(m_b->ask("open-part 100"), QByteArray("ok"));
    QVERIFY(m_b->stateWhen([](const QJsonObject &s) { return s.contains(QStringLiteral("editor")); })
                .contains(QStringLiteral("editor")));
    QCOMPARE(m_b->ask("set-field EL 650"), QByteArray("ok"));
    QCOMPARE(m_b->ask("set-field ENaz Bok B"), QByteArray("ok"));

    if (deleted) {
        QVERIFY(m_a->choosePart(100));
        m_a->click("BIDel");
    } else {
        inPartEditor(100, [](QWidget *editor) {
            typeInto(editor, QStringLiteral("EL"), QStringLiteral("720"));
            clickIn(editor, "BUloz");
        });
    }
    QCOMPARE(m_a->messages.messages.size(), deleted ? 1 : 0); // the question whether to delete

    // B's grid follows while its editor stays open with what was typed.
    const QJsonObject before = m_b->stateWhen(
        [deleted](const QJsonObject &s) { return deleted ? partIn(s, 100).isEmpty() : lengthIn(s, 100) == u"720"; });
    if (deleted)
        QVERIFY2(partIn(before, 100).isEmpty(), QJsonDocument(before).toJson().constData());
    else
        QCOMPARE(lengthIn(before, 100), QStringLiteral("720"));
    QCOMPARE(editorField(before, "EL"), QStringLiteral("650"));
    QCOMPARE(messagesIn(before), QStringList());

    QCOMPARE(m_b->ask("store"), QByteArray("ok"));
    const QJsonObject after = m_b->state();
    QCOMPARE(messagesIn(after), QStringList{message});
    QCOMPARE(editorField(after, "EL"), QStringLiteral("650"));
    QCOMPARE(editorField(after, "ENaz"), QStringLiteral("Bok B"));
    if (deleted) {
        QVERIFY(partIn(after, 100).isEmpty());
        return;
    }
    QCOMPARE(lengthIn(after, 100), QStringLiteral("720"));
    // Told of the change, B stores again: its values replace A's, and A's grid shows them.
    QCOMPARE(m_b->ask("store"), QByteArray("ok"));
    const QJsonObject stored = m_b->state();
    QVERIFY(!stored.contains(QStringLiteral("editor")));
    QCOMPARE(messagesIn(stored).size(), 1);
    QCOMPARE(lengthIn(stored, 100), QStringLiteral("650"));
    QTRY_COMPARE_WITH_TIMEOUT(lengthIn(m_a->state(), 100), QStringLiteral("650"), 1000);
}

// A deletes the job B shows: B moves to another job and says which was deleted.
void TwoCopiesTest::jobDeletedInOneMovesTheOtherAway()
{
    m_a->click("BZDel"); // both questions answered yes
    QCOMPARE(m_a->messages.messages.size(), 2);
    QVERIFY(!m_a->state()[QStringLiteral("jobs")].toArray().contains(QStringLiteral("Kuchyňa")));
    const QJsonObject b = m_b->stateWhen([](const QJsonObject &s) { return !messagesIn(s).isEmpty(); }, 2000);
    QCOMPARE(messagesIn(b),
             QStringList{QStringLiteral("Zákazku „Kuchyňa“ vymazal iný počítač. Zobrazuje sa zákazka „Kúpeľňa“.")});
    QCOMPARE(b[QStringLiteral("job")].toString(), QStringLiteral("Kúpeľňa"));
    QCOMPARE(b[QStringLiteral("jobs")].toArray(), (QJsonArray{QStringLiteral("Kúpeľňa"), QStringLiteral("Chodba")}));
    QCOMPARE(b[QStringLiteral("parts")].toArray(), QJsonArray());
}

// A stores a part while B edits another part of the same job: B's grid shows A's change and B's
// editor keeps its part and what was typed, which B then stores.
void TwoCopiesTest::partStoredInOneKeepsTheOthersEditor()
{
    QCOMPARE(m_b->ask("open-part 101"), QByteArray("ok"));
    QVERIFY(m_b->stateWhen([](const QJsonObject &s) { return s.contains(QStringLiteral("editor")); })
                .contains(QStringLiteral("editor")));
    QCOMPARE(m_b->ask("set-field ENaz Dno B"), QByteArray("ok"));

    inPartEditor(100, [](QWidget *editor) {
        typeInto(editor, QStringLiteral("EL"), QStringLiteral("720"));
        clickIn(editor, "BUloz");
    });
    const QJsonObject b = m_b->stateWhen([](const QJsonObject &s) { return lengthIn(s, 100) == u"720"; });
    QCOMPARE(lengthIn(b, 100), QStringLiteral("720"));
    QCOMPARE(b[QStringLiteral("part")].toInt(), 101);
    QCOMPARE(editorField(b, "ENaz"), QStringLiteral("Dno B"));
    QCOMPARE(editorField(b, "EL"), QStringLiteral("600"));

    QCOMPARE(m_b->ask("store"), QByteArray("ok"));
    const QJsonObject stored = m_b->state();
    QCOMPARE(messagesIn(stored), QStringList());
    QVERIFY(!stored.contains(QStringLiteral("editor")));
    QCOMPARE(partIn(stored, 101)[QStringLiteral("NAZOV")].toString(), QStringLiteral("Dno B"));
    QCOMPARE(lengthIn(stored, 100), QStringLiteral("720"));
    QCOMPARE(m_a->messages.messages, QStringList());
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc == 6 && qstrcmp(argv[1], CopyOption) == 0) {
        TTab::SetSystemLanguageOverride(0x1B);
        const QStringList args = QCoreApplication::arguments();
        return runSecondCopy(args.at(2), ServerPlace{args.at(3), args.at(4).toInt(), args.at(5)});
    }
    TwoCopiesTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_twocopies.moc"
