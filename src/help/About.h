#pragma once
// The about box: product, version, copyright and a contact address over a
// background picture, with Close and Info. Several may be open at once.
#include "controls/Zform.h"

#include <QCoreApplication>
#include <QLabel>
#include <QWidget>
#include <functional>

class QFrame;
class QToolButton;

// A label that reports a click (the e-mail address).
class TClickLabel : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void()> OnClick;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};

class TAboutForm : public TZForm<QWidget> {
    Q_DECLARE_TR_FUNCTIONS(TAboutForm)

public:
    explicit TAboutForm(QWidget* parent = nullptr);

    void CloseAboutButtonClick();
    void InfoAboutButtonClick();
    void EMailLabelClick();
    // Help asked while the box is active goes to the program's help handler.
    bool FormHelp(int command, int data);

    QLabel* BackGround = nullptr;
    QLabel* AboutL1 = nullptr;
    QLabel* Versie = nullptr;
    QLabel* CRight = nullptr;
    TClickLabel* EMailLabel = nullptr;
    QFrame* Bevel2 = nullptr;
    QToolButton* CloseAboutButton = nullptr;
    QFrame* Bevel1 = nullptr;
    QToolButton* InfoAboutButton = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    bool centred_ = false;
};

// Garamond at the given pixel height, or a serif face where it is missing.
QFont AboutTitleFont(int pixelSize);
void FitCentred(QLabel* label, int maxWidth);
