#pragma once

#include "core/output/Labels.h"

#include <QCoreApplication>
#include <QDialog>
#include <QImage>

class QAbstractScrollArea;
class QComboBox;
class QLabel;
class QSpinBox;
class QToolBar;
class ReportFileDialog;

// Reads the current job's parts and shows their labels in a modal preview, from which the user
// prints them or saves them as a PDF file. A job without labels, or with more than MaxLabels, is
// reported and shows nothing. Returns whether the preview was shown.
bool PreviewJobLabels(QWidget *parent);

// The preview of the labels: the sheet and the first place on it chosen in its tool bar.
class TLabelPreviewDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TLabelPreviewDialog(TLabelList labels, QWidget *parent = nullptr);
    ~TLabelPreviewDialog() override;

    const TLabelList &labels() const { return m_labels; }
    TLabelPlacement placement() const;
    int pageCount() const;

    double zoom() const { return m_zoom; }
    void setZoom(double zoom);
    // Paints a page as the preview shows it, the painter's origin at the paper's corner.
    void paintPage(QPainter &painter, int page) const;
    // A page as the preview shows it at its zoom.
    QImage pageImage(int page) const;

    void print();
    void savePdf();

protected:
    void changeEvent(QEvent *event) override;

private:
    void buildUi();
    void retranslateUi();
    void placementChanged();
    void zoomBy(int step);

    TLabelList m_labels;
    double m_zoom = 1.0;
    QToolBar *m_bar = nullptr;
    QComboBox *m_sheet = nullptr;
    QSpinBox *m_start = nullptr;
    QLabel *m_sheetLabel = nullptr, *m_startLabel = nullptr, *m_count = nullptr, *m_zoomLabel = nullptr;
    QAbstractScrollArea *m_view = nullptr;
};

// Installs the save dialog of the PDF button (nullptr restores the real one, the cutting list's);
// returns the one it replaces.
ReportFileDialog *SetLabelFileDialog(ReportFileDialog *dialog);

// Translation context of the labels' window.
class TLabelPreview
{
    Q_DECLARE_TR_FUNCTIONS(TLabelPreview)
public:
    static QString Command();
    static QString Title(const QString &job);
    static QString Sheet();
    static QString Start();
    static QString Count(qint64 labels, int pages);
    static QString ReadFailed();
};
