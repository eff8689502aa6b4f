#pragma once
// Windows of the three kinds the program has, with Q_OBJECT as the real
// windows carry it, so the form base is tested as it is used.
#include "controls/Zform.h"

#include <QDialog>
#include <QMainWindow>

class TTestMainWin : public TZForm<QMainWindow> {
    Q_OBJECT

public:
    explicit TTestMainWin(QWidget* parent = nullptr) : TZForm<QMainWindow>(parent) {}
    int activations = 0;

protected:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::WindowActivate)
            ++activations;
        return TZForm<QMainWindow>::event(e);
    }
};

class TTestDialog : public TZForm<QDialog> {
    Q_OBJECT

public:
    explicit TTestDialog(QWidget* parent = nullptr) : TZForm<QDialog>(parent) {}
};

class TTestTool : public TZForm<QWidget> {
    Q_OBJECT

public:
    explicit TTestTool(QWidget* parent = nullptr) : TZForm<QWidget>(parent, Qt::Tool) {}
};
