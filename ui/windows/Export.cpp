/*
 * Carries out the Export command. ExportCurrentJob first lets ReviewBeforeExport show the supplier
 * checks and the changes since the job's last sent order. It then asks for a file through
 * whichever ExportFileDialog is installed, builds and encodes the job's text and writes it
 * atomically. After a successful write it may send the order e-mail, and it tries to keep the sent
 * bytes with their part and board counts in the job's order history. SetExportFileDialog swaps the
 * dialog that fileDialog() hands out, and CreateExportSaveDialog builds the real one with an
 * encoding list that SaveFileDialog::ask reads back by its object name.
 */
#include "ui/windows/Export.h"
#include "core/app/Busy.h"
#include "core/app/ErrorText.h"
#include "ui/app/BasicWin.h"

#include "core/data/OrderStore.h"
#include "core/data/Tab_f.h"
#include "core/output/Email.h"
#include "core/output/ExportWriter.h"
#include "core/output/FileError.h"
#include "core/output/OrderChecks.h"
#include "core/output/OrderDiff.h"
#include "core/stock/Sklad.h"
#include "core/units/Basic.h"
#include "ui/controls/SaveFileDialog.h"
#include "ui/windows/BasicMsg_f.h"
#include "ui/windows/OrderChecksText.h"
#include "ui/windows/OrderReview.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QLocale>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QTimer>
#include <QTreeView>

#include <memory>

using namespace Qt::StringLiterals;

QString TExport::OverwriteQuestion()
{
    return tr("Chcete prepísať existujúci súbor ?", "IDS_9");
}

QString TExport::OrderSubject()
{
    return tr("Objednávka", "IDS_10");
}

QString TExport::OrderText()
{
    return tr("Objednávame si u vás vyhotovenie dielcov podľa zoznamu, ktorý zasielame v prílohe.", "IDS_11");
}

QString TExport::WriteFailed(const QString &path, const QString &reason)
{
    // Every %1 in the translated text becomes the path with the platform's separators, and
    // AppendErrorText then adds the reason the write gave.
    QString text = tr("Prepáčte, nemôžem zapísať súbor %1 !");
    return AppendErrorText(reason, text.replace(u"%1"_s, QDir::toNativeSeparators(path)));
}

QString TExport::ReadFailed()
{
    return tr("Prepáčte, nemôžem načítať údaje zákazky !");
}

QString TExport::FolderMissing(const QString &folder)
{
    return tr("Priečinok %1 neexistuje. Skontrolujte cestu a skúste to znova.").arg(QDir::toNativeSeparators(folder));
}

QString TExport::KeepFailed(const QString &path)
{
    QString text = tr("Súbor %1 je zapísaný, ale jeho kópiu sa nepodarilo uložiť do histórie objednávok zákazky.");
    return text.replace(u"%1"_s, QDir::toNativeSeparators(path));
}

QString TExport::EncodingLabel()
{
    return tr("Kódovanie:");
}

namespace
{

class SaveFileDialog : public ExportFileDialog
{
public:
    // An empty path from the file dialog counts as a cancel, so the choice stays not accepted with
    // encoding index 0. The unique_ptr deletes the dialog on both returns.
    Choice ask(QWidget *parent, const QString &proposedName) override
    {
        std::unique_ptr<QFileDialog> dialog(CreateExportSaveDialog(parent, proposedName));
        Choice choice;
        choice.path = TSaveFileDialog::ask(*dialog);
        if (choice.path.isEmpty()) return choice;
        choice.accepted = true;
        // The list is found by the object name CreateExportSaveDialog gives it, and
        // ExportEncodingFromIndex later turns its index into an encoding.
        choice.encodingIndex = dialog->findChild<QComboBox *>(u"encodingList"_s)->currentIndex();
        return choice;
    }
};

// Null while no other dialog is installed, so fileDialog() falls back to the real one.
ExportFileDialog *currentDialog = nullptr;

ExportFileDialog &fileDialog()
{
    static SaveFileDialog dialog;
    return currentDialog ? *currentDialog : dialog;
}

} // namespace

QFileDialog *CreateExportSaveDialog(QWidget *parent, const QString &proposedName)
{
    auto *dialog = new TSaveFileDialog(parent, QString(), u"Data for Trimora (*.csv)"_s, u"csv"_s, proposedName,
                                       u"export"_s, &TExport::FolderMissing);
    // The command asks about overwriting itself.
    dialog->setOption(QFileDialog::DontConfirmOverwrite);

    auto *encodings = new QComboBox(dialog);
    encodings->setObjectName(u"encodingList"_s);
    encodings->addItems(ExportEncodingNames());
    encodings->setCurrentIndex(0);
    auto *label = new QLabel(TExport::EncodingLabel(), dialog);
    label->setObjectName(u"encodingLabel"_s);
    label->setBuddy(encodings);
    // The label and list go on a new row below the dialog's existing rows only when its layout is
    // a grid. Otherwise they stay unplaced, and ask reads the preset index 0.
    if (auto *grid = qobject_cast<QGridLayout *>(dialog->layout())) {
        const int row = grid->rowCount();
        grid->addWidget(label, row, 0);
        grid->addWidget(encodings, row, 1);
    }
    return dialog;
}

// Returning the previous dialog lets the caller put it back; this function deletes neither dialog.
ExportFileDialog *SetExportFileDialog(ExportFileDialog *dialog)
{
    ExportFileDialog *previous = currentDialog;
    currentDialog = dialog;
    return previous;
}

namespace
{

// The board the checks measure the parts against: the cutting plan's board of the settings.
BoardSize CheckBoard()
{
    BoardSize board;
    board.length = ProgramSettings.BoardLength;
    board.width = ProgramSettings.BoardWidth;
    board.trim = ProgramSettings.Trim;
    return board;
}

// Reads the job as it would go out, names what the supplier would refuse and shows what changed
// since its last order; false when the user goes back or the job cannot be read.
bool ReviewBeforeExport(QWidget *window)
{
    ExportOrder now;
    QVector<SentOrder> orders;
    QVector<MaterialMatch> stockChanges;
    // All three reads share one try, so any failure shows a single ReadFailed message and stops
    // the export before the file dialog opens.
    try {
        const QSqlDatabase db = Tab->DB();
        const TDataSet &z = *Tab->Z;
        now = ReadJobOrder(db, z.key(), z.asString(u"NAZOV"_s), z.asString(u"POZN"_s));
        orders = SentOrdersOfJob(db, z.key());
        stockChanges = CurrentJobStockChanges();
    } catch (const std::exception &e) {
        ShowMsg(AppendErrorText(e, TExport::ReadFailed()));
        return false;
    }
    const QVector<OrderIssue> issues = CheckOrder(now, CheckBoard(), ProgramSettings.MinEdgeLength, stockChanges);
    // The issue list is shown only when the checks found something, and backing out of it cancels
    // the export.
    if (!issues.isEmpty() &&
        !ConfirmOrderReview(window, TOrderChecks::Title(), TOrderChecks::Intro(), TOrderChecks::Lines(issues)))
        return false;
    ExportOrder last;
    // An order that cannot be read back has nothing to compare with.
    if (orders.isEmpty() || !orders.first().read(&last)) return true;
    const QStringList changes = TOrderChanges::Lines(CompareOrders(last, now));
    // The changes window is shown even when nothing changed, with an intro that says so, and its
    // answer decides whether the export goes on.
    return ConfirmOrderReview(window, TOrderChanges::Title(),
                              TOrderChanges::Intro(orders.first().sentAt, !changes.isEmpty()), changes);
}

} // namespace

void ExportCurrentJob(QWidget *window, QTimer *refreshTimer)
{
    if (!Tab) return;
    if (!ReviewBeforeExport(window)) return;
    // The job's name, made fit for a file name, is proposed. A choice without acceptance or
    // without a path ends the command silently.
    const ExportFileDialog::Choice choice = fileDialog().ask(window, SafeFileName(Tab->Fields.Z.NAZOV.asString()));
    if (!choice.accepted || choice.path.isEmpty()) return;
    RefreshActiveForm();
    // An existing file is replaced only when AskQuestion returns 2 for the overwrite question.
    if (FileExistsQuiet(choice.path) && AskQuestion(TExport::OverwriteQuestion()) != 2) return;
    const ExportEncoding encoding = ExportEncodingFromIndex(choice.encodingIndex);

    bool written = false;
    QString reason, readError;
    SentOrder kept;
    // The history record is filled before writing, so it keeps the exact bytes, absolute path,
    // encoding and code page that went to disk.
    kept.job = Tab->Z->key();
    kept.filePath = QFileInfo(choice.path).absoluteFilePath();
    kept.encoding = encoding;
    kept.codePage = AnsiCodePageName();
    {
        BusyCursor busy;
        // The refresh timer is stopped while the text is built and written, and it is restarted
        // afterwards only if it was running before.
        const bool timerWasActive = refreshTimer && refreshTimer->isActive();
        if (refreshTimer) refreshTimer->stop();
        // A thrown exception becomes a read failure and is reported before the write's result. A
        // refused write only leaves written false with its reason.
        try {
            ExportOrder order;
            const QString text = ExportFileText(BuildJobExportLines(*Tab, &order));
            kept.parts = order.partCount();
            kept.content = EncodeExportText(text, encoding, kept.codePage);
            written = WriteFileAtomically(choice.path, kept.content, &reason);
        } catch (const std::exception &e) {
            readError = AppendErrorText(e, TExport::ReadFailed());
        }
        try {
            // Boards are counted only after the file has been written.
            if (written) kept.boards = PlannedBoards(*Tab, kept.job);
        } catch (const std::exception &) {
            // The count only fills the history's column: the order is kept without it.
        }
        if (timerWasActive) refreshTimer->start();
    }
    if (!readError.isEmpty()) {
        ShowMsg(readError);
        return;
    }
    if (!written) {
        ShowMsg(TExport::WriteFailed(choice.path, reason));
        return;
    }

    // Any nonzero SendByEmail sends the mail. mailed records only a Success result, so a failed
    // mail still keeps the order.
    if (ProgramSettings.SendByEmail != 0) {
        // The supplier's address is in the stock list, which the start-up leaves unread. A
        // missing list was offered for download at start: no question here, the mail simply
        // goes without an address.
        if (QFileInfo::exists(StockFileName)) CheckSklad(false);
        kept.mailed = OdosliEmail(TExport::OrderSubject(), TExport::OrderText(), Tab->Fields.Dod.Em.asString(),
                                  kept.filePath) == MailResult::Success;
    }
    // The copy is kept once the file is in place; without it the file still stands.
    kept.sentAt = QDateTime::currentDateTime();
    try {
        // A failed KeepSentOrder is reported with the file's path, and the written file is left as
        // it is.
        KeepSentOrder(Tab->DB(), kept);
    } catch (const std::exception &e) {
        ShowMsg(AppendErrorText(e, TExport::KeepFailed(kept.filePath)));
    }
}
