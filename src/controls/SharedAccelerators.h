#pragma once
// An accelerator shared by a push button and a menu title ("&Run" of the Run
// button and the Run menu) belongs to the button while it is enabled and
// shown; the menu gets it otherwise. Qt would take turns between them and
// only focus the button.
#include <QObject>

class QWidget;

class TSharedAccelerators : public QObject {
public:
    // For the push buttons in buttons and the menu bar of window.
    TSharedAccelerators(QWidget* window, QWidget* buttons);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buttons_;
};
