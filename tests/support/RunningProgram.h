#pragma once

#include "TestSupport.h"

#include "core/data/Tab_f.h"
#include "ui/controls/ZTGrid.h"
#include "ui/windows/Pl_f.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QTest>

#include <memory>

// The program as it starts: the data module, then the main window; found by component names.
struct RunningProgram {
    std::unique_ptr<TTab> tab;
    std::unique_ptr<TPl> pl;

    explicit RunningProgram(const TestProgramDir &dir) : tab(StartTab(dir)), pl(std::make_unique<TPl>()) {}
    ~RunningProgram()
    {
        pl.reset();
        tab.reset();
    }
    // Shows the main window and waits until it is active.
    bool show()
    {
        pl->show();
        QApplication::setActiveWindow(pl.get());
        return QTest::qWaitForWindowActive(pl.get());
    }
    // Closes the window as the user would, then ends the program.
    void quit()
    {
        pl->close();
        pl.reset();
        tab.reset();
    }
    template <class T> T *child(const char *name) const { return pl->findChild<T *>(QLatin1String(name)); }
    TZTDBGrid *grid(const char *name) const { return child<TZTDBGrid>(name); }
    QString combo(const char *name) const { return child<QComboBox>(name)->currentText(); }
    bool enabled(const char *name) const { return child<QAbstractButton>(name)->isEnabled(); }
    void click(const char *button) { QTest::mouseClick(child<QAbstractButton>(button), Qt::LeftButton); }
};
