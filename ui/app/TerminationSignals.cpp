/*
 * Turns termination signals into an orderly close through a pipe: the handler only writes a byte,
 * and a socket notifier in the event loop drains the pipe, records the request and closes all
 * windows before quitting.
 */
#include "ui/app/TerminationSignals.h"

#include "core/data/Database.h"

#include <QApplication>
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

static int g_pipe[2] = {-1, -1};
static bool g_requested = false;

static void onSignal(int)
{
    // Only async-signal-safe work here: the event loop does the rest.
    const char c = 1;
    // The write result is ignored, since a full pipe already has a pending byte.
    [[maybe_unused]] const ssize_t n = ::write(g_pipe[1], &c, 1);
}

static void installHandlers()
{
    struct sigaction sa {
    };
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    // SA_RESTART lets system calls that the signal interrupts resume.
    sa.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(sig, &sa, nullptr);
}

void CloseOnTerminationSignals()
{
    if (g_pipe[0] < 0) {
        // The pipe and notifier are made only on the first call; the handlers are installed on
        // every call.
        if (::pipe(g_pipe) != 0) return;
        ::fcntl(g_pipe[0], F_SETFL, O_NONBLOCK);
        ::fcntl(g_pipe[1], F_SETFL, O_NONBLOCK);
        auto *notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, qApp);
        QObject::connect(notifier, &QSocketNotifier::activated, qApp, [] {
            char buf[16];
            // All queued bytes are drained, so several signals lead to one close.
            while (::read(g_pipe[0], buf, sizeof buf) > 0) {
            }
            g_requested = true;
            QApplication::closeAllWindows();
            QCoreApplication::quit();
        });
    }
    installHandlers();
    // The hook puts the handlers back after each database attach.
    SetAfterAttachHook(&installHandlers);
}

bool TerminationRequested()
{
    return g_requested;
}
