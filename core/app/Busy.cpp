/*
 * Shows a busy cursor for a scope: the BusyCursor constructor and destructor call the hooks set by
 * SetBusyHooks. When no hook is set, they set and restore the application's override cursor, but
 * only when a GUI application runs.
 */
#include "core/app/Busy.h"

#include <QCursor>
#include <QGuiApplication>

static std::function<void()> g_begin;
static std::function<void()> g_end;

void SetBusyHooks(std::function<void()> begin, std::function<void()> end)
{
    g_begin = std::move(begin);
    g_end = std::move(end);
}

static bool HasGui()
{
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
}

BusyCursor::BusyCursor()
{
    if (g_begin)
        g_begin();
    else if (HasGui())
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyCursor::~BusyCursor()
{
    if (g_end)
        g_end();
    else if (HasGui())
        QGuiApplication::restoreOverrideCursor();
}
