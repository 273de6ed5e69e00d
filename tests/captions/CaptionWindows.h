#pragma once

#include <QList>
#include <QString>

#include <functional>

class QWidget;

// A window the caption test opens in every language: its name in the test's rows and a
// function that creates it (not yet shown) once the data module runs on the test's job.
struct CaptionWindow {
    QString name;
    std::function<QWidget *()> create;
};

// Every window of the program, one line each.
QList<CaptionWindow> CaptionWindows();
