/*
 * Builds a print-preview tool bar in a set order: print, PDF, a separator before which addCommand
 * inserts the window's commands, then zoom out, the zoom label and zoom in, the zoom actions
 * calling the view's zoomBy. The print and zoom texts come from Qt's own translations of its print
 * preview; retranslateUi sets them again on a language change and refreshes the label whenever the
 * view reports a new zoom. arrange lays out and sizes the dialog, and askPrinter sets up the
 * printer and shows the print dialog.
 */
#include "ui/controls/PreviewBar.h"
#include "ui/controls/PageView.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace
{
// Qt's own texts of its print preview, in the language its translation shows.
QString qtPreviewText(const char *text)
{
    // QCoreApplication::translate returns the English text itself when no translation holds it.
    return QCoreApplication::translate("QPrintPreviewDialog", text);
}

QIcon qtPreviewIcon(const char *name, QStyle::StandardPixmap fallback, const QWidget *widget)
{
    // The icons of Qt's print preview from its resources; when the resource is absent, the style's
    // standard icon stands in.
    const QString path = u":/qt-project.org/dialogs/qprintpreviewdialog/images/"_s + QLatin1String(name) + u"-24.png"_s;
    return QFile::exists(path) ? QIcon(path) : widget->style()->standardIcon(fallback);
}
} // namespace

TPreviewBar::TPreviewBar(TPageView *view, QWidget *parent) : QToolBar(parent), m_view(view)
{
    setObjectName(u"Tools"_s);
    setIconSize(QSize(24, 24));
    auto action = [this](const char *name, const QIcon &icon) {
        QAction *a = addAction(icon, QString());
        a->setObjectName(QLatin1String(name));
        return a;
    };
    m_print = action("BPrintList", qtPreviewIcon("printer", QStyle::SP_FileIcon, this));
    m_print->setShortcut(QKeySequence::Print);
    m_pdf = action("BPdf", style()->standardIcon(QStyle::SP_DialogSaveButton));
    m_commandsEnd = addSeparator();
    m_zoomOut = action("BZoomOut", qtPreviewIcon("zoom-out", QStyle::SP_ArrowDown, this));
    m_zoomOut->setShortcut(QKeySequence::ZoomOut);
    // With the view as context, the connection ends when the view is destroyed.
    connect(m_zoomOut, &QAction::triggered, m_view, [this] { m_view->zoomBy(-1); });
    m_zoom = new QLabel(this);
    m_zoom->setObjectName(u"LZoom"_s);
    m_zoom->setAlignment(Qt::AlignCenter);
    m_zoom->setMinimumWidth(56);
    addWidget(m_zoom);
    m_zoomIn = action("BZoomIn", qtPreviewIcon("zoom-in", QStyle::SP_ArrowUp, this));
    m_zoomIn->setShortcut(QKeySequence::ZoomIn);
    connect(m_zoomIn, &QAction::triggered, m_view, [this] { m_view->zoomBy(+1); });
    connect(m_view, &TPageView::zoomChanged, this, &TPreviewBar::retranslateUi);
    retranslateUi();
}

QAction *TPreviewBar::addCommand(const QString &objectName)
{
    auto *command = new QAction(this);
    command->setObjectName(objectName);
    // Inserting before the separator keeps the window's commands after PDF, in the order they are
    // added, and ahead of the zoom.
    insertAction(m_commandsEnd, command);
    return command;
}

void TPreviewBar::arrange(QDialog &window)
{
    window.setWindowFlags(window.windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(this);
    layout->addWidget(m_view, 1);
    m_view->setFocus();
    // A page's width at 100 %, as tall as the screen allows.
    const QWidget *parent = window.parentWidget();
    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    // 900 × 1000 bounded to 90 % of the screen's available area: 1920 × 1040 available gives 900 ×
    // 936.
    window.resize(screen ? QSize(900, 1000).boundedTo(screen->availableSize() * 0.9) : QSize(900, 1000));
}

bool TPreviewBar::askPrinter(QPrinter &printer, const QString &documentName)
{
    // Full page with zero margins puts the printer's origin at the paper's corner.
    printer.setFullPage(true);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    printer.setDocName(documentName);
    QPrintDialog dialog(&printer, window());
    return dialog.exec() == QDialog::Accepted;
}

void TPreviewBar::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    // The base class still handles every change event, the language change included.
    QToolBar::changeEvent(event);
}

void TPreviewBar::retranslateUi()
{
    m_print->setText(qtPreviewText("Print"));
    m_zoomOut->setText(qtPreviewText("Zoom out"));
    m_zoomIn->setText(qtPreviewText("Zoom in"));
    // A zoom of 1.25 shows "125 %", the number in the locale's format.
    m_zoom->setText(QLocale().toString(qRound(m_view->zoom() * 100)) + u" %"_s);
}
