/*
 * Shows the orders sent for one job, read once from the database, as a list whose rows match
 * m_orders by index. For the selected order the user can write its stored file again, compare it
 * with the job as it stands now, or compare it with the order on the next row, which is the one
 * sent before it. The save dialog comes from saveDialog(), which SetOrderSaveDialog can replace.
 * ShowOrderHistory opens the window for the current job.
 */
#include "ui/windows/OrderHistory.h"

#include "core/app/ErrorText.h"
#include "core/app/Msg.h"
#include "core/data/Tab_f.h"
#include "core/output/FileError.h"
#include "core/output/OrderDiff.h"
#include "core/units/Basic.h"
#include "ui/controls/SaveFileDialog.h"
#include "ui/windows/Export.h"
#include "ui/windows/OrderReview.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace
{

// Column indexes of the list; ColumnCount is their number and sets how many columns the list has.
enum Column { ColSent, ColFile, ColMailed, ColParts, ColBoards, ColumnCount };

class RealSaveDialog : public OrderSaveDialog
{
public:
    // The stored bytes are written unchanged, so no encoding is asked for and the file keeps the
    // encoding it was sent in.
    QString ask(QWidget *parent, const QString &proposedName) override
    {
        // The file goes out in the encoding it was sent in: no encoding list here.
        TSaveFileDialog dialog(parent, QString(), u"Data for Trimora (*.csv)"_s, u"csv"_s, proposedName, u"export"_s,
                               &TExport::FolderMissing);
        // Overwriting is asked about by BSaveClick itself.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        return TSaveFileDialog::ask(dialog);
    }
};

// Null means the real dialog; SetOrderSaveDialog installs another one and returns the one it
// replaces.
OrderSaveDialog *currentSaveDialog = nullptr;

OrderSaveDialog &saveDialog()
{
    static RealSaveDialog dialog;
    return currentSaveDialog ? *currentSaveDialog : dialog;
}

QString when(const SentOrder &order)
{
    // Send times are shown in the default locale's short date and time format.
    return QLocale().toString(order.sentAt, QLocale::ShortFormat);
}

} // namespace

OrderSaveDialog *SetOrderSaveDialog(OrderSaveDialog *dialog)
{
    OrderSaveDialog *previous = currentSaveDialog;
    currentSaveDialog = dialog;
    return previous;
}

TOrderHistory::TOrderHistory(QWidget *parent, int job, const QString &jobName, const QString &jobNote)
    : QDialog(parent), m_job(job), m_jobName(jobName), m_jobNote(jobNote)
{
    setObjectName(u"OrderHistory"_s);
    auto *layout = new QVBoxLayout(this);
    m_empty = new QLabel(this);
    m_empty->setObjectName(u"empty"_s);
    layout->addWidget(m_empty);
    m_list = new QTreeWidget(this);
    m_list->setObjectName(u"list"_s);
    m_list->setColumnCount(ColumnCount);
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->header()->setStretchLastSection(false);
    m_list->header()->setSectionResizeMode(ColFile, QHeaderView::Stretch);
    layout->addWidget(m_list, 1);
    auto *buttons = new QHBoxLayout;
    // Makes each button with its object name and slot. Auto-default is off so that focusing a
    // button does not make it the dialog's default.
    const auto button = [&](QPushButton *&b, const char *name, void (TOrderHistory::*slot)()) {
        b = new QPushButton(this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, slot);
        buttons->addWidget(b);
    };
    button(m_save, "BSave", &TOrderHistory::BSaveClick);
    button(m_now, "BNow", &TOrderHistory::BNowClick);
    button(m_prev, "BPrev", &TOrderHistory::BPrevClick);
    buttons->addStretch(1);
    button(m_close, "BClose", &QDialog::reject);
    layout->addLayout(buttons);
    connect(m_list, &QTreeWidget::currentItemChanged, this, &TOrderHistory::updateButtons);
    // A double click compares the clicked order with the current job.
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, &TOrderHistory::BNowClick);

    try {
        // A read failure is shown, and the window still opens with an empty list and the not-sent
        // text.
        m_orders = SentOrdersOfJob(Tab->DB(), m_job);
    } catch (const std::exception &e) {
        ShowMsg(AppendErrorText(e, TExport::ReadFailed()));
    }
    retranslateUi();
    fillList();
    resize(760, 360);
}

void TOrderHistory::retranslateUi()
{
    setWindowTitle(tr("Objednávky zákazky %1").arg(m_jobName));
    m_empty->setText(tr("Zákazka ešte nebola odoslaná."));
    m_list->setHeaderLabels({tr("Odoslané"), tr("Súbor"), tr("E-mail"), tr("Dielce"), tr("Dosky")});
    fitColumns();
    m_save->setText(tr("Uložiť súbor…"));
    m_now->setText(tr("Zmeny oproti zákazke"));
    m_prev->setText(tr("Zmeny oproti predchádzajúcej"));
    m_close->setText(tr("Zavrieť"));
    // Rows follow the order of m_orders, so the mailed texts can be retranslated by row. Before
    // fillList runs there are no rows.
    for (int row = 0; row < m_list->topLevelItemCount(); ++row)
        m_list->topLevelItem(row)->setText(ColMailed, m_orders[row].mailed ? tr("áno") : tr("nie"));
}

void TOrderHistory::fillList()
{
    m_list->clear();
    for (const SentOrder &order : std::as_const(m_orders)) {
        auto *item = new QTreeWidgetItem(m_list);
        item->setText(ColSent, when(order));
        item->setText(ColFile, QDir::toNativeSeparators(order.filePath));
        item->setToolTip(ColFile, item->text(ColFile));
        item->setText(ColMailed, order.mailed ? tr("áno") : tr("nie"));
        item->setText(ColParts, QLocale().toString(order.parts));
        // Orders sent before the boards were counted have none.
        item->setText(ColBoards, order.boards < 0 ? u"—"_s : QLocale().toString(order.boards));
        for (const int column : {ColParts, ColBoards})
            item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    }
    fitColumns();
    m_empty->setVisible(m_orders.isEmpty());
    // The first row is selected so the buttons start enabled whenever there is an order.
    if (!m_orders.isEmpty()) m_list->setCurrentItem(m_list->topLevelItem(0));
    updateButtons();
}

// The file column takes what the others leave; their headers differ in length between languages.
void TOrderHistory::fitColumns()
{
    for (const int column : {ColSent, ColMailed, ColParts, ColBoards})
        m_list->resizeColumnToContents(column);
}

const SentOrder *TOrderHistory::selected() const
{
    // The row number indexes m_orders directly. No current item, or a row out of range, gives
    // null.
    const int row = m_list->currentItem() ? m_list->indexOfTopLevelItem(m_list->currentItem()) : -1;
    return row >= 0 && row < m_orders.size() ? &m_orders[row] : nullptr;
}

void TOrderHistory::updateButtons()
{
    const SentOrder *order = selected();
    m_save->setEnabled(order != nullptr);
    m_now->setEnabled(order != nullptr);
    // The last row has no earlier order after it to compare with.
    m_prev->setEnabled(order != nullptr && order != &m_orders.last());
}

void TOrderHistory::BSaveClick()
{
    const SentOrder *order = selected();
    if (!order) return;
    const QString path = saveDialog().ask(this, QFileInfo(order->filePath).fileName());
    if (path.isEmpty()) return;
    // Only a 2 from AskQuestion lets an existing file be replaced.
    if (FileExistsQuiet(path) && AskQuestion(TExport::OverwriteQuestion()) != 2) return;
    QString reason;
    // The stored content is written back byte for byte, so the file matches what was sent.
    if (!WriteFileAtomically(path, order->content, &reason)) ShowMsg(TExport::WriteFailed(path, reason));
}

void TOrderHistory::BNowClick()
{
    const SentOrder *order = selected();
    if (!order) return;
    ExportOrder sent, now;
    try {
        // The job is read again from the database so the comparison uses its current state.
        now = ReadJobOrder(Tab->DB(), m_job, m_jobName, m_jobNote);
    } catch (const std::exception &e) {
        ShowMsg(AppendErrorText(e, TExport::ReadFailed()));
        return;
    }
    // An order whose stored content cannot be read back is reported by its send time.
    if (!order->read(&sent)) {
        ShowMsg(tr("Objednávku z %1 sa nepodarilo prečítať.").arg(when(*order)));
        return;
    }
    const QStringList lines = TOrderChanges::Lines(CompareOrders(sent, now));
    ShowOrderReview(this, tr("Zmeny oproti zákazke"),
                    lines.isEmpty() ? tr("Zákazka sa od objednávky z %1 nezmenila.").arg(when(*order))
                                    : tr("Od objednávky z %1 sa v zákazke zmenilo:").arg(when(*order)),
                    lines);
}

void TOrderHistory::BPrevClick()
{
    const SentOrder *order = selected();
    if (!order || order == &m_orders.last()) return;
    // The next row holds the order sent before the selected one; the check above keeps this inside
    // the list.
    const SentOrder &before = *(order + 1);
    ExportOrder a, b;
    // The earlier order is read into a and the selected one into b, so the lines describe changes
    // from the earlier order to the selected one. The first unreadable order stops the comparison.
    for (const auto &[o, read] : {std::pair{&before, &a}, std::pair{order, &b}}) {
        if (!o->read(read)) {
            ShowMsg(tr("Objednávku z %1 sa nepodarilo prečítať.").arg(when(*o)));
            return;
        }
    }
    const QStringList lines = TOrderChanges::Lines(CompareOrders(a, b));
    ShowOrderReview(this, tr("Zmeny oproti predchádzajúcej"),
                    lines.isEmpty()
                        ? tr("Objednávka z %1 je rovnaká ako objednávka z %2.").arg(when(*order), when(before))
                        : tr("Objednávka z %1 oproti objednávke z %2:").arg(when(*order), when(before)),
                    lines);
}

void TOrderHistory::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    QDialog::changeEvent(event);
}

void ShowOrderHistory(QWidget *parent)
{
    // Without a Tab, or with a job key not above zero, no window opens.
    if (!Tab || Tab->Z->key() <= 0) return;
    TOrderHistory window(parent, Tab->Z->key(), Tab->Fields.Z.NAZOV.asString(), Tab->Z->asString(u"POZN"_s));
    window.exec();
}
