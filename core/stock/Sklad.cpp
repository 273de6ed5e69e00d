/*
 * Reads the supplier's stock list from a data packet file, checks that it has the required
 * columns, and fills three memory tables from it: SSk with the item groups, S with the items and
 * Dod with the supplier records. S is a TStockItems that keeps the packet shared and builds its
 * rows on demand from packet row numbers, grouped by group number, and it refuses every write.
 * CheckSklad runs the whole sequence: it defines the tables, offers a download when the file is
 * missing, reads and checks the packet, then fills the tables, and it closes S again on any
 * failure. Lookups by type and code use an index that findItem builds on its first call after a
 * new list.
 */
#include "core/stock/Sklad.h"

#include "core/app/Busy.h"
#include "core/app/ErrorText.h"
#include "core/app/Msg.h"
#include "core/data/Tab_f.h"
#include "core/stock/DataPacket.h"
#include "core/stock/DataPacketWriter.h"

#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace
{

// The order here must match requiredColumns, and StockColumnCount sizes both that table and the
// column index arrays.
enum StockColumn { Skupina, Typ, Kod, Nazov, Popis, WT, Color, Cena, CenaSD, Img, StockColumnCount };

struct RequiredColumn {
    const char *name;
    TDataPacket::Family family;
};

// StockColumnsError checks the entries in this order, so it reports the first column that fails.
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
    const QLatin1String n(name);
    // When two names differ only in case, the first of them wins; -1 means the packet has no such
    // column.
    for (int i = 0; i < packet.columnCount(); ++i)
        if (packet.columns().at(i).name.compare(n, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

bool familyFits(TDataPacket::Family wanted, TDataPacket::Family actual)
{
    // Prices may be any float or currency type, and a BCD column is a currency type.
    if (wanted == TDataPacket::Family::Float)
        return actual == TDataPacket::Family::Float || actual == TDataPacket::Family::Bcd;
    return wanted == actual;
}

// An optional column is taken only when it holds integers; one of another type is passed over.
int optionalIntegerColumn(const TDataPacket &packet, const char *name)
{
    const int c = findColumn(packet, name);
    if (c < 0) return -1;
    const TDataPacket::Column &col = packet.columns().at(c);
    // An integer array column is passed over as well.
    return col.family == TDataPacket::Family::Integer && !col.array ? c : -1;
}

// A maxLength of -1 keeps the whole value. A text column is cut before it is copied, while a blob
// is cut after it is decoded.
QString cellText(const TDataPacket &p, int row, int column, qsizetype maxLength = -1)
{
    if (p.columns().at(column).isText()) {
        const QStringView t = p.textValue(row, column);
        return (maxLength >= 0 ? t.left(maxLength) : t).toString();
    }
    // A blob of raw bytes read as text: UTF-8 when it is valid, else Latin-1.
    const QByteArrayView b = p.bytesValue(row, column);
    const QString s = b.isValidUtf8() ? QString::fromUtf8(b) : QString::fromLatin1(b);
    return maxLength >= 0 ? s.left(maxLength) : s;
}

QByteArray cellBytes(const TDataPacket &p, int row, int column)
{
    // A text column gives its text as UTF-8, and a blob gives its raw bytes.
    if (p.columns().at(column).isText()) return p.textValue(row, column).toUtf8();
    return p.bytesValue(row, column).toByteArray();
}

// The lines of a text as a line-list splits them: CR LF, CR or LF; a final break ends the last line.
QStringList textLines(const QString &text)
{
    // The pattern is compiled once. CR LF is tried first so that it counts as one break:
    // "a\r\nb\n" splits into a, b and an empty string, and the empty string is then dropped. An
    // empty text gives no lines.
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

QString openErrorText()
{
    return TTab::tr("Prepáčte, nemôžem otvoriť súbor so skladovými položkami ...");
}

} // namespace

// ---------------------------------------------------------------------------------------------
// TStockItems

void TStockItems::setList(std::shared_ptr<const TDataPacket> packet, std::vector<Item> items)
{
    // m_byGroup is indexed by group number and holds item indexes in list order: an item of group
    // 3 makes the vector at least four long. A negative group counts as group 0.
    m_packet = std::move(packet);
    m_items = std::move(items);
    m_byGroup.clear();
    for (quint32 i = 0; i < m_items.size(); ++i) {
        const size_t g = size_t(std::max(0, m_items[i].group));
        if (g >= m_byGroup.size()) m_byGroup.resize(g + 1);
        m_byGroup[g].push_back(i);
    }
    for (int c = 0; c < StockColumnCount; ++c)
        m_col[c] = m_packet ? findColumn(*m_packet, requiredColumns[c].name) : -1;
    m_lengthCol = m_packet ? optionalIntegerColumn(*m_packet, "Dlzka") : -1;
    m_widthCol = m_packet ? optionalIntegerColumn(*m_packet, "Sirka") : -1;
    m_currencyCol = m_packet ? findColumn(*m_packet, "Mena") : -1;
    // The currency column counts only when it holds text; a blob or number column of that name is
    // ignored.
    if (m_currencyCol >= 0 && !m_packet->columns().at(m_currencyCol).isText()) m_currencyCol = -1;
    // The code index belongs to the previous list; findItem builds it again on its next call.
    m_byCode.clear();
}

static QString codeKey(int typ, QStringView kod)
{
    // Trailing blanks do not count: type 5 with code "AB " gives the key 5|AB, the same key as
    // "AB".
    while (kod.endsWith(u' '))
        kod.chop(1);
    return QString::number(typ) + u'|' + kod;
}

int TStockItems::findItem(int typ, const QString &kod) const
{
    if (!m_packet) return -1;
    // The index is built on the first lookup. It reads the type and code exactly as buildRow does,
    // with the type cast to 16 bits and the code cut to 25 characters, so keys match the rows the
    // table shows.
    if (m_byCode.isEmpty() && !m_items.empty()) {
        m_byCode.reserve(qsizetype(m_items.size()));
        for (quint32 i = 0; i < m_items.size(); ++i) {
            const int r = int(m_items[i].row);
            const QString key =
                codeKey(int(qint16(m_packet->intValue(r, m_col[Typ]))), cellText(*m_packet, r, m_col[Kod], 25));
            // When items share a key, the earliest item is the one found.
            if (!m_byCode.contains(key)) m_byCode.insert(key, int(i));
        }
    }
    return m_byCode.value(codeKey(typ, kod), -1);
}

TStockItemValues TStockItems::itemValues(int index) const
{
    TStockItemValues v;
    // With no packet or an index out of range, the default values are returned.
    if (!m_packet || index < 0 || size_t(index) >= m_items.size()) return v;
    const TDataPacket &p = *m_packet;
    const int r = int(m_items[size_t(index)].row);
    // A size that is no length a board can have counts as none.
    auto size = [&](int column) -> qint32 {
        if (column < 0) return 0;
        const qint64 value = p.intValue(r, column);
        // Zero, a negative value or anything above TProgramSettings::MaxBoardSide gives 0.
        return value > 0 && value <= TProgramSettings::MaxBoardSide ? qint32(value) : 0;
    };
    v.length = size(m_lengthCol);
    v.width = size(m_widthCol);
    v.cena = p.value(r, m_col[Cena]);
    v.cenaSD = p.value(r, m_col[CenaSD]);
    // The currency is cut to 10 characters before the blanks are trimmed.
    if (m_currencyCol >= 0) v.currency = cellText(p, r, m_currencyCol, 10).trimmed();
    return v;
}

StockItemNow TStockItems::itemNow(int index) const
{
    // No checks are made here: index must be one that findItem returned for the current list.
    const TDataPacket &p = *m_packet;
    const int r = int(m_items[size_t(index)].row);
    return {cellText(p, r, m_col[Nazov], 60), qint32(p.intValue(r, m_col[WT]))};
}

TRow TStockItems::buildRow(quint32 item) const
{
    const TDataPacket &p = *m_packet;
    // The pc field is item + 1, so S keys its items from 1 in list order; the packet row number
    // only locates the cells.
    const int r = int(m_items[item].row);
    // pc, pcSSk, Typ, Kod, Nazov, Popis, WT, Color, Img
    return {int(item + 1),
            m_items[item].group,
            int(qint16(p.intValue(r, m_col[Typ]))),
            cellText(p, r, m_col[Kod], 25),
            cellText(p, r, m_col[Nazov], 60),
            cellText(p, r, m_col[Popis]),
            int(p.intValue(r, m_col[WT])),
            int(p.intValue(r, m_col[Color])),
            cellBytes(p, r, m_col[Img])};
}

QVector<TRow> TStockItems::readRows()
{
    // The count grows on every call, even without a packet, so fillStockTables can tell whether
    // refreshing SSk made S read.
    ++m_reads;
    QVector<TRow> rows;
    if (!m_packet) return rows;
    const bool filtered = !filterField().isEmpty();
    auto add = [&](quint32 item) {
        TRow row = buildRow(item);
        if (!filtered || matchesLinkAndFilter(row)) rows << std::move(row);
    };
    // Under a master, only that group's items are built. Group 0, a group number past m_byGroup,
    // and items whose group was clamped to 0 give no rows.
    if (hasLink()) {
        const int group = masterValue().toInt();
        if (group > 0 && size_t(group) < m_byGroup.size()) {
            const std::vector<quint32> &items = m_byGroup[size_t(group)];
            rows.reserve(qsizetype(items.size()));
            for (quint32 i : items)
                add(i);
        }
    } else {
        rows.reserve(qsizetype(m_items.size()));
        for (quint32 i = 0; i < m_items.size(); ++i)
            add(i);
    }
    // The rows are sorted after they are filtered.
    sortRows(rows);
    return rows;
}

// The stock list is the supplier's: the program only reads it.
void TStockItems::writeInsert(TRow &)
{
    // Every write path throws, so no edit reaches the packet.
    throw DbError(QStringLiteral("%1: the stock list is read-only").arg(name()));
}

void TStockItems::writeUpdate(const TRow &, TRow &)
{
    throw DbError(QStringLiteral("%1: the stock list is read-only").arg(name()));
}

void TStockItems::writeDelete(const TRow &)
{
    throw DbError(QStringLiteral("%1: the stock list is read-only").arg(name()));
}

// ---------------------------------------------------------------------------------------------

void DefineStockTables()
{
    // The function does nothing without Tab or once S has fields, which lets CheckSklad call it on
    // every use without adding fields twice.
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
    // S follows SSk through pcSSk = pc; this link is what readRows reads as masterValue.
    Tab->S->setMaster(Tab->SSk, QStringLiteral("pcSSk"), QStringLiteral("pc"));

    Tab->Dod->addField(QStringLiteral("Adresa"), QMetaType::QString);
    Tab->Dod->addField(QStringLiteral("Tel"), QMetaType::QString);
    Tab->Dod->addField(QStringLiteral("Em"), QMetaType::QString);
    Tab->Dod->addField(QStringLiteral("WWW"), QMetaType::QString);
    Tab->Dod->addField(QStringLiteral("Logo"), QMetaType::QByteArray);

    // The field accessors are resolved only after every field exists.
    Tab->Fields.SSk.resolve(Tab->SSk);
    Tab->Fields.S.resolve(Tab->S);
    Tab->Fields.Dod.resolve(Tab->Dod);
}

QString StockColumnsError(const TDataPacket &packet)
{
    // The check returns the first missing or mistyped column; an empty string means the packet
    // fits.
    for (const RequiredColumn &req : requiredColumns) {
        const int c = findColumn(packet, req.name);
        if (c < 0)
            return QCoreApplication::translate("TDataPacket", "Chýba stĺpec %1.").arg(QString::fromLatin1(req.name));
        const TDataPacket::Column &col = packet.columns().at(c);
        // An array column is rejected even when its family fits.
        if (!familyFits(req.family, col.family) || col.array)
            return QCoreApplication::translate("TDataPacket", "Stĺpec %1 má nesprávny typ údajov.")
                .arg(QString::fromLatin1(req.name));
    }
    return {};
}

// A failed load gives the packet's own error text, and a loaded packet gives the result of the
// column check. A non-empty error gives a null result.
static std::shared_ptr<const TDataPacket> checkedStock(std::shared_ptr<TDataPacket> packet, bool loaded, QString *error)
{
    *error = loaded ? StockColumnsError(*packet) : packet->errorText();
    if (!error->isEmpty()) return nullptr;
    return packet;
}

std::shared_ptr<const TDataPacket> ReadStockPacket(const QByteArray &data, QString *error)
{
    auto packet = std::make_shared<TDataPacket>();
    const bool loaded = packet->load(data);
    return checkedStock(std::move(packet), loaded, error);
}

std::shared_ptr<const TDataPacket> ReadStockFile(const QString &fileName, QString *error)
{
    auto packet = std::make_shared<TDataPacket>();
    const bool loaded = packet->loadFile(fileName);
    return checkedStock(std::move(packet), loaded, error);
}

namespace
{

struct Group {
    int pc;
    int typ;
    QString nazov;
};

// The counter rises each time the tables are filled, so a caller can tell that the list was loaded
// again.
int stockListGeneration = 0;

// Fills SSk, S and Dod from a packet that has the stock columns.
void fillStockTables(const std::shared_ptr<const TDataPacket> &packet)
{
    ++stockListGeneration;
    auto *S = qobject_cast<TStockItems *>(Tab->S);
    if (!S) throw DbError(QStringLiteral("S is not a stock items table"));
    TMemTable *SSk = Tab->SSk, *Dod = Tab->Dod;
    const TDataPacket &p = *packet;
    int col[StockColumnCount];
    for (int i = 0; i < StockColumnCount; ++i)
        col[i] = findColumn(p, requiredColumns[i].name);

    std::vector<TStockItems::Item> items;
    items.reserve(size_t(p.rowCount()));
    QVector<Group> groups;
    QHash<QString, int> groupByName;
    QVector<TRow> suppliers;
    int lastGroup = 0;
    for (int r = 0; r < p.rowCount(); ++r) {
        // The type is read as a 16-bit signed value, and -1 marks a supplier record rather than an
        // item.
        const int typ = qint16(p.intValue(r, col[Typ]));
        if (typ == -1) {
            try {
                suppliers << supplierRow(cellText(p, r, col[Popis]), cellBytes(p, r, col[Img]));
            } catch (const std::exception &) {
                // A supplier record that cannot be taken is passed over.
            }
            continue;
        }
        // Rows of one group mostly follow each other: the name is looked up only when it changes.
        const QStringView skupina = p.textValue(r, col[Skupina]).left(60);
        // lastGroup 0 means that no group has been seen yet. The name is compared after it is cut
        // to 60 characters, so names that differ only after that share a group.
        if (lastGroup == 0 || groups.at(lastGroup - 1).nazov != skupina) {
            const QString name = skupina.toString();
            lastGroup = groupByName.value(name, 0);
            if (lastGroup == 0) {
                // Groups are numbered from 1 in order of first appearance and take the type of
                // their first row; the later sort changes only the order of SSk's rows, not these
                // numbers.
                lastGroup = groups.size() + 1;
                groups.append({lastGroup, typ, name});
                groupByName.insert(name, lastGroup);
            }
        }
        items.push_back({quint32(r), lastGroup});
    }

    // The groups are kept sorted by type, then name.
    std::stable_sort(groups.begin(), groups.end(), [](const Group &a, const Group &b) {
        if (a.typ != b.typ) return a.typ < b.typ;
        return a.nazov.localeAwareCompare(b.nazov) < 0;
    });

    if (SSk->isActive())
        SSk->clearRows();
    else
        SSk->open();
    // S gets the new list before SSk has any rows, so the first move of its master already reads
    // the new items.
    S->setList(packet, std::move(items));
    if (!S->isActive()) S->open(); // its master is empty: nothing read yet
    for (const Group &g : std::as_const(groups))
        SSk->appendRow({g.pc, g.typ, g.nazov});
    // If the refresh of SSk did not make S read, for example because the list has no groups, S is
    // refreshed on its own so that it shows the new list.
    const int reads = S->readCount();
    SSk->refresh(); // S follows its master: one read of the first group's items
    if (S->readCount() == reads) S->refresh();
    SSk->first();

    // Dod is cleared and filled the same way, and a list without supplier records leaves it empty.
    if (Dod->isActive())
        Dod->clearRows();
    else
        Dod->open();
    for (const TRow &row : std::as_const(suppliers))
        Dod->appendRow(row);
    Dod->refresh();
    Dod->last(); // the browser shows the last supplier record
}

} // namespace

int StockListGeneration()
{
    return stockListGeneration;
}

// The stock items, loaded when Stock.dat exists; never asks about a missing list: this runs after
// every edit of the job.
static TStockItems *quietStockItems()
{
    if (!Tab) return nullptr;
    auto *items = qobject_cast<TStockItems *>(Tab->S);
    // The file is checked before CheckSklad(false) is called, so a missing list never brings up
    // the download question. A list that fails to load gives null without a message.
    if (!items || (!items->isActive() && (!QFileInfo::exists(StockFileName) || !CheckSklad(false)))) return nullptr;
    return items;
}

QVector<MaterialMatch> CurrentJobStockChanges()
{
    TStockItems *items = Tab ? quietStockItems() : nullptr;
    if (!items) return {};
    const TMaterialFields &f = Tab->Fields.ZK;
    QVector<JobMaterialCopy> materials;
    // An empty ZK gives no materials. Each row is copied with its pc, type, code, name and WT.
    for (int r = 0, n = Tab->ZK->isEmpty() ? 0 : Tab->ZK->recordCount(); r < n; ++r)
        materials.append(
            {f.PC.intAt(r), f.TYP.intAt(r), f.KOD.stringAt(r), f.NAZOV.stringAt(r), qint32(f.WT.intAt(r))});
    // The lookup gives nullopt for a material whose type and code are not in the stock list.
    return ChangedMaterials(materials, [items](int typ, const QString &code) -> std::optional<StockItemNow> {
        const int index = items->findItem(typ, code);
        if (index < 0) return std::nullopt;
        return items->itemNow(index);
    });
}

bool FindStockItemValues(int typ, const QString &kod, TStockItemValues *values)
{
    TStockItems *items = quietStockItems();
    if (!items) return false;
    const int index = items->findItem(typ, kod);
    // When the item is not found, the result is false and values is left untouched.
    if (index < 0) return false;
    *values = items->itemValues(index);
    return true;
}

// The downloader is empty until SetStockListDownloader is called, and CheckSklad then goes
// straight to reading.
static std::function<bool()> g_downloader;

void SetStockListDownloader(std::function<bool()> download)
{
    g_downloader = std::move(download);
}

bool CheckSklad(bool ShowErr)
{
    if (!Tab) return false;
    QString error;
    try {
        DefineStockTables();
        // Loaded once per run, at the first command that needs it; a new Stock.dat takes effect
        // at the next start.
        if (Tab->S->isActive()) return true;

        if (!QFileInfo::exists(StockFileName)) {
            const QString question = TTab::tr("Chýba súbor so zoznamom materiálu.", "IDS_35") + QStringLiteral("\r\n") +
                                     TTab::tr("Chcete ho stiahnuť zo stránok Vášho dodávateľa ?", "IDS_36");
            // Any answer other than 2 returns false without a message.
            if (AskQuestion(question) != 2) return false;
            if (g_downloader) g_downloader(); // its outcome shows in the reading below
        }

        BusyCursor busy;
        // On a failed read, error holds the reason, and control falls through to the close and the
        // message.
        if (const auto packet = ReadStockFile(StockFileName, &error)) {
            fillStockTables(packet);
            return true;
        }
    } catch (const std::bad_alloc &) {
        // bad_alloc is caught before the general case because it is also a std::exception.
        error = TDataPacket::tr("Nedostatok pamäte na načítanie paketu.");
    } catch (const std::exception &e) {
        error = QString::fromLocal8Bit(e.what());
        // For a DbError, its own message replaces what().
        if (const auto *db = dynamic_cast<const DbError *>(&e)) error = db->message();
    }
    // A list half filled is no list: the next command that needs it tries again.
    if (Tab->S->isActive()) Tab->S->close();
    // The reason is added to the general open-error text, and only when ShowErr is set.
    if (ShowErr) ShowMsg(AppendErrorText(error, openErrorText()));
    return false;
}

void AddStockColumns(TDataPacketWriter &writer)
{
    // These names and types fit requiredColumns, so a packet written with them passes
    // StockColumnsError. The 2-byte Typ matches the 16-bit reads, and the text widths match the
    // cuts the reader makes.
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
