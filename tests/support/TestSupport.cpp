#include "TestSupport.h"

#include "core/data/Database.h"
#include "core/data/DbCreate.h"
#include "core/data/Tab_f.h"
#include "core/stock/DataPacketWriter.h"
#include "core/stock/Sklad.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

MessageRecorder::MessageRecorder() : m_previous(SetMessagePresenter(this)) {}

MessageRecorder::~MessageRecorder()
{
    SetMessagePresenter(m_previous);
}

int MessageRecorder::show(int kind, const QString &text)
{
    messages << text;
    kinds << kind;
    if (kind != 1) return 1;
    const bool yes = answers.isEmpty() ? defaultAnswer : answers.takeFirst();
    return yes ? 1 : 0;
}

TestProgramDir::TestProgramDir(bool withDatabase)
{
    if (!m_dir.isValid()) return;
    if (!withDatabase) {
        m_valid = true;
        return;
    }
    // Making a database takes seconds; every case copies one made once per test run.
    static QTemporaryDir templateDir;
    static const QString templateFile = [] {
        const QString path = templateDir.path() + QStringLiteral("/Data.dat");
        const QString error = CreateDataFile(path, DefaultSchemaScript());
        if (!error.isEmpty()) {
            qWarning("cannot create Data.dat: %s", qPrintable(error));
            return QString();
        }
        return path;
    }();
    m_valid = !templateFile.isEmpty() && QFile::copy(templateFile, dataFile()) &&
              QFile::setPermissions(dataFile(), QFile::ReadOwner | QFile::WriteOwner);
}

void TestProgramDir::exec(const QStringList &statements) const
{
    DbConnection conn(dataFile());
    QString error;
    if (!conn.open(&error)) qFatal("cannot open %s: %s", qPrintable(dataFile()), qPrintable(error));
    for (const QString &s : statements) {
        QSqlQuery q(conn.database());
        if (!q.exec(s)) qFatal("%s: %s", qPrintable(s), qPrintable(q.lastError().text()));
    }
}

namespace
{
// Declines every question of the start-up and passes the messages on.
class DeclineQuestions : public MessagePresenter
{
public:
    DeclineQuestions() : m_previous(SetMessagePresenter(this)) {}
    ~DeclineQuestions() override { SetMessagePresenter(m_previous); }
    int show(int kind, const QString &text) override
    {
        if (kind == 1) return 0;
        return m_previous ? m_previous->show(kind, text) : 1;
    }

private:
    MessagePresenter *m_previous;
};
} // namespace

std::unique_ptr<TTab> StartTab(const TestProgramDir &dir, bool askStockQuestion)
{
    if (askStockQuestion) return std::make_unique<TTab>(dir.path());
    DeclineQuestions decline;
    return std::make_unique<TTab>(dir.path());
}

void WriteStockList(const TestProgramDir &dir, const QList<StockListItem> &items)
{
    TDataPacketWriter w;
    AddStockColumns(w);
    for (const StockListItem &i : items)
        w.addRow({i.group, i.typ, i.code, i.name, QString(), i.thickness, 0xC0C0C0, 10.0, 9.0, QByteArray()});
    QFile f(dir.path() + QStringLiteral("Stock.dat"));
    if (!f.open(QIODevice::WriteOnly) || f.write(w.toCompact()) < 0) qFatal("cannot write Stock.dat");
}
