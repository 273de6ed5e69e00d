#pragma once

#include "ui/controls/PageView.h"

#include "core/output/Labels.h"

#include <QCoreApplication>
#include <QDialog>

class QComboBox;
class QLabel;
class QSpinBox;
class TPreviewBar;

// Reads the current job's parts and shows their labels in a modal preview, from which the user
// prints them or saves them as a PDF file. A job without labels, or with more than MaxLabels, is
// reported and shows nothing. Returns whether the preview was shown.
bool PreviewJobLabels(QWidget *parent);

// The preview of the labels: the sheet and the first place on it chosen in its tool bar. The sheet
// chosen is kept in the settings; the first place is for one half-used sheet and is not.
class TLabelPreviewDialog : public QDialog, public TPageSource
{
    Q_OBJECT
public:
    explicit TLabelPreviewDialog(TLabelList labels, QWidget *parent = nullptr);
    ~TLabelPreviewDialog() override;

    const TLabelList &labels() const { return m_labels; }
    TLabelPlacement placement() const;
    int pageCount() const override;
    QSizeF paperSize() const override;
    void paintPage(QPainter &painter, int page) const override;
    TPageView *pageView() const { return m_view; }

    void print();
    void savePdf();

protected:
    void changeEvent(QEvent *event) override;

private:
    void buildUi();
    void retranslateUi();
    void sheetChosen(int index);
    void placementChanged();

    TLabelList m_labels;
    TPageView *m_view = nullptr;
    TPreviewBar *m_bar = nullptr;
    QComboBox *m_sheet = nullptr;
    QSpinBox *m_start = nullptr;
    QLabel *m_sheetLabel = nullptr, *m_startLabel = nullptr, *m_count = nullptr;
};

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
