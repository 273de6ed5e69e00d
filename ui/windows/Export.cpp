#include "ui/windows/Export.h"
#include "core/app/Busy.h"
#include "core/app/ErrorText.h"
#include "ui/app/BasicWin.h"

#include "core/data/Tab_f.h"
#include "core/output/Email.h"
#include "core/output/ExportWriter.h"
#include "core/output/FileError.h"
#include "core/stock/Sklad.h"
#include "core/units/Basic.h"
#include "ui/windows/BasicMsg_f.h"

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

QString TExport::EncodingLabel()
{
    return tr("Kódovanie:");
}

namespace
{

// The dialog as wide as its places list and all the file list's columns need, so that the date
// is not cut off at the right and the places keep their names. Measured once laid out.
void fitFileListColumns(QFileDialog *dialog)
{
    auto *files = dialog->findChild<QTreeView *>(u"treeView"_s);
    auto *places = dialog->findChild<QListView *>(u"sidebar"_s);
    auto *splitter = dialog->findChild<QSplitter *>(u"splitter"_s);
    if (!files || !places || !splitter) return;
    QList<int> sizes = splitter->sizes();
    if (sizes.size() != 2) return;
    int widest = 0;
    QAbstractItemModel *model = places->model();
    for (int row = 0; model && row < model->rowCount(); ++row)
        widest = qMax(widest, places->sizeHintForIndex(model->index(row, 0)).width());
    const int placesNeeded = widest + 2 * places->frameWidth() + 8;
    const int filesNeeded =
        files->header()->length() + 2 * files->frameWidth() + files->verticalScrollBar()->sizeHint().width();
    const int extra = qMax(0, placesNeeded - sizes[0]) + qMax(0, filesNeeded - sizes[1]);
    if (extra == 0) return;
    sizes = {qMax(sizes[0], placesNeeded), qMax(sizes[1], filesNeeded)};
    const QPoint centre = dialog->geometry().center();
    dialog->resize(dialog->width() + extra, dialog->height());
    dialog->move(dialog->pos() - (dialog->geometry().center() - centre));
    dialog->layout()->activate();
    splitter->setSizes(sizes);
}

// The folder of the typed path must exist: the dialog keeps the user until it does.
class ExportSaveDialog : public QFileDialog
{
public:
    using QFileDialog::QFileDialog;

    void accept() override
    {
        const QStringList files = selectedFiles();
        if (!files.isEmpty()) {
            const QFileInfo info(files.constFirst());
            if (!info.isDir() && !info.absoluteDir().exists()) {
                ShowMsg(TExport::FolderMissing(info.absolutePath()));
                return;
            }
        }
        QFileDialog::accept();
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        QFileDialog::showEvent(event);
        if (m_fitted) return;
        m_fitted = true;
        fitFileListColumns(this);
    }

private:
    bool m_fitted = false;
};

class SaveFileDialog : public ExportFileDialog
{
public:
    Choice ask(QWidget *parent, const QString &proposedName) override
    {
        std::unique_ptr<QFileDialog> dialog(CreateExportSaveDialog(parent, proposedName, m_lastFolder));
        auto *encodings = dialog->findChild<QComboBox *>(u"encodingList"_s);
        Choice choice;
        if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return choice;
        m_lastFolder = dialog->directory().absolutePath();
        choice.accepted = true;
        choice.path = dialog->selectedFiles().constFirst();
        choice.encodingIndex = encodings->currentIndex();
        return choice;
    }

private:
    QString m_lastFolder; // the dialog opens where it was last closed
};

ExportFileDialog *currentDialog = nullptr;

ExportFileDialog &fileDialog()
{
    static SaveFileDialog dialog;
    return currentDialog ? *currentDialog : dialog;
}

} // namespace

QFileDialog *CreateExportSaveDialog(QWidget *parent, const QString &proposedName, const QString &folder)
{
    auto *dialog = new ExportSaveDialog(parent);
    // The Qt dialog, so that the encoding list can join its layout.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    // The command asks about overwriting itself.
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilter(u"Data for Trimora (*.csv)"_s);
    dialog->setDefaultSuffix(u"csv"_s);
    dialog->setSizeGripEnabled(true);
    if (!folder.isEmpty()) dialog->setDirectory(folder);
    dialog->selectFile(proposedName);

    auto *encodings = new QComboBox(dialog);
    encodings->setObjectName(u"encodingList"_s);
    encodings->addItems(ExportEncodingNames());
    encodings->setCurrentIndex(0);
    auto *label = new QLabel(TExport::EncodingLabel(), dialog);
    label->setObjectName(u"encodingLabel"_s);
    label->setBuddy(encodings);
    if (auto *grid = qobject_cast<QGridLayout *>(dialog->layout())) {
        const int row = grid->rowCount();
        grid->addWidget(label, row, 0);
        grid->addWidget(encodings, row, 1);
    }
    // The file list's columns as wide as their titles: Qt's widths cut the longer languages.
    if (auto *files = dialog->findChild<QTreeView *>(u"treeView"_s)) {
        QHeaderView *header = files->header();
        for (int i = 0; i < header->count(); ++i)
            header->resizeSection(i, qMax(header->sectionSize(i), header->sectionSizeHint(i)));
        // The type ("Dokument CSV") and the date as wide as their usual contents.
        const QFontMetrics metrics = files->fontMetrics();
        const int margin = 3 * files->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 12;
        const QString date = QLocale().toString(QDateTime(QDate(2026, 12, 28), QTime(23, 58)), QLocale::ShortFormat);
        const QList<std::pair<int, int>> contents = {{2, 14 * metrics.averageCharWidth() + margin},
                                                     {3, metrics.horizontalAdvance(date) + margin}};
        for (const auto &[column, width] : contents)
            if (column < header->count()) header->resizeSection(column, qMax(header->sectionSize(column), width));
    }
    return dialog;
}

ExportFileDialog *SetExportFileDialog(ExportFileDialog *dialog)
{
    ExportFileDialog *previous = currentDialog;
    currentDialog = dialog;
    return previous;
}

void ExportCurrentJob(QWidget *window, QTimer *refreshTimer)
{
    if (!Tab) return;
    const ExportFileDialog::Choice choice = fileDialog().ask(window, SafeFileName(Tab->Fields.Z.NAZOV.asString()));
    if (!choice.accepted || choice.path.isEmpty()) return;
    RefreshActiveForm();
    if (FileExistsQuiet(choice.path) && AskQuestion(TExport::OverwriteQuestion()) != 2) return;
    const ExportEncoding encoding = ExportEncodingFromIndex(choice.encodingIndex);

    bool written = false;
    QString reason, readError;
    {
        BusyCursor busy;
        const bool timerWasActive = refreshTimer && refreshTimer->isActive();
        if (refreshTimer) refreshTimer->stop();
        try {
            const QString text = ExportFileText(BuildJobExportLines(*Tab));
            written = WriteFileAtomically(choice.path, EncodeExportText(text, encoding), &reason);
        } catch (const std::exception &e) {
            readError = AppendErrorText(e, TExport::ReadFailed());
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

    if (ProgramSettings.SendByEmail != 0) {
        // The supplier's address is in the stock list, which the start-up leaves unread. A
        // missing list was offered for download at start: no question here, the mail simply
        // goes without an address.
        if (QFileInfo::exists(StockFileName)) CheckSklad(false);
        OdosliEmail(TExport::OrderSubject(), TExport::OrderText(), Tab->Fields.Dod.Em.asString(),
                    QFileInfo(choice.path).absoluteFilePath());
    }
}
