#pragma once
// An accelerator shared by a push button and a menu title ("&Run" of the Run
// button and the Run menu) opens the menu, as every menu title's does; the
// same letter again (with or without Alt) picks the menu's item of that
// letter, which for Run is the button's own command. Qt would take turns
// between the two and only focus the button.
#include <QObject>

class QMenuBar;
class QWidget;

class TSharedAccelerators : public QObject {
public:
    // For the push buttons in buttons and the menu bar of window.
    TSharedAccelerators(QWidget* window, QWidget* buttons);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMenuBar* menuBar_ = nullptr;
};
