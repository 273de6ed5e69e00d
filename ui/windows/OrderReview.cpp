/*
 * Builds the review dialog shown before an order goes out, and turns a list of order changes into
 * readable lines for it. ConfirmOrderReview and ShowOrderReview pass the call to an installed
 * OrderReviewPresenter when one is set, and otherwise open a modal TOrderReview. That presenter
 * pointer is shared state, swapped by SetOrderReviewPresenter. TOrderChanges supplies the title,
 * the intro built from the send time, and one line per OrderChange, with values formatted in the
 * program's dimension unit and locale.
 */
#include "ui/windows/OrderReview.h"

#include "core/app/Globals.h"
#include "core/units/Basic.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TOrderReview::TOrderReview(QWidget *parent, const QString &title, const QString &intro, const QStringList &lines,
                           bool question)
    : QDialog(parent)
{
    setObjectName(u"OrderReview"_s);
    setWindowTitle(title);
    auto *layout = new QVBoxLayout(this);
    m_intro = new QLabel(intro, this);
    m_intro->setObjectName(u"intro"_s);
    m_intro->setWordWrap(true);
    layout->addWidget(m_intro);
    m_list = new QListWidget(this);
    m_list->setObjectName(u"list"_s);
    m_list->addItems(lines);
    // With no lines the list is hidden, so only the intro is shown, as for the question whether to
    // resend an unchanged job.
    m_list->setVisible(!lines.isEmpty());
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    layout->addWidget(m_list, 1);
    auto *buttons = new QDialogButtonBox(this);
    m_send = buttons->addButton(tr("Exportovať aj tak"), QDialogButtonBox::AcceptRole);
    m_send->setObjectName(u"BSend"_s);
    // For a plain notice the send button still exists but is hidden, leaving only the reject-role
    // button, whose text becomes "close".
    m_send->setVisible(question);
    m_back = buttons->addButton(question ? tr("Späť") : tr("Zavrieť"), QDialogButtonBox::RejectRole);
    m_back->setObjectName(u"BBack"_s);
    // Going back is the safe answer to a plain Enter.
    m_back->setDefault(true);
    // The send button's AcceptRole ends exec with Accepted, which ConfirmOrderReview returns as
    // true; back, close and Escape give Rejected.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // A review without lines gets a small 460×120 box for the intro alone; one with lines gets
    // 640×360 to make room for the list.
    resize(lines.isEmpty() ? QSize(460, 120) : QSize(640, 360));
}

namespace
{

// Null means the real dialog is used. The presenter is never deleted here, so whoever installs it
// keeps it alive while it is installed.
OrderReviewPresenter *currentPresenter = nullptr;

} // namespace

OrderReviewPresenter *SetOrderReviewPresenter(OrderReviewPresenter *presenter)
{
    // The previous presenter is returned so a caller can put it back afterwards.
    OrderReviewPresenter *previous = currentPresenter;
    currentPresenter = presenter;
    return previous;
}

bool ConfirmOrderReview(QWidget *parent, const QString &title, const QString &intro, const QStringList &lines)
{
    // An installed presenter takes the whole call, and no dialog is built.
    if (currentPresenter) return currentPresenter->confirm(parent, title, intro, lines);
    TOrderReview dialog(parent, title, intro, lines);
    return dialog.exec() == QDialog::Accepted;
}

void ShowOrderReview(QWidget *parent, const QString &title, const QString &intro, const QStringList &lines)
{
    if (currentPresenter) return currentPresenter->inform(parent, title, intro, lines);
    // The question flag is false, so only a close button is offered and the exec result is
    // ignored.
    TOrderReview dialog(parent, title, intro, lines, false);
    dialog.exec();
}

// ---- The changes in words ----------------------------------------------------------------------

QString TOrderChanges::Label(const QString &code, const QString &name)
{
    // Blank parts are dropped so no stray space appears: code " D1 " with an empty name gives
    // "D1", and both empty give an empty label.
    QStringList words;
    for (const QString &word : {code.trimmed(), name.trimmed()})
        if (!word.isEmpty()) words << word;
    return words.join(u' ');
}

QString TOrderChanges::Title()
{
    return tr("Zmeny od poslednej objednávky");
}

QString TOrderChanges::Intro(const QDateTime &sentAt, bool changed)
{
    // The send time in the locale's short format fills %1 in either text.
    const QString when = QLocale().toString(sentAt, QLocale::ShortFormat);
    return changed ? tr("Zákazka bola odoslaná %1. Odvtedy sa zmenilo:").arg(when)
                   : tr("Zákazka bola odoslaná %1 a odvtedy sa nezmenila. Chcete ju poslať ešte raz?").arg(when);
}

namespace
{

// Formats one field value for a change line. Lengths and widths are stored as integers and shown
// through FormatDimension in the chosen unit, counts as locale numbers, grain as yes or no. An
// empty material, or an empty value of any other field (the edges among them), shows as a "none"
// word.
QString valueText(OrderField field, const QVariant &value)
{
    switch (field) {
    case OrderField::Length:
    case OrderField::Width:
        return FormatDimension(ProgramSettings.DimensionUnit, true, value.toLongLong());
    case OrderField::ProductPieces:
    case OrderField::Pieces:
        return QLocale().toString(value.toLongLong());
    case OrderField::Grain:
        return value.toBool() ? TOrderChanges::tr("áno") : TOrderChanges::tr("nie");
    case OrderField::Material:
        return value.toString().isEmpty() ? TOrderChanges::tr("žiadny") : value.toString();
    default:
        // The second tr argument lets translators tell this "none" apart from the one used for a
        // material.
        return value.toString().isEmpty() ? TOrderChanges::tr("žiadna", "edging strip") : value.toString();
    }
}

// Gives "length × width, count pieces" for an added or removed part. A no-break space keeps the
// count and the pieces word on one line.
QString partSummary(const ExportPart &part)
{
    return FormatDimension(ProgramSettings.DimensionUnit, false, part.length) + u" × "_s +
           FormatDimension(ProgramSettings.DimensionUnit, true, part.width) + u", "_s +
           QLocale().toString(part.pieces) + QChar(0x00A0) + PiecesText;
}

} // namespace

// Both piece-count fields share one name. A value outside the listed cases gives an empty string.
QString TOrderChanges::FieldName(OrderField field)
{
    switch (field) {
    case OrderField::ProductPieces:
    case OrderField::Pieces:
        return tr("počet kusov");
    case OrderField::Length:
        return tr("dĺžka");
    case OrderField::Width:
        return tr("šírka");
    case OrderField::Material:
        return tr("materiál");
    case OrderField::EdgeTop:
        return tr("hrana hore");
    case OrderField::EdgeRight:
        return tr("hrana vpravo");
    case OrderField::EdgeBottom:
        return tr("hrana dole");
    case OrderField::EdgeLeft:
        return tr("hrana vľavo");
    case OrderField::Grain:
        return tr("kresba");
    }
    return {};
}

// Produces one line per change. Field changes read "name old → new" and are joined by commas.
// Added and removed parts show the part's summary instead, so the field list built for them is not
// used.
QStringList TOrderChanges::Lines(const QVector<OrderChange> &changes)
{
    QStringList lines;
    for (const OrderChange &c : changes) {
        const QString product = Label(c.productCode, c.productName);
        const QString part = Label(c.part.code, c.part.name);
        QStringList values;
        for (const FieldChange &f : c.fields)
            values << FieldName(f.field) + u' ' + valueText(f.field, f.before) + u" → "_s + valueText(f.field, f.after);
        switch (c.kind) {
        case OrderChange::Kind::ProductPieces:
            lines << tr("Výrobok %1: %2").arg(product, values.join(u", "_s));
            break;
        case OrderChange::Kind::PartAdded:
            lines << tr("Výrobok %1, dielec %2: pridaný (%3)").arg(product, part, partSummary(c.part));
            break;
        case OrderChange::Kind::PartRemoved:
            lines << tr("Výrobok %1, dielec %2: odobratý (%3)").arg(product, part, partSummary(c.part));
            break;
        case OrderChange::Kind::PartChanged:
            lines << tr("Výrobok %1, dielec %2: %3").arg(product, part, values.join(u", "_s));
            break;
        }
    }
    return lines;
}
