/*
 * Runs the interactive import of a part list from file bytes or pasted text. The reader's detected
 * format, with its unit taken from the program settings, and its column mapping are shown in
 * combos and a preview table. Any edit to the format, the mapping or the stock choices calls
 * restart, which rewinds the reader, builds a new row checker and counts again from zero. Checking
 * is incremental: restart checks the preview rows at once, then a zero-interval timer checks
 * RowsPerTurn rows per event-loop turn until the reader runs out. Accept stores all checked parts
 * only when checking ends with no bad rows and at least one good row.
 */
#include "ui/windows/PartImport.h"

#include "core/app/Busy.h"
#include "core/app/Globals.h"
#include "core/data/JobCommands.h"
#include "core/data/Tab_f.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using PartList::Column;

namespace
{
// Rows checked per turn of the event loop: the dialog answers while a long list is checked.
constexpr int RowsPerTurn = 500;
// Bad rows get a red background and skipped rows a grey one; good rows keep the default through an
// invalid QColor.
const QColor BadRowColor(0xFF, 0xD6, 0xD6);
const QColor SkippedRowColor(0xE8, 0xE8, 0xE8);
// Only encodings the platform supports are offered; buildUi filters this list.
const char *const Encodings[] = {"UTF-8",        "windows-1250", "windows-1252", "windows-1251",
                                 "windows-1254", "ISO-8859-2",   "UTF-16LE",     "UTF-16BE"};
// The order matters, because retranslateUi names the separator items by index 0 to 2.
const QChar Separators[] = {u',', u';', u'\t'};
} // namespace

// Only the file's last path component is shown as the source.
TPartImport::TPartImport(const QByteArray &bytes, const QString &fileName, QWidget *parent)
    : TPartImport(PartList::Reader(bytes, PartList::SystemEightBitEncoding()), QFileInfo(fileName).fileName(), parent)
{
}

// Pasted text has an empty source, which retranslateUi shows as rows from the clipboard.
TPartImport::TPartImport(const QString &text, QWidget *parent) : TPartImport(PartList::Reader(text), QString(), parent)
{
}

TPartImport::TPartImport(PartList::Reader reader, const QString &source, QWidget *parent)
    : QDialog(parent), m_reader(std::move(reader)), m_source(source), m_catalog(TMaterialCatalog::of(*Tab))
{
    setObjectName(QStringLiteral("PartImport"));
    // Not the main window's bold: a table and lists of plain text.
    setStyleSheet(QStringLiteral("QWidget { font-weight: normal; }"));
    PartList::Format format = m_reader.format();
    // The unit comes from the program settings, replacing whatever was detected, and is set before
    // the mapping is detected.
    format.unit = PartList::UnitForDimensionUnit(ProgramSettings.DimensionUnit);
    m_reader.setFormat(format);
    m_mapping = m_reader.detectedMapping();
    // The widgets must exist before retranslateUi and showFormat fill them, and before restart
    // fills the preview table.
    buildUi();
    retranslateUi();
    showFormat();
    // A zero interval fires whenever the event loop is idle, so each chunk is checked between
    // handling user input.
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, [this] { checkSome(RowsPerTurn); });
    restart();
    resize(860, 600);
}

TPartImport::~TPartImport() = default;

void TPartImport::buildUi()
{
    auto *main = new QVBoxLayout(this);
    LSource = new QLabel(this);
    LSource->setObjectName(QStringLiteral("LSource"));
    main->addWidget(LSource);

    auto *settings = new QHBoxLayout;
    // The label becomes the combo's buddy, so its mnemonic moves focus to the combo.
    const auto combo = [this](const char *name, QLabel **label, const char *labelName) {
        *label = new QLabel(this);
        (*label)->setObjectName(QLatin1String(labelName));
        auto *c = new QComboBox(this);
        c->setObjectName(QLatin1String(name));
        (*label)->setBuddy(c);
        return c;
    };
    CSeparator = combo("CSeparator", &LSep, "LSep");
    for (QChar s : Separators)
        CSeparator->addItem(QString(), QVariant(s));
    CDecimal = combo("CDecimal", &LDec, "LDec");
    CDecimal->addItem(QStringLiteral("."), QVariant(QChar(u'.')));
    CDecimal->addItem(QStringLiteral(","), QVariant(QChar(u',')));
    CEncoding = combo("CEncoding", &LEnc, "LEnc");
    for (const char *e : Encodings)
        if (PartList::EncodingAvailable(e)) CEncoding->addItem(QLatin1String(e), QByteArray(e));
    // Pasted text is already decoded, so the encoding can only be changed for file input.
    CEncoding->setEnabled(m_reader.fromFile());
    CUnit = combo("CUnit", &LUnit, "LUnit");
    // The item index is used directly as Format::unit, both in showFormat and in formatEdited.
    for (const char *u : {"mm", "cm", "dm", "m", "in"})
        CUnit->addItem(QLatin1String(u));
    CHeader = new QCheckBox(this);
    CHeader->setObjectName(QStringLiteral("CHeader"));
    for (auto [label, c] : {std::pair{LSep, CSeparator}, {LDec, CDecimal}, {LEnc, CEncoding}, {LUnit, CUnit}}) {
        settings->addWidget(label);
        settings->addWidget(c);
        settings->addSpacing(8);
    }
    settings->addWidget(CHeader);
    settings->addStretch(1);
    main->addLayout(settings);

    LPreview = new QLabel(this);
    LPreview->setObjectName(QStringLiteral("LPreview"));
    main->addWidget(LPreview);
    GPreview = new QTableWidget(this);
    GPreview->setObjectName(QStringLiteral("GPreview"));
    GPreview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GPreview->setSelectionMode(QAbstractItemView::NoSelection);
    GPreview->verticalHeader()->hide();
    GPreview->horizontalHeader()->setStretchLastSection(true);
    main->addWidget(GPreview, 3);

    auto *lists = new QGridLayout;
    LBad = new QLabel(this);
    LBad->setObjectName(QStringLiteral("LBad"));
    GBad = new QListWidget(this);
    GBad->setObjectName(QStringLiteral("GBad"));
    LStock = new QLabel(this);
    LStock->setObjectName(QStringLiteral("LStock"));
    GStock = new QListWidget(this);
    GStock->setObjectName(QStringLiteral("GStock"));
    lists->addWidget(LBad, 0, 0);
    lists->addWidget(GBad, 1, 0);
    lists->addWidget(LStock, 0, 1);
    lists->addWidget(GStock, 1, 1);
    lists->setColumnStretch(0, 3);
    lists->setColumnStretch(1, 2);
    main->addLayout(lists, 1);

    auto *buttons = new QHBoxLayout;
    LSummary = new QLabel(this);
    LSummary->setObjectName(QStringLiteral("LSummary"));
    BOk = new QPushButton(this);
    BOk->setObjectName(QStringLiteral("BOk"));
    BOk->setDefault(true);
    BZrus = new QPushButton(this);
    BZrus->setObjectName(QStringLiteral("BZrus"));
    buttons->addWidget(LSummary, 1);
    buttons->addWidget(BOk);
    buttons->addWidget(BZrus);
    main->addLayout(buttons);

    // OK goes through the overridden accept, which finishes checking before storing.
    connect(BOk, &QPushButton::clicked, this, &TPartImport::accept);
    connect(BZrus, &QPushButton::clicked, this, &QDialog::reject);
    // The activated signal fires only on user choices, so the programmatic selections in
    // showFormat do not start a recheck.
    for (QComboBox *c : {CSeparator, CDecimal, CEncoding, CUnit})
        connect(c, &QComboBox::activated, this, &TPartImport::formatEdited);
    connect(CHeader, &QCheckBox::toggled, this, &TPartImport::formatEdited);
    // Check-box toggles in the stock list arrive as itemChanged; updateStockList blocks this
    // signal while it adds items.
    connect(GStock, &QListWidget::itemChanged, this, &TPartImport::stockChoiceEdited);
}

void TPartImport::retranslateUi()
{
    setWindowTitle(tr("Import dielcov"));
    LSource->setText(m_source.isEmpty() ? tr("Riadky zo schránky") : tr("Súbor: %1").arg(m_source));
    LSep->setText(tr("Oddeľovač"));
    CSeparator->setItemText(0, tr("čiarka"));
    CSeparator->setItemText(1, tr("bodkočiarka"));
    CSeparator->setItemText(2, tr("tabulátor"));
    LDec->setText(tr("Desatinný oddeľovač"));
    LEnc->setText(tr("Kódovanie"));
    LUnit->setText(tr("Jednotka"));
    CHeader->setText(tr("Prvý riadok sú názvy stĺpcov"));
    LPreview->setText(tr("Prvé riadky (v prvom riadku tabuľky vyberte, čo stĺpec obsahuje):"));
    LBad->setText(tr("Chybné riadky:"));
    LStock->setText(tr("Materiály zo skladu, ktoré sa pridajú do zákazky:"));
    BOk->setText(tr("Importovať"));
    BZrus->setText(tr("Zrušiť"));
    // The mapping combos and header titles carry translated texts whose widths change with the
    // language, so they are refilled and the columns refitted.
    fillMappingRow();
    fitColumns();
    updateSummary();
}

void TPartImport::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    QDialog::changeEvent(event);
}

void TPartImport::showFormat()
{
    const PartList::Format &f = m_reader.format();
    for (QComboBox *c : {CSeparator, CDecimal, CEncoding, CUnit})
        c->blockSignals(true);
    // Items are selected by their data. A separator outside the three offered gives index -1,
    // which leaves the combo with no current item.
    CSeparator->setCurrentIndex(CSeparator->findData(QVariant(f.separator)));
    CDecimal->setCurrentIndex(CDecimal->findData(QVariant(f.decimal)));
    // A detected encoding missing from the list is added so it can be shown; an empty encoding
    // adds nothing.
    if (CEncoding->findData(f.encoding) < 0 && !f.encoding.isEmpty())
        CEncoding->addItem(QString::fromLatin1(f.encoding), f.encoding);
    CEncoding->setCurrentIndex(CEncoding->findData(f.encoding));
    CUnit->setCurrentIndex(f.unit);
    // The check box is not among the blocked combos, so its toggled signal would otherwise call
    // formatEdited while the format is only being shown.
    const QSignalBlocker header(CHeader);
    CHeader->setChecked(f.header);
    for (QComboBox *c : {CSeparator, CDecimal, CEncoding, CUnit})
        c->blockSignals(false);
}

void TPartImport::formatEdited()
{
    // The format is rebuilt from every control. The encoding is taken only for file input, so
    // pasted text keeps its own.
    PartList::Format f = m_reader.format();
    const PartList::Format before = f;
    f.separator = CSeparator->currentData().toChar();
    f.decimal = CDecimal->currentData().toChar();
    if (m_reader.fromFile()) f.encoding = CEncoding->currentData().toByteArray();
    f.unit = CUnit->currentIndex();
    f.header = CHeader->isChecked();
    m_reader.setFormat(f);
    // Other columns, or other names for them: the columns are read from the list anew.
    if (f.separator != before.separator || f.header != before.header || f.encoding != before.encoding)
        m_mapping = m_reader.detectedMapping();
    // A change of unit or decimal separator also needs a recheck, because every value is parsed
    // again.
    restart();
}

void TPartImport::mappingEdited(int column)
{
    // Mapping combos sit in row 0, one column to the right, past the row-number column.
    auto *combo = qobject_cast<QComboBox *>(GPreview->cellWidget(0, column + 1));
    // A kind chosen for two columns is read from the first: walking the list by the keyboard
    // passes kinds that another column holds, and must not take them away from it.
    const auto kind = Column(combo->currentData().toInt());
    m_mapping[column] = kind;
    restart();
}

void TPartImport::stockChoiceEdited()
{
    // The refused set is rebuilt from every unchecked item, using the stock item id kept in
    // UserRole.
    m_refusedStock.clear();
    for (int i = 0; i < GStock->count(); ++i) {
        const QListWidgetItem *item = GStock->item(i);
        if (item->checkState() != Qt::Checked) m_refusedStock.insert(item->data(Qt::UserRole).toInt());
    }
    restart();
}

void TPartImport::fillMappingRow()
{
    // The constructor calls retranslateUi before restart has created the mapping row, so there is
    // nothing to fill then.
    if (GPreview->rowCount() == 0) return;
    // Item k shows kinds[k] and carries k as its data, so the position of each text in this list
    // is read as a Column value, starting with "—".
    const QStringList kinds = {QStringLiteral("—"), tr("Dĺžka"),        tr("Šírka"),      tr("Množstvo"),
                               tr("Názov"),         tr("Kód"),          tr("Materiál"),   tr("Kresba"),
                               tr("Hrana hore"),    tr("Hrana vpravo"), tr("Hrana dole"), tr("Hrana vľavo"),
                               tr("Popis"),         tr("Použiť")};
    for (int c = 0; c < m_mapping.size(); ++c) {
        auto *combo = qobject_cast<QComboBox *>(GPreview->cellWidget(0, c + 1));
        // Each combo is created once per column and kept across restarts; an existing one only
        // gets fresh texts and the current kind.
        if (!combo) {
            combo = new QComboBox(GPreview);
            combo->setObjectName(QStringLiteral("CMap%1").arg(c + 1));
            // The width follows the texts of the language shown, not those the combo began with.
            combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
            for (int k = 0; k < PartList::ColumnKindCount; ++k)
                combo->addItem(kinds.at(k), k);
            connect(combo, &QComboBox::activated, this, [this, c] { mappingEdited(c); });
            GPreview->setCellWidget(0, c + 1, combo);
        }
        const QSignalBlocker block(combo);
        for (int k = 0; k < PartList::ColumnKindCount; ++k)
            combo->setItemText(k, kinds.at(k));
        combo->setCurrentIndex(int(m_mapping.at(c)));
    }
    QStringList titles{tr("Riadok")};
    const QStringList names = m_reader.headerNames();
    for (int c = 0; c < m_mapping.size(); ++c)
        titles << (c < names.size() && !names.at(c).isEmpty() ? names.at(c) : QString::number(c + 1));
    titles << tr("Chyba");
    GPreview->setHorizontalHeaderLabels(titles);
}

void TPartImport::restart()
{
    m_timer.stop();
    m_reader.rewind();
    // New columns start as Ignore, and columns beyond the reader's count are dropped.
    m_mapping.resize(m_reader.columnCount(), Column::Ignore);
    // The checker receives the last material, read after CheckLastMat has refreshed it, through an
    // immediately invoked lambda.
    m_checker = std::make_unique<TPartRowChecker>(m_mapping, m_reader.format(), m_catalog, [] {
        Tab->CheckLastMat();
        return Tab->LastMat;
    }());
    m_checker->setRefusedStockItems(m_refusedStock);
    m_parts.clear();
    // Every row is checked again, so the counts and the collected parts start empty.
    m_good = m_bad = m_skipped = 0;
    m_done = false;
    GBad->clear();
    // The mapping row stays: its combo may be the one the user is choosing in.
    GPreview->setRowCount(1);
    const int columns = int(m_mapping.size()) + 2;
    // Cell widgets from the error column onward are removed before the table shrinks. Going from 5
    // list columns to 3 makes columns 5, so the widgets in columns 4 to 6 go and column 4 becomes
    // the error column.
    for (int c = columns - 1; c < GPreview->columnCount(); ++c)
        GPreview->removeCellWidget(0, c);
    GPreview->setColumnCount(columns);
    fillMappingRow();
    // The first rows at once, the rest while the dialog is open.
    checkSome(PreviewRows);
    fitColumns();
    // The timer runs only while rows remain to be checked.
    if (!m_done) m_timer.start();
}

void TPartImport::fitColumns()
{
    GPreview->resizeColumnsToContents();
    // A cell widget gets the column less its grid line.
    const int grid = GPreview->showGrid() ? 1 : 0;
    for (int c = 1; c <= m_mapping.size(); ++c)
        if (QWidget *combo = GPreview->cellWidget(0, c)) {
            combo->ensurePolished();
            // A column is widened to its combo's hint plus the grid line, and is never narrowed
            // below its contents.
            GPreview->setColumnWidth(c, qMax(GPreview->columnWidth(c), combo->sizeHint().width() + grid));
        }
}

void TPartImport::checkSome(int rows)
{
    PartList::Row row;
    for (int n = 0; n < rows; ++n) {
        // At the end of the list the timer stops, and the stock list and summary below still
        // account for the rows checked in this chunk.
        if (!m_reader.next(&row)) {
            m_done = true;
            m_timer.stop();
            break;
        }
        const TImportedPart part = m_checker->check(row);
        if (part.skipped)
            ++m_skipped;
        else if (part.errors.isEmpty())
            ++m_good;
        else {
            ++m_bad;
            GBad->addItem(tr("Riadok %1: %2").arg(part.line).arg(part.errors.join(u' ')));
        }
        // The row count includes the mapping row, so data rows are added until there are
        // PreviewRows of them: at a count of 100 one more is added, making 101.
        if (GPreview->rowCount() <= PreviewRows) addPreviewRow(row, part);
        // Every checked part is kept, bad and skipped ones too, and all of them are passed to
        // ImportParts.
        m_parts.append(part);
    }
    updateStockList();
    updateSummary();
}

void TPartImport::finishChecking()
{
    // The remaining chunks run at once, without returning to the event loop.
    while (!m_done)
        checkSome(RowsPerTurn);
}

void TPartImport::addPreviewRow(const PartList::Row &row, const TImportedPart &part)
{
    const int r = GPreview->rowCount();
    GPreview->insertRow(r);
    const QColor color = part.skipped ? SkippedRowColor : part.errors.isEmpty() ? QColor() : BadRowColor;
    const auto cell = [&](int column, const QString &text) {
        auto *item = new QTableWidgetItem(text);
        if (color.isValid()) item->setBackground(color);
        GPreview->setItem(r, column, item);
    };
    cell(0, QString::number(part.line));
    for (int c = 0; c < m_mapping.size(); ++c)
        cell(c + 1, c < row.fields.size() ? row.fields.at(c) : QString());
    cell(int(m_mapping.size()) + 1, part.skipped ? tr("vynechaný") : part.errors.join(u' '));
}

void TPartImport::updateStockList()
{
    // These are the stock items, keyed by id, that the checker has found needed so far in this
    // pass.
    const QHash<int, QString> &asked = m_checker->stockItemsAsked();
    const QSignalBlocker block(GStock);
    // Items asked for earlier keep their place and the user's choice.
    for (auto it = asked.cbegin(); it != asked.cend(); ++it) {
        bool listed = false;
        for (int i = 0; i < GStock->count() && !listed; ++i)
            listed = GStock->item(i)->data(Qt::UserRole).toInt() == it.key();
        if (listed) continue;
        auto *item = new QListWidgetItem(m_catalog.stockItemText(it.key()), GStock);
        item->setData(Qt::UserRole, it.key());
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // A newly listed item starts checked unless the user unchecked it before; m_refusedStock
        // survives restarts.
        item->setCheckState(m_refusedStock.contains(it.key()) ? Qt::Unchecked : Qt::Checked);
    }
}

void TPartImport::updateSummary()
{
    if (!LSummary) return;
    QString text = tr("V poriadku: %1, chybné: %2, vynechané: %3").arg(m_good).arg(m_bad).arg(m_skipped);
    if (!m_done) text += u' ' + tr("(kontrolujem…)");
    LSummary->setText(text);
    // OK is enabled only once every row is checked, none is bad and at least one is good.
    BOk->setEnabled(m_done && m_bad == 0 && m_good > 0);
}

void TPartImport::accept()
{
    // Checking is completed first, so the counts tested below cover every row.
    finishChecking();
    if (m_bad > 0 || m_good == 0) return;
    bool stored = false;
    {
        BusyCursor busy;
        stored = ImportParts(*Tab, m_parts);
    }
    // If storing fails, the dialog stays open.
    if (stored) QDialog::accept();
}
