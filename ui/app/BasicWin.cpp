/*
 * Window helpers: repaints the active window at once, and places a form centred on the mouse
 * cursor, pulled inside the work area of the screen under it.
 */
#include "ui/app/BasicWin.h"

#include <QApplication>
#include <QCursor>
#include <QScreen>
#include <QWidget>

#include <algorithm>

void RefreshActiveForm()
{
    // Without a QApplication there are no widgets to repaint.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance())) return;
    if (QWidget *form = QApplication::activeWindow()) form->repaint();
}

void PlaceNearCursor(QWidget *form, int dx, int dy)
{
    if (!form) return;
    const QPoint cursor = QCursor::pos();
    const QScreen *screen = QGuiApplication::screenAt(cursor);
    if (!screen) screen = form->screen() ? form->screen() : QGuiApplication::primaryScreen();
    // A visible form is measured by its frame, so title bar and borders stay on screen.
    const QSize size = form->isVisible() ? form->frameGeometry().size() : form->size();
    int left = cursor.x() + dx - size.width() / 2;
    int top = cursor.y() + dy - size.height() / 2;
    if (screen) {
        const QRect work = screen->availableGeometry();
        // The right and bottom edges are pulled in before the left and top clamps, so a form
        // larger than the work area keeps its top-left corner visible.
        if (left + size.width() > work.x() + work.width()) left = work.x() + work.width() - size.width();
        if (top + size.height() > work.y() + work.height()) top = work.y() + work.height() - size.height();
        left = std::max(left, work.x());
        top = std::max(top, work.y());
    } else {
        left = std::max(left, 0);
        top = std::max(top, 0);
    }
    form->move(left, top);
}
