/*
 * Checks the rows of an imported part list and matches the materials they name. TMaterialCatalog
 * holds the job's materials and the stock items, keyed by type and case-folded text, so a board or
 * strip named by code or name can be found. TPartRowChecker maps the list's columns to kinds and
 * reads each row into a TImportedPart, keeping what it could read and a message for each problem.
 * It also records the stock items the rows named that the job lacks. CheckAllRows runs the checker
 * over every row the reader gives.
 */
#include "core/data/PartImport.h"

#include "core/app/Globals.h"
#include "core/data/PartRules.h"
#include "core/data/Tab_f.h"
#include "core/stock/Sklad.h"
#include "core/units/Basic.h"

#include <QFileInfo>

using PartList::Column;
using namespace Qt::StringLiterals;

QString TMaterialCatalog::key(int typ, const QString &text)
{
    // Example: type 1 and " Oak " give "1|oak", so matching ignores surrounding spaces and letter
    // case.
    return QString::number(typ) + u'|' + text.trimmed().toCaseFolded();
}

void TMaterialCatalog::addJobMaterial(int key_, int typ, const QString &code, const QString &name)
{
    // The first of equal codes or names wins, as a search from the top of the list would.
    m_jobByCode.insert(key(typ, code), m_jobByCode.value(key(typ, code), key_));
    m_jobByName.insert(key(typ, name), m_jobByName.value(key(typ, name), key_));
}

void TMaterialCatalog::addStockItem(int index, int typ, const QString &code, const QString &name)
{
    // The first stock item with a given code or name keeps it. m_stockText keeps each item's code
    // and name, joined by a space, under its index.
    if (!m_stockByCode.contains(key(typ, code))) m_stockByCode.insert(key(typ, code), index);
    if (!m_stockByName.contains(key(typ, name))) m_stockByName.insert(key(typ, name), index);
    m_stockText.insert(index, code.trimmed() + u' ' + name.trimmed());
}

TImportMaterial TMaterialCatalog::find(int typ, const QString &text) const
{
    const QString k = key(typ, text);
    TImportMaterial m;
    // A job material wins over a stock item, and within each a code wins over a name. The stock is
    // consulted only when no job material matched; key 0 and stockItem -1 mean none.
    m.key = m_jobByCode.value(k, m_jobByName.value(k, 0));
    if (m.key == 0) m.stockItem = m_stockByCode.value(k, m_stockByName.value(k, -1));
    return m;
}

TMaterialCatalog TMaterialCatalog::of(TTab &tab)
{
    TMaterialCatalog catalog;
    const TMaterialFields &zk = tab.Fields.ZK;
    // Rows are taken in the ZK view's order, which decides which of several equal codes wins.
    for (int r = 0; r < tab.ZK->recordCount(); ++r) {
        catalog.addJobMaterial(zk.PC.intAt(r), zk.TYP.intAt(r), zk.KOD.stringAt(r), zk.NAZOV.stringAt(r));
    }
    // The stock list is read when it is there; a missing one is not offered for download here.
    auto *items = qobject_cast<TStockItems *>(tab.S);
    // Without stock items, the catalog holds only the job's materials.
    if (!items || (!items->isActive() && (!QFileInfo::exists(StockFileName) || !CheckSklad(false)))) return catalog;
    const TStockItemFields &s = tab.Fields.S;
    for (int i = 0; i < items->itemCount(); ++i) {
        const TRow row = items->itemRow(i);
        catalog.addStockItem(i, row.value(s.Typ.index()).toInt(), row.value(s.Kod.index()).toString(),
                             row.value(s.Nazov.index()).toString());
    }
    return catalog;
}

TPartRowChecker::TPartRowChecker(const QVector<Column> &mapping, const PartList::Format &format,
                                 const TMaterialCatalog &catalog, int defaultBoard)
    : m_columnOf(PartList::ColumnKindCount, -1), m_format(format), m_catalog(catalog), m_defaultBoard(defaultBoard)
{
    for (int c = 0; c < mapping.size(); ++c) {
        // The first column mapped to a kind is used for it; later columns of the same kind are
        // ignored, and Ignore columns never count.
        int &of = m_columnOf[int(mapping.at(c))];
        if (mapping.at(c) != Column::Ignore && of < 0) of = c;
    }
}

QString TPartRowChecker::field(const PartList::Row &row, Column column) const
{
    const int c = m_columnOf.at(int(column));
    // A missing column, or a row too short for it, reads as empty text.
    return c >= 0 && c < row.fields.size() ? row.fields.at(c).trimmed() : QString();
}

bool TPartRowChecker::ReadYesNo(const QString &text, bool def, bool *ok)
{
    static const QSet<QString> yes = {u"1"_s, u"x"_s,   u"yes"_s, u"y"_s,  u"true"_s, u"ano"_s,  u"a"_s,  u"ja"_s,
                                      u"j"_s, u"tak"_s, u"da"_s,  u"si"_s, u"oui"_s,  u"evet"_s, u"on"_s, u"+"_s};
    static const QSet<QString> no = {u"0"_s,    u"no"_s,  u"n"_s,     u"false"_s, u"nie"_s, u"ne"_s,
                                     u"nein"_s, u"non"_s, u"hayir"_s, u"off"_s,   u"-"_s,   u"net"_s};
    *ok = true;
    QString key;
    // Marks are dropped after canonical decomposition, so "Áno" becomes "ano" and reads as yes.
    for (QChar c : text.trimmed().normalized(QString::NormalizationForm_D).toLower())
        if (c.category() != QChar::Mark_NonSpacing) key += c;
    // Empty text gives the default with ok true; unknown text gives false with ok false.
    if (key.isEmpty()) return def;
    if (yes.contains(key)) return true;
    if (no.contains(key)) return false;
    *ok = false;
    return false;
}

void TPartRowChecker::readLength(const PartList::Row &row, Column column, qint64 *value, QStringList *errors) const
{
    const bool isLength = column == Column::Length;
    const QString text = field(row, column);
    // Empty or unreadable text returns before the range check. A value out of range keeps what was
    // read, along with the message.
    if (text.isEmpty()) {
        errors->append(isLength ? tr("Chýba dĺžka.") : tr("Chýba šírka."));
        return;
    }
    if (!PartList::ReadLength(text, m_format.decimal, m_format.unit, value)) {
        errors->append((isLength ? tr("Dĺžka „%1“ nie je číslo.") : tr("Šírka „%1“ nie je číslo.")).arg(text));
        return;
    }
    if (*value < PartRules::MinDimension || *value > PartRules::MaxDimension) {
        const int unit = ProgramSettings.DimensionUnit;
        errors->append((isLength ? tr("Dĺžka musí byť od %1 do %2.") : tr("Šírka musí byť od %1 do %2."))
                           .arg(FormatDimension(unit, true, PartRules::MinDimension),
                                FormatDimension(unit, true, PartRules::MaxDimension)));
    }
}

TImportMaterial TPartRowChecker::material(int typ, const QString &text, QStringList *errors)
{
    const TImportMaterial m = m_catalog.find(typ, text);
    // A match in the job needs nothing more. Otherwise the stock item is recorded in m_asked with
    // the first text that named it, and an item in m_refused yields an error and no material.
    if (m.key > 0) return m;
    const bool board = typ == 1;
    if (m.stockItem < 0) {
        errors->append((board ? tr("Materiál „%1“ nie je v zákazke ani v sklade.")
                              : tr("Hranovacia páska „%1“ nie je v zákazke ani v sklade."))
                           .arg(text));
        return {};
    }
    if (!m_asked.contains(m.stockItem)) m_asked.insert(m.stockItem, text);
    if (m_refused.contains(m.stockItem)) {
        errors->append((board ? tr("Materiál „%1“ nie je v zákazke a nemá sa prevziať zo skladu.")
                              : tr("Hranovacia páska „%1“ nie je v zákazke a nemá sa prevziať zo skladu."))
                           .arg(text));
        return {};
    }
    return m;
}

TImportedPart TPartRowChecker::check(const PartList::Row &row)
{
    TImportedPart part;
    part.line = row.line;
    QStringList &errors = part.errors;
    bool ok = true;
    // Without an Enabled column every row is checked. Only a readable no skips a row, which then
    // carries no errors.
    if (m_columnOf.at(int(Column::Enabled)) >= 0) {
        const bool enabled = ReadYesNo(field(row, Column::Enabled), true, &ok);
        if (ok && !enabled) {
            part.skipped = true;
            return part;
        }
    }
    if (row.unclosedQuote) errors.append(tr("Úvodzovky nie sú uzavreté."));

    // In the order the part editor asks for them: name, length, width, then the quantity.
    part.name = field(row, Column::Name);
    if (part.name.isEmpty())
        errors.append(tr("Chýba názov."));
    else if (part.name.size() > PartRules::NameMaxLength)
        errors.append(tr("Názov je dlhší ako %1 znakov.").arg(PartRules::NameMaxLength));
    readLength(row, Column::Length, &part.length, &errors);
    readLength(row, Column::Width, &part.width, &errors);
    // Without a Quantity column, no count is read or required.
    if (m_columnOf.at(int(Column::Quantity)) >= 0) {
        const QString text = field(row, Column::Quantity);
        long double count = 0;
        if (text.isEmpty()) {
            errors.append(tr("Chýba množstvo."));
        } else if (!PartList::ReadDecimal(text, m_format.decimal, &count) || count != std::floor(count)) {
            errors.append(tr("Množstvo „%1“ nie je celé číslo.").arg(text));
        } else if (count < PartRules::MinCount || count > PartRules::MaxCount) {
            errors.append(tr("Množstvo musí byť od %1 do %2.").arg(PartRules::MinCount).arg(PartRules::MaxCount));
        } else {
            part.count = qint64(count);
        }
    }
    part.code = field(row, Column::Code);
    if (part.code.size() > PartRules::CodeMaxLength)
        errors.append(tr("Kód je dlhší ako %1 znakov.").arg(PartRules::CodeMaxLength));
    part.note = field(row, Column::Note);
    const QString grain = field(row, Column::Grain);
    // An empty grain cell means yes; an unreadable one reports an error and is still taken as yes.
    part.grain = ReadYesNo(grain, true, &ok);
    if (!ok) errors.append(tr("Kresba „%1“: zadajte áno alebo nie.").arg(grain));
    if (!ok) part.grain = true;

    const QString board = field(row, Column::Material);
    // An empty material cell takes the default board without any check.
    if (board.isEmpty())
        part.board.key = m_defaultBoard;
    else
        part.board = material(1, board, &errors);
    for (int side = 0; side < 4; ++side) {
        // Sides 0 to 3 map to the four strip columns that follow Strip1 among the column kinds.
        // Empty cells leave a side without a strip.
        const QString strip = field(row, Column(int(Column::Strip1) + side));
        if (!strip.isEmpty()) part.strips[size_t(side)] = material(3, strip, &errors);
    }
    return part;
}

QVector<TImportedPart> CheckAllRows(PartList::Reader &reader, TPartRowChecker &checker)
{
    QVector<TImportedPart> parts;
    PartList::Row row;
    // One result per row, in reading order, skipped rows included.
    while (reader.next(&row))
        parts.append(checker.check(row));
    return parts;
}
