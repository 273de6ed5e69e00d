/*
 * Loads the supplier's stock list from a data packet file into three in-memory tables: SSk for
 * groups, S for items and Dod for supplier records. CheckSklad gives the tables their fields and
 * offers a download when the file is missing. It then checks that the packet has every required
 * column with a fitting type and walks the rows once. Rows of type -1 become supplier records, and
 * every other row becomes an item numbered from 1, with a group key given in order of the group
 * name's first appearance. The groups are sorted only after all items are added, so the keys keep
 * that first-appearance order. AddStockColumns gives a packet writer the same column layout that
 * is read here.
 */
#include "core/Sklad.h"
#include "core/Busy.h"
#include "core/ErrorText.h"

#include "core/DataPacket.h"
#include "core/Msg.h"
#include "core/Tab_f.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <optional>

namespace
{

// These values index both requiredColumns and the col array in CheckSklad, so their order must
// match requiredColumns entry for entry, and StockColumnCount sizes both.
enum StockColumn { Skupina, Typ, Kod, Nazov, Popis, WT, Color, Cena, CenaSD, Img, StockColumnCount };

struct RequiredColumn {
    const char *name;
    TDataPacket::Family family;
};

// Each family is what StockColumnsError demands of the packet's column; for example, Popis and Img
// must be blobs, while Cena may be Float or Bcd through familyFits.
constexpr RequiredColumn requiredColumns[StockColumnCount] = {
    {"Skupina", TDataPacket::Family::Text},  {"Typ", TDataPacket::Family::Integer},
    {"Kod", TDataPacket::Family::Text},      {"Nazov", TDataPacket::Family::Text},
    {"Popis", TDataPacket::Family::Blob},    {"WT", TDataPacket::Family::Integer},
    {"Color", TDataPacket::Family::Integer}, {"Cena", TDataPacket::Family::Float},
    {"CenaSD", TDataPacket::Family::Float},  {"Img", TDataPacket::Family::Blob},
};

// Field names of a dataset are matched without regard to case, as the program does everywhere.
int findColumn(const TDataPacket &packet, const char *name)
{
    const QString n = QString::fromLatin1(name);
    // Returns the first matching column, or -1 when no name matches.
    for (int i = 0; i < packet.columnCount(); ++i)
        if (packet.columns().at(i).name.compare(n, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

// Only Float is widened, to Float or Bcd; every other family must match exactly.
bool familyFits(TDataPacket::Family wanted, TDataPacket::Family actual)
{
    // Prices may be any float or currency type, and a BCD column is a currency type.
    if (wanted == TDataPacket::Family::Float)
        return actual == TDataPacket::Family::Float || actual == TDataPacket::Family::Bcd;
    return wanted == actual;
}

// A negative maxLength keeps the whole text; otherwise the text is cut to that many characters, so
// a 70-character Skupina becomes its first 60.
QString textValue(const QVariant &v, int maxLength = -1)
{
    QString s;
    if (v.typeId() == QMetaType::QByteArray) {
        // A blob of raw bytes read as text: UTF-8 when it is valid, else Latin-1.
        const QByteArray b = v.toByteArray();
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        s = utf8.decode(b);
        // When any byte sequence is invalid UTF-8, the whole blob is read again as Latin-1, so the
        // text never comes out partly decoded.
        if (utf8.hasError()) s = QString::fromLatin1(b);
    } else {
        s = v.toString();
    }
    return maxLength >= 0 ? s.left(maxLength) : s;
}

QByteArray bytesValue(const QVariant &v)
{
    // A column read as text still yields bytes, encoded as UTF-8.
    if (v.typeId() == QMetaType::QString) return v.toString().toUtf8();
    return v.toByteArray();
}

// The lines of a text as a line-list splits them: CR LF, CR or LF; a final break ends the last line.
QStringList textLines(const QString &text)
{
    // Built once per run. For example, "a\r\nb\n" splits into "a", "b" and "", and the trailing
    // empty piece is dropped. Only one empty piece is dropped, so "a\n\n" keeps "a" and "".
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = text.split(breaks);
    if (!lines.isEmpty() && lines.constLast().isEmpty()) lines.removeLast();
    return lines;
}

TRow supplierRow(const QString &popis, const QByteArray &logo)
{
    const QStringList lines = textLines(popis);
    QString address;
    for (int i = 3; i < lines.size(); ++i)
        address += lines.at(i) + QStringLiteral("\r\n");
    // Adresa, Tel, Em, WWW, Logo
    return {address, lines.value(0).left(120), lines.value(1).left(120), lines.value(2).left(120), logo};
}

} // namespace

void DefineStockTables()
{
    // Whether S has any fields stands for all three tables, because they are defined together.
    // This makes a second call do nothing.
    if (!Tab || Tab->S->fieldCount() > 0) return;
    Tab->SSk->addField(QStringLiteral("pc"), QMetaType::Int);
    Tab->SSk->addField(QStringLiteral("Typ"), QMetaType::Int);
    Tab->SSk->addField(QStringLiteral("Nazov"), QMetaType::QString);
    Tab->SSk->setKeyField(QStringLiteral("pc"));

    Tab->S->addField(QStringLiteral("pc"), QMetaType::Int);
    Tab->S->addField(QStringLiteral("pcSSk"), QMetaType::Int);
    Tab->S->addField(QStringLiteral("Typ"), QMetaType::Int);
    Tab->S->addField(QStringLiteral("Kod"), QMetaType::QString);
    Tab->S->addField(QStringLiteral("Nazov"), QMetaType::QString);
    Tab->S->addField(QStringLiteral("Popis"), QMetaType::QString);
    Tab->S->addField(QStringLiteral("WT"), QMetaType::Int);
    Tab->S->addField(QStringLiteral("Color"), QMetaType::Int);
    Tab->S->addField(QStringLiteral("Img"), QMetaType::QByteArray);
    Tab->S->setKeyField(QStringLiteral("pc"));
    // Ties S to SSk through S.pcSSk = SSk.pc, which is how S shows the items of the current group.
    Tab->S->setMaster(Tab->SSk, QStringLiteral("pcSSk"), QStringLiteral("pc"));

    Tab->Dod->addField(QStringLiteral("Adresa"), QMetaType::QString);
    Tab->Dod->addField(QStringLiteral("Tel"), QMetaType::QString);
    Tab->Dod->addField(QStringLiteral("Em"), QMetaType::QString);
    Tab->Dod->addField(QStringLiteral("WWW"), QMetaType::QString);
    Tab->Dod->addField(QStringLiteral("Logo"), QMetaType::QByteArray);
}

QString StockColumnsError(const TDataPacket &packet)
{
    // Checks the columns in requiredColumns order and reports only the first problem. An array
    // column is refused even when its family fits.
    for (const RequiredColumn &req : requiredColumns) {
        const int c = findColumn(packet, req.name);
        if (c < 0)
            return QCoreApplication::translate("TDataPacket", "Chýba stĺpec %1.").arg(QString::fromLatin1(req.name));
        const TDataPacket::Column &col = packet.columns().at(c);
        if (!familyFits(req.family, col.family) || col.array)
            return QCoreApplication::translate("TDataPacket", "Stĺpec %1 má nesprávny typ údajov.")
                .arg(QString::fromLatin1(req.name));
    }
    return {};
}

// Stays empty until SetStockListDownloader is called; with no downloader, CheckSklad skips the
// download and tries to read the file anyway.
static std::function<bool()> g_downloader;

void SetStockListDownloader(std::function<bool()> download)
{
    g_downloader = std::move(download);
}

bool CheckSklad(bool ShowErr)
{
    if (!Tab) return false;
    DefineStockTables();
    // Loaded once per run; a new Stock.dat takes effect at the next start.
    if (Tab->S->isActive()) return true;

    if (!QFileInfo::exists(StockFileName)) {
        const QString question = TTab::tr("Chýba súbor so zoznamom materiálu.", "IDS_35") + QStringLiteral("\r\n") +
                                 TTab::tr("Chcete ho stiahnuť zo stránok Vášho dodávateľa ?", "IDS_36");
        // Only the answer 2 leads on to the download; any other answer ends with false.
        if (AskQuestion(question) != 2) return false;
        if (g_downloader) g_downloader(); // its outcome shows in the reading below
    }

    // Kept in an optional so the busy cursor can be dropped before the error message is shown.
    std::optional<BusyCursor> busy;
    busy.emplace();

    auto packet = std::make_unique<TDataPacket>();
    QString error;
    // A file that cannot be loaded and a packet with wrong columns end the same way, before any
    // table is touched.
    if (!packet->loadFile(StockFileName))
        error = packet->errorText();
    else
        error = StockColumnsError(*packet);
    if (!error.isEmpty()) {
        if (ShowErr) {
            busy.reset();
            ShowMsg(AppendErrorText(error, TTab::tr("Prepáčte, nemôžem otvoriť súbor so skladovými položkami ...")));
        }
        return false;
    }

    // The columns are looked up again, because StockColumnsError only confirmed that they exist.
    int col[StockColumnCount];
    for (int i = 0; i < StockColumnCount; ++i)
        col[i] = findColumn(*packet, requiredColumns[i].name);

    TMemTable *SSk = Tab->SSk, *S = Tab->S, *Dod = Tab->Dod;
    // Each table is opened when needed and emptied, so the rows are never added twice.
    for (TMemTable *t : {SSk, S, Dod}) {
        if (!t->isActive()) t->open();
        t->clearRows();
    }

    struct Group {
        int pc;
        int typ;
        QString nazov;
    };
    QVector<Group> groups;
    QHash<QString, int> groupByName;
    int i = 0;
    for (int r = 0; r < packet->rowCount(); ++r) {
        const QVector<QVariant> &row = packet->row(r);
        // The value is cut to 16 bits first, matching the 2-byte Typ column. For example, 65535
        // becomes -1 and is then taken as a supplier record.
        const int typ = qint16(row.at(col[Typ]).toInt());
        if (typ == -1) {
            try {
                Dod->appendRow(supplierRow(textValue(row.at(col[Popis])), bytesValue(row.at(col[Img]))));
            } catch (const std::exception &) {
                // A supplier record that cannot be taken is passed over.
            }
            continue;
        }
        const QString skupina = textValue(row.at(col[Skupina]), 60);
        // Keys start at 1, so 0 means the name has not been seen yet. Names are compared after the
        // 60-character cut, so two names that agree in their first 60 characters share one group.
        int group = groupByName.value(skupina, 0);
        if (group == 0) {
            group = groups.size() + 1;
            groups.append({group, typ, skupina});
            groupByName.insert(skupina, group);
        }
        // The number is taken before the append, so a row that fails still uses up its number and
        // item keys may have gaps. Supplier rows use no number.
        ++i;
        try {
            S->appendRow({i, group, typ, textValue(row.at(col[Kod]), 25), textValue(row.at(col[Nazov]), 60),
                          textValue(row.at(col[Popis])), row.at(col[WT]).toInt(), row.at(col[Color]).toInt(),
                          bytesValue(row.at(col[Img]))});
        } catch (const std::exception &e) {
            // A failed item is reported and the loop goes on, whereas a failed supplier record is
            // passed over silently.
            ShowMsg(AppendErrorText(e, QString()));
        }
    }
    packet.reset(); // from here on only the tables hold the list

    // The groups are kept sorted by type, then name.
    std::stable_sort(groups.begin(), groups.end(), [](const Group &a, const Group &b) {
        // The sort is stable and leaves each pc as it was, so SSk's row order differs from the
        // order of its keys.
        if (a.typ != b.typ) return a.typ < b.typ;
        return a.nazov.localeAwareCompare(b.nazov) < 0;
    });
    for (const Group &g : std::as_const(groups))
        SSk->appendRow({g.pc, g.typ, g.nazov});

    // The tables are refreshed after filling; SSk is then moved to its first group, and Dod to its
    // last record.
    SSk->refresh();
    SSk->first();
    S->refresh();
    Dod->refresh();
    Dod->last(); // the browser shows the last supplier record
    return true;
}

void AddStockColumns(TDataPacketWriter &writer)
{
    // The text lengths match the cuts CheckSklad makes when it reads: 60 for Skupina and Nazov,
    // and 25 for Kod.
    writer.addColumn(QStringLiteral("Skupina"), TDataPacket::CodeText16, 60);
    writer.addColumn(QStringLiteral("Typ"), TDataPacket::CodeInt, 2);
    writer.addColumn(QStringLiteral("Kod"), TDataPacket::CodeText16, 25);
    writer.addColumn(QStringLiteral("Nazov"), TDataPacket::CodeText16, 60);
    writer.addColumn(QStringLiteral("Popis"), TDataPacket::CodeBytes, 0, QStringLiteral("WideText"));
    writer.addColumn(QStringLiteral("WT"), TDataPacket::CodeInt, 4);
    writer.addColumn(QStringLiteral("Color"), TDataPacket::CodeInt, 4);
    writer.addColumn(QStringLiteral("Cena"), TDataPacket::CodeFloat, 8, QStringLiteral("Money"));
    writer.addColumn(QStringLiteral("CenaSD"), TDataPacket::CodeFloat, 8, QStringLiteral("Money"));
    writer.addColumn(QStringLiteral("Img"), TDataPacket::CodeBytes, 0, QStringLiteral("Binary"));
}
