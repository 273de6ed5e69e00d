#pragma once

#include "core/DataSet.h"
#include "core/Database.h"
#include "core/Globals.h"

#include <QCoreApplication>
#include <QObject>
#include <QString>

#include <memory>

// The data module: owns the connection, the shared views and the language state, and runs the
// start-up.
class TTab : public QObject
{
    Q_OBJECT
public:
    // Runs the start-up for a program folder (the executable's folder in the program).
    explicit TTab(const QString &programDir, QObject *parent = nullptr);
    ~TTab() override;

    // True when the start-up failed and the program has to end.
    bool Terminated() const { return m_terminated; }

    bool CanCalc = false;
    int AktVerDB = 0;
    int LastVerDB = 1;

    QSqlDatabase DB() const;
    QString DatabasePath() const { return ProgramDir + QStringLiteral("Data.dat"); }

    // Views of the database.
    TTable *Z = nullptr;
    TTable *ZV = nullptr;
    TTable *I = nullptr;
    TTable *ZK = nullptr;
    TTable *ZKPM = nullptr;
    TTable *ZKHP = nullptr;
    TTable *KaI = nullptr;
    TTable *KaZV = nullptr;
    TTable *Ver = nullptr;
    TTable *Stp = nullptr;
    TTable *Wi = nullptr;

    // In-memory tables: the stock list (groups, items, supplier) and the calculation's scratch table.
    TMemTable *SSk = nullptr;
    TMemTable *S = nullptr;
    TMemTable *Dod = nullptr;
    TMemTable *xK = nullptr;

    // Language
    void CheckSetLng(int Jazyk);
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
    void RenumberParts();

    // Derived fields of the parts and products views and the display texts of numeric columns.
    void ICalcFields(TDataSet &set);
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
    void KalkulaciaZakazky();
    static void AddEdge(QVector<EdgeListEntry> &edges, int key, qint64 length);

    // Texts of the module's table, in the active language.
    static QString Text(int id);

private:
    void DataModuleCreate();
    void DataModuleDestroy();
    void createViews();
    void openTables();
    void installDerivedFields();
    void prepareScratchTable();
    void terminate() { m_terminated = true; }

    std::unique_ptr<DbConnection> m_conn;
    bool m_terminated = false;
};

extern TTab *Tab;
