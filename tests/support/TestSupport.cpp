#include "TestSupport.h"

#include "DbCreate.h"
#include "Database.h"
#include "Tab_f.h"

#include <QSqlError>
#include <QSqlQuery>

MessageRecorder::MessageRecorder() : m_previous(SetMessagePresenter(this)) {}

MessageRecorder::~MessageRecorder() { SetMessagePresenter(m_previous); }

int MessageRecorder::show(int kind, const QString &text)
{
    messages << text;
    kinds << kind;
    if (kind != 1)
        return QDialog::Accepted;
    const bool yes = answers.isEmpty() ? defaultAnswer : answers.takeFirst();
    return yes ? QDialog::Accepted : QDialog::Rejected;
}

TestProgramDir::TestProgramDir(bool withDatabase)
{
    if (!m_dir.isValid())
        return;
    if (!withDatabase) {
        m_valid = true;
        return;
    }
    const QString error = CreateDataFile(dataFile(), DefaultSchemaScript());
    m_valid = error.isEmpty();
    if (!m_valid)
        qWarning("cannot create Data.dat: %s", qPrintable(error));
}

void TestProgramDir::exec(const QStringList &statements) const
{
    DbConnection conn(dataFile());
    QString error;
    if (!conn.open(&error))
        qFatal("cannot open %s: %s", qPrintable(dataFile()), qPrintable(error));
    for (const QString &s : statements) {
        QSqlQuery q(conn.database());
        if (!q.exec(s))
            qFatal("%s: %s", qPrintable(s), qPrintable(q.lastError().text()));
    }
}

std::unique_ptr<TTab> StartTab(const TestProgramDir &dir) { return std::make_unique<TTab>(dir.path()); }
