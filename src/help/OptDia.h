#pragma once
// The options dialog: the additional web help address and the temporary
// listing file name, each with a Default button. OK writes both back to
// AppSettings; Cancel, Escape and the close box write nothing.
#include "controls/Zform.h"

#include <QCoreApplication>
#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TOptionsDialog : public TZForm<QDialog> {
    Q_DECLARE_TR_FUNCTIONS(TOptionsDialog)

public:
    explicit TOptionsDialog(QWidget* parent = nullptr);

    void DefaultWebHelpAdrButtonClick();
    void DefaultTempLstFileButtonClick();
    void OkButtonClick();

    QGroupBox* PathsOptionsGroup = nullptr;
    QLabel* WebHelpAdrLabel = nullptr;
    QLineEdit* WebHelpAdrInput = nullptr;
    QPushButton* DefaultWebHelpAdrButton = nullptr;
    QLabel* TempLstFileLabel = nullptr;
    QLineEdit* TempLstFileInput = nullptr;
    QPushButton* DefaultTempLstFileButton = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    bool centred_ = false;
};

// The name the Default button of the listing file restores.
extern const char* const DefaultTempLstFile;
