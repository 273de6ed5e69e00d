#pragma once

#include <QToolBar>

class QDialog;
class QLabel;
class QPrinter;
class TPageView;

// The tool bar of a print preview: print, save as PDF, the window's own commands, then the zoom of
// its page view. The window connects the print and PDF commands and names the PDF command.
class TPreviewBar : public QToolBar
{
    Q_OBJECT
public:
    TPreviewBar(TPageView *view, QWidget *parent);

    QAction *printAction() const { return m_print; }
    QAction *pdfAction() const { return m_pdf; }
    // A command of the window, placed after the PDF command.
    QAction *addCommand(const QString &objectName);

    // Lays the window out, this bar above the page view, and sizes it for a page at 100 %.
    void arrange(QDialog &window);
    // Shows the print dialog for whole A4 pages; whether the user asked to print.
    bool askPrinter(QPrinter &printer, const QString &documentName);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    TPageView *m_view;
    QAction *m_print, *m_pdf, *m_commandsEnd, *m_zoomOut, *m_zoomIn;
    QLabel *m_zoom;
};
