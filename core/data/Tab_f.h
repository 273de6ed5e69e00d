#pragma once

#include "core/app/Globals.h"
#include "core/data/Database.h"
#include "core/data/MemTable.h"
#include "core/data/Table.h"
#include "core/data/ViewFields.h"

#include <QCoreApplication>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

#include <memory>
#include <optional>

// The cutting plan's texts of a material or of the whole job (JobPlanFollower.h).
struct TMaterialPlanTexts {
    QString boards, yield, cost;
};
struct TJobPlanTexts {
    int job = 0;
    QHash<int, TMaterialPlanTexts> materials; // by the material's key
    TMaterialPlanTexts sum;
    bool incomplete = false; // the sum leaves something out: a material without a price, a part not planned
    QStringList notes;       // why: the materials without a price, parts too large, too many pieces
};

// The data module: owns the connection, the shared views and the language state, and runs the
// start-up.
class TTab : public QObject
{
    Q_OBJECT
public:
    // Runs the start-up for a program folder (the executable's folder in the program).
    explicit TTab(const QString &programDir, QObject *parent = nullptr);
    // The same with the jobs in a database on a Firebird server (database: its path or alias there);
    // the program folder still holds the stock list.
    TTab(const QString &programDir, const QString &database, const DbSettings &server, QObject *parent = nullptr);
    ~TTab() override;

    // True when the start-up failed and the program has to end.
    bool Terminated() const { return m_terminated; }

    bool CanCalc = false;
    int AktVerDB = 0;
    int LastVerDB = 2;

    QSqlDatabase DB() const;
    QString DatabasePath() const { return ProgramDir + QStringLiteral("Data.dat"); }
    // Whether the jobs are on a server rather than in the embedded Data.dat.
    bool OnServer() const { return !m_server.host.isEmpty(); }

    // Views of the database (name: table, what the rows are).
    TTable *Z = nullptr;    // Z: the jobs
    TTable *ZV = nullptr;   // ZV: the products of the current job
    TTable *I = nullptr;    // I: the parts of the current product
    TTable *ZK = nullptr;   // ZK: the materials of the current job, boards (TYP 1) and edging strips (TYP 3)
    TTable *ZKPM = nullptr; // ZK: the current job's boards, rows of ZK with TYP = 1
    TTable *ZKHP = nullptr; // ZK: the current job's edging strips, rows of ZK with TYP = 3
    TTable *Ver = nullptr;  // VER: one row, the schema's version number
    TTable *Stp = nullptr;  // STP: one row, the settings record
    TTable *Wi = nullptr;   // WI: the windows' placements, keyed by window name

    // In-memory tables: the stock list.
    TMemTable *SSk = nullptr; // the stock list's groups
    TMemTable *S = nullptr;   // the items of the current stock group
    TMemTable *Dod = nullptr; // one row: the supplier

    // The typed columns of every view, resolved once at start-up; the stock tables' when they are
    // defined (DefineStockTables).
    struct {
        TJobFields Z;
        TProductFields ZV;
        TPartFields I;
        TMaterialFields ZK, ZKPM, ZKHP;
        TVersionFields Ver;
        TSettingsFields Stp;
        TPlacementFields Wi;
        TStockGroupFields SSk;
        TStockItemFields S;
        TSupplierFields Dod;
    } Fields;

    // Language
    // Sets the language (1..LanguageCount); any other number follows the system's language.
    static void CheckSetLng(int Jazyk);
    void NastavHardString();
    static QString LanguageDisplayName(const QString &languageName, int *flagPicture = nullptr);
    // The primary language of the user's locale; tests set their own.
    static void SetSystemLanguageOverride(int primaryId);

    // Settings record
    void LoadSettings();
    void SaveSettings();

    // Record operations
    static bool FindPC(int key, TDataSet *dataSet);
    int NewKey(const QString &table, int step);
    bool TryInsert(TDataSet *dataSet);
    bool TryEdit(TDataSet *dataSet);
    bool TryPost(TDataSet *dataSet);
    // Renumbers the current product's parts; shows IDS_3 on failure and returns false.
    bool RenumberParts();
    // Rereads every open view of a database table (ZK: ZK, ZKPM and ZKHP); views whose derived
    // fields look rows up there follow by themselves. Shows the reason when a view cannot reread.
    bool RereadTable(const QString &table);
    // The same without a message; throws DbError.
    void rereadViewsOf(const QString &table);
    // Every open view and in-memory table draws its values anew, after the units or the language
    // changed (the display texts and derived fields follow them); shows the reason on failure.
    void RedisplayAll();

    // The board (TYP 1) and the edging strip (TYP 3) last used for a part; the main window keeps
    // them with its placement.
    int LastMat = 0;
    int LastPas = 0;
    // Makes both name materials of the current job, falling back to its first board and strip
    // (0 when it has none); the materials view ends on the board.
    void CheckLastMat();

    // Changes that span several statements, for the commands. Each runs in one transaction and
    // leaves the views showing what the database holds, committed or rolled back. On failure the
    // result is false and *error holds the database's error text; the caller shows the message.
    // They refuse to start while a row of an affected view is being inserted or edited.
    bool RenumberParts(int pcZV, QString *error);
    // A job with its products, parts and materials.
    bool DeleteJob(int pcZ, QString *error);
    // A product with its parts.
    bool DeleteProduct(int pcZV, QString *error);
    // A part, and the parts of its product renumbered 1..n.
    bool DeletePartAndRenumber(int pcI, QString *error);
    // Whether a part of the job uses the material as its board or as a strip on any edge.
    bool MaterialInUse(int pcZ, int pcMat, bool *used, QString *error);

    // The cutting plan's texts of the current job (TJobPlanFollower keeps them), shown by the
    // derived fields xDosky, xVyt and xCena of ZK and by the cutting list.
    TJobPlanTexts PlanTexts;

    // Derived fields of the parts and products views and the display texts of numeric columns.
    void ICalcFields(TDataSet &set);
    void ZKCalcFields(TDataSet &set);
    void ZVCalcFields(TDataSet &set);
    static QString GetRozmer(const TDataSet &set, int row, const QVariant &value);
    static QString GetKusy(const TDataSet &set, int row, const QVariant &value);
    static QString GetZKMnoz(const TDataSet &set, int row, const QVariant &value);

    // The job calculation: the totals of the current job's materials.
    struct EdgeListEntry {
        int key;
        qint64 total;
        qint32 count;
    };
    // Reads the job, computes its totals (JobTotals) and writes them in one transaction; totals
    // that cannot be stored fail the run with IDS_5 and the reason, nothing is written, and the
    // result is false.
    bool KalkulaciaZakazky();
    // The reason given when a material's total cannot be stored.
    static QString UnfitTotalText(const QString &code, qint64 count, bool overflow);
    static void AddEdge(QVector<EdgeListEntry> &edges, int key, qint64 length);

    // Texts of the module's table, in the active language.
    static QString Text(int id);

    // The message of a row of a job's view (Z, ZV, I, ZK) that another computer changed or deleted
    // since this one read it, naming the row.
    static QString ConflictText(const TTable &view, const TRow &row, bool deleted);

private:
    void DataModuleCreate();
    void DataModuleDestroy();
    void createViews();
    void openTables();
    QList<TTable *> startViews() const;
    void installDerivedFields();
    void terminate() { m_terminated = true; }
    void resolveFields();
    void ensureGenerator(const QString &table, const QString &gen);
    // Runs change in one transaction, then rereads views (and runs afterReread), whatever the outcome.
    bool runChange(int job, const std::function<void()> &change, std::initializer_list<TDataSet *> views,
                   QString *error, const std::function<void()> &afterReread = {});

    QSet<QString> m_checkedGenerators;

    // Before an upgrade on a server: false, with the message shown, while other computers are attached.
    bool aloneForUpgrade();

    std::unique_ptr<DbConnection> m_conn;
    QString m_database; // on a server: the path or alias there
    DbSettings m_server;
    bool m_terminated = false;
};

// A transaction that first locks the row of a job (when the job is stored), so that commands of two
// computers on one job run one after the other: the second starts again until the first has ended,
// then works on what it stored; after JobLockPatienceMs it gives up with a message. Joins a running
// transaction as DbTransaction does. Throws DbError; TRowDeletedError when the job is gone.
class TJobTransaction
{
public:
    TJobTransaction(TTab &tab, int job);
    // How long a command tries before it gives up with a message.
    static constexpr int JobLockPatienceMs = 5000;
    void commit() { m_tr->commit(); }

private:
    std::optional<DbTransaction> m_tr;
};

extern TTab *Tab;
