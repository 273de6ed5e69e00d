#pragma once

#include "core/app/Msg.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class TTab;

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
class TestProgramDir
{
public:
    explicit TestProgramDir(bool withDatabase = true);
    QString path() const { return m_dir.path() + u'/'; }
    QString dataFile() const { return path() + QStringLiteral("Data.dat"); }
    bool isValid() const { return m_valid; }
    // Runs SQL in Data.dat on a connection of its own (the program must not be attached).
    void exec(const QStringList &statements) const;

private:
    QTemporaryDir m_dir;
    bool m_valid = false;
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
