#pragma once

#include <QMainWindow>

// The main window.
class TPl : public QMainWindow
{
    Q_OBJECT
public:
    explicit TPl(QWidget *parent = nullptr);
};
