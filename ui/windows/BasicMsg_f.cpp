#include "ui/windows/BasicMsg_f.h"

#include "core/app/Busy.h"
#include "core/picture/ImageList.h"
#include "core/units/Basic.h"
#include "ui/app/BasicWin.h"
#include "ui/controls/ZTImage.h"

#include <QApplication>
#include <QFontMetrics>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QList>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include <cmath>

// The dialogs shown, innermost last: a message raised while another one is open (from a timer,
// say) gets its own dialog, and each release frees the one its own show created.
static QList<QPointer<TBasicMsg>> g_dialogs;

// The program's look sets fonts for every widget; the dialog keeps its own pixel sizes on top.
static const char DialogStyle[] = "#Pan { background: #ffffff; }"
                                  "#PanBut { background: #eef1f5; border-top: 1px solid #d6dce4; }"
                                  "#L { font-size: 13px; color: #000000; background: transparent; }"
                                  "#B1 { font-size: 11px; padding: 2px 4px; }"
                                  "#B2 { font-size: 12px; padding: 2px 4px; }";

TBasicMsg::TBasicMsg(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("BasicMsg"));
    QFont formFont = font();
    formFont.setPixelSize(13);
    setFont(formFont);
    // The dialog's own regular font, whatever the style sheet of the window that owns it says.
    setStyleSheet(QStringLiteral("QWidget { font-family: \"%1\"; font-weight: normal; font-style: normal; }")
                      .arg(QApplication::font().family()) +
                  QLatin1String(DialogStyle));

    Pan = new QWidget(this);
    Pan->setObjectName(QStringLiteral("Pan"));
    Pan->setAttribute(Qt::WA_StyledBackground);
    Img = new TZTImage(Pan);
    Img->setObjectName(QStringLiteral("Img"));
    Img->SetImages(ImageLists::IL48());
    Img->setGeometry(10, 10, 48, 48);
    L = new QLabel(QStringLiteral("L"), Pan);
    L->setObjectName(QStringLiteral("L"));
    // Messages often quote file names and error texts: never read them as markup.
    L->setTextFormat(Qt::PlainText);
    L->setWordWrap(true);
    L->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    PanBut = new QWidget(this);
    PanBut->setObjectName(QStringLiteral("PanBut"));
    PanBut->setAttribute(Qt::WA_StyledBackground);
    B1 = new QPushButton(QStringLiteral("Áno"), PanBut);
    B1->setObjectName(QStringLiteral("B1"));
    B1->setDefault(true);
    B1->setIcon(QIcon(ImageLists::IL16()->pixmap(10)));
    B2 = new QPushButton(QStringLiteral("Nie"), PanBut);
    B2->setObjectName(QStringLiteral("B2"));
    B2->setIcon(QIcon(ImageLists::IL16()->pixmap(69)));
    for (QPushButton *b : {B1, B2}) {
        b->setFixedSize(ButtonWidth, ButtonHeight);
        b->setIconSize(QSize(16, 16));
    }
    connect(B1, &QPushButton::clicked, this, &QDialog::accept);
    connect(B2, &QPushButton::clicked, this, &QDialog::reject);

    setFixedSize(DesignClientWidth, DesignClientHeight);
}

void TBasicMsg::prepare(int kind, const QString &text)
{
    Img->SetImageIndex(kind);
    B1->setText(kind == 1 ? tr("&Áno", "Yes") : tr("OK", "OK"));
    B2->setText(tr("&Nie", "No"));
    B2->setVisible(kind == 1);
    const int buttons = kind == 1 ? ScaleToScreen(ButtonGap) + ButtonWidth * 2 : ButtonWidth;

    // Callers join texts with CR, LF or CR LF; a bare CR would not break the line here.
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(u'\r', u'\n');

    ensurePolished();
    L->ensurePolished();
    const QFontMetrics metrics(L->font());
    const int flags = Qt::TextWordWrap | Qt::TextExpandTabs;
    const int lineHeight = metrics.boundingRect(QRect(0, 0, 300, 0), flags, QStringLiteral("#")).height();
    const QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen) screen = QGuiApplication::primaryScreen();
    const int screenWidth = screen ? screen->geometry().width() : 1024;
    QRect measured = metrics.boundingRect(QRect(0, 0, screenWidth / 2, 0), flags, shown);
    // One long line reads better wrapped onto about two.
    if (measured.height() == lineHeight && lineHeight > 0 && measured.width() / lineHeight > ScaleToScreen(20)) {
        const int narrower = int(std::nearbyint(measured.width() * 0.66));
        measured = metrics.boundingRect(QRect(0, 0, narrower, 0), flags, shown);
    }

    int clientHeight = DesignClientHeight;
    const int labelHeight = DesignClientHeight - ButtonPanelHeight - LabelTop;
    const int textHeight = ScaleToScreen(2) + ScaleToScreen(measured.height());
    if (labelHeight < textHeight) clientHeight = textHeight + LabelTop + ButtonPanelHeight;
    int clientWidth = LabelLeft + measured.width() + ScaleToScreen(2) + LabelRight;
    clientWidth = std::max(clientWidth, buttons + ScaleToScreen(20));
    m_buttonsLeft = (clientWidth - buttons) / 2;

    setWindowTitle(QGuiApplication::applicationDisplayName());
    L->setText(shown);
    setFixedSize(clientWidth, clientHeight);
    arrange();
}

void TBasicMsg::arrange()
{
    const int panelTop = height() - ButtonPanelHeight;
    Pan->setGeometry(0, 0, width(), panelTop);
    L->setGeometry(LabelLeft, LabelTop, std::max(0, width() - LabelLeft - LabelRight),
                   std::max(0, panelTop - LabelTop));
    PanBut->setGeometry(0, panelTop, width(), ButtonPanelHeight);
    B1->move(m_buttonsLeft, ButtonTop);
    B2->move(m_buttonsLeft + ButtonWidth + ButtonGap, ButtonTop);
}

void TBasicMsg::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    arrange();
}

void TBasicMsg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Placed once the window exists, so that its frame counts in keeping it inside the screen.
    if (m_placeOnShow) {
        m_placeOnShow = false;
        PlaceNearCursor(this, 0, ScaleToScreen(30) - frameGeometry().height() / 2);
    }
}

void TBasicMsg::keyPressEvent(QKeyEvent *event)
{
    FormKeyDown(event);
}

void TBasicMsg::FormKeyDown(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

static QWidget *OwnerWindow()
{
    QWidget *owner = QApplication::activeModalWidget();
    if (!owner) owner = QApplication::activeWindow();
    // A dialog on its way out must not own the next one: it would take it along when freed.
    while (qobject_cast<TBasicMsg *>(owner))
        owner = owner->parentWidget();
    return owner;
}

int ShowBasicMsg(int kind, const QString &text)
{
    if (MessagePresenter *presenter = OverridingMessagePresenter()) return presenter->show(kind, text);
    if (!qobject_cast<QApplication *>(QCoreApplication::instance())) {
        // No windows in a command-line tool: the text still reaches the user.
        qWarning("%s", qUtf8Printable(text));
        return QDialog::Rejected;
    }
    auto *dialog = new TBasicMsg(OwnerWindow());
    g_dialogs.append(dialog);
    dialog->prepare(kind, text);
    dialog->placeNearCursorOnShow();
    return dialog->exec();
}

void ReleaseBasicMsg()
{
    if (!g_dialogs.isEmpty()) {
        if (TBasicMsg *dialog = g_dialogs.takeLast()) dialog->deleteLater();
    }
    RefreshActiveForm();
}

namespace
{

class DialogPresenter : public MessagePresenter
{
public:
    int show(int kind, const QString &text) override
    {
        const int result = ShowBasicMsg(kind, text);
        ReleaseBasicMsg();
        return result == QDialog::Accepted ? 1 : 0;
    }
};

} // namespace

void InstallMessageDialog()
{
    static DialogPresenter presenter;
    SetDefaultMessagePresenter(&presenter);
    SetBusyHooks(
        [] {
            if (QWidget *w = QApplication::activeWindow()) w->repaint();
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        },
        [] { QGuiApplication::restoreOverrideCursor(); });
}
