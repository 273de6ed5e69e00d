/*
 * Shows a job's part labels in a modal preview. The tool bar's sheet list and start spin box
 * together make the placement, which pageCount, paintPage, print and savePdf each read fresh, so
 * every output follows what the bar shows. Changing either control updates the label and page
 * count and tells the page view its pages changed. The chosen sheet is also stored in the
 * settings. PreviewJobLabels reads the parts first and opens the dialog only for a label count
 * from one to MaxLabels.
 */
#include "ui/windows/LabelPreview.h"
#include "ui/controls/PreviewBar.h"
#include "ui/windows/ReportPreview.h"

#include "core/app/Busy.h"
#include "core/app/ErrorText.h"
#include "core/app/Globals.h"
#include "core/app/Msg.h"
#include "core/data/Tab_f.h"
#include "core/units/Basic.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLocale>
#include <QPrinter>
#include <QSpinBox>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

QString TLabelPreview::Command()
{
    return tr("Štítky…");
}
QString TLabelPreview::Title(const QString &job)
{
    return tr("Štítky dielcov – %1").arg(job);
}
QString TLabelPreview::Sheet()
{
    return tr("Hárok:");
}
QString TLabelPreview::Start()
{
    return tr("Začať od štítku:");
}
QString TLabelPreview::Count(qint64 labels, int pages)
{
    const QLocale locale;
    // Both numbers are formatted by the default locale, with its digit grouping.
    return tr("Štítkov: %1, strán: %2").arg(locale.toString(labels), locale.toString(pages));
}
QString TLabelPreview::ReadFailed()
{
    return tr("Prepáčte, nemôžem pripraviť štítky !");
}

TLabelPreviewDialog::TLabelPreviewDialog(TLabelList labels, QWidget *parent)
    : QDialog(parent), m_labels(std::move(labels))
{
    setObjectName(u"LabelPreview"_s);
    // The widgets must exist before retranslateUi sets their texts.
    buildUi();
    retranslateUi();
}

TLabelPreviewDialog::~TLabelPreviewDialog() = default;

void TLabelPreviewDialog::buildUi()
{
    // The view draws its pages by calling back into this dialog as its page source.
    m_view = new TPageView(*this, this);
    m_bar = new TPreviewBar(m_view, this);
    connect(m_bar->printAction(), &QAction::triggered, this, &TLabelPreviewDialog::print);
    connect(m_bar->pdfAction(), &QAction::triggered, this, &TLabelPreviewDialog::savePdf);
    m_bar->addSeparator();

    m_sheetLabel = new QLabel(m_bar);
    m_sheet = new QComboBox(m_bar);
    m_sheet->setObjectName(u"CBSheet"_s);
    m_sheetLabel->setBuddy(m_sheet);
    for (const TLabelSheet &sheet : LabelSheets())
        m_sheet->addItem(sheet.name());
    // The sheet stored by an older or another program may be one this program does not have.
    m_sheet->setCurrentIndex(ProgramSettings.LabelSheet < m_sheet->count() ? ProgramSettings.LabelSheet : 0);
    m_startLabel = new QLabel(m_bar);
    m_start = new QSpinBox(m_bar);
    m_start->setObjectName(u"SEStart"_s);
    m_startLabel->setBuddy(m_start);
    // The first place runs from 1 to the sheet's places per page; for a sheet with 24 labels on a
    // page that is 1 to 24.
    m_start->setRange(1, LabelSheets().at(m_sheet->currentIndex()).perPage());
    m_count = new QLabel(m_bar);
    m_count->setObjectName(u"LCount"_s);
    for (QLabel *l : {m_sheetLabel, m_startLabel, m_count})
        l->setContentsMargins(8, 0, 4, 0);
    m_bar->addWidget(m_sheetLabel);
    m_bar->addWidget(m_sheet);
    m_bar->addWidget(m_startLabel);
    m_bar->addWidget(m_start);
    m_bar->addWidget(m_count);
    // Signals are connected only after the initial sheet and range are set, so building the bar
    // neither writes the settings nor refreshes the view.
    connect(m_sheet, &QComboBox::currentIndexChanged, this, &TLabelPreviewDialog::sheetChosen);
    connect(m_start, &QSpinBox::valueChanged, this, &TLabelPreviewDialog::placementChanged);
    m_bar->arrange(*this);
}

void TLabelPreviewDialog::retranslateUi()
{
    setWindowTitle(TLabelPreview::Title(m_labels.job().jobName));
    m_bar->pdfAction()->setText(TReportPreview::SavePdf());
    m_sheetLabel->setText(TLabelPreview::Sheet());
    m_startLabel->setText(TLabelPreview::Start());
    m_count->setText(TLabelPreview::Count(m_labels.count(), pageCount()));
    // Sheet names are translated too, so each item is renamed by its index in LabelSheets().
    for (int i = 0; i < m_sheet->count(); ++i)
        m_sheet->setItemText(i, LabelSheets().at(i).name());
}

void TLabelPreviewDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    QDialog::changeEvent(event);
}

TLabelPlacement TLabelPreviewDialog::placement() const
{
    // currentIndex is -1 while the list has no current item, and std::max turns that into the
    // first sheet.
    return {LabelSheets().at(std::max(0, m_sheet->currentIndex())), m_start->value()};
}

int TLabelPreviewDialog::pageCount() const
{
    return placement().pageCount(m_labels.count());
}

QSizeF TLabelPreviewDialog::paperSize() const
{
    return QSizeF(210, 297); // A4, as every sheet of LabelSheets()
}

void TLabelPreviewDialog::sheetChosen(int index)
{
    // The index is stored at once so the next preview opens on this sheet, but the settings are
    // written only when a Tab exists.
    ProgramSettings.LabelSheet = quint8(index);
    if (Tab) Tab->SaveSettings();
    // Lowering the maximum pulls a larger start down with it: start 30 on a newly chosen sheet of
    // 24 places becomes 24.
    m_start->setMaximum(LabelSheets().at(index).perPage());
    placementChanged();
}

void TLabelPreviewDialog::placementChanged()
{
    m_count->setText(TLabelPreview::Count(m_labels.count(), pageCount()));
    // The page count may have changed, so the count text is rebuilt and the view is told its pages
    // changed.
    m_view->pagesChanged();
}

void TLabelPreviewDialog::paintPage(QPainter &painter, int page) const
{
    PaintLabelPage(painter, m_labels, placement(), page, true);
}

void TLabelPreviewDialog::print()
{
    QPrinter printer(QPrinter::HighResolution);
    // A cancelled printer dialog prints nothing.
    if (!m_bar->askPrinter(printer, windowTitle())) return;
    BusyCursor busy;
    PaintLabels(printer, m_labels, placement());
}

void TLabelPreviewDialog::savePdf()
{
    // The cutting list's own dialog: it opens where the last PDF went.
    const QString path = CurrentReportFileDialog().ask(this, SafeFileName(windowTitle()) + u".pdf"_s);
    if (path.isEmpty()) return;
    QString error;
    BusyCursor busy;
    // A failed save reports the path together with the error text SaveLabelsPdf filled in.
    if (!SaveLabelsPdf(m_labels, placement(), path, &error)) ShowMsg(TReportPreview::SaveFailed(path, error));
}

bool PreviewJobLabels(QWidget *parent)
{
    TJobParts parts;
    try {
        BusyCursor busy;
        // Only the read runs under the busy cursor, and a failure shows ReadFailed and opens
        // nothing.
        parts = ReadJobParts(Tab->DB(), Tab->Z->key(), Tab->Z->asString(u"NAZOV"_s));
    } catch (const std::exception &e) {
        ShowMsg(AppendErrorText(e, TLabelPreview::ReadFailed()));
        return false;
    }
    TLabelList labels(std::move(parts));
    // An empty job, or one with more than MaxLabels labels, is reported and returns false without
    // a dialog.
    if (labels.count() == 0) {
        ShowMsg(TLabels::NoLabels());
        return false;
    }
    if (labels.count() > MaxLabels) {
        ShowMsg(TLabels::TooMany(labels.count()));
        return false;
    }
    TLabelPreviewDialog dialog(std::move(labels), parent);
    dialog.exec();
    return true;
}
