/*
 * Stores and restores a window's state, bounds and extra data in the placement table, in a row
 * found by the window's object name. UlozOkno writes the row only when something differs.
 * NacitajOkno sizes, places and sets the window's state, then loads WindowData and WindowTexts
 * from the row. SaveGridLayout and LoadGridLayout keep a grid's layout in one WindowTexts slot, so
 * each needs that shared text to be stored or loaded.
 */
#include "ui/app/WindowPlacement.h"

#include "core/app/Msg.h"
#include "core/data/Placement.h"
#include "core/data/Tab_f.h"
#include "ui/controls/ZTGrid.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <QtEndian>

#include <optional>

static bool placementTableOpen()
{
    // Both functions do nothing unless the placement table is open.
    return Tab && Tab->Wi && Tab->Wi->isActive();
}

void UlozOkno(QWidget *window)
{
    if (!window || !placementTableOpen()) return;
    const QString name = window->objectName();
    // A name longer than six characters is refused with a message and nothing is stored.
    if (name.size() > 6) {
        ShowMsg(QStringLiteral("UlozOkno - max. 6 chars !\r\n") + name);
        return;
    }
    TTable *wi = Tab->Wi;
    const TPlacementFields &f = Tab->Fields.Wi;
    try {
        const bool found = wi->locate(f.NAZOV, name);
        const bool minimised = window->isMinimized();
        const bool maximised = !minimised && window->isMaximized();
        // Stored state codes: 1 minimised, 2 normal, 3 maximised.
        const int state = minimised ? 1 : maximised ? 3 : 2;
        // A minimised or maximised window keeps the bounds stored before; a new row takes the
        // bounds the window returns to.
        std::optional<QRect> bounds;
        if (!minimised && !maximised)
            bounds = QRect(window->x(), window->y(), window->width(), window->height());
        else if (!found)
            bounds = window->normalGeometry().isValid() ? window->normalGeometry() : window->geometry();
        // A window closed as it was opened leaves its row alone: a store would cost a commit.
        if (found && f.ST.asInt() == state &&
            (!bounds || QRect(f.L.asInt(), f.T.asInt(), f.W.asInt(), f.H.asInt()) == *bounds) &&
            f.DATA.asBytes() == WindowData.bytes() && f.TEXTY.asString() == WindowTexts.joined())
            return;
        if (found) {
            wi->edit();
        } else {
            wi->insert();
            f.NAZOV.setValue(name);
        }
        f.ST.setValue(state);
        if (bounds) {
            f.L.setValue(bounds->x());
            f.T.setValue(bounds->y());
            f.W.setValue(bounds->width());
            f.H.setValue(bounds->height());
        }
        f.DATA.setValue(WindowData.bytes());
        f.TEXTY.setValue(WindowTexts.joined());
        wi->post();
    } catch (...) {
        // A placement that cannot be stored is not worth a message at closing time.
        try {
            // Any failure cancels an open edit, and a failing cancel is ignored as well.
            if (wi->isEditing()) wi->cancel();
        } catch (...) {
        }
    }
}

// Pulls one coordinate back so that the window ends inside the work area, never below 10.
static int pullBack(int pos, int size, int areaStart, int areaSize)
{
    // In a work area 0..1024, a window at 900 with width 300 moves back to 724; anything below 10
    // becomes 10.
    if (areaStart + areaSize < pos + size) pos = areaStart + areaSize - size;
    return pos < 10 ? 10 : pos;
}

bool NacitajOkno(QWidget *window)
{
    if (!window || !placementTableOpen()) return false;
    const QString name = window->objectName();
    if (name.contains(QLatin1String("_1"))) ShowMsg(name + u'!');

    const TPlacementFields &f = Tab->Fields.Wi;
    const bool found = Tab->Wi->locate(f.NAZOV, name);
    int width = window->width(), height = window->height(), state = 2;
    if (found) {
        // A row without usable bounds keeps the window's own size.
        if (f.W.asInt() > 0 && f.H.asInt() > 0) {
            width = f.W.asInt();
            height = f.H.asInt();
        }
        state = f.ST.asInt();
        // An out-of-range stored state counts as normal.
        if (state < 1 || state > 3) state = 2;
    }

    // Minimised and maximised windows get their normal bounds too, so that restoring them
    // brings back the bounds they were left with.
    if (window->isWindow()) {
        QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
        int left, top;
        if (found) {
            left = f.L.asInt();
            top = f.T.asInt();
        } else if (QWidget *active = QApplication::activeWindow(); active && active != window) {
            const QRect r = active->frameGeometry();
            // A new window is centred on the active window's frame: a frame 100..499 wide and 400
            // wide gives left 300 - width/2.
            left = r.left() + (r.right() + 1 - r.left()) / 2 - width / 2;
            top = r.top() + (r.bottom() + 1 - r.top()) / 2 - height / 2;
        } else {
            // Without a screen, a 1024×768 area is assumed for centring.
            const QRect s = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
            left = (s.width() - width) / 2;
            top = (s.height() - height) / 2;
        }
        if (screen) {
            const QRect area = screen->availableGeometry();
            left = pullBack(left, width, area.left(), area.width());
            top = pullBack(top, height, area.top(), area.height());
        }
        // A window whose minimum and maximum sizes are equal keeps its fixed size.
        const bool sizeable = window->minimumSize() != window->maximumSize();
        if (sizeable) window->resize(width, height);
        window->move(left, top);
    }

    // Only the minimised and maximised bits are replaced; other state bits are kept.
    Qt::WindowStates ws = window->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
    if (state == 1)
        ws |= Qt::WindowMinimized;
    else if (state == 3)
        ws |= Qt::WindowMaximized;
    window->setWindowState(ws);

    if (!found) return false;
    WindowData.setBytes(f.DATA.asBytes());
    const QVariant texts = f.TEXTY.value();
    // A null TEXTY keeps the texts already held.
    if (!texts.isNull()) WindowTexts.setJoined(texts.toString());
    return true;
}

void SaveGridLayout(TZTDBGrid *grid, int slot)
{
    if (!grid) return;
    QString text = grid->layoutText();
    // Each line break becomes "~" in the stored slot text, and LoadGridLayout turns it back.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("~"));
    WindowTexts.SetText(slot, text);
}

void LoadGridLayout(TZTDBGrid *grid, int slot, bool apply)
{
    if (!grid) return;
    QString text = WindowTexts.Text(slot);
    text.replace(u'~', QStringLiteral("\r\n"));
    grid->setLayoutText(text);
    if (apply) grid->applyLayout();
    // The wheel step is set to 1 whether or not the layout is applied.
    grid->setWheelStep(1);
}
