#pragma once

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>

// Acts on modal dialogs while the command that opened them waits in exec(): each step runs on
// the next modal window that appears, in order. A window a step leaves open is not acted on again.
class ModalScript : public QObject
{
public:
    using Step = std::function<void(QWidget *dialog)>;
    ModalScript()
    {
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, &ModalScript::poll);
        m_timer.start();
    }
    ModalScript &then(Step step)
    {
        m_steps.push_back(std::move(step));
        return *this;
    }
    int pending() const { return int(m_steps.size()); }
    QStringList seen; // object names of the dialogs acted on, in order

private:
    void poll()
    {
        QWidget *w = QApplication::activeModalWidget();
        if (!w || !w->isVisible() || w == m_last || m_steps.empty()) return;
        m_last = w;
        Step step = std::move(m_steps.front());
        m_steps.pop_front();
        seen << w->objectName();
        QApplication::setActiveWindow(w);
        step(w);
    }
    QTimer m_timer;
    QPointer<QWidget> m_last;
    std::deque<Step> m_steps;
};
