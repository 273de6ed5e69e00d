#include "core/data/Tab_f.h"
#include "core/app/Busy.h"
#include "core/app/ErrorText.h"

#include "core/app/Language.h"
#include "core/app/Msg.h"
#include "core/data/Alter_f.h"
#include "core/data/ConnectionCheck.h"
#include "core/stock/Sklad.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>

#include <QtEndian>

TTab *Tab = nullptr;

static int g_systemLanguageOverride = -1;

// ---------------------------------------------------------------------------------------------

QString TTab::Text(int id)
{
    switch (id) {
    case 0:
        return tr("Odopretý prístup", "IDS_0");
    case 2:
        return tr("ks", "IDS_2");
    case 3:
        return tr("Prepáčte, nemôžem upraviť poradové čísla !", "IDS_3");
    case 4:
        return tr("Prepáčte, nemôžem otvoriť databázový súbor %s !", "IDS_4");
    case 5:
        return tr("Prepáčte, nemôžem vykonať kalkuláciu pre problém s prístupom k databáze !", "IDS_5");
    case 15:
        return tr("Dielec č.", "IDS_15");
    case 18:
        return tr("Prepáčte, nemôžem vytvoriť nový záznam !", "IDS_18");
    case 20:
        return tr("Prepáčte, nemôžem editovať tento záznam !", "IDS_20");
    case 23:
        return tr("Prepáčte, nemôžem zapísať údaje do databázy !", "IDS_23");
    case 24:
        return tr("Prepáčte, nemôžem otvoriť túto databázu v starej verzii programu !", "IDS_24");
    default:
        return {};
    }
}

TTab::TTab(const QString &programDir, QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("Tab"));
    Tab = this;
    ProgramDir = QDir(programDir).absolutePath();
    if (!ProgramDir.endsWith(u'/')) ProgramDir += u'/';
    DataModuleCreate();
}

TTab::TTab(const QString &programDir, const QString &database, const DbSettings &server, QObject *parent)
    : QObject(parent), m_database(database), m_server(server)
{
    setObjectName(QStringLiteral("Tab"));
    Tab = this;
    ProgramDir = QDir(programDir).absolutePath();
    if (!ProgramDir.endsWith(u'/')) ProgramDir += u'/';
    DataModuleCreate();
}

TTab::~TTab()
{
    DataModuleDestroy();
    if (Tab == this) Tab = nullptr;
}

QSqlDatabase TTab::DB() const
{
    return m_conn ? m_conn->database() : QSqlDatabase();
}

void TTab::createViews()
{
    auto table = [this](const QString &name, const QString &t) {
        auto *v = new TTable(name, t, this);
        v->setDatabase(DB());
        return v;
    };
    Ver = table(QStringLiteral("Ver"), QStringLiteral("VER"));
    Stp = table(QStringLiteral("Stp"), QStringLiteral("STP"));
    Wi = table(QStringLiteral("Wi"), QStringLiteral("WI"));
    Wi->setKeyField(QStringLiteral("NAZOV"));
    Z = table(QStringLiteral("Z"), QStringLiteral("Z"));
    ZV = table(QStringLiteral("ZV"), QStringLiteral("ZV"));
    ZV->setMaster(Z, QStringLiteral("PCZ"));
    ZV->setOrder(QStringLiteral("PC"));
    ZK = table(QStringLiteral("ZK"), QStringLiteral("ZK"));
    ZK->setMaster(Z, QStringLiteral("PCZ"));
    ZK->setOrder(QStringLiteral("PC"));
    ZKPM = table(QStringLiteral("ZKPM"), QStringLiteral("ZK"));
    ZKPM->setMaster(Z, QStringLiteral("PCZ"));
    ZKPM->setFilter(QStringLiteral("TYP"), 1);
    ZKHP = table(QStringLiteral("ZKHP"), QStringLiteral("ZK"));
    ZKHP->setMaster(Z, QStringLiteral("PCZ"));
    ZKHP->setFilter(QStringLiteral("TYP"), 3);
    I = table(QStringLiteral("I"), QStringLiteral("I"));
    I->setMaster(ZV, QStringLiteral("PCZV"));
    for (TTable *view : {Z, ZV, I, ZK, ZKPM, ZKHP})
        view->setConflictText(&TTab::ConflictText);

    SSk = new TMemTable(QStringLiteral("SSk"), this);
    S = new TStockItems(QStringLiteral("S"), this); // read from the stock packet, not copied
    Dod = new TMemTable(QStringLiteral("Dod"), this);
    installDerivedFields();
}

// Masters before their details: each view opens after the one it follows.
QList<TTable *> TTab::startViews() const
{
    return {Stp, Wi, Z, ZV, ZK, ZKPM, ZKHP, I};
}

void TTab::openTables()
{
    // Every read of the start in one transaction rather than one per statement (when the version
    // check's transaction runs, this joins it).
    DbTransaction reads(DB());
    // The columns of every view in one query, not one query per view.
    TTable::readStructures(startViews());
    resolveFields();
    for (TTable *t : startViews())
        t->open();
    reads.commit();
}

void TTab::DataModuleCreate()
{
    // Slovak is built in: every message up to the language step is Slovak.
    LanguageDispatcher::setLanguage(LanguageSlovak, LanguageEnglish);
    LastVerDB = LatestSchemaVersion();
    StockFileName = ProgramDir + QStringLiteral("Stock.dat");
    const QString dbPath = OnServer() ? ConnectionString(m_database, m_server) : DatabasePath();
    try {
        QDir::setCurrent(ProgramDir);
        // The program never creates Data.dat; a missing file is reported like a broken one.
        if (!OnServer() && !QFileInfo::exists(dbPath)) throw DbError(QStringLiteral("File not found: %1").arg(dbPath));
        m_conn =
            OnServer() ? std::make_unique<DbConnection>(m_database, m_server) : std::make_unique<DbConnection>(dbPath);
        QString error;
        if (!m_conn->open(&error)) throw DbError(error);
        createViews();

        // The version check and the start's reads share one transaction and one query for the
        // columns: every transaction costs a synchronous write of the database header.
        DbTransaction reads(DB());
        TTable::readStructures(QList<TTable *>{Ver} + startViews());
        AktVerDB = 0;
        Fields.Ver.resolve(Ver);
        Ver->open();
        if (FindPC(1, Ver)) AktVerDB = Fields.Ver.CISLO.asInt();
        Ver->close();

        if (AktVerDB == LastVerDB) {
            CanCalc = true;
            openTables();
            reads.commit();
        } else {
            reads.commit();
            if (AktVerDB > LastVerDB) {
                ShowMsg(Text(24));
                terminate();
                return;
            }
            if (OnServer() && !aloneForUpgrade()) {
                terminate();
                return;
            }
            if (!RunAlter(this)) {
                terminate();
                return;
            }
            // The upgrade may have changed the tables: their columns are read again.
            for (TTable *t : startViews())
                t->forgetStructure();
            CanCalc = true;
            openTables();
        }
    } catch (const std::exception &e) {
        QString text = Text(4);
        text.replace(QStringLiteral("%s"), dbPath);
        ShowMsg(AppendErrorText(e, text));
        terminate();
        return;
    }
    LoadSettings();
    CheckSetLng(ProgramSettings.Language);
    NastavHardString();
    // The stock list is read when a command first needs it, so the main window never waits for
    // it; only a missing one is asked about now, as the user expects at start.
    DefineStockTables();
    if (!QFileInfo::exists(StockFileName)) CheckSklad(false);
}

bool TTab::aloneForUpgrade()
{
    const QStringList others = OtherAttachments(DB());
    if (others.isEmpty()) return true;
    ShowMsg(tr("Databázu treba aktualizovať na novšiu verziu, ale používajú ju aj iné počítače. Ukončite program "
               "na týchto počítačoch a spustite ho znova:") +
            u'\n' + others.join(u'\n'));
    return false;
}

void TTab::DataModuleDestroy()
{
    // The views hold the connection; they go first so that it can be closed and removed.
    const QList<TDataSet *> sets = findChildren<TDataSet *>(Qt::FindDirectChildrenOnly);
    for (TDataSet *set : sets)
        delete set;
    Z = ZV = I = ZK = ZKPM = ZKHP = Ver = Stp = Wi = nullptr;
    SSk = S = Dod = nullptr;
    m_conn.reset();
}

// ---------------------------------------------------------------------------------------------
// Language

void TTab::SetSystemLanguageOverride(int primaryId)
{
    g_systemLanguageOverride = primaryId;
}

void TTab::CheckSetLng(int Jazyk)
{
    if (Jazyk < 1 || Jazyk > LanguageCount) {
        const int primary =
            g_systemLanguageOverride >= 0 ? g_systemLanguageOverride : PrimaryLanguageId(QLocale::system().language());
        Jazyk = LanguageFromPrimaryId(primary);
    }
    const int fallback = Jazyk == LanguageCzech ? LanguageSlovak : LanguageEnglish;
    LanguageDispatcher::setLanguage(Jazyk, fallback);
}

void TTab::NastavHardString()
{
    PiecesText = Text(2);
}

QString TTab::LanguageDisplayName(const QString &languageName, int *flagPicture)
{
    for (int n = 1; n <= LanguageCount; ++n) {
        const LanguageInfo &info = LanguageAt(n);
        if (languageName == QLatin1String(info.name)) {
            if (flagPicture) *flagPicture = info.flagPicture;
            return languageName + QStringLiteral(" (") + QString::fromUtf16(info.nativeName) + u')';
        }
    }
    if (flagPicture) *flagPicture = -1;
    return languageName;
}

// ---------------------------------------------------------------------------------------------
// Settings record

void TTab::LoadSettings()
{
    if (Stp->isEmpty()) {
        if (TryInsert(Stp)) TryPost(Stp);
        ProgramSettings = TProgramSettings();
        ProgramSettings.Language = 0;
        ProgramSettings.DimensionUnit = 0;
        ProgramSettings.LengthUnit = 1030;
        ProgramSettings.AreaUnit = 2030;
        ProgramSettings.SendByEmail = 1;
        SaveSettings();
        return;
    }
    Stp->first();
    ProgramSettings.fromBytes(Fields.Stp.DATA.asBytes());
    // A damaged record must not leave the program with units that every grid would report as
    // errors while it paints: such a unit falls back to its default.
    if (ProgramSettings.DimensionUnit < 0 || ProgramSettings.DimensionUnit > 6) ProgramSettings.DimensionUnit = 0;
    if (!QList<qint16>{1030, 1100, 1110}.contains(ProgramSettings.LengthUnit)) ProgramSettings.LengthUnit = 1030;
    if (!QList<qint16>{2030, 2100, 2110}.contains(ProgramSettings.AreaUnit)) ProgramSettings.AreaUnit = 2030;
    ProgramSettings.checkPlanValues();
}

void TTab::SaveSettings()
{
    if (Stp->isEmpty() || Stp->recNo() < 0) return;
    // Failures here are passed over: the settings simply stay as they were stored.
    try {
        Stp->edit();
        Fields.Stp.DATA.setValue(ProgramSettings.toBytes());
        Stp->post();
    } catch (const std::exception &) {
        Stp->cancel();
    }
}
