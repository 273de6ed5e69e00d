#include "core/data/Alter_f.h"

#include "core/app/Msg.h"
#include "core/data/Database.h"
#include "core/data/Tab_f.h"

#include <QSqlQuery>

#include <algorithm>

const QVector<AlterStep> &SchemaSteps()
{
    // Each column is added only when missing: a database without its version row runs every step.
    auto addColumn = [](const char *table, const char *column, const char *type) {
        return QStringLiteral("EXECUTE BLOCK AS BEGIN IF (NOT EXISTS(SELECT 1 FROM RDB$RELATION_FIELDS "
                              "WHERE RDB$RELATION_NAME = '%1' AND RDB$FIELD_NAME = '%2')) THEN "
                              "EXECUTE STATEMENT 'ALTER TABLE %1 ADD %2 %3'; END")
            .arg(QLatin1String(table), QLatin1String(column), QLatin1String(type));
    };
    // Every update of a row counts its version up, whoever writes it.
    auto versionTrigger = [](const char *table) {
        return QStringLiteral("CREATE OR ALTER TRIGGER %1_RV FOR %1 BEFORE UPDATE AS BEGIN "
                              "NEW.RV = COALESCE(OLD.RV, 0) + 1; END")
            .arg(QLatin1String(table));
    };
    // A change of a job's row tells whoever shows that job, once per transaction.
    auto jobEventTrigger = [](const char *table) {
        return QStringLiteral("CREATE OR ALTER TRIGGER %1_EVENTS FOR %1 AFTER INSERT OR UPDATE OR DELETE AS BEGIN "
                              "IF (NEW.PCZ IS NOT NULL) THEN POST_EVENT 'JOB_' || NEW.PCZ; "
                              "IF (OLD.PCZ IS NOT NULL AND OLD.PCZ IS DISTINCT FROM NEW.PCZ) THEN "
                              "POST_EVENT 'JOB_' || OLD.PCZ; END")
            .arg(QLatin1String(table));
    };
    static const QVector<AlterStep> steps{
        // 2: a job's board keeps its own board size for the cutting plan.
        {2, {addColumn("ZK", "DLZKA", "INTEGER"), addColumn("ZK", "SIRKA", "INTEGER")}},
        // The orders sent: each export file as written, so that it can be saved again and compared.
        {3,
         {QStringLiteral("CREATE TABLE SENT_ORDERS (\n"
                         "  PC INTEGER NOT NULL PRIMARY KEY,\n"
                         "  PCZ INTEGER NOT NULL,\n"
                         "  SENT_AT TIMESTAMP NOT NULL,\n"
                         "  FILE_PATH VARCHAR(1024) NOT NULL,\n"
                         "  TEXT_ENCODING SMALLINT NOT NULL,\n"
                         "  CODE_PAGE VARCHAR(20) NOT NULL,\n"
                         "  MAILED DBOOL NOT NULL,\n"
                         "  PARTS INTEGER NOT NULL,\n"
                         "  BOARDS INTEGER,\n"
                         "  CONTENT BLOB SUB_TYPE 0 NOT NULL\n"
                         ")"),
          QStringLiteral("CREATE INDEX SENT_ORDERS_PCZ ON SENT_ORDERS (PCZ)"),
          QStringLiteral("CREATE GENERATOR SENT_ORDERS_GEN")}},
        // 4: two computers on one job. A row version refuses storing a row someone else changed
        // since it was read; events tell the other computers which job changed.
        {4,
         {addColumn("Z", "RV", "INTEGER DEFAULT 0 NOT NULL"), addColumn("ZV", "RV", "INTEGER DEFAULT 0 NOT NULL"),
          addColumn("I", "RV", "INTEGER DEFAULT 0 NOT NULL"), addColumn("ZK", "RV", "INTEGER DEFAULT 0 NOT NULL"),
          // Rows that were there before the column get 0 rather than the NULL an added column holds.
          QStringLiteral("UPDATE Z SET RV = 0 WHERE RV IS NULL"),
          QStringLiteral("UPDATE ZV SET RV = 0 WHERE RV IS NULL"),
          QStringLiteral("UPDATE I SET RV = 0 WHERE RV IS NULL"),
          QStringLiteral("UPDATE ZK SET RV = 0 WHERE RV IS NULL"), versionTrigger("Z"), versionTrigger("ZV"),
          versionTrigger("I"), versionTrigger("ZK"),
          QStringLiteral("CREATE OR ALTER TRIGGER Z_EVENTS FOR Z AFTER INSERT OR UPDATE OR DELETE AS BEGIN "
                         "POST_EVENT 'JOBS'; POST_EVENT 'JOB_' || COALESCE(NEW.PC, OLD.PC); END"),
          jobEventTrigger("ZV"), jobEventTrigger("I"), jobEventTrigger("ZK")}},
    };
    return steps;
}

int LatestSchemaVersion(const QVector<AlterStep> &steps)
{
    int version = 1;
    for (const AlterStep &step : steps)
        version = std::max(version, step.version);
    return version;
}

TAlter::TAlter(TTab *tab, const QVector<AlterStep> &steps, QObject *parent)
    : QObject(parent), m_tab(tab), m_steps(steps)
{
    std::stable_sort(m_steps.begin(), m_steps.end(),
                     [](const AlterStep &a, const AlterStep &b) { return a.version < b.version; });
}

QString TAlter::Text(int id)
{
    switch (id) {
    case 82:
        return tr("Prepáčte, nemôžem aktualizovať databázu na novšiu verziu.", "IDS_82");
    default:
        return {};
    }
}

bool TAlter::DoAlter()
{
    AlterErr = false;
    QSqlDatabase db = m_tab->DB();
    for (const AlterStep &step : std::as_const(m_steps)) {
        if (step.version <= m_tab->AktVerDB || step.version > m_tab->LastVerDB) continue;
        QSqlQuery qAlt(db);
        for (const QString &stmt : step.statements) {
            try {
                ExecSql(qAlt, stmt);
            } catch (const std::exception &e) {
                AltError(e, stmt);
                break;
            }
        }
        if (AlterErr) break;
        ZapisCisloVerzie(step.version);
        m_tab->AktVerDB = step.version;
    }
    return m_tab->AktVerDB == m_tab->LastVerDB || !AlterErr;
}

void TAlter::ZapisCisloVerzie(int Ver)
{
    if (AlterErr) return;
    QSqlQuery qCis(m_tab->DB());
    // A file that lost its version row gets it back, or every start would run the steps again.
    ExecSql(qCis, QStringLiteral("UPDATE OR INSERT INTO VER (PC, CISLO) VALUES (1, ?) MATCHING (PC)"), {Ver});
}

void TAlter::AltError(const std::exception &error, const QString &statement)
{
    const QString text = dynamic_cast<const DbError *>(&error) ? static_cast<const DbError &>(error).message()
                                                               : QString::fromUtf8(error.what());
    ShowMsg(u'V' + QString::number(m_tab->AktVerDB) + u'\r' + statement + u'\r' + text);
    AlterErr = true;
}

bool RunAlter(TTab *tab, const QVector<AlterStep> &steps)
{
    TAlter alter(tab, steps);
    return alter.DoAlter();
}

bool RunAlter(TTab *tab)
{
    return RunAlter(tab, SchemaSteps());
}
