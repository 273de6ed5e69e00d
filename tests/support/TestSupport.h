#pragma once

#include "core/app/Msg.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class DbConnection;
class TTab;
class TestFirebirdServer;

// Under TRIMORA_TEST_SERVER=1 the program folders' jobs are on a test server rather than in their
// Data.dat: one server per test process, started at the first use and stopped at its end. A process
// whose machine has no server ends at once with the code CTest counts as skipped.
bool ServerMode();
// The process's test server, started on first use (server mode only).
TestFirebirdServer &SharedTestServer();

// Stands in for the message dialog: keeps every text shown and answers questions from a
// script (Yes when the script has run out, unless told otherwise).
class MessageRecorder : public MessagePresenter
{
public:
    MessageRecorder();
    ~MessageRecorder() override;
    int show(int kind, const QString &text) override;

    QStringList messages; // every text, questions included, in order
    QList<int> kinds;     // 1 question, 2 message
    QList<bool> answers;  // answers to the next questions, first first
    bool defaultAnswer = true;

private:
    MessagePresenter *m_previous;
};

// A program folder in a temporary directory, with a fresh Data.dat made by the installation's code.
// In server mode the folder's Data.dat, made by the test or fresh, moves to a database of its own on
// the test server when it is first used (StartTab, exec, connect): from then on the jobs are there.
class TestProgramDir
{
public:
    explicit TestProgramDir(bool withDatabase = true);
    ~TestProgramDir();
    QString path() const { return m_dir.path() + u'/'; }
    QString dataFile() const { return path() + QStringLiteral("Data.dat"); }
    bool isValid() const { return m_valid; }
    // Runs SQL in the folder's database on a connection of its own (the program must not be attached
    // to Data.dat).
    void exec(const QStringList &statements) const;
    // A connection of its own to the folder's database, open; fails the process when it cannot.
    std::unique_ptr<DbConnection> connect() const;
    // Server mode: the database on the test server (its path there), made from Data.dat on first use.
    QString serverDatabase() const;

private:
    QTemporaryDir m_dir;
    bool m_valid = false;
    mutable QString m_serverDatabase;
};

// An item of a stock list written for a test; what it leaves out is plain.
struct StockListItem {
    QString group;
    int typ = 1;
    QString code;
    QString name;
    int thickness = 1800;
};

// Writes the folder's Stock.dat holding these items.
void WriteStockList(const TestProgramDir &dir, const QList<StockListItem> &items);

// Starts the data module on a program folder. A folder without Stock.dat makes the start-up
// ask whether to download it; unless askStockQuestion, that question is answered No and not
// recorded, so that tests see only the messages they are about.
std::unique_ptr<TTab> StartTab(const TestProgramDir &dir, bool askStockQuestion = false);

// Server mode: writes the connection settings naming the folder's database on the test server, as the
// settings dialog would; false when the folder's jobs stay in its Data.dat.
bool WriteServerConnection(const TestProgramDir &dir);
// The data module on a program folder as the program's start makes it: in server mode on the database
// the connection settings name, with the password of this run; else on the folder's Data.dat. For a
// child process of a test, which has only the folder.
std::unique_ptr<TTab> StartTabAsProgram(const QString &folder);
