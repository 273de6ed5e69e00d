#include "ui/controls/SaveFileDialog.h"

#include "core/app/Msg.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QLayout>
#include <QListView>
#include <QLocale>
#include <QScrollBar>
#include <QSplitter>
#include <QStandardPaths>
#include <QStyle>
#include <QTreeView>

using namespace Qt::StringLiterals;

namespace
{
// The folder each purpose's dialog was last accepted in.
QHash<QString, QString> &lastFolders()
{
    static QHash<QString, QString> folders;
    return folders;
}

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
} // namespace

TSaveFileDialog::TSaveFileDialog(QWidget *parent, const QString &title, const QString &filter, const QString &suffix,
                                 const QString &proposedName, const QString &purpose,
                                 std::function<QString(const QString &)> folderMissing)
    : QFileDialog(parent, title), m_purpose(purpose), m_folderMissing(std::move(folderMissing))
{
    // Qt's own dialog, so that it can be measured and widened, and callers can add to its layout.
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    setNameFilter(filter);
    setDefaultSuffix(suffix);
    setSizeGripEnabled(true);
    // The first time in a run: the user's documents rather than wherever the program was started.
    QString folder = lastFolders().value(purpose);
    if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::homePath();
    setDirectory(folder);
    selectFile(proposedName);

    // The file list's columns as wide as their titles: Qt's widths cut the longer languages.
    if (auto *files = findChild<QTreeView *>(u"treeView"_s)) {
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
}

void TSaveFileDialog::accept()
{
    const QStringList files = selectedFiles();
    if (!files.isEmpty()) {
        const QFileInfo info(files.constFirst());
        if (!info.isDir() && !info.absoluteDir().exists()) {
            if (m_folderMissing) ShowMsg(m_folderMissing(info.absolutePath()));
            return;
        }
        lastFolders().insert(m_purpose, info.absolutePath());
    }
    QFileDialog::accept();
}

QString TSaveFileDialog::ask(QFileDialog &dialog)
{
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

void TSaveFileDialog::showEvent(QShowEvent *event)
{
    QFileDialog::showEvent(event);
    if (m_fitted) return;
    m_fitted = true;
    fitFileListColumns(this);
}

TOpenFileDialog::TOpenFileDialog(QWidget *parent, const QString &title, const QString &filter, const QString &purpose)
    : TSaveFileDialog(parent, title, filter, QString(), QString(), purpose, nullptr)
{
    setAcceptMode(QFileDialog::AcceptOpen);
    setFileMode(QFileDialog::ExistingFile);
}
